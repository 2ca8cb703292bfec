/*
 * Draws a tilted regular pyramid from stored measurements, hangs measurement labels on it, and
 * unfolds it into one of two nets. Construction stores the numbers, projects the base and apex,
 * and may mirror the result; the mirror flag is kept because the leader methods read it later to
 * choose their bending side. The label methods look up parts of the drawn children, whereas the
 * net derives its lengths and angles from the side count, side and height alone. Both net layouts
 * end by handing the base polygon to the net.
 */
#include "ridoreva/solids/MPolygonPyramidEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MLabelledSolidSupport.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPolygonPyramidEx, MPyramid, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int polygonPyramidRed = 255;

double polygonPyramidDegrees(double radians)
{
    return radians * 180 / M_PI;
}

} // namespace

MPolygonPyramidEx::MPolygonPyramidEx(const CString& name)
    : MPyramidEx(name + " Ex")
{
}

MPolygonPyramidEx::MPolygonPyramidEx(int sides, double sideLength, double apexHeight, const CString& name)
    : MPyramidEx(name)
    , m_sides(sides)
    , m_sideLength(sideLength)
    , m_apexHeight(apexHeight)
{
    createShape();
}

MPolygonPyramidEx::MPolygonPyramidEx(const MPolygonPyramidEx& other)
    : MPyramidEx(CString())
{
    *this = other;
}

MPolygonPyramidEx& MPolygonPyramidEx::operator=(const MPolygonPyramidEx& other)
{
    if (&other == this)
        return *this;
    // The pyramid's own numbers come along, so that a copy keeps its volume.
    MPyramid::operator=(other);
    m_sides = other.m_sides;
    m_sideLength = other.m_sideLength;
    m_apexHeight = other.m_apexHeight;
    // Without the flag, a copy of a mirrored pyramid would bend its leaders as if it were not
    // mirrored.
    m_mirrored = other.m_mirrored;
    return *this;
}

void MPolygonPyramidEx::initObject()
{
    m_sides = 0;
    m_sideLength = 0;
    m_apexHeight = 0;
    m_mirrored = 0;
}

void MPolygonPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeLabelledSolidVersion(ar);
    if (ar.IsStoring()) {
        // The loading branch reads these in the same order: sides, side length, height, mirror
        // flag.
        ar << static_cast<unsigned int>(m_sides) << m_sideLength << m_apexHeight
           << static_cast<unsigned int>(m_mirrored);
    } else {
        unsigned int sides = 0;
        unsigned int mirrored = 0;
        ar >> sides;
        readFigureLength(ar, m_sideLength);
        readFigureLength(ar, m_apexHeight);
        ar >> mirrored;
        m_sides = static_cast<int>(sides);
        // Any nonzero stored word becomes 1, so the flag stays 0 or 1 after loading.
        m_mirrored = mirrored ? 1 : 0;
    }
}

void MPolygonPyramidEx::createShape()
{
    // A side count no polygon can have leaves the pyramid without children rather than looping on it.
    if (!netVertexCountIsUsable(m_sides))
        return;
    MPolygon base(m_sides, m_sideLength, CString());
    base.rotate(MPoint(0, 0), getRandom(5, 10, 0));
    createPyramid(base, m_apexHeight, getRandom(40, 65, 0), CString());
    // The outcome is stored as well as applied, since the drawn points alone do not tell the
    // leader methods about it.
    m_mirrored = meetsChance(50) ? 1 : 0;
    if (m_mirrored)
        reflectAcrossYAxis();
}

MLabel* MPolygonPyramidEx::labelBaseEdge(const MLabel& label)
{
    MPolygon* base = getBaseFace();
    return base ? labelBesideSegment(base->getSide(base->getVertexCount() - 1), label, 1, 0.5) : nullptr;
}

MLabel* MPolygonPyramidEx::drawAndLabelHeight(const MLabel& label)
{
    const MPolygon* base = getBaseFace();
    const MLineSegment* last = base ? base->getSide(base->getVertexCount()) : nullptr;
    if (!last)
        return nullptr;
    // A point 100 back from the base centre, parallel to the last side, gives the bracket its
    // direction. With the centre at (50, 40) and the side running along (1, 0), it is (-50, 40).
    const MPoint toward = base->getCenter() - last->asUnitVector() * 100;
    return drawPyramidHeight(*this, label, toward, m_mirrored ? -1 : 1);
}

