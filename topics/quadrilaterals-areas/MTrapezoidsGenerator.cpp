/*
 * Makes one question about a trapezoid's median, base, angle or diagonal. generate() takes a
 * snapshot of the options into m_active, and createProblem then repeats reset, choice of x and
 * drawing until a figure is accepted. The drawing step picks the numbers, writes them on the
 * figure or into the given lines, and leaves the answer in m_answerValue or m_xValue.
 * formatQuestion turns that state into the question and frees the figure, so whatever needs the
 * figure has to be read before it. The measures given in x are then collected from the finished
 * text to guide the wrong choices.
 */
#include "topics/quadrilaterals-areas/MTrapezoidsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MChoices.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MGivenMeasures.h"
#include "problemkit/MMeasureFormatting.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "topics/common/MTopicSupport.h"
#include "topics/quadrilaterals-areas/MQuadrilateralProperties.h"
#include "topics/quadrilaterals-areas/MTrapezoidsOptions.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTrapezoidsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Draws of a differing vertex for the isosceles trapezoid's angle partner.
constexpr int trapezoidsPartnerDraws = 100;
// An angle labelled with an expression at the top needs a top this long (twips) to hold it.
constexpr double trapezoidsShortTopForExpression = 900;

// Yields 1 in the given percentage of cases and 0 otherwise, as the int flag that the expression
// helpers take.
int trapezoidsPositive(int percent)
{
    return meetsChance(percent) ? 1 : 0;
}

// A leg's two angles are supplementary in any trapezoid; only the isosceles one is asked about other pairs:
// its base angles V1, V4 and V2, V3 are equal and its opposite angles supplementary.
const char* trapezoidsAnglesRelation(int first, int second)
{
    // Vertex numbers add up to 5 just for the pairs 1, 4 and 2, 3. Leg pairs add up to 3 or 7 and
    // opposite pairs to 4 or 6, so these get the sum of 180.
    return first + second == 5 ? "A-B" : "A+B-180";
}

MMathList trapezoidsNumber(double value)
{
    // Whole values are written without a decimal part and others to the nearest tenth: 15 stays
    // 15, and 12.5 stays 12.5.
    if (isInteger(value, 400))
        return expressionList(MExpression(long(roundToInt(value))));
    return expressionList(MExpression(roundToNearestMultiple(value, 0.1)));
}

} // namespace

MTrapezoidsGenerator::MTrapezoidsGenerator()
    : m_variable("x")
{
}

MTrapezoidsGenerator::~MTrapezoidsGenerator()
{
    dropFigure();
}

void MTrapezoidsGenerator::dropFigure()
{
    // Deleting null does nothing, so repeated calls are harmless. The midsegment belongs to the
    // figure and goes with it; its pointer is just cleared, since it would otherwise dangle.
    delete m_figure;
    m_figure = nullptr;
    m_midsegment = nullptr;
}

void MTrapezoidsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

CString MTrapezoidsGenerator::pts(int i, int j) const
{
    return quadrilateralPoints(m_letters, i, j);
}

