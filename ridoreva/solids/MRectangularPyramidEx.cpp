/*
 * Draws a labelled rectangular pyramid and, separately, its flattened net. The constructors store
 * the sizes and call build, which projects the base and records in m_mirrored whether the picture
 * was reflected. The height and slant labels read that flag to choose their direction, so it has
 * to travel with the drawing through copies and records. drawNet uses the stored sizes and not the
 * projected picture.
 */
#include "ridoreva/solids/MRectangularPyramidEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MLabelledSolidSupport.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRectangularPyramidEx, MPyramid, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int rectangularPyramidRed = 255;

MPoint rectangularPyramidMidpoint(const MPolygon& face, int side)
{
    // A missing side gives the origin in place of a null dereference.
    const MLineSegment* segment = face.getSide(side);
    return segment ? segment->getMidpoint() : MPoint(0, 0);
}

} // namespace

MRectangularPyramidEx::MRectangularPyramidEx(const CString& name)
    : MPyramidEx(name + " Ex")
{
}

MRectangularPyramidEx::MRectangularPyramidEx(double length, double width, double apexHeight, const CString& name)
    : MPyramidEx(name)
    , m_length(length)
    , m_width(width)
    , m_apexHeight(apexHeight)
{
    // Drawn before the call, so that the turn takes its random number ahead of the tilt; argument
    // order would not guarantee that.
    const int turn = getRandom(35, 55, 0);
    build(turn, getRandom(45, 75, 0), true);
}

MRectangularPyramidEx::MRectangularPyramidEx(double length, double width, double apexHeight, bool,
                                             const CString& name)
    : MPyramidEx(name)
    , m_length(length)
    , m_width(width)
    , m_apexHeight(apexHeight)
{
    // A fixed pose, turned 30 and tilted 75 degrees, with mirroring ruled out.
    build(30, 75, false);
}

MRectangularPyramidEx::MRectangularPyramidEx(const MRectangularPyramidEx& other)
    : MPyramidEx(CString())
{
    *this = other;
}

MRectangularPyramidEx& MRectangularPyramidEx::operator=(const MRectangularPyramidEx& other)
{
    if (&other == this)
        return *this;
    // The pyramid's own numbers come along, so that a copy keeps its volume.
    MPyramid::operator=(other);
    m_length = other.m_length;
    m_width = other.m_width;
    m_apexHeight = other.m_apexHeight;
    m_mirrored = other.m_mirrored;
    return *this;
}

void MRectangularPyramidEx::initObject()
{
    // Resets this class's fields only; the drawn children and the pyramid's height and flat base
    // are left alone.
    m_length = 0;
    m_width = 0;
    m_apexHeight = 0;
    m_mirrored = 0;
}

void MRectangularPyramidEx::Serialize(CArchive& ar)
{
    MPyramid::Serialize(ar);
    serializeLabelledSolidVersion(ar);
    if (ar.IsStoring()) {
        ar << m_length << m_width << m_apexHeight << static_cast<unsigned int>(m_mirrored);
    } else {
        unsigned int mirrored = 0;
        readFigureLength(ar, m_length);
        readFigureLength(ar, m_width);
        readFigureLength(ar, m_apexHeight);
        ar >> mirrored;
        // The flag is stored as an unsigned int, and any non-zero value read back becomes 1.
        m_mirrored = mirrored ? 1 : 0;
    }
}

void MRectangularPyramidEx::build(double turn, double tiltX, bool mayMirror)
{
    MRectangle base(m_length, m_width, CString());
    base.rotate(MPoint(0, 0), turn);
    createPyramid(base, m_apexHeight, tiltX, CString());
    // meetsChance is not called when mirroring is ruled out, so that pose uses no random number
    // here.
    m_mirrored = mayMirror && meetsChance(50) ? 1 : 0;
    if (m_mirrored)
        reflectAcrossYAxis();
}

MLabel* MRectangularPyramidEx::labelLength(const MLabel& label, int withDimensionLine)
{
    return labelFaceSide(getBaseFace(), 1, label, withDimensionLine);
}

MLabel* MRectangularPyramidEx::labelWidth(const MLabel& label, int withDimensionLine)
{
    return labelFaceSide(getBaseFace(), 4, label, withDimensionLine);
}

MLabel* MRectangularPyramidEx::drawAndLabelHeight(const MLabel& label)
{
    const MPolygon* base = getBaseFace();
    if (!base)
        return nullptr;
    // Mirroring exchanges left and right, so both the base side aimed at and the sign of the
    // direction change with it.
    const MPoint toward = rectangularPyramidMidpoint(*base, m_mirrored ? 1 : 3);
    return drawPyramidHeight(*this, label, toward, m_mirrored ? -1 : 1);
}

