// The composite shape among math objects: comparison by leaves, signatures, expressions in labels, typed
// notation and web math.

#include "ridoreva/elements/MShape.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnClassMemo.h"
#include "core/VnText.h"
#include "math/objects/MPiecewiseFunction.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLabelClearance.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MSvgElement.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <algorithm>
#include <functional>
#include <limits>
#include <vector>

namespace {

const char* const manualEditMarker = "ManualEdit=";
constexpr int manualEditMarkerLength = 11;

// The primitive kinds a leaf can be compared as; no class is two of them. A shape is no leaf: its
// children are.
enum class LeafKind
{
    label,
    point,
    segment,
    arc,
    circle,
    ellipse,
    polygon,
    bezier,
    polyLine,
    svg,
    none,
    shape
};

LeafKind leafKindByCasts(const MRidorevaElement& e)
{
    if (dynamic_cast<const MShape*>(&e))
        return LeafKind::shape;
    if (dynamic_cast<const MLabel*>(&e))
        return LeafKind::label;
    if (dynamic_cast<const MPointElement*>(&e))
        return LeafKind::point;
    if (dynamic_cast<const MSimpleLineSegment*>(&e))
        return LeafKind::segment;
    if (dynamic_cast<const MSimpleArc*>(&e))
        return LeafKind::arc;
    if (dynamic_cast<const MSimpleCircle*>(&e))
        return LeafKind::circle;
    if (dynamic_cast<const MSimpleEllipse*>(&e))
        return LeafKind::ellipse;
    if (dynamic_cast<const MSimplePolygon*>(&e))
        return LeafKind::polygon;
    if (dynamic_cast<const MSimpleBezierFigure*>(&e))
        return LeafKind::bezier;
    if (dynamic_cast<const MSimplePolyLine*>(&e))
        return LeafKind::polyLine;
    if (dynamic_cast<const MSvgElement*>(&e))
        return LeafKind::svg;
    return LeafKind::none;
}

// Figures are compared leaf by leaf many times while the choices of a question are sorted out.
LeafKind leafKindOf(const MRidorevaElement& e)
{
    return vnClassMemo<struct LeafKindTag>(e, [&e] { return leafKindByCasts(e); });
}

// The height of the shape's ink: lines by their boxes, labels by their letters' ink where they come within
// their own height of the top or bottom of the figure's box (from its lowest y to its highest). Labels
// further in cannot reach past it, and measuring the ink of every number of a plane costs more than the
// rest of the answer key.
void addClearHeight(const MShape& shape, int boxMinY, int boxMaxY, int& minY, int& maxY, bool& any)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MRidorevaElement* child = shape.getElement(i);
        if (!child)
            continue;
        if (leafKindOf(*child) == LeafKind::shape) {
            addClearHeight(static_cast<const MShape&>(*child), boxMinY, boxMaxY, minY, maxY, any);
            continue;
        }
        int left = 0, right = 0, bottom = 0, top = 0;
        if (!child->getOutputExtents(CPoint(0, 0), left, right, bottom, top, 0))
            continue;
        if (leafKindOf(*child) == LeafKind::label) {
            const long long height = (long long)top - bottom;
            const bool nearEdge = (long long)bottom - boxMinY <= height || (long long)boxMaxY - top <= height;
            if (nearEdge && !child->getOutputExtents(CPoint(0, 0), left, right, bottom, top, 1))
                continue;
        }
        minY = any ? std::min(minY, bottom) : bottom;
        maxY = any ? std::max(maxY, top) : top;
        any = true;
    }
}

template <class T>
bool leafEquals(const T& known, const MRidorevaElement& other)
{
    const auto* same = dynamic_cast<const T*>(&other);
    return same && *same == known;
}

// Whether `other` is a leaf of the same kind equal to `known`, whose kind is already known: comparing one
// leaf with every leaf of a figure then costs one type test per pair.
bool leafEqualsKnown(const MRidorevaElement& known, LeafKind kind, const MRidorevaElement& other)
{
    switch (kind) {
    case LeafKind::label:
        return leafEquals(static_cast<const MLabel&>(known), other);
    case LeafKind::point:
        return leafEquals(static_cast<const MPointElement&>(known), other);
    case LeafKind::segment:
        return leafEquals(static_cast<const MSimpleLineSegment&>(known), other);
    case LeafKind::arc:
        return leafEquals(static_cast<const MSimpleArc&>(known), other);
    case LeafKind::circle:
        return leafEquals(static_cast<const MSimpleCircle&>(known), other);
    case LeafKind::ellipse:
        return leafEquals(static_cast<const MSimpleEllipse&>(known), other);
    case LeafKind::polygon:
        return leafEquals(static_cast<const MSimplePolygon&>(known), other);
    case LeafKind::bezier:
        return leafEquals(static_cast<const MSimpleBezierFigure&>(known), other);
    case LeafKind::polyLine:
        return leafEquals(static_cast<const MSimplePolyLine&>(known), other);
    case LeafKind::svg:
        return leafEquals(static_cast<const MSvgElement&>(known), other);
    case LeafKind::none:
    case LeafKind::shape:
        break;
    }
    return false;
}

