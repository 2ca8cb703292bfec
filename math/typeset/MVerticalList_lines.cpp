// The vertical list of math objects: its lines are math lists, so its code lives here with them.

#include "math/objects/MVerticalList.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"
#include "core/VnText.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnPainter.h"

#include <QColor>
#include <QPen>
#include <QString>

#include <algorithm>
#include <climits>
#include <memory>

// Keeps a stack of math lists, draws it one line below another with optional brackets, and
// compares, stores and writes it as text. The list owns its lines: copies are deep, removal
// deletes, and no null pointer enters m_lines, which is why the loops here use each line
// unchecked. Drawing and measuring both go through PDOutputEx, which calls itself for the bare
// content when it needs the size to fit brackets to. Braces also need the extent of the ink, which
// is costly to find and so is cached under the list's signature and box size.
VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MVerticalList, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Raise this when Serialize writes another field, and read the new field only from that version
// on.
constexpr unsigned verticalListVersion = 3;
// Lines are created on demand up to an index; no caller needs more, and a bound keeps a stray index from
// exhausting memory.
constexpr int maxLines = 10000;

struct SurroundGlyphs
{
    // A null glyph means no bracket on that side.
    const char* left;
    const char* right;
};

// The code is an index into the table, so the order of the rows must match the surround codes: 4
// gives both braces, 10 gives [ with ). A code outside the table, as a loaded document may hold,
// means no brackets.
SurroundGlyphs surroundGlyphs(int code)
{
    static const SurroundGlyphs table[] = {
        {nullptr, nullptr}, {"(", ")"},     {"(", nullptr}, {nullptr, ")"}, {"{", "}"}, {"{", nullptr},
        {nullptr, "}"},     {nullptr, "]"}, {"[", nullptr}, {"[", "]"},     {"[", ")"}, {"(", "]"},
    };
    if (code < 0 || code >= int(sizeof(table) / sizeof(table[0])))
        return {nullptr, nullptr};
    return table[code];
}

// Draws or measures one stretched bracket in the bracket colour; braces reach beyond the content, as far
// above as below.
long drawBracket(VnPainter* painter, const char* glyph, CPoint& at, const MTextSize& content, unsigned colour,
                 int measureOnly)
{
    const bool brace = glyph[0] == '{' || glyph[0] == '}';
    MTextSize target = content;
    if (brace) {
        // A content height of 200 gives 30 extra: the brace is 230 high and its descent grows by
        // 15, leaving the other 15 above.
        const long extra = content.height() * 30 / 200;
        target = MTextSize(content.width(), content.height() + extra, content.descent() + extra / 2);
    }
    // Saving and restoring keeps the bracket's pen from colouring what is drawn next.
    painter->save();
    if (!measureOnly) {
        QPen pen(painter->pen());
        // The colour holds red in its low byte, then green, then blue, so 255 is pure red.
        pen.setColor(QColor(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff)));
        painter->setPen(pen);
    }
    const MTextSize box = appendToPDStretched(painter, setBaseFont(), QString::fromLatin1(glyph), at, target,
                                              1, measureOnly, 15, 0);
    painter->restore();
    return box.width();
}

} // namespace

MVerticalList::MVerticalList() = default;

MVerticalList::MVerticalList(const MVerticalList& other)
    : CObject()
    , MPrintable()
{
    copyList(other);
}

MVerticalList& MVerticalList::operator=(const MVerticalList& other)
{
    // Without this test, assigning a list to itself would delete the lines before copying them.
    if (this != &other) {
        deleteAll();
        copyList(other);
    }
    return *this;
}

MVerticalList::~MVerticalList()
{
    deleteAll();
}

