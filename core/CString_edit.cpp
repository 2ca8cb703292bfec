// Pieces, searches and in-place changes; everything here counts bytes.
#include "core/CString.h"

#include <climits>
#include <cstring>
#include <memory>
#include <new>

namespace {

// With foldCase both bytes are folded, so either argument may be in either case.
bool equalBytes(char a, char b, bool foldCase)
{
    return foldCase ? toLowercase(a) == toLowercase(b) : a == b;
}

} // namespace

// An index outside the text changes nothing. Writing a NUL cuts the text at i, as Insert() and
// replaceByte() also do, because strstr, strpbrk and strspn below stop at the first NUL and would
// miss whatever followed it.
void CString::SetAt(int i, char c)
{
    if (i < 0 || i >= m_length)
        return;
    if (c == '\0')
        truncateAt(i);
    else
        m_data[i] = c;
}

// Clamps instead of failing. A negative first becomes 0 without shortening count, so first -2 and
// count 3 on "abcdef" give "abc"; a first at or past the end, or a count of 0 or less, gives an
// empty string.
CString CString::Mid(int first, int count) const
{
    const int start = first > 0 ? first : 0;
    if (start >= m_length)
        return CString();
    int n = count > 0 ? count : 0;
    // Compared by subtraction, since start + n could overflow for a very large count.
    if (n > m_length - start)
        n = m_length - start;
    return n > 0 ? CString(m_data + start, n) : CString();
}

CString CString::Mid(int first) const
{
    // The count is clamped to what follows first, so the whole length always reaches the end.
    return Mid(first, m_length);
}

CString CString::Left(int n) const
{
    return Mid(0, n);
}

CString CString::Right(int n) const
{
    // Asking for more than there is gives the whole text: for "abc", n = 5 becomes m = 3 and the
    // copy starts at offset 0.
    const int m = n <= 0 ? 0 : (n < m_length ? n : m_length);
    return m > 0 ? CString(m_data + m_length - m, m) : CString();
}

int CString::Find(char c, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    // The range leaves out the terminator, so a search for NUL does not find it.
    const void* found = std::memchr(m_data + start, c, static_cast<size_t>(m_length - start));
    return found ? static_cast<int>(static_cast<const char*>(found) - m_data) : -1;
}

int CString::FindNoCase(char c, int start) const
{
    if (start < 0 || start >= m_length)
        return -1;
    const char upper = toUppercase(c);
    const char lower = toLowercase(c);
    for (int i = start; i < m_length; ++i) {
        if (m_data[i] == upper || m_data[i] == lower)
            return i;
    }
    return -1;
}

// The result is an offset from the beginning of the text, not from start. Here start may equal the
// length, unlike in the single-byte searches, so an empty s is found even at the very end.
int CString::findText(const char* s, int start, bool foldCase) const
{
    if (start < 0 || !s || start > m_length)
        return -1;
    const size_t length = std::strlen(s);
    if (length == 0)
        return start;
    // Once this has passed, last below is at least start and m_data[i + k] stays inside the text.
    if (static_cast<size_t>(m_length - start) < length)
        return -1;
    if (!foldCase) {
        const char* found = std::strstr(m_data + start, s);
        return found ? static_cast<int>(found - m_data) : -1;
    }
    const int last = m_length - static_cast<int>(length);
    for (int i = start; i <= last; ++i) {
        size_t k = 0;
        while (k < length && equalBytes(m_data[i + k], s[k], true))
            ++k;
        if (k == length)
            return i;
    }
    return -1;
}

int CString::Find(const char* s, int start) const
{
    return findText(s, start, false);
}

int CString::FindNoCase(const char* s, int start) const
{
    return findText(s, start, true);
}

int CString::FindOneOf(const char* set) const
{
    if (m_length == 0 || !set || *set == '\0')
        return -1;
    const char* found = std::strpbrk(m_data, set);
    return found ? static_cast<int>(found - m_data) : -1;
}

int CString::ReverseFind(char c) const
{
    for (int i = m_length - 1; i >= 0; --i) {
        if (m_data[i] == c)
            return i;
    }
    return -1;
}

bool CString::BeginsWith(const char* s) const
{
    // strncmp stops at the terminator of a shorter text, so no length check is needed. An empty s
    // matches, a null one does not.
    return s && std::strncmp(m_data, s, std::strlen(s)) == 0;
}

bool CString::EndsWith(const char* s) const
{
    if (!s)
        return false;
    const size_t length = std::strlen(s);
    // The length test comes first because m_data + m_length - length would point before the buffer
    // for a longer s.
    return length <= static_cast<size_t>(m_length) && std::memcmp(m_data + m_length - length, s, length) == 0;
}

