/*
 * Builds a triangular prism from three base sides and a height, labels its edges and base
 * altitudes, and unfolds it into a flat net. The constructors with lengths choose a turn and tilt,
 * and build passes the turned triangle to createPrism, which supplies the faces the label methods
 * later look up. Those methods add to the prism itself, whereas drawNet is const and works from
 * the four stored lengths alone, so the pose has no effect on the net. Side and vertex numbers
 * carry the same meaning throughout: side 3 joins vertices 3 and 1, and side 2 lies opposite
 * vertex 1.
 */
#include "ridoreva/solids/MTriangularPrismEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MLabelledSolidSupport.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangularPrismEx, MPrism, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int triangularPrismRed = 255;

// The triangle of the three sides with vertex 1 at the origin and side 3 along the x axis.
MTriangle triangularPrismBase(double a, double b, double c)
{
    return MTriangle(c, a, b, 1, CString());
}

} // namespace

MTriangularPrismEx::MTriangularPrismEx(const CString& name)
    : MPrismEx(name + " Ex")
{
}

MTriangularPrismEx::MTriangularPrismEx(double side1, double side2, double side3, double prismHeight,
                                       const CString& name)
    : MPrismEx(name)
    , m_side1(side1)
    , m_side2(side2)
    , m_side3(side3)
    , m_prismHeight(prismHeight)
{
    createShape();
}

MTriangularPrismEx::MTriangularPrismEx(double side1, double side2, double side3, double prismHeight, bool,
                                       const CString& name)
    : MPrismEx(name)
    , m_side1(side1)
    , m_side2(side2)
    , m_side3(side3)
    , m_prismHeight(prismHeight)
{
    createShapeForSlice();
}

MTriangularPrismEx::MTriangularPrismEx(const MTriangularPrismEx& other)
    : MPrismEx(CString())
{
    *this = other;
}

MTriangularPrismEx& MTriangularPrismEx::operator=(const MTriangularPrismEx& other)
{
    if (&other == this)
        return *this;
    MPrism::operator=(other);
    m_side1 = other.m_side1;
    m_side2 = other.m_side2;
    m_side3 = other.m_side3;
    m_prismHeight = other.m_prismHeight;
    return *this;
}

void MTriangularPrismEx::initObject()
{
    m_side1 = 0;
    m_side2 = 0;
    m_side3 = 0;
    m_prismHeight = 0;
}

void MTriangularPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    serializeLabelledSolidVersion(ar);
    // Both branches must keep the same order of lengths, because the record holds bare values with
    // nothing to tell one from another.
    if (ar.IsStoring())
        ar << m_side1 << m_side2 << m_side3 << m_prismHeight;
    else
        for (double* length : {&m_side1, &m_side2, &m_side3, &m_prismHeight})
            readFigureLength(ar, *length);
}

void MTriangularPrismEx::createShape()
{
    const MTriangle base = triangularPrismBase(m_side1, m_side2, m_side3);
    const double a1 = base.getAngleMeasure(1);
    // The unturned base opens from the x axis by angle 1, so a turn of 90 minus half that angle
    // points its bisector along the y axis. The random part stays within a third of the angle: 60
    // degrees gives a spread of 20 and a turn from 40 to 80.
    const int spread = roundToInt(a1 / 3);
    const int r = getRandom(-spread, spread);
    const double turn = roundToInt(r + 90 - a1 / 2);
    build(turn, getRandom(45, 75));
}

void MTriangularPrismEx::createShapeForSlice()
{
    const MTriangle base = triangularPrismBase(m_side1, m_side2, m_side3);
    // The same middle turn without the random part, so equal sides give an equal pose: an angle of
    // 90 turns by 45. The tilt is the upper end of createShape's range.
    build(roundToInt(90 - base.getAngleMeasure(1) / 2), 75);
}

void MTriangularPrismEx::build(double turn, double tiltX)
{
    MTriangle base = triangularPrismBase(m_side1, m_side2, m_side3);
    base.rotate(MPoint(0, 0), turn);
    createPrism(base, m_prismHeight, tiltX, 0, CString(), 0);
}

MLabel* MTriangularPrismEx::labelSide(int i, const MLabel& label)
{
    if (i < 1 || i > 3)
        return nullptr;
    MPolygon* face = i == 2 ? getTopFace() : getBaseFace();
    return face ? labelBesideSegment(face->getSide(i), label, 1, 0.5) : nullptr;
}

MLabel* MTriangularPrismEx::labelHeight(const MLabel& label)
{
    return labelBesideSegment(getEdgeOnBorder(), label, 1, 0.5);
}