// Adds the other list's lines behind those already here, while surround, colour and gap are
// replaced. Assignment therefore calls deleteAll first. The ink cache is not taken over.
void MVerticalList::copyList(const MVerticalList& other)
{
    if (this == &other) {
        // Copying a list onto itself doubles its lines; copy from a snapshot.
        const MVerticalList snapshot(other);
        copyList(snapshot);
        return;
    }
    for (const MMathList* line : other.m_lines)
        m_lines.push_back(new MMathList(*line));
    m_surround = other.m_surround;
    m_textColor = other.m_textColor;
    m_lineGap = other.m_lineGap;
}

void MVerticalList::initObject()
{
    m_surround = NO_SURROUND;
    m_textColor = 0;
    m_lineGap = 0;
}

void MVerticalList::deleteAll()
{
    for (MMathList* line : m_lines)
        delete line;
    m_lines.clear();
    m_inkKnown = false;
}

void MVerticalList::append(const MMathList& line)
{
    m_lines.push_back(new MMathList(line));
}

void MVerticalList::append(const MMathObject& object)
{
    m_lines.push_back(new MMathList(object));
}

// The new line takes over the object. A unique_ptr holds the line until it is filled, so an
// exception on the way does not leak it.
void MVerticalList::append(MMathObject* object)
{
    auto line = std::make_unique<MMathList>();
    line->append(object);
    m_lines.push_back(line.release());
}

void MVerticalList::appendToLine(int i, const MMathList& line)
{
    if (MMathList* target = getList(i, 1))
        target->append(line);
}

void MVerticalList::appendToLine(int i, const MMathObject& object)
{
    if (MMathList* target = getList(i, 1))
        target->append(object);
}

// Takes ownership even when it fails: for an index that yields no line, owned deletes the object
// on return, and the caller must not use it again.
void MVerticalList::appendToLine(int i, MMathObject* object)
{
    std::unique_ptr<MMathObject> owned(object);
    if (MMathList* target = getList(i, 1))
        target->append(owned.release());
}

// Only ever lengthens the list: the new lines are empty, and n at or below the present count
// changes nothing.
void MVerticalList::growTo(int n)
{
    const int target = std::min(n, maxLines);
    while (count() < target)
        m_lines.push_back(new MMathList());
}

bool MVerticalList::removeAt(int i)
{
    if (i < 0 || i >= count())
        return false;
    // The line is deleted before its slot is erased, since erasing a raw pointer frees nothing.
    delete m_lines[std::size_t(i)];
    m_lines.erase(m_lines.begin() + i);
    return true;
}

MMathList* MVerticalList::operator[](int i) const
{
    return i >= 0 && i < count() ? m_lines[std::size_t(i)] : nullptr;
}

// With grow set, a missing line is created along with all those before it: index 4 in a list of
// two adds three empty lines. Index 9999 is the last that can be created; a negative index or one
// past the end gives null, so callers must test the result.
MMathList* MVerticalList::getList(int i, int grow)
{
    if (i < 0)
        return nullptr;
    if (grow && i < maxLines)
        growTo(i + 1);
    return (*this)[i];
}

// Copies the line into out, which is left untouched when the index is out of range.
bool MVerticalList::getList(int i, MMathList& out) const
{
    const MMathList* line = (*this)[i];
    if (!line)
        return false;
    out = *line;
    return true;
}

bool MVerticalList::contains(const MMathList& line) const
{
    return std::any_of(m_lines.begin(), m_lines.end(), [&line](const MMathList* l) { return *l == line; });
}

MTextSize MVerticalList::PDOutput(VnPainter* painter, CPoint& point, int measureOnly)
{
    return PDOutputEx(painter, point, measureOnly, 0);
}

// The bare box serves as part of the key, so a changed font size or gap that alters the box leads
// to a new measurement. An empty result is cached like any other.
MTextSize MVerticalList::stackInk(const MTextSize& box) const
{
    // Finding ink draws the lines on a picture: done once for the same lines at the same size.
    const InkKey key{getSignature(), box.width(), box.height(), box.descent()};
    if (m_inkKnown && m_inkKey == key)
        return m_ink;
    m_inkKnown = true;
    m_inkKey = key;
    m_ink = measureStackInk(box);
    return m_ink;
}

