/*
 * Builds questions on a labelled rhombus that ask for an angle or length as a number, for the x
 * that fits the labels, or for the measure after finding x. createProblem fixes a kind from 0 to
 * 6, then makes attempts that draw a figure and label it by the kind's own method. Those methods
 * hand back their results in members: the answer, the asked name, the given lines, and
 * m_redrawNeeded for an attempt that did not work out. The figure lasts only until formatQuestion
 * releases it, so whatever reads it must run earlier.
 */
#include "topics/quadrilaterals-areas/MPropertiesRhombusesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRhombus.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MPropertiesRhombusesOptions.h"
#include "topics/quadrilaterals-areas/MQuadrilateralProperties.h"

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPropertiesRhombusesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Picks two entries from a method's angle table. In the relation, A is the first entry and B the
// second, and the expression is zero at their true measures.
struct PropertiesRhombusesPair
{
    int first;
    int second;
    const char* relation;
};

// The numeric figures' angles at V1: even, from 52 to 128 degrees, none from 86 to 94.
constexpr int numericLeastAngle = 52;
constexpr int numericGreatestAngle = 128;

// How often the angle at V4, shown beside the half angle asked along the diagonal, is the smaller of the two
// over the figures drawn (the angles at V1 alike, those whose two numbers are equal or in a factor's ratio
// drawn again): seldom, since the half lies above 60 degrees only past 120 at V1.
double alternateAngleGivenBelowShare()
{
    int figures = 0, below = 0;
    for (int a = numericLeastAngle; a <= numericGreatestAngle; a += 2) {
        const int half = a / 2, atV4 = 180 - a;
        // The alternate interior question redraws its figure on the same equality and ratio tests,
        // so the two places must change together or the share stops matching the figures. An angle
        // of 120 at V1 gives 60 and 60 and is left out; 124 sets 56 against 62.
        if ((a >= 86 && a <= 94) || atV4 == half || inShownFactorRatio(atV4, half))
            continue;
        ++figures;
        below += atV4 < half ? 1 : 0;
    }
    return figures > 0 ? double(below) / figures : -1;
}

} // namespace

MPropertiesRhombusesGenerator::MPropertiesRhombusesGenerator()
    : m_variable("x")
{
}

MPropertiesRhombusesGenerator::~MPropertiesRhombusesGenerator()
{
    dropFigure();
}

void MPropertiesRhombusesGenerator::dropFigure()
{
    // Runs before each attempt, after formatting and on destruction, often with no figure, where
    // delete on null does nothing. The diagonals were added to the figure, so their pointers are
    // only cleared and never deleted here.
    delete m_rhombus;
    m_rhombus = nullptr;
    m_diagonal13 = nullptr;
    m_diagonal24 = nullptr;
}

void MPropertiesRhombusesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

CString MPropertiesRhombusesGenerator::pts(int i, int j, int k) const
{
    // These places count from 0, with 4 for the diagonals' crossing, while getPoint and the side
    // and angle labels count from 1: V1 is place 0.
    return quadrilateralPoints(m_letters, i, j, k);
}

CString MPropertiesRhombusesGenerator::pts(int i, int j) const
{
    return quadrilateralPoints(m_letters, i, j);
}

