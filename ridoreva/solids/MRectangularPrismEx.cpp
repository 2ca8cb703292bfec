/*
 * Draws a labelled box and, separately, its flattened net. The constructors store the three
 * lengths before calling build, which makes the flat rectangle, has createPrism project it and may
 * mirror the result. The side and height labels attach to that drawing, whereas drawNet works from
 * the stored lengths alone and leaves the box unchanged.
 */
#include "ridoreva/solids/MRectangularPrismEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/solids/MLabelledSolidSupport.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <memory>

// Names MPrism as the parent because the direct base, MPrismEx, has no class record.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MRectangularPrismEx, MPrism, 1, CRuntimeClass::Ownership::ownsDeclared)

MRectangularPrismEx::MRectangularPrismEx(const CString& name)
    : MPrismEx(name + " Ex")
{
}

MRectangularPrismEx::MRectangularPrismEx(double length, double width, double prismHeight, const CString& name)
    : MPrismEx(name)
    , m_length(length)
    , m_width(width)
    , m_prismHeight(prismHeight)
{
    // Drawn in its own statement because C++ leaves the order of evaluating arguments open; this
    // way the turn takes its random number before the tilt does.
    const int turn = getRandom(35, 55);
    build(turn, getRandom(45, 75), true);
}

MRectangularPrismEx::MRectangularPrismEx(double length, double width, double prismHeight, bool,
                                         const CString& name)
    : MPrismEx(name)
    , m_length(length)
    , m_width(width)
    , m_prismHeight(prismHeight)
{
    build(35, 75, false);
}

MRectangularPrismEx::MRectangularPrismEx(const MRectangularPrismEx& other)
    : MPrismEx(CString())
{
    *this = other;
}

MRectangularPrismEx& MRectangularPrismEx::operator=(const MRectangularPrismEx& other)
{
    if (&other == this)
        return *this;
    // MPrism's operator is enough for the inherited part, as MPrismEx adds no fields.
    MPrism::operator=(other);
    m_length = other.m_length;
    m_width = other.m_width;
    m_prismHeight = other.m_prismHeight;
    return *this;
}

void MRectangularPrismEx::initObject()
{
    // Clears these lengths only; the drawing, the flat base and the prism's own height stay as
    // they are.
    m_length = 0;
    m_width = 0;
    m_prismHeight = 0;
}

void MRectangularPrismEx::Serialize(CArchive& ar)
{
    // The version and the lengths come after the prism's record here, and the loop reads the
    // lengths in the order they were stored.
    MPrism::Serialize(ar);
    serializeLabelledSolidVersion(ar);
    if (ar.IsStoring())
        ar << m_length << m_width << m_prismHeight;
    else
        for (double* length : {&m_length, &m_width, &m_prismHeight})
            readFigureLength(ar, *length);
}

void MRectangularPrismEx::build(double turn, double tiltX, bool mayMirror)
{
    MRectangle base(m_length, m_width, CString());
    base.rotate(MPoint(0, 0), turn);
    createPrism(base, m_prismHeight, tiltX, 0, CString(), 0);
    // Without mayMirror the test stops early, so no random number is used up.
    if (mayMirror && meetsChance(50))
        reflectAcrossYAxis();
}

MLabel* MRectangularPrismEx::labelLength(const MLabel& label)
{
    MPolygon* base = getBaseFace();
    return base ? labelBesideSegment(base->getSide(1), label, 1, 0.5) : nullptr;
}

MLabel* MRectangularPrismEx::labelWidth(const MLabel& label)
{
    MPolygon* base = getBaseFace();
    return base ? labelBesideSegment(base->getSide(4), label, 1, 0.5) : nullptr;
}

int MRectangularPrismEx::getHeightEdgeNumber() const
{
    // Rounding first makes areas such as 24 and 24.3 choose the same edge. Comparing with != 0
    // also counts a negative odd value as odd, since its remainder is -1.
    const int q = roundToInt(nonRand(roundToInt(m_flatBase.getArea())));
    return q % 2 != 0 ? 4 : 2;
}

MLabel* MRectangularPrismEx::labelHeight(const MLabel& label)
{
    const int edge = getHeightEdgeNumber();
    return labelBesideSegment(getEdge(edge), label, edge == 2 ? 1 : 0, 0.5);
}

