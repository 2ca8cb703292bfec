#include "ridoreva/elements/MShape.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/MArchiveException.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MTableHelper.h"
#include "output/VnPainter.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MTreeDiagram.h"
#include "ridoreva/graphs/MGraph.h"
#include "ridoreva/graphs/MLineGraph.h"

#include <algorithm>

namespace {

constexpr unsigned shapeRecordVersion = 2;
const char* const manualEditKey = "ManualEdit=";

MMathFigure* makeFigure(int typeCode)
{
    switch (typeCode) {
    case 608:
        return new MGraph();
    case 708:
        return new MLineGraph();
    case 1208:
        return new MShape("");
    default:
        return nullptr;
    }
}

MMathFigure* buildTableFigure(const MTableLayout& layout)
{
    return buildTableShape(layout);
}

} // namespace

void installRidorevaMathFigures()
{
    MExpression::setTreeDiagramBuilder(&buildTreeDiagramFigure);
    MMathFigure::setFactory(&makeFigure);
    MTableHelper::setShapeBuilder(&buildTableFigure);
}

MShape::MShape(const CString& name)
    : MRidorevaElement(name)
{
}

MShape::MShape(const MShape& other)
    : MRidorevaElement(other)
    , MMathFigure()
    , m_alignmentMode(other.m_alignmentMode)
    , m_description(other.m_description)
{
    for (const std::unique_ptr<MRidorevaElement>& element : other.m_elements)
        m_elements.emplace_back(element->clone());
}

MShape::~MShape() = default;

void MShape::addElement(MRidorevaElement* element)
{
    if (element)
        m_elements.emplace_back(element);
}

MRidorevaElement* MShape::getElement(int index) const
{
    return index >= 0 && index < count() ? m_elements[std::size_t(index)].get() : nullptr;
}

bool MShape::operator==(const MShape& other) const
{
    if (count() != other.count() || m_alignmentMode != other.m_alignmentMode)
        return false;
    for (int i = 0; i < count(); ++i) {
        if (!m_elements[std::size_t(i)]->equals(*other.m_elements[std::size_t(i)]))
            return false;
    }
    return true;
}

void MShape::translate(double dx, double dy)
{
    for (const std::unique_ptr<MRidorevaElement>& element : m_elements)
        element->translate(dx, dy);
}

void MShape::translateToQuadrant(int quadrant)
{
    if (m_elements.empty() || quadrant < 1 || quadrant > 4)
        return;
    const CRect r = getOutputRect();
    const double dx = quadrant == 1 || quadrant == 4 ? -r.left : -r.right;
    const double dy = quadrant == 1 || quadrant == 2 ? -r.bottom : -r.top;
    translate(dx, dy);
}

void MShape::addFigure(MMathFigure* figure)
{
    if (auto* shape = dynamic_cast<MShape*>(figure))
        addElement(shape);
    else
        delete figure;
}

MRidorevaElement::Kind MShape::kind() const
{
    return Kind::shape;
}

void MShape::draw(VnPainter* painter)
{
    for (const std::unique_ptr<MRidorevaElement>& element : m_elements)
        element->draw(painter);
}

CRect MShape::getOutputRect() const
{
    if (m_elements.empty())
        return CRect();
    CRect bounds = m_elements.front()->getOutputRect();
    for (const std::unique_ptr<MRidorevaElement>& element : m_elements) {
        const CRect r = element->getOutputRect();
        bounds = CRect(std::min(bounds.left, r.left), std::max(bounds.top, r.top),
                       std::max(bounds.right, r.right), std::min(bounds.bottom, r.bottom));
    }
    return bounds;
}

bool MShape::equals(const MRidorevaElement& other) const
{
    const auto* shape = dynamic_cast<const MShape*>(&other);
    return shape && *this == *shape;
}

void MShape::serializeFields(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << shapeRecordVersion << m_description << static_cast<long>(m_alignmentMode)
           << static_cast<unsigned>(m_elements.size());
        for (const std::unique_ptr<MRidorevaElement>& element : m_elements) {
            ar << static_cast<unsigned>(element->kind());
            element->serializeElement(ar);
        }
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > shapeRecordVersion)
        throwLoadingFutureVersionException();
    const MRecordNestingGuard nesting;
    long mode = 1;
    unsigned elements = 0;
    ar >> m_description >> mode >> elements;
    m_alignmentMode = int(mode);
    m_elements.clear();
    for (unsigned i = 0; i < elements && !ar.HasRunOut(); ++i) {
        unsigned kind = 0;
        ar >> kind;
        std::unique_ptr<MRidorevaElement> element(createOfKind(kind));
        if (!element)
            MArchiveCreateObjectFailed().raise();
        element->serializeElement(ar);
        m_elements.push_back(std::move(element));
    }
}

void MShape::Serialize(CArchive& ar)
{
    serializeElement(ar);
}