// Leaves of unlike kinds, and leaves of no primitive kind, are never equal.
bool leavesAreEqual(const MRidorevaElement& a, const MRidorevaElement& b)
{
    return leafEqualsKnown(b, leafKindOf(b), a);
}

bool shapeHasLeaf(const MShape& shape, const MRidorevaElement& leaf, LeafKind kind)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MRidorevaElement* child = shape.getElement(i);
        if (leafKindOf(*child) == LeafKind::shape) {
            if (shapeHasLeaf(static_cast<const MShape&>(*child), leaf, kind))
                return true;
        } else if (leafEqualsKnown(leaf, kind, *child)) {
            return true;
        }
    }
    return false;
}

struct ShapeLeaf
{
    const MRidorevaElement* element;
    LeafKind kind;
    // The shape that holds it.
    const MShape* parent;
};

// The leaves of nested shapes in drawing order, each with its kind.
void collectShapeLeaves(const MShape& shape, std::vector<ShapeLeaf>& out)
{
    for (int i = 0; i < shape.count(); ++i) {
        const MRidorevaElement* child = shape.getElement(i);
        const LeafKind kind = leafKindOf(*child);
        if (kind == LeafKind::shape)
            collectShapeLeaves(static_cast<const MShape&>(*child), out);
        else
            out.push_back({child, kind, &shape});
    }
}

// Every leaf of shape is equal to some leaf of other. Both are listed once with their kinds, so that the
// pairs compared are only those of one kind (no leaf class derives from another).
bool leavesAreSubsetOf(const std::vector<ShapeLeaf>& leaves, const std::vector<ShapeLeaf>& candidates)
{
    const auto matches = [](const ShapeLeaf& leaf, const ShapeLeaf& candidate) {
        return candidate.kind == leaf.kind && leafEqualsKnown(*leaf.element, leaf.kind, *candidate.element);
    };
    for (std::size_t i = 0; i < leaves.size(); ++i) {
        const ShapeLeaf& leaf = leaves[i];
        // Figures drawn by the same code list their leaves in the same order: the leaf at the same place
        // is tried first, so that like figures compare in one pass instead of a search per leaf.
        if (i < candidates.size() && matches(leaf, candidates[i]))
            continue;
        const bool found = std::any_of(candidates.begin(), candidates.end(),
                                       [&](const ShapeLeaf& candidate) { return matches(leaf, candidate); });
        if (!found)
            return false;
    }
    return true;
}

std::vector<ShapeLeaf> shapeLeaves(const MShape& shape)
{
    std::vector<ShapeLeaf> leaves;
    collectShapeLeaves(shape, leaves);
    return leaves;
}

} // namespace

bool MShape::hasElement(const MRidorevaElement& element) const
{
    return shapeHasLeaf(*this, element, leafKindOf(element));
}

bool MShape::isSubsetOf(MShape& other)
{
    const std::vector<ShapeLeaf> leaves = shapeLeaves(*this);
    return leaves.empty() || leavesAreSubsetOf(leaves, shapeLeaves(other));
}

bool MShape::operator==(MShape& other)
{
    const std::vector<ShapeLeaf> leaves = shapeLeaves(*this);
    const std::vector<ShapeLeaf> otherLeaves = shapeLeaves(other);
    return leaves.size() == otherLeaves.size() && leavesAreSubsetOf(leaves, otherLeaves) &&
           leavesAreSubsetOf(otherLeaves, leaves);
}

int MShape::countSimpleElements() const
{
    int leaves = 0;
    for (const MRidorevaElement* child : m_children) {
        const bool shape = leafKindOf(*child) == LeafKind::shape;
        leaves += shape ? static_cast<const MShape*>(child)->countSimpleElements() : 1;
    }
    return leaves;
}