// Returns false with the figure released when the attempts run out. On success it fills question,
// answer and six entries of identity, so the caller's array must hold at least six ints.
bool MTrapezoidsGenerator::createProblem(MMathList& question, MMathList& answer, int* identity)
{
    m_numberRange = 24;
    // Stays at -99 in mode 1, where the answer is x and no drawing method writes a measure.
    m_answerValue = -99;
    m_variable = MExpression("x");
    m_xValue = 0;
    // Four letters name the vertices; the two extra ones, at indexes 4 and 5, name the ends of the
    // midsegment.
    m_letters = drawQuadrilateralLetters(2);
    m_currentMode = m_active.questionMode;
    m_currentKind = m_active.problemKind;

    const bool passed = drawPropertiesProblemWithin(
        maxProblemAttempts,
        [this] {
            // A rejected figure is freed here because drawDiagram overwrites m_figure without
            // deleting it. The texts are emptied too, since not every kind and mode writes each of
            // them, and an old line would otherwise reach the question.
            dropFigure();
            m_findText.removeAll();
            m_givenLine1.removeAll();
            m_givenLine2.removeAll();
            m_rejectFigure = 0;
        },
        [this] { m_xValue = int(drawUnknownValue(0, m_numberRange / 2, m_currentMode != 0)); },
        [this] {
            // The null test has to stand first: drawDiagram can end without a figure, and the
            // label test dereferences it.
            drawDiagram();
            return m_figure && m_rejectFigure == 0 && !m_figure->labelsPoorlyPlaced(20, 0);
        });
    if (!passed) {
        dropFigure();
        return false;
    }

    // The angles are read now because formatQuestion below frees the figure.
    int angles[2] = {0, 0};
    sortedTenthAngles(*m_figure, angles[0], angles[1]);
    identity[0] = m_currentMode;
    identity[1] = m_currentKind;
    // Scaling by 100 keeps the tenths in an int: 12.5 becomes 1250. The measure counts as 0 when x
    // is the answer, and x counts as 0 in numeric questions.
    identity[2] = m_active.questionMode != 1 ? roundToInt(100 * m_answerValue) : 0;
    identity[3] = m_active.questionMode != 0 ? m_xValue : 0;
    identity[4] = angles[0];
    identity[5] = angles[1];
    question = formatQuestion();
    answer = formatAnswer();
    return true;
}

// Picks a short base at random and scales the drawn mean of the bases to it. With sides of 600 and
// 1400 twips and a short base of 9, the scale is 66.67, the median 1000 / 66.67 = 15 and the long
// base 2 * 15 - 9 = 21. Needs m_figure.
void MTrapezoidsGenerator::getLengths(double& longBase, double& shortBase, double& median) const
{
    const double top = m_figure->getSide(2)->getLength();
    const double bottom = m_figure->getSide(4)->getLength();
    // Tenths are left to numeric questions, because the other modes round the lengths to integers
    // and the relation between the three could then fail. The short base runs from 4.0 to 12.0
    // here and from 6 to 24 in the whole-number branch.
    if (m_active.questionMode == 0 && meetsChance(60)) {
        shortBase = getRandom(m_numberRange * 10 / 6, m_numberRange * 5) / 10.0;
        const double scale = std::min(top, bottom) / shortBase;
        median = roundToNearestMultiple((top + bottom) / 2 / scale, 0.1);
        // Equal bases would not be a trapezoid.
        if (areEqual(median, shortBase, 4))
            median = shortBase + 0.1;
    } else {
        shortBase = getRandom(m_numberRange / 4, m_numberRange);
        const double scale = std::min(top, bottom) / shortBase;
        median = roundToInt((top + bottom) / 2 / scale);
        if (areEqual(median, shortBase, 4))
            median = shortBase + 1;
    }
    // Derived from the rounded median rather than from the drawing, so the labelled median is half
    // the sum of the labelled bases. A median raised from 10 to 11 gives bases of 10 and 12.
    longBase = 2 * median - shortBase;
}

