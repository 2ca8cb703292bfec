/*
 * Puts the given and asked labels on an inscribed-angle circle diagram and keeps a matching list
 * of records in m_labelRecords. The angle methods end in labelAngle and the arc methods in the
 * three-argument labelArc; overloads that take an angle first turn it into its intercepted arc
 * through getArc. labelBothArcAndAngle picks a combination from m_questionForm and m_targetKind.
 * The expression methods read m_xValue, m_yValue or m_xValueExpression, so those must be set
 * beforehand. When no usable expressions are found, m_rejectDiagram is set to 1 and labelling
 * carries on, so the flag has to be checked afterwards.
 */
#include "topics/circle-angles-segments/MInscribedAnglesGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MNumberTheory.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MVector.h"

namespace {

const char* const inscribedDegreeSign = "\xC2\xB0";

// A measure as an exact number: an integer when it is whole.
MExpression inscribedExactMeasure(double measure)
{
    // Snapping to an integer keeps floating-point noise from the geometry out of the expressions:
    // 44.9999999 becomes 45, while 62.5 stays a double.
    if (areEqual(measure, double(roundToInt(measure)), 4))
        return MExpression(long(roundToInt(measure)));
    return MExpression(measure);
}

MLabel inscribedQuestionMark()
{
    return MLabel("?", MPoint(0, 0), 68, CString());
}

// A half circle carries no measure: the diameter between its ends says it. Drawn unless the figure has it.
void inscribedShowDiameter(MCircle& circle, const MPoint& p1, const MPoint& p2)
{
    for (const MLineSegment* chord : circle.findElementsByType<MLineSegment>()) {
        const MPoint a = chord->getPoint1(), b = chord->getPoint2();
        // The ends may match in either order, within one unit, because a chord drawn from p2 to p1
        // is the same diameter.
        if ((dist(a, p1) < 1 && dist(b, p2) < 1) || (dist(a, p2) < 1 && dist(b, p1) < 1))
            return;
    }
    circle.addElement(new MLineSegment(p1, p2, CString()));
}

} // namespace

// For an arc the vertex is only a default point, so check isArc before using it. For an asked item
// the value is an empty expression, so check asked before reading it.
void MInscribedAnglesGenerator::recordLabel(const MPoint& p1, const MPoint& vertex, const MPoint& p2,
                                            bool isArc, bool asked, const MExpression& value)
{
    LabelRecord record;
    record.p1 = p1;
    record.vertex = vertex;
    record.p2 = p2;
    record.isArc = isArc;
    record.asked = asked;
    record.value = value;
    m_labelRecords.push_back(record);
}

// Without a circle nothing is drawn, yet labelAngleWith and askAngle still add their record.
void MInscribedAnglesGenerator::labelAngle(const MAngle& angle, const MLabel& label)
{
    if (m_circle)
        m_circle->labelInsideAngle(label, angle, 80, 60, CString(), 0);
}

void MInscribedAnglesGenerator::labelAngleWith(const MAngle& angle, const MExpression& value)
{
    labelAngle(angle, geoLabel(value, CString(), 9, 0));
    recordLabel(angle.pointOnRay1, angle.vertex, angle.pointOnRay2, false, false, value);
}

void MInscribedAnglesGenerator::askAngle(const MAngle& angle)
{
    labelAngle(angle, inscribedQuestionMark());
    recordLabel(angle.pointOnRay1, angle.vertex, angle.pointOnRay2, false, true, MExpression());
}

// Unlike labelAngleWith, this leaves no record when there is no circle.
void MInscribedAnglesGenerator::labelAngleMeasure(const MAngle& angle)
{
    if (!m_circle)
        return;
    const double measure = angle.getMeasure();
    const MExpression value = inscribedExactMeasure(measure);
    // A right angle shows the bracket instead of a number, but its value of 90 is still recorded
    // below.
    if (areEqual(measure, 90, 4))
        m_circle->addRightAngleBracket(angle, 1, 255, CString());
    else
        labelAngle(angle, geoLabel(measure, CString(inscribedDegreeSign), 9, 0));
    recordLabel(angle.pointOnRay1, angle.vertex, angle.pointOnRay2, false, false, value);
}

// Labels the angle with a binomial in x that takes the angle's measure at x = m_xValue. With x =
// 10 and a measure of 47, 4x + 7 would fit. The measure is rounded first, so the label is exact
// only for whole degrees.
void MInscribedAnglesGenerator::labelAngleExp(const MAngle& angle)
{
    const MExpression binomial = createBinomialWithValue(MExpression("x"), int(m_xValue),
                                                         roundToInt(angle.getMeasure()), 15, meetsChance(25));
    labelAngleWith(angle, binomial);
}