unsigned int MShape::getSimpleSignature() const
{
    unsigned int sum = 0;
    for (const MRidorevaElement* child : m_children) {
        const auto* shape = dynamic_cast<const MShape*>(child);
        sum += shape ? shape->getSimpleSignature() : child->getSignature();
    }
    return sum;
}

unsigned int MShape::getSignature() const
{
    return getSimpleSignature() * 21u + unsigned(countSimpleElements());
}

unsigned int MShape::getModerateSignature(int normalise) const
{
    if (normalise) {
        MShape copy(*this);
        const CRect box = copy.getOutputRect(CPoint(0, 0));
        const CSize size = copy.getSize();
        // Width unless the box is a single point: the rule is kept in stored identity numbers.
        const double extent = box.right - box.left > box.bottom - box.top ? size.cx : size.cy;
        if (extent > 0) {
            copy.scale(10000 / extent);
            const CRect scaled = copy.getOutputRect(CPoint(0, 0));
            copy.translate(-double(scaled.left), -double(scaled.bottom));
        }
        return copy.getModerateSignature(0);
    }
    unsigned int sum = 0;
    for (const MRidorevaElement* child : m_children) {
        const auto* shape = dynamic_cast<const MShape*>(child);
        sum += shape ? shape->getModerateSignature(0) : child->getSignature();
    }
    return sum;
}

bool MShape::deleteElementSafe(const MRidorevaElement& element)
{
    bool deleted = false;
    std::size_t i = 0;
    while (i < m_children.size()) {
        MRidorevaElement* child = m_children[i];
        if (auto* shape = dynamic_cast<MShape*>(child)) {
            deleted = shape->deleteElementSafe(element) || deleted;
            ++i;
        } else if (leavesAreEqual(*child, element)) {
            unlinkChild(child);
            delete child;
            deleted = true;
            i = 0;
        } else {
            ++i;
        }
    }
    return deleted;
}

bool MShape::deleteElementsSafe(MShape* other)
{
    if (!other)
        return true;
    // Other may be this shape or lie inside it, and comparing labels leaves their simplified forms behind,
    // which are stored: its leaves are read from a copy. A leaf here that one leaf of other matched is not
    // compared again, so a leaf of other whose equals went already finds none, as when each went at once.
    const MShape snapshot(*other);
    const std::vector<ShapeLeaf> mine = shapeLeaves(*this);
    std::vector<bool> matched(mine.size(), false);
    bool allFound = true;
    for (const ShapeLeaf& leaf : shapeLeaves(snapshot)) {
        bool found = false;
        for (std::size_t i = 0; i < mine.size(); ++i) {
            if (!matched[i] && mine[i].kind == leaf.kind &&
                leafEqualsKnown(*leaf.element, leaf.kind, *mine[i].element)) {
                matched[i] = true;
                found = true;
            }
        }
        allFound = found && allFound;
    }
    // The leaves and their shapes are this shape's own, listed through const views.
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (!matched[i])
            continue;
        auto* leaf = const_cast<MRidorevaElement*>(mine[i].element);
        const_cast<MShape*>(mine[i].parent)->unlinkChild(leaf);
        delete leaf;
    }
    return allFound;
}

int MShape::deleteEmptySubshapes()
{
    int deleted = 0;
    for (std::size_t i = 0; i < m_children.size();) {
        auto* shape = dynamic_cast<MShape*>(m_children[i]);
        if (!shape) {
            ++i;
            continue;
        }
        deleted += shape->deleteEmptySubshapes();
        if (shape->count() == 0) {
            unlinkChild(shape);
            delete shape;
            ++deleted;
        } else {
            ++i;
        }
    }
    return deleted;
}

template <class Matches, class AllShare>
void MShape::removeElementsWhere(Matches matches, AllShare allShare, MShape* target)
{
    for (std::size_t i = 0; i < m_children.size();) {
        MRidorevaElement* child = m_children[i];
        auto* shape = dynamic_cast<MShape*>(child);
        if (shape && !allShare(*shape)) {
            shape->removeElementsWhere(matches, allShare, target);
            ++i;
            continue;
        }
        if (!matches(*child)) {
            ++i;
            continue;
        }
        handOverOrDelete(child, target);
        i = 0;
    }
}

void MShape::removeElementsByStyle(const MElementStyle& style, MShape* target)
{
    removeElementsWhere([&style](const MRidorevaElement& child) { return child.m_style == style; },
                        [](const MShape& shape) { return shape.childrenAllShareStyle(); }, target);
}