// Builds and labels the figure of one attempt. Failure is reported through m_rejectFigure, which
// the acceptance test in createProblem reads; nothing is retried here.
void MTrapezoidsGenerator::drawDiagram()
{
    m_labelRelation = CString();
    const int kind = m_currentKind;
    // Kinds 2 and 4 rest on equal base angles and equal diagonals, which hold just for the
    // isosceles trapezoid.
    const bool isosceles = kind == 2 || kind == 4;
    m_figure = isosceles ? createRandomIsoscelesTrapezoidByAngles(30, 150, 400, 1800)
                         : createRandomTrapezoidByAngles(30, 150, 400, 1800);
    if (!m_figure) {
        m_rejectFigure = 1;
        return;
    }
    MTrapezoid& t = *m_figure;
    t.resizeToWidth(2400);
    t.resizeToExtremes(0, 1700, 2400);
    if (meetsChance(28))
        t.rotate(MPoint(0, 0), 180);
    if (kind == 4)
        t.scale(0.7);
    else if ((kind == 0 || kind == 1) && m_currentMode == 0)
        t.scale(0.8);
    // The directions speak merely of a trapezoid, so the matching ticks on legs 1 and 3 are what
    // tells the student that the legs are equal.
    if (isosceles)
        t.tickSides(getRand(1, 2), 1, 3, 1.0, 255);
    t.labelAllPoints(m_letters.Left(4), "", 9, 30);
    // Only these two kinds have a midsegment. It must exist before their drawing methods run,
    // because those label it through m_midsegment.
    if (kind == 0 || kind == 1) {
        m_midsegment = t.addMidsegment();
        t.getSide(1)->labelSide(geoLabel(m_letters[4], 9, 0), 1, 0.5, 0, 40, CString(), 0);
        t.getSide(3)->labelSide(geoLabel(m_letters[5], 9, 0), 1, 0.5, 0, 40, CString(), 0);
        if (kind == 0)
            drawDiagramFindMedian();
        else
            drawDiagramFindBase();
    } else if (kind == 4) {
        drawDiagramFindDiagonals();
    } else {
        drawDiagramFindAngles();
    }
}

void MTrapezoidsGenerator::labelMidsegment(const MLabel& label, int side)
{
    m_midsegment->labelSide(label, side, 0.5, 0, 40, CString(), 0);
}

void MTrapezoidsGenerator::labelBasesAndMedianInX(int shortBase, int longBase, int median, int keep,
                                                  int keep2)
{
    MExpression shortPart;
    MExpression longPart;
    MExpression medianPart;
    // The relation is zero for a true median, with A the short base, B the long one and C the
    // median: for 9, 21 and 15 it is 30 - 9 - 21 = 0. After a failure the labels are still
    // written, but the flag discards the figure.
    if (!assembleAlgebraicParts(m_variable, MExpression(m_xValue), MExpression(shortBase),
                                MExpression(longBase), MExpression(median), shortPart, longPart, medianPart,
                                m_numberRange, MExpression("2C-A-B"), keep, keep2))
        m_rejectFigure = 1;
    m_figure->labelSide(2, geoLabel(shortPart, "", 9, 0), 0.0, 40, 0);
    m_figure->labelSide(4, geoLabel(longPart, "", 9, 0), 0.0, 40, 0);
    labelMidsegment(geoLabel(medianPart, "", 9, 0), 0);
}

// Mode 0 marks the midsegment as unknown, mode 1 writes it in x beside two numeric bases, and mode
// 2 may put the bases in x as well.
void MTrapezoidsGenerator::drawDiagramFindMedian()
{
    MTrapezoid& t = *m_figure;
    double a = 0;
    double b = 0;
    double d = 0;
    getLengths(a, b, d);
    const int mode = m_currentMode;
    if (mode == 0) {
        t.labelSideWithMeasure(2, b, 0.1, 0);
        t.labelSideWithMeasure(4, a, 0.1, 0);
        labelMidsegment(quadrilateralUnknownLabel(), 1);
        m_answerValue = d;
        return;
    }
    // Loses nothing: outside mode 0 getLengths has already produced whole numbers.
    const int ra = roundToInt(a);
    const int rb = roundToInt(b);
    const int rd = roundToInt(d);
    if (mode == 1) {
        t.labelSideWithMeasure(2, b, 0.1, 0);
        t.labelSideWithMeasure(4, a, 0.1, 0);
        if (!m_midsegment->labelSideWithExpression(m_variable, m_xValue, 0, m_numberRange,
                                                   trapezoidsPositive(30), rd, 1, 0.0))
            m_rejectFigure = 1;
        return;
    }
    // In 80 of 100 cases one base stays a number; otherwise -1 puts both bases and the median in
    // x.
    labelBasesAndMedianInX(rb, ra, rd, meetsChance(80) ? getRand(1, 2) : -1, -1);
    m_answerValue = rd;
}

