/*
 * Builds questions about an angle or a segment of a kite. generate fixes the options, and
 * createProblem picks one of six problem kinds, then repeats attempts that draw an unknown, a
 * figure and its labels until one passes or the cap is reached. The labelling methods leave the
 * answer, the target and the given lines in members, which formatQuestion and formatAnswer turn
 * into text. A labelling that fails sets m_redrawNeeded instead of returning an error. The figure
 * lives only until the question is formatted.
 */
#include "topics/quadrilaterals-areas/MPropertiesKitesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MPropertiesKitesOptions.h"
#include "topics/quadrilaterals-areas/MQuadrilateralProperties.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPropertiesKitesGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Kites whose rounded end angles agree are rhombi; drawn again at most this often.
constexpr int propertiesKitesRhombusDraws = 100;

} // namespace

MPropertiesKitesGenerator::MPropertiesKitesGenerator()
    : m_variable("x")
{
}

MPropertiesKitesGenerator::~MPropertiesKitesGenerator()
{
    dropFigure();
}

// The diagonals are elements of the kite and go with it, so they are only set to null and must
// never be deleted separately. Calling this without a figure does no harm, as deleting null does
// nothing.
void MPropertiesKitesGenerator::dropFigure()
{
    delete m_kite;
    m_kite = nullptr;
    m_diagonal13 = nullptr;
    m_diagonal24 = nullptr;
}

void MPropertiesKitesGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

// Indices count from 0: 0 to 3 are the vertices V1 to V4 and 4 is the crossing of the diagonals.
// The middle index of three is the angle's vertex, so pts(1, 2, 0) names the angle at V3 between
// V2 and V1.
CString MPropertiesKitesGenerator::pts(int i, int j, int k) const
{
    return quadrilateralPoints(m_letters, i, j, k);
}

CString MPropertiesKitesGenerator::pts(int i, int j) const
{
    return quadrilateralPoints(m_letters, i, j);
}

// Picks the kind once, then lets the attempts vary only the unknown and the figure. The kind
// therefore stays the same through every redraw, and figures that are hard to label do not shift
// the balance between kinds.
bool MPropertiesKitesGenerator::createProblem(MMathList& question, MMathList& answer, int* identity,
                                              bool isAngle)
{
    m_numberRange = 12;
    m_answerValue = -99;
    m_variable = MExpression("x");
    m_xValue = 0;
    // Cleared here and not with each attempt, because the lengths drawn for a numeric side problem
    // must outlast its redraws.
    m_lengths = MLengthsBesideAnswer();
    m_letters = drawQuadrilateralLetters(1);
    m_activeQuestionMode = m_active.questionMode;
    const int mode = m_activeQuestionMode;
    const int diagonals = m_active.diagonalsChoice;
    if (isAngle) {
        // Without diagonals the kinds are 0, angles from the sum of 360, and 5, the equal angles
        // at V2 and V4, which comes up 15 percent of the time and never in mode 2. With diagonals
        // they are 1, a bisected end angle, and 4, the right angle at the crossing, which comes up
        // 20 percent of the time and in mode 0 only.
        const bool without = diagonals == 1 || (diagonals == 2 && meetsChance(50));
        if (without)
            m_kind = mode == 2 ? 0 : (meetsChance(15) ? 5 : 0);
        else
            m_kind = mode == 0 && meetsChance(20) ? 4 : 1;
    } else {
        // Kind 2 asks one of two equal sides and needs no diagonals; kind 3 asks about the
        // bisected diagonal.
        m_kind = diagonals == 1 ? 2 : diagonals == 2 ? (meetsChance(50) ? 2 : 3) : 3;
    }

    const bool passed = drawPropertiesProblemWithin(
        maxProblemAttempts,
        [this] {
            // The old figure has to go before each attempt: drawDiagram draws only while m_kite is
            // null and would otherwise label the previous kite a second time.
            dropFigure();
            clearPropertiesAttempt(*this);
        },
        [this] { m_xValue = int(drawUnknownValue(0, m_numberRange, m_activeQuestionMode != 0)); },
        [this] {
            drawDiagram(m_kind);
            return propertiesAttemptPassed(*this, m_kite, 10);
        });
    if (!passed) {
        dropFigure();
        return false;
    }

    // The angles are read now because formatQuestion releases the figure.
    int angles[2] = {0, 0};
    sortedTenthAngles(*m_kite, angles[0], angles[1]);
    identity[0] = m_activeQuestionMode;
    identity[1] = m_kind;
    // The answer is held in hundredths, so 57 becomes 5700. An entry that plays no part in the
    // mode stays 0: the answer when solving for x, and x in a numeric problem.
    identity[2] = m_activeQuestionMode != 1 ? roundToInt(100 * m_answerValue) : 0;
    identity[3] = m_activeQuestionMode != 0 ? m_xValue : 0;
    identity[4] = angles[0];
    identity[5] = angles[1];
    // Only the numeric side problem fills this list, so for the other kinds the loop does nothing.
    for (const int wrong : m_lengths.wrong)
        addDeferredChoice(wholeLengthList(wrong));
    question = formatQuestion();
    answer = formatAnswer(isAngle);
    return true;
}

