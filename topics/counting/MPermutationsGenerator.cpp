#include "topics/counting/MPermutationsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoiceReach.h"
#include "problemkit/MNumberWords.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPicks.h"
#include "topics/counting/MCountingSupport.h"
#include "topics/counting/MPermutationsOptions.h"

#include <algorithm>
#include <limits>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPermutationsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

const int permutationSizes[10] = {4, 5, 6, 7, 8, 9, 10, 12, 15, 20};
// Draws before a loop takes the first acceptable value in order instead.
constexpr int maxPermutationDraws = 2000;

// The choices counted for the arrangements; past a thousand times fewer, the arrangements with the first
// place taken as fixed.
long long evaluateNamedCount(long n, long r, long long answer)
{
    const long chosen = numberCombinations(n, r);
    return withinReachOfAnswer(chosen, answer) ? chosen : numberPermutations(n, r) / n;
}

// How often each answer of "evaluate" that the rank plan serves comes at a size and with or without
// expressions, as createEvaluatePermutationProblem draws it: n from 2 to the size, r 1 one time in five, else
// from 2 to n, drawn again until P(n, r) lies in its band; half the expressions then add a whole number,
// multiply or divide the count.
std::vector<std::pair<long long, double>> evaluateAnswerShares(int range, bool expressions)
{
    const long high = numberPermutations(10, range / 2);
    const long low = std::max(1L, high / 45);
    std::map<long long, double> counts;
    std::map<long long, double> slipless;
    for (long n = 2; n <= std::max(2, range); ++n) {
        for (long r = 1; r <= n; ++r) {
            const long value = numberPermutations(n, r);
            if (value < low || value > high)
                continue;
            const double weight = r == 1 ? 0.2 : 0.8 / double(n - 1);
            counts[value] += weight;
            if (countRatioSlips(value, {evaluateNamedCount(n, r, value)}).empty())
                slipless[value] += weight;
        }
    }
    // Bare counts whose named slip is shown stay with the shared construction, which shows it as a pair.
    std::map<long long, double> answers;
    for (const auto& [value, weight] : counts) {
        answers[value] += expressions ? slipless[value] / 2 : slipless[value];
        if (!expressions)
            continue;
        for (long t = -range; t <= range; ++t) {
            if (t != 0)
                answers[value + t] += weight / 2 * 0.4 / double(2 * range);
        }
        for (long k = 2; k <= 5; ++k)
            answers[value * k] += weight / 2 * 0.3 / 4;
        std::vector<long> divisors;
        for (long d = 2; d <= 12; ++d) {
            if (value % d == 0)
                divisors.push_back(d);
        }
        for (const long d : divisors)
            answers[value / d] += weight / 2 * 0.3 / double(divisors.size());
        if (divisors.empty())
            answers[value] += weight / 2 * 0.3;
    }
    return {answers.begin(), answers.end()};
}

// The rank plan of "evaluate" for its size, expressions and shown choices, made once a process.
const MCountRankPlan& evaluateRankPlan(int range, bool expressions, long long largest, int members)
{
    static std::mutex lock;
    static std::map<std::tuple<int, bool, long long, int>, std::unique_ptr<MCountRankPlan>> plans;
    const std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<MCountRankPlan>& plan = plans[{range, expressions, largest, members}];
    if (!plan)
        plan = std::make_unique<MCountRankPlan>(evaluateAnswerShares(range, expressions), largest, members);
    return *plan;
}

struct PermutationWords
{
    const char* const* distinct;
    int distinctCount;
    const char* const* repeated;
    int repeatedCount;
};

#define VN_WORDS(list) list, int(sizeof(list) / sizeof(list[0]))

const char* const distinct3[] = {"CAT", "FOR", "RAW", "CUB", "PAN", "HAS", "END", "ONE",
                                 "TWO", "SLY", "DEN", "COB", "SUM", "SIX", "BUG", "MAT"};
const char* const repeated3[] = {"PEP", "ODD", "ADD", "MOM", "DAD", "TOT", "POP",
                                 "TOO", "EEL", "ERR", "BIB", "EGG", "SEE", "TEE"};
const char* const distinct4[] = {"SOME", "YEAR", "LION", "FANG", "STAR", "BAND", "MATH", "FLEA",
                                 "HEAP", "LEAP", "WINS", "GROW", "KITE", "FILM", "LINK"};
