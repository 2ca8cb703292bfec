// The standard notation of a scientific number is a text math object, so it is written here.

#include "math/objects/MSciNumber.h"

#include "math/typeset/MMathObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Decimals beyond the smallest double's are all zeros; the cap also bounds the text.
constexpr int maxDecimals = 340;

} // namespace

MMathObject MSciNumber::getStandardNotation() const
{
    const double value = m_mantissa * std::pow(10.0, double(m_exponent));
    const int decimals = int(std::clamp<std::int64_t>(3 - std::int64_t(m_exponent), 0, maxDecimals));
    CString text;
    text.Format("%.*f", decimals, value);
    if (text.Find('.') >= 0) {
        text.TrimRight('0');
        text.TrimRight('.');
    }
    return MMathObject(text);
}