// Draws, turns and letters a kite, adds the diagonals its kind needs and hands over to that kind's
// labelling. V1 and V3 are the ends of the symmetry diagonal, so the angles at V2 and V4 are
// equal, as are sides 1 and 4 and sides 2 and 3.
void MPropertiesKitesGenerator::drawDiagram(int kind)
{
    // Kinds 2, 3 and 4 set no relation, so one left from an earlier figure must not remain.
    m_labelRelation = CString();
    for (int draw = 0; draw < propertiesKitesRhombusDraws && !m_kite; ++draw) {
        m_kite = createRandomKiteByAngles(56, 124, 800, 2000, kind == 1);
        // The comparison uses rounded angles, as the labels do: 80.4 and 79.6 would both read 80
        // and the figure would pass for a rhombus.
        if (m_kite && roundToInt(m_kite->getAngleMeasure(1)) == roundToInt(m_kite->getAngleMeasure(3)))
            dropFigure();
    }
    // Every draw gave no kite or a rhombus. The attempt is marked as failed, and the labelling,
    // which uses the kite unchecked, is skipped.
    if (!m_kite) {
        m_redrawNeeded = 1;
        return;
    }
    // Turned before the diagonals are made, since these are built from the vertices' final
    // positions.
    rotateAndResize(kind == 1);
    m_kite->tickSides(1, 255, false);
    m_kite->labelAllPoints(m_letters.Left(4), "", 9, 30);
    if (kind == 1) {
        m_diagonal13 = new MLineSegment(m_kite->getPoint(1), m_kite->getPoint(3), CString());
        m_kite->addElement(m_diagonal13);
    } else if (kind == 3 || kind == 4) {
        drawDiagonalsWithCrossing(*m_kite, m_letters[4], m_diagonal13, m_diagonal24, '<');
    }
    switch (kind) {
    case 0:
        labelForFindAngleGivenTwoAngles();
        break;
    case 1:
        labelForFindBisectedAngle();
        break;
    case 2:
        labelForFindSegmentIdenticalBecauseOfSymmetry();
        break;
    case 3:
        labelForFindBisectedSegment();
        break;
    case 4:
        labelForFindAngleWhereDiagonalsIntersect();
        break;
    default:
        labelForFindAngleGivenSameAngle();
        break;
    }
}

// Sizes the kite and then turns it about V1. Kind 1 takes only 0 or 2 quarter turns, which leaves
// its drawn diagonal horizontal; the other kinds take any of the four positions.
void MPropertiesKitesGenerator::rotateAndResize(bool axisHorizontal)
{
    m_kite->resizeToWidth(1800);
    m_kite->resizeToExtremes(0, 1400, 1800);
    const double angleAtV1 = m_kite->getAngleMeasure(1);
    const int quarterTurns = axisHorizontal ? (pickRandomTrue(1, 0, 1) == 0 ? 0 : 2) : getRand(0, 3);
    // The symmetry diagonal V1V3 along the x-axis, then whole quarter turns.
    m_kite->rotate(m_kite->getPoint(1), -angleAtV1 / 2 + 90.0 * quarterTurns);
}

