/*
 * Checks MNumber, a value of kind Integer, Fraction, Mixed, Decimal or Undefined that also carries
 * an imaginary flag. Much of the work is table-driven: rows pair operands with the kind and text
 * they should give, and a loop runs them under a trace name so that a failure points to its row.
 * Other tests compare results with plain double arithmetic on numbers drawn from fixed seeds, or
 * write numbers to archive bytes and read them back. The tests change only their own local
 * numbers, so they can run in any order.
 */
#include "math/engine/MNumber.h"

#include "EngineTestSupport.h"
#include "core/MArchiveException.h"
#include "core/VnNumeric.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <random>

namespace {

// Takes its argument by value because simplify() works in place. The caller's number stays as it
// was, and the reduced copy can be used directly inside a table initialiser.
MNumber simplified(MNumber n)
{
    n.simplify();
    return n;
}

// Builds the number without reducing it, so tests can see the raw state: fraction(3, -4) still
// prints as "3/-4" until it is simplified. A zero denominator gives an Undefined number. The mixed
// flag is a request only, since 1/2 stays a Fraction even with it set.
MNumber fraction(long n, long d, int mixed = 0, int imaginary = 0)
{
    return MNumber(n, d, mixed, imaginary);
}

TEST(MNumber, ConstructionAndSimplification)
{
    struct Row
    {
        const char* name;
        MNumber number;
        int kind;
        const char* printed;
    };
    // The constructors settle some cases themselves and leave others to simplify(). A double that
    // is whole becomes an Integer at once, but 3e9 stays a Decimal because it is beyond 32 bits.
    // Built from a double, an imaginary zero loses its i immediately; built from a long it prints
    // "0i" until simplified.
    const Row rows[] = {
        {"6/-4 reduces", simplified(fraction(6, -4)), MNumber::Fraction, "-3/2"},
        {"6/3 is whole", simplified(fraction(6, 3)), MNumber::Integer, "2"},
        {"zero denominator", fraction(5, 0), MNumber::Undefined, "ERROR 011.4"},
        {"mixed 7/2", fraction(7, 2, 1), MNumber::Mixed, "3 1/2"},
        {"mixed -7/2", fraction(-7, 2, 1), MNumber::Mixed, "-3 1/2"},
        {"proper stays a fraction", fraction(1, 2, 1), MNumber::Fraction, "1/2"},
        {"mixed that turns proper", simplified(fraction(-4, 8, 1)), MNumber::Fraction, "-1/2"},
        {"mixed reduces", simplified(fraction(14, 4, 1)), MNumber::Mixed, "3 1/2"},
        {"whole decimal", MNumber(2.0, 1), MNumber::Integer, "2i"},
        {"zero drops i", MNumber(0.0, 1), MNumber::Integer, "0"},
        {"tiny is zero", MNumber(1e-14, 0), MNumber::Integer, "0"},
        {"beyond 32 bits", MNumber(3e9, 0), MNumber::Decimal, "3000000000"},
        {"negative whole decimal", MNumber(-5.0, 0), MNumber::Integer, "-5"},
        {"decimal", MNumber(2.5, 0), MNumber::Decimal, "2.5"},
        {"unsimplified imaginary zero", MNumber(0L, 1), MNumber::Integer, "0i"},
        {"imaginary zero simplified", simplified(MNumber(0L, 1)), MNumber::Integer, "0"},
        {"default is one", MNumber(), MNumber::Integer, "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Kind and text are both needed, because the text alone cannot tell an Integer 2 from
        // another kind that prints the same.
        EXPECT_EQ(row.number.getType(), row.kind);
        EXPECT_EQ(text(row.number.print()), row.printed);
    }
    const MNumber reduced = simplified(fraction(6, -4));
    EXPECT_EQ(reduced.getNumerator(), MNumber(-3L, 0));
    EXPECT_EQ(reduced.getDenominator(), MNumber(2L, 0));
    // A number that is not a fraction reports numerator 0, not its own value: 5 gives 0 here. Code
    // that wants the parts has to look at the kind first.
    EXPECT_EQ(MNumber(5L, 0).getNumerator(), MNumber(0L, 0));
}

TEST(MNumber, Constants)
{
    EXPECT_EQ(text(g_Num_0.print()), "0");
    EXPECT_EQ(text(g_Num_1.print()), "1");
    EXPECT_EQ(text(g_Num_Neg_1.print()), "-1");
    // isI and isNegativeI tell i and -i apart, so a test for one does not accept the other.
    EXPECT_TRUE(g_NumVar_i.isI());
    EXPECT_EQ(text(g_NumVar_i.print()), "i");
    EXPECT_TRUE((-g_NumVar_i).isNegativeI());
}

// Lets one table drive four operations whose calls differ in form: addition and subtraction return
// a success flag and write to an output argument, while multiplication and division return the
// result.
enum class Op
{
    add,
    subtract,
    multiply,
    divide
};

TEST(MNumber, ArithmeticPromotesKinds)
{
    struct Row
    {
        const char* name;
        MNumber a;
        Op op;
        MNumber b;
        int kind;
        const char* printed;
    };
    const MNumber i(1L, 1);
    // Integers and fractions combine exactly, and a decimal operand gives a decimal unless the
    // result is whole: 1/2 + 0.5 is the Integer 1. Mixed operands never give a Mixed result, so 3
    // 1/2 + 1 is 9/2. Two imaginary factors turn real with a change of sign, i * i = -1, and i - i
    // loses its flag. Zero can be added to an imaginary number although other reals cannot. A
    // divisor of 1e-15 counts as zero, so the quotient is Undefined.
    const Row rows[] = {
        {"int + int", MNumber(2L, 0), Op::add, MNumber(3L, 0), MNumber::Integer, "5"},
        {"int + fraction", MNumber(1L, 0), Op::add, fraction(1, 2), MNumber::Fraction, "3/2"},
        {"fraction + int", fraction(1, 2), Op::add, MNumber(1L, 0), MNumber::Fraction, "3/2"},
        {"fraction + fraction", fraction(1, 2), Op::add, fraction(1, 3), MNumber::Fraction, "5/6"},
        {"halves make one", fraction(1, 2), Op::add, fraction(1, 2), MNumber::Integer, "1"},
        {"decimal + fraction", MNumber(0.5, 0), Op::add, fraction(1, 4), MNumber::Decimal, "0.75"},
        {"int + decimal", MNumber(2L, 0), Op::add, MNumber(0.5, 0), MNumber::Decimal, "2.5"},
        {"fraction + decimal that is whole", fraction(1, 2), Op::add, MNumber(0.5, 0), MNumber::Integer, "1"},
        {"mixed + int is a fraction", fraction(7, 2, 1), Op::add, MNumber(1L, 0), MNumber::Fraction, "9/2"},
        {"0 + 2i", MNumber(0L, 0), Op::add, MNumber(2L, 1), MNumber::Integer, "2i"},
        {"2i + 3i", MNumber(2L, 1), Op::add, MNumber(3L, 1), MNumber::Integer, "5i"},
        {"i - i is real 0", i, Op::subtract, i, MNumber::Integer, "0"},
        {"undefined + 1", fraction(1, 0), Op::add, MNumber(1L, 0), MNumber::Undefined, "ERROR 011.4"},
        {"1/2 - 1/3", fraction(1, 2), Op::subtract, fraction(1, 3), MNumber::Fraction, "1/6"},
        {"int * int", MNumber(2L, 0), Op::multiply, MNumber(3L, 0), MNumber::Integer, "6"},
        {"int * fraction", MNumber(2L, 0), Op::multiply, fraction(1, 4), MNumber::Fraction, "1/2"},
        {"fraction * fraction", fraction(2, 3), Op::multiply, fraction(3, 2), MNumber::Integer, "1"},
        {"decimal * int", MNumber(0.5, 0), Op::multiply, MNumber(4L, 0), MNumber::Integer, "2"},
        {"fraction * decimal", fraction(1, 2), Op::multiply, MNumber(0.5, 0), MNumber::Decimal, "0.25"},
        {"mixed * int", fraction(7, 2, 1), Op::multiply, MNumber(2L, 0), MNumber::Integer, "7"},
        {"mixed * mixed", fraction(7, 2, 1), Op::multiply, fraction(5, 3, 1), MNumber::Fraction, "35/6"},
        {"i * i", i, Op::multiply, i, MNumber::Integer, "-1"},
        {"2i * 3", MNumber(2L, 1), Op::multiply, MNumber(3L, 0), MNumber::Integer, "6i"},
        {"i/2 * i/2", fraction(1, 2, 0, 1), Op::multiply, fraction(1, 2, 0, 1), MNumber::Fraction, "-1/4"},
        {"0.5i * 0.5i", MNumber(0.5, 1), Op::multiply, MNumber(0.5, 1), MNumber::Decimal, "-0.25"},
        {"undefined * 2", fraction(1, 0), Op::multiply, MNumber(2L, 0), MNumber::Undefined, "ERROR 011.4"},
        {"int / int", MNumber(1L, 0), Op::divide, MNumber(2L, 0), MNumber::Fraction, "1/2"},
        {"int / int whole", MNumber(6L, 0), Op::divide, MNumber(3L, 0), MNumber::Integer, "2"},
        {"sign moves up", MNumber(5L, 0), Op::divide, MNumber(-10L, 0), MNumber::Fraction, "-1/2"},
        {"1 / i", MNumber(1L, 0), Op::divide, i, MNumber::Integer, "-i"},
        {"2i / 3i", MNumber(2L, 1), Op::divide, MNumber(3L, 1), MNumber::Fraction, "2/3"},
        {"2i / 3", MNumber(2L, 1), Op::divide, MNumber(3L, 0), MNumber::Fraction, "2/3i"},
        {"by zero", MNumber(1L, 0), Op::divide, MNumber(0L, 0), MNumber::Undefined, "ERROR 011.4"},
        {"by zero decimal", MNumber(1L, 0), Op::divide, MNumber(1e-15, 0), MNumber::Undefined, "ERROR 011.4"},
        {"by zero fraction", MNumber(1L, 0), Op::divide, fraction(0, 5), MNumber::Undefined, "ERROR 011.4"},
        {"fraction / fraction", fraction(1, 2), Op::divide, fraction(1, 4), MNumber::Integer, "2"},
        {"int / decimal", MNumber(1L, 0), Op::divide, MNumber(0.5, 0), MNumber::Integer, "2"},
        {"fraction / int", fraction(3, 4), Op::divide, MNumber(3L, 0), MNumber::Fraction, "1/4"},
        {"int / fraction", MNumber(2L, 0), Op::divide, fraction(2, 3), MNumber::Integer, "3"},
        {"decimal / fraction", MNumber(1.5, 0), Op::divide, fraction(1, 4), MNumber::Integer, "6"},
        {"undefined / 2", fraction(1, 0), Op::divide, MNumber(2L, 0), MNumber::Undefined, "ERROR 011.4"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MNumber result;
        switch (row.op) {
        case Op::add:
            // A refused sum ends the whole test here, not just this row, because ASSERT_TRUE
            // returns from the test body. Checking result after a refusal would only show the
            // value it had before the call.
            ASSERT_TRUE(addNumbers(row.a, row.b, result));
            break;
        case Op::subtract:
            ASSERT_TRUE(subtractNumbers(row.a, row.b, result));
            break;
        case Op::multiply:
            result = row.a * row.b;
            break;
        case Op::divide:
            result = row.a / row.b;
            break;
        }
        EXPECT_EQ(result.getType(), row.kind);
        EXPECT_EQ(text(result.print()), row.printed);
    }
}

TEST(MNumber, RealPlusImaginaryIsRefused)
{
    // 42 is a marker. 3 + 2i has no single real or imaginary result, so the addition must return
    // false and leave the output argument as it was.
    MNumber result(42L, 0);
    EXPECT_FALSE(addNumbers(MNumber(3L, 0), MNumber(2L, 1), result));
    EXPECT_EQ(text(result.print()), "42");
    MNumber a(3L, 0);
    // This form adds into its first argument, so a refusal has to leave the running total intact.
    // The total is still 3 afterwards, and the next accepted addition takes it to 3 + 1/2 = 7/2.
    EXPECT_FALSE(addNumbersOptimized(a, MNumber(2L, 1)));
    EXPECT_EQ(text(a.print()), "3");
    EXPECT_TRUE(addNumbersOptimized(a, fraction(1, 2)));
    EXPECT_EQ(text(a.print()), "7/2");
}

TEST(MNumber, NegationKeepsTheMixedKindAndNothingElseDoes)
{
    const MNumber mixed = fraction(7, 2, 1);
    EXPECT_EQ((-mixed).getType(), MNumber::Mixed);
    EXPECT_EQ(text((-mixed).print()), "-3 1/2");
    MNumber changed(mixed);
    EXPECT_TRUE(changed.changeSign());
    EXPECT_EQ(changed.getType(), MNumber::Mixed);
    MNumber sum;
    // Adding 0 leaves the value alone but not the kind: 3 1/2 comes back as the Fraction 7/2. Only
    // a change of sign preserves the Mixed form.
    ASSERT_TRUE(addNumbers(mixed, MNumber(0L, 0), sum));
    EXPECT_EQ(sum.getType(), MNumber::Fraction);
    MNumber undefined = fraction(1, 0);
    // An Undefined number has no sign to change, and the false return tells the caller so.
    EXPECT_FALSE(undefined.changeSign());
    EXPECT_TRUE(std::signbit(static_cast<double>(-MNumber(1.5, 0))));
}

// Exact results that do not fit 64 bits become decimals of their value instead of wrapping around.
TEST(MNumber, OverflowGivesDecimalsNotWrappedIntegers)
{
    struct Row
    {
        const char* name;
        MNumber result;
        double expected;
    };
    // The expected values below are written for a 64-bit long, where LONG_MAX is 2^63 - 1 and
    // LONG_MIN is -2^63. With a narrower long these rows would not match.
    const MNumber big(LONG_MAX, 0);
    const MNumber smallest(LONG_MIN, 0);
    MNumber sum;
    ASSERT_TRUE(addNumbers(big, MNumber(1L, 0), sum));
    MNumber fractionSum;
    // The product of the two denominators, 3 * (LONG_MAX - 1), does not fit 64 bits, and the sum
    // is expected as a Decimal. The second term is about 1e-19, so comparing with 1/3 alone is
    // accurate enough.
    ASSERT_TRUE(addNumbers(fraction(1, 3), fraction(1, LONG_MAX - 1), fractionSum));
    const Row rows[] = {
        {"max + 1", sum, 9223372036854775808.0},
        {"max * 2", big * MNumber(2L, 0), 2.0 * 9223372036854775807.0},
        {"min / -1", smallest / MNumber(-1L, 0), 9223372036854775808.0},
        {"-min", -smallest, 9223372036854775808.0},
        {"min * -1", smallest * MNumber(-1L, 0), 9223372036854775808.0},
        {"common denominator too wide", fractionSum, 1.0 / 3.0},
        {"big fraction product", fraction(LONG_MAX, 3) * fraction(LONG_MAX, 5),
         9223372036854775807.0 * 9223372036854775807.0 / 15},
        {"i * i of min", MNumber(LONG_MIN, 1) * MNumber(1L, 1), 9223372036854775808.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result.getType(), MNumber::Decimal);
        // The ratio is tested instead of the difference because the expected values run from 1/3
        // to more than 1e36, and no single absolute tolerance suits both. A result that wrapped to
        // the wrong sign would give a ratio near -1 and fail.
        EXPECT_NEAR(row.result.asDecimal() / row.expected, 1.0, 1e-12);
    }
    // -2^63 has no positive partner in a 64-bit long, so each way of dropping its sign must leave
    // the integers. Changing sign in place, reducing LONG_MIN/-1 and taking the absolute value are
    // checked one after the other, and all have to end positive.
    MNumber negated(LONG_MIN, 0);
    negated.changeSign();
    EXPECT_GT(negated.asDecimal(), 0.0);
    const MNumber reduced = simplified(fraction(LONG_MIN, -1));
    EXPECT_GT(reduced.asDecimal(), 0.0);
    EXPECT_EQ(absReal(MNumber(LONG_MIN, 0)).asDecimal(), 9223372036854775808.0);
}

TEST(MNumber, Comparison)
{
    // In an ordering an Undefined number acts as 1, the value it also converts to. That puts it
    // above 0.5 and below 2 in the checks that follow.
    const MNumber undefined = fraction(1, 0);
    EXPECT_TRUE(fraction(1, 2) == MNumber(0.5, 0));
    // Equality looks at the imaginary flag, so 2 and 2i differ even though their stored values
    // match.
    EXPECT_FALSE(MNumber(2L, 0) == MNumber(2L, 1));
    EXPECT_TRUE(MNumber(2L, 1) != MNumber(2L, 0));
    EXPECT_TRUE(fraction(1, 3) < MNumber(0.34, 0));
    EXPECT_TRUE(undefined > MNumber(0.5, 0));
    EXPECT_TRUE(undefined < MNumber(2L, 0));
    // As doubles, 0.1 + 0.2 comes to slightly more than 0.3. Comparisons allow for this rounding,
    // so both <= and >= hold against 3/10, and < and > must not both hold.
    EXPECT_TRUE(MNumber(0.1 + 0.2, 0) <= fraction(3, 10));
    EXPECT_TRUE(MNumber(0.1 + 0.2, 0) >= fraction(3, 10));
    EXPECT_FALSE(MNumber(0.1 + 0.2, 0) < fraction(3, 10) && MNumber(0.1 + 0.2, 0) > fraction(3, 10));
    EXPECT_TRUE(MNumber(3L, 1) < MNumber(4L, 0)); // the imaginary flag is ignored by order
    // Both values round to 2^63 when turned into doubles, so two integers have to be compared as
    // integers to be told apart.
    EXPECT_TRUE(MNumber(LONG_MAX, 0) != MNumber(LONG_MAX - 1, 0));
}

TEST(MNumber, QueriesAndConversions)
{
    long value = 0;
    MNumber whole = fraction(8, 4);
    EXPECT_TRUE(whole.asLong(value));
    EXPECT_EQ(value, 2);
    // Once asLong has succeeded, the number itself is an Integer: 8/4 reports 2 and has that kind
    // afterwards. 1/2 is refused for not being whole, and 3i is refused although its stored value
    // is whole.
    EXPECT_EQ(whole.getType(), MNumber::Integer);
    MNumber half = fraction(1, 2);
    EXPECT_FALSE(half.asLong(value));
    MNumber imaginary(3L, 1);
    EXPECT_FALSE(imaginary.asLong(value));
    // Conversion to int cuts towards zero, so -7/2 = -3.5 gives -3 and not -4. A value too large
    // for int is held at INT_MAX instead of overflowing.
    EXPECT_EQ(static_cast<int>(fraction(-7, 2)), -3);
    EXPECT_EQ(static_cast<int>(MNumber(-2.7, 0)), -2);
    EXPECT_EQ(static_cast<int>(MNumber(1e20, 0)), INT_MAX);
    // Undefined converts to 1, so the converted value alone cannot reveal that a calculation
    // failed. Callers have to check the kind.
    EXPECT_EQ(static_cast<int>(fraction(1, 0)), 1);
    EXPECT_DOUBLE_EQ(static_cast<double>(fraction(1, 0)), 1.0);
    EXPECT_TRUE(MNumber(-2L, 0).hasNegativeRealValue());
    // The sign queries ask about real values. -2i is not a negative real, and an Undefined number
    // is not positive although it converts to 1.
    EXPECT_FALSE(MNumber(-2L, 1).hasNegativeRealValue());
    EXPECT_FALSE(fraction(1, 0).hasPositiveRealValue());
    EXPECT_TRUE(MNumber(0L, 0).hasNonnegativeRealValue());
    EXPECT_TRUE(MNumber(1e-15, 0).isZero());
    EXPECT_FALSE(fraction(1, 0).isZero());
    EXPECT_TRUE(bothRealOrImag(MNumber(1L, 1), fraction(1, 2, 0, 1)));
    EXPECT_FALSE(bothRealOrImag(MNumber(1L, 1), MNumber(1L, 0)));
    // absReal drops the imaginary flag along with the signs: (-3/-4)i becomes a plain 3/4.
    const MNumber absolute = absReal(fraction(-3, -4, 0, 1));
    EXPECT_EQ(text(absolute.print()), "3/4");
    MNumber n(5L, 0);
    n = -9L;
    EXPECT_EQ(text(n.print()), "-9");
}

TEST(MNumber, PrintAndMathJax)
{
    struct Row
    {
        const char* name;
        MNumber number;
        // noSign and omitUnit go to printToMathJax only; print() takes neither, so the printed
        // column keeps its sign and its 1 in the rows that set them.
        int noSign;
        int omitUnit;
        const char* printed;
        const char* tex;
        const char* ascii;
    };
    // TeX needs no braces round a single character, hence \frac34 but \frac{12}5, and a negative
    // denominator such as -4 is two characters and gets them. One minus in the numerator moves in
    // front of the fraction, while -3/-4 keeps both signs in place. With omitUnit a 1 disappears
    // and a -1 leaves just its minus, unless noSign removes that too. Trimming zeros must not
    // touch an exponent, or 1.5e+20 would turn into 1.5e+2. An Undefined number gives empty
    // markup.
    const Row rows[] = {
        {"decimal", MNumber(2.5, 0), 0, 0, "2.5", "2.5", "2.5"},
        {"small decimal", MNumber(0.00001, 0), 0, 0, "1e-05", "1e-05", "1e-05"},
        {"exponent keeps its zeros", MNumber(1.5e20, 0), 0, 0, "1.5e+20", "1.5e+20", "1.5e+20"},
        {"negative decimal", MNumber(-2.5, 0), 0, 0, "-2.5", "-2.5", "-2.5"},
        {"negative decimal unsigned", MNumber(-2.5, 0), 1, 0, "-2.5", "2.5", "2.5"},
        {"minus i", MNumber(-1L, 1), 0, 0, "-i", "-i", "-i"},
        {"i", MNumber(1L, 1), 0, 0, "i", "i", "i"},
        {"imaginary fraction", fraction(3, 4, 0, 1), 0, 0, "3/4i", "\\frac34i", "3/4i"},
        {"fraction", fraction(12, 5), 0, 0, "12/5", "\\frac{12}5", "12/5"},
        {"negative fraction", fraction(-3, 4), 0, 0, "-3/4", "-\\frac34", "-3/4"},
        {"negative fraction unsigned", fraction(-3, 4), 1, 0, "-3/4", "\\frac34", "3/4"},
        {"negative denominator", fraction(3, -4), 0, 0, "3/-4", "\\frac3{-4}", "3/-4"},
        {"both negative", fraction(-3, -4), 0, 0, "-3/-4", "\\frac{-3}{-4}", "(-3)/-4"},
        {"mixed", fraction(7, 2, 1), 0, 0, "3 1/2", "3\\frac12", "3 1/2"},
        {"negative mixed unsigned", fraction(-7, 2, 1), 1, 0, "-3 1/2", "3\\frac12", "3 1/2"},
        {"integer", MNumber(-12L, 0), 0, 0, "-12", "-12", "-12"},
        {"unit omitted", MNumber(1L, 0), 0, 1, "1", "", ""},
        {"minus unit omitted", MNumber(-1L, 0), 0, 1, "-1", "-", "-"},
        {"minus unit unsigned", MNumber(-1L, 0), 1, 1, "-1", "", ""},
        {"imaginary two", MNumber(2L, 1), 0, 0, "2i", "2i", "2i"},
        {"undefined", fraction(1, 0, 0, 1), 0, 0, "ERROR 011.4i", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(row.number.print()), row.printed);
        EXPECT_EQ(text(row.number.printToMathJax(MMathJax::TeX, row.noSign, row.omitUnit)), row.tex);
        EXPECT_EQ(text(row.number.printToMathJax(MMathJax::AsciiMath, row.noSign, row.omitUnit)), row.ascii);
    }
    MNumber number(2.5, 0);
    // getForMathJax adds the delimiters that mark mathematics in a page, \( and \) for TeX and
    // backticks for AsciiMath. printToMathJax returns the bare expression.
    EXPECT_EQ(text(number.getForMathJax(MMathJax::TeX)), "\\(2.5\\)");
    EXPECT_EQ(text(number.getForMathJax(MMathJax::AsciiMath)), "`2.5`");
    EXPECT_EQ(text(MNumber(-0.125, 0).getDecimalAbsDisplayString()), "0.125");
}

TEST(MNumber, DigitsAndDecimalPlaces)
{
    struct Row
    {
        const char* name;
        MNumber number;
        int digits;
        int places;
    };
    // The sign never counts as a digit. For a fraction the longer part decides, so 3/16 gives 2
    // from the 16, and it has no decimal places. In 0.05 the zero after the point counts but the
    // one before it does not, giving 2 digits; 120 keeps its final zero and gives 3.
    const Row rows[] = {
        {"0.05", MNumber(0.05, 0), 2, 2},    {"120", MNumber(120L, 0), 3, 0},
        {"-7", MNumber(-7L, 0), 1, 0},       {"3/16", fraction(3, 16), 2, 0},
        {"0.125", MNumber(0.125, 0), 3, 3},  {"3/4", fraction(3, 4), 1, 0},
        {"12.5", MNumber(12.5, 0), 3, 1},    {"mixed 25/12", fraction(25, 12, 1), 2, 0},
        {"undefined", fraction(1, 0), 1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.number.numSignificantDigits(), row.digits);
        EXPECT_EQ(row.number.numDecimalPlaces(), row.places);
    }
    EXPECT_EQ(numSignificantDigits(-123L), 3);
    // With two numbers the larger count wins: 5 has one digit and -1234 has four.
    EXPECT_EQ(numSignificantDigits(5L, -1234L), 4);
}

TEST(MNumber, RootReduction)
{
    struct Row
    {
        const char* name;
        MNumber number;
        int n;
        const char* outside;
        const char* inside;
    };
    // Each row splits the number so that outside^n * inside gives it back: 72 = 6^2 * 2. Under a
    // square root a negative number stays inside untouched, so -8 does not even give up its factor
    // 4, while an odd index can bring the sign out: -3.375 = (-1.5)^3. An index below 1 changes
    // nothing, and an Undefined number makes both parts Undefined.
    const Row rows[] = {
        {"72", MNumber(72L, 0), 2, "6", "2"},
        {"-8 stays inside", MNumber(-8L, 0), 2, "1", "-8"},
        {"27/8 cube", fraction(27, 8), 3, "3/2", "1"},
        {"square decimal", MNumber(2.25, 0), 2, "1.5", "1"},
        {"negative decimal cube", MNumber(-3.375, 0), 3, "-1.5", "1"},
        {"negative decimal square", MNumber(-2.25, 0), 2, "1", "-2.25"},
        {"undefined", fraction(1, 0), 2, "ERROR 011.4", "ERROR 011.4"},
        {"index below one", MNumber(16L, 0), 0, "1", "16"},
        {"zero", MNumber(0L, 0), 2, "1", "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MNumber outside;
        MNumber inside;
        row.number.reduceRoot(row.n, outside, inside);
        EXPECT_EQ(text(outside.print()), row.outside);
        EXPECT_EQ(text(inside.print()), row.inside);
    }
    // outside^n * inside gives the number back, and no n-th power above 1 is left inside.
    for (long v = 1; v <= 3000; ++v) {
        for (int n = 2; n <= 4; ++n) {
            MNumber outside;
            MNumber inside;
            MNumber(v, 0).reduceRoot(n, outside, inside);
            long out = 0;
            long in = 0;
            ASSERT_TRUE(outside.asLong(out));
            ASSERT_TRUE(inside.asLong(in));
            EXPECT_EQ(powInt(out, static_cast<unsigned>(n)) * in, v);
            // Trying k only while k^n <= in is enough, because a larger power cannot divide a
            // positive number. For v = 48 and n = 2 the split is 4 and 3; since 2^2 is already
            // above 3, the loop has nothing to test.
            for (long k = 2; powInt(k, static_cast<unsigned>(n)) <= in; ++k)
                EXPECT_NE(in % powInt(k, static_cast<unsigned>(n)), 0) << v << " " << n;
            // The yes-or-no query must agree with the actual split: it is true exactly when
            // something greater than 1 came out. This holds for the positive integers tried here.
            EXPECT_EQ(MNumber(v, 0).canReduceRoot(n), out > 1) << v << " " << n;
        }
    }
}

TEST(MNumber, CanReduceRoot)
{
    // For negative numbers the answer covers more than factors that can be taken out. -5 is
    // reducible at index 2 and 3 although 5 contains no square or cube above 1, but at index 4 it
    // is not.
    EXPECT_TRUE(MNumber(-5L, 0).canReduceRoot(2));
    EXPECT_TRUE(MNumber(-5L, 0).canReduceRoot(3));
    EXPECT_FALSE(MNumber(-5L, 0).canReduceRoot(4));
    EXPECT_TRUE(MNumber(12L, 0).canReduceRoot(2));
    EXPECT_FALSE(MNumber(10L, 0).canReduceRoot(2));
    // One reducible part is enough: 9 is a square, so 7/9 qualifies although 7 does not. Neither 7
    // nor 10 holds a square above 1, so 7/10 fails. Decimals and Undefined numbers answer true
    // here without any such factor.
    EXPECT_TRUE(fraction(7, 9).canReduceRoot(2));
    EXPECT_FALSE(fraction(7, 10).canReduceRoot(2));
    EXPECT_TRUE(MNumber(0.3, 0).canReduceRoot(2));
    EXPECT_TRUE(fraction(1, 0).canReduceRoot(2));
    EXPECT_FALSE(MNumber(LONG_MAX, 0).canReduceRoot(64)); // 2^64 does not fit: the search ends
}

TEST(MNumber, CancelCommonFactor)
{
    struct Row
    {
        const char* name;
        MNumber a;
        MNumber b;
        const char* newA;
        const char* newB;
    };
    // Cancelling keeps the ratio of a to b and leaves b positive: 6 and -4 become -3 and 2.
    // Fractions are cleared too, so 1/2 and 3/4 become 2 and 3. Decimals cancel when one is a
    // whole multiple of the other, as 1.5 is three times 0.5; 0.3 and 0.7 are not and stay as they
    // are. Two imaginary units cancel each other, while a single one stays on its number.
    const Row rows[] = {
        {"integers", MNumber(4L, 0), MNumber(6L, 0), "2", "3"},
        {"fractions", fraction(1, 2), fraction(3, 4), "2", "3"},
        {"both negative", MNumber(-4L, 0), MNumber(-6L, 0), "2", "3"},
        {"sign moves to a", MNumber(6L, 0), MNumber(-4L, 0), "-3", "2"},
        {"decimals", MNumber(0.5, 0), MNumber(1.5, 0), "1", "3"},
        {"decimal multiple", MNumber(2.5, 0), MNumber(0.5, 0), "5", "1"},
        {"integer over decimal", MNumber(3L, 0), MNumber(1.5, 0), "2", "1"},
        {"unrelated decimals stay", MNumber(0.3, 0), MNumber(0.7, 0), "0.3", "0.7"},
        // A ratio far below 1 lies within the tolerance of 0; cancelling by it once made a number 0.
        {"a small integer over a huge decimal stays", MNumber(-15L, 0), MNumber(6.25e14, 0), "-15", "6.25e+14"},
        {"a small decimal over a huge one stays", MNumber(2.5, 0), MNumber(6.25e14, 0), "2.5", "6.25e+14"},
        {"a huge decimal over a small one stays", MNumber(6.25e14, 0), MNumber(2.5, 0), "6.25e+14", "2.5"},
        {"both imaginary", MNumber(2L, 1), MNumber(4L, 1), "1", "2"},
        {"one imaginary", MNumber(2L, 1), MNumber(4L, 0), "i", "2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // cancelGCF rewrites both arguments, and the rows are const, so it works on copies.
        MNumber a(row.a);
        MNumber b(row.b);
        cancelGCF(a, b);
        EXPECT_EQ(text(a.print()), row.newA);
        EXPECT_EQ(text(b.print()), row.newB);
    }
}

TEST(MNumber, SignatureFollowsTheValue)
{
    // Numbers that compare equal must have equal signatures whatever their kind, or a lookup by
    // signature would miss 0.5 when given 1/2.
    EXPECT_EQ(fraction(1, 2).getSignature(), MNumber(0.5, 0).getSignature());
    // 1e-20 is far below the precision of a double near 3, so the sum is exactly 3.0. The line
    // therefore compares the same value built from a long and from a double.
    EXPECT_EQ(MNumber(3L, 0).getSignature(), MNumber(3.0 + 1e-20, 0).getSignature());
    EXPECT_NE(MNumber(2L, 0).getSignature(), MNumber(2L, 1).getSignature());
    EXPECT_NE(MNumber(2L, 0).getSignature(), MNumber(3L, 0).getSignature());
    // Undefined shares its signature with 1, so equal signatures do not prove that two numbers are
    // the same.
    EXPECT_EQ(fraction(1, 0).getSignature(), MNumber(1L, 0).getSignature());
}

TEST(MNumber, DecimalToFraction)
{
    struct Row
    {
        const char* name;
        double x;
        bool ok;
        long numerator;
        long denominator;
    };
    // Values very close to a whole number are taken as that number, so 2 + 1e-13 gives 2/1, and
    // the sign is carried by the numerator. The conversion is refused when the result cannot be
    // held: 1e19 is above the 64-bit limit of about 9.22e18, and NaN has no fraction at all.
    const Row rows[] = {
        {"three quarters", 0.75, true, 3, 4},
        {"minus a third", -1.0 / 3.0, true, -1, 3},
        {"nearly two", 2 + 1e-13, true, 2, 1},
        {"tiny is zero", 1e-14, true, 0, 1},
        {"whole beyond 32 bits", 3e9, true, 3000000000L, 1},
        {"negative whole", -7.0, true, -7, 1},
        {"too large", 1e19, false, 0, 0},
        {"not a number", std::nan(""), false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        long numerator = 0;
        long denominator = 0;
        EXPECT_EQ(decimalToFraction(row.x, numerator, denominator), row.ok);
        // The two outputs are looked at only after success. What they hold after a refusal is left
        // open, so callers should not rely on it.
        if (row.ok) {
            EXPECT_EQ(numerator, row.numerator);
            EXPECT_EQ(denominator, row.denominator);
        }
    }
    // Every fraction of small parts comes back reduced.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<long> numerators(-5000, 5000);
    std::uniform_int_distribution<long> denominators(1, 5000);
    for (int k = 0; k < 2000; ++k) {
        const long p = numerators(random);
        const long q = denominators(random);
        long numerator = 0;
        long denominator = 0;
        // The cast comes before the division because p / q on two longs would drop the remainder.
        // For p = 10 and q = 4 the double 2.5 has to lead back to 5/2.
        ASSERT_TRUE(decimalToFraction(static_cast<double>(p) / q, numerator, denominator)) << p << "/" << q;
        MNumber expected = simplified(fraction(p, q));
        // The two sides are compared by value, so a whole result given as 2/1 matches the Integer
        // 2 that 6/3 simplifies to. The denominator is checked separately for being positive.
        EXPECT_EQ(MNumber(numerator, denominator, 0, 0), expected) << p << "/" << q;
        EXPECT_GT(denominator, 0);
    }
}

TEST(MNumber, FactorPairsRunThroughSignsAndI)
{
    const char* expected[] = {"2 3",    "3 2",    "6 1",   "-1 -6", "-2 -3",  "-3 -2",  "-6 -1", "i -6i",
                              "2i -3i", "3i -2i", "6i -i", "-i 6i", "-2i 3i", "-3i 2i", "-6i i"};
    // The pair is its own iterator state: each call replaces a and b with the next factors. 1 and
    // 6 are the starting point and are not returned again, so the expected list opens with 2 and
    // 3.
    MNumber a(1L, 0);
    MNumber b(6L, 0);
    for (const char* pair : expected) {
        SCOPED_TRACE(pair);
        ASSERT_TRUE(getNextFactors(a, b));
        EXPECT_EQ(text(a.print() + " " + b.print()), pair);
        // The product stays 6 through every stage. Both signs flip together in the negative pairs,
        // and in the imaginary ones i * -6i = -6 * i^2 = 6.
        EXPECT_EQ(a * b, MNumber(6L, 0));
    }
    EXPECT_FALSE(getNextFactors(a, b));
    // Zero has no finite list of factor pairs and 1/2 is not an integer, so the search refuses
    // both at once instead of looping.
    MNumber zero(0L, 0);
    MNumber five(5L, 0);
    EXPECT_FALSE(getNextFactors(zero, five));
    MNumber half = fraction(1, 2);
    EXPECT_FALSE(getNextFactors(half, five));

    // The overload for long values runs through positive divisors only and stops once x has
    // reached the full product, here at 12 and 1.
    long x = 1;
    long y = 12;
    const long pairs[][2] = {{2, 6}, {3, 4}, {4, 3}, {6, 2}, {12, 1}};
    for (const auto& pair : pairs) {
        ASSERT_TRUE(getNextFactors(x, y));
        EXPECT_EQ(x, pair[0]);
        EXPECT_EQ(y, pair[1]);
    }
    EXPECT_FALSE(getNextFactors(x, y));
    long square = 1;
    long partner = 36;
    int steps = 0;
    // Each call moves to the next pair before the body counts it. The starting pair 1 and 36 is
    // never counted, which is why there is one step fewer than there are divisors.
    while (getNextFactors(square, partner))
        ++steps;
    EXPECT_EQ(steps, 8); // the nine divisors of 36
}

TEST(MNumber, ArchiveBytes)
{
    struct Row
    {
        const char* name;
        MNumber number;
        const char* hex;
    };
    const Row rows[] = {
        {"integer 7", MNumber(7L, 0), "eb030000020000000000000007000000"},
        {"decimal 0.5", MNumber(0.5, 0), "e90300000200000000000000000000000000e03f"},
        {"fraction -3/4", fraction(-3, 4), "ea0300000200000000000000fdffffff04000000"},
        {"mixed 7/2", fraction(7, 2, 1), "ec03000002000000000000000700000002000000"},
        {"imaginary 2", MNumber(2L, 1), "eb030000020000000100000002000000"},
        {"undefined", fraction(1, 0), "850300000200000000000000"},
        // Values beyond 32 bits keep their value as a decimal record.
        {"wide integer", MNumber(5000000000L, 0), "e90300000200000000000000000000205fa0f241"},
        {"wide fraction", fraction(1, 5000000000L), "e90300000200000000000000bbbdd7d9df7ceb3d"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MNumber number(row.number);
        const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << number; });
        // Comparing the exact bytes fixes the stored layout, so a change in the order or width of
        // a field fails here even if writer and reader still agree with each other.
        EXPECT_EQ(bytes.toHex(), QByteArray(row.hex));
        // The target starts as 99i so that a reader that skipped the value or the flag would be
        // noticed.
        MNumber back(99L, 1);
        EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
        // Only being Undefined or not is compared, not the exact kind, because an integer or
        // fraction too wide for 32 bits comes back from a decimal record.
        EXPECT_EQ(back.getType() == MNumber::Undefined, row.number.getType() == MNumber::Undefined);
        EXPECT_EQ(back.isImaginary(), row.number.isImaginary());
        // For an Undefined number the kind check above is the whole test, since it has no value to
        // compare.
        if (row.number.getType() != MNumber::Undefined) {
            EXPECT_EQ(back, row.number);
        }
    }
}

TEST(MNumber, ArchiveReadsOlderRecordsAndRefusesNewerOnes)
{
    struct Row
    {
        const char* name;
        const char* hex;
        bool imaginaryBefore;
        const char* printed;
    };
    const Row rows[] = {
        {"old integer", "0300000007000000", true, "7"},
        {"old decimal", "01000000000000000000f83f", true, "1.5"},
        {"old fraction", "020000000100000003000000", false, "1/3"},
        {"old undefined", "9dffffff", false, "ERROR 011.4"},
        {"version 1 keeps the flag", "eb0300000100000005000000", true, "5i"},
        {"version 1 real", "eb0300000100000005000000", false, "5"},
        {"zero denominator", "ea03000002000000000000000500000000000000", false, "ERROR 011.4"},
        {"unknown kind", "ed03000002000000000000000500000000", false, "ERROR 011.4"},
        {"infinite decimal", "e90300000200000000000000000000000000f07f", false, "ERROR 011.4"},
        {"short data", "eb030000", false, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes = hexBytes(row.hex);
        // The flag is set before loading because some records carry none of their own. The two
        // version 1 rows hold the same bytes and print 5i or 5 depending on what the target was,
        // whereas the old integer and old decimal rows come out real even from an imaginary
        // target.
        MNumber number(1L, row.imaginaryBefore ? 1 : 0);
        loadBytes(bytes, [&](CArchive& ar) { ar >> number; });
        EXPECT_EQ(text(number.print()), row.printed);
    }
    MNumber zeroDenominator;
    loadBytes(hexBytes("ea03000002000000000000000500000000000000"),
              [&](CArchive& ar) { ar >> zeroDenominator; });
    EXPECT_EQ(zeroDenominator.getType(), MNumber::Undefined);
    // The damaged record has to become Undefined while it is being read. Then a later division by
    // it gives Undefined again and never reaches a zero denominator.
    EXPECT_EQ((MNumber(1L, 0) / zeroDenominator).getType(), MNumber::Undefined);

    // A record from a later version is refused with an exception before the target is touched, so
    // the caller still has its 4.
    MNumber future(4L, 0);
    EXPECT_THROW(loadBytes(hexBytes("eb030000030000000000000007000000"), [&](CArchive& ar) { ar >> future; }),
                 MArchiveException);
    EXPECT_EQ(text(future.print()), "4");
}

// Draws a real number of a random kind. Denominators start at 1, so none is Undefined, and a Mixed
// request with a small numerator, such as 3/7, simply stays a Fraction. The order in which the two
// constructor arguments are drawn is not fixed by the language, so the same seed may give other
// numbers with another compiler.
MNumber randomNumber(std::mt19937& random)
{
    std::uniform_int_distribution<int> kinds(0, 4);
    std::uniform_int_distribution<long> small(-60, 60);
    std::uniform_int_distribution<long> positive(1, 40);
    std::uniform_real_distribution<double> real(-100.0, 100.0);
    // Stays 0 because addNumbers refuses a real plus an imaginary number, and the arithmetic test
    // asserts that each sum succeeds. The archive test sets the flag itself afterwards.
    const int imaginary = 0;
    switch (kinds(random)) {
    case 0:
        return MNumber(small(random), imaginary);
    case 1:
        return MNumber(small(random), positive(random), 0, imaginary);
    case 2:
        return MNumber(small(random), positive(random), 1, imaginary);
    case 3:
        return MNumber(real(random), imaginary);
    default:
        // Eighths are exact in binary, so these decimals bring no rounding of their own. Some are
        // whole, such as 16/8, and become Integers.
        return MNumber(static_cast<double>(small(random)) / 8.0, imaginary);
    }
}

// Exact arithmetic agrees with double arithmetic on the values, and its results follow the kind rules.
TEST(MNumber, ExactArithmeticAgreesWithDoubles)
{
    std::mt19937 random(7051);
    for (int k = 0; k < 20000; ++k) {
        const MNumber a = randomNumber(random);
        const MNumber b = randomNumber(random);
        const double x = a.asDecimal();
        const double y = b.asDecimal();
        MNumber sum;
        ASSERT_TRUE(addNumbers(a, b, sum));
        MNumber difference;
        ASSERT_TRUE(subtractNumbers(a, b, difference));
        const MNumber product = a * b;
        const MNumber quotient = a / b;
        // The rows hold references to the results above, so those locals must outlive the loop.
        // The quotient is left out because x / y has no usable value when b is zero.
        const struct
        {
            const MNumber& result;
            double expected;
        } checks[] = {{sum, x + y}, {difference, x - y}, {product, x * y}};
        for (const auto& check : checks) {
            // The tolerance works as an absolute one near zero and a relative one for large
            // values: an expected 0 allows 1e-9, an expected 9999 allows 1e-5.
            EXPECT_NEAR(check.result.asDecimal(), check.expected, 1e-9 * (1 + std::fabs(check.expected)))
                << a.print() << " " << b.print();
            EXPECT_NE(check.result.getType(), MNumber::Mixed);
        }
        if (b.isZero()) {
            EXPECT_EQ(quotient.getType(), MNumber::Undefined);
        } else {
            EXPECT_NEAR(quotient.asDecimal(), x / y, 1e-9 * (1 + std::fabs(x / y)))
                << a.print() << " / " << b.print();
            EXPECT_NE(quotient.getType(), MNumber::Mixed);
        }
        // Without a Decimal operand, sums and products have to stay exact. The numbers drawn are
        // small, with numerators up to 60 and denominators up to 40, so overflow cannot be the
        // reason for a Decimal here.
        const bool exact = a.getType() != MNumber::Decimal && b.getType() != MNumber::Decimal;
        if (exact) {
            EXPECT_NE(sum.getType(), MNumber::Decimal);
            EXPECT_NE(product.getType(), MNumber::Decimal);
            if (sum.getType() == MNumber::Fraction) {
                // A denominator above 1 shows two things: the sign sits in the numerator, and
                // whole sums have become Integers. The GCF check that follows adds that the
                // fraction is in lowest terms, so 1/4 + 1/4 must be 1/2 and not 2/4.
                EXPECT_GT(sum.getDenominator().asDecimal(), 1.0);
                long n = 0;
                long d = 0;
                MNumber numerator = sum.getNumerator();
                MNumber denominator = sum.getDenominator();
                ASSERT_TRUE(numerator.asLong(n));
                ASSERT_TRUE(denominator.asLong(d));
                EXPECT_EQ(GCF(n, d), 1);
            }
        }
    }
}

TEST(MNumber, ArchiveRoundTripOfRandomNumbers)
{
    std::mt19937 random(99);
    for (int k = 0; k < 2000; ++k) {
        MNumber number = randomNumber(random);
        // Every third number is made imaginary, so the flag is tested together with randomly
        // chosen kinds.
        if (k % 3 == 0)
            number.makeImaginary();
        const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << number; });
        MNumber back;
        EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
        // The exact kind can be required here because the drawn integers and fraction parts all
        // fit 32 bits, so none has to be stored as a decimal.
        EXPECT_EQ(back.getType(), number.getType());
        EXPECT_EQ(back.isImaginary(), number.isImaginary());
        EXPECT_EQ(text(back.print()), text(number.print()));
    }
}

// Damaged records give some number or an archive exception, never a crash or a division by zero later.
TEST(MNumber, ArchiveReaderSurvivesDamagedBytes)
{
    std::mt19937 random(4242);
    // Two records are stored and later both are read into the same number. The second read thus
    // starts from whatever the first one left, and damage in the first record can also affect how
    // the second is read.
    const QByteArray valid = storeBytes([&](CArchive& ar) {
        MNumber a = fraction(-3, 4);
        MNumber b(0.5, 1);
        ar << a << b;
    });
    for (int k = 0; k < 5000; ++k) {
        const QByteArray bytes = damagedCopy(valid, random);
        MNumber number;
        try {
            loadBytes(bytes, [&](CArchive& ar) { ar >> number >> number; });
        } catch (const MArchiveException&) {
            // A refusal by MArchiveException is an accepted outcome and moves on to the next copy.
            // An exception of another type is not caught and fails the test.
            continue;
        }
        const int kind = number.getType();
        // Whatever the bytes said, the kind must be one that MNumber knows; an unknown one read
        // from the data may not survive loading.
        EXPECT_TRUE(kind == MNumber::Decimal || kind == MNumber::Fraction || kind == MNumber::Integer ||
                    kind == MNumber::Mixed || kind == MNumber::Undefined);
        if (kind == MNumber::Fraction || kind == MNumber::Mixed) {
            // A Fraction or Mixed number with denominator 0 must have been turned into Undefined,
            // since the division below uses this number as a divisor.
            EXPECT_FALSE(number.getDenominator().isZero());
        }
        (void)(MNumber(1L, 0) / number).print();
        // No result is expected, only that the call returns. It comes last so that the division
        // above works with the number exactly as it was loaded.
        number.simplify();
    }
}

} // namespace