bool MPropertiesRhombusesGenerator::createProblem(MMathList& question, MMathList& answer, int* identity,
                                                  bool isAngle)
{
    m_numberRange = 12;
    m_answerValue = -99;
    m_variable = MExpression("x");
    m_xValue = 0;
    m_lengths = MLengthsBesideAnswer();
    m_letters = drawQuadrilateralLetters(1);
    m_activeQuestionMode = m_active.questionMode;
    // 1 leads to the kinds that need a rhombus (bisected angles, perpendicular diagonals, equal
    // adjacent sides), 0 to those that hold in any parallelogram, and 2 draws one of the two for
    // this problem. Kind 1 is drawn only for numeric questions, because its answer is the fixed 90
    // and its labelling has no place for x.
    const int properties = m_active.propertiesRequired == 2 ? getRand(0, 1) : m_active.propertiesRequired;
    if (isAngle && properties == 1)
        m_kind = m_activeQuestionMode == 0 ? getRandWithDistribution(85, 15) : 0;
    else if (isAngle)
        m_kind = getRand(2, 3);
    else
        m_kind = properties == 1 ? 4 : getRand(5, 6);

    m_variant = 0;
    // Kind and letters stay fixed over the attempts, so a kind whose figures often fail is not
    // exchanged for an easier one. The value of x must be drawn before the labels, whose
    // expressions are built from it.
    const bool passed = drawPropertiesProblemWithin(
        maxProblemAttempts,
        [this] {
            dropFigure();
            clearPropertiesAttempt(*this);
        },
        [this] { m_xValue = int(drawUnknownValue(0, m_numberRange, m_activeQuestionMode != 0)); },
        [this] {
            drawDiagram(m_kind);
            return propertiesAttemptPassed(*this, m_rhombus, 20);
        });
    // On failure question, answer and identity are left as the caller passed them.
    if (!passed) {
        dropFigure();
        return false;
    }

    int angles[2] = {0, 0};
    sortedTenthAngles(*m_rhombus, angles[0], angles[1]);
    // Fills six entries, which the caller's array must have room for. The answer goes in as
    // hundredths, so 35 is stored as 3500. When x itself is asked, entry 1 is 0 because x already
    // stands in entry 2.
    identity[0] = m_kind;
    identity[1] = m_activeQuestionMode != 1 ? roundToInt(100 * m_answerValue) : 0;
    identity[2] = m_activeQuestionMode != 0 ? m_xValue : 0;
    identity[3] = angles[0];
    identity[4] = angles[1];
    identity[5] = m_variant;
    // Only the numeric side question draws these lengths; for the other kinds the list was reset
    // above and the loop adds nothing.
    for (const int wrong : m_lengths.wrong)
        addDeferredChoice(wholeLengthList(wrong));
    // This releases the figure, so the angles for the identity had to be read first. formatAnswer
    // needs only members.
    question = formatQuestion();
    answer = formatAnswer(isAngle);
    return true;
}

void MPropertiesRhombusesGenerator::drawDiagram(int kind)
{
    m_labelRelation = CString();
    const bool numeric = m_activeQuestionMode == 0;
    // The numeric limits are the ones alternateAngleGivenBelowShare runs through; changing them
    // here alone would make its share wrong.
    m_rhombus = createRandomRhombus(numeric ? numericLeastAngle : 56, numeric ? numericGreatestAngle : 124, 800,
                                    2000, true, true);
    // Without a figure nothing below can run, so the attempt is only marked for redrawing.
    if (!m_rhombus) {
        m_redrawNeeded = 1;
        return;
    }
    // Scaling and turning come before the labels, so that these are placed on the figure as it
    // will finally lie.
    rotateAndResize(kind == 0 || kind == 3);
    m_rhombus->tickSides(1, 255);
    m_rhombus->labelAllPoints(m_letters.Left(4), "", 9, 30);
    if (kind == 0 || kind == 3) {
        // The figure takes over the segment; the member is only a way to reach it.
        m_diagonal13 = new MLineSegment(m_rhombus->getPoint(1), m_rhombus->getPoint(3), CString());
        m_rhombus->addElement(m_diagonal13);
    } else if (kind == 1 || kind == 5) {
        // Both diagonals are needed here, since the fifth letter names their crossing and the
        // question refers to it.
        drawDiagonalsWithCrossing(*m_rhombus, m_letters[4], m_diagonal13, m_diagonal24);
    }
    switch (kind) {
    case 0:
        labelForFindAngleWithRhombusPropertiesBisector();
        break;
    case 1:
        labelForFindAngleWithRhombusPropertiesNinetyDegree();
        break;
    case 2:
        labelForFindAngleWithParallelogramPropertiesInteriorAngles();
        break;
    case 3:
        labelForFindAngleWithParallelogramPropertiesAlternateInterior();
        break;
    case 5:
        labelForFindSegmentWithParallelogramPropertiesTwoDiagonalsBisect();
        break;
    default:
        // Kinds 4 and 6 share this method: 4 compares adjacent sides, 6 opposite ones.
        labelForFindSegmentWithParallelogramOrRhombusProperties_types3_5(kind == 4);
        break;
    }
}