// A position outside the text is moved to its nearer end, so a large i appends. Returns the new
// length, which is i itself when a NUL cuts the text there.
int CString::Insert(int i, char c)
{
    i = i < 0 ? 0 : (i > m_length ? m_length : i);
    if (c == '\0') {
        truncateAt(i);
        return i;
    }
    // Room for the text, the new byte and the terminator; 2LL makes the sum 64 bits wide, so it
    // cannot overflow before the INT_MAX test.
    if (m_capacity < m_length + 2LL) {
        if (m_length > INT_MAX - 2)
            throw std::bad_alloc();
        reallocTo(m_length + 2);
    }
    // The + 1 takes the terminator along with the tail.
    std::memmove(m_data + i + 1, m_data + i, static_cast<size_t>(m_length - i) + 1);
    m_data[i] = c;
    return ++m_length;
}

int CString::Insert(int i, const char* s)
{
    if (!s || *s == '\0')
        return m_length;
    // Growing or shifting the buffer would change the bytes s points to, so an argument taken from
    // this string is copied first and the insertion starts again with the copy.
    if (pointsIntoBuffer(s)) {
        const CString copy(s);
        return Insert(i, copy);
    }
    i = i < 0 ? 0 : (i > m_length ? m_length : i);
    const size_t count = std::strlen(s);
    // Leaves one value of int for the terminator, so length + 1 below cannot overflow.
    if (count > static_cast<size_t>(INT_MAX - 1 - m_length))
        throw std::bad_alloc();
    const int length = m_length + static_cast<int>(count);
    if (length >= m_capacity)
        reallocTo(length + 1);
    std::memmove(m_data + i + count, m_data + i, static_cast<size_t>(m_length - i) + 1);
    std::memcpy(m_data + i, s, count);
    m_length = length;
    return m_length;
}

// Returns the new length. Delete(4, 10) on "abcdef" has only 2 bytes after position 4, so it
// removes those and returns 4.
int CString::Delete(int i, int count)
{
    if (i < 0)
        i = 0;
    if (i < m_length && count > 0) {
        const int removed = count < m_length - i ? count : m_length - i;
        std::memmove(m_data + i, m_data + i + removed, static_cast<size_t>(m_length - i - removed) + 1);
        m_length -= removed;
    }
    return m_length;
}

int CString::Remove(char c)
{
    if (c == '\0' || m_length == 0)
        return 0;
    // Compacts in place: kept never runs ahead of i, so no byte is overwritten before it is read.
    // Removing 'a' from "banana" leaves "bnn" and returns 3.
    int kept = 0;
    for (int i = 0; i < m_length; ++i) {
        if (m_data[i] != c)
            m_data[kept++] = m_data[i];
    }
    const int removed = m_length - kept;
    if (removed > 0)
        truncateAt(kept);
    return removed;
}

// A NUL newChar cuts the text at the first match and returns 1, however many matches would follow.
// With keepCase the byte being replaced decides the case of the new one, so replacing 'a' by 'x'
// in "Aa" with foldCase gives "Xx".
int CString::replaceByte(char oldChar, char newChar, bool foldCase, bool keepCase)
{
    int count = 0;
    for (int i = 0; i < m_length; ++i) {
        if (!equalBytes(m_data[i], oldChar, foldCase))
            continue;
        if (newChar == '\0') {
            truncateAt(i);
            return 1;
        }
        if (keepCase)
            m_data[i] = isUppercase(m_data[i]) ? toUppercase(newChar) : toLowercase(newChar);
        else
            m_data[i] = newChar;
        ++count;
    }
    return count;
}

int CString::Replace(char oldChar, char newChar)
{
    return replaceByte(oldChar, newChar, false, false);
}

int CString::ReplaceNoCase(char oldChar, char newChar, bool keepCase)
{
    return replaceByte(oldChar, newChar, true, keepCase);
}