MLabel* MPolygonPyramidEx::drawAndLabelApothem(const MLabel& label)
{
    return drawBaseApothemWithLeader(getBaseFace(), label, 0.7);
}

MLabel* MPolygonPyramidEx::drawAndLabelSlantHeight(const MLabel& label)
{
    MLineSegment* slant = addPyramidSlantHeight(*this, 1);
    // The sign is the opposite of the one used for the height, so the two leaders leave their
    // segments on opposite turns in either pose.
    return slant ? hangSlantHeightLabel(*this, *slant, label, m_mirrored ? 1 : -1) : nullptr;
}

MShape* MPolygonPyramidEx::drawNet(MLabel baseEdgeLabel, MLabel apothemLabel, MLabel slantHeightLabel,
                                   int placement, MShape** outline) const
{
    const int n = m_sides;
    if (placement > 1 || !netVertexCountIsUsable(n))
        return nullptr;
    const double s = m_sideLength;
    const double h = m_apexHeight;
    // Half a side over the tangent of half the central angle. For n = 4, s = 6, h = 4 the apothem
    // is 3, the slant height 5, half the apex angle about 30.96 degrees and the lateral edge about
    // 5.83. With a positive height the slant exceeds the apothem, so n apex angles stay below 360
    // degrees and the fan cannot overlap itself.
    const double apothem = 0.5 * s / std::tan(M_PI / n);
    const double slant = std::sqrt(h * h + apothem * apothem);
    const double halfApex = polygonPyramidDegrees(std::atan(s / (2 * slant)));
    const double apexAngle = 2 * halfApex;
    const double edge = std::sqrt(slant * slant + s * s / 4);
    const MPoint origin(0, 0);

    auto net = std::make_unique<MShape>(CString());
    auto base = std::make_unique<MPolygon>(n, s, CString());
    MShape* plain = nullptr;
    if (placement != 1) {
        if (outline) {
            // Taken while the base is still bare. From here on, triangle edges are added to both
            // shapes, but labels and measuring segments to the base only.
            plain = new MShape(static_cast<const MShape&>(*base));
            *outline = plain;
        }
        // Leads from the middle of a side to the tip of its triangle. It is turned before each
        // use, so side 1 gets it one step on and side n gets (0, -slant) again after the full
        // circle.
        MVector v(0, -slant);
        for (int i = 1; i <= n; ++i) {
            v = v.rotate(-360.0 / n);
            const MPoint first = base->getPoint(i);
            const MPoint second = base->getPoint(modAdd(i, 1, n));
            const MPoint middle = base->getSide(i)->getMidpoint();
            const MPoint apex = middle + v;
            base->addElement(new MLineSegment(first, apex, CString()));
            base->addElement(new MLineSegment(second, apex, CString()));
            if (plain) {
                plain->addElement(new MLineSegment(first, apex, CString()));
                plain->addElement(new MLineSegment(second, apex, CString()));
            }
            // One triangle is enough for the slant height. The base edge label uses side n - 1 and
            // the apothem side n, so with n of at least 3 the three measurements sit at different
            // sides.
            if (i == 1 && netLabelIsGiven(slantHeightLabel)) {
                MLineSegment* measure = newMeasurementSegment(apex, middle);
                measure->addRightAngleBracket(apex, middle, first, 0.7, polygonPyramidRed, CString());
                base->addElement(measure);
                const MVector u = measure->asUnitVector();
                // The leader's offsets are meant for a side of 300 and scale with it: a side of
                // 150 halves them. The gap of 25 and the label distance of 30 stay fixed.
                const double k = s / 300;
                const MPoint p0 = measure->getPointAt(0.75) + u.rotate(90) * 25;
                const MPoint p1 = p0 + MVector(-50, 100) * k;
                const MPoint p2 = p1 + MVector(-50, 50) * k;
                const MPoint p3 = p2 + MVector(-100, 0) * k;
                hangLabelOnCurve(*base, p0, p1, p2, p3, slantHeightLabel, 30);
            }
        }
        if (netLabelIsGiven(baseEdgeLabel))
            labelBesideSegment(base->getSide(n - 1), baseEdgeLabel, 1, 0.5);
        if (netLabelIsGiven(apothemLabel)) {
            if (MLineSegment* measure = addApothemToFace(*base, n, 1, 0.7))
                labelBesideSegment(measure, apothemLabel, 1, 0.5);
        }
    } else {
        // The one-based face that will carry the base.
        const int k = getRandom(1, n, 0);
        if (outline) {
            plain = new MShape(CString());
            *outline = plain;
        }
        // The net and the outline each receive a segment of their own, so later additions to one
        // do not touch the other.
        const auto addEdge = [&](const MPoint& a, const MPoint& b) {
            net->addElement(new MSimpleLineSegment(a, b, CString()));
            if (plain)
                plain->addElement(new MSimpleLineSegment(a, b, CString()));
        };
        // The fan opens from the left of the apex at the origin. This first edge plus two per face
        // makes 2n + 1 segments, because neighbouring faces share an edge.
        MPoint previous(-edge, 0);
        addEdge(origin, previous);
        // Keeps the slant height off the face that carries the base: k = 1 gives face 3, which
        // exists because n is at least 3, and k = 4 gives face 3 as well.
        const int slantFace = k == 1 ? 3 : k - 1;
        for (int i = 1; i <= n; ++i) {
            // Turning the previous edge about the apex keeps its length, so each face is isosceles
            // with legs equal to the lateral edge.
            const MPoint next = origin + MVector(origin, previous).rotate(-apexAngle);
            addEdge(origin, next);
            addEdge(previous, next);
            if (i == slantFace && netLabelIsGiven(slantHeightLabel)) {
                const MPoint middle((previous.x + next.x) / 2, (previous.y + next.y) / 2);
                MLineSegment* measure = newMeasurementSegment(origin, middle);
                measure->addRightAngleBracket(origin, middle, next, 0.7, polygonPyramidRed, CString());
                net->addElement(measure);
                const MVector u = measure->asUnitVector();
                const double length = measure->getLength();
                const MPoint p0 = measure->getPointAt(0.8) + u.rotate(90) * 25;
                hangLabelOnCurve(*net, p0, p0 + u.rotate(60) * (0.2 * length), p0 + u.rotate(30) * (0.25 * length),
                                 p0 + u.rotate(15) * (0.4 * length), slantHeightLabel, 30);
            }
            previous = next;
        }
        // The base rolls onto the base edge of face k, outside the fan.
        base->translate(-edge - s, 0);
        // 90 - halfApex is the angle at the foot of a face, and 360 / n the polygon's exterior
        // angle. Their difference swings the base about its vertex n until a side lies along the
        // base edge of face 1. For n = 4 and halfApex 30.96 the turn is -30.96 degrees.
        base->rotate(base->getPoint(n), 90 - halfApex - 360.0 / n);
        // Then it travels around the apex to face k, by nothing for k = 1 and by two apex angles
        // for k = 3.
        base->rotate(origin, -(k - 1) * apexAngle);
        if (plain)
            plain->addElement(*base);
        if (netLabelIsGiven(baseEdgeLabel))
            labelBesideSegment(base->getSide(n - 1), baseEdgeLabel, 0, 0.5);
        if (netLabelIsGiven(apothemLabel)) {
            if (MLineSegment* measure = addApothemToFace(*base, 2, 3, 0.7))
                labelBesideSegment(measure, apothemLabel, 1, 0.5);
        }
    }
    // Until here the base belongs to its own pointer; the net takes it over in both layouts,
    // together with whatever was added to it.
    net->addElement(base.release());

    CString sentence;
    sentence.Format("A flattened net: a %i-sided polygon with a triangle attached to each side.", n);
    net->setDescription(netDescriptionOf(sentence, {&baseEdgeLabel, &apothemLabel, &slantHeightLabel}));
    return net.release();
}
