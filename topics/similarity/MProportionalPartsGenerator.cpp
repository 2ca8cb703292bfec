#include "topics/similarity/MProportionalPartsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MNumberTheory.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "problemkit/MShownChoicesStretch.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/similarity/MProportionalPartsOptions.h"

#include <cstdint>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MProportionalPartsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Lengths drawn for the wrong choices of a missing length.
constexpr int proportionalPartsLengthDraws = 200;
// The wrong values of x with the key: a window of five whole values.
constexpr long long proportionalPartsXWindow = 5;

MMathList proportionalPartsNumber(long value)
{
    return MMathList(MMathObject(MExpression(value), 1));
}

} // namespace

MProportionalPartsGenerator::MProportionalPartsGenerator()
    : m_xVariable("x")
{
    for (MLabel& label : m_partLabels)
        label = MLabel(MPoint(0, 0), 68, CString());
}

MProportionalPartsGenerator::~MProportionalPartsGenerator()
{
    dropFigure();
}

void MProportionalPartsGenerator::dropFigure()
{
    delete m_diagram;
    m_diagram = nullptr;
}

void MProportionalPartsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MProportionalPartsGenerator::getRange() const
{
    static const int ranges[] = {6, 8, 10, 12, 14, 16, 18, 20, 50, 100};
    return sizeTableEntry(ranges, live().sizeIndex);
}

void MProportionalPartsGenerator::pickRatioValues()
{
    // Between 1 : 4 and 1 : 1, 1 : 1 left out; 1 : 2 stands in at the cap.
    long a = 1;
    long b = 2;
    for (int draw = 0; draw < maxRatioDraws; ++draw) {
        long tryA = getRandom(1, m_rangeMax / 2 - 1);
        long tryB = getRandom(int(tryA) + 1, m_rangeMax);
        cancelGCF(tryA, tryB);
        if (tryB <= 4 * tryA) {
            a = tryA;
            b = tryB;
            break;
        }
    }
    int d = 1;
    int e = 2;
    for (int draw = 0; draw < maxRatioDraws; ++draw) {
        const int tryD = getRandom(1, m_rangeMax / 2);
        const int tryE = getRandom(1, m_rangeMax / 2);
        if (tryD != tryE) {
            d = tryD;
            e = tryE;
            break;
        }
    }
    m_parts[0] = int(b * d);
    m_parts[1] = int(a * d);
    m_parts[2] = int(b * e);
    m_parts[3] = int(a * e);
    m_ratioNumerator = a;
    m_ratioDenominator = b;
}

bool MProportionalPartsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const Options o = live();
    for (int& part : m_parts)
        part = 0;
    m_ratioNumerator = m_ratioDenominator = 0;
    dropFigure();
    m_redrawDiagram = 0;
    m_numericAnswer = 0;
    m_xVariable = MExpression("x");
    // Solving for x with choices, x is drawn for the window of wrong values round it, and a figure whose
    // lengths in x rule out part of that window is drawn again at the same x (a fresh x halfway).
    const bool stretch = solvesWithChoices();
    const MWholeStretch xRange = proportionalPartsXRange();
    m_xValue = stretch ? int(drawKeyForStretch(xRange, proportionalPartsXWindow))
                       : getRandom(m_rangeMax / 3, m_rangeMax);
    m_xValueExpression = MExpression(long{m_xValue});
    m_diagramType = pickRandomTrue(o.useParallelSegment, o.useParallelLines, o.useAngleBisector);

    bool passed = false;
    for (int attempt = 0; attempt < maxProblemAttempts && !passed; ++attempt) {
        if (stretch && attempt == maxProblemAttempts / 2) {
            m_xValue = int(drawKeyForStretch(xRange, proportionalPartsXWindow));
            m_xValueExpression = MExpression(long{m_xValue});
        }
        dropFigure();
        m_redrawDiagram = 0;
        pickRatioValues();
        getDiagram();
        passed = m_diagram && !m_redrawDiagram && !m_diagram->labelsPoorlyPlaced(0, 0);
        if (passed && stretch) {
            m_givenInX = measuresGivenIn(MMathList(MMathObject(*m_diagram)), 'x', m_xValue);
            passed = stretchLeavesRoom(m_xValue, xRange, valuesKeepingLengths(), proportionalPartsXWindow);
        }
    }
    if (!passed) {
        dropFigure();
        return false;
    }
    for (int i = 0; i < 4; ++i)
        m_problemParts[i] = m_parts[i];
    // Wraps modulo 2^32 for the large sizes, as stored identities always have.
    const std::uint32_t packed = std::uint32_t(m_parts[0]) * 1000000u + std::uint32_t(m_parts[1]) * 10000u +
                                 std::uint32_t(m_parts[2]) * 100u + std::uint32_t(m_parts[3]);
    ids[0] = static_cast<int>(packed);
    ids[1] = o.complexity != 0 ? m_xValue : m_numericAnswer;
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

