/*
 * Builds a pyramid on a triangle from three side lengths and an apex height, hangs labels and
 * measured lines on it, and lays out its flat net. The four lengths are the shared state: the
 * building constructors store them and then run build, which poses a triangle and hands it to
 * createPyramid. The labelling methods work on the drawn base face, while drawNet starts afresh
 * from the lengths and leaves the pyramid unchanged. Copying, archiving and scaling therefore have
 * to carry the lengths along with the drawing.
 */
#include "ridoreva/solids/MTriangularPyramidEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MLabelledSolidSupport.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MTriangularPyramidEx, MPyramid, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int triangularPyramidRed = 255;

// Law of cosines: the angle (degrees) between sides b and c of the triangle b, c, opposite.
double triangularPyramidAngle(double b, double c, double opposite)
{
    // Lengths that cannot meet push the cosine outside -1 to 1, and acos then gives NaN; drawNet
    // relies on that to detect a face it cannot lay out.
    return std::acos((b * b + c * c - opposite * opposite) / (2 * b * c)) * 180 / M_PI;
}

} // namespace

// Builds nothing and leaves the four lengths at zero. An empty name still becomes " Ex", while the
// building constructors use the name as given.
MTriangularPyramidEx::MTriangularPyramidEx(const CString& name)
    : MPyramidEx(name + " Ex")
{
}

MTriangularPyramidEx::MTriangularPyramidEx(double side1, double side2, double side3, double apexHeight,
                                           const CString& name)
    : MPyramidEx(name)
    , m_side1(side1)
    , m_side2(side2)
    , m_side3(side3)
    , m_apexHeight(apexHeight)
{
    build(false);
}

MTriangularPyramidEx::MTriangularPyramidEx(double side1, double side2, double side3, double apexHeight, bool,
                                           const CString& name)
    : MPyramidEx(name)
    , m_side1(side1)
    , m_side2(side2)
    , m_side3(side3)
    , m_apexHeight(apexHeight)
{
    build(true);
}

MTriangularPyramidEx::MTriangularPyramidEx(const MTriangularPyramidEx& other)
    : MPyramidEx(CString())
{
    *this = other;
}

MTriangularPyramidEx& MTriangularPyramidEx::operator=(const MTriangularPyramidEx& other)
{
    if (&other == this)
        return *this;
    // The pyramid's own numbers come along, so that a copy keeps its volume.
    MPyramid::operator=(other);
    m_side1 = other.m_side1;
    m_side2 = other.m_side2;
    m_side3 = other.m_side3;
    m_apexHeight = other.m_apexHeight;
    return *this;
}

// Resets the measurements alone; whatever has been drawn is not touched here.
void MTriangularPyramidEx::initObject()
{
    m_side1 = 0;
    m_side2 = 0;
    m_side3 = 0;
    m_apexHeight = 0;
}

void MTriangularPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeLabelledSolidVersion(ar);
    // The order of the four numbers is the archive format: the loading loop reads them back in the
    // same sequence, so a change to one branch has to be made in the other.
    if (ar.IsStoring())
        ar << m_side1 << m_side2 << m_side3 << m_apexHeight;
    else
        for (double* length : {&m_side1, &m_side2, &m_side3, &m_apexHeight})
            readFigureLength(ar, *length);
}

// drawNet works from the stored lengths, so they must follow the drawing: sides 3, 4, 5 and height
// 2 scaled by 2 give a net for 6, 8, 10 and height 4.
void MTriangularPyramidEx::scale(double factor)
{
    m_side1 *= factor;
    m_side2 *= factor;
    m_side3 *= factor;
    m_apexHeight *= factor;
    MPyramidEx::scale(factor);
}

void MTriangularPyramidEx::build(bool slice)
{
    // The sides go in as 3, 1, 2, just as in drawNet; the two calls must agree, or the pyramid and
    // its net would number their sides differently.
    MTriangle base(m_side3, m_side1, m_side2, 1, CString());
    const double angle = base.getMeasureAngle1();
    double turn = 0;
    if (slice) {
        turn = roundToInt(75 - angle / 2);
    } else {
        const int spread = roundToInt(angle / 3);
        // Subtracting half the angle points the bisector at vertex 1 straight up before the random
        // part is added. With three equal sides the angle is 60 and the spread 20, so the turn
        // lies between 40 and 80; the slice pose has a fixed turn of 45.
        turn = roundToInt(getRandom(-spread, spread) + 90 - angle / 2);
    }
    base.rotate(MPoint(0, 0), turn);
    base.recenterAtOrigin();
    createPyramid(base, m_apexHeight, slice ? 75 : getRandom(45, 75), CString());
}

