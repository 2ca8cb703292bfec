/*
 * Supplies the steps that drawn solids share: line styles, marks on a base face, measured segments
 * in an ellipse, and labels with or without a leader. A measurement takes two calls:
 * addEllipseMeasure appends the segment to the solid, then placeMeasurementLabel reads its length
 * and midpoint and either labels it directly or turns to hangLabelOnLeader. No state is kept
 * between calls; what is drawn goes into the solid or face passed in, except the polygon of
 * newTurnedRectangle.
 */
#include "ridoreva/solids/MSolidSupport.h"

#include "core/CSize.h"
#include "core/CString.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MLabelledSolidSupport.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr unsigned int solidHiddenColour = 0x646464;
constexpr unsigned int solidMeasureColour = 0x0000FF;
constexpr int solidDashedStyle = 1;

void applyDashedStyle(MRidorevaElement& element, unsigned int colour)
{
    element.m_style.setStyle(solidDashedStyle);
    element.m_style.setColor(int(colour), 255);
    // Setting m_style reaches just the element itself, so a shape has to hand the style on or its
    // parts would keep their old look.
    if (auto* shape = dynamic_cast<MShape*>(&element))
        shape->passDownStyle();
}

} // namespace

void applyHiddenLineStyle(MRidorevaElement& element)
{
    applyDashedStyle(element, solidHiddenColour);
}

void applyMeasurementStyle(MRidorevaElement& element)
{
    applyDashedStyle(element, solidMeasureColour);
}

CString solidEdgeName(const CString& solidName, int i)
{
    CString name;
    name.Format("%s Edge %i", static_cast<const char*>(solidName), i);
    return name;
}

bool solidAngleIsZero(double degrees)
{
    return std::fabs(degrees) < 1e-13;
}

MPolygon* newTurnedRectangle(double a, double b, double turn, const CString& name)
{
    auto* rectangle = new MRectangle(a, b, name + " Intial Base");
    rectangle->recenterAtOrigin();
    rectangle->rotate(MPoint(0, 0), turn);
    return rectangle;
}

MShape* bracketFourCorners(MPolygon* face, double size, unsigned int colour)
{
    if (!face || face->getVertexCount() != 4)
        return nullptr;
    MShape* last = nullptr;
    for (int corner = 1; corner <= 4; ++corner)
        last = face->addRightAngleBracketToAngle(corner, size, colour);
    return last;
}

void tickOppositeSidesInPlane(MPolygon* face, int firstCount, int secondCount, double size,
                              unsigned int colour)
{
    if (!face || face->getVertexCount() != 4)
        return;
    // A tick is drawn across the vector it is given: along side 2 for sides 1 and 3, and the other way.
    const MVector acrossFirst = face->getSide(2)->asUnitVector().rotate(90);
    // The quarter turn cancels the one in the drawing: a tick across the turned vector runs
    // parallel to the neighbouring side.
    const MVector acrossSecond = face->getSide(1)->asUnitVector().rotate(90);
    face->getSide(1)->addTickMarks(firstCount, 0.5, size, colour, acrossFirst);
    face->getSide(3)->addTickMarks(firstCount, 0.5, size, colour, acrossFirst);
    face->getSide(2)->addTickMarks(secondCount, 0.5, size, colour, acrossSecond);
    face->getSide(4)->addTickMarks(secondCount, 0.5, size, colour, acrossSecond);
}

MLineSegment* addEllipseMeasure(MShape& solid, const MSimpleEllipse& ellipse, bool diameter, CString name,
                                const char* defaultSuffix)
{
    if (name.IsEmpty())
        name = solid.getName() + defaultSuffix;
    const MPoint start = diameter ? ellipse.m_points[0] : ellipse.getCenter();
    auto* segment = new MLineSegment(start, ellipse.m_points[6], name);
    applyMeasurementStyle(*segment);
    solid.addElement(segment);
    return segment;
}

MLabel* hangLabelOnLeader(MShape& solid, const MPoint& start, const MVector& s1, const MVector& s2,
                          const MVector& s3, const MLabel& label)
{
    // Each step starts where the last one ended: steps (0, -36), (36, -18) and (72, 0) put the
    // label's end of the curve at (108, -54) from the start.
    const MPoint p2 = start + s1;
    const MPoint p3 = p2 + s2;
    const MPoint p4 = p3 + s3;
    auto* curve = new MBezierFigure(CString());
    curve->addSpline(start, p2, p3, p4);
    curve->addOutwardArrowAtStart(0.75);
    MLabel* placed = curve->labelEndPoint(label, 30, 40, CString());
    solid.addElement(curve);
    return placed;
}

MLabel* placeMeasurementLabel(MShape& solid, MLineSegment& segment, const MLabel& label, double a, double b,
                              double scaleMeasure, const MeasurementLeader& leader)
{
    const CSize size = label.getSize();
    // With sphereRadiusLeader, a 40 by 20 label and a segment of 100, x is 20 + 25 + 50 = 95 and y
    // is 10 + 145 = 155. Half axes 100 and 200 give 0.90 + 0.60, so the label goes on the leader;
    // a segment of 200 with half axes 200 and 400 gives about 0.68 and fits.
    double x = size.cx / 2.0 + leader.extraX;
    if (leader.addHalfLength)
        x += segment.getLength() / 2;
    const double y = size.cy / 2.0 + leader.extraY;
    // A flat or empty ellipse holds nothing: the label then always hangs on the leader.
    const bool fits = a > 0 && b > 0 && (x / a) * (x / a) + (y / b) * (y / b) < 1;
    if (fits)
        return segment.labelSide(label, 0, 0.5, 0, 40, CString(), 0);

    const MPoint start = segment.getMidpoint() + segment.asUnitVector().rotate(-90) * 25;
    // The floor of 180 keeps the leader from shrinking with a small solid: at factor 0.004 a
    // measure of 100 still gives 0.72, while 250 gives 1.
    const double k = leader.factor * std::max(scaleMeasure, 180.0);
    return hangLabelOnLeader(solid, start, MVector(leader.v1x, leader.v1y) * k,
                             MVector(leader.v2x, leader.v2y) * k, MVector(leader.v3x, leader.v3y) * k, label);
}

bool netLabelIsGiven(const MLabel& label)
{
    // Text that prints nothing (the print window's blank labels) is no label: it would draw the measure
    // line it belongs to and take room beside the net.
    if (label.m_content.count() == 0)
        return false;
    // Trimming trailing spaces reduces a label of nothing but spaces to an empty string, so it
    // counts as not given.
    CString printed = label.m_content.print();
    printed.TrimRight(" ");
    return !printed.IsEmpty();
}

CString netDescription(const char* sentence, const MLabel& first, const MLabel& second, const MLabel& third)
{
    return netDescriptionOf(sentence, {&first, &second, &third});
}
