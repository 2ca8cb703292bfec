// The composite shape: children, ownership and the operations that push style down.

#include "ridoreva/elements/MShape.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpression.h"
#include "math/objects/MVectorVar.h"
#include "math/typeset/MTableHelper.h"
#include "ridoreva/elements/MArc.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelAndTransversal.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MPolyLine.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MSpiral.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "ridoreva/elements/MTreeDiagram.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/graphs/MGraph.h"
#include "ridoreva/graphs/MLineGraph.h"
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

namespace {

// Gives an empty figure allocated with new, or null for a code not listed, so the user of the
// factory has to expect null.
MMathFigure* makeMathFigure(int typeCode)
{
    switch (typeCode) {
    case 608:
        return new MGraph();
    case 708:
        return new MLineGraph();
    case 1208:
        return new MShape();
    default:
        return nullptr;
    }
}

MMathFigure* buildTableFigure(const MTableLayout& layout)
{
    return buildTableShape(layout);
}

// The arrow over a vector's letter or name: a square-capped segment whose end is pulled back for a small
// outward head, in the painter's colour.
void drawVectorVarArrow(VnPainter* painter, const CPoint& origin, int length, int rise, const QColor& colour)
{
    // Both ends have the same y, so the arrow is level. It lives only for this call and is drawn
    // before it goes out of scope.
    MLineSegment arrow(0, rise, length, rise, CString());
    arrow.getBasicShape()->m_style.setStyle(0x100);
    arrow.addOutwardArrowAtP2(0.4, 1);
    // Red goes in the lowest byte, so red 1, green 2, blue 3 pack to 0x030201. The colour is
    // passed down after the head is added, so that the head can take it too.
    arrow.passDownColor(unsigned(colour.red() | colour.green() << 8 | colour.blue() << 16), nullptr, 1);
    arrow.PDOutputOrigin(painter, origin, 0);
}

} // namespace

// Hands the math classes plain function pointers, so they can make tree diagrams, tables, figures
// and vector arrows without knowing the shape classes. It has to run before those hooks are
// needed; running it again sets the same four functions.
void installRidorevaMathFigures()
{
    MExpression::setTreeDiagramBuilder(&buildTreeDiagramFigure);
    MMathFigure::setFactory(&makeMathFigure);
    MTableHelper::setShapeBuilder(&buildTableFigure);
    MVectorVar::setArrowDrawer(&drawVectorVarArrow);
}

MShape::MShape(const CString& name)
    : MRidorevaElement(name)
{
}

// The new shape owns first; a null first leaves it empty.
MShape::MShape(MRidorevaElement* first, const CString& name)
    : MRidorevaElement(name)
{
    addElement(first);
}

MShape::~MShape()
{
    removeAll();
}

MRidorevaElement* MShape::getElement(int index) const
{
    // The range is tested while index is still signed, as -1 converted to size_t would become a
    // huge position.
    return index >= 0 && index < count() ? m_children[std::size_t(index)] : nullptr;
}

// The shape itself is tested first, then each child followed by everything inside it. Among equal
// names the first in that order wins: a match nested in child 0 is found before a match that is
// child 1. The const_cast is there because the shape may be its own answer.
MRidorevaElement* MShape::getElement(const CString& name, int ignoreCase) const
{
    if (isNamed(name, ignoreCase))
        return const_cast<MShape*>(this);
    for (MRidorevaElement* child : m_children) {
        if (child->isNamed(name, ignoreCase))
            return child;
        if (auto* shape = dynamic_cast<MShape*>(child)) {
            if (MRidorevaElement* found = shape->getElement(name, ignoreCase))
                return found;
        }
    }
    return nullptr;
}

// Compares addresses, not names or contents, at any depth, and counts the shape as containing
// itself.
bool MShape::hasElement(const MRidorevaElement* element) const
{
    if (element == this)
        return true;
    for (MRidorevaElement* child : m_children) {
        if (child == element)
            return true;
        if (auto* shape = dynamic_cast<MShape*>(child)) {
            if (shape->hasElement(element))
                return true;
        }
    }
    return false;
}

// Takes ownership, so the element must come from new and belong to no other shape: with two owners
// it would be deleted twice. Null is not stored, which lets the loops over the children use them
// without a test.
MRidorevaElement* MShape::addElement(MRidorevaElement* element)
{
    if (element)
        m_children.push_back(element);
    return element;
}

MRidorevaElement* MShape::insertElement(int index, MRidorevaElement* element)
{
    if (!element)
        return nullptr;
    // With three children, index 1 puts the element second, while 3 or -1 appends it.
    if (index >= 0 && index < count())
        m_children.insert(m_children.begin() + index, element);
    else
        m_children.push_back(element);
    return element;
}

