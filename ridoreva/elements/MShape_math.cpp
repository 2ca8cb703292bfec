// The composite shape among math objects: comparison by leaves, signatures, expressions in labels, typed
// notation and web math.

#include "ridoreva/elements/MShape.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnText.h"
#include "math/objects/MPiecewiseFunction.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleArc.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MSvgElement.h"

#include <algorithm>

namespace {

const char* const manualEditMarker = "ManualEdit=";
constexpr int manualEditMarkerLength = 11;

template <class T>
bool bothAre(const MRidorevaElement& a, const MRidorevaElement& b, bool& equal)
{
    const auto* first = dynamic_cast<const T*>(&a);
    const auto* second = dynamic_cast<const T*>(&b);
    if (!first || !second)
        return false;
    equal = *first == *second;
    return true;
}

// The first primitive type that both leaves have decides, with that type's own equality.
bool leavesAreEqual(const MRidorevaElement& a, const MRidorevaElement& b)
{
    bool equal = false;
    if (bothAre<MLabel>(a, b, equal) || bothAre<MPointElement>(a, b, equal) ||
        bothAre<MSimpleLineSegment>(a, b, equal) || bothAre<MSimpleArc>(a, b, equal) ||
        bothAre<MSimpleCircle>(a, b, equal) || bothAre<MSimpleEllipse>(a, b, equal) ||
        bothAre<MSimplePolygon>(a, b, equal) || bothAre<MSimpleBezierFigure>(a, b, equal) ||
        bothAre<MSimplePolyLine>(a, b, equal) || bothAre<MSvgElement>(a, b, equal))
        return equal;
    return false;
}

} // namespace

bool MShape::hasElement(const MRidorevaElement& element) const
{
    for (const MRidorevaElement* child : m_children) {
        if (const auto* shape = dynamic_cast<const MShape*>(child)) {
            if (shape->hasElement(element))
                return true;
        } else if (leavesAreEqual(*child, element)) {
            return true;
        }
    }
    return false;
}

bool MShape::isSubsetOf(MShape& other)
{
    for (MRidorevaElement* child : m_children) {
        if (auto* shape = dynamic_cast<MShape*>(child)) {
            if (!shape->isSubsetOf(other))
                return false;
        } else if (!other.hasElement(*child)) {
            return false;
        }
    }
    return true;
}

bool MShape::operator==(MShape& other)
{
    if (countSimpleElements() != other.countSimpleElements() || !isSubsetOf(other))
        return false;
    MShape copy(*this);
    return other.isSubsetOf(copy);
}

int MShape::countSimpleElements() const
{
    int leaves = 0;
    for (const MRidorevaElement* child : m_children) {
        const auto* shape = dynamic_cast<const MShape*>(child);
        leaves += shape ? shape->countSimpleElements() : 1;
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
    // Other may be this shape or lie inside it: its leaves are read from a copy, not from what is deleted.
    const MShape snapshot(*other);
    bool allFound = true;
    snapshot.forEachDescendant([this, &allFound](MRidorevaElement* leaf) {
        if (!dynamic_cast<MShape*>(leaf))
            allFound = deleteElementSafe(*leaf) && allFound;
    });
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

void MShape::changeToRed()
{
    // Parts in the near-white 0xFFFEFE (erasing strokes, backgrounds) keep their colour.
    const unsigned int excepted = 0xFFFEFE;
    passDownColor(0x0000F0, &excepted, 1);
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
    for (MRidorevaElement* child : m_children) {
        if (auto* shape = dynamic_cast<MShape*>(child))
            shape->resetSizeData();
        else if (auto* label = dynamic_cast<MLabel*>(child))
            label->resetSizeData();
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
    if (auto* shape = dynamic_cast<MShape*>(figure))
        addElement(shape);
    else
        delete figure;
}
