#pragma once

// 64-bit integer steps that report overflow instead of wrapping, for the exact arithmetic of numbers and
// terms: each returns false and leaves its result alone when the exact result does not fit in a long.
namespace vn::checked {

// |value| as unsigned, also for the most negative long.
inline unsigned long magnitude(long value)
{
    return value < 0 ? 0UL - static_cast<unsigned long>(value) : static_cast<unsigned long>(value);
}

inline bool negate(long value, long& result)
{
    return !__builtin_sub_overflow(0L, value, &result);
}

inline bool add(long a, long b, long& result)
{
    return !__builtin_add_overflow(a, b, &result);
}

// a + b, held at the nearest end of the long range when it would not fit.
inline long addSaturating(long a, long b)
{
    long result = 0;
    if (add(a, b, result))
        return result;
    return a < 0 ? -9223372036854775807L - 1 : 9223372036854775807L;
}

inline bool multiply(long a, long b, long& result)
{
    return !__builtin_mul_overflow(a, b, &result);
}

// Truncating division; false for a zero divisor and for the one quotient that overflows.
inline bool divide(long a, long b, long& result)
{
    if (b == 0 || (b == -1 && a < -9223372036854775807L))
        return false;
    result = a / b;
    return true;
}

// True, with the quotient, when b divides a exactly.
inline bool dividesExactly(long a, long b, long& result)
{
    if (b == 0)
        return false;
    if (b == 1) {
        result = a;
        return true;
    }
    if (b == -1)
        return negate(a, result);
    if (a % b != 0)
        return false;
    result = a / b;
    return true;
}

} // namespace vn::checked