// Measures the arc from p1 to p2 in that direction, so swapping the points gives the rest of the
// circle: 110 one way, 250 the other.
double MInscribedAnglesGenerator::getArcMeasure(const MPoint& p1, const MPoint& p2) const
{
    const MPoint centre = circleCentre();
    double start = MVector(centre, p1).getAngle();
    double end = MVector(centre, p2).getAngle();
    standardizeArcAngles(start, end);
    return end - start;
}

void MInscribedAnglesGenerator::labelArc(const MPoint& p1, const MPoint& p2, const MLabel& label)
{
    if (!m_circle)
        return;
    const MPoint centre = circleCentre();
    double start = MVector(centre, p1).getAngle();
    double end = MVector(centre, p2).getAngle();
    standardizeArcAngles(start, end);
    // The label sits at the middle of the arc, so the order of the points decides its side.
    // Directions 20 and 100 put it at 60; the reversed arc puts it opposite, at 240.
    m_circle->labelCirclePoint(label, (start + end) / 2, 30, 40, CString());
}

void MInscribedAnglesGenerator::labelArcWith(const MPoint& p1, const MPoint& p2, const MExpression& value)
{
    labelArc(p1, p2, geoLabel(value, CString(), 9, 0));
    recordLabel(p1, MPoint(), p2, true, false, value);
}

void MInscribedAnglesGenerator::askArc(const MPoint& p1, const MPoint& p2)
{
    labelArc(p1, p2, inscribedQuestionMark());
    recordLabel(p1, MPoint(), p2, true, true, MExpression());
}

void MInscribedAnglesGenerator::labelArcMeasure(const MPoint& p1, const MPoint& p2)
{
    const double measure = getArcMeasure(p1, p2);
    // A half circle gets its diameter instead of a number, and returns before any label is
    // recorded.
    if (areEqual(measure, 180, 4)) {
        if (m_circle)
            inscribedShowDiameter(*m_circle, p1, p2);
        return;
    }
    labelArc(p1, p2, geoLabel(measure, CString(inscribedDegreeSign), 9, 0));
    recordLabel(p1, MPoint(), p2, true, false, inscribedExactMeasure(measure));
}

void MInscribedAnglesGenerator::labelArcExp(const MPoint& p1, const MPoint& p2)
{
    const MExpression binomial = createBinomialWithValue(
        MExpression("x"), int(m_xValue), roundToInt(getArcMeasure(p1, p2)), 15, meetsChance(25));
    labelArcWith(p1, p2, binomial);
}

// Finds the arc an inscribed angle intercepts, ordered so that getArcMeasure and labelArc work on
// the side away from the vertex. The angle's own rays may come in either order.
void MInscribedAnglesGenerator::getArc(const MAngle& angle, MPoint& p1, MPoint& p2) const
{
    p1 = angle.pointOnRay1;
    p2 = angle.pointOnRay2;
    const MPoint centre = circleCentre();
    double start = MVector(centre, p1).getAngle();
    double end = MVector(centre, p2).getAngle();
    standardizeArcAngles(start, end);
    double vertex = standardizeAngle180(MVector(centre, angle.vertex).getAngle());
    // Brings the vertex into the turn that begins at start, so that it can be compared with end.
    if (vertex < start)
        vertex += 360;
    // The vertex on the counter-clockwise arc from p1 to p2: the intercepted arc is the other one.
    if (end > vertex)
        std::swap(p1, p2);
}

void MInscribedAnglesGenerator::labelArc(const MAngle& angle, const MLabel& label)
{
    MPoint p1, p2;
    getArc(angle, p1, p2);
    labelArc(p1, p2, label);
}

void MInscribedAnglesGenerator::labelArcMeasure(const MAngle& angle)
{
    MPoint p1, p2;
    getArc(angle, p1, p2);
    labelArcMeasure(p1, p2);
}

void MInscribedAnglesGenerator::labelArcExp(const MAngle& angle)
{
    MPoint p1, p2;
    getArc(angle, p1, p2);
    labelArcExp(p1, p2);
}

void MInscribedAnglesGenerator::labelArcOrAngleMeasure(const MAngle& angle)
{
    if (meetsChance(50))
        labelArcMeasure(angle);
    else
        labelAngleMeasure(angle);
}

void MInscribedAnglesGenerator::labelArcOrAngleExp(const MAngle& angle)
{
    if (meetsChance(50))
        labelArcExp(angle);
    else
        labelAngleExp(angle);
}