namespace {

// Copies as the static type T: a rhombus passed through the MParallelogram overload is kept as a
// plain MParallelogram. The cast selects the overload that takes a pointer and its ownership. The
// returned pointer is for further changes only and must not be deleted by the caller while the
// shape holds it.
template <class T>
T* appendCopy(MShape& shape, const T& element)
{
    auto* copy = new T(element);
    shape.addElement(static_cast<MRidorevaElement*>(copy));
    return copy;
}

} // namespace

// This and the following overloads leave the argument with the caller and return the stored copy
// with its exact type, so no cast is needed to go on working with it.
MLabel* MShape::addElement(const MLabel& element)
{
    return appendCopy(*this, element);
}

MPointElement* MShape::addElement(const MPointElement& element)
{
    return appendCopy(*this, element);
}

MSimpleLineSegment* MShape::addElement(const MSimpleLineSegment& element)
{
    return appendCopy(*this, element);
}

MSimpleArc* MShape::addElement(const MSimpleArc& element)
{
    return appendCopy(*this, element);
}

MSimpleCircle* MShape::addElement(const MSimpleCircle& element)
{
    return appendCopy(*this, element);
}

MSimplePolyLine* MShape::addElement(const MSimplePolyLine& element)
{
    return appendCopy(*this, element);
}

MSimplePolygon* MShape::addElement(const MSimplePolygon& element)
{
    return appendCopy(*this, element);
}

MSimpleEllipse* MShape::addElement(const MSimpleEllipse& element)
{
    return appendCopy(*this, element);
}

// The copy is complete before it is appended, so a shape can be given a copy of itself.
MShape* MShape::addElement(const MShape& element)
{
    return appendCopy(*this, element);
}

MLineSegment* MShape::addElement(const MLineSegment& element)
{
    return appendCopy(*this, element);
}

MArc* MShape::addElement(const MArc& element)
{
    return appendCopy(*this, element);
}

MCircle* MShape::addElement(const MCircle& element)
{
    return appendCopy(*this, element);
}

MParallelAndTransversal* MShape::addElement(const MParallelAndTransversal& element)
{
    return appendCopy(*this, element);
}

MPolygon* MShape::addElement(const MPolygon& element)
{
    return appendCopy(*this, element);
}

MSimpleBezierFigure* MShape::addElement(const MSimpleBezierFigure& element)
{
    return appendCopy(*this, element);
}

MBezierFigure* MShape::addElement(const MBezierFigure& element)
{
    return appendCopy(*this, element);
}

MSpiral* MShape::addElement(const MSpiral& element)
{
    return appendCopy(*this, element);
}

MPolyLine* MShape::addElement(const MPolyLine& element)
{
    return appendCopy(*this, element);
}

MRectangle* MShape::addElement(const MRectangle& element)
{
    return appendCopy(*this, element);
}

MTrapezoid* MShape::addElement(const MTrapezoid& element)
{
    return appendCopy(*this, element);
}

MParallelogram* MShape::addElement(const MParallelogram& element)
{
    return appendCopy(*this, element);
}

MTriangle* MShape::addElement(const MTriangle& element)
{
    return appendCopy(*this, element);
}

MPrism* MShape::addElement(const MPrism& element)
{
    return appendCopy(*this, element);
}

MRectangularPrism* MShape::addElement(const MRectangularPrism& element)
{
    return appendCopy(*this, element);
}

MPyramid* MShape::addElement(const MPyramid& element)
{
    return appendCopy(*this, element);
}

MRectangularPyramid* MShape::addElement(const MRectangularPyramid& element)
{
    return appendCopy(*this, element);
}

MSphere* MShape::addElement(const MSphere& element)
{
    return appendCopy(*this, element);
}

MCylinder* MShape::addElement(const MCylinder& element)
{
    return appendCopy(*this, element);
}

MCone* MShape::addElement(const MCone& element)
{
    return appendCopy(*this, element);
}

MRidorevaGraph* MShape::addElement(const MRidorevaGraph& element)
{
    return appendCopy(*this, element);
}

M3DGraph* MShape::addElement(const M3DGraph& element)
{
    return appendCopy(*this, element);
}

// Moves the children behind the present ones, in order, without copying them; other stays alive
// but empty. It must not contain this shape, which would otherwise become its own child.
void MShape::inheritElements(MShape* other)
{
    // Without the self test the insertion would read from the vector it is growing, and the clear
    // would then drop every child undeleted.
    if (!other || other == this)
        return;
    m_children.insert(m_children.end(), other->m_children.begin(), other->m_children.end());
    other->m_children.clear();
}

// Expects a direct child, as the search result is not looked at. Unlinking before adding matters
// when destination is this same shape: the child then moves to the end instead of being listed
// twice.
void MShape::handOverOrDelete(MRidorevaElement* child, MShape* destination)
{
    unlinkChild(child);
    if (destination)
        destination->addElement(child);
    else
        delete child;
}

