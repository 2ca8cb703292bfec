// Cutting objects for word wrap: text at word breaks to fit a width and at line feeds, sums between terms.

#include "core/CPoint.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnMeasuringPainter.h"
#include "output/VnPainter.h"

#include <QFont>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// The longest prefix ending at a break that still fits into maxWidth when measured in font: its length,
// 0 when none fits. With forceFirstWord the first word counts as fitting.
int lastFittingBreak(VnPainter* painter, const QFont& font, const CString& text, int maxWidth,
                     int forceFirstWord)
{
    int start = forceFirstWord ? getNextBreakLocation(text, 0) : 0;
    if (start < 1)
        start = 0;
    const int length = text.GetLength();
    for (;;) {
        const int next = getNextBreakLocation(text, start + 1);
        CPoint scratch(0, 0);
        const MTextSize prefix = appendToPD(painter, font, QString(text.Left(next)), scratch, 1);
        if (prefix.width() > maxWidth || next >= length)
            return start;
        start = next;
    }
}

// The sum of terms first to end of the present terms, or the term itself for one.
MExpression* partialSum(const std::vector<const MExpression*>& terms, std::size_t first, std::size_t end)
{
    if (end - first == 1)
        return new MExpression(*terms[first]);
    auto* sum = new MExpression(ETSUM, new MExpression(*terms[first]), new MExpression(*terms[first + 1]));
    for (std::size_t i = first + 2; i < end; ++i)
        sum->children.append(new MExpression(*terms[i]));
    return sum;
}

} // namespace

MMathObject* MMathObject::styledExpression(MExpression* expression) const
{
    auto* object = new MMathObject();
    object->m_type = expressionType;
    object->m_expression = expression;
    object->m_baseFontSize = m_baseFontSize;
    object->m_textColor = m_textColor;
    object->m_boldness = m_boldness;
    object->m_italic = m_italic;
    object->m_underline = m_underline;
    return object;
}

// A sum wider than its line breaks after the last term that fits, with room left for the plus sign that
// word wrap puts at the end of the line when the next term is not negative; a negative term carries its own
// minus onto the next line.
bool MMathObject::splitSum(int maxWidth, MMathObject*& first, MMathObject*& rest, int forceFirstWord) const
{
    // Only a sum too wide for a whole line breaks; one that fits moves to the next line whole, as before.
    if (!forceFirstWord || !m_expression || m_expression->getType() != ETSUM)
        return false;
    std::vector<const MExpression*> terms;
    for (int i = 0; i < m_expression->children.count(); ++i) {
        if (m_expression->children[i])
            terms.push_back(m_expression->children[i]);
    }
    if (terms.size() < 2)
        return false;
    const VnMeasuringPainter measuring;
    const auto width = [&](MMathObject& object) {
        CPoint scratch(0, 0);
        return object.PDOutput(measuring.get(), scratch, 1).width();
    };
    MMathObject plus(sumBreakSign());
    const long signWidth = width(plus);
    const auto headFits = [&](std::size_t count) {
        std::unique_ptr<MMathObject> head(styledExpression(partialSum(terms, 0, count)));
        const long sign = terms[count]->startsNegative() ? 0 : signWidth;
        return width(*head) + sign <= maxWidth;
    };
    // The widths grow with the terms taken: the last count that fits is found by halving.
    std::size_t low = 0;
    std::size_t high = terms.size() - 1;
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        if (headFits(middle))
            low = middle;
        else
            high = middle - 1;
    }
    low = std::max<std::size_t>(low, 1);
    first = styledExpression(partialSum(terms, 0, low));
    rest = styledExpression(partialSum(terms, low, terms.size()));
    return true;
}

const char* MMathObject::sumBreakSign()
{
    return " +";
}

bool MMathObject::split(int maxWidth, MMathObject*& first, MMathObject*& rest, int forceFirstWord)
{
    first = nullptr;
    rest = nullptr;
    const VnMeasuringPainter measuring;
    CPoint scratch(0, 0);
    if (PDOutput(measuring.get(), scratch, 1).width() < maxWidth) {
        first = new MMathObject(*this);
        return true;
    }
    if (m_type == expressionType)
        return splitSum(maxWidth, first, rest, forceFirstWord);
    if (!canSplit() || !getObject())
        return false;
    const bool plainText = m_type == textType;
    const CString text = plainText ? *m_text : m_fancyText->m_text;
    const QFont font = plainText ? *setBaseFont() : m_fancyText->getFont();
    const int cut = lastFittingBreak(measuring.get(), font, text, maxWidth, forceFirstWord);
    if (cut == 0)
        return false;
    const CString head = text.Left(cut);
    // The break character at the cut is dropped.
    const CString tail = text.Mid(cut + 1);
    if (plainText) {
        first = new MMathObject(head);
        if (!tail.IsEmpty())
            rest = new MMathObject(tail);
    } else {
        MFancyText run(*m_fancyText);
        run.m_text = head;
        first = new MMathObject(run);
        if (!tail.IsEmpty()) {
            run.m_text = tail;
            rest = new MMathObject(run);
        }
    }
    return true;
}

void MMathObject::splitOnNewlines(MMathList& out)
{
    if (!canSplit() || !getObject()) {
        out.append(*this);
        return;
    }
    const bool plainText = m_type == textType;
    const CString text = plainText ? *m_text : m_fancyText->m_text;
    // Plain text comes out with the default style, as wrapped text always does.
    auto appendPiece = [&](const CString& piece) {
        if (piece.IsEmpty())
            return;
        if (plainText) {
            out.append(new MMathObject(piece));
        } else {
            MFancyText run(*m_fancyText);
            run.m_text = piece;
            out.append(new MMathObject(run));
        }
    };
    int start = 0;
    for (int at = text.Find('\n'); at >= 0; at = text.Find('\n', at + 1)) {
        appendPiece(text.Mid(start, at - start));
        out.append(new MMathObject("\n"));
        start = at + 1;
    }
    appendPiece(text.Mid(start));
}
