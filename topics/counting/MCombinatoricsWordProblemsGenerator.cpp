/*
 * Builds counting word problems whose answer is the word permutation or combination, a number, or
 * both, depending on complexity. generate clears what the previous question left, has
 * createProblem draw a scenario and count it, then builds the question and adds wrong choices. The
 * two scenario pickers return nothing: they leave the text, n, r and scenario number in members,
 * from which createProblem works out the counts. getChoice and the fallback choices then start
 * from m_answerCount, so createProblem must run before them. The members describe one question at
 * a time.
 */
#include "topics/counting/MCombinatoricsWordProblemsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "document/MDocument.h"
#include "document/MExpQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoiceReach.h"
#include "problemkit/MNames.h"
#include "problemkit/MNumberWords.h"
#include "problemkit/MRandomPicks.h"
#include "topics/counting/MCombinatoricsWordProblemsOptions.h"
#include "topics/counting/MCountingSupport.h"

#include <algorithm>
#include <climits>
#include <limits>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCombinatoricsWordProblemsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Scenario redraws before the smallest scenario of the kind is taken; only the selection race can
// leave the count's range, and most of its draws do not.
constexpr int maxScenarioDraws = 500;
// Caps both loops in getChoice and is also handed to fillWrongChoices.
constexpr int maxWordProblemCandidates = 300;

CString inWords(long long value)
{
    return getNumberName(long(value), 100);
}

// r of 2 a third of the time, else 3 or 4 evenly.
int twoThreeOrFour()
{
    if (meetsChance(33))
        return 2;
    return meetsChance(50) ? 3 : 4;
}

// A sport and a team size in its range.
CString drawSport(long long& n)
{
    static const struct
    {
        const char* name;
        int low;
        int high;
    } sports[] = {{"dodgeball", 8, 12}, {"soccer", 14, 18},       {"basketball", 6, 15},
                  {"lacrosse", 12, 18}, {"field hockey", 12, 16}, {"softball", 10, 18}};
    // The 6 is the number of rows in sports and has to change with the table: a larger value would
    // index past the end, a smaller one would leave the last rows undrawn.
    const auto& sport = sports[getRandom(1, 6) - 1];
    n = getRandom(sport.low, sport.high);
    return sport.name;
}

} // namespace

MCombinatoricsWordProblemsGenerator::MCombinatoricsWordProblemsGenerator() = default;

MCombinatoricsWordProblemsGenerator::~MCombinatoricsWordProblemsGenerator() = default;

void MCombinatoricsWordProblemsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MCombinatoricsWordProblemsGenerator::setDirectionsAndDescription(MExpQuestion*)
{
    // The cases follow what formatAnswer prints for the same complexity, so the directions ask for
    // exactly the parts the answer shows. A change to one needs the same change in the other.
    switch (live().complexity) {
    case 0:
        m_directions = "State if each scenario involves a permutation or a combination.";
        m_description = "Identifying Permutations & Combinations";
        break;
    case 1:
        m_directions =
            "State if each scenario involves a permutation or a combination.  Then find the number of "
            "possibilities.";
        m_description = "Identifying and Calculating Permutations & Combinations";
        break;
    default:
        m_directions = "Find the number of possibilities in each scenario.";
        m_description = "Calculating Permutations & Combinations";
        break;
    }
}

// Passes on what createProblem deferred, which at complexity 0 is the opposite word and otherwise
// nothing from this class. It therefore has to follow createProblem, and index carries the next
// position on to the later steps.
void MCombinatoricsWordProblemsGenerator::addMandatoryChoices(int& index, MExpQuestion* question)
{
    addDeferredChoices(index, question, allInOrder, 0);
}

// Complexity 0 gives "Permutation", 1 gives "Permutation; 60" and 2 gives "60". The count is
// ignored at 0 and the type at 2, so callers may pass a placeholder for the part that is not
// shown.
MMathList MCombinatoricsWordProblemsGenerator::formatAnswer(Type type, long long count) const
{
    const int complexity = live().complexity;
    MMathList answer;
    if (complexity <= 1)
        answer.append(MMathObject(type == Type::Combination ? "Combination" : "Permutation"));
    if (complexity == 1)
        answer.append(MMathObject("; "));
    if (complexity > 0)
        answer.append(MMathObject(numberToString(long(count), 1)));
    return answer;
}