const char* const repeated4[] = {"KIWI", "LULL", "NOON", "DOOM", "HALL", "FOOT", "TOOT", "SOLO",
                                 "AWAY", "KEEP", "RARE", "SEED", "PEEK", "PUMP", "TREE"};
const char* const distinct5[] = {"CITED", "FILTH", "CRANE", "SLIDE", "LUMPY", "RAINY", "LEMON",
                                 "FIRST", "STEAM", "MONTH", "SOLVE", "MAZES", "BACON", "ROYAL"};
const char* const repeated5[] = {"EVERY", "COLOR", "QUEUE", "APNEA", "RUDDY", "OUTGO", "HUMUS",
                                 "SKUNK", "CIVIL", "LEVEL", "ONION", "HAPPY", "STRUT"};
const char* const distinct6[] = {"ENOUGH", "COMPLY", "TRANCE", "NUMBER", "RANGED", "CRAFTY",
                                 "DESIGN", "SOURCE", "POLICE", "PRANCE", "HORNET", "MONDAY",
                                 "LIZARD", "ANGLES", "SECTOR", "LINEAR"};
const char* const repeated6[] = {"BANANA", "UPROAR", "BATTLE", "LETTER", "CAREER", "EXTENT",
                                 "HYPHEN", "CHEESE", "SWEETS", "CANADA", "CANNON", "HOLLOW",
                                 "HORROR", "STRUTS", "STREET", "DEEPEN"};
const char* const distinct7[] = {"WARPING", "TUESDAY", "WASHTUB", "ADOPTER", "SEMINAR", "PROBLEM",
                                 "HICKORY", "DOUBLES", "EXCLAIM", "BROADLY", "PHOENIX", "RAINBOW",
                                 "PLUNDER", "TRIUMPH", "EQUINOX", "EMPATHY", "NEUTRAL"};
const char* const repeated7[] = {"ALGEBRA", "TUBULAR", "BLOSSOM", "MINIMUM", "ELDERLY", "CONNECT",
                                 "WEEKDAY", "ACCRUED", "DIVERGE", "GEOLOGY", "FINANCE", "EMPOWER",
                                 "BALLOON", "COLLEGE", "ONGOING", "BANDING", "FURTHER"};
const char* const distinct8[] = {"IMPOSTER", "THURSDAY", "TRIANGLE", "SPECTRUM", "COMPUTER", "BRIGHTLY",
                                 "CHILDREN", "ARCHIVES", "DISCOVER", "MANDIBLE", "VANQUISH", "EGYPTIAN",
                                 "SOLITARY", "LIFEBOAT", "DUMPSTER", "EQUATION"};
const char* const repeated8[] = {"CORRIDOR", "RIDOREVA", "SCALLOPS", "SLIGHTLY", "SWIMMING", "ROOMMATE",
                                 "UNDERRUN", "APPLAUSE", "DIVIDEND", "ASSESSOR", "PARABOLA", "CIRCULAR",
                                 "THINKING", "OVERSEER", "COUSCOUS", "MANIACAL", "CALCULUS", "PARALLEL"};
const char* const distinct9[] = {"SPHERICAL", "SIGNATURE", "HORSEBACK", "COMPLIANT", "LIFEBOATS", "AUTHORIZE",
                                 "ABOLISHED", "BYSTANDER", "MARVELOUS", "FARMHOUSE", "FISHERMAN", "FORESIGHT",
                                 "FORMULATE", "FRACTIONS", "WRESTLING", "UPHOLSTRY"};
const char* const repeated9[] = {"LIABILITY", "ALTERNATE", "AWARENESS", "PARAGRAPH", "HAPPINESS",
                                 "APARTMENT", "BEGINNING", "TELESCOPE", "SATELLITE", "APPARATUS",
                                 "EXCESSIVE", "CEASELESS", "EMERGENCE", "CONNECTED", "PREMIERED"};
const char* const distinct10[] = {"NORMALIZED", "MISTAKENLY", "LUMBERJACK", "DISPUTABLE",
                                  "SOUNDTRACK", "SCRAMBLING", "PALINDROME", "PLAYGROUND",
                                  "HOSPITABLE", "EXHAUSTION", "TAMBOURINE", "TRAMPOLINE",
                                  "COMPLAINED", "NOTICEABLY", "JOURNALIST", "SYMBOLIZED"};