MLabel* MTriangularPyramidEx::labelSide(int i, const MLabel& label, int withDimensionLine)
{
    if (i < 1 || i > 3)
        return nullptr;
    return labelFaceSide(getBaseFace(), i, label, withDimensionLine);
}

MLabel* MTriangularPyramidEx::drawAndLabelHeight(const MLabel& label)
{
    // The face is tested before its centre is read, so a pyramid without a base returns null with
    // nothing drawn.
    const MPolygon* base = getBaseFace();
    if (!base)
        return nullptr;
    return drawPyramidHeight(*this, label, base->getCenter() + MVector(100, 0), 1);
}

MLabel* MTriangularPyramidEx::drawAndLabelSlantHeight(int i, const MLabel& label, int flip)
{
    if (i < 1 || i > 3)
        return nullptr;
    MLineSegment* slant = addPyramidSlantHeight(*this, i);
    return slant ? hangSlantHeightLabel(*this, *slant, label, flip ? -1 : 1) : nullptr;
}

MLabel* MTriangularPyramidEx::drawAndLabelBaseHight(const MLabel& label)
{
    MPolygon* base = getBaseFace();
    const MLineSegment* side1 = base && base->getVertexCount() == 3 ? base->getSide(1) : nullptr;
    // All the parts are checked before the altitude is created, so a null result leaves the
    // pyramid as it was.
    if (!side1 || m_flatBase.getVertexCount() != 3 || count() < 2)
        return nullptr;
    // The foot of the perpendicular, found on the flat base and carried to the drawn side: the midpoint of
    // side 1 is the foot only when sides 2 and 3 are equal.
    const MTriangle flat(m_flatBase.getPoint(1), m_flatBase.getPoint(2), m_flatBase.getPoint(3), CString());
    const MPoint top = base->getPoint(3);
    // The foot is passed on as a fraction of side 1, because the tilt changes angles but not the
    // proportions along a line. With sides 14, 13 and 15 it lies 9/14, about 0.64, of the way from
    // vertex 1 to vertex 2.
    const MPoint foot = side1->getPointAt(flat.getFootOfAltitudeAsPercent(3));
    MLineSegment* altitude = newMeasurementSegment(top, foot);
    altitude->addRightAngleBracket(top, foot, base->getPoint(1), 0.7, triangularPyramidRed, CString());
    addElement(altitude);
    const MVector u = altitude->asUnitVector();
    const double length = side1->getLength();
    // The leader starts 25 units off the altitude, three tenths of the way down from vertex 3. Its
    // other points grow with the drawn side 1, at 200, 300 and 400 units for a side of 1000, and
    // the change from 90 to 120 degrees makes it bend.
    const MPoint p0 = altitude->getPointAt(0.3) + u.rotate(90) * 25;
    return hangLabelOnCurve(*base, p0, p0 + u.rotate(90) * (0.2 * length), p0 + u.rotate(120) * (0.3 * length),
                            p0 + u.rotate(120) * (0.4 * length), label, 30);
}