// Draws one of nine stories where order matters and stores n and r for createProblem, which counts
// n!/(n-r)!. Every story has r of at least 2, so its permutation count always differs from its
// combination count.
void MCombinatoricsWordProblemsGenerator::pickScenarioPermutation()
{
    const int scenario = getRandom(1, 9);
    m_idNumbers[1] = scenario;
    long long n = 0;
    long long r = 0;
    CString& text = m_scenarioText;
    switch (scenario) {
    case 1:
        r = 3;
        n = 5 * getRandom(4, 10);
        text.Format(
            "A group of %li people are going to run a race.  The top three runners earn gold, silver, and "
            "bronze medals.",
            long(n));
        break;
    case 2: {
        r = twoThreeOrFour();
        // The upper limit on n falls as r grows to keep the counts moderate: 300 students for 2
        // offices give 89,700, 220 for 3 give 10,503,240 and 60 for 4 give 11,703,240.
        n = 5 * getRandom(2, r == 2 ? 60 : r == 3 ? 44 : 12);
        static const char* const offices[] = {
            "The student body of %li students wants to elect a president and vice president.",
            "The student body of %li students wants to elect a president, vice president, and secretary.",
            "The student body of %li students wants to elect a president, vice president, secretary, and "
            "treasurer."};
        // r is 2, 3 or 4, so r - 2 picks the sentence that names exactly r offices. The trips and
        // jobs below are indexed the same way, and their order must keep matching r.
        text.Format(offices[r - 2], long(n));
        break;
    }
    case 3: {
        const CString first = getRandomName(CString());
        const CString second = getRandomName(first);
        r = twoThreeOrFour();
        // The lower limit keeps n above r, so at least one country is always left out.
        n = getRandom(r == 4 ? 5 : 4, 15);
        static const char* const trips[] = {
            "%s and %s are planning trips to two countries this year.  There are %li countries they would "
            "like to "
            "visit.  One trip will be one week long and the other two weeks.",
            "%s and %s are planning trips to three countries this year.  There are %li countries they would "
            "like "
            "to visit.  One trip will be one week long, another two days, and the other two weeks.",
            "%s and %s are planning trips to four countries this year.  There are %li countries they would "
            "like to "
            "visit.  One trip will be one week long, another two days, another two weeks, and the other a "
            "month."};
        text.Format(trips[r - 2], static_cast<const char*>(first), static_cast<const char*>(second), long(n));
        break;
    }
    case 4: {
        n = getRandom(4, 7);
        // All the subjects are put in order, so the count is n!, from 24 for four subjects to
        // 5,040 for seven. Counted as a combination it would be 1.
        r = n;
        CString name, subject, possessive;
        getRandomName(name, subject, possessive);
        text.Format("%s has homework in %s subjects.  %s is deciding what order to complete them in.",
                    static_cast<const char*>(name), static_cast<const char*>(inWords(n)),
                    static_cast<const char*>(capitalize(subject)));
        break;
    }
    case 5: {
        // A card has a giver and a receiver, so each pair of people counts twice: 10 people give
        // 10 * 9 = 90 cards. The handshake story among the combinations counts the same pairs
        // once.
        r = 2;
        n = 10 * getRandom(1, 30);
        const CString group = pickRandomString("politicians", "people", "athletes", "students");
        text.Format(
            "There are %li %s at a meeting.  They each give a Valentine's Day card to everyone else.  How "
            "many cards were given?",
            long(n), static_cast<const char*>(group));
        break;
    }
    case 6: {
        n = 5 * getRandom(2, 10);
        r = twoThreeOrFour();
        static const char* const jobs[] = {
            "There are %li applicants for two jobs: computer programmer and software tester.",
            "There are %li applicants for three jobs: computer programmer, software tester, and manager.",
            "There are %li applicants for four jobs: Computer Programmer, Software Tester, Manager, and "
            "Systems "
            "Engineer."};
        text.Format(jobs[r - 2], long(n));
        break;
    }
    case 7: {
        r = 2;
        const CString sport = drawSport(n);
        text.Format("A team of %li %s players needs to choose a captain and co-captain.", long(n),
                    static_cast<const char*>(sport));
        break;
    }
    case 8: {
        n = getRandom(3, 5);
        r = n;
        // Each string holds five different digits. The count r! relies on that, as a repeated
        // digit would make some arrangements identical, and r may not exceed the five digits
        // available.
        const CString digits = pickRandomString("38175", "10962", "12345", "62413").Mid(0, int(r));
        // Written out one by one: "109" would read as a single number.
        CString listed;
        for (int i = 0; i < digits.GetLength(); ++i) {
            if (i > 0)
                listed += i + 1 == digits.GetLength() ? ", and " : ", ";
            listed += digits.Mid(i, 1);
        }
        text.Format(
            "You are setting the code of a %s-digit lock.  It uses each of the digits %s once, and any "
            "arrangement of them can be the code.",
            static_cast<const char*>(inWords(r)), static_cast<const char*>(listed));
        break;
    }
    default:
        r = getRandom(7, 10);
        // n is at least r + 1, so someone is always left out of the order. The largest case, 10 of
        // 12 players, gives 239,500,800, which still fits the INT_MAX limit in createProblem.
        n = getRandom(int(r) + 1, 12);
        text.Format("The batting order for %s players on a team of %li.",
                    static_cast<const char*>(inWords(r)), long(n));
        break;
    }
    m_numItems = n;
    m_numChosen = r;
}