void MTrapezoidsGenerator::drawDiagramFindBase()
{
    MTrapezoid& t = *m_figure;
    double a = 0;
    double b = 0;
    double d = 0;
    getLengths(a, b, d);
    const int mode = m_currentMode;
    if (mode == 0) {
        labelMidsegment(geoLabel(d, "", 9, 0), 0);
        // The base that is not asked for is given beside the median. A median of 15 and a short
        // base of 9 lead to 2 * 15 - 9 = 21.
        const bool askLong = meetsChance(50);
        t.labelSideWithMeasure(askLong ? 2 : 4, askLong ? b : a, 0.1, 0);
        t.labelSide(askLong ? 4 : 2, quadrilateralUnknownLabel(), 0.0, 40, 0);
        m_answerValue = askLong ? a : b;
        return;
    }
    const int ra = roundToInt(a);
    const int rb = roundToInt(b);
    const int rd = roundToInt(d);
    // Mode 1 keeps one base and, through selector 3, the median as numbers, which leaves a single
    // length in x. Mode 2 keeps at most one base.
    const int keep = mode == 1 ? getRand(1, 2) : (meetsChance(80) ? getRand(1, 2) : -1);
    labelBasesAndMedianInX(rb, ra, rd, keep, mode == 1 ? 3 : -1);
    if (mode == 1)
        return;
    // Asks for a base that is written in x: keeping the short one (1) asks for the long one,
    // keeping the long one (2) for the short one. With neither kept, either may be asked.
    const bool askLong = keep == 1 || (keep == -1 && !meetsChance(50));
    // Vertex indexes count from 0, so 0 and 3 end side 4, the long base, and 1 and 2 end side 2,
    // the short base.
    m_findText = MMathList(formatSegmentMeasure(askLong ? pts(0, 3) : pts(1, 2)));
    m_answerValue = askLong ? ra : rb;
}

// Modes 0 and 1 give one angle as a number and ask about a second; mode 2 writes two angles in x
// and asks for a measure. The values are the drawn angles rounded to whole degrees.
void MTrapezoidsGenerator::drawDiagramFindAngles()
{
    MTrapezoid& t = *m_figure;
    const bool isosceles = m_currentKind == 2;
    const bool shortTop = t.getSide(2)->getLength() < trapezoidsShortTopForExpression;
    auto measure = [&t](int vertex) { return roundToInt(t.getAngleMeasure(vertex)); };
    auto atTop = [](int vertex) { return vertex == 1 || vertex == 2; };
    const int mode = m_currentMode;
    if (mode == 0 || mode == 1) {
        const int o = getRand(1, 4);
        // Maps a vertex to the other end of its leg, 1 with 2 and 3 with 4, the one pairing that
        // holds in any trapezoid.
        int r = o == 1 ? 2 : o == 2 ? 1 : o == 3 ? 4 : 3;
        if (isosceles) {
            // Starting from r = o makes the loop run until a different vertex turns up. For o = 1,
            // vertex 4 gives an equal angle, while 2 and 3 give supplementary ones.
            r = o;
            for (int draw = 0; draw < trapezoidsPartnerDraws && r == o; ++draw)
                r = getRand(1, 4);
            // The draws above practically never all repeat o; the leg partner keeps it sound if they do.
            if (r == o)
                r = o == 1 ? 2 : o == 2 ? 1 : o == 3 ? 4 : 3;
        }
        t.labelAngleWithMeasure(o, measure(o), 1.0, 1);
        if (mode == 0) {
            t.labelAngle(r, quadrilateralUnknownLabel(), 0, 50.0, 60, 0);
            m_answerValue = measure(r);
            return;
        }
        if (!t.labelAngleWithExpression(r, m_variable, m_xValue, m_numberRange, trapezoidsPositive(30),
                                        measure(r), 1))
            m_rejectFigure = 1;
        m_labelRelation = trapezoidsAnglesRelation(o, r);
        if (atTop(r) && shortTop)
            m_rejectFigure = 1;
        return;
    }
    // Starts with a leg, vertices 1, 2 or 3, 4. An isosceles figure may replace it by opposite
    // vertices (1, 3 or 2, 4) or by equal base angles (1, 4 or 2, 3).
    int o = getRand(0, 1) == 0 ? 1 : 3;
    int r = o + 1;
    if (isosceles) {
        const int pair = getRand(0, 2);
        if (pair == 1) {
            o = getRand(1, 2);
            r = o + 2;
        } else if (pair == 2) {
            o = getRand(1, 2);
            r = 5 - o;
        }
    }
    // Computed after the pair is final, since the expressions are built to satisfy it; o stands
    // for A and r for B, in the order of the call below.
    m_labelRelation = trapezoidsAnglesRelation(o, r);
    if (!t.labelAnglesWithExpressions(o, r, m_variable, m_xValue, m_numberRange, 1,
                                      MExpression(m_labelRelation), measure(o), measure(r), 1, -1))
        m_rejectFigure = 1;
    if ((atTop(o) || atTop(r)) && shortTop)
        m_rejectFigure = 1;
    int u = meetsChance(50) ? r : o;
    // May pick a vertex without a label. It can still be answered, as one angle of an isosceles
    // trapezoid fixes the other three.
    if (isosceles && meetsChance(50))
        u = getRand(1, 4);
    m_findText = formatAngleName(m_letters[u - 1], 1);
    m_answerValue = measure(u);
}

