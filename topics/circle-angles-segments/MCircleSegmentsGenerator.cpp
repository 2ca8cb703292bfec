#include "topics/circle-angles-segments/MCircleSegmentsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPicks.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesGiven.h"
#include "problemkit/MShownChoicesKept.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "ridoreva/elements/MCircle.h"
#include "topics/circle-angles-segments/MCircleQuestionText.h"
#include "topics/circle-angles-segments/MCircleSegmentsOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCircleSegmentsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int circleSegmentsChoiceRounds = 300;
// Wrong values a full sheet shows.
constexpr int circleSegmentsWrongCount = 4;
// Figures drawn for a planned rank before the last stands.
constexpr int circleSegmentsRankDraws = 30;
// Every tenth attempt draws x again.
constexpr int circleSegmentsAttemptsPerValue = 10;

// Wrong values come from a window about 0.8 times the key wide: room for values drawn again off the
// figure's numbers.
constexpr double circleSegmentsSpread = 0.4;
// The largest value offered, far past every key.
constexpr long long circleSegmentsHighest = 1LL << 20;
// The values x is drawn from.
constexpr long circleSegmentsLeastX = 1;
constexpr long circleSegmentsMostX = 12;

// How often a value of x comes as the key: evenly, but an x of 1 leaves a length of 0 or less in most
// figures, which are drawn again, so it comes about a quarter as often. A value x never takes would be
// struck at sight.
double circleSegmentsKeyShareOfX(long long x)
{
    if (x < circleSegmentsLeastX || x > circleSegmentsMostX)
        return 0;
    return x == circleSegmentsLeastX ? 0.25 : 1.0;
}
// How much less often a value the figure shows comes as the key, counted over many figures.
constexpr double circleSegmentsShareOfAShownX = 0.9;

// A whole number of 4 or more that is a square, a cube or a higher power: the figures' products make many
// keys such (16, 32), few wrong values round them.
bool circleSegmentsIsPower(long long n)
{
    for (long long base = 2; base * base <= n; ++base) {
        long long power = base * base;
        while (power < n)
            power *= base;
        if (power == n)
            return true;
    }
    return false;
}

// The powers within twice the window's reach of `key`, other than it and in no factor's ratio to it.
std::vector<MChoicePoint> circleSegmentsPowersNear(long long key)
{
    const double reach = 2 * circleSegmentsSpread * double(key);
    const double low = double(key) - reach, high = double(key) + reach;
    std::vector<MChoicePoint> powers;
    for (long long base = 2; double(base * base) <= high; ++base)
        for (long long n = base * base; double(n) <= high; n *= base)
            if (double(n) >= low && n != key && !inShownFactorRatio(double(n), double(key)) &&
                std::find(powers.begin(), powers.end(), MChoicePoint{n}) == powers.end())
                powers.push_back({n});
    return powers;
}

// Whether one member alone is both the least alike the others, digit by digit, and the nearest their mean:
// a key set in the middle, between small lengths and two-digit ones sharing a 1, would often be that one.
bool circleSegmentsHoldsLoneMiddle(const std::vector<MChoicePoint>& members)
{
    const size_t n = members.size();
    std::vector<std::string> texts;
    double mean = 0;
    for (const MChoicePoint& p : members) {
        texts.push_back(std::to_string(p[0]));
        mean += double(p[0]) / double(n);
    }
    std::vector<int> alike(n, 0);
    std::vector<double> fromMean(n, 0);
    for (size_t i = 0; i < n; ++i) {
        fromMean[i] = std::fabs(double(members[i][0]) - mean);
        for (size_t j = 0; j < n; ++j)
            for (size_t k = 0; j != i && k < std::min(texts[i].size(), texts[j].size()); ++k)
                alike[i] += texts[i][k] == texts[j][k] ? 1 : 0;
    }
    const auto [leastAlike, mostAlike] = std::minmax_element(alike.begin(), alike.end());
    const auto [nearest, farthest] = std::minmax_element(fromMean.begin(), fromMean.end());
    if (!(*mostAlike > *leastAlike && *farthest > *nearest))
        return false;
    int lone = 0;
    for (size_t i = 0; i < n; ++i)
        lone += alike[i] == *leastAlike && fromMean[i] == *nearest ? 1 : 0;
    return lone == 1;
}