MTextSize MVerticalList::measureStackInk(const MTextSize& box) const
{
    auto* bare = new MVerticalList(*this);
    // The copy must lose its brackets: drawing a braced list asks for stackInk again, and the
    // measurement would never end.
    bare->m_surround = NO_SURROUND;
    MMathList holder;
    holder.append(new MMathObject(bare));
    const CRect ink = holder.getTrueOutputRect(1.0);
    // Nothing inked, or ink past the box's own reach: the box stands in.
    if (ink.top <= ink.bottom || ink.top > box.height() || -ink.bottom > box.height())
        return MTextSize();
    // Here y counts upwards from the first baseline, so a top of 150 and a bottom of -40 give a
    // height of 190 with a descent of 40.
    return MTextSize(box.width(), ink.top - ink.bottom, -ink.bottom);
}

namespace {

bool holdsFigure(const MMathList& line)
{
    for (int i = 0; i < line.count(); ++i) {
        if (line[i] && line[i]->getFigure())
            return true;
    }
    return false;
}

} // namespace

// The space between line i - 1 and line i. A negative gap is allowed and draws lines together, but
// beside a figure the gap is never less than figureTextGap.
long MVerticalList::gapBefore(int i) const
{
    // A damaged document's gap is cut as typeset sizes are.
    const long gap = long(std::clamp<long long>(m_lineGap, -MTextSize::maxExtent, MTextSize::maxExtent));
    if (i <= 0 || i >= count())
        return gap;
    const bool figureBeside =
        holdsFigure(*m_lines[std::size_t(i) - 1]) || holdsFigure(*m_lines[std::size_t(i)]);
    return figureBeside ? std::max(gap, figureTextGap) : gap;
}

namespace {

// A lone run of text without descenders has no descent of its own; stacked, it keeps its font's, so that
// every line of a wrapped text stands the same pitch below the one before.
long stackedDescent(const MMathList& line, const MTextSize& box)
{
    // Applies only to a line of exactly one text run; a line that mixes objects keeps its measured
    // descent.
    const MFancyText* run = line.count() == 1 && line[0] ? line[0]->getFancyText() : nullptr;
    return run ? std::max(box.descent(), typesetFontDescent(run->getFont())) : box.descent();
}

} // namespace

