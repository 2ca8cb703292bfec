// The prism: building and projecting it, its hidden lines, measures, labels and record.

#include "ridoreva/solids/MPrism.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MSolidSupport.h"

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPrism, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int prismRecordVersion = 1;
// The lying prism is turned this far so that its edges do not run level.
constexpr double prismLyingTurn = 8;

// i strictly inside the chain lo -> hi that runs forward and wraps after the last vertex.
bool prismInsideChain(int i, int lo, int hi)
{
    // For lo = 2 and hi = 5 this accepts 3 and 4.
    if (lo < hi)
        return lo < i && i < hi;
    // The chain passes the last vertex: with six vertices, lo = 5 and hi = 2 accept 6 and 1.
    if (lo > hi)
        return i > lo || i < hi;
    // Equal ends leave no chain, so nothing counts as hidden.
    return false;
}

// Side i (from vertex i to i + 1) belongs to that chain.
bool prismSideInChain(int i, int lo, int hi)
{
    // A side carries the number of its first vertex, so lo is included and hi is not: 2 to 5 gives
    // sides 2, 3 and 4.
    if (lo < hi)
        return lo <= i && i < hi;
    if (lo > hi)
        return i >= lo || i < hi;
    return false;
}

} // namespace

MPrism::MPrism(const CString& name)
    : MShape(name)
{
}

MPrism::MPrism(const MPolygon& base, double height, double tiltX, double tiltY, const CString& name,
               int unused)
    : MShape(name)
{
    createPrism(base, height, tiltX, tiltY, name, unused);
}

MPrism::MPrism(const MPrism& other)
    : MShape(other)
    , m_height(other.m_height)
    , m_tiltX(other.m_tiltX)
    , m_tiltY(other.m_tiltY)
    , m_flatBase(other.m_flatBase)
{
}

MPrism& MPrism::operator=(const MPrism& other)
{
    if (&other == this)
        return *this;
    MShape::operator=(other);
    m_height = other.m_height;
    m_tiltX = other.m_tiltX;
    m_tiltY = other.m_tiltY;
    m_flatBase = other.m_flatBase;
    return *this;
}

MPrism::~MPrism() = default;

void MPrism::createPrism(const MPolygon& base, double height, double tiltX, double tiltY, const CString& name,
                         int)
{
    m_height = height;
    // Leaves exactly one tilt nonzero, which is how the other methods tell an upright prism
    // (m_tiltX) from a lying one (m_tiltY). When both are given the second wins: 30 and -40 become
    // 0 and -40.
    if (solidAngleIsZero(tiltX) && solidAngleIsZero(tiltY)) {
        if (meetsChance(50)) {
            m_tiltX = getRandom(20, 65);
            m_tiltY = 0;
        } else {
            m_tiltX = 0;
            m_tiltY = getRandom(-50, -20);
        }
    } else if (solidAngleIsZero(tiltY)) {
        m_tiltX = tiltX;
        m_tiltY = 0;
    } else {
        m_tiltX = 0;
        m_tiltY = tiltY;
    }
    // The unprojected base is kept because the tilt distorts the drawn one, and volume and surface
    // need true lengths.
    m_flatBase = base;

    auto* baseFace = new MPolygon(base);
    baseFace->setName(name + " Base");
    baseFace->apply3DTransform(0, m_tiltX, m_tiltY);
    // The top is the projected base moved by the projected height, so it has exactly the base's drawn shape.
    const MPoint offset = do3DTransform(0, 0, m_height, 0, m_tiltX, m_tiltY);
    auto* topFace = new MPolygon(*baseFace);
    topFace->setName(name + " Top");
    topFace->translate(offset.x, offset.y);
    // The order is fixed: base at index 0, top at 1, edges from 2, as the getters expect. The base
    // must also be in place before the loops below, since the hidden tests read it back through
    // getBaseFace.
    addElement(baseFace);
    addElement(topFace);

    const int n = baseFace->getVertexCount();
    for (int i = 1; i <= n; ++i) {
        auto* edge =
            new MLineSegment(baseFace->getPoint(i), topFace->getPoint(i), solidEdgeName(getName(), i));
        addElement(edge);
        if (edgeIsHidden(i))
            applyHiddenLineStyle(*edge);
    }
    for (int i = 1; i <= n; ++i) {
        if (baseSideIsHidden(i))
            applyHiddenLineStyle(*baseFace->getSide(i));
    }
    // The turn comes last so that it carries faces and edges together, after hiding has been
    // settled on the level drawing.
    if (!solidAngleIsZero(m_tiltY))
        rotate(MPoint(0, 0), prismLyingTurn);
}