CString MShape::vnDescribe(int level) const
{
    if (!m_description.IsEmpty())
        return m_description;
    CString text;
    for (const std::unique_ptr<MRidorevaElement>& element : m_elements) {
        const CString part = element->vnDescribe(level);
        if (!part.IsEmpty())
            text += (text.IsEmpty() ? "" : "  ") + part;
    }
    return text;
}

void MShape::passDownColor(unsigned colour, const unsigned* exceptColour, int keepAlpha)
{
    MRidorevaElement::passDownColor(colour, exceptColour, keepAlpha);
    for (const std::unique_ptr<MRidorevaElement>& element : m_elements)
        element->passDownColor(colour, exceptColour, keepAlpha);
}

MTextSize MShape::PDOutputAligned(VnPainter* painter, CPoint& origin, int measureOnly)
{
    const CRect bounds = getOutputRect();
    const long width = bounds.right - bounds.left;
    const long height = bounds.top - bounds.bottom;
    // How far the figure's own coordinates move up to sit on the baseline.
    long lift = 0;
    if (m_alignmentMode == 1)
        lift = -bounds.bottom;
    else if (m_alignmentMode == 2)
        lift = -(bounds.top + bounds.bottom) / 2;
    const long ascent = bounds.top + lift;
    if (!measureOnly) {
        painter->save();
        painter->translate(QPointF(origin.x - bounds.left, origin.y + lift));
        draw(painter);
        painter->restore();
        origin.x += int(width);
    }
    return MTextSize(width, height, height - ascent);
}

CString MShape::getSpecialManualEditFormat() const
{
    const int at = m_name.FindNoCase(manualEditKey);
    return at < 0 ? CString() : m_name.Mid(at + CString(manualEditKey).GetLength());
}

int MShape::mathObjectType() const
{
    return 1208;
}

bool MShape::equalsFigure(const MMathFigure& other) const
{
    const auto* shape = dynamic_cast<const MShape*>(&other);
    return shape && *this == *shape;
}

MTextSize MShape::outputFigure(VnPainter* painter, CPoint& origin, int measureOnly)
{
    return PDOutputAligned(painter, origin, measureOnly);
}

void MShape::changeToRed()
{
    const unsigned excepted = 0xFFFEFE;
    passDownColor(0x0000F0, &excepted, 1);
}

CString MShape::dump(const CString&) const
{
    CString text = "Shape \"" + m_name + "\"";
    for (const std::unique_ptr<MRidorevaElement>& element : m_elements)
        text += " " + element->m_name;
    return text;
}

namespace {

template <class Visit>
void forEachLabel(const std::vector<std::unique_ptr<MRidorevaElement>>& elements, Visit visit)
{
    for (const std::unique_ptr<MRidorevaElement>& element : elements) {
        if (auto* label = dynamic_cast<MLabel*>(element.get()))
            visit(label->m_content);
        else if (auto* shape = dynamic_cast<MShape*>(element.get())) {
            for (int i = 0; i < shape->count(); ++i) {
                if (auto* inner = dynamic_cast<MLabel*>(shape->getElement(i)))
                    visit(inner->m_content);
            }
        }
    }
}

} // namespace

bool MShape::containsIllegalExpression() const
{
    bool found = false;
    forEachLabel(m_elements,
                 [&found](MMathList& content) { found = found || content.containsIllegalExpression(); });
    return found;
}

bool MShape::containsExpressionType(int kind) const
{
    bool found = false;
    forEachLabel(m_elements, [&found, kind](MMathList& content) {
        found = found || content.containsExpressionType(kind);
    });
    return found;
}

bool MShape::getMaxValue(double& out) const
{
    bool any = false;
    bool all = true;
    double best = 0;
    forEachLabel(m_elements, [&](MMathList& content) {
        double value = 0;
        if (!content.getMaxValue(value)) {
            all = false;
            return;
        }
        best = any ? std::max(best, value) : value;
        any = true;
    });
    if (!any || !all)
        return false;
    out = best;
    return true;
}

void MShape::resetSizeData()
{
    forEachLabel(m_elements, [](MMathList& content) { content.resetSizeData(1); });
}

bool MShape::changesWithLineThicknessPreference() const
{
    return std::any_of(m_elements.begin(), m_elements.end(), [](const std::unique_ptr<MRidorevaElement>& e) {
        return e->kind() == Kind::segment ||
               (e->kind() == Kind::shape &&
                static_cast<const MShape&>(*e).changesWithLineThicknessPreference());
    });
}

QList<MExpression*> MShape::collectExpressions() const
{
    QList<MExpression*> expressions;
    forEachLabel(m_elements,
                 [&expressions](MMathList& content) { expressions += content.collectExpressions(); });
    return expressions;
}

void MShape::addLabel(const MMathObject& content, int alignFlags)
{
    addElement(new MLabel(content, MPoint(0, 0), alignFlags, ""));
}

void MShape::setSpecialManualEditFormat(const CString& text)
{
    m_name = manualEditKey + text;
}