MLabel* MRectangularPyramidEx::drawAndLabelSlantHeightFromLength(const MLabel& label)
{
    MLineSegment* slant = addPyramidSlantHeight(*this, 1);
    return slant ? hangSlantHeightLabel(*this, *slant, label, m_mirrored ? 1 : -1) : nullptr;
}

MLabel* MRectangularPyramidEx::drawAndLabelSlantHeightFromWidth(const MLabel& label)
{
    MLineSegment* slant = addPyramidSlantHeight(*this, 4);
    if (!slant)
        return nullptr;
    const int turn = m_mirrored ? -1 : 1;
    // Starts 25 off the slant line, 70 percent of the way along it. The three steps add up to 650
    // sideways and 350 upward, so the curve ends at p0 + (650, 350), or p0 + (-650, 350) when
    // mirrored.
    const MPoint p0 = slant->getPointAt(0.7) + slant->asUnitVector().rotate(90 * turn) * 25;
    const MPoint p1 = p0 + MVector(300 * turn, 250);
    const MPoint p2 = p1 + MVector(250 * turn, 100);
    const MPoint p3 = p2 + MVector(100 * turn, 0);
    return hangLabelOnCurve(*getBaseFace(), p0, p1, p2, p3, label, 30);
}

MShape* MRectangularPyramidEx::drawNet(MLabel lengthLabel, MLabel widthLabel, MLabel slantFromLengthLabel,
                                       MLabel slantFromWidthLabel, int placement, MShape** outline,
                                       bool baseLabelsInside) const
{
    if (placement > 1)
        return nullptr;
    const double l = m_length;
    const double w = m_width;
    const double h = m_apexHeight;
    // The slant height of a face on a length side spans half the width, and the other way round.
    // For l = 18, w = 10 and h = 12, slantL is 13 and slantW is 15.
    const double slantL = std::sqrt(w * w / 4 + h * h);
    const double slantW = std::sqrt(h * h + l * l / 4);
    // Half the apex angle of each kind of face, in degrees: about 34.7 and 18.4 for the sizes
    // above.
    const double halfL = std::atan(l / (2 * slantL)) * 180 / M_PI;
    const double halfW = std::atan(w / (2 * slantW)) * 180 / M_PI;
    // Both kinds of face share this edge length: 13 * 13 + 9 * 9 and 15 * 15 + 5 * 5 both give
    // 250, so edge is about 15.8.
    const double edge = std::sqrt(slantL * slantL + l * l / 4);
    const MPoint origin(0, 0);

    auto net = std::make_unique<MShape>(CString());
    auto base = std::make_unique<MRectangle>(l, w, CString());
    MShape* plain = nullptr;
    if (placement != 1) {
        // The star layout: each apex sits one slant height out from the middle of its side. With
        // the sizes above the star is 10 + 2 * 13 = 36 wide and 18 + 2 * 15 = 48 high.
        const MPoint q1 = rectangularPyramidMidpoint(*base, 1) + MVector(-slantL, 0);
        const MPoint q3 = rectangularPyramidMidpoint(*base, 3) + MVector(slantL, 0);
        const MPoint q2 = rectangularPyramidMidpoint(*base, 2) + MVector(0, slantW);
        const MPoint q4 = rectangularPyramidMidpoint(*base, 4) + MVector(0, -slantW);
        const std::pair<int, MPoint> sides[8] = {{1, q1}, {2, q1}, {3, q3}, {4, q3},
                                                 {2, q2}, {3, q2}, {4, q4}, {1, q4}};
        // The triangles become children of the rectangle, so copying or adding the rectangle takes
        // the whole star along.
        for (const auto& [vertex, apex] : sides)
            base->addElement(new MSimpleLineSegment(base->getPoint(vertex), apex, CString()));
        if (outline) {
            plain = new MShape(static_cast<const MShape&>(*base));
            *outline = plain;
        }
        // The rectangle runs clockwise, so its right side, 0, is inside and its left side, 1, is
        // outside. This choice affects the star layout only.
        const int lengthSide = baseLabelsInside ? 1 : 3;
        const int widthSide = baseLabelsInside ? 2 : 4;
        const int labelSide = baseLabelsInside ? 0 : 1;
        if (netLabelIsGiven(widthLabel))
            labelBesideSegment(base->getSide(widthSide), widthLabel, labelSide, 0.5);
        if (netLabelIsGiven(lengthLabel))
            labelBesideSegment(base->getSide(lengthSide), lengthLabel, labelSide, 0.5);
        const struct
        {
            const MLabel* label;
            int side;
            MPoint apex;
            double at;
        } slants[2] = {{&slantFromLengthLabel, 1, q1, 0.2}, {&slantFromWidthLabel, 2, q2, 0.3}};
        for (const auto& slant : slants) {
            if (!netLabelIsGiven(*slant.label))
                continue;
            // The measure runs from base side to apex, so at 0.2 or 0.3 its label stays near the
            // base, where the triangle is wider.
            const MPoint middle = rectangularPyramidMidpoint(*base, slant.side);
            MLineSegment* measure = newMeasurementSegment(middle, slant.apex);
            labelBesideSegment(measure, *slant.label, 0, slant.at);
            measure->addRightAngleBracket(slant.apex, middle, base->getPoint(slant.side), 0.7,
                                          rectangularPyramidRed, CString());
            base->addElement(measure);
        }
        net->addElement(base.release());
    } else {
        // Four faces clockwise around the apex, face 1 symmetric about the negative x axis.
        const MVector start(-edge, 0);
        // The first edge of the fan is drawn before the loop; each pass then adds the next edge
        // and the base line joining the two, which closes one face.
        MPoint previous = origin + start.rotate(halfL);
        net->addElement(new MSimpleLineSegment(origin, previous, CString()));
        // The first turn is a half angle because v starts on face 1's axis; the rest are full apex
        // angles. With the sizes above the base corners lie at about 34.7, -34.7, -71.6, -141 and
        // -177.8 degrees from that axis.
        const double turns[4] = {-halfL, -2 * halfW, -2 * halfL, -2 * halfW};
        MVector v = start;
        for (double turn : turns) {
            v = v.rotate(turn);
            const MPoint next = origin + v;
            net->addElement(new MSimpleLineSegment(origin, next, CString()));
            net->addElement(new MSimpleLineSegment(previous, next, CString()));
            previous = next;
        }
        // Sets the rectangle's side 3 against face 1's base line at x = -slantL. Turning it about
        // point 3, the corner faces 1 and 2 share, then brings side 2 onto face 2's base line.
        base->translate(-w - slantL, -l / 2);
        base->rotate(base->getPoint(3), -(90 + halfL + halfW));
        // Kept because release() empties base, while the labels below still need the rectangle.
        MRectangle* placed = base.get();
        net->addElement(base.release());
        // Done after the rectangle has joined the net, so that it turns too. Face 2's axis ends on
        // the negative x axis, and the apex stays at the origin, which the measures below rely on.
        net->rotate(origin, halfL + halfW);
        if (outline) {
            // Copied once the net is in its final position and before labels or measures are
            // added.
            plain = new MShape(*net);
            *outline = plain;
        }
        if (netLabelIsGiven(widthLabel))
            labelBesideSegment(placed->getSide(4), widthLabel, 1, 0.5);
        if (netLabelIsGiven(lengthLabel))
            labelBesideSegment(placed->getSide(3), lengthLabel, 1, 0.5);
        if (netLabelIsGiven(slantFromWidthLabel)) {
            // Side 2 is the side shared with face 2, so its middle, read after the turn, is the
            // foot of that face's slant height.
            const MPoint middle = rectangularPyramidMidpoint(*placed, 2);
            MLineSegment* measure = newMeasurementSegment(middle, origin);
            labelBesideSegment(measure, slantFromWidthLabel, 0, 0.3);
            measure->addRightAngleBracket(origin, middle, placed->getPoint(2), 0.7, rectangularPyramidRed,
                                          CString());
            placed->addElement(measure);
        }
        if (netLabelIsGiven(slantFromLengthLabel)) {
            // The middle of face 1's base edge, turned with the net.
            const MPoint middle = origin + MVector(-slantL, 0).rotate(halfL + halfW);
            MLineSegment* measure = newMeasurementSegment(middle, origin);
            measure->addRightAngleBracket(origin, middle, placed->getPoint(3), 0.7, rectangularPyramidRed,
                                          CString());
            placed->addElement(measure);
            const MVector u = measure->asUnitVector();
            // This label hangs on a leader that starts 25 beside the measure, 40 percent of the
            // way along, and is half of l long.
            const MPoint from = measure->getPointAt(0.4) + u.rotate(-90) * 25;
            auto* leader = new MLineSegment(from, from + u.rotate(-70) * (0.5 * l), CString());
            leader->addOutwardArrowAtP1(0.7, 0);
            leader->labelEndpointP2(slantFromLengthLabel, 0, 40, CString());
            placed->addElement(leader);
        }
    }
    net->setDescription(netDescriptionOf(
        "A flattened net: a rectangle with a triangle attached to each of its four sides.",
        {&lengthLabel, &widthLabel, &slantFromLengthLabel, &slantFromWidthLabel}));
    return net.release();
}