// Draws one of ten stories where order does not matter and fills the same members as
// pickScenarioPermutation, for createProblem to count as n!/(r!(n-r)!).
void MCombinatoricsWordProblemsGenerator::pickScenarioCombination()
{
    const int scenario = getRandom(1, 10);
    m_idNumbers[1] = scenario;
    long long n = 0;
    long long r = 0;
    CString& text = m_scenarioText;
    switch (scenario) {
    case 1:
        // This range can give counts above INT_MAX, which createProblem draws again: 8 of 50
        // runners give 536,878,650 and are kept, while 9 of 50 give 2,505,433,700 and are not.
        r = getRandom(5, 12);
        n = 5 * getRandom(4, 10);
        text.Format(
            "A group of %li people are going to run a race.  The top %li finishers advance to the finals.",
            long(n), long(r));
        break;
    case 2: {
        r = twoThreeOrFour();
        n = 5 * getRandom(2, r == 2 ? 60 : r == 3 ? 44 : 12);
        text.Format("The student body of %li students wants to elect %s representatives.", long(n),
                    static_cast<const char*>(inWords(r)));
        break;
    }
    case 3: {
        const CString first = getRandomName(CString());
        const CString second = getRandomName(first);
        r = twoThreeOrFour();
        // The trips are to the countries not skipped, always more than one.
        int visited = 0;
        // Here r is the number of countries skipped, while the text states the n - r visited. With
        // n 7 and r 3 it speaks of four trips, and the count is 35 whichever group is chosen.
        // Avoiding n = r + 1 rules out a single trip, which would not fit the plural wording.
        getRandAvoiding(r == 4 ? 5 : 4, 15, 0, int(r) + 1, visited);
        n = visited;
        text.Format(
            "%s and %s are planning trips to %s countries this year.  There are %li countries they would "
            "like to visit.  They are deciding which countries to skip.",
            static_cast<const char*>(first), static_cast<const char*>(second),
            static_cast<const char*>(inWords(n - r)), long(n));
        break;
    }
    case 4:
        r = getRandom(3, 5);
        n = getRandom(8, 20);
        text.Format("%li out of %li students will ride in a car instead of a van.", long(r), long(n));
        break;
    case 5:
        r = getRandom(6, 8);
        // n is a multiple of r, so every trip is full, and at least twice r, so there is a second
        // trip. The 32 limits the group: 30 people for r 6, 28 for r 7 and 32 for r 8.
        n = r * getRandom(2, int(32 / r));
        text.Format("A group of %li people need to take an elevator to the top floor.  They will go in "
                    "groups of %s.  "
                    "They are deciding who will take the elevator on its second trip.",
                    long(n), static_cast<const char*>(inWords(r)));
        break;
    case 6: {
        n = getRandom(4, 7);
        // r can drop to 1, when n is 4 and 3 is subtracted. Both ways of counting then give 4, the
        // tie that createProblem redraws when the word is part of the answer.
        r = n - getRandom(2, 3);
        CString name, subject, possessive;
        getRandomName(name, subject, possessive);
        text.Format("%s has homework assignments in %s subjects.  %s only has time to do %s of them.",
                    static_cast<const char*>(name), static_cast<const char*>(inWords(n)),
                    static_cast<const char*>(capitalize(subject)), static_cast<const char*>(inWords(r)));
        break;
    }
    case 7: {
        r = 2;
        n = 10 * getRandom(1, 30);
        const CString group = pickRandomString("politicians", "people", "athletes", "students");
        text.Format(
            "There are %li %s at a meeting.  They each shake hands with everyone else.  How many handshakes "
            "were there?",
            long(n), static_cast<const char*>(group));
        break;
    }
    case 8: {
        r = getRandom(2, 4);
        n = 5 * getRandom(2, 10);
        const CString job =
            pickRandomString("Computer Programmer", "Software Tester", "Manager", "Systems Engineer");
        text.Format("There are %li applicants for %s %s positions.", long(n),
                    static_cast<const char*>(inWords(r)), static_cast<const char*>(job));
        break;
    }
    case 9: {
        r = getRandom(2, 3);
        const CString sport = drawSport(n);
        text.Format("A team of %li %s players needs to choose %s players to refill the water cooler.",
                    long(n), static_cast<const char*>(sport), static_cast<const char*>(inWords(r)));
        break;
    }
    default:
        r = getRandom(7, 10);
        n = getRandom(int(r) + 1, 12);
        text.Format("Selecting which %s players will be in the batting order on a team of %li.",
                    static_cast<const char*>(inWords(r)), long(n));
        break;
    }
    m_numItems = n;
    m_numChosen = r;
}

