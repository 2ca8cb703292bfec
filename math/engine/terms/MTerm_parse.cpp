#include "math/engine/MTerm.h"

#include "core/CString.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

struct SpecialName
{
    const char* text;
    char code;
};

// Tried in this order; the first that begins the text wins, so "pizza" is pi
// followed by letters.
const SpecialName specialNames[] = {
    {"pi", 1},       {"theta", 2},     {"ellipsis", 28}, {"raisedellipsis", 29},
    {"infinity", 3}, {"ALPHA", 4},     {"BETA", 5},      {"GAMMA", 6},
    {"DELTA", 7},    {"EPSILON", 8},   {"ZETA", 9},      {"ETA", 10},
    {"IOTA", 11},    {"KAPPA", 12},    {"LAMBDA", 13},   {"MU", 14},
    {"NU", 15},      {"XI", 16},       {"OMICRON", 17},  {"RHO", 18},
    {"SIGMA", 19},   {"TAU", 20},      {"UPSILON", 21},  {"PHI", 22},
    {"CHI", 23},     {"PSI", 24},      {"OMEGA", 25},    {"BLANK", 26},
    {"DEGREES", 27}, {"CAPDELTA", 30}, {"BOX", 31},
};

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

char folded(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

// A subscript that does not read fails its term: kept, it would make a letter equal to nothing, not even
// itself, so like terms carrying it never combine.
MMathObject* expressionSubscript(const CString& text)
{
    MExpression subscript(static_cast<const char*>(text));
    if (!subscript.isValid())
        return nullptr;
    return new MMathObject(subscript, 0);
}

} // namespace

int vnStrniCmp(const char* a, const char* b, unsigned long n)
{
    if (a == b || n == 0)
        return 0;
    if (!a)
        return 1;
    if (!b)
        return -1;
    for (unsigned long i = 0; i < n; ++i) {
        const char x = folded(a[i]);
        const char y = folded(b[i]);
        if (x != y)
            return static_cast<unsigned char>(x) - static_cast<unsigned char>(y);
        if (x == '\0')
            break;
    }
    return 0;
}

bool MTerm::parseSpecialVariable(const char* text, MVar& var, int& length)
{
    if (!text)
        return false;
    for (const SpecialName& name : specialNames) {
        // Most letters begin no name: the first letter decides before any length is counted.
        if (folded(text[0]) != folded(name.text[0]))
            continue;
        const int nameLength = static_cast<int>(std::strlen(name.text));
        if (vnStrniCmp(text, name.text, static_cast<unsigned long>(nameLength)) == 0) {
            var.setLetter(name.code);
            var.setPower(1);
            length = nameLength;
            return true;
        }
    }
    return false;
}

bool MTerm::parseSubscript(CString text, int& position, MVar& var)
{
    var.setSubscript(nullptr);
    const int n = text.GetLength();
    const int next = position + 1;
    if (next >= n)
        return true;
    if (isDigit(text[next])) {
        int last = next;
        while (last + 1 < n && isDigit(text[last + 1]))
            ++last;
        var.setSubscript(expressionSubscript(text.Mid(next, last - next + 1)));
        position = last;
        return var.getSubscript() != nullptr;
    }
    if (text[next] != '_' || next == n - 1)
        return true; // no subscript; a lone "_" at the end stays unread
    if (text[next + 1] == '[') {
        if (position + 3 >= n)
            return false;
        const int close = findGroupEnd(text, next + 1);
        if (close <= 0)
            return false;
        var.setSubscript(expressionSubscript(text.Mid(next + 2, close - next - 2)));
        position = close;
        return var.getSubscript() != nullptr;
    }
    if (text[next + 1] == '"') {
        const int close = text.Find('"', next + 2);
        if (close < 0)
            return false;
        var.setSubscript(new MMathObject(text.Mid(next + 2, close - next - 2)));
        position = close;
        return true;
    }
    var.setSubscript(expressionSubscript(text.Mid(next + 1)));
    position = n - 1;
    return var.getSubscript() != nullptr;
}

bool MTerm::parse(const char* text)
{
    const int n = text ? static_cast<int>(std::strlen(text)) : 0;
    if (n == 0)
        return false;
    status = TSUNSIMPLIFIED;
    sizeValid = 0;
    vars.emptyList();

    int p = 0;
    const bool negative = text[0] == '-';
    if (negative)
        ++p;
    double value = 0.0;
    bool anyDigit = false;
    for (; p < n && isDigit(text[p]); ++p) {
        value = value * 10 + (text[p] - '0');
        anyDigit = true;
    }
    if (p < n && text[p] == '.') {
        ++p;
        double place = 10.0;
        for (; p < n && isDigit(text[p]); ++p) {
            value += (text[p] - '0') / place;
            place *= 10.0;
            anyDigit = true;
        }
    }
    // A run of digits too long for a double is not a number.
    if (!std::isfinite(value))
        return false;
    coef = anyDigit ? MNumber(value, 0) : MNumber(1L, 0);
    coef.simplify();
    if (negative)
        coef.changeSign();

    // One slot per remaining character at most; the reservation is only a hint,
    // so a long text does not decide the allocation.
    vars.growTo(std::min(n - p + 1, 64));
    if (p == n)
        return true;

    const CString whole(text);
    MVar special;
    int length = 0;
    if (parseSpecialVariable(text + p, special, length) && !isLetter(text[p + length])) {
        int position = p + length - 1;
        if (parseSubscript(whole, position, special)) {
            // Whatever follows a special name and its subscript is not read.
            vars.append(special);
            return true;
        }
    }
    while (p < n) {
        if (!isLetter(text[p]))
            return false;
        MVar v(text[p], 1, nullptr);
        int position = p;
        if (!parseSubscript(whole, position, v))
            return false;
        vars.append(v);
        p = position + 1;
    }
    return true;
}
