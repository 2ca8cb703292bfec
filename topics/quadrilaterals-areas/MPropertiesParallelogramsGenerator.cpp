/*
 * Builds questions about an angle or a side of a parallelogram, or about its diagonals.
 * createProblem takes the options, settles the mode and the measure, and repeats attempts that
 * draw an unknown, a figure and its labels until one passes or the cap is reached. The labelling
 * methods leave the answer and target in members for the formatting methods. After that, generate
 * derives the rule for wrong choices from the same members, because the figure has already been
 * released. A labelling that fails sets m_redrawNeeded.
 */
#include "topics/quadrilaterals-areas/MPropertiesParallelogramsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelogram.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MPropertiesParallelogramsOptions.h"
#include "topics/quadrilaterals-areas/MQuadrilateralProperties.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPropertiesParallelogramsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

int propertiesParallelogramsCoin()
{
    return meetsChance(50) ? 1 : 0;
}

// Keeps whole values as integers and others as decimals: 14.0 becomes 14, while 13.7 stays 13.7.
// Numeric problems can have lengths in tenths, so both occur.
MExpression propertiesParallelogramsNumber(double value)
{
    const double whole = double(roundToInt(value));
    return whole == value ? MExpression(long(whole)) : MExpression(value);
}

// Has the form of a length formatter, so that the key and the wrong choices are written the same
// way.
MMathList propertiesParallelogramsLength(double value)
{
    return expressionList(propertiesParallelogramsNumber(value));
}

} // namespace

MPropertiesParallelogramsGenerator::MPropertiesParallelogramsGenerator()
    : m_variable("x")
    , m_xValueExpression(0)
{
}

MPropertiesParallelogramsGenerator::~MPropertiesParallelogramsGenerator()
{
    dropFigure();
}

// The figure owns its diagonals, so their pointers are cleared and not deleted. It may be called
// when there is no figure.
void MPropertiesParallelogramsGenerator::dropFigure()
{
    delete m_parallelogram;
    m_parallelogram = nullptr;
    m_diagonal13 = nullptr;
    m_diagonal24 = nullptr;
}

void MPropertiesParallelogramsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Indices count from 0: 0 to 3 are the vertices V1 to V4, 4 is the crossing of the diagonals, and
// the middle index is the angle's vertex.
CString MPropertiesParallelogramsGenerator::pts(int i, int j, int k) const
{
    return quadrilateralPoints(m_letters, i, j, k);
}

CString MPropertiesParallelogramsGenerator::pts(int i, int j) const
{
    return quadrilateralPoints(m_letters, i, j);
}

// Mode and measure are settled once, before the attempts, so that redraws do not shift their
// balance. m_active holds what the user chose and m_activeQuestionMode how this problem is laid
// out, and the two can differ.
bool MPropertiesParallelogramsGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    m_active = live();
    m_numberRange = 12;
    m_answerValue = -99;
    m_variable = MExpression("x");
    m_xValueExpression = MExpression(0);
    m_xValue = 0;
    // An unbounded range excludes no length; only a segment problem with diagonals replaces it.
    m_askedLengthRoom = {-HUGE_VAL, HUGE_VAL};
    m_letters = drawQuadrilateralLetters(1);
    m_activeQuestionMode = m_active.questionMode;
    // About 15 percent of the solve-for-x problems borrow the layout of mode 2, with its
    // expressions on the figure. They still ask for x, because directions, question text and
    // answer go by m_active.questionMode.
    if (m_activeQuestionMode == 1 && meetsChance(15))
        m_activeQuestionMode = 2;
    m_activeMeasureKind = m_active.measureKind == 2 ? getRandom(0, 1) : m_active.measureKind;

    const bool passed = drawPropertiesProblemWithin(
        maxProblemAttempts,
        [this] {
            // drawDiagram overwrites the figure pointer, so the previous figure must be released
            // first.
            dropFigure();
            clearPropertiesAttempt(*this);
        },
        [this] {
            m_xValue = int(drawUnknownValue(0, m_numberRange, m_activeQuestionMode != 0));
            m_xValueExpression = MExpression(m_xValue);
        },
        [this] {
            drawDiagram();
            return propertiesAttemptPassed(*this, m_parallelogram, 20);
        });
    if (!passed) {
        dropFigure();
        return false;
    }

    // Kept in members because formatQuestion releases the figure, while generate still compares
    // the answer with the angle at V1.
    m_angleAtV1 = roundToInt(m_parallelogram->getAngleMeasure(1));
    m_angleAtV2 = roundToInt(m_parallelogram->getAngleMeasure(2));
    int angles[2] = {0, 0};
    sortedTenthAngles(*m_parallelogram, angles[0], angles[1]);
    identity[0] = m_activeQuestionMode;
    identity[1] = m_activeMeasureKind;
    // Held in hundredths so that a length in tenths stays distinct: 13.7 becomes 1370. Solving for
    // x leaves this entry 0 and is told apart by the x value below.
    identity[2] = m_active.questionMode != 1 ? roundToInt(100 * m_answerValue) : 0;
    identity[3] = m_active.questionMode == 1 || m_active.questionMode == 2 ? m_xValue : 0;
    identity[4] = angles[0];
    identity[5] = angles[1];
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