const char* const repeated10[] = {"EQUIVALENT", "LOGISTICAL", "WATERMELON", "RESTAURANT", "MICROSCOPE",
                                  "EXHIBITION", "BALLISTICS", "BOOKKEEPER", "PROPORTION", "INIMICABLE",
                                  "FEARLESSLY", "GARGANTUAN", "OUTWITTING", "FETTERLESS", "VERIFIABLE",
                                  "IDENTIFIED", "UNPREPARED"};
const char* const distinct11[] = {"DOCUMENTARY", "DISTURBANCE", "ATMOSPHERIC", "BODYSURFING",
                                  "COUNTRYSIDE", "EARTHMOVING", "FACETIOUSLY", "GOLDFINCHES",
                                  "INSCRUTABLE", "NEUROPATHIC", "OUTDREAMING", "PRECAUTIONS",
                                  "RIGHTEOUSLY", "SYMPATHIZED", "THUNDERCLAP", "WORKMANSHIP"};
const char* const repeated11[] = {"INTERPRETER", "MAINTENANCE", "THERMOMETER", "ELECTRICITY", "OVERANALYZE",
                                  "EBULLIENTLY", "INSTALLMENT", "EXPEDIENTLY", "SLEEPLESSLY", "THEORETICAL",
                                  "UNBEKNOWNST", "UNPALATABLE", "BILLIONAIRE", "ZEALOUSNESS", "ILLUSTRATOR"};
const char* const distinct12[] = {"AMBIDEXTROUS", "BANKRUPTCIES", "CONSIDERABLY", "DEMOGRAPHICS",
                                  "HOUSEWARMING", "INCOMPUTABLE", "METALWORKING", "OUTSPARKLING",
                                  "PRODUCTIVELY", "UPHOLSTERING", "PACKINGHOUSE", "RECOGNIZABLY",
                                  "UNPROFITABLE", "CABINETWORKS", "HYPNOTIZABLE"};
const char* const repeated12[] = {"VERIFICATION", "CALCULATIONS", "CARELESSNESS", "CLAIRVOYANCE",
                                  "CONSTITUTION", "FEEBLENESSES", "FRIENDLINESS", "HORTICULTURE",
                                  "INDEFINITELY", "MATHEMATICAL", "ORGANIZATION", "SIGNIFICANCE",
                                  "IDENTIFIABLE", "SUPERNATURAL", "TELEMARKETER"};

// Indexed by word length - 3.
const PermutationWords permutationWords[10] = {
    {VN_WORDS(distinct3), VN_WORDS(repeated3)},   {VN_WORDS(distinct4), VN_WORDS(repeated4)},
    {VN_WORDS(distinct5), VN_WORDS(repeated5)},   {VN_WORDS(distinct6), VN_WORDS(repeated6)},
    {VN_WORDS(distinct7), VN_WORDS(repeated7)},   {VN_WORDS(distinct8), VN_WORDS(repeated8)},
    {VN_WORDS(distinct9), VN_WORDS(repeated9)},   {VN_WORDS(distinct10), VN_WORDS(repeated10)},
    {VN_WORDS(distinct11), VN_WORDS(repeated11)}, {VN_WORDS(distinct12), VN_WORDS(repeated12)},
};

#undef VN_WORDS

bool hasRepeatedLetter(const CString& word)
{
    for (int i = 0; i < word.GetLength(); ++i)
        if (word.Find(word[i], i + 1) >= 0)
            return true;
    return false;
}

bool wordFits(const CString& word, int length, bool repeatedLetters)
{
    return word.GetLength() == length && hasRepeatedLetter(word) == repeatedLetters;
}

// How often a word of repeated letters is drawn where the options mix the two kinds.
constexpr int wordRepeatsPercent = 75;

// The word lengths a size draws from, evenly: the size and one either side, from 3 to 12.
std::pair<int, int> wordLengthsAt(int range)
{
    const int low = range < 5 ? 3 : range - 1;
    const int high = range < 11 ? range + 1 : 12;
    return {low, std::max(low, high)};
}