// Works in the plane: each face is unfolded about its base side by finding where its apex lands.
// The placement is tested at the start and not used again, so the values that pass give the same
// net.
MShape* MTriangularPyramidEx::drawNet(MLabel side1Label, MLabel side2Label, MLabel side3Label, MLabel slant1Label,
                                      MLabel slant2Label, MLabel slant3Label, MLabel baseHeightLabel, int placement,
                                      MShape** outline) const
{
    if (placement > 1 || !sidesFormTriangle(m_side1, m_side2, m_side3) || !std::isfinite(m_apexHeight))
        return nullptr;
    const double sides[3] = {m_side1, m_side2, m_side3};
    auto base = std::make_unique<MTriangle>(m_side3, m_side1, m_side2, 1, CString());
    // The turn comes before the centre and vertices are read, since every later position is taken
    // from the turned base.
    base->rotateSideToTop(2);
    const MPoint centre = base->getCenter();
    double edges[3];
    for (int i = 0; i < 3; ++i) {
        const double r = dist(centre, base->getPoint(i + 1));
        // The lateral edge is the hypotenuse over the apex height and the distance from the centre
        // to the vertex. For a base with sides of 6 and a height of 2, that distance squared is
        // 12, so each edge is 4.
        edges[i] = std::sqrt(m_apexHeight * m_apexHeight + r * r);
    }
    MPoint apexes[3];
    for (int i = 0; i < 3; ++i) {
        // Face i lies between the edges from vertices i + 1 and i + 2, wrapping back to vertex 1
        // after 3. In the example above the cosine is (36 + 16 - 16) / 48 = 0.75, so the edge is
        // turned about 41.4 degrees from the side.
        const double angle = triangularPyramidAngle(sides[i], edges[i], edges[(i + 1) % 3]);
        // A height whose square overflows also ends here as NaN. Nothing has been stored in
        // outline yet, and the smart pointer frees the base.
        if (!std::isfinite(angle))
            return nullptr;
        apexes[i] = base->getPoint(i + 1) + base->getSide(i + 1)->asUnitVector().rotate(angle) * edges[i];
    }
    MTriangle* faces[3];
    for (int i = 0; i < 3; ++i) {
        // The apex goes in as vertex 1, which is why addAltitudeFromPoint1 gives the slant height
        // further down.
        faces[i] = new MTriangle(apexes[i], base->getPoint((i + 1) % 3 + 1), base->getPoint(i + 1), CString());
        base->addElement(faces[i]);
    }
    MShape* plain = nullptr;
    if (outline) {
        // Taken after the faces are attached but before any label or altitude, so the outline
        // shows the bare net. No failure return follows, so outline is set only when a net is
        // returned.
        plain = new MShape(static_cast<const MShape&>(*base));
        *outline = plain;
    }

    const MLabel* sideLabels[3] = {&side1Label, &side2Label, &side3Label};
    const MLabel* slantLabels[3] = {&slant1Label, &slant2Label, &slant3Label};
    // A base side's label goes inside the base when its face carries a slant height.
    for (int i = 0; i < 3; ++i) {
        if (netLabelIsGiven(*sideLabels[i]))
            labelBesideSegment(base->getSide(i + 1), *sideLabels[i], netLabelIsGiven(*slantLabels[i]) ? 0 : 1, 0.5);
    }
    const MPoint middle1 = base->getSide(1)->getMidpoint();
    const MPoint middle2 = base->getSide(2)->getMidpoint();
    const MPoint middle3 = base->getSide(3)->getMidpoint();
    if (netLabelIsGiven(baseHeightLabel)) {
        MLineSegment* altitude = base->addAltitudeFromPoint3(0);
        // A side that already is the altitude gets no second drawing.
        if (altitude && altitude != base->getSide(2) && altitude != base->getSide(3)) {
            applyMeasurementStyle(*altitude);
            altitude->addRightAngleBracket(altitude->getPoint1(), altitude->getPoint2(), base->getPoint(2), 0.7,
                                           triangularPyramidRed, CString());
            const MPoint mid = altitude->getMidpoint();
            altitude->labelSide(baseHeightLabel, dist(mid, middle3) > dist(mid, middle2) ? 1 : 0, 0.65, 0, 40,
                                CString(), 0);
        }
    }
    for (int i = 0; i < 3; ++i) {
        if (!netLabelIsGiven(*slantLabels[i]))
            continue;
        MLineSegment* altitude = faces[i]->addAltitudeFromPoint1(0);
        if (!altitude)
            continue;
        applyMeasurementStyle(*altitude);
        // The bracket needs a point on the face's own base side. Vertex 2 is an end of sides 1 and
        // 2 but not of side 3, so the third face uses vertex 3.
        altitude->addRightAngleBracket(altitude->getPoint1(), altitude->getPoint2(), base->getPoint(i == 2 ? 3 : 2),
                                       0.7, triangularPyramidRed, CString());
        const MPoint mid = altitude->getMidpoint();
        altitude->labelSide(*slantLabels[i], dist(mid, middle1) > dist(mid, middle3) ? 1 : 0, 0.65, 0, 40,
                            CString(), 0);
    }
    auto net = std::make_unique<MShape>(CString());
    net->addElement(base.release());
    net->setDescription(netDescriptionOf(
        "A flattened net: a triangle with a triangle attached to each of its three sides.",
        {&side1Label, &side2Label, &side3Label, &slant1Label, &slant2Label, &slant3Label, &baseHeightLabel}));
    return net.release();
}