// Draws and letters the figure, adds its diagonals, sizes and turns it, and only then puts on the
// measures. With no figure it marks the attempt as failed and returns before anything uses the
// null pointer.
void MPropertiesParallelogramsGenerator::drawDiagram()
{
    m_labelRelation = CString();
    m_parallelogram = createRandomParallelogram(30, 150, 800, 2000);
    if (!m_parallelogram) {
        m_redrawNeeded = 1;
        return;
    }
    m_parallelogram->labelAllPoints(m_letters.Left(4), "", 9, 30);
    if (m_active.involveDiagonals != 0) {
        // A segment problem needs both diagonals and their lettered crossing. An angle problem
        // needs only V1V3, which cuts the parallelogram into two triangles.
        if (m_activeMeasureKind == 1) {
            drawDiagonalsWithCrossing(*m_parallelogram, m_letters[4], m_diagonal13, m_diagonal24);
        } else {
            m_diagonal13 =
                new MLineSegment(m_parallelogram->getPoint(1), m_parallelogram->getPoint(3), CString());
            m_parallelogram->addElement(m_diagonal13);
        }
    }
    rotateAndResize();
    if (m_activeMeasureKind == 0)
        labelForAngleProblem();
    else
        labelForSegmentProblem();
}

void MPropertiesParallelogramsGenerator::rotateAndResize()
{
    m_parallelogram->resizeToWidth(2500);
    m_parallelogram->resizeToExtremes(0, 1600, 2500);
    m_parallelogram->rotateRandomlyToSide(30);
}

