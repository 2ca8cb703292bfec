/*
 * Writes and reads the binary record of a number: a kind shifted by kindOffset, a version, the
 * imaginary flag, then a value whose layout depends on the kind. Both operators must keep this
 * order, because nothing in the record marks where a field starts. Reading also accepts an older
 * layout that begins with the unshifted kind.
 */
#include "math/engine/MNumber.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"

#include <climits>
#include <cmath>

namespace {

constexpr unsigned numberVersion = 2;
constexpr int kindOffset = 1000;

bool fitsInArchiveLong(long value)
{
    return value >= INT_MIN && value <= INT_MAX;
}

} // namespace

CArchive& operator<<(CArchive& ar, MNumber& n)
{
    int kind = n.m_kind;
    // The record keeps 32-bit integers; a wider exact value is kept as the
    // decimal record of its value rather than cut to its low bits.
    if ((kind == MNumber::Integer && !fitsInArchiveLong(n.m_integerValue)) ||
        ((kind == MNumber::Fraction || kind == MNumber::Mixed) &&
         (!fitsInArchiveLong(n.m_numerator) || !fitsInArchiveLong(n.m_denominator))))
        kind = MNumber::Decimal;
    const bool known = kind == MNumber::Decimal || kind == MNumber::Fraction || kind == MNumber::Integer ||
                       kind == MNumber::Mixed;
    // The offset lifts the first field out of the range below 101 that the reader takes for the
    // older layout. An unknown kind is stored as Undefined, which has no value after the header.
    ar << static_cast<unsigned>(known ? kind + kindOffset : MNumber::Undefined + kindOffset);
    ar << numberVersion << static_cast<unsigned>(n.m_imaginary ? 1 : 0);
    switch (kind) {
    case MNumber::Decimal:
        // asDecimal() goes by n's own kind, so it also converts an integer such as 3000000000, for
        // which only the local kind was changed.
        ar << n.asDecimal();
        break;
    case MNumber::Integer:
        ar << n.m_integerValue;
        break;
    case MNumber::Fraction:
    case MNumber::Mixed:
        ar << n.m_numerator << n.m_denominator;
        break;
    default:
        break;
    }
    return ar;
}

CArchive& operator>>(CArchive& ar, MNumber& n)
{
    long first = 0;
    ar >> first;
    int kind = 0;
    if (first < 101) {
        kind = static_cast<int>(first); // a record from before the version number
        n.m_imaginary = 0;
    } else {
        kind = static_cast<int>(first - kindOffset);
        unsigned version = 0;
        ar >> version;
        if (version > numberVersion)
            throwLoadingFutureVersionException();
        // Version 1 records have no flag; reading one there would consume the start of the value.
        if (version >= 2) {
            unsigned imaginary = 0;
            ar >> imaginary;
            n.m_imaginary = imaginary ? 1 : 0;
        }
    }
    switch (kind) {
    case MNumber::Decimal: {
        double value = 0.0;
        ar >> value;
        // Infinity and NaN are turned into Undefined, so a Decimal read here is finite.
        if (std::isfinite(value))
            n.setDecimal(value);
        else
            n.setUndefined();
        break;
    }
    case MNumber::Integer: {
        long value = 0;
        ar >> value;
        n.setInteger(value);
        break;
    }
    case MNumber::Fraction:
    case MNumber::Mixed: {
        long numerator = 0;
        long denominator = 0;
        ar >> numerator >> denominator;
        // The fields are set directly because setFraction() would turn a Mixed record into a
        // Fraction.
        n.m_numerator = numerator;
        n.m_denominator = denominator;
        // A stored zero denominator would only fail later, as a division by zero.
        n.m_kind = denominator == 0 ? static_cast<int>(MNumber::Undefined) : kind;
        break;
    }
    default:
        n.setUndefined();
        break;
    }
    return ar;
}
