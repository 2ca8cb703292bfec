/*
 * Tests, edits and searches 8-bit text byte by byte, keeping no data between calls. The checks of
 * typed math are layered: character classes feed whole-text scans, and findGroupEnd, which follows
 * a single kind of bracket, decides whether a text is enclosed by one pair. Functions on raw char
 * pointers need a NUL terminator, and the editing ones shift the bytes in place. The CString
 * searches that ignore case work on their own upper-cased copies, so the caller's text stays as it
 * was.
 */
#include "core/VnText.h"

#include "core/CStringArray.h"

#include <QtCore/QRect>
#include <QtCore/QString>

#include <cstring>

namespace {

int textLength(const char* text)
{
    return static_cast<int>(std::strlen(text));
}

// Counts of one kind of pair: never more closers than openers so far, and as many of each at the end.
bool pairsBalance(const char* text, char open, char close)
{
    // The early exit catches wrong order that equal counts would hide: ")(" drops to -1 at its
    // first character.
    int depth = 0;
    for (; *text; ++text) {
        if (*text == open)
            ++depth;
        else if (*text == close && --depth < 0)
            return false;
    }
    return depth == 0;
}

// The text begins with open, and the matching closer is its last character.
bool enclosedWhole(const char* text, char open)
{
    if (text[0] != open)
        return false;
    // In "(a)(b)" the first group ends at 2 while the last index is 5, so the text is not
    // enclosed. A result of 0 means no match, as a closer can never stand at index 0.
    const int end = findGroupEnd(text, 0);
    return end > 0 && end == textLength(text) - 1;
}

} // namespace

bool charOK(char c)
{
    if (isLetter(c) || isNumber(c))
        return true;
    switch (c) {
    case ' ':
    case '"':
    case '(':
    case ')':
    case '*':
    case '+':
    case ',':
    case '-':
    case '.':
    case '/':
    case '<':
    case '=':
    case '>':
    case '[':
    case ']':
    case '^':
    case '_':
        return true;
    default:
        return false;
    }
}

// Empty text passes.
bool charsOK(const char* text)
{
    for (; *text; ++text)
        if (!charOK(*text))
            return false;
    return true;
}

bool isAllLetters(const CString& text)
{
    for (int i = 0; i < text.GetLength(); ++i)
        if (!isLetter(text[i]))
            return false;
    return true;
}

bool isEmailLocalPartChar(char c)
{
    return isLetter(c) || isNumber(c) || c == '.' || c == '_' || c == '-';
}

bool isEmailHostnameChar(char c)
{
    return isLetter(c) || isNumber(c) || c == '.' || c == '-';
}

bool parensOK(const char* text)
{
    return pairsBalance(text, '(', ')');
}

bool bracketsOK(const char* text)
{
    return pairsBalance(text, '[', ']');
}

// The two kinds are counted apart, so crossed pairs such as "([)]" pass.
bool passesIdiotTest(const char* text)
{
    return parensOK(text) && bracketsOK(text) && charsOK(text);
}

bool hasGlobalParen(const char* text)
{
    if (text[0] != '(')
        return false;
    const int end = findGroupEnd(text, 0);
    return end == 0 || end == textLength(text) - 1;
}

bool hasGlobalParen_correct(const char* text)
{
    return enclosedWhole(text, '(');
}

bool hasGlobalBraces(const char* text)
{
    return enclosedWhole(text, '{');
}

bool hasGlobalBrackets(const char* text)
{
    return enclosedWhole(text, '[');
}

int findGroupEnd(const char* text, int index)
{
    const int length = textLength(text);
    if (index < 0 || index >= length)
        return 0;
    const char open = text[index];
    const char close = open == '(' ? ')' : open == '{' ? '}' : open == '[' ? ']' : '\0';
    if (close == '\0')
        return 0;
    // Depth becomes 1 at index itself and returns to 0 at its partner. Other kinds are ignored:
    // from the "(" in "([)]" the result is 2.
    int depth = 0;
    for (int i = index; i < length; ++i) {
        if (text[i] == open)
            ++depth;
        else if (text[i] == close && --depth == 0)
            return i;
    }
    return 0;
}

void strDel(char* text, int index)
{
    const int length = textLength(text);
    if (index < 0 || index >= length)
        return;
    // The count takes in the NUL: deleting index 1 of "abcd" moves the three bytes "cd" and NUL.
    // The ranges overlap, which memmove allows and memcpy does not.
    std::memmove(text + index, text + index + 1, static_cast<size_t>(length - index));
}