// Without diagonals, the rounded angle at V1 gives all the others: V3 equals it, and V2 and V4 are
// its supplement. With the diagonal V1V3, the problem turns on the triangle V1V2V3 and the equal
// alternate angles the diagonal makes with the parallel sides.
void MPropertiesParallelogramsGenerator::labelForAngleProblem()
{
    MParallelogram& p = *m_parallelogram;
    const int mode = m_activeQuestionMode;
    const int a = roundToInt(p.getAngleMeasure(1));
    if (m_active.involveDiagonals == 0) {
        const int v = getRandWithDistribution(60, 40) == 0 ? 2 : 3;
        // The second measure is computed from the first, not measured, so that rounding cannot
        // break the relation: 70 at V1 gives 110 at V2 and 70 at V3.
        const int measure = v == 2 ? 180 - a : a;
        // Consecutive angles are supplementary, opposite ones equal.
        const char* const relation = v == 2 ? "A+B-180" : "A-B";
        if (mode == 0) {
            p.labelAngleWithMeasure(1, a, 1, 1);
            p.labelAngle(v, quadrilateralUnknownLabel(), 0, 50, 60, 0);
            m_answerValue = measure;
        } else if (mode == 1) {
            p.labelAngleWithMeasure(1, a, 1, 1);
            if (!p.labelAngleWithExpression(v, m_variable, m_xValue, m_numberRange,
                                            propertiesParallelogramsCoin(), measure, 1))
                m_redrawNeeded = 1;
            m_labelRelation = relation;
            m_answerValue = measure;
        } else {
            const bool consecutive = meetsChance(50);
            const int second = consecutive ? 2 : 3;
            const int secondMeasure = consecutive ? 180 - a : a;
            m_labelRelation = consecutive ? "A+B-180" : "A-B";
            if (!p.labelAnglesWithExpressions(1, second, m_variable, m_xValue, m_numberRange,
                                              propertiesParallelogramsCoin(), MExpression(m_labelRelation), a,
                                              secondMeasure, 1, -1))
                m_redrawNeeded = 1;
            // Any vertex may be asked, also one that bears an expression. Odd vertices share V1's
            // measure and even ones have its supplement, so with 70 at V1, vertex 4 gives 110.
            const int asked = getRandom(1, 4);
            m_targetName = formatAngleName(m_letters[asked - 1], 1);
            m_answerValue = asked % 2 == 1 ? a : 180 - a;
        }
        return;
    }

    const MPoint v1 = p.getPoint(1);
    const MPoint v2 = p.getPoint(2);
    const MPoint v3 = p.getPoint(3);
    const MPoint v4 = p.getPoint(4);
    // Both parts of the angle at V3: angle231 lies in the triangle V1V2V3, and angle134 on the
    // other side of the diagonal. angle134 equals the triangle's angle at V1, as the two are
    // alternate angles, so the three angles here add up to 180.
    const MAngle angle231(v2, v3, v1, 0);
    const MAngle angle134(v1, v3, v4, 0);
    const MAngle angle123(v1, v2, v3, 0);
    const int s = roundToInt(angle123.getMeasure());
    const int t = roundToInt(angle134.getMeasure());
    // Taken as the remainder so that the whole numbers shown add up to 180. Angles of 70.4, 45.4
    // and 64.2 would round to 70, 45 and 64, which make 179; the remainder gives 65.
    const int u = 180 - s - t;
    if (mode == 0) {
        // The more frequent case takes two steps, the triangle's sum and the alternate angle: from
        // 70 at V2 and 65 at V3, the asked angle is 180 - 70 - 65 = 45. The other case takes one,
        // since the part at V1 between V3 and V4 equals angle231.
        if (meetsChance(65)) {
            p.labelAngleWithMeasure(2, s, 1, 1);
            if (meetsChance(50)) {
                p.labelAngleWithMeasure(angle231, u, 1, 1);
                p.labelInsideAngle(quadrilateralUnknownLabel(), angle134, 50, 60, CString(), 0);
                m_answerValue = t;
            } else {
                p.labelAngleWithMeasure(angle134, t, 1, 1);
                p.labelInsideAngle(quadrilateralUnknownLabel(), angle231, 50, 60, CString(), 0);
                m_answerValue = u;
            }
        } else {
            p.labelAngleWithMeasure(MAngle(v3, v1, v4, 0), u, 1, 1);
            p.labelInsideAngle(quadrilateralUnknownLabel(), angle231, 50, 60, CString(), 0);
            m_answerValue = u;
        }
        return;
    }
    // Positions count in the order the angles are passed below: 1 for u, 2 for t and 3 for s.
    // Solving for x picks two different positions by shuffling, while mode 2 picks one.
    int keep1 = -1;
    int keep2 = -1;
    int kept = 0;
    if (mode == 1) {
        int order[3] = {1, 2, 3};
        scramble(order, 3);
        keep1 = order[0];
        keep2 = order[1];
    } else {
        // Position 1 comes up in about 53 percent of cases, 30 plus a third of the remaining 70,
        // and positions 2 and 3 in about 23 percent each.
        kept = meetsChance(30) ? 1 : getRandom(1, 3);
        keep1 = kept;
    }
    m_labelRelation = "A+B+C-180";
    if (!p.labelAnglesWithExpressions(angle231, angle134, angle123, m_variable, m_xValue, m_numberRange,
                                      propertiesParallelogramsCoin(), MExpression(m_labelRelation), u, t, s,
                                      1, keep1, keep2))
        m_redrawNeeded = 1;
    if (mode == 1) {
        m_answerValue = m_xValue;
        return;
    }
    int asked = getRandom(1, 6);
    // The kept angle must not be the one asked. The number of redraws is capped, and the fallback
    // after the loop picks a position that differs from the kept one whatever the draws gave.
    for (int draw = 0; asked == kept && draw < 100; ++draw)
        asked = getRandom(1, 6);
    if (asked == kept)
        asked = kept == 1 ? 2 : 1;
    // Returns the measure of the asked angle and writes its name into m_targetName.
    m_answerValue = askDiagonalTriangleAngle(m_letters, asked, u, t, s, m_targetName);
}