// The rule that exactly `below` of the wrong places lie below the key, read with rules on the whole set
// alike: a key set low among small lengths would often be the smaller end of the one pair in a factor's
// ratio, so a set holds none or more; and it holds no lone middle member.
MChoiceSetRule circleSegmentsKeyRank(int below)
{
    return [below](const std::vector<MChoicePoint>& members) {
        int under = 0, pairs = 0;
        for (size_t i = 1; i < members.size(); ++i)
            under += members[i][0] < members[0][0] ? 1 : 0;
        for (size_t i = 0; i < members.size(); ++i)
            for (size_t j = i + 1; j < members.size(); ++j)
                pairs += inShownFactorRatio(double(members[i][0]), double(members[j][0])) ? 1 : 0;
        return under == below && pairs != 1 && !circleSegmentsHoldsLoneMiddle(members);
    };
}

// Of the keys x takes for a piece of a quadratic figure, counted over many figures of each kind (a tangent
// and a secant, then two secants), the shares with room for only 0, 1, 2 or 3 wrong lengths below them (4
// and 6 beside a tangent's 5, the secants' 3 to 6 beside their short lengths, which are not offered); the
// others have room for more.
using CircleSegmentsRoomShares = std::array<double, 4>;
constexpr CircleSegmentsRoomShares circleSegmentsShortOfRoom[] = {{0.0, 0.0, 0.0, 0.532},
                                                                  {0.0, 0.157, 0.239, 0.160}};

// The count of wrong lengths below a key with room for `room` of the `wrong`: a key short of room takes the
// ranks it can alike, and the others take the higher ranks as much more often as those leave them, so that
// over the figures each rank is the key's alike.
int circleSegmentsDrawnRank(int room, int wrong, const CircleSegmentsRoomShares& shortOfRoom)
{
    if (room < wrong)
        return getRandom(0, room);
    std::vector<double> shares(size_t(wrong) + 1, 1.0 / double(wrong + 1));
    for (int r = 0; r < std::min<int>(wrong, int(shortOfRoom.size())); ++r)
        for (int rank = 0; rank <= r; ++rank)
            shares[size_t(rank)] -= shortOfRoom[size_t(r)] / double(r + 1);
    std::vector<unsigned> weights;
    for (const double share : shares)
        weights.push_back(unsigned(std::lround(std::max(0.0, share) * 10000)));
    return getRandWithWeights(weights.data(), int(weights.size()));
}

const char* const tangentSecantRelation = "A*A-B*(B+C)";
const char* const chordsRelation = "A*B-C*D";
const char* const secantsRelation = "A*(A+B)-C*(C+D)";

} // namespace

MCircleSegmentsGenerator::MCircleSegmentsGenerator() = default;

MCircleSegmentsGenerator::~MCircleSegmentsGenerator()
{
    dropCircle();
}

void MCircleSegmentsGenerator::dropCircle()
{
    delete m_circle;
    m_circle = nullptr;
}

void MCircleSegmentsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MQuestion* MCircleSegmentsGenerator::generate()
{
    const Options o = live();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    // A length whose window the least length or the figure cuts (a piece in x that a larger value would
    // leave negative) takes a rank drawn first, and the figure is drawn again until the cut leaves room for
    // it: a cut window would hold the key at the cut end too rarely.
    const int plannedRank = getRandom(0, circleSegmentsWrongCount);
    std::unique_ptr<LengthChoices> choices;
    for (int draw = 0; draw < circleSegmentsRankDraws; ++draw) {
        resetQuestionData();
        questionText.removeAll();
        answer.removeAll();
        if (!createProblem(questionText, answer, ids))
            return nullptr;
        choices = std::make_unique<LengthChoices>(*this, questionText);
        if (!choices->boundedAtRank() ||
            lineLeavesRoomAtRank(choices->request, plannedRank, choices->width()))
            break;
    }

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addDeferredChoices(next, question, MDeferredChoicesGenerator::allInOrder, 0);
    MChoiceRequest& request = choices->request;
    request.wrongCount = 5 - next;
    std::vector<MChoicePoint> places;
    if (keysCrowd() && !choices->keyGiven) {
        // These keys crowd at 4 and 6, with the figure's other short lengths left out beside them, so that
        // no window near the least length spreads their ranks: the key's rank among the choices is drawn
        // first. The construction leaves out a shuffled wrong choice where a sheet shows fewer, so the
        // rank among those shown is even too.
        request.named = choices->beside;
        int room = 0;
        for (long long v = request.axes[0].lowest; v < request.key[0] && room < request.wrongCount; ++v)
            room += request.allows({v}) ? 1 : 0;
        const int below = circleSegmentsDrawnRank(room, request.wrongCount,
                                                  circleSegmentsShortOfRoom[m_figureKind == 0 ? 0 : 1]);
        places = drawShownChoicesKeeping(request, circleSegmentsKeyRank(below));
    } else if (choices->boundedAtRank() && request.wrongCount == circleSegmentsWrongCount) {
        places = drawLineAtRank(request, plannedRank, choices->width());
    } else if (choices->nearLength) {
        places = drawBesideGiven(request, choices->beside);
    } else {
        // Values of x from the few x takes, each as often as it comes as the key: a window reaching past
        // them offered values (13 and up) that were never the key. The figure's labels seldom write x's own
        // value, so a number they show is the key a little less often than another value, and is offered
        // as a wrong value as much less often.
        const std::vector<double> shown = numbersShownIn(questionText);
        places = drawLineByShares(request, [&shown](long long x) {
            const bool repeats = std::any_of(shown.begin(), shown.end(),
                                             [x](double g) { return std::fabs(g - double(x)) < 1e-9; });
            return circleSegmentsKeyShareOfX(x) * (repeats ? circleSegmentsShareOfAShownX : 1.0);
        });
    }
    offerShownChoices(question, next, places, [](const MChoicePoint& p) {
        return MMathList(MMathObject(MExpression(long(p[0])), 0));
    });
    // Fallbacks: whole numbers from 1 on; the question refuses the answer and repeats.
    fillWrongChoices(
        question, next, circleSegmentsChoiceRounds, [&] { return getChoice(); }, 1, 200,
        [this](long value) {
            if (!givenMeasuresStayPositive(m_givenInX, 'x', double(value)))
                return MMathList();
            return MMathList(MMathObject(MExpression(value), 0));
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}

MCircleSegmentsGenerator::LengthChoices::LengthChoices(MCircleSegmentsGenerator& set,
                                                       const MMathList& questionText)
    : nearLength(set.choicesNearLength())
{
    // Lengths, or other values of x where they leave every length given in x positive.
    set.m_givenInX =
        nearLength ? std::vector<MMeasurementData>() : measuresGivenIn(questionText, 'x', set.xValue());
    givenInX = set.m_givenInX;
    const long long key = nearLength ? set.m_answerLength : set.xValue();
    // A length repeating a number of the figure is the key more or less often than a value by chance: a
    // wrong length repeats one only where the key does, and then one beside the key does too, so that the
    // key is one of two or more alike. A value of x is drawn apart from the figure's numbers, whose
    // coefficients crowd the few values it takes.
    if (nearLength)
        for (const double number : numbersShownIn(questionText))
            if (number >= 1 && std::fabs(number - std::round(number)) < 1e-9)
                given.push_back({std::llround(number)});
    keyGiven = isGiven(key);
    // A wrong length of the asked segment gives x the value at which its pieces make it up: every length
    // the figure gives in x stays positive there, or a student sees the figure cannot be.
    if (nearLength)
        lengthsInX = measuresGivenIn(questionText, 'x', set.xValue());
    for (const int piece : set.m_askedPieces) {
        double at0 = 0, at1 = 0, at2 = 0;
        if (piece < 0 || piece > 3 || !set.m_pieces[piece].asDecimal(at0, 'x', 0.0) ||
            !set.m_pieces[piece].asDecimal(at1, 'x', 1.0) || !set.m_pieces[piece].asDecimal(at2, 'x', 2.0) ||
            std::fabs(at2 - 2 * at1 + at0) > 1e-9)
            askedPerX = std::nan("");
        askedAt0 += at0;
        askedPerX += at1 - at0;
    }
    // x may be 0 where every length stays positive, so an x of 1 is not the least value it could take.
    long long lowest = nearLength ? 1 : 0;
    while (lowest < key && !keepsMeasures(lowest))
        ++lowest;
    request = lineChoiceRequest(key, lowest, std::max(key, circleSegmentsHighest), circleSegmentsWrongCount);
    request.axes[0].spread = circleSegmentsSpread;
    request.allows = [this](const MChoicePoint& p) {
        return keepsMeasures(p[0]) && (keyGiven || !isGiven(p[0]));
    };
    request.value = [](const MChoicePoint& p) { return double(p[0]); };
    if (keyGiven)
        beside = given;
    // The figures' products make many keys powers, which wrong lengths are only by chance: a power key
    // stands beside another power where one lies near it in no factor's ratio (a farther one would stand
    // apart, and one in a ratio would pair with the key).
    if (nearLength && circleSegmentsIsPower(key))
        for (const MChoicePoint& p : circleSegmentsPowersNear(key))
            beside.push_back(p);
    crowds = set.keysCrowd();
}

bool MCircleSegmentsGenerator::LengthChoices::isGiven(long long v) const
{
    return std::find(given.begin(), given.end(), MChoicePoint{v}) != given.end();
}

bool MCircleSegmentsGenerator::LengthChoices::keepsMeasures(long long v) const
{
    if (!nearLength)
        return givenMeasuresStayPositive(givenInX, 'x', double(v));
    return !(std::fabs(askedPerX) > 1e-9) ||
           givenMeasuresStayPositive(lengthsInX, 'x', (double(v) - askedAt0) / askedPerX);
}

long long MCircleSegmentsGenerator::LengthChoices::width() const
{
    return std::max<long long>(2 * circleSegmentsWrongCount + 1,
                               std::llround(2 * circleSegmentsSpread * double(request.key[0])));
}

bool MCircleSegmentsGenerator::LengthChoices::boundedAtRank() const
{
    if (!nearLength || crowds || keyGiven || !beside.empty())
        return false;
    const long long key = request.key[0], reach = width();
    for (long long v = key - reach; v <= key + reach; ++v)
        if (v < 1 || !keepsMeasures(v))
            return true;
    return false;
}

bool MCircleSegmentsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_binomialSpread = 14;
    CString first, second, third;
    getRandomDiagramLetters(4, first, 3, second, 3, third, "IOX");
    m_pointLetters = first + second + third;
    // The identity depends on this question alone.
    m_answerLength = 0;

    bool refused = true;
    for (int draw = 0; draw < maxKindDraws && refused; ++draw) {
        m_xExpressionCount = o.xExpressionsChoice == 0   ? 1
                             : o.xExpressionsChoice == 1 ? 2
                             : meetsChance(50)           ? 1
                                                         : 2;
        m_isQuadratic = o.complexityChoice == 0 ? 0 : o.complexityChoice == 1 ? 1 : meetsChance(50) ? 0 : 1;
        m_figureKind = pickRandomTrue(o.useSecantTangent, o.useSecantSecantInside, o.useSecantSecantOutside);
        refused = (m_figureKind == 1 && m_xExpressionCount == 1 && m_isQuadratic) ||
                  (m_figureKind == 0 && m_xExpressionCount == 2 && !o.allowPseudoQuadratic);
    }
    // A refused draw never stands: the figure gets the expression count it has a form for.
    if (refused)
        m_xExpressionCount = m_figureKind == 0 ? 1 : 2;

    bool passed = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !passed; ++attempt) {
        dropCircle();
        m_rejectDiagram = 0;
        m_askedSegmentCode = 0;
        m_askedPieces.clear();
        m_expressionSignature = 0;
        m_findText.removeAll();
        if (attempt % circleSegmentsAttemptsPerValue == 0)
            m_xValueExpression = MExpression(drawUnknownValue(0, circleSegmentsMostX, true));
        switch (m_figureKind) {
        case 0:
            drawSecantTangentOutsideCircleDiagram();
            break;
        case 1:
            drawSecantSecantInsideCircleDiagram();
            break;
        default:
            drawSecantSecantOutsideCircleDiagram();
            break;
        }
        passed = m_circle && !m_rejectDiagram && !m_circle->labelsPoorlyPlaced(0, 0);
    }
    if (!passed) {
        dropCircle();
        return false;
    }
    if (o.solveOrMeasure == 0)
        m_findText.removeAll();

    question = formatQuestion();
    answer = formatAnswer();
    ids[0] = m_isQuadratic * 10 + m_xExpressionCount;
    ids[1] = m_askedSegmentCode;
    ids[2] = m_expressionSignature;
    ids[3] = roundToInt(double(m_answerLength) * 10);
    ids[4] = m_figureKind;
    ids[5] = 0;
    return true;
}