// How often each count of a word's arrangements comes at a size and repeat setting, as
// createPermuteWordProblem draws it (a length evenly, then a word of it evenly among those that fit), for the
// words whose all-different slip is not shown beside them.
std::vector<std::pair<long long, double>> wordAnswerShares(int range, int repeat)
{
    const auto [low, high] = wordLengthsAt(range);
    std::map<long long, double> answers;
    for (const bool repeated : {false, true}) {
        const double kindShare = repeat == 2 ? (repeated ? 1.0 : 0.0)
                                 : repeat == 1 ? (repeated ? wordRepeatsPercent : 100 - wordRepeatsPercent) / 100.0
                                               : (repeated ? 0.0 : 1.0);
        for (int length = low; length <= high && kindShare > 0; ++length) {
            if (length < 3 || length > 12)
                continue;
            const PermutationWords& words = permutationWords[length - 3];
            const char* const* list = repeated ? words.repeated : words.distinct;
            const int count = repeated ? words.repeatedCount : words.distinctCount;
            // Each fitting word's count, 0 where its slip is shown.
            std::vector<long long> fitting;
            for (int i = 0; i < count; ++i) {
                CString word(list[i]);
                word.MakeUpper();
                if (!wordFits(word, length, repeated))
                    continue;
                const long long value = countPermutations(word);
                const long long slip = countPermutationsIncorrectly(word);
                fitting.push_back(slip != value && !countRatioSlips(value, {slip}).empty() ? 0 : value);
            }
            for (const long long value : fitting) {
                if (value > 0)
                    answers[value] += kindShare / double(high - low + 1) / double(fitting.size());
            }
        }
    }
    return {answers.begin(), answers.end()};
}

// The rank plan of the words' counts for a size, repeat setting and shown choices, made once a process.
const MCountRankPlan& wordRankPlan(int range, int repeat, int members)
{
    static std::mutex lock;
    static std::map<std::tuple<int, int, int>, std::unique_ptr<MCountRankPlan>> plans;
    const std::lock_guard<std::mutex> guard(lock);
    std::unique_ptr<MCountRankPlan>& plan = plans[{range, repeat, members}];
    if (!plan)
        plan = std::make_unique<MCountRankPlan>(wordAnswerShares(range, repeat),
                                                std::numeric_limits<long long>::max(), members);
    return *plan;
}

} // namespace

MPermutationsGenerator::MPermutationsGenerator() = default;

MPermutationsGenerator::~MPermutationsGenerator() = default;

void MPermutationsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MPermutationsGenerator::transferOptionsToDialog()
{
    MTopicGenerator::transferOptionsToDialog();
    placeCountingSlider(getDialog(), m_options);
}

int MPermutationsGenerator::getRange() const
{
    const Options o = live();
    if (o.complexity == 0)
        return o.numRange;
    if (o.complexity == 1)
        return o.numRange >= 0 && o.numRange <= 9 ? permutationSizes[o.numRange] : o.numRange + 3;
    return o.numRange + 3;
}

CString MPermutationsGenerator::getRangeDescription() const
{
    const Options o = live();
    if (o.complexity == 0) {
        return listingSizeBand(o.numRange);
    }
    return numberToString(getRange(), 1);
}

void MPermutationsGenerator::createProblem()
{
    switch (live().complexity) {
    case 0:
        createListPermutationsProblem();
        break;
    case 1:
        createEvaluatePermutationProblem();
        break;
    default:
        createPermuteWordProblem();
        break;
    }
}

void MPermutationsGenerator::setDirectionsAndDescription(MExpQuestion*)
{
    const Options o = live();
    const CString size = getRangeDescription();
    if (o.complexity == 0) {
        m_directions = "List all possible permutations.";
        m_description = "List Permutations (" + size + ")";
    } else if (o.complexity == 1) {
        m_directions = "Evaluate each expression.";
        m_description = "Calculating nPr (Size " + size + ")";
        if (o.andExpressions == 1)
            m_description += " + Expressions";
    } else {
        m_directions = "Find the number of unique permutations of the letters in each word.";
        m_description = "Permutations of Words (Size " + size + ")";
    }
}

