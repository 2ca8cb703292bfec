// Word wrap of math lists: text cut at line feeds and word breaks, a sum too wide for a line broken between
// its terms, other mathematics too wide for a line written out on lines of its own (MMathObject::layOutWide),
// the lines gathered into one vertical-list object.

#include "core/CPoint.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <cstring>
#include <iterator>
#include <memory>
#include <vector>

namespace {

bool isLineBreak(const MMathObject& object)
{
    return object.isString("\n", 1);
}

// Whether the rest of a broken sum begins with a term that carries its own minus.
bool startsWithMinus(const MMathObject& rest)
{
    const MExpression tail = extractExpression(&rest);
    const MExpression* lead = tail.getType() == ETSUM ? tail.getChild(0) : &tail;
    return lead && lead->startsNegative();
}

// The text of a text object, plain or styled; null for anything else.
CString* textOf(MMathObject& object)
{
    if (object.getFancyText())
        return &object.getFancyText()->m_text;
    return object.getType() == MMathObject::textType ? static_cast<CString*>(object.getObject()) : nullptr;
}

// Drops the blanks a text object begins with.
void dropLeadingBlanks(MMathObject& object)
{
    if (CString* text = textOf(object))
        text->TrimLeft(' ');
}

bool isClosingPunctuation(char c)
{
    return c != '\0' && std::strchr(".,;:!?)]}", c) != nullptr;
}

// The closing punctuation a text object begins with (the full stop after a formula), taken off it as a
// piece in the same style; null when it begins otherwise.
std::unique_ptr<MMathObject> takeLeadingClosers(MMathObject& object)
{
    CString* text = textOf(object);
    if (!text)
        return nullptr;
    int length = 0;
    while (length < text->GetLength() && isClosingPunctuation((*text)[length]))
        ++length;
    if (length == 0)
        return nullptr;
    auto piece = std::make_unique<MMathObject>(object);
    *textOf(*piece) = text->Left(length);
    *text = text->Mid(length);
    return piece;
}

bool startsWithClosingPunctuation(MMathObject& object)
{
    const CString* text = textOf(object);
    return text && text->GetLength() > 0 && isClosingPunctuation((*text)[0]);
}

bool isEmptyText(MMathObject& object)
{
    const CString* text = textOf(object);
    return text && text->GetLength() == 0;
}

} // namespace

