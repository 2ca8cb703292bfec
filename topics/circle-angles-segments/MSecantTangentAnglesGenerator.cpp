#include "topics/circle-angles-segments/MSecantTangentAnglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesGiven.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MShownChoicesStretch.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/circle-angles-segments/MCircleQuestionText.h"
#include "topics/circle-angles-segments/MSecantTangentAnglesOptions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MSecantTangentAnglesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int secantTangentChoiceRounds = 300;
// Every tenth attempt draws x again.
constexpr int secantTangentAttemptsPerValue = 10;
// Wrong values of x the figure's measures must leave besides the key (half as many again as the wrong
// choices shown, so that the key's rank among them tells nothing), and the figures drawn for them.
constexpr long secantTangentWrongValuesRoom = 6;
constexpr int secantTangentFigureDraws = 40;
// The values x is drawn from where it is solved for: never 0, which would leave binomials that show the
// measures they stand for.
constexpr long secantTangentLeastX = 1;
constexpr long secantTangentMostX = 12;

// How often a value of x comes as the key where x is solved for, against the values from 8 on: small values
// leave a label at 0 or less in most figures, which are drawn again, and 1 leaves one in every figure.
double secantTangentKeyShareOfX(long long x)
{
    static const double shares[] = {0, 0, 0.12, 0.3, 0.5, 0.65, 0.8, 0.9};
    if (x < secantTangentLeastX || x > secantTangentMostX)
        return 0;
    return x < 8 ? shares[x] : 1.0;
}
// The angles between the lines the figures draw.
constexpr long long secantTangentLeastAngle = 30;
constexpr long long secantTangentMostAngle = 140;

// How much more often a number the labels show comes as the key than another value of x: a label's
// coefficient repeats x (an x of 2 beside 2x + 40) more often than chance.
constexpr double secantTangentShareOfAShownX = 1.6;
// After solving for x, the stretch of measures wrong ones come from, in steps of the answer's form past the
// first: the measures whose x keeps the figure must leave as many on either side of the answer.
constexpr long long secantTangentStretchAfterSolving = 8;

MLabel secantTangentDegrees(double value)
{
    return geoLabel(value, CString("\xC2\xB0"), 9, 0);
}

// Linear equations in the angle A, the arcs B and C and x: the row (a, b, c, k | d) reads
// a·A + b·B + c·C + k·x = d.
using SecantTangentRow = std::array<double, 5>;

// Whether the equations fix the quantity (a, b, c, k) · (A, B, C, x): it is a combination of the rows
// exactly when adding it does not raise the rank.
bool secantTangentFixes(std::vector<SecantTangentRow> rows, const SecantTangentRow& quantity)
{
    const auto rankOf = [](std::vector<SecantTangentRow> m) {
        int rank = 0;
        for (int column = 0; column < 4 && rank < int(m.size()); ++column) {
            int pivot = rank;
            for (int r = rank + 1; r < int(m.size()); ++r)
                if (std::abs(m[r][column]) > std::abs(m[pivot][column]))
                    pivot = r;
            if (std::abs(m[pivot][column]) < 1e-9)
                continue;
            std::swap(m[pivot], m[rank]);
            for (int r = 0; r < int(m.size()); ++r) {
                if (r == rank)
                    continue;
                const double f = m[r][column] / m[rank][column];
                for (int c = 0; c < 4; ++c)
                    m[r][c] -= f * m[rank][c];
            }
            ++rank;
        }
        return rank;
    };
    const int before = rankOf(rows);
    rows.push_back(quantity);
    return rankOf(rows) == before;
}

} // namespace

MSecantTangentAnglesGenerator::MSecantTangentAnglesGenerator() = default;

MSecantTangentAnglesGenerator::~MSecantTangentAnglesGenerator()
{
    dropFigure();
}

void MSecantTangentAnglesGenerator::dropFigure()
{
    delete m_figure;
    m_figure = nullptr;
}

void MSecantTangentAnglesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MQuestion* MSecantTangentAnglesGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    // A figure whose measures in x leave too few wrong values of x that keep them is drawn again.
    for (int draw = 1;; ++draw) {
        if (!createProblem(questionText, answer, ids))
            return nullptr;
        m_givenInX = o.complexity == 1 ? measuresGivenIn(questionText, 'x', m_xValue)
                                       : std::vector<MMeasurementData>();
        m_xValues = valuesKeepingTheFigure();
        m_measureRoom = {-HUGE_VAL, HUGE_VAL};
        if (draw >= secantTangentFigureDraws)
            break;
        if (o.complexity == 1 && m_xValues.second - m_xValues.first >= secantTangentWrongValuesRoom)
            break;
        if (o.complexity == 0)
            break;
        if (o.complexity == 2) {
            m_givenInX = measuresGivenIn(questionText, 'x', m_xValue);
            m_measureRoom = askedMeasureRoom();
            if (roomHoldsTheStretch())
                break;
        }
    }
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addDeferredChoices(next, question, MDeferredChoicesGenerator::allInOrder, 0);
    offerWrongChoices(question, next, questionText);
    const int complexity = o.complexity;
    // Fallbacks where the bounds hold too few places.
    fillWrongChoices(
        question, next, secantTangentChoiceRounds, [this] { return getChoice(); }, 1, 359,
        [complexity](long value) {
            if (complexity == 1)
                return MMathList(MMathObject(MExpression(value + 12), 0));
            return formatAngleMeasureExp(int(value), 1, 12);
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}

bool MSecantTangentAnglesGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    m_binomialSpread = 14;
    m_findArc = o.problemKind == 0 ? 0 : o.problemKind == 2 ? (meetsChance(50) ? 0 : 1) : 1;
    m_questionComplexity = o.complexity == 1 && meetsChance(30) ? 2 : o.complexity;
    m_figureKind = pickRandomTrue(o.tangentTangent, o.secantTangentOnCircle, o.secantTangentOutside,
                                  o.secantSecantInside, o.secantSecantOnCircle, o.secantSecantOutside);
    CString a, b, c;
    getRandomDiagramLetters(4, a, 3, b, 3, c, "IOX");
    m_diagramLetters = a + b + c;
    m_xValue = -99;
    // The identity depends on this question alone.
    m_answerValue = 0;

    bool passed = false;
    for (int attempt = 1; attempt <= maxProblemAttempts && !passed; ++attempt) {
        dropFigure();
        m_rejected = 0;
        m_targetName.removeAll();
        m_givenMeasure.removeAll();
        m_askedIndex = -1;
        for (int i = 0; i < 3; ++i) {
            m_labelShown[i] = false;
            m_labelValues[i] = MExpression();
            m_placedLabels[i] = MLabel();
        }
        if ((attempt - 1) % secantTangentAttemptsPerValue == 0) {
            m_xValue = int(drawUnknownValue(0, secantTangentMostX, o.complexity != 0));
            m_xExpression = MExpression(long(m_xValue));
        }
        switch (m_figureKind) {
        case 0:
            drawTangentTangentDiagram();
            break;
        case 1:
            drawSecantTangentOnCircleDiagram();
            break;
        case 2:
            drawSecantTangentOutsideCircleDiagram();
            break;
        case 3:
            drawSecantSecantInsideCircleDiagram();
            break;
        case 4:
            drawSecantSecantOnCircleDiagram();
            break;
        default:
            drawSecantSecantOutsideCircleDiagram();
            break;
        }
        passed =
            m_figure && !m_rejected && shownLabelsDetermineAnswer() && !m_figure->labelsPoorlyPlaced(0, 0);
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    if (o.complexity == 1)
        m_targetName.removeAll();
    question = formatQuestion();
    answer = formatAnswer();
    ids[0] = m_questionComplexity * 10 + m_findArc;
    ids[1] = 0;
    ids[2] = 0;
    ids[3] = roundToInt(m_answerValue * 10);
    ids[4] = m_figureKind;
    ids[5] = 0;
    return true;
}

int MSecantTangentAnglesGenerator::pickLabels(double a, double b, double c, MLabel& labelA, MLabel& labelB,
                                              MLabel& labelC, const CString& relation, const MMathList& nameA,
                                              const MMathList& nameB, const MMathList& nameC)
{
    for (int i = 0; i < 3; ++i)
        m_labelShown[i] = false;
    const int result = pickLabelValues(a, b, c, labelA, labelB, labelC, relation, nameA, nameB, nameC);
    m_askedIndex = result;
    return result;
}

int MSecantTangentAnglesGenerator::pickLabelValues(double a, double b, double c, MLabel& labelA,
                                                   MLabel& labelB, MLabel& labelC, const CString& relation,
                                                   const MMathList& nameA, const MMathList& nameB,
                                                   const MMathList& nameC)
{
    const bool onlyB = m_figureKind == 4;
    const MLabel mark = createTextLabel("?", 8, "Arial");
    const double measures[3] = {a, b, c};
    // Each label as written, its value kept for checks.
    auto number = [&](int i) {
        m_labelValues[i] = MExpression(long(roundToInt(measures[i])));
        m_labelShown[i] = true;
        return secantTangentDegrees(measures[i]);
    };
    auto binomialAt = [&](int i) {
        m_labelValues[i] = createBinomialWithValue(MExpression("x"), m_xValue, roundToInt(measures[i]),
                                                   m_binomialSpread, meetsChance(80));
        m_labelShown[i] = true;
        return geoLabel(m_labelValues[i], CString(), 9, 0);
    };
    m_measures[0] = a;
    m_measures[1] = b;
    m_measures[2] = c;
    switch (m_questionComplexity) {
    case 0:
    case 1: {
        const bool solve = m_questionComplexity == 1;
        if (m_findArc == 0) {
            if (!solve)
                m_answerValue = a;
            labelA = solve ? binomialAt(0) : mark;
            labelB = number(1);
            labelC = number(2);
            return 0;
        }
        labelA = number(0);
        if (meetsChance(50) || onlyB) {
            if (!solve)
                m_answerValue = b;
            labelB = solve ? binomialAt(1) : mark;
            labelC = number(2);
            return 1;
        }
        if (!solve)
            m_answerValue = c;
        labelC = solve ? binomialAt(2) : mark;
        labelB = number(1);
        return 2;
    }
    case 2: {
        int d = -1;
        if (m_figureKind != 0 && m_figureKind != 1 && m_figureKind != 4 && meetsChance(80))
            d = m_findArc == 0 ? getRandom(2, 3) : meetsChance(50) ? 1 : getRandom(2, 3);
        MExpression outA, outB, outC;
        if (!assembleAlgebraicParts(MExpression("x"), m_xExpression, MExpression(long(roundToInt(a))),
                                    MExpression(long(roundToInt(b))), MExpression(long(roundToInt(c))), outA,
                                    outB, outC, 0, MExpression(static_cast<const char*>(relation)), d, -1))
            m_rejected = 1;
        const CString degrees("\xC2\xB0");
        labelA = geoLabel(outA, d == 1 ? degrees : CString(), 9, 0);
        labelB = geoLabel(outB, d == 2 ? degrees : CString(), 9, 0);
        labelC = geoLabel(outC, d == 3 ? degrees : CString(), 9, 0);
        const MExpression outs[3] = {outA, outB, outC};
        for (int i = 0; i < 3; ++i) {
            m_labelValues[i] = outs[i];
            m_labelShown[i] = true;
        }
        int result = 0;
        if (m_findArc == 0) {
            m_answerValue = a;
            m_targetName = nameA;
        } else {
            const bool chooseB = onlyB || (meetsChance(50) ? d != 2 : d == 3);
            result = chooseB ? 1 : 2;
            m_answerValue = chooseB ? b : c;
            m_targetName = chooseB ? nameB : nameC;
        }
        return live().complexity == 1 ? -1 : result;
    }
    default:
        return -99;
    }
}

std::pair<long, long> MSecantTangentAnglesGenerator::valuesKeepingTheFigure() const
{
    // A wrong x of 0, never the key, would stand as the smallest value shown.
    std::pair<long, long> values =
        givenMeasuresKeepingDegrees(m_givenInX, 'x', m_xValue, secantTangentLeastX, secantTangentMostX);
    // An angle outside the circle is half the far arc C less the near arc B; the two arcs leave room for
    // others of the circle but where they make it up (two tangents) or the figure has no arc C.
    const bool outside = m_figureKind == 2 || m_figureKind == 5;
    if (!m_labelShown[1] || !m_labelShown[2] || (!outside && m_figureKind != 3))
        return values;
    double b0 = 0, b1 = 0, c0 = 0, c1 = 0;
    if (!m_labelValues[1].asDecimal(b0, 'x', 0) || !m_labelValues[1].asDecimal(b1, 'x', 1) ||
        !m_labelValues[2].asDecimal(c0, 'x', 0) || !m_labelValues[2].asDecimal(c1, 'x', 1))
        return values;
    const auto keep = [&](double at0, double step, double low, double high) {
        // Only a relation the key's figure keeps narrows the values.
        const double atKey = at0 + step * m_xValue;
        if (atKey > low && atKey < high)
            values = wholeValuesInside(at0, step, low, high, values.first, values.second);
    };
    keep(b0 + c0, (b1 - b0) + (c1 - c0), 0, 360);
    if (outside)
        keep(c0 - b0, (c1 - c0) - (b1 - b0), 0, 360);
    return values;
}

bool MSecantTangentAnglesGenerator::shownLabelsDetermineAnswer() const
{
    // The theorem of each figure, and the two arcs that make up the circle where the figure has them.
    std::vector<SecantTangentRow> rows;
    switch (m_figureKind) {
    case 0:
        rows = {{2, 1, -1, 0, 0}, {0, 1, 1, 0, 360}};
        break;
    case 1:
        rows = {{2, -1, 0, 0, 0}, {0, 1, 1, 0, 360}};
        break;
    case 3:
        rows = {{2, -1, -1, 0, 0}};
        break;
    case 4:
        rows = {{2, -1, 0, 0, 0}};
        break;
    default:
        rows = {{2, 1, -1, 0, 0}};
        break;
    }
    bool holdsX = false;
    for (int i = 0; i < 3; ++i) {
        if (!m_labelShown[i])
            continue;
        // Each shown label is k·x + c: measure i - k·x = c.
        double at0 = 0;
        double at1 = 0;
        if (!m_labelValues[i].asDecimal(at0, 'x', 0) || !m_labelValues[i].asDecimal(at1, 'x', 1))
            return false;
        const double k = at1 - at0;
        holdsX = holdsX || std::abs(k) > 1e-9;
        SecantTangentRow row = {0, 0, 0, -k, at0};
        row[std::size_t(i)] = 1;
        rows.push_back(row);
    }
    const SecantTangentRow x = {0, 0, 0, 1, 0};
    if ((holdsX || live().complexity == 1) && !secantTangentFixes(rows, x))
        return false;
    if (live().complexity == 1)
        return true;
    std::vector<SecantTangentRow> asked;
    if (m_askedIndex >= 0 && m_askedIndex <= 2) {
        SecantTangentRow row = {0, 0, 0, 0, 0};
        row[std::size_t(m_askedIndex)] = 1;
        asked.push_back(row);
    } else if (m_askedIndex == 3) {
        // Another arc, made of the arc B and, where the figure has one, the arc C.
        asked.push_back({0, 1, 0, 0, 0});
        if (m_figureKind != 4)
            asked.push_back({0, 0, 1, 0, 0});
    }
    return std::all_of(asked.begin(), asked.end(),
                       [&rows](const SecantTangentRow& q) { return secantTangentFixes(rows, q); });
}

void MSecantTangentAnglesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const nouns[] = {"angle", "arc", "angle or arc"};
    const Options o = live();
    CString description;
    if (o.complexity == 1) {
        m_directions = "Solve for [x].  Assume that lines which appear tangent are tangent.";
        description = "Secant and Tangent Angles: Solve for x, ";
        description += nouns[o.problemKind];
    } else {
        m_directions = "Find the measure of the arc or angle indicated.  Assume that lines which appear "
                       "tangent are tangent.";
        description = "Secant and Tangent Angles: Find ";
        description += nouns[o.problemKind];
        description += o.complexity == 0 ? ", numeric" : " measure after solving for x";
    }
    m_description = description;
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

std::pair<long long, long long> MSecantTangentAnglesGenerator::wrongMeasureBounds() const
{
    const long long key = roundToInt(m_answerValue);
    long long lowest = 1, highest = 359;
    if (key % 90 != 0) {
        lowest = key / 90 * 90 + 1;
        highest = key > 270 ? 359 : lowest + 88;
    } else {
        lowest = std::max(1LL, key - 89);
        highest = std::min(359LL, key + 89);
    }
    // The figures draw no angle between the lines below 30° nor above 140°: wrong angles keep to where the
    // asked ones come, since angles from 1° up left the key the smallest of four in a third of the questions.
    if (m_findArc == 0) {
        lowest = std::max(lowest, std::min(key, secantTangentLeastAngle));
        highest = std::min(highest, std::max(key, secantTangentMostAngle));
    }
    return {lowest, highest};
}

std::pair<double, double> MSecantTangentAnglesGenerator::askedMeasureRoom() const
{
    // A label the answer equals at another whole x reads as the asked measure too (an arc not labelled,
    // worth 100 where 5x + 10 is at 18).
    auto room = askedMeasureRoomAtEveryReading(m_givenInX, 'x', m_xValue, m_answerValue, 180, {{0, 1}}, true);
    // The arcs B and C make up no more than the circle, and outside it C is the far one: read through the
    // asked label's x, so that a wrong measure implies arcs a circle can have.
    const bool outside = m_figureKind == 2 || m_figureKind == 5;
    if (m_askedIndex < 0 || m_askedIndex > 2 || !m_labelShown[1] || !m_labelShown[2] ||
        (!outside && m_figureKind != 3))
        return room;
    double values[3][2] = {};
    for (int i = 0; i < 3; ++i) {
        if (!m_labelValues[i].asDecimal(values[i][0], 'x', 0) ||
            !m_labelValues[i].asDecimal(values[i][1], 'x', 1))
            return room;
    }
    const double at0 = values[m_askedIndex][0], perX = values[m_askedIndex][1] - at0;
    if (perX == 0)
        return room;
    const auto keep = [&](double sum0, double sumPerX) {
        // The asked measure at which the sum reaches 0 and 360, where the key's figure keeps it between.
        const double atKey = sum0 + sumPerX * m_xValue;
        if (sumPerX == 0 || !(atKey > 0 && atKey < 360))
            return;
        const double a = at0 + perX * (0 - sum0) / sumPerX, b = at0 + perX * (360 - sum0) / sumPerX;
        room.first = std::max(room.first, std::min(a, b));
        room.second = std::min(room.second, std::max(a, b));
    };
    const double b1 = values[1][1] - values[1][0], c1 = values[2][1] - values[2][0];
    keep(values[1][0] + values[2][0], b1 + c1);
    if (outside)
        keep(values[2][0] - values[1][0], c1 - b1);
    return room;
}

bool MSecantTangentAnglesGenerator::roomHoldsTheStretch() const
{
    const long long key = roundToInt(m_answerValue);
    const long long reach = (key % 5 == 0 ? 5 : 1) * secantTangentStretchAfterSolving;
    const auto [lowest, highest] = wrongMeasureBounds();
    // Only the room cuts what the bounds leave: the bounds hold the keys as evenly as they come.
    return m_measureRoom.first < double(std::max(lowest, key - reach)) &&
           m_measureRoom.second > double(std::min(highest, key + reach));
}

MMathList MSecantTangentAnglesGenerator::getChoice()
{
    if (live().complexity == 1)
        return valueChoiceKeepingMeasures(m_givenInX, 'x', [this] {
            return long(getRandom(int(m_xValues.first), int(std::max(m_xValues.first, m_xValues.second))));
        });
    const double answer = m_answerValue;
    // Past 270 the wrong answers may reach 359, so such an arc is not the only value above 300.
    const double upper = answer > 270 ? 359 : 300;
    for (int round = 0; round < secantTangentChoiceRounds; ++round) {
        const double c = createGenericChoice(answer, 1, 0.5, 30, upper, 0, 0, 10);
        const bool acrossQuadrant = (answer < 90 && c > 90) ||
                                    (answer > 90 && answer < 180 && (c < 90 || c > 180)) ||
                                    (answer > 180 && answer < 270 && (c < 180 || c > 270));
        if (acrossQuadrant)
            continue;
        int value = roundToInt(c);
        if (roundToInt(answer) % 5 == 0 && meetsChance(70))
            value = roundToNearestMultipleInt(value, 5);
        if (value == roundToInt(answer) || !insideMeasureStretch(m_measureRoom, double(value)))
            continue;
        return formatAngleMeasureExp(value, 1, 12);
    }
    return MMathList();
}

void MSecantTangentAnglesGenerator::offerWrongChoices(MExpQuestion* question, int& next,
                                                      const MMathList& questionText)
{
    const bool solvesForX = live().complexity == 1;
    const long long key = solvesForX ? m_xValue : roundToInt(m_answerValue);
    if (!solvesForX && std::fabs(m_answerValue - double(key)) > 1e-9)
        return;
    // The numbers the labels show, on the key's grid: the key repeats one (an x of 1 beside a coefficient
    // of 1) more often than a value drawn by chance does.
    const auto givenOnGrid = [&questionText](long long step) {
        std::vector<MChoicePoint> given;
        for (const double number : numbersShownIn(questionText)) {
            const long long whole = std::llround(number);
            const MChoicePoint place{whole / step};
            if (std::fabs(number - double(whole)) < 1e-9 && whole % step == 0 &&
                std::find(given.begin(), given.end(), place) == given.end())
                given.push_back(place);
        }
        return given;
    };
    if (solvesForX) {
        // Values of x that keep every labelled measure the angle or arc it is, each as often as it comes
        // as the key: drawn evenly, they left the key the smallest of four a sixteenth of the time, and a
        // wrong value set to repeat a label's number left it the smallest a fifth less often.
        const std::vector<MChoicePoint> given = givenOnGrid(1);
        const MChoiceRequest request = lineChoiceRequest(key, m_xValues.first, m_xValues.second, 5 - next);
        const std::vector<MChoicePoint> wrongs = drawLineByShares(request, [&given](long long x) {
            const bool repeats = std::find(given.begin(), given.end(), MChoicePoint{x}) != given.end();
            return secantTangentKeyShareOfX(x) * (repeats ? secantTangentShareOfAShownX : 1.0);
        });
        offerShownChoices(question, next, wrongs, [](const MChoicePoint& p) {
            return MMathList(MMathObject(MExpression(long(p[0])), 0));
        });
        return;
    }
    // Wrong measures stay in the key's quadrant, where a glance at the figure would not rule them out, and
    // in its form: multiples of 5 beside a multiple of 5, none beside any other measure.
    const long long step = key % 5 == 0 ? 5 : 1;
    const auto [lowest, highest] = wrongMeasureBounds();
    // After solving for x a wrong measure's x keeps every label the angle or arc it is: wrong measures come
    // from a stretch round the answer at a place drawn evenly, which the figures leave inside that room, so
    // that only the bounds, as the keys come within them, cut it.
    long long lowestPlace = (lowest + step - 1) / step, highestPlace = highest / step;
    if (live().complexity == 2) {
        const long long from = key / step - (long long)(vnRand() % (secantTangentStretchAfterSolving + 1));
        lowestPlace = std::max(lowestPlace, from);
        highestPlace = std::min(highestPlace, from + secantTangentStretchAfterSolving);
    }
    MChoiceRequest request = lineChoiceRequest(key / step, lowestPlace, highestPlace, 5 - next);
    request.allows = [step, room = m_measureRoom](const MChoicePoint& p) {
        return (step == 5 || p[0] % 5 != 0) && insideMeasureStretch(room, double(p[0] * step));
    };
    request.value = [step](const MChoicePoint& p) { return double(p[0] * step); };
    offerShownChoices(
        question, next, drawBesideGiven(request, givenOnGrid(step)),
        [step](const MChoicePoint& p) { return formatAngleMeasureExp(int(p[0] * step), 1, 12); });
}

MMathList MSecantTangentAnglesGenerator::formatQuestion()
{
    MMathList text = circleQuestionText(&m_targetName, m_figure, &m_givenMeasure);
    dropFigure();
    return text;
}

MMathList MSecantTangentAnglesGenerator::formatAnswer() const
{
    if (live().complexity == 1)
        return MMathList(MMathObject(m_xExpression, 0));
    return formatAngleMeasureExp(m_answerValue, 1, 12);
}