// The diagonals are equal, so one number serves both. It is the short-base value from getLengths,
// not a length measured on the drawing.
void MTrapezoidsGenerator::drawDiagramFindDiagonals()
{
    m_figure->addDiagonals();
    double unusedLong = 0;
    double length = 0;
    double unusedMedian = 0;
    getLengths(unusedLong, length, unusedMedian);
    const int rb = roundToInt(length);
    CString first = pts(0, 2);
    CString second = pts(1, 3);
    // Either diagonal can thus be the one given first, and in mode 2 the one asked for.
    if (meetsChance(50))
        std::swap(first, second);
    const int mode = m_currentMode;
    if (mode == 0) {
        m_givenLine1 = formatSegmentMeasureWithMeasurement(first, length, "");
        m_findText = MMathList(formatSegmentMeasure(second));
        m_answerValue = length;
        return;
    }
    if (mode == 1) {
        m_givenLine1 = formatSegmentMeasureWithMeasurement(first, MExpression(rb), "");
        m_givenLine2 = formatSegmentMeasureWithMeasurement(
            second, createBinomialWithValue(m_variable, m_xValue, rb, m_numberRange, trapezoidsPositive(20)),
            "");
        return;
    }
    MExpression firstPart;
    MExpression secondPart;
    // Both diagonals are in x, and A-B states that they are equal; the answer is therefore rb
    // whichever of them is asked for.
    if (!assembleAlgebraicParts(m_variable, MExpression(m_xValue), MExpression(rb), MExpression(rb),
                                firstPart, secondPart, m_numberRange, MExpression("A-B"), -1))
        m_rejectFigure = 1;
    m_givenLine1 = formatSegmentMeasureWithMeasurement(first, firstPart, "");
    m_givenLine2 = formatSegmentMeasureWithMeasurement(second, secondPart, "");
    m_findText = MMathList(formatSegmentMeasure(first));
    m_answerValue = rb;
}

MMathList MTrapezoidsGenerator::formatQuestion()
{
    MMathList question = formatQuadrilateralQuestion(m_givenLine1, m_givenLine2, m_findText,
                                                     m_active.questionMode != 1, m_figure);
    // From here on m_figure is null, so code that reads the drawing has to run before this method.
    dropFigure();
    return question;
}

