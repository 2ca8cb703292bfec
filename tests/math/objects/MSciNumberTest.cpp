/*
 * Tests numbers held as a mantissa and a power of ten: arithmetic, normalising, text forms, random
 * generation and the archive record. Results of arithmetic are brought to a mantissa whose size
 * lies from 1 to 10, with 10 itself left as it is. Fixed tables cover the edge cases, and random
 * operands are then checked against plain double arithmetic.
 */
#include "math/objects/MSciNumber.h"

#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/EngineTestSupport.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

namespace {

double valueOf(const MSciNumber& n)
{
    return n.getMantissa() * std::pow(10.0, n.getExponent());
}

} // namespace

TEST(MSciNumber, Arithmetic)
{
    struct Row
    {
        const char* name;
        MSciNumber result;
        double mantissa;
        int exponent;
    };
    // The third constructor argument asks for normalising; with 0 the mantissa and exponent are
    // kept as given. Normalising stops as soon as the mantissa is at most 10, so 100 becomes 10
    // with exponent 1, not 1 with exponent 2. In the quotient, 3 / 6 = 0.5 with exponent 3 becomes
    // 5 with exponent 2. For the negative row, -2345.4 + 0.5 = -2344.9 is cut to -2344, giving
    // -2.344.
    const Row rows[] = {
        {"product keeps a mantissa of 10", MSciNumber(2, 3, 0) * MSciNumber(5, 4, 0), 10, 7},
        {"sum", MSciNumber(1.5, 2, 0) + MSciNumber(2.5, 1, 0), 1.75, 2},
        {"sum, smaller exponent first", MSciNumber(2.5, 1, 0) + MSciNumber(1.5, 2, 0), 1.75, 2},
        {"difference", MSciNumber(1.5, 2, 0) - MSciNumber(2.5, 1, 0), 1.25, 2},
        {"quotient", MSciNumber(3, 4, 0) / MSciNumber(6, 1, 0), 5, 2},
        {"product rounds to three decimals", MSciNumber(1.23456, 0, 0) * MSciNumber(1, 0, 0), 1.235, 0},
        {"negative mantissa rounds with the half added", MSciNumber(-2.3454, 0, 0) * MSciNumber(1, 0, 0), -2.344,
         0},
        {"power", MSciNumber(2, 3, 0) ^ 2, 4, 6},
        {"cancelling sum stays 0", MSciNumber(4, 2, 0) - MSciNumber(4, 2, 0), 0, 2},
        {"normalising 100", MSciNumber(100, 0, 1), 10, 1},
        {"normalising 0.045", MSciNumber(0.045, 0, 1), 4.5, -2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_NEAR(row.result.getMantissa(), row.mantissa, 1e-12);
        EXPECT_EQ(row.result.getExponent(), row.exponent);
    }
    // Since a mantissa of 10 is left alone, 10 with exponent 7 differs from 1 with exponent 8
    // although the values agree. A mantissa below 1 is brought into range for the comparison, so
    // 0.5 with exponent 3 equals 5 with exponent 2.
    EXPECT_TRUE(MSciNumber(2, 3, 0) * MSciNumber(5, 4, 0) != MSciNumber(1, 8, 0));
    EXPECT_TRUE(MSciNumber(0.5, 3, 0) == MSciNumber(5, 2, 0));

    // Values that would never normalise, and exponents at the ends of the range.
    EXPECT_EQ(MSciNumber(0, 7, 1).getExponent(), 7);
    // No power of ten brings 0 or infinity into the range 1 to 10, so a loop that only watches the
    // mantissa would never end.
    EXPECT_TRUE(std::isinf(MSciNumber(HUGE_VAL, 1, 1).getMantissa()));
    EXPECT_TRUE(std::isinf((MSciNumber(1, 0, 0) / MSciNumber(0, 0, 0)).getMantissa()));
    // The exponents would add up beyond the largest int, and 25 becoming 2.5 would raise the sum
    // once more. The result must stay at the limit instead of wrapping to a negative exponent; the
    // power below does the same at the lower limit.
    const MSciNumber top = MSciNumber(5, std::numeric_limits<int>::max(), 0) * MSciNumber(5, 10, 0);
    EXPECT_EQ(top.getExponent(), std::numeric_limits<int>::max());
    const MSciNumber bottom = MSciNumber(2, std::numeric_limits<int>::min(), 0) ^ 3;
    EXPECT_EQ(bottom.getExponent(), std::numeric_limits<int>::min());

    std::mt19937 random(9);
    std::uniform_real_distribution<double> mantissa(1, 9.99);
    std::uniform_int_distribution<int> exponent(-8, 8);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        const MSciNumber a(mantissa(random), exponent(random), 0);
        const MSciNumber b(mantissa(random), exponent(random), 0);
        // Rounding a product to three decimals shifts its mantissa by at most 0.0005, which is at
        // most 0.0005 of a mantissa of 1 or more. Sums are not rounded this way and get a much
        // tighter bound.
        const double relative = 1e-3;
        EXPECT_NEAR(valueOf(a * b) / (valueOf(a) * valueOf(b)), 1, relative);
        EXPECT_NEAR(valueOf(a / b) / (valueOf(a) / valueOf(b)), 1, relative);
        EXPECT_NEAR(valueOf(a + b) / (valueOf(a) + valueOf(b)), 1, 1e-9);
        const double difference = valueOf(a) - valueOf(b);
        // Close operands can cancel almost entirely, so the tolerance follows the larger operand
        // and not the result.
        EXPECT_NEAR(valueOf(a - b), difference, 1e-12 * std::max(std::fabs(valueOf(a)), std::fabs(valueOf(b))));
        // The difference is not in this list because it may have a mantissa of 0. The upper bound
        // includes 10.
        for (const MSciNumber& n : {a * b, a / b, a + b}) {
            EXPECT_GE(std::fabs(n.getMantissa()), 1);
            EXPECT_LE(std::fabs(n.getMantissa()), 10);
        }
    }
}