void MPermutationsGenerator::addMandatoryChoices(int& index, MExpQuestion* question)
{
    addDeferredChoices(index, question, allInOrder, 0);
}

void MPermutationsGenerator::pickItems()
{
    m_identity[1] = pickCountingItems(m_items);
}

void MPermutationsGenerator::listPickNumbers()
{
    static const int band0[3][2] = {{2, 2}, {3, 2}, {3, 3}};
    static const int band2[3][2] = {{4, 3}, {4, 4}, {5, 2}};
    const int* pair = nullptr;
    static const int band1[2] = {4, 2};
    static const int bandTop[2] = {6, 2};
    switch (m_range) {
    case 0:
        pair = band0[getRandWithDistribution(20, 40, 40)];
        break;
    case 1:
        pair = band1;
        break;
    case 2:
        pair = band2[getRandom(1, 3) - 1];
        break;
    default:
        pair = bandTop;
        break;
    }
    m_numItems = pair[0];
    m_numChosen = pair[1];
    m_identity[2] = int(1000 * m_numItems + m_numChosen);
}

void MPermutationsGenerator::listWriteQuestion()
{
    m_questionMath = writeCountingItems(m_items, int(m_numItems), int(m_numChosen));
}

void MPermutationsGenerator::listWriteChoices()
{
    const int n = int(m_numItems);
    for (const MMathList& wrong : wrongListings(m_items, n, int(m_numChosen), true, n == 2 ? 1 : 2))
        addDeferredChoice(wrong);
}

void MPermutationsGenerator::createListPermutationsProblem()
{
    m_identity[0] = 1000;
    pickItems();
    listPickNumbers();
    listWriteQuestion();
    m_answerMath = getPermutations(m_items, int(m_numItems), int(m_numChosen));
    listWriteChoices();
}

void MPermutationsGenerator::createEvaluatePermutationProblem()
{
    m_questionMath.removeAll();
    m_answerMath.removeAll();
    const long high = numberPermutations(10, m_range / 2);
    const long low = std::max(1L, high / 45);
    long n = 0;
    long r = 0;
    drawCountingPair(numberPermutations, low, high, m_range, 2, n, r);
    m_numItems = n;
    m_numChosen = r;
    m_identity[0] = int(n);
    m_identity[1] = int(r);
    const long value = numberPermutations(n, r);
    m_answerValue = value;

    const MExpression p = permutation(MExpression(n), MExpression(r));
    MExpression question = p;
    if (live().andExpressions == 1 && meetsChance(50)) {
        const int form = getRandWithDistribution(40, 30, 30);
        m_identity[2] = form;
        if (form == 0) {
            const long t = getRandom(-m_range, m_range, 1);
            m_answerValue += t;
            question = meetsChance(50) ? p + MExpression(t) : MExpression(t) + p;
        } else if (form == 1) {
            const long k = getRandom(2, 5);
            if (k * m_answerValue > 0) {
                m_answerValue *= k;
                question = MExpression(k) * p;
            }
        } else {
            long k = 0;
            for (int draw = 0; draw < maxPermutationDraws && k == 0; ++draw) {
                const long d = getRandom(2, 12);
                if (value % d == 0)
                    k = d;
            }
            for (long d = 2; k == 0 && d <= 12; ++d)
                if (value % d == 0)
                    k = d;
            if (k != 0) {
                m_answerValue /= k;
                question = p / MExpression(k);
            }
        }
    }
    m_questionMath = MMathList(MMathObject(question, 0));
    m_identity[3] = int(m_answerValue);
    m_answerMath = countingNumberText(m_answerValue);
    m_namedCounts.push_back(evaluateNamedCount(n, r, m_answerValue));
}

CString MPermutationsGenerator::getWordForPermutation(bool repeatedLetters)
{
    const auto [low, high] = wordLengthsAt(m_range);
    const int length = low < high ? getRandom(low, high) : low;
    if (length < 3 || length > 12)
        return repeatedLetters ? "SPAGHETTI" : "SOFTWARE";
    const PermutationWords& words = permutationWords[length - 3];
    const char* const* list = repeatedLetters ? words.repeated : words.distinct;
    const int count = repeatedLetters ? words.repeatedCount : words.distinctCount;
    for (int draw = 0; draw < maxPermutationDraws; ++draw) {
        CString word(list[getRandom(0, count - 1)]);
        word.MakeUpper();
        if (wordFits(word, length, repeatedLetters))
            return word;
    }
    for (int i = 0; i < count; ++i) {
        CString word(list[i]);
        word.MakeUpper();
        if (wordFits(word, length, repeatedLetters))
            return word;
    }
    return repeatedLetters ? "SPAGHETTI" : "SOFTWARE";
}

