/*
 * Shared drawing steps for labelled solids and their nets: dashed red measures with right-angle
 * brackets, curved leaders carrying labels, checks on sizes and the spoken description of a net.
 * The drawing functions look up the face or side they need first and answer null before adding
 * anything when it is missing. What they draw is added to the face or pyramid passed in, so the
 * pointers they return are for further styling or labelling and are not the caller's to delete.
 * The leaders are all built by hangLabelOnCurve.
 */
#include "ridoreva/solids/MLabelledSolidSupport.h"

#include "core/CArchive.h"
#include "core/CString.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MPyramid.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>

namespace {

constexpr unsigned int labelledSolidRecordVersion = 1;
// The same value MCone writes as 0x0000FF for its altitude bracket.
constexpr unsigned int labelledSolidRed = 255;
constexpr int labelledSolidMaxVertices = 100;

} // namespace

// Only a version number is stored, with no fields after it. It must be called at the same place
// when storing and loading, or the values that follow are read out of step.
void serializeLabelledSolidVersion(CArchive& ar)
{
    if (ar.IsStoring())
        ar << labelledSolidRecordVersion;
    else
        readRecordVersion(ar, labelledSolidRecordVersion);
}

// Accepts a null segment, so the result of a lookup can be passed on unchecked.
MLabel* labelBesideSegment(MLineSegment* segment, const MLabel& label, int side, double t)
{
    if (!segment)
        return nullptr;
    return segment->labelSide(label, side, t, 0, 40, CString(), 0);
}

// The segment belongs to the caller until it is added to a figure.
MLineSegment* newMeasurementSegment(const MPoint& from, const MPoint& to)
{
    auto* segment = new MLineSegment(from, to, CString());
    applyMeasurementStyle(*segment);
    return segment;
}

MPointElement* newMeasurementDot(const MPoint& at, double thicknessFactor)
{
    auto* dot = new MPointElement(at, CString());
    dot->m_style.setColor(int(labelledSolidRed), 255);
    dot->m_style.scaleThickness(thicknessFactor);
    return dot;
}

MLineSegment* addApothemToFace(MPolygon& face, int side, int towardVertex, double dotThickness)
{
    const MLineSegment* target = face.getSide(side);
    if (face.getVertexCount() < 1 || !target)
        return nullptr;
    const MPoint centre = face.getCenter();
    const MPoint middle = target->getMidpoint();
    MLineSegment* apothem = newMeasurementSegment(centre, middle);
    // The bracket's corner is at the side's middle, with one arm back to the centre and the other
    // toward the given vertex. That vertex should be an end of the same side, or the second arm
    // leaves the side.
    apothem->addRightAngleBracket(centre, middle, face.getPoint(towardVertex), 0.7, labelledSolidRed, CString());
    face.addElement(apothem);
    // A thickness of 0 or less leaves the centre unmarked.
    if (dotThickness > 0)
        face.addElement(newMeasurementDot(centre, dotThickness));
    return apothem;
}

MLabel* hangLabelOnCurve(MShape& owner, const MPoint& p0, const MPoint& p1, const MPoint& p2, const MPoint& p3,
                         const MLabel& label, double distance)
{
    auto* leader = new MBezierFigure(CString());
    // The curve runs from p0 to p3, with p1 and p2 only bending it. The arrow sits at p0, beside
    // the measure, and the label at p3.
    leader->addSpline(p0, p1, p2, p3);
    leader->addOutwardArrowAtStart(0.75);
    MLabel* placed = leader->labelEndPoint(label, distance, 40, CString());
    owner.addElement(leader);
    return placed;
}

MLabel* drawBaseApothemWithLeader(MPolygon* base, const MLabel& label, double dotThickness)
{
    const int n = base ? base->getVertexCount() : 0;
    if (n < 3)
        return nullptr;
    const MLineSegment* last = base->getSide(n);
    MLineSegment* apothem = addApothemToFace(*base, n, n, dotThickness);
    // last is the same side that addApothemToFace looks up, so when either is null nothing has
    // been added to the base.
    if (!last || !apothem)
        return nullptr;
    const MVector u = apothem->asUnitVector();
    const double length = last->getLength();
    // u points from the centre to the last side. The leader starts 20 beside the apothem's middle
    // and leaves the base near the side's end. For a side of 300, p2 lies 50 and p3 120 beyond the
    // same point of the side, so the curve ends heading straight out along u.
    const MPoint p0 = apothem->getMidpoint() + u.rotate(-90) * 20;
    const MPoint p1 = last->getPointAt(0.75) - u * 150;
    const MPoint p2 = last->getPointAt(0.9) + u * 50;
    const MPoint p3 = last->getPointAt(0.9) + u * (0.4 * length);
    return hangLabelOnCurve(*base, p0, p1, p2, p3, label, 0);
}