// Rests on V1 + 2 * V2 + V3 = 360. With 70 at V1, 95 at V2 and 100 at V3, showing 70 and 100 gives
// V2 as (360 - 170) / 2 = 95, and showing 70 and 95 gives V3 as 360 - 70 - 190 = 100. The letters
// in m_labelRelation follow the order in which the labels are added, so the two must change
// together.
void MPropertiesKitesGenerator::labelForFindAngleGivenTwoAngles()
{
    MKite& k = *m_kite;
    const int a1 = roundToInt(k.getAngleMeasure(1));
    const int a2 = roundToInt(k.getAngleMeasure(2));
    const int a3 = roundToInt(k.getAngleMeasure(3));
    const int mode = m_activeQuestionMode;
    if (mode == 0) {
        k.labelAngleWithMeasure(1, a1, 1, 1);
        const bool askV2 = meetsChance(50);
        k.labelAngleWithMeasure(askV2 ? 3 : 2, askV2 ? a3 : a2, 1, 1);
        k.labelAngle(askV2 ? 2 : 3, quadrilateralUnknownLabel(), 0, 50, '<', 0);
        m_answerValue = askV2 ? a2 : a3;
        return;
    }
    if (mode == 1) {
        k.labelAngleWithMeasure(1, a1, 1, 1);
        const bool xAtV2 = meetsChance(50);
        k.labelAngleWithMeasure(xAtV2 ? 3 : 2, xAtV2 ? a3 : a2, 1, 1);
        if (!k.labelAngleWithExpression(xAtV2 ? 2 : 3, m_variable, m_xValue, m_numberRange, 1,
                                        xAtV2 ? a2 : a3, 1))
            m_redrawNeeded = 1;
        // The angles make 360 with V2's twice, as V4 equals it.
        m_labelRelation = xAtV2 ? "A+B+2*C-360" : "A+2*B+C-360";
        m_answerValue = m_xValue;
        return;
    }
    k.labelAngleWithMeasure(3, a3, 1, 1);
    // V3 is shown as a number either way. One case puts expressions at V1 and V2 and asks for V4,
    // which equals V2; the other puts them at V2 and V4 and asks for V1, so the asked angle never
    // bears a label itself.
    if (meetsChance(50)) {
        if (!k.labelAnglesWithExpressions(1, 2, m_variable, m_xValue, m_numberRange, 1,
                                          MExpression("A+B-180"), a1, a2, 1, -1))
            m_redrawNeeded = 1;
        m_labelRelation = "A+B+2*C-360";
        m_targetName = formatAngleName(m_letters[3], 1);
        m_answerValue = a2;
    } else {
        m_labelRelation = "B-C";
        if (!k.labelAnglesWithExpressions(2, 4, m_variable, m_xValue, m_numberRange, 1, MExpression("A-B"),
                                          a2, a2, 1, -1))
            m_redrawNeeded = 1;
        m_targetName = formatAngleName(m_letters[0], 1);
        m_answerValue = a1;
    }
}