void MPropertiesRhombusesGenerator::rotateAndResize(bool axisHorizontal)
{
    m_rhombus->resizeToWidth(1800);
    m_rhombus->resizeToExtremes(0, 1800, 1800);
    const double angleAtV1 = m_rhombus->getAngleMeasure(1);
    // Zero or two quarter turns keep V1V3 horizontal for the kinds that draw that diagonal alone;
    // the others may take any of four. With 70 degrees at V1 and two quarter turns the rotation is
    // -35 + 180 = 145 degrees.
    const int quarterTurns = axisHorizontal ? (pickRandomTrue(1, 0, 1) == 0 ? 0 : 2) : getRand(0, 3);
    // The diagonal V1V3 along the x-axis, then whole quarter turns.
    m_rhombus->rotate(m_rhombus->getPoint(1), -angleAtV1 / 2 + 90.0 * quarterTurns);
}

void MPropertiesRhombusesGenerator::labelForFindAngleWithRhombusPropertiesBisector()
{
    MRhombus& r = *m_rhombus;
    const MPoint v1 = r.getPoint(1);
    const MPoint v2 = r.getPoint(2);
    const MPoint v3 = r.getPoint(3);
    const MPoint v4 = r.getPoint(4);
    const MAngle angle231(v2, v3, v1, 0);
    const MAngle angle134(v1, v3, v4, 0);
    const MAngle angle123(v1, v2, v3, 0);
    const int b = roundToInt(angle123.getMeasure());
    const int h = roundToInt(angle134.getMeasure());
    // Taken as the remainder, so that the three whole numbers of the triangle V1V2V3 total 180
    // whatever the rounding did. With 70 degrees at V1, b is 110 and both halves are 35.
    const int hPrime = 180 - b - h;
    if (m_activeQuestionMode == 0) {
        // Three forms at about a third each: a half from the angle at V2, one half from the other,
        // and again from the angle at V2 but with the other half asked. From 110 at V2 the answer
        // is (180 - 110) / 2 = 35. The variant keeps the forms apart in the identity.
        if (meetsChance(33)) {
            r.labelAngleWithMeasure(2, 0, 1, 1);
            r.labelInsideAngle(quadrilateralUnknownLabel(), angle134, 50, 60, CString(), 0);
            m_answerValue = h;
            m_variant = 1;
        } else if (meetsChance(50)) {
            r.labelAngleWithMeasure(angle231, hPrime, 1, 1);
            r.labelInsideAngle(quadrilateralUnknownLabel(), angle134, 50, 60, CString(), 0);
            m_answerValue = h;
            m_variant = 2;
        } else {
            r.labelAngleWithMeasure(2, 0, 1, 1);
            r.labelInsideAngle(quadrilateralUnknownLabel(), angle231, 50, 60, CString(), 0);
            m_answerValue = hPrime;
            m_variant = 3;
        }
        return;
    }
    const MAngle* angles[] = {&angle231, &angle134, &angle123};
    const int measures[] = {hPrime, h, b};
    if (m_activeQuestionMode == 1) {
        // The indices point into angles and measures above: 0 and 1 are the halves at V3, 2 is the
        // angle at V2. The order matters, because A goes with the first. For {1, 2} the check is 2
        // * 35 + 110 - 180 = 0, and for {2, 1} the factor 2 moves to B.
        static const PropertiesRhombusesPair pairs[] = {{0, 1, "A-B"},
                                                        {1, 2, "2*A+B-180"},
                                                        {0, 2, "2*A+B-180"},
                                                        {2, 0, "A+2*B-180"},
                                                        {2, 1, "A+2*B-180"}};
        const PropertiesRhombusesPair& pair = pairs[getRand(0, 4)];
        m_labelRelation = pair.relation;
        if (!r.labelAnglesWithExpressions(*angles[pair.first], *angles[pair.second], m_variable, m_xValue,
                                          m_numberRange, 1, MExpression(pair.relation), measures[pair.first],
                                          measures[pair.second], 1, 1))
            m_redrawNeeded = 1;
        m_answerValue = m_xValue;
        return;
    }
    // Either half may carry the label, since the diagonal bisects the angle at V3 and the relation
    // holds for both.
    const int half = meetsChance(50) ? 0 : 1;
    m_labelRelation = "2*A+B-180";
    if (!r.labelAnglesWithExpressions(*angles[half], angle123, m_variable, m_xValue, m_numberRange, 1,
                                      MExpression(m_labelRelation), measures[half], b, 1, -1))
        m_redrawNeeded = 1;
    // The asked angle is drawn separately from the labelled ones, so the reader may have to go on
    // from the labels to another angle after finding x.
    m_answerValue = askDiagonalTriangleAngle(m_letters, getRandom(1, 6), hPrime, h, b, m_targetName);
}