MMathList MProportionalPartsGenerator::formatQuestion()
{
    MMathList list;
    if (m_diagram)
        list.append(MMathObject(*m_diagram));
    dropFigure();
    return list;
}

MMathList MProportionalPartsGenerator::formatAnswer() const
{
    if (live().complexity != 0)
        return MMathList(MMathObject(m_xValueExpression, 1));
    return proportionalPartsNumber(m_numericAnswer);
}

void MProportionalPartsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    if (live().complexity == 1) {
        m_directions = "Solve for [x].";
        m_description = "Proportional Parts: Solve for x";
    } else {
        m_directions = "Find the missing length indicated.";
        m_description = "Proportional Parts: Find missing length";
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MProportionalPartsGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

bool MProportionalPartsGenerator::solvesWithChoices() const
{
    return live().complexity != 0 && live().questionType == 1;
}

MWholeStretch MProportionalPartsGenerator::proportionalPartsXRange() const
{
    return {m_rangeMax / 3, m_rangeMax};
}

MWholeStretch MProportionalPartsGenerator::valuesKeepingLengths() const
{
    const MWholeStretch range = proportionalPartsXRange();
    const std::pair<long, long> kept =
        wholeValuesKeepingMeasures(m_givenInX, 'x', long(range.first), long(range.second), 0);
    return {kept.first, kept.second};
}

MMathList MProportionalPartsGenerator::getChoice()
{
    if (live().complexity != 0) {
        const std::optional<long> x = drawKeepingMeasuresPositive(
            m_givenInX, 'x', [this] { return long(getRandom(m_rangeMax / 3, m_rangeMax)); });
        return x ? proportionalPartsNumber(*x) : MMathList();
    }
    return proportionalPartsNumber(drawLength());
}

long MProportionalPartsGenerator::drawLength()
{
    pickRatioValues();
    if (m_diagramType == 2) {
        // Lengths of bisected triangles drawn and asked as the key's is, the shorter parts as often.
        for (int draw = 0; draw < maxRatioDraws && !bisectedTriangleDrawn(m_parts); ++draw)
            pickRatioValues();
        int asked = 0;
        int part = 0;
        drawBisectorAsked(asked, part);
        return bisectorAskedLength(m_parts, asked, part);
    }
    // A cut side is asked whole in a third of the layouts that label it whole, 45 in 100.
    if (meetsChance(15))
        return m_parts[0] + m_parts[2];
    return meetsChance(50) ? m_parts[0] : m_parts[2];
}

MQuestion* MProportionalPartsGenerator::generate()
{
    const Options o = live();
    m_rangeMax = getRange();
    resetQuestionData();
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;
    m_givenInX =
        o.complexity != 0 ? measuresGivenIn(questionText, 'x', m_xValue) : std::vector<MMeasurementData>();

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    // Lengths drawn as the key's is, each kept as often as such draws give it, so that the key is any of
    // them alike: drawn again until distinct, the common short lengths were shown less often than they come
    // as keys and the rare long ones more, and the key was the largest a fifth of the time.
    if (o.complexity == 0)
        offerShownChoices(question, next,
                          drawRedrawnChoices({m_numericAnswer}, [this] { return MChoicePoint{drawLength()}; },
                                             5 - next, proportionalPartsLengthDraws),
                          [](const MChoicePoint& p) { return proportionalPartsNumber(long(p[0])); });
    if (solvesWithChoices()) {
        const MWholeStretch range = proportionalPartsXRange();
        MChoiceRequest request = lineChoiceRequest(m_xValue, range.first, range.second, 5 - next);
        request.allows = [this](const MChoicePoint& p) {
            return givenMeasuresStayPositive(m_givenInX, 'x', double(p[0]));
        };
        offerShownChoices(question, next,
                          drawInStretch(request, range, valuesKeepingLengths(), proportionalPartsXWindow),
                          [](const MChoicePoint& p) { return proportionalPartsNumber(long(p[0])); });
    }
    // x keeps to its range, which always holds five values, and goes on to three times it where too few
    // keep every given length positive; lengths fall back on small whole numbers.
    const long first = o.complexity != 0 ? m_rangeMax / 3 : 1;
    const long last = o.complexity != 0 ? 3L * m_rangeMax : 500;
    fillWrongChoices(
        question, next, maxChoiceRounds, [this] { return getChoice(); }, first, last,
        [this](long value) {
            return givenMeasuresStayPositive(m_givenInX, 'x', double(value)) ? proportionalPartsNumber(value)
                                                                             : MMathList();
        });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