MLabel* labelFaceSide(MPolygon* face, int side, const MLabel& label, int withDimensionLine)
{
    MLineSegment* target = face ? face->getSide(side) : nullptr;
    if (!target)
        return nullptr;
    if (!withDimensionLine)
        return labelBesideSegment(target, label, 1, 0.5);
    // The dimension line runs parallel to the side, 80 to its left. Pulling both ends in by 30
    // makes it 140 long for a side of 200; this is done before the arrows are put on its ends.
    const MVector out = target->asUnitVector().rotate(90) * 80;
    auto* line = new MLineSegment(target->getPoint1() + out, target->getPoint2() + out, CString());
    line->extendEnd1(-30);
    line->extendEnd2(-30);
    line->addOutwardArrowAtBothEnds(0.8, 0);
    face->addElement(line);
    return labelBesideSegment(line, label, 1, 0.5);
}

MLabel* drawPyramidHeight(MPyramid& pyramid, const MLabel& label, const MPoint& bracketToward, int turn)
{
    // A pyramid needs its base and at least one more child before it has an apex to measure from.
    MPolygon* base = pyramid.getBaseFace();
    if (!base || base->getVertexCount() < 1 || pyramid.count() < 2)
        return nullptr;
    const MPoint apex = pyramid.getTop();
    const MPoint foot = base->getCenter();
    MLineSegment* height = newMeasurementSegment(apex, foot);
    height->addRightAngleBracket(apex, foot, bracketToward, 0.7, labelledSolidRed, CString());
    pyramid.addElement(height);
    const MVector u = height->asUnitVector();
    const double length = height->getLength();
    const MPoint p = height->getPointAt(0.4);
    // turn is 1 or -1 and picks the side of the height the leader hangs on. The angles grow from
    // 90 to 170, so the curve swings back up toward the apex. For an upright height of 200, p is
    // 80 below the apex and the end is 100 from p, almost straight up, about 18 above the apex.
    return hangLabelOnCurve(*base, p + u.rotate(90 * turn) * 25, p + u.rotate(95 * turn) * (0.2 * length),
                            p + u.rotate(135 * turn) * (0.3 * length), p + u.rotate(170 * turn) * (0.5 * length),
                            label, 0);
}

MLineSegment* addPyramidSlantHeight(MPyramid& pyramid, int side)
{
    MPolygon* base = pyramid.getBaseFace();
    const MLineSegment* target = base ? base->getSide(side) : nullptr;
    if (!target || pyramid.count() < 2)
        return nullptr;
    const MPoint apex = pyramid.getTop();
    const MPoint middle = target->getMidpoint();
    MLineSegment* slant = newMeasurementSegment(apex, middle);
    // The bracket's corner is where the slant height meets the base side, with one arm along that
    // side.
    slant->addRightAngleBracket(apex, middle, target->getPoint1(), 0.7, labelledSolidRed, CString());
    pyramid.addElement(slant);
    return slant;
}

MLabel* hangSlantHeightLabel(MPyramid& pyramid, const MLineSegment& slant, const MLabel& label, int turn)
{
    MPolygon* base = pyramid.getBaseFace();
    if (!base)
        return nullptr;
    // turn must be 1 or -1; it mirrors the start offset and the horizontal steps together. From p0
    // the leader ends 500 sideways and 300 up, whatever the size of the pyramid, and its last step
    // is level.
    const MPoint p0 = slant.getPointAt(0.6) + slant.asUnitVector().rotate(90 * turn) * 25;
    const MPoint p1 = p0 + MVector(200 * turn, 200);
    const MPoint p2 = p1 + MVector(200 * turn, 100);
    const MPoint p3 = p2 + MVector(100 * turn, 0);
    return hangLabelOnCurve(*base, p0, p1, p2, p3, label, 30);
}

bool sidesFormTriangle(double a, double b, double c)
{
    if (!std::isfinite(a) || !std::isfinite(b) || !std::isfinite(c))
        return false;
    // The comparisons are strict, so a flat triangle fails: 3, 4, 5 passes and 3, 4, 7 does not.
    return a > 0 && b > 0 && c > 0 && a < b + c && b < a + c && c < a + b;
}

// Both ends are included: 3 and 100 pass, 2 and 101 do not.
bool netVertexCountIsUsable(int n)
{
    return n >= 3 && n <= labelledSolidMaxVertices;
}

// Net and outline turn about the same point by the same angle, so they still coincide afterwards.
// outline may be null.
void turnNetUpright(MShape& net, MShape* outline)
{
    net.rotate(MPoint(0, 0), 90);
    if (outline)
        outline->rotate(MPoint(0, 0), 90);
}

CString netDescriptionOf(const CString& sentence, std::initializer_list<const MLabel*> labels)
{
    // Labels with no text are skipped and leave no stray comma. The sentence "A net." with the
    // texts "5", "" and "3" becomes "A net.  Labeled measurements: 5, 3."; with no texts it is
    // returned unchanged. The pointers themselves must not be null.
    CString spoken;
    for (const MLabel* label : labels) {
        const CString text = label->vnDescribe(1);
        if (text.IsEmpty())
            continue;
        if (!spoken.IsEmpty())
            spoken += ", ";
        spoken += text;
    }
    CString description(sentence);
    if (!spoken.IsEmpty())
        description += CString("  Labeled measurements: ") + spoken + ".";
    return description;
}
