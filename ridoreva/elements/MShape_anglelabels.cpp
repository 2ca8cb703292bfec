// Labels placed beside points, outside vertices and inside angles, and angles labelled with their measures
// or with algebraic expressions worth them.

#include "ridoreva/elements/MShape.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MPlaneMeasures.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"

#include <cstdlib>

namespace {

// The modes '<' and 'A' set this alignment on the copy, since the anchor they compute is meant to
// be the middle of the label's box and not a corner of it.
constexpr int centredOnAnchor = 68;
// Gap between a reference point and its label.
constexpr double labelGap = 10;
// Inside an angle: how far beyond its fitted box a measure label is pushed.
constexpr double angleLabelPush = 50;

// The renamed copy the placing operations append.
MLabel* renamedCopy(const MLabel& label, const CString& name)
{
    // Nothing owns the copy until the caller passes it to addElement, so each path through a
    // placing method has to reach that call.
    auto* copy = new MLabel(label);
    copy->setName(name);
    return copy;
}

// From the vertex through p, pushed a further distance out.
MPoint pushedAway(const MPoint& vertex, const MPoint& p, double distance)
{
    // The distance is added to the length already there: a point 30 from the vertex pushed by 50
    // ends up 80 from it on the same ray.
    const MVector towards(vertex, p);
    return vertex + towards.asUnitVector() * (towards.norm() + distance);
}

// Target measures: the given one rounded to the step, else the angle's own.
int targetMeasure(const MAngle& angle, int measure, int step)
{
    // A measure of 0 or less counts as not given. With step 5, a given 62 becomes 60, while
    // without one an angle of 43.2 degrees becomes 45.
    if (measure > 0)
        return roundToNearestMultipleInt(measure, step);
    return roundToInt(roundToNearestMultiple(angle.getMeasure(), step));
}

} // namespace

int MShape::expressionSpread(int spread, int target, int variableValue)
{
    // A spread the caller gives is used as it is; the limits below apply to a derived one only.
    if (spread > 0)
        return spread;
    // The added 1 keeps the divisor above zero when the variable is worth 0. For a target of 60
    // and a value of 4 the result is 60 / 5 = 12; a target of 20 gives 4, raised to 5, and a
    // target of 90 with value 1 gives 45, cut to 25.
    const int derived = target / (std::abs(variableValue) + 1);
    return derived < 6 ? 5 : (derived > 25 ? 25 : derived);
}

MLabel* MShape::labelPoint(const MLabel& label, const MPoint& point, MVector direction, double distance,
                           int mode, CString name)
{
    MLabel* copy = renamedCopy(label, name);
    const double away = labelGap + distance;
    // The first of the three distances carries the half diagonal so that a label centred on its
    // anchor still clears the point. With distance 5 and a half diagonal of 40 they are 55, 15 and
    // 15.
    copy->placeByMode(point, direction.asUnitVector(), mode, away + copy->getHalfDiagonal(), away, away);
    // The pointer form hands this very copy to the shape. Passing the object itself would select
    // the overload that appends a second copy, and this one would stay without an owner.
    addElement(copy);
    return copy;
}

MLabel* MShape::labelAngleVertex(const MLabel& label, MPoint a, MPoint vertex, MPoint c, double distance,
                                 int mode, CString name, int reflex)
{
    MLabel* copy = renamedCopy(label, name);
    // The reflex flag is inverted on purpose: the bisector is that of the angle on the other side
    // of the arms, so the label of a 60 degree angle lands in the 300 degree region outside it.
    const MVector v = getAngleBisector(a, vertex, c, reflex == 0).asUnitVector();
    const double away = distance + labelGap;
    copy->placeByMode(vertex, v, mode, away, away, away);
    addElement(copy);
    return copy;
}