long MCircleSegmentsGenerator::xValue() const
{
    double value = 0;
    return m_xValueExpression.asDecimal(value, 0, 0) ? std::lround(value) : 0;
}

void MCircleSegmentsGenerator::setAnswerAndVar(long length)
{
    m_xValueExpression = MExpression(length);
    m_answerLength = length;
}

bool MCircleSegmentsGenerator::isTooHardOrIsNotQuadratic(MExpression relation)
{
    relation.simplifyExpression(600, nullptr, 0);
    relation.removeCommmonFactor();
    relation.simplifyExpression(600, nullptr, 0);
    if (relation.getDegree(0, 0) != 2)
        return true;
    double leading = 0;
    if (!relation.getSumOfTerms(2, 0, 0).asDecimal(leading, 0, 0) || !areEqual(std::fabs(leading), 1, 4))
        return true;
    double largest = 0;
    if (!relation.getMaxValue(largest))
        return true;
    // Larger numbers pass now and then: one time in five past 60, one in fifty past 600.
    if (largest > 60 && meetsChance(80))
        return true;
    if (largest > 600 && meetsChance(90))
        return true;
    return false;
}

MExpression MCircleSegmentsGenerator::relationWithPieces(const char* relation) const
{
    MExpression t(relation);
    static const char letters[] = {'A', 'B', 'C', 'D'};
    for (int i = 0; i < 4; ++i)
        t.substitute(letters[i], m_pieces[i], 0);
    return t;
}