// Lays the lines out below the first baseline, which sits at point.y, and puts the brackets around
// them. With contentOnly set the brackets are left out. The returned height and descent are those
// of the lines, even where a brace reaches further.
MTextSize MVerticalList::PDOutputEx(VnPainter* painter, CPoint& point, int measureOnly, int contentOnly)
{
    const SurroundGlyphs glyphs = contentOnly ? SurroundGlyphs{nullptr, nullptr} : surroundGlyphs(m_surround);
    long leftWidth = 0;
    long rightWidth = 0;
    long width = 0;
    MTextSize stack;
    bool stacked = false;
    // A brace around a stack of lines spans the lines' ink, centred on it: the box of a stack has more room
    // above its first line's letters than below its last line's.
    const bool braced = (glyphs.left && glyphs.left[0] == '{') || (glyphs.right && glyphs.right[0] == '}');
    MTextSize content;
    // Brackets are drawn to the size of the content, so that is measured beforehand. The inner
    // call passes contentOnly, hence has no glyphs itself and goes no deeper.
    if (glyphs.left || (braced && !m_lines.empty()))
        content = PDOutputEx(painter, point, 1, 1);
    MTextSize bracedInk;
    if (braced && !m_lines.empty())
        bracedInk = stackInk(content);
    if (glyphs.left) {
        // An ink height of zero means stackInk found nothing usable, and the box is taken instead.
        leftWidth = drawBracket(painter, glyphs.left, point, bracedInk.height() > 0 ? bracedInk : content,
                                m_textColor, measureOnly);
        // The content has just been measured, so a measuring call can skip the loop over the
        // lines; a drawing call still needs it.
        if (measureOnly) {
            stack = content;
            width = content.width();
            stacked = true;
        }
    }
    if (!stacked) {
        // The cursor runs in long: many lines of a large gap pass the range of int.
        const long top = point.y;
        // Below the first baseline: the current line's baseline, and what the line before keeps under its
        // own.
        long baseline = 0;
        long above = 0;
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            MMathList* line = m_lines[i];
            CPoint scratch(0, 0);
            const MTextSize box = line->PDOutput(painter, scratch, 1);
            if (i == 0) {
                stack = box;
                width = box.width();
            } else {
                // Suppose the first line has ascent 200 and descent 50, the gap is 20 and the
                // second line has ascent 180 and descent 40. The second baseline then lies 50 + 20
                // + 180 = 250 down, and the stack has descent 290 and height 490.
                baseline += above + gapBefore(int(i)) + box.ascent();
                // Read before the setters change the stack: the ascent of the whole is that of the
                // first line and must stay so.
                const long ascent = stack.ascent();
                stack.setDescent(baseline + box.descent());
                stack.setHeight(ascent + baseline + box.descent());
                width = std::max(width, box.width());
            }
            if (!measureOnly) {
                // y counts upwards, so lower lines are reached by subtraction; the clamp keeps the
                // conversion to int in range.
                CPoint drawAt(point.x, int(std::clamp<long>(top - baseline, INT_MIN, INT_MAX)));
                line->PDOutput(painter, drawAt, 0);
            }
            above = stackedDescent(*line, box);
        }
    }
    if (glyphs.right) {
        // The right bracket starts after the widest line, not after the last one.
        CPoint at(int(point.x + width), point.y);
        rightWidth = drawBracket(painter, glyphs.right, at, bracedInk.height() > 0 ? bracedInk : stack,
                                 m_textColor, measureOnly);
    }
    // leftWidth is not added here, since the left bracket was drawn through point itself, while
    // the right one used a copy.
    if (!measureOnly)
        point.x += int(width + rightWidth);
    stack.setWidth(leftWidth + rightWidth + width);
    return stack;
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
    // The list's own colour is kept besides those of the lines, because the brackets are drawn
    // with it.
    m_textColor = colour;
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
    m_textColor = 255;
}