// The diagonal V1V3 halves the angles at V1 and V3. Here p and q are the halves at V3, on the
// sides of V2 and V4, and r is the half at V1.
void MPropertiesKitesGenerator::labelForFindBisectedAngle()
{
    MKite& k = *m_kite;
    const MPoint v1 = k.getPoint(1);
    const MPoint v3 = k.getPoint(3);
    const MAngle upper(k.getPoint(2), v3, v1, 0);
    const MAngle lower(v1, v3, k.getPoint(4), 0);
    const int p = roundToInt(upper.getMeasure());
    const int q = roundToInt(lower.getMeasure());
    const int mode = m_activeQuestionMode;
    if (mode == 0) {
        // The half of the other end angle as well: taking it for the asked half is the kite's slip, and the
        // answer is then not the one number shown. Either end's angle is asked alike, so that the answer is
        // either of the two numbers shown alike.
        const MAngle otherUpper(k.getPoint(2), v1, v3, 0);
        const MAngle otherLower(v3, v1, k.getPoint(4), 0);
        const int r = roundToInt(otherUpper.getMeasure());
        const bool atV3 = meetsChance(50);
        k.labelAngleWithMeasure(atV3 ? upper : otherUpper, atV3 ? p : r, 1, 1);
        k.labelInsideAngle(quadrilateralUnknownLabel(), atV3 ? lower : otherLower, 50, '<', CString(), 0);
        k.labelAngleWithMeasure(atV3 ? otherUpper : upper, atV3 ? r : p, 1, 1);
        // Equal halves would make the second number shown the answer as well, so such a figure is
        // given up.
        if (r == p || inShownFactorRatio(r, p))
            m_redrawNeeded = 1;
        m_answerValue = atV3 ? p : r;
        return;
    }
    m_labelRelation = "A-B";
    if (!k.labelAnglesWithExpressions(upper, lower, m_variable, m_xValue, m_numberRange, 1,
                                      MExpression(m_labelRelation), p, q, 1, mode == 1 ? 1 : -1))
        m_redrawNeeded = 1;
    if (mode == 1) {
        m_answerValue = m_xValue;
        return;
    }
    const bool half = meetsChance(50);
    m_targetName = formatAngleName(half ? pts(1, 2, 0) : pts(1, 2, 3), 1);
    // The whole is twice the rounded half, to agree with the labels: a half of 35.4 is shown as 35
    // and gives 70, where rounding the whole, 70.8, would give 71.
    m_answerValue = half ? p : 2 * p;
}

// A whole number from 6 to 24 while the range is 12.
int MPropertiesKitesGenerator::getNumberForAns() const
{
    return getRandom(m_numberRange / 2, 2 * m_numberRange);
}

// Sides 1 and 4 meet at V1 and are equal, as are sides 2 and 3 at V3. The expression modes use
// sides 1 and 4 only; the numeric mode may ask about either pair.
void MPropertiesKitesGenerator::labelForFindSegmentIdenticalBecauseOfSymmetry()
{
    MKite& k = *m_kite;
    const int length = getNumberForAns();
    const int mode = m_activeQuestionMode;
    m_answerValue = length;
    if (mode == 0) {
        // A side of the other pair as well: taking it is the slip of pairing the wrong sides. It is one of
        // the wrong lengths, drawn alike, so that the answer is not told from it by where it lies among
        // them; the asked pair is the one the figure draws longer where the answer is the longer length.
        // Drawn once a problem, so that the figures redrawn for labels that fit choose none of them.
        if (m_lengths.wrong.empty())
            m_lengths = drawLengthsBesideAnswer([length] { return length; }, false);
        const MLengthsBesideAnswer& lengths = m_lengths;
        m_answerValue = lengths.answer;
        const int other = lengths.wrong.front();
        const bool askedLonger = lengths.answer > other;
        const bool firstLonger = k.getSide(1)->getLength() > k.getSide(2)->getLength();
        // With an answer of 18, another length of 11 and side 1 drawn longer, side 1 gets 18, side
        // 4 is asked and side 2 gets 11. If side 1 is the shorter, side 2 gets 18, side 3 is asked
        // and side 1 gets 11.
        const int given = askedLonger == firstLonger ? 1 : 2;
        k.labelSideWithMeasure(given, lengths.answer, 0.1, 0);
        k.labelSide(given == 1 ? 4 : 3, quadrilateralUnknownLabel(), 0, 40, 0);
        k.labelSideWithMeasure(given == 1 ? 2 : 1, other, 0.1, 0);
    } else if (mode == 1) {
        k.labelSideWithMeasure(1, length, 0.1, 0);
        if (!k.labelSideWithExpression(4, m_variable, m_xValue, m_numberRange, 1, length, 1, 0))
            m_redrawNeeded = 1;
        m_answerValue = m_xValue;
    } else {
        if (!k.labelSidesWithExpressions(1, 4, m_variable, m_xValue, m_numberRange, 1, MExpression("A-B"),
                                         length, length, 1, 0, -1))
            m_redrawNeeded = 1;
        m_targetName = MMathList(formatSegmentMeasure(pts(0, 1)));
    }
}