MMathList MTrapezoidsGenerator::formatAnswer() const
{
    // Kinds 2 and 3 are answered with angles, the others with lengths; generate() makes the same
    // distinction for the wrong choices.
    return formatPropertiesAnswer(m_active.questionMode == 1, m_xValue,
                                  m_currentKind == 2 || m_currentKind == 3, m_answerValue, trapezoidsNumber);
}

// Sets the texts from the options alone, so it works without a figure and with a null question.
// Numeric kind 0 with the other term chosen reads "Trapezoids: Length of midsegment".
void MTrapezoidsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    const CString word = m_active.useMidsegmentTerm ? "midsegment" : "median";
    const int kind = m_active.problemKind;
    if (m_active.questionMode == 1) {
        static const char* const descriptions[] = {
            "Trapezoids: Solve for x, median unknown", "Trapezoids: Solve for x, base unknown",
            "Isosceles trapezoid: Solve for x, angles", "Trapezoids: Solve for x in angle measurement",
            "Isosceles trapezoid: Solve for x, diagonals"};
        m_directions =
            kind <= 1 ? CString("Solve for [x].  Each figure is a trapezoid with the ") + word + " included."
                      : CString("Solve for [x].  Each figure is a trapezoid.");
        m_description = descriptions[std::clamp(kind, 0, 4)];
    } else {
        static const char* const directions[] = {
            nullptr, "Find the length of the base indicated for each trapezoid.",
            "Find the measurement of the angle indicated for each trapezoid.",
            "Find the measurement of the angle indicated for each trapezoid.",
            "Find the length of the diagonal indicated for each trapezoid."};
        static const char* const descriptions[] = {nullptr, "Trapezoids: Length of base",
                                                   "Isosceles Trapezoids: Angles", "Trapezoids: Angles",
                                                   "Isosceles Trapezoids: Diagonals"};
        // Row 0 of both tables is null because its text contains the chosen term; it is put
        // together in the branch below.
        const int row = std::clamp(kind, 0, 4);
        if (row == 0) {
            m_directions = CString("Find the length of the ") + word + " of each trapezoid.";
            m_description = CString("Trapezoids: Length of ") + word;
        } else {
            m_directions = directions[row];
            m_description = descriptions[row];
        }
        if (m_active.questionMode == 2)
            m_description += ", find measure after solving for x";
    }
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

MQuestion* MTrapezoidsGenerator::generate()
{
    // One snapshot serves the whole question, so the text, the answer and the directions agree on
    // the options.
    m_active = live();
    return generatePropertiesQuestion(
        *this,
        [this](MMathList& text, MMathList& answer, int* identity) {
            if (!createProblem(text, answer, identity))
                return false;
            // Collected only from an accepted problem; the rule for the wrong choices below reads
            // this list.
            m_givenInX = measuresGivenIn(text, 'x', m_xValue);
            return true;
        },
        [this] {
            MPropertiesQuestionRule rule{m_active.questionType,      questionCode,
                                         m_active.questionMode == 1, m_currentKind == 2 || m_currentKind == 3,
                                         trapezoidsNumber,           {}};
            // Half of 24 is 12, the same upper bound that createProblem uses for x.
            rule.largestX = std::max(1, m_numberRange / 2);
            rule.xValues = propertiesWrongXValues(m_givenInX, rule.isAngle, rule.largestX);
            rule.supplementPairs = true;
            rule.givenApart = m_currentKind == 0 || m_currentKind == 1;
            // A leg's two angles are supplementary; a base or the median is read as the measure in x it is.
            if (m_currentMode == 2 && !m_givenInX.empty())
                rule.measureRoom = propertiesMeasureRoom(*this, rule.isAngle, true, false);
            return rule;
        },
        [this](MExpQuestion* question) { setDirectionsAndDescription(question); });
}
