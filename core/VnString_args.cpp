// Padding and %-escape substitution of vn::String.

#include "core/VnString.h"

#include "core/VnStringList.h"

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace vn {

namespace {

bool isDigit(Char c)
{
    return c >= u'0' && c <= u'9';
}

// The escape starting at position i: its number and the position after it, or number -1.
struct Escape
{
    int number = -1;
    std::size_t end = 0;
};

// Reads units[i] without a check, so i must lie inside the text. The end is meaningful only when
// number is not negative.
Escape escapeAt(const String::Units& units, std::size_t i)
{
    Escape escape;
    if (units[i] != u'%' || i + 1 >= units.size())
        return escape;
    std::size_t j = i + 1;
    if (units[j] == u'L')
        ++j;
    if (j >= units.size() || !isDigit(units[j]))
        return escape;
    escape.number = units[j++] - u'0';
    // At most two digits belong to an escape: "%123" is number 12 followed by a plain "3".
    if (j < units.size() && isDigit(units[j]))
        escape.number = escape.number * 10 + (units[j++] - u'0');
    escape.end = j;
    return escape;
}

// Numbers come in text order with repeats kept; multiArg sorts and deduplicates them itself.
std::vector<int> escapeNumbers(const String::Units& units)
{
    std::vector<int> numbers;
    for (std::size_t i = 0; i < units.size();) {
        const Escape escape = escapeAt(units, i);
        if (escape.number < 0) {
            ++i;
            continue;
        }
        numbers.push_back(escape.number);
        i = escape.end;
    }
    return numbers;
}

// Copies the text, writing the replacement that replacementFor gives an escape number in its place
// (null pointer: copy the escape as it stands). One pass, so inserted text is never scanned for escapes.
template <typename ReplacementFor>
String::Units substitute(const String::Units& units, ReplacementFor replacementFor)
{
    String::Units out;
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size();) {
        const Escape escape = escapeAt(units, i);
        const String* replacement = escape.number < 0 ? nullptr : replacementFor(escape.number);
        if (!replacement) {
            // Only one unit is copied, so the scan resumes right behind a "%" that starts no
            // escape: in "%%1" the second "%" still begins escape 1.
            out.push_back(units[i++]);
            continue;
        }
        out += replacement->units();
        i = escape.end;
    }
    return out;
}

} // namespace

String String::pad(const String& s, int width, Char fill)
{
    // Widened before taking the absolute value, because the magnitude of INT_MIN does not fit an
    // int.
    const long long target = std::llabs((long long)width);
    if (target <= s.length())
        return s;
    const Units filler(std::size_t(target - s.length()), fill);
    return String(width < 0 ? s.m_units + filler : filler + s.m_units, false);
}

String String::padNumber(const String& s, bool negative, int width, Char fill)
{
    // The first unit of s is dropped as its minus sign and written again before the zeros: "-42"
    // at width 6 keeps "42" and gets 6 - 1 - 2 = 3 zeros, giving "-00042". The length test keeps
    // that count from going below zero.
    if (width > 0 && fill == u'0' && negative && s.length() < width) {
        const Units digits = s.m_units.substr(std::min<std::size_t>(1, s.m_units.size()));
        return String(u'-' + Units(std::size_t(width) - 1 - digits.size(), u'0') + digits, false);
    }
    return pad(s, width, fill);
}

int String::lowestEscape() const
{
    const std::vector<int> numbers = escapeNumbers(m_units);
    return numbers.empty() ? -1 : *std::min_element(numbers.begin(), numbers.end());
}

String String::replaceEscape(int k, const String& a) const
{
    return String(substitute(m_units, [&](int number) { return number == k ? &a : nullptr; }), false);
}

String String::argImpl(const String& a) const
{
    // All escapes with the lowest number are filled at once. A further call scans the result
    // afresh, so an escape inside an inserted argument can be taken by the next argument; multiArg
    // avoids this by filling everything in one pass.
    const int lowest = lowestEscape();
    return lowest < 0 ? *this : replaceEscape(lowest, a);
}

String String::multiArg(const StringList& arguments) const
{
    std::vector<int> numbers = escapeNumbers(m_units);
    std::sort(numbers.begin(), numbers.end());
    // Both unique and the lower_bound below need the sorted order.
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());

    return String(substitute(m_units,
                             [&](int number) -> const String* {
                                 // The index among the distinct numbers picks the argument: in "%3
                                 // %7 %3" the list is 3, 7, so both "%3" take argument 0 and "%7"
                                 // takes argument 1. With too few arguments the higher escapes
                                 // stay in the text.
                                 const auto rank = std::lower_bound(numbers.begin(), numbers.end(), number) -
                                                   numbers.begin();
                                 return rank < arguments.size() ? &arguments.at(int(rank)) : nullptr;
                             }),
                  false);
}

} // namespace vn
