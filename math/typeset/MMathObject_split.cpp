// Cutting text objects for word wrap: at word breaks to fit a width, and at line feeds.

#include "core/CPoint.h"
#include "core/VnText.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/VnMeasuringPainter.h"
#include "output/VnPainter.h"

#include <QFont>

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

} // namespace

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