// Looks at direct children only and deletes nothing; whoever calls it becomes responsible for the
// element.
bool MShape::unlinkChild(MRidorevaElement* element)
{
    const auto at = std::find(m_children.begin(), m_children.end(), element);
    if (at == m_children.end())
        return false;
    m_children.erase(at);
    return true;
}

// Ownership passes to the caller. Later children move down one index, so a loop that removes by
// index should run from the end or stay at the same index.
MRidorevaElement* MShape::removeElement(int index)
{
    MRidorevaElement* element = getElement(index);
    if (element)
        m_children.erase(m_children.begin() + index);
    return element;
}

MRidorevaElement* MShape::removeElement(const CString& name, int ignoreCase)
{
    // getElement would answer with the shape itself here, and a shape cannot be taken out of
    // itself. The result is therefore null even when a child bears the same name.
    if (isNamed(name, ignoreCase))
        return nullptr;
    MRidorevaElement* found = getElement(name, ignoreCase);
    return found ? removeElement(found) : nullptr;
}

MRidorevaElement* MShape::removeElement(MRidorevaElement* element)
{
    if (!element || element == this)
        return nullptr;
    // Direct children are tried first, then nested shapes; the first shape that lists the element
    // gives it up, and the walk ends there.
    if (unlinkChild(element))
        return element;
    for (MRidorevaElement* child : m_children) {
        if (auto* shape = dynamic_cast<MShape*>(child)) {
            if (MRidorevaElement* removed = shape->removeElement(element))
                return removed;
        }
    }
    return nullptr;
}

bool MShape::deleteElementSafe(int index)
{
    // The element leaves the list before it is deleted, so the shape does not keep a pointer to
    // freed memory. Deleting null does nothing, which covers a bad index.
    MRidorevaElement* element = removeElement(index);
    delete element;
    return element != nullptr;
}

bool MShape::deleteElementSafe(const CString& name, int ignoreCase)
{
    MRidorevaElement* element = removeElement(name, ignoreCase);
    delete element;
    return element != nullptr;
}

bool MShape::deleteElementSafe(MRidorevaElement* element)
{
    // Deletes what was actually removed, not the argument: an element that is not inside this
    // shape is left alive and the answer is false.
    MRidorevaElement* removed = removeElement(element);
    delete removed;
    return removed != nullptr;
}

void MShape::removeAll()
{
    std::vector<MRidorevaElement*> children;
    // The swap empties the member list before the first delete, so a destructor that looks back at
    // this shape finds no half-deleted children.
    children.swap(m_children);
    for (MRidorevaElement* child : children)
        delete child;
}

// Overwrites the whole style of the descendants, not just the colour. A child gets its style
// before it passes it on, so the top shape's style reaches every level; a paper ground is skipped
// together with anything inside it.
void MShape::passDownStyle()
{
    for (MRidorevaElement* child : m_children) {
        if (isPaperGround(*child))
            continue;
        child->m_style = m_style;
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->passDownStyle();
    }
}

void MShape::passDownStyle(const MElementStyle& style)
{
    // The shape's own style must be set first, because the call below copies from it.
    m_style = style;
    passDownStyle();
}

void MShape::scaleThickness(double factor)
{
    // A factor that counts as 1 saves the walk through the tree.
    if (areEqual(factor, 1, 4))
        return;
    // Only elements that are not shapes are scaled; a group's own style keeps its thickness. A
    // later passDownStyle therefore puts the unscaled thickness back on the children.
    for (MRidorevaElement* child : m_children) {
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->scaleThickness(factor);
        else
            child->m_style.scaleThickness(factor);
    }
}

// Recolours the shape and its descendants while leaving their other style settings alone. except
// is a pointer so that null can mean no exception. With keepAlpha set, a plain child at alpha 128
// keeps 128; otherwise it becomes 255.
void MShape::passDownColor(unsigned int colour, const unsigned int* except, int keepAlpha)
{
    m_style.setColor(int(colour), 255);
    for (MRidorevaElement* child : m_children) {
        // A number's ground is the paper under it: an answer's colour would bury the number.
        const bool excepted = (except && child->m_style.getColorRef() == *except) || isPaperGround(*child);
        if (!excepted)
            child->m_style.setColor(int(colour), keepAlpha ? child->m_style.getColor().alpha() : 255);
        // Groups are entered even when excepted, since the exception is tested again for each
        // child inside. Labels get a call of their own in addition to the style change, and an
        // excepted label is spared both.
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->passDownColor(colour, except, keepAlpha);
        else if (auto* label = dynamic_cast<MLabel*>(child); label && !excepted)
            label->passDownColor(colour);
    }
}