double MCircleSegmentsGenerator::coefficientOfX(const MExpression& piece)
{
    double value = 0;
    if (!piece.getSumOfTerms(1, 0, 0).asDecimal(value, 0, 0))
        return 0;
    return value;
}

void MCircleSegmentsGenerator::writePieceInX(int piece)
{
    if (live().solveOrMeasure == 0) {
        m_pieces[piece] = MExpression("x");
        setAnswerAndVar(m_lengths[piece]);
    } else {
        m_pieces[piece] =
            createBinomialWithValue(MExpression("x"), m_xValueExpression, MExpression(m_lengths[piece]),
                                    m_binomialSpread, meetsChance(80));
    }
}

bool MCircleSegmentsGenerator::assemblePieces(const char* relation, std::initializer_list<int> inX)
{
    MExpression values[4];
    int kept[4] = {-1, -1, -1, -1};
    int keptCount = 0;
    for (int i = 0; i < 4; ++i) {
        values[i] = MExpression(m_lengths[i]);
        bool written = false;
        for (int piece : inX)
            written = written || piece == i;
        if (!written && keptCount < 3)
            kept[keptCount++] = i + 1;
    }
    const MExpression x("x");
    const MExpression r(relation);
    if (m_figureKind == 0)
        return assembleAlgebraicParts(x, m_xValueExpression, values[0], values[1], values[2], m_pieces[0],
                                      m_pieces[1], m_pieces[2], 0, r, kept[0], kept[1]) != 0;
    return assembleAlgebraicParts(x, m_xValueExpression, values[0], values[1], values[2], values[3],
                                  m_pieces[0], m_pieces[1], m_pieces[2], m_pieces[3], 0, r, kept[0], kept[1],
                                  kept[2]) != 0;
}