void strIns(char* text, char c, int index)
{
    const int length = textLength(text);
    if (index < 0 || index > length)
        return;
    // The tail and its NUL must move before c is written, or the byte at index would be lost. With
    // index equal to length only the NUL moves and c is appended.
    std::memmove(text + index + 1, text + index, static_cast<size_t>(length - index + 1));
    text[index] = c;
}

int delSubStr(CString& text, const CString& part)
{
    // Deleting zero bytes never shortens the text, so an empty part could keep the loop below
    // running.
    if (part.IsEmpty())
        return 0;
    int removed = 0;
    // Searching from the start again also catches matches that a removal creates: taking "ab" out
    // of "aabb" leaves "ab", which goes too, and the count is 2.
    for (int at = text.Find(part); at >= 0; at = text.Find(part)) {
        text.Delete(at, part.GetLength());
        ++removed;
    }
    return removed;
}

bool beginsWith(const CString& text, const CString& prefix, int exact)
{
    if (text.GetLength() < prefix.GetLength())
        return false;
    const CString head = text.Left(prefix.GetLength());
    return exact ? head == prefix : head.CompareNoCase(prefix) == 0;
}

// Both strings are taken by value, so upper-casing them here does not reach the caller.
bool stringBeginsWith(CString text, CString prefix, int caseSensitive)
{
    if (!caseSensitive) {
        text.MakeUpper();
        prefix.MakeUpper();
    }
    return text.Left(prefix.GetLength()) == prefix;
}

int stringFind(CString text, CString part, int start, int caseSensitive)
{
    if (!caseSensitive) {
        text.MakeUpper();
        part.MakeUpper();
    }
    return text.Find(part, start);
}

CString capitalize(const CString& text)
{
    CString result = text;
    if (!result.IsEmpty())
        result.SetAt(0, toUppercase(result[0]));
    return result;
}

void split(CString delimiters, CString text, CStringArray& out)
{
    out = CStringArray();
    int position = 0;
    // Tokenize skips runs of delimiters and moves position on, so "a,,b" split at "," gives "a"
    // and "b"; the empty token marks the end.
    for (CString token = text.Tokenize(delimiters, position); !token.IsEmpty();
         token = text.Tokenize(delimiters, position))
        out.Add(token);
}

int getNextBreakLocation(const CString& text, int start)
{
    const int space = text.Find(' ', start);
    const int lineFeed = text.Find('\n', start);
    if (space < 0 && lineFeed < 0)
        return text.GetLength();
    // A missing character is -1 and would win the smaller-of-two comparison below, so it is dealt
    // with first.
    if (space < 0 || lineFeed < 0)
        return space < 0 ? lineFeed : space;
    return space < lineFeed ? space : lineFeed;
}

int getStringSignature(const CString& text)
{
    // Unsigned arithmetic wraps where the int would overflow.
    unsigned hash = 0;
    for (int i = 0; i < text.GetLength(); ++i) {
        // Going through signed char gives bytes above 127 the same value whether plain char is
        // signed or not. For "abc" the hash runs 97, then 98 + 97 = 195, then 99 + 3 * 195 = 684.
        const auto c = static_cast<unsigned>(static_cast<int>(static_cast<signed char>(text[i])));
        hash = (i % 2 == 1) ? c + hash : c + 3 * hash;
    }
    return static_cast<int>(hash);
}

CString formatString(const char* format, ...)
{
    CString text;
    va_list args;
    va_start(args, format);
    text.FormatV(format, args);
    va_end(args);
    return text;
}

CString formatString(int value)
{
    return formatString("%i", value);
}

// QRect's right and bottom edges are inclusive, hence the + 1: left 2 and right 5 make a width of
// 4.
QString toString(const QRect& rect)
{
    // Widened, so that a hostile rectangle's extent cannot overflow.
    const qint64 width = static_cast<qint64>(rect.right()) - rect.left() + 1;
    const qint64 height = static_cast<qint64>(rect.bottom()) - rect.top() + 1;
    return QStringLiteral("(%1, %2) and %3 x %4").arg(rect.top()).arg(rect.left()).arg(width).arg(height);
}

int beginsMultiByteUTF8Char(const char* text, int index)
{
    const int length = textLength(text);
    if (index < 0 || index >= length)
        return 0;
    const int sequence = checkCharEncoding(text, index, length);
    // Results below 2 all become 0, so a plain ASCII byte gives the same answer as a malformed
    // sequence.
    return sequence >= 2 ? sequence : 0;
}