// Gives a length from 6 to 24 while the range is 12. Half of the numeric problems use tenths, as
// 137 / 10 = 13.7. The expression modes get whole numbers only, because their labels are built
// from integer targets.
double MPropertiesParallelogramsGenerator::getNumberForAns() const
{
    const int half = m_numberRange / 2;
    const int twice = 2 * m_numberRange;
    if (m_active.questionMode != 0 || meetsChance(50))
        return getRandom(half, twice);
    return getRandom(5 * m_numberRange, 20 * m_numberRange) / 10.0;
}

// Without diagonals the problem uses the equal opposite sides 2 and 4. With them it uses the
// halves of the bisected diagonals, and the givens go into the text lines instead of onto the
// figure.
void MPropertiesParallelogramsGenerator::labelForSegmentProblem()
{
    MParallelogram& p = *m_parallelogram;
    const int mode = m_activeQuestionMode;
    const double length = getNumberForAns();
    // Loses nothing where it is used, since the expression modes draw whole lengths.
    const int target = roundToInt(length);
    m_answerValue = length;
    if (m_active.involveDiagonals == 0) {
        if (mode == 0) {
            p.labelSideWithMeasure(2, length, 0.1, 0);
            p.labelSide(4, quadrilateralUnknownLabel(), 0, 40, 0);
        } else if (mode == 1) {
            p.labelSideWithMeasure(2, length, 0.1, 0);
            if (!p.labelSideWithExpression(4, m_variable, m_xValue, m_numberRange,
                                           propertiesParallelogramsCoin(), target, 1, 0))
                m_redrawNeeded = 1;
        } else {
            if (!p.labelSidesWithExpressions(2, 4, m_variable, m_xValue, m_numberRange,
                                             propertiesParallelogramsCoin(), MExpression("A-B"), target,
                                             target, 1, 0, -1))
                m_redrawNeeded = 1;
            // Names side 2, from V2 to V3; the answer remains the length set above.
            m_targetName = MMathList(formatSegmentMeasure(pts(1, 2)));
        }
        return;
    }

    MBisectedDiagonalsDraw draw;
    // Layout 0 has a weight of 30 and layouts 1 and 2 have 35 each, in every mode.
    draw.layout = getRandWithDistribution(30, 35, 35);
    // Names the half from the crossing to V4, part of the diagonal V2V4.
    draw.otherHalf = pts(4, 3);
    draw.halvesPercent = 65;
    draw.askHalfPercent = 60;
    draw.positive = -1;
    MBisectedDiagonalsProblem problem =
        makeBisectedDiagonalsProblem(m_letters, mode, length, m_variable, m_xValue, m_numberRange, draw);
    m_givenLine1 = problem.given1;
    m_givenLine2 = problem.given2;
    m_targetName = problem.target;
    m_answerValue = problem.answer;
    m_askedLengthRoom = problem.room;
    if (problem.failed)
        m_redrawNeeded = 1;
}

// Releases the figure after the question is built, so every measure still needed must have been
// read before this call.
MMathList MPropertiesParallelogramsGenerator::formatQuestion()
{
    MMathList question = formatQuadrilateralQuestion(m_givenLine1, m_givenLine2, m_targetName,
                                                     m_active.questionMode != 1, m_parallelogram);
    dropFigure();
    return question;
}