void MPrism::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << prismRecordVersion << m_height << m_tiltX << m_tiltY;
    } else {
        readRecordVersion(ar, prismRecordVersion);
        readFigureLength(ar, m_height);
        ar >> m_tiltX >> m_tiltY;
    }
    // Runs in both directions and closes the record, so it must stay behind the numbers in each.
    m_flatBase.Serialize(ar);
}

MPolygon* MPrism::getBaseFace() const
{
    return dynamic_cast<MPolygon*>(getElement(0));
}

MPolygon* MPrism::getTopFace() const
{
    return dynamic_cast<MPolygon*>(getElement(1));
}

MLineSegment* MPrism::getEdge(int i) const
{
    // Below 1 would reach the faces.
    if (i < 1 || i > flatVertexCount())
        return nullptr;
    // Edge 1 follows the two faces at index 2, hence i + 1.
    return dynamic_cast<MLineSegment*>(getElement(i + 1));
}

bool MPrism::hiddenChainEnds(int& lo, int& hi) const
{
    const MPolygon* face = getBaseFace();
    if (!face || face->getVertexCount() == 0)
        return false;
    // The hidden chain runs forward in vertex order between the extreme points across the
    // direction of the edges: left to right when upright, lowest to highest when lying. Reversing
    // the base's vertex order would therefore select the opposite chain. The ends are looked up in
    // the drawn base on each call, so they follow later moves of the shape.
    const bool upright = !solidAngleIsZero(m_tiltX);
    lo = upright ? face->getLeftmostPoint() : face->getLowestPoint();
    hi = upright ? face->getRightmostPoint() : face->getHighestPoint();
    return true;
}

bool MPrism::edgeIsHidden(int i) const
{
    int lo = 0;
    int hi = 0;
    // The two end vertices are outside the strict test, so their edges, which form the silhouette,
    // stay solid.
    return hiddenChainEnds(lo, hi) && prismInsideChain(i, lo, hi);
}

bool MPrism::baseSideIsHidden(int i) const
{
    int lo = 0;
    int hi = 0;
    return hiddenChainEnds(lo, hi) && prismSideInChain(i, lo, hi);
}

MLineSegment* MPrism::getEdgeOnBorder() const
{
    const int n = flatVertexCount();
    if (n < 2)
        return getLeftmostEdge();
    // Looks for the first change between neighbouring edges and returns the visible one of the
    // pair: hidden, hidden, visible gives edge 3, while visible, visible, hidden gives edge 2. The
    // pair n and 1 need not be compared, because flags that differ at all change at least once
    // within 1..n. The fallback is thus reached only when all are alike.
    bool previousHidden = edgeIsHidden(1);
    for (int i = 2; i <= n; ++i) {
        const bool hidden = edgeIsHidden(i);
        if (previousHidden && !hidden)
            return getEdge(i);
        if (!previousHidden && hidden)
            return getEdge(i - 1);
        previousHidden = hidden;
    }
    return getLeftmostEdge();
}

MLineSegment* MPrism::getLeftmostEdge() const
{
    const int n = flatVertexCount();
    int best = 1;
    for (int i = 2; i <= n; ++i) {
        const MLineSegment* edge = getEdge(i);
        const MLineSegment* bestEdge = getEdge(best);
        // The first endpoint decides, which is the base end unless the endpoints were swapped. On
        // a tie the lower number stays, and a missing best edge gives way to one that exists.
        if (edge && (!bestEdge || edge->getPoint1().x < bestEdge->getPoint1().x))
            best = i;
    }
    return getEdge(best);
}

