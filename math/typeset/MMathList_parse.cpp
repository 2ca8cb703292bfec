// Math-list text: text with mathematics in square brackets ('Find [x+1].'), the blocks read as
// geometric notation or typed math.

#include "core/VnText.h"
#include "math/objects/MPiecewiseFunction.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"

#include <initializer_list>

namespace {

// Every writer pointer is null until setNotationWriters runs, so each parser below tests the one
// it needs before calling it.
MMathList::NotationWriters g_notationWriters;

// A text run between blocks, its escaped brackets made plain.
void appendTextRun(MMathList& list, CString text)
{
    // The backslash only keeps convertCommandBlocks from opening a block, so it is dropped once
    // the run is cut out: 'a \[b' is shown as 'a [b'.
    text.Replace("\\[", "[");
    list.append(MMathObject(text));
}

// The prefix (ignoring case) that the padded block begins with, or null.
const char* matchingPrefix(const CString& padded, std::initializer_list<const char*> prefixes)
{
    // The prefixes end in a space, so a longer word such as '[linear' does not pass for '[line '.
    for (const char* prefix : prefixes) {
        if (stringBeginsWith(padded, prefix, 0))
            return prefix;
    }
    return nullptr;
}

// The letters after the keyword: the block without brackets and line feeds, cut after keywordEnd
// characters (or through the first keyword found ignoring case when keyword is set), trimmed.
CString notationRest(CString padded, int cutCount, const char* keyword)
{
    // Line feeds go first, because the trims here take only spaces and would stop at one.
    padded.Remove('\n');
    prepareForAutoDetectBlock(padded);
    if (keyword) {
        // One search serves every wording: in 'measure of segment AB' the keyword 'segment ' is
        // found at 11 and the cut at 19 leaves 'AB'. If only a line feed followed the keyword,
        // trimming has already taken the keyword's last space, so the search fails and the result
        // is empty.
        const int at = padded.FindNoCase(keyword);
        padded = at < 0 ? CString() : padded.Mid(at + CString(keyword).GetLength());
    } else {
        // The count is the keyword with its space, measured without the bracket: 'line AB' cut at
        // 5 gives 'AB'. An unterminated '[line AB' keeps its bracket, so the cut leaves ' AB' and
        // the trim below still gives 'AB'.
        padded = padded.Mid(cutCount);
    }
    padded.Trim(' ');
    return padded;
}

// copyList adds to what the list already holds, as append for lists relies on, so earlier runs and
// blocks stay.
void appendAll(MMathList& list, const MMathList& objects)
{
    list.copyList(objects);
}

} // namespace

void MMathList::setNotationWriters(const NotationWriters& writers)
{
    g_notationWriters = writers;
}

// Lets the parsers compare against fixed prefixes: ' [ line AB ] ' becomes '[line AB]'. Text
// without a bracket at both ends is only trimmed.
CString removePaddingAroundBrackets(const CString& s)
{
    CString text = s;
    text.Trim(' ');
    if (text.GetLength() > 2 && text[0] == '[' && text[text.GetLength() - 1] == ']') {
        CString inner = text.Mid(1, text.GetLength() - 2);
        inner.Trim(' ');
        text = "[" + inner + "]";
    }
    return text;
}

void prepareForAutoDetectBlock(CString& s)
{
    s.Trim(' ');
    // The length test keeps a lone '[' from counting as both ends of a pair; '[]' becomes empty.
    if (s.GetLength() >= 2 && s[0] == '[' && s[s.GetLength() - 1] == ']') {
        s = s.Mid(1, s.GetLength() - 2);
        s.Trim(' ');
    }
}

void MMathList::parseString(CString text, int width, VnPainter* painter)
{
    removeAll();
    // Conversion only appends, hence the clearing before it, and wrapping needs the converted
    // objects in place.
    convertCommandBlocks(text);
    applyWordWrap(width, painter);
    resetSizeData(1);
}

void MMathList::convertCommandBlocks(CString text)
{
    text.Replace("\r\n", "\n");
    if (text.IsEmpty())
        return;
    // The first character is judged here because the loop looks back at text[i - 1] and so starts
    // at 1.
    int depth = text[0] == '[' ? 1 : 0;
    int segmentStart = 0;
    for (int i = 1; i < text.GetLength(); ++i) {
        const char c = text[i];
        if (c == '[' && text[i - 1] != '\\') {
            if (depth == 0) {
                // Nothing lies between adjacent blocks such as '[a][b]', and no empty text object
                // is made for them.
                if (i > segmentStart)
                    appendTextRun(*this, text.Mid(segmentStart, i - segmentStart));
                depth = 1;
                segmentStart = i;
            } else {
                ++depth;
            }
        } else if (c == ']') {
            // Only the bracket that brings depth back to 0 ends a block, so nested brackets stay
            // inside it. In 'Find [x+1].' the block runs from 5 to 9 and the text resumes at 10.
            // Were depth left at -1 after a stray ']', the next '[' would merely raise it to 0 and
            // its block would be read as text.
            --depth;
            if (depth == 0) {
                autoDetectBlock(text.Mid(segmentStart, i + 1 - segmentStart));
                segmentStart = i + 1;
            } else if (depth < 0) {
                // An unmatched bracket is text.
                depth = 0;
            }
        }
    }
    if (segmentStart < text.GetLength()) {
        // An unterminated block is still read as math.
        if (depth > 0)
            autoDetectBlock(text.Mid(segmentStart));
        else
            appendTextRun(*this, text.Mid(segmentStart));
    }
}