// Brackets rule out manual editing because the edit text holds only the lines, joined by line
// breaks, and would lose them.
bool MVerticalList::canManualEdit() const
{
    return m_surround == NO_SURROUND &&
           std::all_of(m_lines.begin(), m_lines.end(),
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

bool MVerticalList::canGetForMathJax(MMathJax::Type type)
{
    // The text written below has no place for brackets or a line gap, so a list with either is
    // refused.
    if (m_surround != NO_SURROUND || m_lineGap != 0)
        return false;
    return std::all_of(m_lines.begin(), m_lines.end(),
                       [type](MMathList* line) { return line->canGetForMathJax(type); });
}

// Several lines cannot be written inside a formula, so anything but a single line gives an empty
// string.
CString MVerticalList::getForMathJaxInsideMathOnly(MMathJax::Type type)
{
    return count() == 1 ? m_lines[0]->getForMathJaxInsideMathOnly(type) : CString();
}

CString MVerticalList::getForMathJax(MMathJax::Type type)
{
    if (m_lines.empty())
        return CString();
    if (count() == 1)
        return m_lines[0]->getForMathJax(type);
    // The page's stack is raised so that the first line sits on the surrounding text's baseline.
    const double raise = round((216 - getSize().ascent()) / 274.0, 100);
    CString text = "<V>";
    if (!areEqual(raise, 0, 4)) {
        CString value = formatString("%.2f", raise);
        if (value.BeginsWith("0."))
            value.Delete(0);
        else if (value.BeginsWith("-0."))
            value.Delete(1);
        text = "<V" + value + ">";
    }
    for (MMathList* line : m_lines)
        text += "<L>" + line->getForMathJax(type) + "</L>";
    return text + "</V>";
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

// Fails as soon as one line has no maximum, and for an empty list; out is then left unchanged.
bool MVerticalList::getMaxValue(double& out) const
{
    if (m_lines.empty())
        return false;
    double best = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        double value = 0;
        if (!m_lines[i]->getMaxValue(value))
            return false;
        // The first value replaces the initial 0, so lines of -5 and -3 give -3 and not 0.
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

// Depends on the order of the lines: signatures 5 and 7 give 7 - 15 = -8, but 7 and 5 give 5 - 21
// = -16. The sum is done in unsigned, where overflow wraps around instead of being undefined.
int MVerticalList::getSignature() const
{
    unsigned value = 0;
    for (const MMathList* line : m_lines)
        value = unsigned(line->getSignature()) - 3u * value;
    return int(value);
}

QList<MExpression*> MVerticalList::collectExpressions() const
{
    QList<MExpression*> expressions;
    for (const MMathList* line : m_lines)
        expressions += line->collectExpressions();
    return expressions;
}

// Compares lines in order and the surround code; colour and line gap do not count, so equal lists
// may still look different.
bool MVerticalList::operator==(const MVerticalList& other) const
{
    if (count() != other.count() || m_surround != other.m_surround)
        return false;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (*m_lines[i] != *other.m_lines[i])
            return false;
    }
    return true;
}

CString MVerticalList::dump(CString indent) const
{
    CString text = formatString("MVerticalList (%i %s)", count(), count() == 1 ? "object" : "objects");
    indent += "|   ";
    for (const MMathList* line : m_lines)
        text += "\n" + indent + line->dump(indent);
    return text;
}

// Stores the version, the lines, then surround, colour and gap, and reads them back in that order.
// Loading adds to the lines already held, so it expects an empty list.
void MVerticalList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << verticalListVersion;
        ar.WriteCount(unsigned(m_lines.size()));
        for (const MMathList* line : m_lines)
            ar.WriteObject(line);
        ar << unsigned(m_surround) << m_textColor << long(m_lineGap);
        return;
    }
    unsigned version = 0;
    ar >> version;
    if (version > verticalListVersion)
        throwLoadingFutureVersionException();
    const unsigned lines = ar.ReadCount();
    // The count never sizes anything: the loop ends where the data does.
    for (unsigned i = 0; i < lines && !ar.HasRunOut(); ++i) {
        auto* line = static_cast<MMathList*>(ar.ReadOwnedObject(VN_RUNTIME_CLASS(MMathList)));
        // A null line is dropped here to keep m_lines free of null pointers.
        if (line)
            m_lines.push_back(line);
    }
    unsigned surround = 0;
    unsigned colour = 0;
    long gap = 0;
    // Version 1 holds the lines alone, version 2 adds surround and colour, version 3 the gap;
    // fields an older document lacks stay 0.
    if (version >= 2)
        ar >> surround >> colour;
    if (version >= 3)
        ar >> gap;
    m_surround = int(surround);
    m_textColor = colour;
    m_lineGap = gap;
}

// The content is copied into the new stack before the list is emptied; afterwards the list holds
// one object, the bracketed stack.
void surroundWithParens(MMathList& list)
{
    auto* lines = new MVerticalList();
    lines->append(list);
    lines->setSurround(MVerticalList::PAREN_BOTH);
    list.removeAll();
    list.append(new MMathObject(lines));
}

void surroundWithParens(MMathObject& object)
{
    auto* lines = new MVerticalList();
    lines->append(object);
    lines->setSurround(MVerticalList::PAREN_BOTH);
    // The stack holds a copy of the object, so replacing the object here does not disturb what
    // stands between the parentheses.
    object = MMathObject(lines);
}