MLineSegment* MPrism::getRightmostEdge() const
{
    const int n = flatVertexCount();
    int best = 1;
    for (int i = 2; i <= n; ++i) {
        const MLineSegment* edge = getEdge(i);
        const MLineSegment* bestEdge = getEdge(best);
        if (edge && (!bestEdge || edge->getPoint1().x > bestEdge->getPoint1().x))
            best = i;
    }
    return getEdge(best);
}

// Tells whether a base side is drawn nearly parallel to the lateral edges, which would squeeze the
// face between them into a sliver. The edges run at 90 degrees when upright and at the lying turn
// otherwise. The comparison is strict, so a tolerance of 0 finds nothing.
bool MPrism::hasAwkwardPerspective(double tolerance) const
{
    const MPolygon* face = getBaseFace();
    if (!face)
        return false;
    const bool lying = solidAngleIsZero(m_tiltX);
    const int n = face->getVertexCount();
    for (int i = 1; i <= n; ++i) {
        const MPoint from = face->getPoint(i);
        const MPoint to = face->getPoint(i % n + 1);
        double angle = MVector(from, to).asUnitVector().getAngle();
        double awayFromEdges = 0;
        if (lying) {
            // A side has no sense of direction here, so its angle is folded into -90..90: 188
            // becomes 8, which is exactly parallel to the lying edges.
            angle = standardizeAngle360(angle);
            if (angle > 180)
                angle -= 180;
            if (angle > 90)
                angle -= 180;
            awayFromEdges = std::fabs(angle - prismLyingTurn);
        } else {
            // Folded into 0..180 instead, around the vertical: -88 becomes 92, which is 2 degrees
            // away.
            angle = standardizeAngle180(angle);
            if (angle < 0)
                angle += 180;
            awayFromEdges = std::fabs(angle - 90);
        }
        if (tolerance > awayFromEdges)
            return true;
    }
    return false;
}

double MPrism::getVolume() const
{
    return m_flatBase.getArea() * m_height;
}

double MPrism::getSurfaceArea() const
{
    // The side faces unroll into one rectangle as long as the perimeter. A square base of side 3
    // with height 5 gives 60 + 18 = 78.
    return m_flatBase.getPerimeter() * m_height + 2 * m_flatBase.getArea();
}

MLabel* MPrism::labelSide(int i, const MLabel& label, double distance, int faceCode)
{
    MPolygon* face = getTopFace();
    // With the visible-face code, a hidden base side hands its label to the matching side of the
    // top. Codes other than these two go to the top as well.
    if (faceCode == labelBaseFace || (faceCode == labelVisibleFace && !baseSideIsHidden(i)))
        face = getBaseFace();
    if (!face)
        return nullptr;
    return face->labelSide(i, label, distance, 40, 0);
}

MLabel* MPrism::labelHeight(const MLabel& label, double fraction, double distance, int upper)
{
    const MPolygon* face = getBaseFace();
    if (!face || face->getVertexCount() == 0)
        return nullptr;
    // The extreme vertices are the ends of the hidden chain, so the labelled edge is a solid one
    // on the silhouette.
    const bool upright = !solidAngleIsZero(m_tiltX);
    int vertex = 0;
    if (upright)
        vertex = upper ? face->getRightmostPoint() : face->getLeftmostPoint();
    else
        vertex = upper ? face->getHighestPoint() : face->getLowestPoint();
    MLineSegment* edge = getEdge(vertex);
    if (!edge)
        return nullptr;
    // The edges run up or to the left: their right side faces away on the upper edge, the left on the other.
    return edge->labelSide(label, upper ? 0 : 1, fraction, distance, 40, CString(), 0);
}

// Reverses the direction of the lateral edges in place. The left and right of an edge and its
// first endpoint change with it, which affects labels placed afterwards and the leftmost and
// rightmost searches.
void MPrism::swapEdgeEndpoints()
{
    const int n = flatVertexCount();
    for (int i = 1; i <= n; ++i) {
        if (MLineSegment* edge = getEdge(i))
            edge->swapEndpoints();
    }
}
