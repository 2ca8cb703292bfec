// The composite shape as an element: deep copy, transforms, box, drawing and archive.

#include "ridoreva/elements/MShape.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "core/VnClassMemo.h"
#include "ridoreva/elements/MArc.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelAndTransversal.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolyLine.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MSpiral.h"
#include "ridoreva/elements/MSvgElement.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/graphs/MRidorevaGraph.h"
#include "ridoreva/solids/M3DGraph.h"
#include "ridoreva/solids/MCone.h"
#include "ridoreva/solids/MCylinder.h"
#include "ridoreva/solids/MPrism.h"
#include "ridoreva/solids/MPyramid.h"
#include "ridoreva/solids/MRectangularPrism.h"
#include "ridoreva/solids/MRectangularPyramid.h"
#include "ridoreva/solids/MSphere.h"

#include <algorithm>
#include <memory>
#include <typeinfo>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MShape, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr unsigned int shapeRecordVersion = 2;

// One row of the deep copy: a child that is an instance of T is copied with T's copy constructor.
struct ShapeCopyRow
{
    bool (*matches)(const MRidorevaElement* element);
    MRidorevaElement* (*copy)(const MRidorevaElement& element);
};

template <class T>
ShapeCopyRow copyRowFor()
{
    return {[](const MRidorevaElement* element) { return dynamic_cast<const T*>(element) != nullptr; },
            [](const MRidorevaElement& element) -> MRidorevaElement* {
                return new T(static_cast<const T&>(element));
            }};
}

MRidorevaElement* copiedThroughArchive(const MRidorevaElement& element)
{
    std::unique_ptr<CObject> copy(copyObject(const_cast<MRidorevaElement*>(&element)));
    auto* copied = dynamic_cast<MRidorevaElement*>(copy.get());
    if (copied)
        copy.release();
    return copied;
}

// A solid's subclasses keep numbers of their own that the listed class's copy constructor would drop: they
// are copied through their archive, which makes an object of exactly their class.
template <class T>
ShapeCopyRow solidCopyRowFor()
{
    return {[](const MRidorevaElement* element) { return dynamic_cast<const T*>(element) != nullptr; },
            [](const MRidorevaElement& element) -> MRidorevaElement* {
                if (typeid(element) == typeid(T))
                    return new T(static_cast<const T&>(element));
                return copiedThroughArchive(element);
            }};
}

// Derived classes before their bases, so a child is copied as its own class whenever that class is listed.
// The figure, graph and solid classes take their places here as they are built: after the primitives (and
// the stock picture) come the triangle, segment figure, arc, circle, rectangle, parallelogram, trapezoid,
// polygon, parallel lines, graph, cone, cylinder, sphere, rectangular pyramid, pyramid, rectangular prism,
// prism, spiral, Bezier figure, 3-D graph and polyline; any other shape is copied as a plain shape.
const std::vector<ShapeCopyRow>& shapeCopyRows()
{
    static const std::vector<ShapeCopyRow> rows = {
        copyRowFor<MLabel>(),
        copyRowFor<MPointElement>(),
        copyRowFor<MSimpleLineSegment>(),
        copyRowFor<MSimpleArc>(),
        copyRowFor<MSimpleCircle>(),
        copyRowFor<MSimplePolygon>(),
        copyRowFor<MSimpleBezierFigure>(),
        copyRowFor<MSimpleEllipse>(),
        copyRowFor<MSimplePolyLine>(),
        copyRowFor<MSvgElement>(),
        copyRowFor<MTriangle>(),
        copyRowFor<MLineSegment>(),
        copyRowFor<MArc>(),
        copyRowFor<MCircle>(),
        copyRowFor<MRectangle>(),
        copyRowFor<MParallelogram>(),
        copyRowFor<MTrapezoid>(),
        copyRowFor<MPolygon>(),
        copyRowFor<MParallelAndTransversal>(),
        copyRowFor<MRidorevaGraph>(),
        solidCopyRowFor<MCone>(),
        solidCopyRowFor<MCylinder>(),
        solidCopyRowFor<MSphere>(),
        solidCopyRowFor<MRectangularPyramid>(),
        solidCopyRowFor<MPyramid>(),
        solidCopyRowFor<MRectangularPrism>(),
        solidCopyRowFor<MPrism>(),
        copyRowFor<MSpiral>(),
        copyRowFor<MBezierFigure>(),
        copyRowFor<M3DGraph>(),
        copyRowFor<MPolyLine>(),
        copyRowFor<MShape>(),
    };
    return rows;
}

// The row that copies an element of that exact class; shapeCopyRows().size() when none does. Which row
// matches depends on the class alone, so each thread remembers it instead of trying every row's cast for
// every child of every copy (figures are copied many times over while a question is built).
std::size_t copyRowIndexOf(const MRidorevaElement& child)
{
    return vnClassMemo<struct ShapeCopyRowTag>(child, [&child] {
        const std::vector<ShapeCopyRow>& rows = shapeCopyRows();
        std::size_t index = 0;
        while (index < rows.size() && !rows[index].matches(&child))
            ++index;
        return index;
    });
}

MRidorevaElement* deepCopyOf(const MRidorevaElement& child)
{
    const std::size_t index = copyRowIndexOf(child);
    if (index < shapeCopyRows().size())
        return shapeCopyRows()[index].copy(child);
    // An element class without a row of its own still keeps its place: it is copied through its archive,
    // which makes an object of exactly its class.
    return copiedThroughArchive(child);
}

} // namespace