void MShape::removeElementsByColor(unsigned int colour, MShape* target)
{
    removeElementsWhere(
        [colour](const MRidorevaElement& child) { return child.m_style.getColorRef() == colour; },
        [](const MShape& shape) { return shape.childrenAllShareColor(); }, target);
}

bool MShape::childrenAllShareStyle() const
{
    for (const MRidorevaElement* child : m_children) {
        const auto* shape = dynamic_cast<const MShape*>(child);
        if (child->m_style != m_style || (shape && !shape->childrenAllShareStyle()))
            return false;
    }
    return true;
}

bool MShape::childrenAllShareColor() const
{
    for (const MRidorevaElement* child : m_children) {
        const auto* shape = dynamic_cast<const MShape*>(child);
        if (child->m_style.getColorRef() != m_style.getColorRef() ||
            (shape && !shape->childrenAllShareColor()))
            return false;
    }
    return true;
}

bool MShape::equalsFigure(const MMathFigure& other) const
{
    const auto* shape = dynamic_cast<const MShape*>(&other);
    return shape && const_cast<MShape&>(*this) == const_cast<MShape&>(*shape);
}

MTextSize MShape::outputFigure(VnPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutputAligned(painter, origin, measureOnly);
}

bool MShape::getFigureExtents(int& minX, int& maxX, int& minY, int& maxY) const
{
    return getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, 0);
}

bool MShape::getFigureClearHeight(int& minY, int& maxY) const
{
    int boxMinX = 0, boxMaxX = 0, boxMinY = 0, boxMaxY = 0;
    if (!getOutputExtents(CPoint(0, 0), boxMinX, boxMaxX, boxMinY, boxMaxY, 0))
        return false;
    int low = 0, high = 0;
    bool any = false;
    addClearHeight(*this, boxMinY, boxMaxY, low, high, any);
    if (!any)
        return false;
    minY = int(std::max<long long>((long long)low - labelInkGap, std::numeric_limits<int>::min()));
    maxY = int(std::min<long long>((long long)high + labelInkGap, std::numeric_limits<int>::max()));
    return true;
}

// The grey a topic draws a given figure in under its answer, for comparison.
constexpr unsigned int givenFigureGrey = 0x828282;

void MShape::changeToRed()
{
    // A given figure shown under its answer for comparison stays grey: red would claim it as answer.
    std::vector<MShape*> given;
    const std::function<void(MShape&)> findGiven = [&](MShape& shape) {
        for (MRidorevaElement* child : shape.m_children) {
            auto* inner = dynamic_cast<MShape*>(child);
            if (inner && inner->m_style.getColorRef() == givenFigureGrey)
                given.push_back(inner);
            else if (inner)
                findGiven(*inner);
        }
    };
    findGiven(*this);
    // Parts in the near-white 0xFFFEFE (erasing strokes, backgrounds) keep their colour.
    const unsigned int excepted = 0xFFFEFE;
    passDownColor(0x0000F0, &excepted, 1);
    for (MShape* shape : given)
        shape->passDownColor(givenFigureGrey, &excepted, 1);
}

CString MShape::getSpecialManualEditFormat() const
{
    if (m_name.GetLength() <= manualEditMarkerLength ||
        m_name.Left(manualEditMarkerLength).CompareNoCase(manualEditMarker) != 0)
        return CString();
    return m_name.Mid(manualEditMarkerLength);
}

void MShape::setSpecialManualEditFormat(const CString& text)
{
    if (!text.IsEmpty())
        setName(manualEditMarker + text);
}