void MMathList::autoDetectBlock(CString block)
{
    MPiecewiseFunction piecewise;
    if (piecewise.parse(block)) {
        copyList(piecewise.getAsList());
        return;
    }
    // A parser that returns false has not touched the list, so the next can try the same block.
    // One that returns true has already appended its result, and going on would add the block
    // twice.
    if (parseNotationForLine(block) || parseNotationForRay(block) || parseNotationForSegment(block) ||
        parseNotationForArc(block) || parseNotationForAngle(block) || parseNotationForCircle(block) ||
        parseNotationForTriangle(block) || parseNotationForCongruent(block))
        return;
    // Whatever no parser claimed becomes exactly one object.
    MMathObject object;
    object.autoDetect(block);
    append(object);
}

bool MMathList::parseNotationForLine(CString block)
{
    const CString padded = removePaddingAroundBrackets(block);
    if (!g_notationWriters.line || !matchingPrefix(padded, {"[line "}))
        return false;
    const CString rest = notationRest(padded, 5, nullptr);
    if (rest.IsEmpty())
        return false;
    appendAll(*this, g_notationWriters.line(rest));
    return true;
}

bool MMathList::parseNotationForRay(CString block)
{
    const CString padded = removePaddingAroundBrackets(block);
    if (!g_notationWriters.ray || !matchingPrefix(padded, {"[ray "}))
        return false;
    const CString rest = notationRest(padded, 4, nullptr);
    if (rest.IsEmpty())
        return false;
    appendAll(*this, g_notationWriters.ray(rest));
    return true;
}

bool MMathList::parseNotationForSegment(CString block)
{
    const CString padded = removePaddingAroundBrackets(block);
    const bool measure = matchingPrefix(padded, {"[measure of segment ", "[measure segment ", "[m segment "});
    if (!measure && !matchingPrefix(padded, {"[segment "}))
        return false;
    // The two forms have separate writers, and either may be installed without the other.
    if ((measure && !g_notationWriters.segmentMeasure) || (!measure && !g_notationWriters.segment))
        return false;
    const CString rest = notationRest(padded, 0, "segment ");
    if (rest.IsEmpty())
        return false;
    // A measure comes back as a single object, a segment as a list.
    if (measure)
        append(g_notationWriters.segmentMeasure(rest));
    else
        appendAll(*this, g_notationWriters.segment(rest));
    return true;
}

bool MMathList::parseNotationForArc(CString block)
{
    const CString padded = removePaddingAroundBrackets(block);
    const char* prefix = nullptr;
    if (matchingPrefix(padded, {"[measure of arc ", "[measure arc ", "[m arc "}))
        prefix = "m";
    else if (matchingPrefix(padded, {"[length of arc ", "[length arc ", "[l arc "}))
        prefix = "l";
    else if (matchingPrefix(padded, {"[arc "}))
        prefix = "";
    // A null prefix means that no arc wording matched.
    if (!prefix || !g_notationWriters.arc)
        return false;
    const CString rest = notationRest(padded, 0, "arc ");
    if (rest.IsEmpty())
        return false;
    appendAll(*this, g_notationWriters.arc(rest, prefix));
    return true;
}

bool MMathList::parseNotationForAngle(CString block)
{
    const CString padded = removePaddingAroundBrackets(block);
    const bool measure = matchingPrefix(padded, {"[measure of angle ", "[measure angle ", "[m angle "});
    if ((!measure && !matchingPrefix(padded, {"[angle "})) || !g_notationWriters.angle)
        return false;
    const CString rest = notationRest(padded, 0, "angle ");
    if (rest.IsEmpty())
        return false;
    // One writer serves both forms: '[m angle ABC]' passes 'ABC' with 1, '[angle ABC]' passes it
    // with 0.
    appendAll(*this, g_notationWriters.angle(rest, measure ? 1 : 0));
    return true;
}

bool MMathList::parseNotationForCircle(CString block)
{
    const CString padded = removePaddingAroundBrackets(block);
    if (!g_notationWriters.circle || !matchingPrefix(padded, {"[circle "}))
        return false;
    const CString rest = notationRest(padded, 7, nullptr);
    if (rest.IsEmpty())
        return false;
    appendAll(*this, g_notationWriters.circle(rest));
    return true;
}

bool MMathList::parseNotationForTriangle(CString block)
{
    const CString padded = removePaddingAroundBrackets(block);
    if (!g_notationWriters.triangle || !matchingPrefix(padded, {"[triangle "}))
        return false;
    const CString rest = notationRest(padded, 9, nullptr);
    if (rest.IsEmpty())
        return false;
    appendAll(*this, g_notationWriters.triangle(rest));
    return true;
}

bool MMathList::parseNotationForCongruent(CString block)
{
    const CString padded = removePaddingAroundBrackets(block);
    if (!g_notationWriters.congruent)
        return false;
    // This notation carries no letters, so the whole block must match, ignoring case; '[congruent
    // to x]' is left to typed math.
    for (const char* form : {"[is congruent to]", "[congruent to]", "[congruent]"}) {
        if (padded.CompareNoCase(form) == 0) {
            append(g_notationWriters.congruent());
            return true;
        }
    }
    return false;
}
