// The composite shape among math objects: comparison by leaves, signatures, expressions in labels, typed
// notation and web math.

#include "ridoreva/elements/MShape.h"

#include "core/CPoint.h"
#include "core/VnText.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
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
    if (bothAre<MLabel>(a, b, equal) || bothAre<MSimpleLineSegment>(a, b, equal) ||
        bothAre<MSimpleEllipse>(a, b, equal) || bothAre<MSimplePolygon>(a, b, equal) ||
        bothAre<MSimpleBezierFigure>(a, b, equal) || bothAre<MSvgElement>(a, b, equal))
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

bool MShape::equalsFigure(const MMathFigure& other) const
{
    const auto* shape = dynamic_cast<const MShape*>(&other);
    return shape && const_cast<MShape&>(*this) == const_cast<MShape&>(*shape);
}

MTextSize MShape::outputFigure(VnPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutputAligned(painter, origin, measureOnly);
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
    // Piecewise functions have no web-math form yet.
    if (key.Left(9) == "piecewise")
        return CString();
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
        if (!shape && !label)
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
    bool stroked = false;
    forEachDescendant([&stroked](MRidorevaElement* element) {
        stroked = stroked || dynamic_cast<MSimpleLineSegment*>(element) ||
                  dynamic_cast<MSimpleEllipse*>(element) || dynamic_cast<MSimplePolygon*>(element) ||
                  dynamic_cast<MSimpleBezierFigure*>(element);
    });
    return stroked;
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