// Puts no measures on the figure: the givens go into the two text lines and the target into the
// question. Only the diagonal V2V4 is sure to be bisected in a kite, which is why the other half
// is named from V4 to the crossing.
void MPropertiesKitesGenerator::labelForFindBisectedSegment()
{
    const int length = getNumberForAns();
    // The three equally likely layouts, in the shared problem's numbering.
    static const int layouts[] = {2, 1, 0};
    MBisectedDiagonalsDraw draw;
    // Mode 2 is tied to layout 0; the other modes choose among all three.
    draw.layout = m_activeQuestionMode == 2 ? 0 : layouts[getRand(0, 2)];
    draw.otherHalf = pts(3, 4);
    const MBisectedDiagonalsProblem problem = makeBisectedDiagonalsProblem(
        m_letters, m_activeQuestionMode, length, m_variable, m_xValue, m_numberRange, draw);
    m_givenLine1 = problem.given1;
    m_givenLine2 = problem.given2;
    m_targetName = problem.target;
    m_askedLengthRoom = problem.room;
    m_answerValue = m_activeQuestionMode == 1 ? m_xValue : problem.answer;
    if (problem.failed)
        m_redrawNeeded = 1;
}

// The diagonals of a kite are perpendicular, so the answer is 90 for every figure and no measure
// is shown. The named angle has its vertex at the crossing, between V1 and V2.
void MPropertiesKitesGenerator::labelForFindAngleWhereDiagonalsIntersect()
{
    m_targetName = formatAngleName(pts(0, 4, 1), 1);
    m_answerValue = 90;
}

// The angles at V2 and V4 are equal, so one rounded measure serves both. Only modes 0 and 1 arrive
// here, as createProblem does not choose this kind in mode 2.
void MPropertiesKitesGenerator::labelForFindAngleGivenSameAngle()
{
    MKite& k = *m_kite;
    const int a2 = roundToInt(k.getAngleMeasure(2));
    k.labelAngleWithMeasure(2, a2, 1, 1);
    if (m_activeQuestionMode == 0) {
        k.labelAngle(4, quadrilateralUnknownLabel(), 0, 50, '<', 0);
        m_answerValue = a2;
        return;
    }
    if (!k.labelAngleWithExpression(4, m_variable, m_xValue, m_numberRange, 1, a2, 1))
        m_redrawNeeded = 1;
    m_labelRelation = "A-B";
    m_answerValue = m_xValue;
}

// Ends the figure's life, so createProblem must have taken all it needs from the kite before this
// call.
MMathList MPropertiesKitesGenerator::formatQuestion()
{
    MMathList question = formatQuadrilateralQuestion(m_givenLine1, m_givenLine2, m_targetName,
                                                     m_active.questionMode != 1, m_kite);
    dropFigure();
    return question;
}

// Whole-number formatting is enough for lengths here, as getNumberForAns yields integers.
MMathList MPropertiesKitesGenerator::formatAnswer(bool isAngle) const
{
    return formatPropertiesAnswer(m_active.questionMode == 1, m_xValue, isAngle, m_answerValue,
                                  wholeLengthList);
}

void MPropertiesKitesGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    setPropertiesOfTexts(*this, question, "Kites", m_active.questionMode);
}

MQuestion* MPropertiesKitesGenerator::generate()
{
    // createProblem reads m_active but does not fill it, so the options have to be taken before
    // generation starts.
    m_active = live();
    return generateAngleOrSegmentQuestion(*this, m_active, questionCode, false);
}
