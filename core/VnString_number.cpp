// Number formatting and parsing of vn::String.

#include "core/VnString.h"

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace vn {

namespace {

constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";

String fromAscii(const char* text)
{
    return String::fromLatin1(text, -1);
}

// The 'f' form with exact halves rounded away from zero, which printf would round to even.
String fixedHalfAwayFromZero(double v, int precision)
{
    // The caller's limits on v and precision leave at most 16 integer digits, a point and 27
    // decimals, which fit the buffer.
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, "%.*f", precision + 15, std::fabs(v));
    const char* point = std::strchr(buffer, '.');
    const std::size_t integerDigits = point ? std::size_t(point - buffer) : std::strlen(buffer);

    std::string digits(buffer, integerDigits);
    if (point)
        digits += point + 1;
    // With the point taken out, this is also the index of the first dropped digit. For 0.125 at
    // precision 2 the digits start "0125", kept is 3 and the "5" there rounds up to 0.13.
    const std::size_t kept = integerDigits + std::size_t(precision);
    const bool roundUp = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept);
    std::size_t integerLength = integerDigits;
    if (roundUp) {
        // Carries leftwards through nines. 9.5 at precision 0 keeps "9", which turns to "0"; i
        // reaches 0, a "1" goes in front and the integer part grows to two digits, "10".
        std::size_t i = digits.size();
        for (; i > 0; --i) {
            if (digits[i - 1] != '9') {
                ++digits[i - 1];
                break;
            }
            digits[i - 1] = '0';
        }
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++integerLength;
        }
    }

    // Taken from the sign bit, so negative zero and values that round to zero keep their minus:
    // -0.001 at precision 2 is "-0.00".
    std::string out = std::signbit(v) ? "-" : "";
    out.append(digits, 0, integerLength);
    if (precision > 0) {
        out += '.';
        out.append(digits, integerLength, std::string::npos);
    }
    return fromAscii(out.c_str());
}

bool isFloatingConversion(char format)
{
    // strchr also finds the terminating NUL, so '\0' has to be ruled out first.
    return format != '\0' && std::strchr("eEfFgGaA", format) != nullptr;
}

} // namespace

String String::number(unsigned long long v, int base)
{
    // Outside 2..36 there are no digits to write; decimal is the harmless reading.
    if (base < 2 || base > 36)
        base = 10;
    // Room for the 64 binary digits of the largest value and the NUL.
    char buffer[65];
    char* end = buffer + sizeof buffer - 1;
    *end = '\0';
    char* p = end;
    // Digits are produced lowest first and stored backwards from the end; the body runs once even
    // for 0, which gives "0".
    do {
        *--p = kDigits[v % unsigned(base)];
        v /= unsigned(base);
    } while (v != 0);
    return fromAscii(p);
}

String String::number(long long v, int base)
{
    // Subtracting in unsigned arithmetic yields the magnitude even of LLONG_MIN, which has no
    // positive long long. In other valid bases a negative value is written as its unsigned bit
    // pattern: -1 in base 16 is sixteen "f".
    if (v < 0 && (base == 10 || base < 2 || base > 36))
        return fromAscii("-").append(number(0ULL - (unsigned long long)v, 10));
    return number((unsigned long long)v, base);
}

String String::number(double v, char format, int precision)
{
    if (!std::isnan(v) && format == 'f' && precision >= 0 && precision <= 12 &&
        std::fabs(v) < 9007199254740992.0)
        return fixedHalfAwayFromZero(v, precision);
    const char conversion = isFloatingConversion(format) ? format : 'g';
    // The conversion has been narrowed to a known floating-point letter, so the pattern matches
    // the int and double passed with it.
    const char pattern[] = {'%', '.', '*', conversion, '\0'};
    // 'f' spells out every integer digit (309 for 1e308) and any precision asked for: measure first.
    const int length = std::snprintf(nullptr, 0, pattern, precision, v);
    if (length < 0)
        return String();
    std::string text(std::size_t(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), pattern, precision, v);
    return fromAscii(text.c_str());
}

long long String::toLongLongImpl(bool* ok, int base) const
{
    if (ok)
        *ok = false;
    if (base != 0 && (base < 2 || base > 36))
        return 0;
    const std::string text = trimmed().toStdString8();
    if (text.empty())
        return 0;
    // strtoll leaves errno alone on success, so an old ERANGE would otherwise be mistaken for
    // overflow.
    errno = 0;
    char* end = nullptr;
    const long long value = std::strtoll(text.c_str(), &end, base);
    // Parsing stops at the first unusable character, so comparing end with the full size rejects
    // "12x".
    if (errno == ERANGE || end != text.c_str() + text.size())
        return 0;
    if (ok)
        *ok = true;
    return value;
}

int String::toInt(bool* ok, int base) const
{
    bool parsed = false;
    const long long value = toLongLongImpl(&parsed, base);
    parsed = parsed && value >= INT_MIN && value <= INT_MAX;
    if (ok)
        *ok = parsed;
    return parsed ? int(value) : 0;
}

unsigned String::toUInt(bool* ok, int base) const
{
    bool parsed = false;
    // A negative result wraps to a huge unsigned value and fails the UINT_MAX test, so "-1" is
    // refused.
    const unsigned long long value = (unsigned long long)toLongLongImpl(&parsed, base);
    parsed = parsed && value <= UINT_MAX;
    if (ok)
        *ok = parsed;
    return parsed ? unsigned(value) : 0;
}

double String::toDouble(bool* ok) const
{
    if (ok)
        *ok = false;
    const std::string text = trimmed().toStdString8();
    if (text.empty())
        return 0;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // An overflowing text such as "1e999" gives 0 and failure, not infinity.
    if (errno == ERANGE || end != text.c_str() + text.size())
        return 0;
    if (ok)
        *ok = true;
    return value;
}

} // namespace vn