MShape* MRectangularPrismEx::drawNet(MLabel lengthLabel, MLabel widthLabel, MLabel heightLabel, int placement,
                                     MShape** outline) const
{
    if (placement > 1)
        return nullptr;
    // With l = 5, w = 3 and h = 2 the strip is 3 wide, its faces meet at y = 5, 7 and 12, and it
    // ends at y = 14.
    const double l = m_length;
    const double w = m_width;
    const double h = m_prismHeight;
    auto net = std::make_unique<MShape>(CString());
    // From the bottom up: a base face, a side, the other base face, the other side.
    auto* r1 = new MRectangle(0, w, l, 0, CString());
    auto* r2 = new MRectangle(0, w, l + h, l, CString());
    auto* r3 = new MRectangle(0, w, 2 * l + h, l + h, CString());
    auto* r4 = new MRectangle(0, w, 2 * l + 2 * h, 2 * l + h, CString());
    for (MRectangle* face : {r4, r3, r2, r1})
        net->addElement(face);

    auto* e1 = new MRectangle(-h, 0, 2 * l + h, l + h, CString());
    auto* e2 = new MRectangle(w, w + h, 2 * l + h, l + h, CString());
    // k1 and k2 count the strip's faces from the top: 1 is r4, 2 is r3, 3 is r2, 4 is r1. The end
    // faces are made beside r3, so 2 needs no turn.
    int k1 = 2;
    int k2 = 2;
    if (placement != 0) {
        k1 = getRandom(1, 4);
        k2 = getRandom(1, 4);
    }
    // Each end face rolls over its corners along its edge of the strip, from beside R3 to its own face.
    if (k1 == 1)
        e1->rotate(e1->getPoint(2), -90);
    if (k1 >= 3)
        e1->rotate(e1->getPoint(3), 90);
    // Choice 4 passes both tests and rolls twice. With the lengths above, the first roll about (0,
    // 7) puts e1 at y 5 to 7 beside r2; the second, about (0, 5), puts it at y 0 to 5 beside r1.
    if (k1 == 4)
        e1->rotate(e1->getPoint(4), 90);
    if (k2 == 1)
        e2->rotate(e2->getPoint(1), 90);
    if (k2 >= 3)
        e2->rotate(e2->getPoint(4), -90);
    if (k2 == 4)
        e2->rotate(e2->getPoint(3), -90);
    net->addElement(e1);
    net->addElement(e2);

    MShape* plain = nullptr;
    if (outline) {
        // Copied before the labels are added, so the outline has the six faces without them.
        plain = new MShape(*net);
        *outline = plain;
    }
    // Beside R4 or R2 an end face's cross edges are as long as the base; beside R3 or R1 as the height.
    const auto crossSideIsLength = [](int k) { return k == 1 || k == 3; };
    if (netLabelIsGiven(lengthLabel)) {
        labelBesideSegment(r3->getSide(2), lengthLabel, 0, 0.5);
        labelBesideSegment(r1->getSide(2), lengthLabel, 0, 0.5);
        if (crossSideIsLength(k1))
            labelBesideSegment(e1->getSide(4), lengthLabel, 1, 0.5);
        if (crossSideIsLength(k2))
            labelBesideSegment(e2->getSide(4), lengthLabel, 1, 0.5);
    }
    if (netLabelIsGiven(heightLabel)) {
        labelBesideSegment(r4->getSide(2), heightLabel, 0, 0.5);
        labelBesideSegment(r2->getSide(2), heightLabel, 0, 0.5);
        if (!crossSideIsLength(k1))
            labelBesideSegment(e1->getSide(3), heightLabel, 1, 0.5);
        if (!crossSideIsLength(k2))
            labelBesideSegment(e2->getSide(3), heightLabel, 1, 0.5);
    }
    // One width label is enough, because the strip is w wide along its whole length.
    if (netLabelIsGiven(widthLabel))
        labelBesideSegment(r4->getSide(1), widthLabel, 1, 0.5);
    turnNetUpright(*net, plain);
    net->setDescription(
        netDescriptionOf("A flattened net of six rectangles.", {&lengthLabel, &widthLabel, &heightLabel}));
    return net.release();
}