// Matches are taken from left to right without overlap, and inserted text is not searched again:
// replacing "aa" by "a" in "aaaa" counts 2 and gives "aa".
int CString::replaceText(const char* oldText, const char* newText, bool foldCase)
{
    // An empty oldText would match without moving the search forward, and the loops below would
    // not end.
    if (!oldText || *oldText == '\0')
        return 0;
    if (!newText)
        newText = "";
    // Shifting the text would overwrite arguments that point into it.
    if (pointsIntoBuffer(oldText) || pointsIntoBuffer(newText)) {
        const CString oldCopy(oldText);
        const CString newCopy(newText);
        return replaceText(oldCopy, newCopy, foldCase);
    }
    const int oldLength = static_cast<int>(std::strlen(oldText));
    const size_t newLength = std::strlen(newText);
    if (newLength > INT_MAX)
        throw std::bad_alloc();

    // Counting first gives the final length, which is checked before the text is touched.
    int count = 0;
    for (int at = findText(oldText, 0, foldCase); at >= 0; at = findText(oldText, at + oldLength, foldCase))
        ++count;
    if (count == 0)
        return 0;

    // 64 bits wide, since delta * count can exceed an int. Replacing "." by "--" in "a.b.c" has
    // delta 1 and count 2, so length is 5 + 2 = 7.
    const long long delta = static_cast<long long>(newLength) - oldLength;
    const long long length = m_length + delta * count;
    if (length >= INT_MAX)
        throw std::bad_alloc();
    if (length >= m_capacity)
        reallocTo(static_cast<int>(length) + 1);

    // With equal lengths nothing has to move, so each match is overwritten where it stands.
    if (delta == 0) {
        for (int at = findText(oldText, 0, foldCase); at >= 0;
             at = findText(oldText, at + oldLength, foldCase))
            std::memcpy(m_data + at, newText, newLength);
        return count;
    }
    // Built in one pass: shifting the rest of the text at every match was quadratic in long texts.
    const std::unique_ptr<char[]> result(new char[static_cast<size_t>(length) + 1]);
    char* out = result.get();
    int from = 0;
    for (int at = findText(oldText, 0, foldCase); at >= 0; at = findText(oldText, from, foldCase)) {
        std::memcpy(out, m_data + from, static_cast<size_t>(at - from));
        out += at - from;
        std::memcpy(out, newText, newLength);
        out += newLength;
        from = at + oldLength;
    }
    // Copies what follows the last match, terminator included.
    std::memcpy(out, m_data + from, static_cast<size_t>(m_length - from) + 1);
    std::memcpy(m_data, result.get(), static_cast<size_t>(length) + 1);
    m_length = static_cast<int>(length);
    return count;
}

int CString::Replace(const char* oldText, const char* newText)
{
    return replaceText(oldText, newText, false);
}

int CString::ReplaceNoCase(const char* oldText, const char* newText)
{
    return replaceText(oldText, newText, true);
}

CString& CString::TrimLeft(const char* set)
{
    if (!set || *set == '\0' || m_length == 0)
        return *this;
    if (pointsIntoBuffer(set))
        return TrimLeft(CString(set));
    const int skipped = static_cast<int>(std::strspn(m_data, set));
    if (skipped > 0) {
        std::memmove(m_data, m_data + skipped, static_cast<size_t>(m_length - skipped) + 1);
        m_length -= skipped;
    }
    return *this;
}

CString& CString::TrimRight(const char* set)
{
    if (!set || *set == '\0' || m_length == 0)
        return *this;
    int end = m_length;
    while (end > 0 && std::strchr(set, m_data[end - 1]))
        --end;
    truncateAt(end);
    return *this;
}

CString& CString::Trim(const char* set)
{
    // Cutting the right end first leaves TrimLeft() fewer bytes to shift.
    return TrimRight(set).TrimLeft(set);
}

CString& CString::TrimLeft(char c)
{
    // A NUL c makes this an empty set, and nothing is trimmed.
    const char set[2] = {c, '\0'};
    return TrimLeft(set);
}

CString& CString::TrimRight(char c)
{
    const char set[2] = {c, '\0'};
    return TrimRight(set);
}

CString& CString::Trim(char c)
{
    const char set[2] = {c, '\0'};
    return Trim(set);
}

CString& CString::MakeUpper()
{
    for (int i = 0; i < m_length; ++i)
        m_data[i] = toUppercase(m_data[i]);
    return *this;
}

CString& CString::MakeLower()
{
    for (int i = 0; i < m_length; ++i)
        m_data[i] = toLowercase(m_data[i]);
    return *this;
}

// The caller starts position at 0 and passes it back until it becomes -1. Splitting "a,,b" at ","
// gives "a" with position 2, then "b" with position -1: a run of delimiters counts as one.
CString CString::Tokenize(const char* delimiters, int& position) const
{
    if (position < 0 || position > m_length) {
        position = -1;
        return CString();
    }
    if (!delimiters)
        delimiters = "";
    const int begin = position + static_cast<int>(std::strspn(m_data + position, delimiters));
    const int end = begin + static_cast<int>(std::strcspn(m_data + begin, delimiters));
    // The last token comes together with -1, so a caller must use the token before testing
    // position. After "a" in "a,," position 2 is still inside the text, so one empty token
    // follows.
    position = end + 1 < m_length ? end + 1 : -1;
    return end > begin ? CString(m_data + begin, end - begin) : CString();
}