// Goes by the chosen mode and not the layout used, so a solve-for-x problem laid out like mode 2
// is still answered with x.
MMathList MPropertiesParallelogramsGenerator::formatAnswer() const
{
    return formatPropertiesAnswer(m_active.questionMode == 1, m_xValue, m_activeMeasureKind == 0,
                                  m_answerValue, propertiesParallelogramsLength);
}

void MPropertiesParallelogramsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    // Both arrays are indexed directly by option values, so their entries must stay in the
    // options' order. The description names the setting, not the measure drawn for this question.
    static const char* const kinds[] = {"Find angle", "Find segment", "Find angle or segment"};
    static const char* const directions[] = {"Find the measurement indicated in each parallelogram.",
                                             "Solve for [x].  Each figure is a parallelogram.",
                                             "Find the measurement indicated in each parallelogram."};
    setPropertiesTexts(*this, question, directions[m_active.questionMode],
                       CString("Properties of Parallelograms: ") + kinds[m_active.measureKind] +
                           propertiesModeSuffix(m_active.questionMode));
}

MQuestion* MPropertiesParallelogramsGenerator::generate()
{
    // The first callback makes a problem, the second describes how its wrong choices are drawn,
    // and the third adds the texts. The second relies on members that the first has filled, among
    // them m_active, m_givenInX and m_angleAtV1.
    return generatePropertiesQuestion(
        *this,
        [this](MMathList& text, MMathList& answer, int* identity) {
            if (!createProblem(text, answer, identity))
                return false;
            // Read from the finished question text, so it covers just the measures that text gives
            // in x.
            m_givenInX = measuresGivenIn(text, 'x', m_xValue);
            return true;
        },
        [this] {
            MPropertiesQuestionRule rule{m_active.questionType,          questionCode,
                                         m_active.questionMode == 1,     m_activeMeasureKind == 0,
                                         propertiesParallelogramsLength, {}};
            // Kept at 1 or more, so that the range for wrong x values is never empty.
            rule.largestX = std::max(1, m_numberRange);
            rule.xValues = propertiesWrongXValues(m_givenInX, rule.isAngle, rule.largestX);
            rule.supplementPairs = true;
            // A measure found after solving for x: the numbers shown are the expressions' parts, one of
            // them standing where it falls among wrong measures drawn within those the problem asks, not
            // copied beside them, where it stood below the key nearly always. A length is drawn from half
            // the largest number to twice it, the whole of a bisected diagonal twice such a half; an angle
            // of the figure from 30° to 150°, a part a diagonal cuts off from about 15°.
            if (m_activeQuestionMode == 2 && !m_givenInX.empty()) {
                rule.givenInWindow = rule.measuresInX = true;
                // With the range at 12, lengths run from 6 to 24, or to 48 when a whole diagonal
                // may be asked. Angles start at 30, or at 15 when a diagonal splits them.
                const int diagonals = m_active.involveDiagonals ? 2 : 1;
                rule.measureRange = rule.isAngle ? std::pair<double, double>{diagonals == 2 ? 15 : 30, 150}
                                                 : std::pair<double, double>{m_numberRange / 2,
                                                                             2.0 * m_numberRange * diagonals};
                // Even in value without diagonals; the halves and wholes of diagonals together, and the
                // parts their triangles cut off, lie mostly low.
                rule.measureEvenness = diagonals == 1 ? 1 : 0;
                // Consecutive angles are supplementary; the diagonals bisect each other, not the angles.
                rule.measureRoom = propertiesMeasureRoom(*this, rule.isAngle, true, false);
            } else if (!rule.solveForX) {
                // Unbounded for angles and sides, so it restricts only the problems about bisected
                // diagonals.
                rule.measureRoom = m_askedLengthRoom;
                // The angle opposite the one given: its supplement lies below an obtuse key, above an
                // acute one.
                rule.keyRankEven =
                    rule.isAngle && m_active.involveDiagonals == 0 && m_answerValue == m_angleAtV1;
            }
            return rule;
        },
        [this](MExpQuestion* question) { setDirectionsAndDescription(question); });
}