// Draws scenarios until one has a usable count, then sets the question text, the answer, the
// identity numbers and the material for wrong choices. It may defer a choice, so generate empties
// the deferred list first.
void MCombinatoricsWordProblemsGenerator::createProblem()
{
    const Options o = live();
    // permOrComb 1 always gives a combination, 2 decides evenly at random for each question, and
    // other values give a permutation.
    const bool combination = o.permOrComb == 1 || (o.permOrComb == 2 && !meetsChance(50));
    m_isCombination = combination ? 1 : 0;
    long long other = 0;
    // Zero makes redraw() true at once, so the loop below draws at least one scenario.
    m_answerCount = 0;
    // Choosing one item counts alike both ways: a verdict would have two right answers, so it is drawn again.
    const bool verdictAsked = o.complexity < 2;
    const auto redraw = [&] {
        return m_answerCount < 1 || m_answerCount > INT_MAX || (verdictAsked && other == m_answerCount);
    };
    for (int draw = 0; draw < maxScenarioDraws && redraw(); ++draw) {
        if (combination)
            pickScenarioCombination();
        else
            pickScenarioPermutation();
        const long n = long(m_numItems);
        const long r = long(m_numChosen);
        m_answerCount = combination ? numberCombinations(n, r) : numberPermutations(n, r);
        other = combination ? numberPermutations(n, r) : numberCombinations(n, r);
    }
    const Type otherWord = combination ? Type::Permutation : Type::Combination;
    // Zero means there is no other count to offer. The scenario counted the wrong way is kept in
    // 65% of questions, and only if it is close enough to the answer by withinReachOfAnswer.
    m_otherCount = 0;
    if (o.complexity == 0)
        addDeferredChoice(formatAnswer(otherWord, -99));
    else if (meetsChance(65) && withinReachOfAnswer(other, m_answerCount))
        m_otherCount = other;
    // Slot 1 was filled by the scenario picker. Together the four slots record the kind, the
    // story, n and r of the draw that was kept; slots 4 and 5 stay at the zero set in generate.
    m_idNumbers[0] = m_isCombination;
    m_idNumbers[2] = int(m_numItems);
    m_idNumbers[3] = int(m_numChosen);
    const MDocument* document = g.document();
    m_questionMath.removeAll();
    // Without a document there is no page to measure, so a fixed wrap width is used.
    m_questionMath.parseString(m_scenarioText, document ? document->getHalfPageWrapWidth() : 3168, nullptr);
    m_answerMath = formatAnswer(combination ? Type::Combination : Type::Permutation, m_answerCount);
}