MLabel* MShape::labelInsideAngle(const MLabel& label, MPoint a, MPoint vertex, MPoint c, double distance,
                                 int mode, CString name, int reflex, int arcRadius)
{
    MLabel* copy = renamedCopy(label, name);
    if (mode == '<') {
        copy->setTextAlign(centredOnAnchor);
        // The point found is where the middle of the label's box sits when the box fits between
        // the arms, which is why the size is taken from the copy; the push then moves it further
        // from the vertex.
        const MPoint p = getClosestCenter(a, vertex, c, copy->getSize(), reflex);
        copy->m_anchor = pushedAway(vertex, p, distance);
    } else if (mode == 'A') {
        copy->setTextAlign(centredOnAnchor);
        const MTextSize typeset = copy->m_content.getSize(nullptr);
        const CRect ink = copy->m_content.getTrueOutputRect(1);
        // The fit uses the ink enlarged by 20 in each dimension, 10 on every side, instead of the
        // typeset box. Top minus bottom is the height because y grows upward here.
        const CSize inkBox(ink.right - ink.left + 20, ink.top - ink.bottom + 20);
        const MPoint p = getClosestCenter(a, vertex, c, inkBox, reflex);
        MPoint q = pushedAway(vertex, p, distance);
        // The centre of the inked rectangle, not of the typeset box, goes on the point found.
        q.x += double(typeset.width() / 2 + (ink.left - ink.right) / 2 - ink.left);
        // Both corrections are the middle of the typeset box minus the middle of the ink, the
        // vertical one measured from the baseline. With height 240, descent 60 and ink from 0 to
        // 140, the box's middle is at 60 and the ink's at 70, so the anchor moves by 120 - 70 - 0
        // - 60 = -10.
        q.y += double(typeset.height() / 2 + (ink.bottom - ink.top) / 2 - ink.bottom - typeset.descent());
        copy->m_anchor = q;
    } else {
        // Here arcRadius is a switch and not a length: any nonzero value takes the radius that
        // belongs to the angle's measure, and zero uses 40. With zero and distance 5 the label is
        // placed 40 + 10 + 5 = 55 from the vertex.
        const double radius = arcRadius ? getAngleArcRadius(getAngleMeasurement(a, vertex, c)) : 40;
        const MVector v = getAngleBisector(a, vertex, c, reflex).asUnitVector();
        const double away = radius + labelGap + distance;
        copy->placeByMode(vertex, v, mode, away, away, away);
    }
    addElement(copy);
    return copy;
}

MLabel* MShape::labelInsideAngle(const MLabel& label, const MAngle& angle, double distance, int mode,
                                 CString name, int arcRadius)
{
    return labelInsideAngle(label, angle.pointOnRay1, angle.vertex, angle.pointOnRay2, distance, mode, name,
                            angle.reflex, arcRadius);
}

MLabel* MShape::placeInsideAngleNearVertex(const MLabel& label, const MAngle& angle)
{
    // The last argument has no influence, because mode '<' doesn't read arcRadius.
    return labelInsideAngle(label, angle, angleLabelPush, '<', CString(), 0);
}

MLabel* MShape::labelAngleWithMeasure(const MAngle& angle, double measure, double step, int bracketIfRight)
{
    double m = measure > 0 ? measure : angle.getMeasure();
    if (step > 0)
        m = roundToNearestMultiple(m, step);
    // The test comes after the rounding, so an angle of 88 degrees with step 5 counts as 90 and
    // gets the bracket instead of a text.
    if (bracketIfRight && areEqual(m, 90, 4)) {
        addRightAngleBracket(angle, 1, 255, CString());
        return nullptr;
    }
    return placeInsideAngleNearVertex(geoLabel(m, CString("\xC2\xB0"), 9, 0), angle);
}

MLabel* MShape::labelAngleWithMeasure(MPoint a, MPoint vertex, MPoint c, double measure, double step,
                                      int bracketIfRight)
{
    return labelAngleWithMeasure(MAngle(a, vertex, c, 0), measure, step, bracketIfRight);
}

MLabel* MShape::labelAngleWithExpression(const MAngle& angle, MExpression variable, int value, int spread,
                                         int positiveOnly, int measure, int step)
{
    // Steps of 0, 1 or less all mean rounding to whole degrees, and the rounding is never given a
    // zero or negative step.
    if (step < 2)
        step = 1;
    const int target = targetMeasure(angle, measure, step);
    // The spread depends on the rounded target, so the target has to be settled first.
    spread = expressionSpread(spread, target, value);
    const MExpression expression = createBinomialWithValue(variable, value, target, spread, positiveOnly);
    return placeInsideAngleNearVertex(geoLabel(expression, CString(), 9, 0), angle);
}