void MPropertiesRhombusesGenerator::labelForFindAngleWithRhombusPropertiesNinetyDegree()
{
    // The diagonals of a rhombus are perpendicular, so the answer is 90 whatever the figure, and
    // no measure is written on it. The name runs from V1 through the crossing to V2.
    m_answerValue = 90;
    m_targetName = formatAngleName(pts(0, 4, 1), 1);
    m_variant = 1;
}

void MPropertiesRhombusesGenerator::labelForFindAngleWithParallelogramPropertiesInteriorAngles()
{
    MRhombus& r = *m_rhombus;
    const int a = roundToInt(r.getAngleMeasure(1));
    // Derived from a rather than measured, so that the two consecutive angles total exactly 180.
    const int b = 180 - a;
    if (m_activeQuestionMode == 0 || m_activeQuestionMode == 1) {
        // The angle at V1 is given as a number and the one at V2 or V3 is asked. From 70 at V1, V2
        // is 110 and V3 is 70.
        const int v = getRandWithDistribution(60, 40) == 0 ? 2 : 3;
        r.labelAngleWithMeasure(1, a, 1, 1);
        if (m_activeQuestionMode == 0) {
            r.labelAngle(v, quadrilateralUnknownLabel(), 0, 50, 60, 0);
            m_answerValue = v == 2 ? b : a;
            m_variant = v;
        } else {
            if (!r.labelAngleWithExpression(v, m_variable, m_xValue, 12, 1, v == 2 ? b : a, 1))
                m_redrawNeeded = 1;
            // Consecutive angles are supplementary, opposite ones equal.
            m_labelRelation = v == 2 ? "A+B-180" : "A-B";
            m_answerValue = m_xValue;
        }
        return;
    }
    const bool consecutive = meetsChance(50);
    m_labelRelation = consecutive ? "A+B-180" : "A-B";
    if (!r.labelAnglesWithExpressions(1, consecutive ? 2 : 3, m_variable, m_xValue, m_numberRange, 1,
                                      MExpression(m_labelRelation), a, consecutive ? b : a, 1, -1))
        m_redrawNeeded = 1;
    // Any of the four vertices may be asked, a labelled one included. Vertices 1 and 3 have the
    // measure a, 2 and 4 have b; the letters count from 0, hence the minus 1.
    const int asked = getRandom(1, 4);
    m_targetName = formatAngleName(m_letters[asked - 1], 1);
    m_answerValue = asked % 2 == 1 ? a : b;
}