void MMathList::applyWordWrap(int width, VnPainter* painter)
{
    if (count() == 0)
        return;
    MMathList pieces;
    for (int i = 0; i < count(); ++i)
        (*this)[i]->splitOnNewlines(pieces);
    removeAll();
    // The pieces are taken one by one; each is deleted or moved onto a line.
    std::vector<std::unique_ptr<MMathObject>> queue;
    for (int i = 0; i < pieces.count(); ++i)
        queue.emplace_back(new MMathObject(*pieces[i]));
    std::size_t n = queue.size();
    // Each object too wide for a line is written out on lines of its own once; the cap is a guard.
    int writtenOut = 0;
    std::size_t next = 0;
    std::unique_ptr<MMathObject> pending;
    MMathList line;
    MVerticalList lines;
    int lineCount = 0;
    // A line that a wrap (not a line feed) began: the blanks at the cut belong to neither line.
    bool wrapped = false;
    for (;;) {
        line.removeAll();
        if (!pending && next < n)
            pending = std::move(queue[next++]);
        std::unique_ptr<MMathObject> object = std::move(pending);
        const bool startsAfterWrap = wrapped;
        wrapped = object && !isLineBreak(*object);
        if (object && !isLineBreak(*object)) {
            if (startsAfterWrap)
                dropLeadingBlanks(*object);
            MMathObject* first = nullptr;
            MMathObject* rest = nullptr;
            const bool split = object->split(width, first, rest, 1);
            // Mathematics that no break between the terms of a top-level sum brings inside the width.
            const bool overflows = object->getType() != MMathObject::textType &&
                                   (!split || (rest && first->getSize(painter).width() >= width));
            MMathList written;
            if (overflows && writtenOut < 10000 &&
                object->layOutWide(width, &written) >= MMathObject::WideLayout::writtenOnLines) {
                ++writtenOut;
                delete first;
                delete rest;
                std::vector<std::unique_ptr<MMathObject>> objects;
                for (int i = 0; i < written.count(); ++i)
                    objects.emplace_back(new MMathObject(*written[i]));
                n += objects.size();
                queue.insert(queue.begin() + std::ptrdiff_t(next), std::make_move_iterator(objects.begin()),
                             std::make_move_iterator(objects.end()));
                wrapped = startsAfterWrap;
                continue;
            }
            if (!split) {
                line.append(object.release());
            } else if (rest) {
                line.append(first);
                // A sum broken before a term without a minus ends its line with the plus.
                if (object->getType() == MMathObject::expressionType && !startsWithMinus(*rest))
                    line.append(MMathObject(MMathObject::sumBreakSign()));
                pending.reset(rest);
            } else {
                line.append(first);
                long remaining = width - first->getSize(painter).width();
                while (remaining > 0 && next < n) {
                    std::unique_ptr<MMathObject> candidate = std::move(queue[next++]);
                    if (isLineBreak(*candidate)) {
                        wrapped = false;
                        break;
                    }
                    if (!candidate->split(int(remaining), first, rest, 0)) {
                        pending = std::move(candidate);
                        break;
                    }
                    line.append(first);
                    if (rest) {
                        pending.reset(rest);
                        break;
                    }
                    remaining -= first->getSize(painter).width();
                }
            }
        }
        // A line never starts with closing punctuation: what it closes goes down with it, or, alone on its
        // line, keeps the mark at its end a little past the width.
        MMathObject* upcoming = pending ? pending.get() : next < n ? queue[next].get() : nullptr;
        if (wrapped && line.count() > 0 && upcoming && startsWithClosingPunctuation(*upcoming)) {
            if (line.count() > 1) {
                if (pending)
                    queue.insert(queue.begin() + std::ptrdiff_t(next), std::move(pending));
                queue.insert(queue.begin() + std::ptrdiff_t(next),
                             std::make_unique<MMathObject>(*line[line.count() - 1]));
                line.removeAt(line.count() - 1);
                n = queue.size();
            } else {
                line.append(takeLeadingClosers(*upcoming).release());
                if (isEmptyText(*upcoming)) {
                    if (pending)
                        pending.reset();
                    else
                        queue[next++].reset();
                }
            }
        }
        const bool more = pending || next < n;
        if (!more && lineCount == 0)
            break;
        if (line.count() == 0)
            line.append(MMathObject(" "));
        lines.append(line);
        ++lineCount;
        if (!more)
            break;
    }
    if (lineCount > 0)
        append(MMathObject(lines));
    else
        copyList(line);
}

MMathList convertToList(MVerticalList& items, int width)
{
    MMathList current;
    // A list measures as the sum of its objects: the line's size grows item by item instead of the line
    // being copied and measured again for every item it is offered.
    MTextSize currentSize;
    MVerticalList lines;
    MMathList item;
    for (int i = 0; items.getList(i, item); ++i) {
        if ((currentSize + item.getSize(nullptr)).width() > width) {
            if (current.count() > 0) {
                lines.append(current);
                current.removeAll();
                currentSize = MTextSize();
            }
            item.removeLeadingSpaces();
        } else if (i == 0) {
            item.removeLeadingSpaces();
        }
        current.copyList(item);
        currentSize += item.getSize(nullptr);
    }
    MMathList result;
    if (lines.count() > 0) {
        lines.append(current);
        result.append(MMathObject(lines));
    } else {
        result.copyList(current);
    }
    return result;
}

MMathList convertToListWithSeparators(const MVerticalList& items, int width)
{
    const int n = items.count();
    MVerticalList flow;
    MMathList item;
    for (int i = 0; i < n && items.getList(i, item); ++i) {
        if (n == 1) {
            flow.append(item);
            break;
        }
        if (i <= n - 3)
            item.append(MMathObject(", "));
        else if (i == n - 2)
            item.append(MMathObject(" "));
        else
            flow.append(MMathObject("and "));
        flow.append(item);
    }
    if (n == 0)
        return MMathList();
    return convertToList(flow, width);
}
