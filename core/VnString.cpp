/*
 * Implements text kept as 16-bit units plus a mark that tells a null string from an empty one.
 * UTF-8 and Latin-1 bytes are decoded into units on the way in and encoded again on the way out;
 * lengths and positions count units, so a character beyond U+FFFF takes two. With cs 0, searching,
 * comparing and replacing work on copies made by folded(). Trimming and splitting cut their pieces
 * through mid(), which clips ranges.
 */
#include "core/VnString.h"

#include "core/VnByteArray.h"
#include "core/VnStringList.h"

#include <QtCore/QByteArray>

#include <algorithm>
#include <cstring>

namespace vn {

namespace {

// Goes beyond ASCII: the no-break spaces U+00A0 and U+202F count, while the zero-width space
// U+200B does not.
bool isWhiteSpace(Char c)
{
    return (c >= 9 && c <= 13) || c == 32 || c == 0x85 || c == 0xA0 || c == 0x1680 ||
           (c >= 0x2000 && c <= 0x200A) || c == 0x2028 || c == 0x2029 || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Length of a NUL-terminated text, or n when n is not negative.
std::size_t byteCount(const char* s, int n)
{
    return n < 0 ? std::strlen(s) : std::size_t(n);
}

} // namespace

String::String(const char* s)
    : String(fromUtf8(s, -1))
{
}

// A null pointer leaves the string null; any other, even with n 0, makes it non-null. A negative n
// reads up to the terminating zero unit.
String::String(const Char* units, int n)
{
    if (!units)
        return;
    m_null = false;
    m_units = n < 0 ? Units(units) : Units(units, std::size_t(n));
}

String String::fromUtf8(const char* s, int n)
{
    if (!s)
        return String();
    const auto* bytes = reinterpret_cast<const unsigned char*>(s);
    const std::size_t length = byteCount(s, n);
    Units units;
    units.reserve(length);
    // Lenient: every malformed piece costs one replacement character and one byte.
    for (std::size_t i = 0; i < length;) {
        const unsigned char lead = bytes[i];
        if (lead < 0x80) {
            units.push_back(lead);
            ++i;
            continue;
        }
        int needed = 0;
        char32_t value = 0;
        if (lead >= 0xC0 && lead <= 0xDF) {
            needed = 1;
            value = lead & 0x1F;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            needed = 2;
            value = lead & 0x0F;
        } else if (lead >= 0xF0 && lead <= 0xF7) {
            needed = 3;
            value = lead & 0x07;
        }
        // A sequence cut off by the end is refused before its missing bytes are read: E2 82 at the
        // end becomes two replacement characters, one for E2 and one for the stray 82.
        bool complete = needed > 0 && length - i > std::size_t(needed);
        for (int k = 1; complete && k <= needed; ++k) {
            const unsigned char next = bytes[i + std::size_t(k)];
            complete = (next & 0xC0) == 0x80;
            // Each continuation byte adds six bits: E2 82 AC goes 0x02, 0x82, 0x20AC.
            value = (value << 6) | (next & 0x3F);
        }
        if (!complete) {
            units.push_back(0xFFFD);
            ++i;
            continue;
        }
        if (value < 0x10000) {
            units.push_back(Char(value));
        } else {
            // Splits into a surrogate pair: 0x1F600 gives 0xD83D and 0xDE00. The low half needs no
            // subtraction, because 0x10000 does not touch the lowest ten bits.
            units.push_back(Char(0xD800 + ((value - 0x10000) >> 10)));
            units.push_back(Char(0xDC00 + (value & 0x3FF)));
        }
        i += std::size_t(needed) + 1;
    }
    return String(std::move(units), false);
}

String String::fromLatin1(const char* s, int n)
{
    if (!s)
        return String();
    const auto* bytes = reinterpret_cast<const unsigned char*>(s);
    return String(Units(bytes, bytes + byteCount(s, n)), false);
}

std::string String::toStdString8() const
{
    std::string out;
    out.reserve(m_units.size());
    const std::size_t length = m_units.size();
    for (std::size_t i = 0; i < length; ++i) {
        char32_t value = m_units[i];
        // The test of i + 1 keeps a high surrogate at the end from reading past the text. A full
        // pair is joined and its second unit skipped: 0xD83D 0xDE00 gives 0x1F600.
        if (value >= 0xD800 && value <= 0xDBFF && i + 1 < length && m_units[i + 1] >= 0xDC00 &&
            m_units[i + 1] <= 0xDFFF) {
            value = 0x10000 + (value - 0xD800) * 0x400 + (m_units[i + 1] - 0xDC00);
            ++i;
        }
        if (value < 0x80) {
            out.push_back(char(value));
        } else if (value < 0x800) {
            out.push_back(char(0xC0 | (value >> 6)));
            out.push_back(char(0x80 | (value & 0x3F)));
        } else if (value < 0x10000) {
            out.push_back(char(0xE0 | (value >> 12)));
            out.push_back(char(0x80 | ((value >> 6) & 0x3F)));
            out.push_back(char(0x80 | (value & 0x3F)));
        } else {
            out.push_back(char(0xF0 | (value >> 18)));
            out.push_back(char(0x80 | ((value >> 12) & 0x3F)));
            out.push_back(char(0x80 | ((value >> 6) & 0x3F)));
            out.push_back(char(0x80 | (value & 0x3F)));
        }
    }
    return out;
}

ByteArray String::toUtf8() const
{
    if (isEmpty())
        return ByteArray();
    const std::string bytes = toStdString8();
    return ByteArray(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

ByteArray String::toLatin1() const
{
    if (isEmpty())
        return ByteArray();
    QByteArray bytes(qsizetype(m_units.size()), Qt::Uninitialized);
    for (std::size_t i = 0; i < m_units.size(); ++i)
        bytes[qsizetype(i)] = m_units[i] < 256 ? char(m_units[i]) : '?';
    return ByteArray(bytes);
}

String& String::append(const String& s)
{
    m_units += s.m_units;
    // Only null plus null stays null; appending an empty non-null string to a null one makes it
    // non-null.
    m_null = m_null && s.m_null;
    return *this;
}

String& String::append(const char* s)
{
    return append(fromUtf8(s, -1));
}

// Cuts the range to the text. A start past the end gives a null string, a start exactly at the end
// of a non-empty text an empty non-null one, and a negative n means up to the end.
String String::mid(int position, int n) const
{
    const int length = this->length();
    if (position > length)
        return String();
    if (position < 0) {
        if (n < 0 || (long long)position + n >= length)
            return *this;
        if ((long long)position + n <= 0)
            return String();
        // Takes the units before the start off n: on five units, mid(-2, 4) returns the first two.
        n += position;
        position = 0;
    } else if (n < 0 || (long long)position + n > length) {
        n = length - position;
    }
    if (position == 0 && n == length)
        return *this;
    return String(m_units.substr(std::size_t(position), std::size_t(n)), false);
}

// Lowers A to Z only and keeps the length, so a position found in the folded copy also holds in
// the original text; replace() relies on that.
String::Units String::folded(const Units& units)
{
    Units out = units;
    for (Char& c : out) {
        if (c >= u'A' && c <= u'Z')
            c = Char(c + (u'a' - u'A'));
    }
    return out;
}

int String::indexOf(const String& s, int from, int cs) const
{
    const int length = this->length();
    // A negative from counts back from the end and stops at 0: on five units -1 is 4 and -9 is 0.
    if (from < 0)
        from = std::max(from + length, 0);
    if (from > length)
        return -1;
    if (s.isEmpty())
        return from;
    const std::size_t found = cs == 0 ? folded(m_units).find(folded(s.m_units), std::size_t(from))
                                      : m_units.find(s.m_units, std::size_t(from));
    return found == Units::npos ? -1 : int(found);
}

// For a non-empty s, from is the last place where a match may start, not end: in "abab", "ab" is
// found at 2 from 2, and at 0 from 1.
int String::lastIndexOf(const String& s, int from, int cs) const
{
    const int length = this->length();
    if (s.isEmpty()) {
        if (from < 0)
            return from + length + 1;
        return from > length ? -1 : from;
    }
    if (from < 0) {
        from += length;
        if (from < 0)
            return -1;
    }
    const std::size_t start = std::size_t(std::min(from, length));
    const std::size_t found =
        cs == 0 ? folded(m_units).rfind(folded(s.m_units), start) : m_units.rfind(s.m_units, start);
    return found == Units::npos ? -1 : int(found);
}

int String::count(const String& s) const
{
    if (s.isEmpty())
        return length() + 1;
    int occurrences = 0;
    // Steps one unit past the start of each match, so overlapping ones count: "aaa" holds "aa"
    // twice.
    for (std::size_t at = m_units.find(s.m_units); at != Units::npos; at = m_units.find(s.m_units, at + 1))
        ++occurrences;
    return occurrences;
}

int String::compare(const String& s, int cs) const
{
    const int order = cs == 0 ? folded(m_units).compare(folded(s.m_units)) : m_units.compare(s.m_units);
    return order < 0 ? -1 : (order > 0 ? 1 : 0);
}

String& String::replace(const String& before, const String& after, int cs)
{
    if (before.isEmpty())
        return *this;
    const Units haystack = cs == 0 ? folded(m_units) : m_units;
    const Units needle = cs == 0 ? folded(before.m_units) : before.m_units;
    // Found in the unchanged (possibly folded) text, so inserted text is never searched again.
    Units out;
    std::size_t copied = 0;
    // The text between matches comes from the unfolded m_units, so its case stays. Matches do not
    // overlap: replacing "aa" by "b" in "aaa" gives "ba".
    for (std::size_t at = haystack.find(needle); at != Units::npos; at = haystack.find(needle, copied)) {
        out.append(m_units, copied, at - copied);
        out += after.m_units;
        copied = at + needle.size();
    }
    out.append(m_units, copied, Units::npos);
    // Assigned only after the last read of after, so this string may itself be passed as an
    // argument.
    m_units = std::move(out);
    m_null = false;
    return *this;
}

String& String::replace(int position, int n, const String& after)
{
    const int length = this->length();
    if (position < 0 || position > length)
        return *this;
    if (n < 0 || (long long)position + n > length)
        n = length - position;
    m_units.replace(std::size_t(position), std::size_t(n), after.m_units);
    m_null = false;
    return *this;
}

String String::trimmed() const
{
    if (isEmpty())
        return *this;
    int first = 0;
    int last = length() - 1;
    while (first <= last && isWhiteSpace(m_units[std::size_t(first)]))
        ++first;
    if (first > last)
        return mid(length(), 0);
    // Needs no lower bound, as the unit at first is known not to be white space.
    while (isWhiteSpace(m_units[std::size_t(last)]))
        --last;
    return mid(first, last + 1 - first);
}

String String::toUpper() const
{
    String out = *this;
    for (Char& c : out.m_units) {
        if (c >= u'a' && c <= u'z')
            c = Char(c - (u'a' - u'A'));
    }
    return out;
}

String String::toLower() const
{
    return String(folded(m_units), m_null);
}

// An ampersand that already begins an entity is escaped again, an apostrophe passes unchanged, and
// a null string comes back empty but non-null.
String String::toHtmlEscaped() const
{
    Units out;
    out.reserve(m_units.size());
    for (const Char c : m_units) {
        switch (c) {
        case u'&':
            out += u"&amp;";
            break;
        case u'<':
            out += u"&lt;";
            break;
        case u'>':
            out += u"&gt;";
            break;
        case u'"':
            out += u"&quot;";
            break;
        default:
            out.push_back(c);
        }
    }
    return String(std::move(out), false);
}

StringList String::split(const String& separator) const
{
    return split(separator, 0);
}

// With behaviour 0, "a,,b" cut at the comma gives three pieces, the middle one empty; any other
// value leaves empty pieces out. An empty separator gives the whole string as one piece, whatever
// behaviour is.
StringList String::split(const String& separator, int behaviour) const
{
    StringList pieces;
    if (separator.isEmpty()) {
        pieces.append(*this);
        return pieces;
    }
    const auto add = [&](const String& piece) {
        if (behaviour == 0 || !piece.isEmpty())
            pieces.append(piece);
    };
    int start = 0;
    for (int at = indexOf(separator, 0); at != -1; at = indexOf(separator, start)) {
        add(mid(start, at - start));
        start = at + separator.length();
    }
    add(mid(start, -1));
    return pieces;
}

String operator+(const String& a, const String& b)
{
    String out = a;
    return out.append(b);
}

String operator+(const String& a, const char* b)
{
    return a + String::fromUtf8(b);
}

String operator+(const char* a, const String& b)
{
    return String::fromUtf8(a) + b;
}

String operator+(const String& a, Char b)
{
    // A lone unit has no terminator after it, so the length 1 must be given.
    return a + String(&b, 1);
}

String operator+(Char a, const String& b)
{
    return String(&a, 1) + b;
}

} // namespace vn