// Marks the unknown with a question mark and stores its measure in m_answerMeasure. An arc is
// twice its inscribed angle, so an angle of 35 gives 35 when the angle is asked and 70 when the
// arc is.
double MInscribedAnglesGenerator::labelToFindArcOrAngle(const MAngle& angle)
{
    if (m_targetKind == 1) {
        askAngle(angle);
        m_answerMeasure = angle.getMeasure();
    } else {
        MPoint p1, p2;
        getArc(angle, p1, p2);
        askArc(p1, p2);
        m_answerMeasure = 2 * angle.getMeasure();
    }
    return m_answerMeasure;
}

// Form 0 gives one measure and asks for the other; form 2 puts an expression on the target and a
// number on its partner; form 3 puts expressions on both. Any other form adds no labels.
void MInscribedAnglesGenerator::labelBothArcAndAngle(const MAngle& angle)
{
    switch (m_questionForm) {
    case 0:
        if (m_targetKind == 1)
            labelArcMeasure(angle);
        else
            labelAngleMeasure(angle);
        labelToFindArcOrAngle(angle);
        break;
    case 2:
        if (m_targetKind == 1) {
            labelAngleExp(angle);
            labelArcMeasure(angle);
        } else {
            labelAngleMeasure(angle);
            labelArcExp(angle);
        }
        break;
    case 3: {
        const double m = angle.getMeasure();
        MExpression ea, eb;
        // The relation is zero for a matching pair: an angle of 40 and an arc of 80 give 2 * 40 -
        // 80 = 0.
        assembleExpressions(m, 2 * m, ea, eb, MExpression("2A-B"));
        labelAngleWith(angle, ea);
        MPoint p1, p2;
        getArc(angle, p1, p2);
        labelArcWith(p1, p2, eb);
        break;
    }
    default:
        break;
    }
}

// A failure only raises m_rejectDiagram; a success never clears it, so one failure among several
// calls is kept.
void MInscribedAnglesGenerator::assembleExpressions(double a, double b, MExpression& ea, MExpression& eb,
                                                    const MExpression& relation)
{
    if (!assembleAlgebraicParts(MExpression("x"), m_xValueExpression, inscribedExactMeasure(a),
                                inscribedExactMeasure(b), ea, eb, 0, relation, -1))
        m_rejectDiagram = 1;
}

void MInscribedAnglesGenerator::assembleExpressions(double a, double b, double c, MExpression& ea,
                                                    MExpression& eb, MExpression& ec,
                                                    const MExpression& relation)
{
    if (!assembleAlgebraicParts(MExpression("x"), m_xValueExpression, inscribedExactMeasure(a),
                                inscribedExactMeasure(b), inscribedExactMeasure(c), ea, eb, ec, 0, relation,
                                -1, -1))
        m_rejectDiagram = 1;
}

// Builds two equations in x and y: ea with eb, and ec with ed. The x terms come from a and c, the
// y terms from b and d, each rounded to whole degrees.
void MInscribedAnglesGenerator::assembleSystem(double a, double b, double c, double d, MExpression& ea,
                                               MExpression& eb, MExpression& ec, MExpression& ed)
{
    int k1 = 0, m1 = 0, k2 = 0, m2 = 0, k3 = 0, m3 = 0, k4 = 0, m4 = 0;
    ea = createBinomialWithValue(MExpression("x"), int(m_xValue), roundToInt(a), 15, k1, m1, meetsChance(25));
    eb = createBinomialWithValue(MExpression("y"), int(m_yValue), roundToInt(b), 15, k2, m2, meetsChance(25));
    ec = createBinomialWithValue(MExpression("x"), int(m_xValue), roundToInt(c), 15, k3, m3, meetsChance(25));
    ed = createBinomialWithValue(MExpression("y"), int(m_yValue), roundToInt(d), 15, k4, m4, meetsChance(25));
    // The k values are the coefficients, passed as x and y of the first pair, then x and y of the
    // second.
    if (!systemHasEasyElimination(k1, k2, k3, k4))
        m_rejectDiagram = 1;
}

bool MInscribedAnglesGenerator::systemHasEasyElimination(int xCoefficient1, int yCoefficient1,
                                                         int xCoefficient2, int yCoefficient2)
{
    // One solution only, and one equation times a whole number removes a variable.
    if (long(xCoefficient1) * yCoefficient2 == long(xCoefficient2) * yCoefficient1)
        return false;
    return oneIsFactorOfOther(xCoefficient1, xCoefficient2) ||
           oneIsFactorOfOther(yCoefficient1, yCoefficient2);
}