void MCircleSegmentsGenerator::ask(int code, std::initializer_list<int> pieces, const CString& name)
{
    if (live().solveOrMeasure == 0)
        return;
    m_askedSegmentCode = code;
    m_askedPieces.assign(pieces.begin(), pieces.end());
    m_answerLength = 0;
    for (const int piece : pieces)
        m_answerLength += m_lengths[piece];
    m_findText = MMathList(formatSegmentMeasure(name));
}

void MCircleSegmentsGenerator::placeX()
{
    for (int i = 0; i < 4; ++i)
        m_pieces[i] = MExpression(m_lengths[i]);
    const Options o = live();
    switch (m_figureKind) {
    case 0:
        placeXTangentSecant(o);
        break;
    case 1:
        placeXChords(o);
        break;
    default:
        placeXSecants(o);
        break;
    }
    finishSignature();
}

void MCircleSegmentsGenerator::placeXTangentSecant(const Options& o)
{
    const bool wholeAsked = meetsChance(50);
    if (!m_isQuadratic && m_xExpressionCount == 1) {
        writePieceInX(2);
        if (wholeAsked)
            ask(2, {1, 2}, pts(1, 3));
        else
            ask(4, {2}, pts(2, 3));
        return;
    }
    if (!m_isQuadratic) {
        if (!o.allowPseudoQuadratic) {
            // Only reached through damaged options: the pieces stay numbers.
            if (wholeAsked)
                ask(2, {1, 2}, pts(1, 3));
            else
                ask(4, {2}, pts(2, 3));
            return;
        }
        if (!assemblePieces(tangentSecantRelation, {0, 1}) ||
            !areEqual(coefficientOfX(m_pieces[0]), coefficientOfX(m_pieces[1]), 4))
            m_rejectDiagram = 1;
        ask(1, {0}, pts(0, 1));
        return;
    }
    int code = 1;
    if (m_xExpressionCount == 1) {
        code = meetsChance(50) ? 1 : 2;
        writePieceInX(code == 1 ? 0 : 1);
    } else {
        code = getRandom(1, 2);
        if (!assemblePieces(tangentSecantRelation, {0, 1}))
            m_rejectDiagram = 1;
    }
    if (isTooHardOrIsNotQuadratic(relationWithPieces(tangentSecantRelation)))
        m_rejectDiagram = 1;
    if (code == 1)
        ask(1, {0}, pts(0, 1));
    else if (meetsChance(50))
        ask(2, {1, 2}, pts(1, 3));
    else
        ask(3, {1}, pts(1, 2));
}

void MCircleSegmentsGenerator::placeXChords(const Options&)
{
    if (m_isQuadratic) {
        if (!assemblePieces(chordsRelation, {0, 1}) || m_pieces[0] == m_pieces[1] ||
            isTooHardOrIsNotQuadratic(relationWithPieces(chordsRelation)))
            m_rejectDiagram = 1;
    } else if (m_xExpressionCount == 1) {
        writePieceInX(0);
    } else if (!assemblePieces(chordsRelation, {0, 2})) {
        m_rejectDiagram = 1;
    }
    if (meetsChance(50))
        ask(1, {0}, pts(4, 3));
    else
        ask(2, {0, 1}, pts(1, 3));
}