// Makes a number from the answer, either by shifting it or by scaling it, and retries while the
// result is not positive. The word is chosen evenly at random and shows only at complexity 1.
MMathList MCombinatoricsWordProblemsGenerator::getChoice()
{
    long long candidate = 0;
    for (int draw = 0; draw < maxWordProblemCandidates && candidate <= 0; ++draw) {
        if (meetsChance(40)) {
            const long long half = std::min<long long>(m_answerCount / 2, 1000000);
            // The shift reaches up to half the answer, but at least 5 and at most 1,000,000. An
            // answer of 90 gives candidates from 45 to 135; an answer of 4 gives a spread of 5,
            // where results of zero or below are drawn again.
            const long long spread = half < 6 ? 5 : half;
            for (int offset = 0; offset < maxWordProblemCandidates && candidate <= 0; ++offset)
                candidate = m_answerCount + getRandom(-int(spread), int(spread), 1);
            // When the answer ends in 0, most shifted candidates are rounded to a multiple of 5,
            // for instance 67 to 65, so that the answer does not stand out by its last digit.
            if (candidate > 0 && m_answerCount % 10 == 0 && meetsChance(90))
                candidate = roundToNearestMultipleLong(long(candidate), 5);
        } else {
            const long long k = getRandWithLinearDecreasingDistribution(2, 6);
            // The division drops the remainder, so a small answer can give 0, as 4 / 5 does, and
            // the outer loop then draws again.
            candidate = meetsChance(50) ? m_answerCount / k : m_answerCount * k;
        }
    }
    if (candidate <= 0)
        candidate = m_answerCount + 1;
    return formatAnswer(meetsChance(50) ? Type::Combination : Type::Permutation, candidate);
}

MQuestion* MCombinatoricsWordProblemsGenerator::generate()
{
    const Options o = live();
    // Both resets must come before createProblem, which fills the identity numbers and may defer a
    // choice of its own; otherwise values from the previous question would carry over.
    std::fill(m_idNumbers, m_idNumbers + 6, 0);
    removeAllDeferredChoices();
    createProblem();

    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, m_idNumbers, m_questionMath, m_answerMath);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    const Type word = m_isCombination ? Type::Combination : Type::Permutation;
    // A verdict offers the two words; a count ends its fallbacks with the answer plus 1, 2, ...
    if (o.complexity == 0) {
        limitCountingChoices(question, next);
    } else {
        // The scenario counted the other way keeps its word; drawn counts take either word.
        const Type otherWord = m_isCombination ? Type::Permutation : Type::Combination;
        // If 90 cards is the answer, the other count of 45 is shown as "Combination; 45" at
        // complexity 1, a consistent result of the wrong method. An m_otherCount of 0 matches no
        // positive count.
        offerShownCounts(question, next, m_answerCount, std::numeric_limits<long long>::max(),
                         countRatioSlips(m_answerCount, {m_otherCount}), [this, otherWord](long long count) {
                             return formatAnswer(count == m_otherCount ? otherWord
                                                 : meetsChance(50)     ? Type::Combination
                                                                       : Type::Permutation,
                                                 count);
                         });
        // The fallbacks keep the correct word and change only the number, so at complexity 1 the
        // count alone makes them wrong.
        fillWrongChoices(
            question, next, maxWordProblemCandidates, [this] { return getChoice(); }, 1, 200,
            [this, word](long step) { return formatAnswer(word, m_answerCount + step); });
    }
    // Shuffling waits until the choices are in, because the steps above place them by the running
    // index next.
    question->scrambleChoices(1);
    return question;
}
