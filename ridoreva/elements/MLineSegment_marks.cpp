// The notation of one segment: tick and parallel marks, side and end labels, labels with extensions, and
// labels of its length as a number or an expression.

#include "ridoreva/elements/MLineSegment.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

namespace {

// Between a segment and a label beside it, before the caller's distance.
constexpr double sideLabelGap = 50;
// Between an end and a label beyond it.
constexpr double endLabelGap = 10;

// The format must take a string and then an integer. The cast is needed because a class object
// cannot stand for %s in a variable argument list.
CString numberedName(const char* format, const CString& figureName, int number)
{
    CString name;
    name.Format(format, static_cast<const char*>(figureName), number);
    return name;
}

} // namespace

// Does nothing for a count of 0 or less, so callers can pass a computed count. A zero direction
// stands for the segment's own; another one is scaled but not normalised, so its length affects
// the ticks.
void MLineSegment::addTickMarks(int count, double t, double size, unsigned int colour, MVector direction)
{
    if (!getBasicShape() || count <= 0)
        return;
    const MVector u = asUnitVector();
    const MVector step = u * (70 * size);
    if (direction == MVector(0, 0))
        direction = u;
    direction *= 70 * size;
    // Centres the group on t: three ticks of size 1 sit at -70, 0 and 70 along the segment.
    MPoint at = getPointAt(t) - step * ((count - 1) / 2.0);
    for (int i = 1; i <= count; ++i, at += step) {
        MSimpleLineSegment* tick = addTickMark(at, direction, size, numberedName("%s Tick %i", getName(), i));
        tick->m_style.setColor(int(colour), 255);
    }
}

void MLineSegment::addParallelMarks(int count, double t, double size, MVector direction, unsigned int colour)
{
    if (!getBasicShape() || count <= 0)
        return;
    if (direction == MVector(0, 0)) {
        direction = asUnitVector();
        // Turns the default direction into the range from 0 up to 180, so that parallel segments
        // drawn in opposite senses get marks pointing the same way: 200 degrees becomes 20. A
        // direction given by the caller is not turned.
        if (standardizeAngle360(direction.getAngle()) >= 180)
            direction = -direction;
    }
    direction *= 115 * size;
    // Tips are one direction vector apart, and their middle lies a quarter of it ahead of t, since
    // a mark extends back from its tip. At size 1 a single tip is 28.75 ahead; two are at -28.75
    // and 86.25.
    MPoint tip = getPointAt(t) - direction * ((count - 0.5) / 2) + direction / 2;
    for (int i = 1; i <= count; ++i, tip += direction) {
        MSimplePolygon* mark =
            addSimpleArrowhead(tip, direction, size, numberedName("%s Mark %i", getName(), i));
        mark->m_style.setColor(int(colour), 255);
    }
}

// Places a copy, so the caller's label is left as it was and can be used again; the returned copy
// is a child of this segment. A nonzero side means the left of the direction from P1 to P2. An
// empty name becomes the segment's name plus " Label".
MLabel* MLineSegment::labelSide(const MLabel& label, int side, double t, double distance, int mode,
                                CString name, int addDot)
{
    const MPoint at = getPointAt(t);
    if (addDot)
        addElement(new MPointElement(at, CString()));
    const MVector normal = asUnitVector().rotate(side ? 90 : -90);
    auto* copy = new MLabel(label);
    copy->setName(name.IsEmpty() ? getName() + " Label" : name);
    const double beside = distance + sideLabelGap;
    copy->placeByMode(at, normal, mode, beside, distance, beside);
    addElement(copy);
    return copy;
}

MLabel* MLineSegment::labelEndpoint(bool atP2, const MLabel& label, int mode, const CString& name)
{
    auto* copy = new MLabel(label);
    copy->setName(name);
    const MVector outward = atP2 ? asUnitVector() : -asUnitVector();
    // The label is pushed outward along the segment. The first distance includes half the label's
    // diagonal, enough to keep its box off the end whatever the segment's slope.
    copy->placeByMode(atP2 ? getPoint2() : getPoint1(), outward, mode, copy->getHalfDiagonal() + endLabelGap,
                      endLabelGap, endLabelGap);
    addElement(copy);
    return copy;
}

MLabel* MLineSegment::labelEndpointP1(const MLabel& label, double, int mode, CString name)
{
    return labelEndpoint(false, label, mode, name);
}

MLabel* MLineSegment::labelEndpointP2(const MLabel& label, double, int mode, CString name)
{
    return labelEndpoint(true, label, mode, name);
}