void MCircleSegmentsGenerator::placeXSecants(const Options& o)
{
    const bool wholeAsked = meetsChance(50);
    if (!m_isQuadratic && m_xExpressionCount == 1) {
        writePieceInX(1);
        if (wholeAsked)
            ask(1, {0, 1}, pts(0, 2));
        else
            ask(3, {1}, pts(0, 1));
        return;
    }
    if (!m_isQuadratic) {
        if (o.allowPseudoQuadratic && meetsChance(50)) {
            if (!assemblePieces(secantsRelation, {0, 2}) ||
                !areEqual(coefficientOfX(m_pieces[0]), coefficientOfX(m_pieces[2]), 4))
                m_rejectDiagram = 1;
            if (wholeAsked)
                ask(1, {0, 1}, pts(0, 2));
            else
                ask(2, {0}, pts(1, 2));
            return;
        }
        if (!assemblePieces(secantsRelation, {1, 3}))
            m_rejectDiagram = 1;
        if (wholeAsked)
            ask(1, {0, 1}, pts(0, 2));
        else
            ask(3, {1}, pts(0, 1));
        return;
    }
    if (m_xExpressionCount == 1)
        writePieceInX(0);
    else if (!assemblePieces(secantsRelation, {0, 1}))
        m_rejectDiagram = 1;
    if (isTooHardOrIsNotQuadratic(relationWithPieces(secantsRelation)))
        m_rejectDiagram = 1;
    if (wholeAsked)
        ask(1, {0, 1}, pts(0, 2));
    else
        ask(2, {0}, pts(1, 2));
}

void MCircleSegmentsGenerator::finishSignature()
{
    unsigned signature = 0;
    if (m_figureKind == 0)
        signature =
            901u * m_pieces[0].getSignature() + m_pieces[1].getSignature() + m_pieces[2].getSignature();
    else
        for (const MExpression& piece : m_pieces)
            signature += piece.getSignature();
    m_expressionSignature = int(signature);
}

void MCircleSegmentsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const words[] = {"Linear", "Quadratic", "Linear and Quadratic"};
    const Options o = live();
    CString description = "Circle Segments: Solve ";
    description += words[o.complexityChoice];
    description += " Equations";
    if (o.solveOrMeasure == 0) {
        m_directions = "Solve for [x].  Assume that lines which appear tangent are tangent.";
    } else {
        m_directions = "Find the measure of the line segment indicated.  Assume that lines which appear "
                       "tangent are tangent.";
        description += ", Then Find Measurement";
    }
    m_description = description;
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

bool MCircleSegmentsGenerator::choicesNearLength() const
{
    // Near the answer where the answer is a length (x standing for a piece is one); else another x.
    return live().solveOrMeasure == 1 || m_xExpressionCount == 1;
}

bool MCircleSegmentsGenerator::keysCrowd() const
{
    // x for a piece of a quadratic figure: its few products leave the piece mostly 4 or 6.
    return live().solveOrMeasure == 0 && m_isQuadratic && m_xExpressionCount == 1;
}

MMathList MCircleSegmentsGenerator::getChoice()
{
    if (choicesNearLength())
        return MMathList(MMathObject(
            MExpression(roundToInt(createGenericChoice(double(m_answerLength), 1, 0.4, 2, 100, 0, 1, 4))),
            0));
    return valueChoiceKeepingMeasures(m_givenInX, 'x', [] { return long(getRandom(0, 12)); });
}

void MCircleSegmentsGenerator::addMandatoryChoices(int& index, MExpQuestion* question)
{
    addDeferredChoices(index, question, MDeferredChoicesGenerator::allInOrder, 0);
}

MMathList MCircleSegmentsGenerator::formatQuestion()
{
    MMathList text = circleQuestionText(live().solveOrMeasure == 1 ? &m_findText : nullptr, m_circle);
    dropCircle();
    return text;
}

MMathList MCircleSegmentsGenerator::formatAnswer() const
{
    if (live().solveOrMeasure == 1)
        return MMathList(MMathObject(MExpression(m_answerLength), 0));
    return MMathList(MMathObject(m_xValueExpression, 0));
}
