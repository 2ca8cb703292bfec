// The vertical list of math objects: its lines are math lists, so its code lives here with them.

#include "math/objects/MVerticalList.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/MArchiveException.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"

#include <QString>

#include <algorithm>

namespace {

constexpr unsigned verticalListVersion = 1;
// Lines are created on demand up to an index; no caller needs more, and a bound keeps a stray index from
// exhausting memory.
constexpr int maxLines = 10000;
} // namespace

MVerticalList::MVerticalList() = default;

MVerticalList::MVerticalList(const MVerticalList& other)
    : m_surround(other.m_surround)
{
    for (const MMathList* line : other.m_lines)
        m_lines.push_back(new MMathList(*line));
}

MVerticalList& MVerticalList::operator=(const MVerticalList& other)
{
    if (this != &other) {
        MVerticalList copy(other);
        std::swap(m_lines, copy.m_lines);
        m_surround = other.m_surround;
    }
    return *this;
}

MVerticalList::~MVerticalList()
{
    removeAll();
}

void MVerticalList::removeAll()
{
    for (MMathList* line : m_lines)
        delete line;
    m_lines.clear();
}

void MVerticalList::append(const MMathList& line)
{
    m_lines.push_back(new MMathList(line));
}

void MVerticalList::append(const MMathObject& object)
{
    m_lines.push_back(new MMathList(object));
}

MMathList* MVerticalList::getList(int i, int grow)
{
    if (i < 0)
        return nullptr;
    if (grow && i < maxLines) {
        while (count() <= i)
            m_lines.push_back(new MMathList());
    }
    return i < count() ? m_lines[std::size_t(i)] : nullptr;
}

bool MVerticalList::getList(int i, MMathList& out) const
{
    if (i < 0 || i >= count())
        return false;
    out = *m_lines[std::size_t(i)];
    return true;
}

MTextSize MVerticalList::PDOutputEx(VnPainter* painter, CPoint& origin, int measureOnly, int)
{
    // The first line's baseline is the list's; the others follow below it.
    long width = 0;
    long ascent = 0;
    long below = 0;
    std::vector<long> baselines;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const MTextSize line = m_lines[i]->getSize(painter);
        if (i == 0) {
            ascent = line.ascent();
            below = 0;
        } else {
            below += line.ascent();
        }
        baselines.push_back(below);
        below += line.descent();
        width = std::max(width, line.width());
    }
    MTextSize box(width, ascent + below, below);
    long braceWidth = 0;
    CPoint lineStart = origin;
    if (m_surround == leftBrace && !m_lines.empty()) {
        CPoint at = origin;
        const MTextSize brace =
            appendToPDStretched(painter, setBaseFont(), QStringLiteral("{"), at, box, 1, measureOnly, 0, 0);
        braceWidth = brace.width();
        lineStart.x += int(braceWidth);
    }
    if (!measureOnly) {
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            CPoint at(lineStart.x, origin.y - int(baselines[i]));
            m_lines[i]->PDOutput(painter, at, 0);
        }
        origin.x += int(width + braceWidth);
    }
    box.setWidth(width + braceWidth);
    return box;
}

void MVerticalList::setBaseFontSize(int size)
{
    for (MMathList* line : m_lines)
        line->setBaseFontSize(size);
}

void MVerticalList::setTextColor(unsigned colour)
{
    for (MMathList* line : m_lines)
        line->setTextColor(colour);
}

void MVerticalList::setTextBoldness(long boldness)
{
    for (MMathList* line : m_lines)
        line->setTextBoldness(boldness);
}

void MVerticalList::makeTextItalic(int italic)
{
    for (MMathList* line : m_lines)
        line->makeTextItalic(italic);
}

void MVerticalList::makeTextUnderlined(int underline)
{
    for (MMathList* line : m_lines)
        line->makeTextUnderlined(underline);
}

void MVerticalList::changeToRed()
{
    for (MMathList* line : m_lines)
        line->changeToRed();
}

bool MVerticalList::canManualEdit() const
{
    return m_surround == 0 && std::all_of(m_lines.begin(), m_lines.end(),
                                          [](const MMathList* line) { return line->canManualEdit(0); });
}

CString MVerticalList::getManualEditFormat()
{
    CString text;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += m_lines[i]->getManualEditFormat();
    }
    return text;
}

bool MVerticalList::containsMExpression() const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const MMathList* l) { return l->containsMExpression(); });
}

bool MVerticalList::containsType(int code) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [code](const MMathList* l) { return l->containsType(code, 1); });
}

bool MVerticalList::containsIllegalExpression() const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const MMathList* l) { return l->containsIllegalExpression(); });
}

bool MVerticalList::containsExpressionType(int kind) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [kind](const MMathList* l) { return l->containsExpressionType(kind); });
}

bool MVerticalList::getMaxValue(double& out) const
{
    if (m_lines.empty())
        return false;
    double best = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        double value = 0;
        if (!m_lines[i]->getMaxValue(value))
            return false;
        best = i == 0 ? value : std::max(best, value);
    }
    out = best;
    return true;
}

void MVerticalList::resetSizeData()
{
    for (MMathList* line : m_lines)
        line->resetSizeData(1);
}

bool MVerticalList::changesWithLineThicknessPreference() const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [](const MMathList* l) { return l->changesWithLineThicknessPreference(); });
}

int MVerticalList::getSignature() const
{
    unsigned value = 0;
    for (const MMathList* line : m_lines)
        value = value * 5u + unsigned(line->getSignature());
    return int(value);
}

QList<MExpression*> MVerticalList::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MMathList* line : m_lines)
        expressions += line->collectExpressions();
    return expressions;
}

bool MVerticalList::operator==(const MVerticalList& other) const
{
    if (count() != other.count())
        return false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (*m_lines[i] != *other.m_lines[i])
            return false;
    }
    return true;
}

CString MVerticalList::dump(CString indent) const
{
    CString text = "MVerticalList";
    for (const MMathList* line : m_lines)
        text += "\n" + indent + line->dump(indent);
    return text;
}

void MVerticalList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << verticalListVersion << static_cast<long>(m_surround) << static_cast<unsigned>(m_lines.size());
        for (MMathList* line : m_lines)
            line->Serialize(ar);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > verticalListVersion)
        throwLoadingFutureVersionException();
    long surround = 0;
    unsigned lines = 0;
    ar >> surround >> lines;
    m_surround = int(surround);
    removeAll();
    for (unsigned i = 0; i < lines && !ar.HasRunOut(); ++i) {
        m_lines.push_back(new MMathList());
        m_lines.back()->Serialize(ar);
    }
}