MLabel* MLineSegment::labelThenExtend(bool atP2, double extension, const MLabel& label, int side, int arrow,
                                      double distance, int mode, const CString& name)
{
    // The old length has to be read before the end moves, because t is the place of the old end on
    // the longer segment. Extending 300 by 100 gives t = 0.75 at P2 and 0.25 at P1. The checks on
    // total avoid dividing by zero.
    const double before = getLength();
    const double total = before + extension;
    double t = 0;
    if (atP2) {
        extendEnd2(extension);
        t = total != 0 ? before / total : 1;
        if (arrow)
            addOutwardArrowAtP2(1, 0);
    } else {
        extendEnd1(extension);
        t = total != 0 ? extension / total : 0;
        if (arrow)
            addOutwardArrowAtP1(1, 0);
    }
    return labelSide(label, side, t, distance, mode, name, 0);
}

MLabel* MLineSegment::labelThenExtendEnd1(double extension, const MLabel& label, int side, int arrow,
                                          double distance, int mode, CString name)
{
    return labelThenExtend(false, extension, label, side, arrow, distance, mode, name);
}

MLabel* MLineSegment::labelThenExtendEnd2(double extension, const MLabel& label, int side, int arrow,
                                          double distance, int mode, CString name)
{
    return labelThenExtend(true, extension, label, side, arrow, distance, mode, name);
}

// Unlike labelThenExtend, this leaves the segment's own ends in place and adds a separate piece,
// so the label goes at t = 0 or 1. If there is no piece the label is still placed and null is
// returned.
MLineSegment* MLineSegment::labelThenAddExtension(bool atP2, double length, const MLabel& label, int side,
                                                  int arrow, double distance, int mode, const CString& name)
{
    MLineSegment* piece = continuation(atP2, length);
    if (piece && arrow)
        piece->addOutwardArrowAtP2(1, 0);
    MLabel* placed = labelSide(label, side, atP2 ? 1 : 0, distance, mode, name, 0);
    placed->setAlignmentVector(asUnitVector().rotate(side ? 90 : -90));
    return piece;
}

MLineSegment* MLineSegment::labelThenAddExtensionToEnd1(double length, const MLabel& label, int side,
                                                        int arrow, double distance, int mode, CString name)
{
    return labelThenAddExtension(false, length, label, side, arrow, distance, mode, name);
}

MLineSegment* MLineSegment::labelThenAddExtensionToEnd2(double length, const MLabel& label, int side,
                                                        int arrow, double distance, int mode, CString name)
{
    return labelThenAddExtension(true, length, label, side, arrow, distance, mode, name);
}

double MLineSegment::measuredValue(double value, double scale) const
{
    // A positive value overrides the drawing. Otherwise the length is divided by scale, 600 at
    // scale 50 giving 12, and a scale of about 0 means the raw length.
    if (value > 0)
        return value;
    return areEqual(scale, 0, 4) ? getLength() : getLength() / scale;
}

MLabel* MLineSegment::labelSideWithMeasure(int side, double value, double step, double scale)
{
    // Rounding applies to a value passed in as well as to a measured one: 12.3 with a step of 0.5
    // is shown as 12.5.
    const double m = roundToNearestMultiple(measuredValue(value, scale), step);
    return labelSide(geoLabel(m, CString(), 9, 0), side, 0.5, 0, '(', CString(), 0);
}

MLabel* MLineSegment::labelSideWithExpression(MExpression variable, int variableValue, int side, int spread,
                                              int nonZeroCoefficient, int value, int step, double scale)
{
    // A step below 2 counts as 1, so the target is a whole number: 12.7 becomes 13, or 15 with a
    // step of 5. The target must be settled before the spread, which is adjusted to it.
    const int s = step >= 2 ? step : 1;
    const int target = roundToInt(roundToNearestMultiple(measuredValue(value, scale), s));
    spread = expressionSpread(spread, target, variableValue);
    const MExpression expression =
        createBinomialWithValue(variable, variableValue, target, spread, nonZeroCoefficient);
    return labelSide(geoLabel(expression, CString(), 9, 0), side, 0.5, 0, '(', CString(), 0);
}

MLabel* MLineSegment::labelFromAfar(const MLabel& label, double t1, double t2, int side, double labelT,
                                    double offset, double labelGap, int mode)
{
    const MVector u = asUnitVector();
    const double length = getLength();
    const MVector away = u.rotate(side ? 90 : -90) * (offset + 100);
    // Both ends are drawn in by 10, which leaves a gap of 20 between spans that share a t. The
    // line stands offset + 100 away, so an offset of 0 still clears the segment.
    const MPoint a = getPoint1() + u * (length * t1 + 10) + away;
    const MPoint b = getPoint1() + u * (length * t2 - 10) + away;
    return labelDistance(label, a, b, 0xFF0000, side, labelT, labelGap, mode);
}

MSpiral* MLineSegment::addRotateLoop(double t, double size, const CString& name)
{
    return addRotateLoop(getPointAt(t), asUnitVector().getAngle(), size, name);
}