MLabel* MTriangularPrismEx::labelBaseHeightFromPoint1(const MLabel& label)
{
    return labelBaseHeightFrom(1, label);
}

MLabel* MTriangularPrismEx::labelBaseHeightFromPoint2(const MLabel& label)
{
    return labelBaseHeightFrom(2, label);
}

MLabel* MTriangularPrismEx::labelBaseHeightFrom(int vertex, const MLabel& label)
{
    MPolygon* base = getBaseFace();
    // Both triangles are needed, the drawn one for positions and the flat one for proportions, so
    // this is settled before anything is added.
    if (!base || base->getVertexCount() != 3 || m_flatBase.getVertexCount() != 3)
        return nullptr;
    // From vertex 1 to side 2, bracket toward vertex 3, measured to vertex 2; from vertex 2 to side 3,
    // bracket toward vertex 1, measured to vertex 3.
    const int side = vertex == 1 ? 2 : 3;
    const int bracketVertex = vertex == 1 ? 3 : 1;
    const int measuredVertex = vertex == 1 ? 2 : 3;
    // Tilting distorts angles, so the foot of the altitude can't be found by a right angle in the
    // drawn base. Its relative position is taken from the flat triangle and applied to the drawn
    // side. For sides 3, 4 and 5, the altitude from vertex 2 meets side 3 at 1.8 from vertex 1 and
    // 3.2 from vertex 3.
    const MTriangle flat(m_flatBase.getPoint(1), m_flatBase.getPoint(2), m_flatBase.getPoint(3), CString());
    const MLineSegment* opposite = base->getSide(side);
    if (!opposite)
        return nullptr;
    const MPoint v = base->getPoint(vertex);
    const MPoint foot = opposite->getPointAt(flat.getFootOfAltitudeAsPercent(vertex));
    MLineSegment* altitude = newMeasurementSegment(v, foot);
    altitude->addRightAngleBracket(v, foot, base->getPoint(bracketVertex), 0.7, triangularPrismRed, CString());
    addElement(altitude);

    const MVector u = altitude->asUnitVector();
    const MVector w = opposite->asUnitVector();
    // This distance scales the leader; only the gap of 25 from the altitude is fixed. With d =
    // 100, p1 lies 30 from p0, and p3 lies 130 back against the side's direction and then 30 to
    // the right.
    const double d = dist(foot, base->getPoint(measuredVertex));
    const MPoint p0 = altitude->getPointAt(0.7) + u.rotate(90) * 25;
    const MPoint p1 = p0 + u.rotate(80) * (0.3 * d);
    const MPoint p3 = p0 - w * (1.3 * d) + MVector(0.3 * d, 0);
    const MPoint p2((p1.x + p3.x) / 2, (p1.y + p3.y) / 2);
    return hangLabelOnCurve(*base, p0, p1, p2, p3, label, 30);
}