// The lists run parallel: measures needs an entry for each angle, and numericParts one fewer than
// there are angles. The angles are only read during the call. Any number of angles other than two,
// three or four gives false.
bool MShape::labelAnglesWithExpressions(const std::vector<const MAngle*>& angles, const MExpression& variable,
                                        int value, int spread, const MExpression& relation,
                                        const std::vector<int>& measures, int step,
                                        const std::vector<int>& numericParts)
{
    if (step < 2)
        step = 1;
    std::vector<int> targets;
    int largest = 0;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        targets.push_back(targetMeasure(*angles[i], measures[i], step));
        largest = i == 0 ? targets.back() : std::max(largest, targets.back());
    }
    // One spread serves all the parts and follows the largest target: targets of 50, 60 and 70
    // with value 4 give 70 / 5 = 14.
    spread = expressionSpread(spread, largest, value);
    std::vector<MExpression> parts(angles.size());
    const MExpression at(value);
    auto target = [&targets](std::size_t i) { return MExpression(targets[i]); };
    int found = 0;
    if (angles.size() == 2)
        found = assembleAlgebraicParts(variable, at, target(0), target(1), parts[0], parts[1], spread,
                                       relation, numericParts[0]);
    else if (angles.size() == 3)
        found = assembleAlgebraicParts(variable, at, target(0), target(1), target(2), parts[0], parts[1],
                                       parts[2], spread, relation, numericParts[0], numericParts[1]);
    else if (angles.size() == 4)
        found = assembleAlgebraicParts(variable, at, target(0), target(1), target(2), target(3), parts[0],
                                       parts[1], parts[2], parts[3], spread, relation, numericParts[0],
                                       numericParts[1], numericParts[2]);
    // Labels are appended only after this test, so a failed search leaves the shape as it was.
    if (!found)
        return false;
    for (std::size_t i = 0; i < angles.size(); ++i) {
        // A part without the variable is shown as a plain measure, and a right angle among these
        // gets a bracket. The target is already a multiple of the step, so rounding it again there
        // changes nothing.
        if (parts[i].isNumeric())
            labelAngleWithMeasure(*angles[i], targets[i], step, 1);
        else
            placeInsideAngleNearVertex(geoLabel(parts[i], CString(), 9, 0), *angles[i]);
    }
    return true;
}

bool MShape::labelAnglesWithExpressions(const MAngle& a1, const MAngle& a2, MExpression variable, int value,
                                        int spread, int, MExpression relation, int m1, int m2, int step,
                                        int numericPart)
{
    // The order of the measures must match that of the angles; a measure of 0 or less lets that
    // angle use its own.
    return labelAnglesWithExpressions({&a1, &a2}, variable, value, spread, relation, {m1, m2}, step,
                                      {numericPart});
}

bool MShape::labelAnglesWithExpressions(const MAngle& a1, const MAngle& a2, const MAngle& a3,
                                        MExpression variable, int value, int spread, int,
                                        MExpression relation, int m1, int m2, int m3, int step, int numeric1,
                                        int numeric2)
{
    return labelAnglesWithExpressions({&a1, &a2, &a3}, variable, value, spread, relation, {m1, m2, m3}, step,
                                      {numeric1, numeric2});
}

bool MShape::labelAnglesWithExpressions(const MAngle& a1, const MAngle& a2, const MAngle& a3,
                                        const MAngle& a4, MExpression variable, int value, int spread, int,
                                        MExpression relation, int m1, int m2, int m3, int m4, int step,
                                        int numeric1, int numeric2, int numeric3)
{
    return labelAnglesWithExpressions({&a1, &a2, &a3, &a4}, variable, value, spread, relation,
                                      {m1, m2, m3, m4}, step, {numeric1, numeric2, numeric3});
}

MLabel* MShape::addToBottomLeft(const MMathList& text, int dx, int dy, CString name)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    // Measuring from the origin gives the box in the shape's own coordinates, in which the anchor
    // is set. This happens before the label is added, so the label doesn't influence its own
    // place.
    if (!getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 1))
        return nullptr;
    // A positive dy moves the label down: with minX -300, minY -200, dx 0 and dy 100 the anchor is
    // (-300, -300).
    auto* label = new MLabel(text, MPoint(double(minX) + dx, double(minY) - dy), 9, name);
    addElement(label);
    return label;
}