void MPropertiesRhombusesGenerator::labelForFindAngleWithParallelogramPropertiesAlternateInterior()
{
    MRhombus& r = *m_rhombus;
    const MPoint v1 = r.getPoint(1);
    const MPoint v2 = r.getPoint(2);
    const MPoint v3 = r.getPoint(3);
    const MPoint v4 = r.getPoint(4);
    // These two angles lie on opposite sides of the diagonal V1V3, between the parallel sides V2V3
    // and V4V1, and are therefore equal.
    const MAngle angle231(v2, v3, v1, 0);
    const MAngle angle314(v3, v1, v4, 0);
    const int b = roundToInt(MAngle(v1, v2, v3, 0).getMeasure());
    const int h = roundToInt(MAngle(v1, v3, v4, 0).getMeasure());
    const int hPrime = 180 - b - h;
    if (m_activeQuestionMode == 0) {
        r.labelAngleWithMeasure(angle314, hPrime, 1, 1);
        r.labelInsideAngle(quadrilateralUnknownLabel(), angle231, 50, 60, CString(), 0);
        // The angle at V4 as well, so that the answer is not the one number shown.
        r.labelAngleWithMeasure(4, b, 1, 1);
        // The two numbers shown must differ and not stand in a factor's ratio, or the answer could
        // not be told apart from the extra number. With 120 at V1 both would be 60, so that figure
        // is drawn again.
        if (b == hPrime || inShownFactorRatio(b, hPrime))
            m_redrawNeeded = 1;
        m_answerValue = hPrime;
        m_variant = 1;
        return;
    }
    const bool solveForX = m_activeQuestionMode == 1;
    m_labelRelation = "A-B";
    if (!r.labelAnglesWithExpressions(angle231, angle314, m_variable, m_xValue, m_numberRange, 1,
                                      MExpression(m_labelRelation), hPrime, h, 1, solveForX ? 1 : -1))
        m_redrawNeeded = 1;
    if (solveForX) {
        m_answerValue = m_xValue;
        return;
    }
    // Names the angle at V3 between V2 and V1, which is the first of the two labelled.
    m_targetName = formatAngleName(pts(1, 2, 0), 1);
    m_answerValue = hPrime;
}

int MPropertiesRhombusesGenerator::getNumberForAns() const
{
    // With the range of 12 set in createProblem this runs from 6 to 24, the same span the numeric
    // lengths are drawn from.
    return getRandom(m_numberRange / 2, 2 * m_numberRange);
}

void MPropertiesRhombusesGenerator::labelForFindSegmentWithParallelogramOrRhombusProperties_types3_5(
    bool adjacent)
{
    MRhombus& r = *m_rhombus;
    const int n = getNumberForAns();
    // The side V4V1 is number 4 and takes the unknown or the second expression. Sides 1 and 3 meet
    // it, side 2 lies opposite.
    const int side = adjacent ? (pickRandomTrue(0, 1, 0, 1) == 1 ? 1 : 3) : 2;
    if (m_activeQuestionMode == 0) {
        // A diagonal as well, so that the answer is not the one number shown. It is one of the wrong lengths,
        // drawn alike, so that the answer is not told from it by where it lies among them: the longer whole
        // diagonal where its length makes it so, else the shorter (the figure is not drawn to its numbers,
        // so that no figure redrawn chooses which), and every choice above half of it, so that each is a
        // side such a diagonal can have. Drawn once a problem, so that the figures redrawn for labels that
        // fit choose none of the lengths.
        if (m_lengths.wrong.empty())
            m_lengths = drawLengthsBelowDoubleOfEach(m_numberRange / 2, 2 * m_numberRange, 5);
        const MLengthsBesideAnswer& lengths = m_lengths;
        // The diagonal shown is the first wrong length, so one of the wrong choices is a number
        // the reader sees in the figure.
        const int other = lengths.wrong.front();
        r.labelSideWithMeasure(side, lengths.answer, 0.1, 0);
        r.labelSide(4, quadrilateralUnknownLabel(), 0, 40, 0);
        const MPoint v1 = r.getPoint(1), v2 = r.getPoint(2), v3 = r.getPoint(3), v4 = r.getPoint(4);
        // A diagonal is the longer of the two where it is more than a side times the square root of 2.
        const bool longer = double(other) * other > 2.0 * lengths.answer * lengths.answer;
        const bool longer13 = dist(v1, v3) >= dist(v2, v4);
        // Picks the drawn diagonal whose rank fits the number: V1V3 when both tests agree, V2V4
        // when they differ. A length for the shorter diagonal thus never stands on the visibly
        // longer one.
        const bool along13 = longer == longer13;
        auto* labelled = new MLineSegment(along13 ? v1 : v2, along13 ? v3 : v4, CString());
        r.addElement(labelled);
        labelled->labelSideWithMeasure(1, other, 0.1, 0);
        m_answerValue = lengths.answer;
        m_variant = 1;
    } else if (m_activeQuestionMode == 1) {
        r.labelSideWithMeasure(side, n, 0.1, 0);
        if (!r.labelSideWithExpression(4, m_variable, m_xValue, 12, 1, n, 1, 0))
            m_redrawNeeded = 1;
        m_answerValue = m_xValue;
    } else {
        if (!r.labelSidesWithExpressions(side, 4, m_variable, m_xValue, 12, 1, MExpression("A-B"), n, n, 1, 0,
                                         -1))
            m_redrawNeeded = 1;
        // Asks for V2V3. It is the labelled side itself for opposite sides and an unlabelled one
        // for adjacent sides, but all four are equal, so n is the answer either way.
        m_targetName = MMathList(formatSegmentMeasure(pts(1, 2)));
        m_answerValue = n;
    }
}