MShape* MTriangularPrismEx::drawNet(MLabel side1Label, MLabel side2Label, MLabel side3Label, MLabel heightLabel,
                                    MLabel baseHeightLabel, int placement, MShape** outline) const
{
    const double a = m_side1;
    const double b = m_side2;
    const double c = m_side3;
    const double h = m_prismHeight;
    if (placement > 2 || !sidesFormTriangle(a, b, c))
        return nullptr;
    const double perimeter = a + b + c;
    auto net = std::make_unique<MShape>(CString());
    // The strip stands along the y axis, h wide, with sides 3, 2 and 1 stacked upward. Sides 3, 4
    // and 5 give r1 from 0 to 5, r2 from 5 to 9 and r3 from 9 to 12.
    auto* r1 = new MRectangle(0, h, c, 0, CString());
    auto* r2 = new MRectangle(0, h, b + c, c, CString());
    auto* r3 = new MRectangle(0, h, perimeter, b + c, CString());
    net->addElement(r3);
    net->addElement(r2);
    net->addElement(r1);
    MShape* plain = nullptr;
    // The outline is copied while the net holds bare rectangles, and each triangle is handed to it
    // before being labelled. Moving this below the labelling would put labels into the outline.
    if (outline) {
        plain = new MShape(*net);
        *outline = plain;
    }
    const MLabel* sideLabels[3] = {&side1Label, &side2Label, &side3Label};
    MRectangle* stripFaces[3] = {r3, r2, r1};
    for (int i = 0; i < 3; ++i) {
        if (netLabelIsGiven(*sideLabels[i]))
            labelBesideSegment(stripFaces[i]->getSide(2), *sideLabels[i], 0, 0.5);
    }
    if (netLabelIsGiven(heightLabel))
        labelBesideSegment(r3->getSide(1), heightLabel, 1, 0.5);

    const MTriangle flat = triangularPrismBase(a, b, c);
    // Placement 2 keeps side 2 for both triangles and 0 attaches both by the longest side.
    // Placement 1, like a negative one, draws the two sides independently, so the triangles may
    // sit on different faces.
    int k1 = 2;
    int k2 = 2;
    if (placement == 0) {
        k1 = k2 = flat.getLongestSide();
    } else if (placement != 2) {
        k1 = getRandom(1, 3);
        k2 = getRandom(1, 3);
    }

    // The lower triangle rolls from the left edge of R1 up along the strip to the face of its side k1.
    auto* lower = new MTriangle(flat);
    lower->rotate(MPoint(0, 0), 90);
    // Each roll pivots on the corner shared with the next face and lays the next side on the
    // strip's edge. For sides 3, 4 and 5, the first turns about (0, 5) by 36.87 - 180 = -143.13
    // degrees and brings side 2 onto 5 to 9; the second turns about (0, 9) by -90 and brings side
    // 1 onto 9 to 12.
    if (k1 <= 2)
        lower->rotate(lower->getPoint(3), lower->getAngleMeasure(3) - 180);
    if (k1 == 1)
        lower->rotate(lower->getPoint(2), lower->getAngleMeasure(2) - 180);
    net->addElement(lower);
    if (plain)
        plain->addElement(*lower);

    // The upper one is its mirror image in the strip's middle line, rolled the other way.
    auto* upper = new MTriangle(flat);
    upper->rotate(MPoint(0, 0), 90);
    // Mirroring in x = h / 2 carries the triangle from the strip's edge at x = 0 to the one at x =
    // h.
    upper->reflectAcross(MSimpleLineSegment(MPoint(h / 2, 0), MPoint(h / 2, 1000), CString()));
    if (k2 <= 2)
        upper->rotate(upper->getPoint(2), 180 - upper->getAngleMeasure(2));
    if (k2 == 1)
        upper->rotate(upper->getPoint(1), 180 - upper->getAngleMeasure(1));
    net->addElement(upper);
    if (plain)
        plain->addElement(*upper);

    // The side number a triangle was attached by is skipped, as the strip already carries that
    // length.
    for (int i = 1; i <= 3; ++i) {
        if (!netLabelIsGiven(*sideLabels[i - 1]))
            continue;
        if (i != k1)
            labelBesideSegment(lower->getSide(i), *sideLabels[i - 1], 1, 0.5);
        if (i != k2)
            labelBesideSegment(upper->getSide(i), *sideLabels[i - 1], 1, 0.5);
    }

    if (netLabelIsGiven(baseHeightLabel)) {
        // From vertex 1 to side 2 when attached by side 2, else from vertex 2 to side 3. When the foot lies
        // farther from the compared vertex than the other reference, the mark turns one way and the label goes
        // on the left; otherwise the mark turns the other way and the label goes on the right.
        const bool fromFirst = placement == 2;
        const int start = fromFirst ? 1 : 2;
        const MPoint v = lower->getPoint(start);
        const MPoint foot =
            lower->getSide(fromFirst ? 2 : 3)->getPointAt(flat.getFootOfAltitudeAsPercent(start));
        const bool farther = fromFirst ? dist(foot, lower->getPoint(2)) > dist(foot, v)
                                       : dist(foot, lower->getPoint(3)) > dist(foot, lower->getPoint(1));
        const int toward = fromFirst ? (farther ? 3 : 2) : (farther ? 1 : 3);
        const int labelSide = farther ? 1 : 0;
        MLineSegment* altitude = newMeasurementSegment(v, foot);
        altitude->addRightAngleBracket(v, foot, lower->getPoint(toward), 0.7, triangularPrismRed, CString());
        altitude->labelSide(baseHeightLabel, labelSide, 0.65, 0, 40, CString(), 0);
        lower->addElement(altitude);
    }
    // Net and outline go through one call so that they stay aligned; plain is null when no outline
    // was asked for.
    turnNetUpright(*net, plain);
    net->setDescription(netDescriptionOf(
        "A flattened net: three rectangles side by side, with a triangle attached above and a triangle attached "
        "below.",
        {&side1Label, &side2Label, &side3Label, &heightLabel, &baseHeightLabel}));
    return net.release();
}