MShape::MShape(const MShape& other)
    : MRidorevaElement(CString())
    , MMathFigure()
{
    *this = other;
}

MShape& MShape::operator=(const MShape& other)
{
    if (&other == this)
        return *this;
    MRidorevaElement::operator=(other);
    if (m_description.IsEmpty())
        m_description = other.vnShapeNoun();
    removeAll();
    copyElementsFrom(other);
    m_alignmentMode = other.m_alignmentMode;
    return *this;
}

void MShape::copyElementsFrom(const MShape& other)
{
    // Copying a shape into itself must not walk the list it appends to.
    const std::vector<MRidorevaElement*> children = other.m_children;
    for (const MRidorevaElement* child : children)
        addElement(deepCopyOf(*child));
}

void MShape::scale(double factor)
{
    for (MRidorevaElement* child : m_children)
        child->scale(factor);
}

void MShape::rotate(MPoint centre, double degrees)
{
    for (MRidorevaElement* child : m_children)
        child->rotate(centre, degrees);
}

void MShape::translate(double dx, double dy)
{
    for (MRidorevaElement* child : m_children)
        child->translate(dx, dy);
}

void MShape::reflectAcross(const MSimpleLineSegment& mirror)
{
    for (MRidorevaElement* child : m_children)
        child->reflectAcross(mirror);
}

void MShape::apply3DTransform(double depth, double angleX, double angleY)
{
    for (MRidorevaElement* child : m_children)
        child->apply3DTransform(depth, angleX, angleY);
}

void MShape::applyAffineTransformation(const MVector& u, const MVector& v)
{
    for (MRidorevaElement* child : m_children)
        child->applyAffineTransformation(u, v);
}

bool MShape::getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY, int inked) const
{
    bool any = false;
    for (const MRidorevaElement* child : m_children) {
        int left = 0;
        int right = 0;
        int bottom = 0;
        int top = 0;
        if (!child->getOutputExtents(origin, left, right, bottom, top, inked))
            continue;
        if (!any) {
            minX = left;
            maxX = right;
            minY = bottom;
            maxY = top;
            any = true;
            continue;
        }
        minX = std::min(minX, left);
        maxX = std::max(maxX, right);
        minY = std::min(minY, bottom);
        maxY = std::max(maxY, top);
    }
    return any;
}

void MShape::translateToQuadrant(int quadrant)
{
    MRidorevaElement::translateToQuadrant(quadrant);
}

CSize MShape::PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly)
{
    if (!measureOnly && MRidorevaGraph::drawStoredPlane(*this, painter, origin))
        return getSize();
    if (!measureOnly) {
        for (MRidorevaElement* child : m_children)
            child->PDOutputOrigin(painter, origin, 0);
    }
    return getSize();
}

CSize MShape::PDOutput(VnPainter* painter, const CPoint& point, int measureOnly)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    CPoint origin = point;
    if (getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0))
        origin = CPoint(int((long long)point.x - minX), int((long long)point.y - maxY));
    return PDOutputOrigin(painter, origin, measureOnly);
}

MTextSize MShape::PDOutputAligned(VnPainter* painter, CPoint& position, int measureOnly)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0);
    const long width = long(maxX) - minX + 1;
    long height = long(maxY) - minY + 1;
    long descent = height;
    long y = long(position.y) - maxY;
    if (m_alignmentMode == 2) {
        descent = 0;
        y = long(position.y) - minY;
    } else if (m_alignmentMode == 3) {
        y = position.y;
        if (minY > 0) {
            height = maxY;
            descent = 0;
        } else if (maxY >= 0) {
            descent = -long(minY);
        } else {
            height = -long(minY);
            descent = height;
        }
    }
    const MTextSize size(width, height, descent);
    if (measureOnly)
        return size;
    PDOutputOrigin(painter, CPoint(int(long(position.x) - minX), int(y)), 0);
    position.x += int(width);
    return size;
}

void MShape::Serialize(CArchive& ar)
{
    MRidorevaElement::Serialize(ar);
    if (ar.IsStoring()) {
        ar << shapeRecordVersion;
        ar.WriteCount(unsigned(m_children.size()));
        for (const MRidorevaElement* child : m_children)
            ar.WriteObject(child);
        ar << unsigned(m_alignmentMode);
        return;
    }
    const unsigned int version = readRecordVersion(ar, shapeRecordVersion);
    const MRecordNestingGuard nesting;
    removeAll();
    const unsigned int children = ar.ReadCount();
    // A damaged count may claim billions of children; each takes at least a tag, so stop where data ends.
    for (unsigned int i = 0; i < children && !ar.HasRunOut(); ++i) {
        MRidorevaElement* child = readOwnedElement(ar);
        if (!child)
            MArchiveNullClass().raise();
        addElement(child);
    }
    m_alignmentMode = 1;
    if (version >= 2) {
        unsigned int mode = 1;
        ar >> mode;
        m_alignmentMode = int(mode);
    }
}

CString MShape::dumpShapeNamesStr(int depth)
{
    CString text = MRidorevaElement::dumpShapeNamesStr(depth);
    for (MRidorevaElement* child : m_children)
        text += child->dumpShapeNamesStr(depth + 1);
    return text;
}