void MPropertiesRhombusesGenerator::labelForFindSegmentWithParallelogramPropertiesTwoDiagonalsBisect()
{
    // Half of a diagonal; the diagonals bisect each other, so the whole is twice this, 12 to 48.
    const int h = getRandom(6, 24);
    MBisectedDiagonalsDraw draw;
    draw.layout = m_activeQuestionMode == 2 ? 0 : getRand(0, 2);
    draw.otherHalf = pts(3, 4);
    const MBisectedDiagonalsProblem problem = makeBisectedDiagonalsProblem(
        m_letters, m_activeQuestionMode, h, m_variable, m_xValue, m_numberRange, draw);
    // The givens are kept as lines of text for formatQuestion, and this method puts no label on
    // the figure.
    m_givenLine1 = problem.given1;
    m_givenLine2 = problem.given2;
    m_targetName = problem.target;
    m_askedLengthRoom = problem.room;
    // When x is asked the answer is x and not the length worked out for the problem.
    m_answerValue = m_activeQuestionMode == 1 ? m_xValue : problem.answer;
    if (m_activeQuestionMode == 0)
        m_variant = draw.layout;
    if (problem.failed)
        m_redrawNeeded = 1;
}

MMathList MPropertiesRhombusesGenerator::formatQuestion()
{
    // The asked name is passed on unless the question is to solve for x, and the figure must still
    // exist at this point.
    MMathList question = formatQuadrilateralQuestion(m_givenLine1, m_givenLine2, m_targetName,
                                                     m_active.questionMode != 1, m_rhombus);
    dropFigure();
    return question;
}

MMathList MPropertiesRhombusesGenerator::formatAnswer(bool isAngle) const
{
    return formatPropertiesAnswer(m_active.questionMode == 1, m_xValue, isAngle, m_answerValue,
                                  wholeLengthList);
}

void MPropertiesRhombusesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    setPropertiesOfTexts(*this, question, "Rhombuses", m_active.questionMode);
}

MQuestion* MPropertiesRhombusesGenerator::generate()
{
    // The options are taken over before any problem is made, because createProblem and the
    // formatting read m_active and not the live ones.
    m_active = live();
    return generateAngleOrSegmentQuestion(*this, m_active, questionCode, true, [this] {
        // Depends on the kind createProblem has set, so it has meaning only after a problem was
        // made. The -1 stands for no share and is also what the helper returns when no figure
        // counts.
        return m_kind == 3 && m_activeQuestionMode == 0 ? alternateAngleGivenBelowShare() : -1.0;
    });
}
