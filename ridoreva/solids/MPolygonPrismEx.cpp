/*
 * Keeps three measurements of a regular prism and uses them twice: once to fill the shape with a
 * projected drawing, once to lay out a flat net. The measuring constructor stores the numbers and
 * hands them to the inherited builder. The label methods then pick sides and edges out of the
 * drawn children, so they find nothing until that has run. The net is computed from the stored
 * numbers alone, so neither the tilt nor the labels of the drawing reach it.
 */
#include "ridoreva/solids/MPolygonPrismEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/solids/MLabelledSolidSupport.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <memory>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPolygonPrismEx, MPrism, 1, CRuntimeClass::Ownership::ownsDeclared)

MPolygonPrismEx::MPolygonPrismEx(const CString& name)
    : MPrismEx(name + " Ex")
{
}

MPolygonPrismEx::MPolygonPrismEx(int sides, double sideLength, double prismHeight, const CString& name)
    : MPrismEx(name)
    , m_sides(sides)
    , m_sideLength(sideLength)
    , m_prismHeight(prismHeight)
{
    createShape();
}

MPolygonPrismEx::MPolygonPrismEx(const MPolygonPrismEx& other)
    : MPrismEx(CString())
{
    *this = other;
}

MPolygonPrismEx& MPolygonPrismEx::operator=(const MPolygonPrismEx& other)
{
    if (&other == this)
        return *this;
    MPrism::operator=(other);
    m_sides = other.m_sides;
    m_sideLength = other.m_sideLength;
    m_prismHeight = other.m_prismHeight;
    return *this;
}

void MPolygonPrismEx::initObject()
{
    m_sides = 0;
    m_sideLength = 0;
    m_prismHeight = 0;
}

void MPolygonPrismEx::Serialize(CArchive& ar)
{
    MPrism::Serialize(ar);
    serializeLabelledSolidVersion(ar);
    if (ar.IsStoring()) {
        ar << static_cast<unsigned int>(m_sides) << m_sideLength << m_prismHeight;
    } else {
        unsigned int sides = 0;
        ar >> sides;
        readFigureLength(ar, m_sideLength);
        readFigureLength(ar, m_prismHeight);
        m_sides = static_cast<int>(sides);
    }
}

void MPolygonPrismEx::createShape()
{
    // A side count no polygon can have leaves the prism without children rather than looping on it.
    if (!netVertexCountIsUsable(m_sides))
        return;
    // The turn is applied to the flat base before it is projected. A tilt about the second axis of
    // 0 makes createPrism keep the upright pose.
    MPolygon base(m_sides, m_sideLength, CString());
    base.rotate(MPoint(0, 0), getRandom(5, 10));
    createPrism(base, m_prismHeight, getRandom(40, 65), 0, CString(), 0);
    if (meetsChance(50))
        reflectAcrossYAxis();
}

MLabel* MPolygonPrismEx::labelBaseEdge(const MLabel& label)
{
    MPolygon* base = getBaseFace();
    return base ? labelBesideSegment(base->getSide(1), label, 1, 0.5) : nullptr;
}

MLabel* MPolygonPrismEx::labelHeight(const MLabel& label)
{
    return labelBesideSegment(getEdge(2), label, 1, 0.5);
}

MLabel* MPolygonPrismEx::drawAndLabelApothem(const MLabel& label)
{
    return drawBaseApothemWithLeader(getBaseFace(), label, 0.8);
}

MShape* MPolygonPrismEx::drawNet(MLabel baseEdgeLabel, MLabel heightLabel, MLabel apothemLabel, int placement,
                                 MShape** outline) const
{
    const int n = m_sides;
    if (placement > 2 || !netVertexCountIsUsable(n))
        return nullptr;
    const double s = m_sideLength;
    const double h = m_prismHeight;
    auto net = std::make_unique<MShape>(CString());
    std::vector<MRectangle*> strip;
    for (int i = 0; i < n; ++i) {
        // The strip is first built as a column: each rectangle spans 0 to h in x and one step of s
        // in y. With s = 2 and h = 5, rectangle 1 covers x 0..5 and y 2..4.
        auto* face = new MRectangle(0, h, (i + 1) * s, i * s, CString());
        strip.push_back(face);
        net->addElement(face);
    }

    auto* lower = new MPolygon(n, s, CString());
    lower->rotate(MPoint(0, 0), 90);
    // k is the zero-based rectangle that carries a base.
    int k = placement == 2 ? n / 2 : getRandom(0, n - 1);
    lower->translate(0, k * s);
    auto* upper = new MPolygon(*lower);
    // The shift must be undone first, because the half turn below is about the origin and would
    // carry it to the opposite side.
    upper->translate(0, -k * s);
    if (placement == 1)
        k = getRandom(0, n - 1);
    upper->rotate(MPoint(0, 0), 180);
    // The half turn sends the span 0..s to -s..0, hence k + 1: with s = 2 and k = 3 the shift of 8
    // lands it on 6..8.
    upper->translate(h, (k + 1) * s);
    net->addElement(lower);
    net->addElement(upper);

    MShape* plain = nullptr;
    // Copied before any label or apothem is added, so the outline holds only the faces.
    if (outline) {
        plain = new MShape(*net);
        *outline = plain;
    }
    if (netLabelIsGiven(heightLabel))
        strip.back()->labelSide(1, heightLabel, 0, 40, 0);
    if (netLabelIsGiven(baseEdgeLabel))
        labelBesideSegment(lower->getSide(n), baseEdgeLabel, 0, 0.5);
    if (netLabelIsGiven(apothemLabel)) {
        if (MLineSegment* apothem = addApothemToFace(*upper, n, n, 0.7))
            labelBesideSegment(apothem, apothemLabel, 0, 0.5);
    }
    // Comes after the labels so that they turn with the faces. The column becomes a row, with the
    // lower base below it and the upper one above.
    turnNetUpright(*net, plain);

    CString sentence;
    sentence.Format("A flattened net: %i rectangles side by side, with a %i-sided polygon attached above and below.",
                    n, n);
    net->setDescription(netDescriptionOf(sentence, {&baseEdgeLabel, &heightLabel, &apothemLabel}));
    return net.release();
}
