#pragma once

#include <string>

namespace vn {

class ByteArray;
class StringList;

// One UTF-16 code unit.
using Char = char16_t;

// The toolkit-neutral Unicode string: UTF-16 code units and a null flag that tells the null string (default
// constructed, or made from a null pointer) from the empty one. Positions, lengths and counts are code
// units; case folding and case conversion touch the ASCII letters only. A case flag cs of 0 compares with
// A-Z folded to a-z, any other value compares exactly. Nothing here throws.
class String
{
public:
    using Units = std::u16string;

    String() = default;
    String(const char* s);
    String(const Char* units, int n);

    static String fromUtf8(const char* s, int n = -1);
    static String fromLatin1(const char* s, int n = -1);
    ByteArray toUtf8() const;
    // Units of 256 and above become '?'.
    ByteArray toLatin1() const;
    std::string toStdString8() const;

    static String number(long long v, int base = 10);
    static String number(unsigned long long v, int base = 10);
    static String number(int v, int base = 10) { return number((long long)v, base); }
    static String number(unsigned v, int base = 10) { return number((unsigned long long)v, base); }
    static String number(long v, int base = 10) { return number((long long)v, base); }
    static String number(unsigned long v, int base = 10) { return number((unsigned long long)v, base); }
    // format is a printf floating-point conversion ('e', 'E', 'f', 'F', 'g', 'G', 'a', 'A'); any other
    // character is taken as 'g'. 'f' with precision 0..12 rounds exact halves away from zero.
    static String number(double v, char format = 'g', int precision = 6);

    // The trimmed text parsed whole in the base (0 lets the prefix decide); 0 and *ok false on failure.
    long long toLongLongImpl(bool* ok = nullptr, int base = 10) const;
    int toInt(bool* ok = nullptr, int base = 10) const;
    unsigned toUInt(bool* ok = nullptr, int base = 10) const;
    double toDouble(bool* ok = nullptr) const;

    String& append(const String& s);
    String& append(const char* s);
    String mid(int position, int n = -1) const;
    int indexOf(const String& s, int from = 0, int cs = 1) const;
    int lastIndexOf(const String& s, int from = -1, int cs = 1) const;
    // Overlapping occurrences count; the empty string occurs length + 1 times.
    int count(const String& s) const;
    int compare(const String& s, int cs = 1) const;
    static Units folded(const Units& units);
    String& replace(const String& before, const String& after, int cs = 1);
    String& replace(int position, int n, const String& after);
    String trimmed() const;
    String toUpper() const;
    String toLower() const;
    String toHtmlEscaped() const;
    StringList split(const String& separator) const;
    // A behaviour other than 0 drops the empty pieces.
    StringList split(const String& separator, int behaviour) const;

    // Fills to abs(width) units: before s for a positive width, after it for a negative one.
    static String pad(const String& s, int width, Char fill = u' ');
    // As pad, but zero fill goes after the minus sign of a negative number.
    static String padNumber(const String& s, bool negative, int width, Char fill = u' ');

    // Escapes are '%', an optional 'L' and one or two digits: "%1", "%L2", "%12".
    int lowestEscape() const;
    String replaceEscape(int k, const String& a) const;
    String argImpl(const String& a) const;
    // The escape of the r-th smallest number takes argument r.
    String multiArg(const StringList& arguments) const;

    int length() const { return int(m_units.size()); }
    int size() const { return length(); }
    bool isNull() const { return m_null; }
    bool isEmpty() const { return m_units.empty(); }
    Char at(int i) const { return m_units[std::size_t(i)]; }
    Char operator[](int i) const { return at(i); }
    // NUL-terminated.
    const Char* utf16() const { return m_units.c_str(); }
    const Units& units() const { return m_units; }

    // Equal texts are equal whatever their null flags, as in Qt.
    bool operator==(const String& o) const { return m_units == o.m_units; }
    bool operator!=(const String& o) const { return m_units != o.m_units; }
    bool operator<(const String& o) const { return m_units < o.m_units; }

private:
    String(Units units, bool null)
        : m_units(std::move(units))
        , m_null(null)
    {
    }

    Units m_units;
    bool m_null = true;
};

String operator+(const String& a, const String& b);
String operator+(const String& a, const char* b);
String operator+(const char* a, const String& b);
String operator+(const String& a, Char b);
String operator+(Char a, const String& b);

} // namespace vn