TEST(MSciNumber, NotationsAndIdentity)
{
    struct Row
    {
        double mantissa;
        int exponent;
        const char* standard;
    };
    // A value of 1e-400 is too small for a double and therefore prints as 0.
    const Row rows[] = {
        {4.5, -2, "0.045"}, {2.5, 0, "2.5"}, {1.23, 5, "123000"}, {-7, 1, "-70"}, {1, -400, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.standard);
        EXPECT_EQ(text(MSciNumber(row.mantissa, row.exponent, 0).getStandardNotation().print()), row.standard);
    }
    EXPECT_EQ(MSciNumber(2.5, 3, 0).getIDConstant(), 250001003);
    // 25 with exponent 2 is the same value as 2.5 with exponent 3, so both must yield one ID.
    EXPECT_EQ(MSciNumber(25, 2, 0).getIDConstant(), 250001003);

    MExpression scientific = MSciNumber(2.5, -3, 0).getScientificNotation();
    EXPECT_EQ(scientific.type, ETPRODUCT);
    EXPECT_EQ(scientific.multiplicationSign, MSCROSS);
    double value = 0;
    ASSERT_TRUE(scientific.asDecimal(value, 'x', 0));
    EXPECT_NEAR(value, 0.0025, 1e-15);
}

TEST(MSciNumber, RandomNumbersAndVariants)
{
    vnSrand(12);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        MSciNumber n;
        // The second argument is a chance in percent, and the return value tells whether the
        // mantissa was put outside the range 1 to 10. With 0 this never happens and with 100 it
        // happens in each round.
        EXPECT_FALSE(createScientificNumber(n, 0, 6));
        EXPECT_GE(n.getMantissa(), 1.01 - 1e-12);
        EXPECT_LE(n.getMantissa(), 9.99 + 1e-12);
        EXPECT_LE(std::abs(n.getExponent()), 6);
        EXPECT_TRUE(createScientificNumber(n, 100, 6));
        EXPECT_TRUE(n.getMantissa() < 1 || n.getMantissa() >= 10);

        // Either the exponent moves within -|e|..|e| + 1, or the mantissa moves by one place.
        MSciNumber variant(3.5, 4, 0);
        variant.getVariant();
        // An unchanged 3.5 means that the exponent was varied; from 4 it may go to -4 through 5.
        // Otherwise the exponent must still be 4. Here 35 is exact, while 0.35 has no exact binary
        // form and needs a tolerance.
        if (variant.getMantissa() == 3.5)
            EXPECT_LE(std::abs(variant.getExponent()), 5);
        else
            EXPECT_TRUE(variant.getExponent() == 4 &&
                        (variant.getMantissa() == 35 || std::fabs(variant.getMantissa() - 0.35) < 1e-15));
    }
}

TEST(MSciNumber, Record)
{
    MSciNumber n(0.5, -12, 0);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { n.Serialize(ar); });
    // The record is pinned byte for byte: version, mantissa, exponent. The mantissa 0.5 is stored
    // as given, without normalising.
    EXPECT_EQ(bytes, hexBytes("01000000 000000000000E03F F4FFFFFF"));
    MSciNumber back;
    loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); });
    EXPECT_EQ(back.getMantissa(), 0.5);
    EXPECT_EQ(back.getExponent(), -12);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);

    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u << 1.0 << 1u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }), MArchiveException);
    // The version is checked before any member is overwritten, so the earlier exponent survives
    // the failed load.
    EXPECT_EQ(back.getExponent(), -12);
}