void MPermutationsGenerator::createPermuteWordProblem()
{
    const int repeat = live().lettersRepeat;
    const bool repeated = repeat == 2 || (repeat == 1 && meetsChance(wordRepeatsPercent));
    long long count = 0;
    for (int draw = 0; draw < maxPermutationDraws && count <= 0; ++draw) {
        m_word = getWordForPermutation(repeated);
        count = countPermutations(m_word);
    }
    if (count <= 0) {
        m_word = repeated ? "SPAGHETTI" : "SOFTWARE";
        count = countPermutations(m_word);
    }
    m_identity[0] = getStringSignature(m_word);
    m_questionMath = MMathList(MMathObject(m_word));
    m_answerMath = countingNumberText(count);
    m_answerValue = count;
    const long long wrong = countPermutationsIncorrectly(m_word);
    if (wrong != count)
        m_namedCounts.push_back(wrong);
}

MMathList MPermutationsGenerator::getChoice()
{
    return countingNumberText(countingWrongCount(m_answerValue, m_range, 10));
}

void MPermutationsGenerator::offerCountChoices(MExpQuestion* question, int& next)
{
    // The named slips as ratios of the count: the arrangements counted as choices (r! times fewer), and a
    // word's letters counted as all different (the repeats' arrangements times more); a slip that is no
    // whole ratio of the answer is left out.
    std::vector<MChoiceSlip> slips = countRatioSlips(m_answerValue, m_namedCounts);
    // Expressions move the count off the arrangements (a sum), so their slips are no ratio of the answer.
    if (live().complexity == 1 && m_answerValue != numberPermutations(m_numItems, m_numChosen))
        slips.clear();
    // The answers of "evaluate" crowd at a few counts, 120 most, at the foot of their digits: a window round
    // each left the answer one of the two smallest far too often, so where no slip is shown its rank is
    // drawn by a plan over them.
    if (live().complexity == 1 && slips.empty()) {
        const long long largest = 5LL * numberPermutations(10, m_range / 2) + m_range;
        offerCountsByRankPlan(question, next, m_answerValue,
                              evaluateRankPlan(m_range, live().andExpressions == 1, largest,
                                               std::clamp(question->getNumChoices(), 2, 5)));
        return;
    }
    // A word's counts are few and bounded by their digits alone, many near the top of theirs (9,979,200): a
    // window round each left the answer the largest a third of the time, so where no slip is shown its rank
    // is drawn by a plan over the words.
    if (live().complexity == 2 && slips.empty()) {
        offerCountsByRankPlan(question, next, m_answerValue,
                              wordRankPlan(m_range, live().lettersRepeat, std::clamp(question->getNumChoices(), 2, 5)));
        // The choices a sheet does not show, of the answer's digits too.
        offerShownCounts(question, next, m_answerValue, std::numeric_limits<long long>::max(), slips);
        return;
    }
    // A word's counts are bounded by their digits alone: the largest a word gives (12 letters, all
    // different) would otherwise stand above every wrong count of the sets it is the key of.
    const long long largest = live().complexity == 1 ? 5LL * numberPermutations(10, m_range / 2) + m_range
                                                     : std::numeric_limits<long long>::max();
    offerShownCounts(question, next, m_answerValue, largest, slips);
}

MQuestion* MPermutationsGenerator::generate()
{
    const Options o = live();
    m_range = getRange();
    std::fill(m_identity, m_identity + 6, 0);
    removeAllDeferredChoices();
    m_namedCounts.clear();
    createProblem();

    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, m_identity, m_questionMath, m_answerMath);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    if (o.complexity != 0)
        offerCountChoices(question, next);
    finishCountingQuestion(*this, question, next, o.complexity == 0, o.questionType,
                           o.complexity == 0 ? 2000 : 1300, m_answerValue, [this] { return getChoice(); });
    return question;
}