CString MShape::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    const CString typed = getSpecialManualEditFormat();
    if (!hasGlobalBrackets(typed))
        return CString();
    const CString inner = typed.Mid(1, typed.GetLength() - 2);
    CString key = inner;
    key.MakeLower();
    const bool tex = type == MMathJax::TeX;
    if (key.Left(9) == "piecewise") {
        MPiecewiseFunction function;
        if (!function.parse(inner) || !function.canGetForMathJax(type))
            return CString();
        return function.getForMathJaxInsideMathOnly(type);
    }
    struct Notation
    {
        const char* keyword;
        const char* texCommand;
        const char* asciiCommand;
        // How the name follows the command: 0 as it is, 1 braced or parenthesised as one argument.
        int argument;
    };
    static const Notation notations[] = {
        {"line ", "\\overleftrightarrow", "oversetharr", 1},
        {"ray ", "\\overrightarrow", "vec", 1},
        {"segment ", "\\overline", "bar", 1},
        {"arc ", "\\overarc", nullptr, 1},
        {"triangle ", "\\triangle", nullptr, 0},
        {"angle ", "\\angle", "/_", 0},
        {"circle ", "\\circledot", nullptr, 0},
        {"measure of segment ", "", "", 0},
        {"measure of arc ", "m\\overarc", nullptr, 1},
        {"length of arc ", "l\\overarc", nullptr, 1},
        {"measure of angle ", "m\\angle", "m/_", 0},
    };
    for (const Notation& notation : notations) {
        const CString keyword(notation.keyword);
        if (key.Left(keyword.GetLength()) != keyword)
            continue;
        const CString name = MMathJax::formatItalicText(type, inner.Mid(keyword.GetLength()));
        if (name.IsEmpty())
            return CString();
        const char* command = tex ? notation.texCommand : notation.asciiCommand;
        if (!command)
            return CString();
        if (*command == '\0')
            return name;
        CString argument = name;
        if (notation.argument)
            argument =
                tex ? MMathJax::makeTeXFracArgument(name) : (name.GetLength() == 1 ? name : "(" + name + ")");
        return MMathJax::concat(type, CString(command), argument);
    }
    return CString();
}

bool MShape::canGetForMathJax(MMathJax::Type type)
{
    return !getForMathJaxInsideMathOnly(type == MMathJax::Both ? MMathJax::TeX : type).IsEmpty();
}

CString MShape::dump(const CString& indent) const
{
    return indent + const_cast<MShape*>(this)->dumpShapeNamesStr(0);
}

bool MShape::containsIllegalExpression() const
{
    for (const MRidorevaElement* child : m_children) {
        const auto* shape = dynamic_cast<const MShape*>(child);
        const auto* label = dynamic_cast<const MLabel*>(child);
        if ((shape && shape->containsIllegalExpression()) || (label && label->containsIllegalExpression()))
            return true;
    }
    return false;
}

bool MShape::containsExpressionType(int kind) const
{
    for (const MRidorevaElement* child : m_children) {
        const auto* shape = dynamic_cast<const MShape*>(child);
        const auto* label = dynamic_cast<const MLabel*>(child);
        if ((shape && shape->containsExpressionType(kind)) ||
            (label && label->m_content.containsExpressionType(kind)))
            return true;
    }
    return false;
}

bool MShape::getMaxValue(double& value) const
{
    bool any = false;
    double best = 0;
    for (const MRidorevaElement* child : m_children) {
        const auto* shape = dynamic_cast<const MShape*>(child);
        const auto* label = dynamic_cast<const MLabel*>(child);
        // A part without labels (a side, a bracket) says nothing about the largest value shown.
        if ((!shape && !label) || (shape && !shape->hasElementOfType<MLabel>()))
            continue;
        double received = 0;
        if (!(shape ? shape->getMaxValue(received) : label->getMaxValue(received)))
            return false;
        best = any ? std::max(best, received) : received;
        any = true;
    }
    if (any)
        value = best;
    return any;
}

void MShape::resetSizeData()
{
    // Every choice set forgets the measures of all figures of its question: the kinds come from the class
    // memo, since a failed cast walks the class tree for each gridline.
    for (MRidorevaElement* child : m_children) {
        if (!child)
            continue;
        const LeafKind kind = leafKindOf(*child);
        if (kind == LeafKind::shape)
            static_cast<MShape*>(child)->resetSizeData();
        else if (kind == LeafKind::label)
            static_cast<MLabel*>(child)->resetSizeData();
    }
}

bool MShape::changesWithLineThicknessPreference() const
{
    return hasElementOfType<MSimpleArc>() || hasElementOfType<MSimpleBezierFigure>() ||
           hasElementOfType<MSimpleCircle>() || hasElementOfType<MSimpleEllipse>() ||
           hasElementOfType<MSimpleLineSegment>() || hasElementOfType<MSimplePolyLine>() ||
           hasElementOfType<MSimplePolygon>();
}

QList<MExpression*> MShape::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MRidorevaElement* child : m_children)
        expressions += child->collectExpressions();
    return expressions;
}

void MShape::addLabel(const MMathObject& content, int alignFlags)
{
    addElement(new MLabel(content, MPoint(0, 0), alignFlags, CString()));
}

void MShape::addFigure(MMathFigure* figure)
{
    if (auto* shape = dynamic_cast<MShape*>(figure)) {
        // A plane read back from a file takes a figure laid onto it as the plane did.
        MRidorevaGraph::layOverStoredPlane(*this, *shape);
        addElement(shape);
    } else {
        delete figure;
    }
}
