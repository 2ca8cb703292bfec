/*
 * Exercises the factoring methods that match a sum against known patterns, first at the level of
 * bare coefficients and then on whole expressions. Coefficient searches are judged by multiplying
 * the returned factors out again. Expression methods are judged by printed form and by comparing
 * numeric values before and after at a few points, with inputs read by a small parser here so that
 * they are sums of term leaves. A method that does not apply must leave its outputs or its node
 * untouched. Extreme numbers have no expected answer; there the calls must end and what they
 * report must hold.
 */
#include "math/engine/MExpression.h"

#include "ExpressionShape.h"
#include "ExpressionTestSupport.h"
#include "math/engine/MVar.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace {

MNumber whole(long value)
{
    return MNumber(value, 0);
}

// Reduces the fraction at once, so the searches and the exact comparisons get it in simplified
// form.
MNumber simplifiedFraction(long numerator, long denominator)
{
    MNumber n(numerator, denominator, 0, 0);
    n.simplify();
    return n;
}

// Coefficients, highest power first, of the product of the factors given highest power first.
std::vector<MNumber> multiplyOut(const std::vector<MNumber>& f, const std::vector<MNumber>& g)
{
    // A product of lists with m and n entries has m + n - 1 coefficients. With the highest power
    // first, entries i and j still meet at position i + j: {1, -2} times {1, 2} gives 1, then 2 -
    // 2 = 0, then -4.
    std::vector<MNumber> out(f.size() + g.size() - 1, whole(0));
    for (size_t i = 0; i < f.size(); ++i) {
        for (size_t j = 0; j < g.size(); ++j) {
            MNumber sum;
            // The sum goes into a separate number and is stored afterwards, and a sum that cannot
            // be formed is reported as a failure.
            EXPECT_TRUE(addNumbers(out[i + j], f[i] * g[j], sum));
            out[i + j] = sum;
        }
    }
    return out;
}

// The factors a search returned multiply back to the polynomial it was given.
void expectProduct(const std::vector<MNumber>& f, const std::vector<MNumber>& g,
                   const std::vector<MNumber>& expected)
{
    const std::vector<MNumber> product = multiplyOut(f, g);
    // Equal lengths are asserted because the loop indexes expected with positions taken from
    // product.
    ASSERT_EQ(product.size(), expected.size());
    for (size_t k = 0; k < product.size(); ++k)
        EXPECT_TRUE(product[k] == expected[k])
            << "coefficient " << k << ": " << text(product[k].print()) << " != " << text(expected[k].print());
}

bool isRealInteger(MNumber n)
{
    // Only the return value matters; the number read is dropped.
    long value = 0;
    return n.asLong(value);
}

TEST(MExpressionPatterns, TrinomialCoefficientSearch)
{
    struct Row
    {
        const char* name;
        MNumber a, b, c;
        bool splits;
    };
    // A split means (p x + q)(r x + s) with pr = a, ps + qr = b and qs = c. For 6, -5, -6 that is
    // (2x - 3)(3x + 2), where 4 - 9 = -5. A zero constant or a zero lead is refused. With a
    // fraction in front the form (a x + 1)(x + c) is used: 1/2 and 1 need a middle of 1/2 + 1 =
    // 3/2, so 5 does not split. The last row would need x + i twice.
    const Row rows[] = {
        {"difference of squares", whole(1), whole(0), whole(-4), true},
        {"sum of squares", whole(1), whole(0), whole(4), false},
        {"scaled difference of squares", whole(4), whole(0), whole(-9), true},
        {"perfect square", whole(1), whole(2), whole(1), true},
        {"two leading factors", whole(6), whole(-5), whole(-6), true},
        {"common factor", whole(2), whole(4), whole(2), true},
        {"negative common factor", whole(-3), whole(-3), whole(18), true},
        {"irrational roots", whole(1), whole(3), whole(1), false},
        {"no constant", whole(1), whole(2), whole(0), false},
        {"linear", whole(0), whole(2), whole(3), false},
        {"fraction splits as (a x + 1)(x + c)", simplifiedFraction(1, 2), simplifiedFraction(3, 2), whole(1), true},
        {"fraction that does not", simplifiedFraction(1, 2), whole(5), whole(1), false},
        {"fraction with zero constant", simplifiedFraction(1, 2), whole(5), whole(0), false},
        {"imaginary middle needs imaginary factors", whole(1), MNumber(2L, 1), whole(-1), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Preset to 7 so that a refused search which still wrote to an output shows up below.
        MNumber p(7L, 0), q(7L, 0), r(7L, 0), s(7L, 0);
        // Asserted, since the checks that follow depend on which outcome the row has.
        ASSERT_EQ(getTrinomialCoef(row.a, row.b, row.c, p, q, r, s), row.splits);
        if (!row.splits) {
            EXPECT_TRUE(p == whole(7) && q == whole(7) && r == whole(7) && s == whole(7));
            continue;
        }
        expectProduct({p, q}, {r, s}, {row.a, row.b, row.c});
        EXPECT_TRUE(p.isReal() && q.isReal() && r.isReal() && s.isReal());
        // The fast and general entries agree on integer input.
        MNumber p2, q2, r2, s2;
        EXPECT_TRUE(getTrinomialCoefFast(row.a, row.b, row.c, p2, q2, r2, s2));
        EXPECT_TRUE(p == p2 && q == q2 && r == r2 && s == s2);
    }
}

TEST(MExpressionPatterns, CubicCoefficientSearch)
{
    struct Row
    {
        const char* name;
        MNumber a, b, c, d;
        bool splits;
    };
    const Row rows[] = {
        {"sum of cubes", whole(1), whole(0), whole(0), whole(8), true},
        {"difference of cubes", whole(8), whole(0), whole(0), whole(-27), true},
        {"common factor goes into the linear factor", whole(2), whole(0), whole(0), whole(16), true},
        {"common power of x goes into the quadratic", whole(1), whole(2), whole(1), whole(0), true},
        {"one rational root", whole(1), whole(2), whole(2), whole(1), true},
        {"no rational root", whole(1), whole(0), whole(0), whole(2), false},
        {"three rational roots are not one linear factor", whole(1), whole(6), whole(11), whole(6), false},
        {"monomial", whole(1), whole(0), whole(0), whole(0), false},
        {"fraction, first pair", simplifiedFraction(1, 2), whole(2), simplifiedFraction(5, 2), whole(1), true},
        {"fraction without a split", simplifiedFraction(1, 2), whole(0), whole(0), whole(1), false},
        {"fraction with zero constant", simplifiedFraction(1, 2), whole(1), whole(1), whole(0), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MNumber I(7L, 0), J(7L, 0), K(7L, 0), L(7L, 0), M(7L, 0);
        ASSERT_EQ(getCubicCoef(row.a, row.b, row.c, row.d, I, J, K, L, M), row.splits);
        if (!row.splits) {
            EXPECT_TRUE(I == whole(7) && J == whole(7) && K == whole(7) && L == whole(7) && M == whole(7));
            continue;
        }
        expectProduct({I, J}, {K, L, M}, {row.a, row.b, row.c, row.d});
        // The fast search is compared only where the lead reads as a long, which leaves out the
        // rows that start with a fraction.
        if (isRealInteger(row.a)) {
            MNumber I2, J2, K2, L2, M2;
            EXPECT_TRUE(getCubicCoefFast(row.a, row.b, row.c, row.d, I2, J2, K2, L2, M2));
            EXPECT_TRUE(I == I2 && J == J2 && K == K2 && L == L2 && M == M2);
        }
    }
}

// Extreme integers, primes beyond any divisor table, fractions of them: every search ends, and what it
// reports is an exact factorisation.
TEST(MExpressionPatterns, CoefficientSearchesOnHostileNumbers)
{
    const std::vector<MNumber> values = {
        whole(LONG_MAX),
        whole(LONG_MIN),
        whole(LONG_MIN + 1),
        whole(999999999989L),
        whole(4611686014132420609L), // (2^31 - 1)^2
        whole(-2147483648L),
        whole(1),
        whole(-1),
        whole(0),
        simplifiedFraction(1, 999999999989L),
        simplifiedFraction(LONG_MAX, 2),
        MNumber(1e300, 0),
        MNumber(3L, 1),
    };
    // All 13 * 13 * 13 = 2197 triples are tried. No answer is listed for them, so a refusal passes
    // and a reported split has to multiply out exactly.
    for (const MNumber& a : values) {
        for (const MNumber& b : values) {
            for (const MNumber& c : values) {
                SCOPED_TRACE(text(a.print()) + " " + text(b.print()) + " " + text(c.print()));
                MNumber p, q, r, s;
                if (getTrinomialCoef(a, b, c, p, q, r, s))
                    expectProduct({p, q}, {r, s}, {a, b, c});
                MNumber I, J, K, L, M;
                // The same triple serves as a cubic without its x^2 term, which avoids a fourth
                // nested loop.
                if (getCubicCoef(a, whole(0), b, c, I, J, K, L, M))
                    expectProduct({I, J}, {K, L, M}, {a, whole(0), b, c});
            }
        }
    }
}

// One summand such as "4x^2", "-1/2*x*y^3", "pi^2*x^2" or "7" as a term leaf.
MTerm termFromText(const std::string& typed)
{
    // Position of the next unread character. The helper below and the loop both move it, and it
    // only goes forward.
    size_t at = 0;
    long sign = 1;
    if (typed[at] == '-' || typed[at] == '+')
        sign = typed[at++] == '-' ? -1 : 1;
    // Reads digits at the current position, or returns the fallback without moving when there are
    // none. That is how x gets coefficient 1 and y gets power 1. std::stol throws on a value
    // outside long, and since no sign is read here, 9223372036854775807 is the largest number a
    // 64-bit long lets a summand contain.
    auto number = [&](long fallback) {
        if (at >= typed.size() || !std::isdigit(static_cast<unsigned char>(typed[at])))
            return fallback;
        size_t used = 0;
        const long value = std::stol(typed.substr(at), &used);
        at += used;
        return value;
    };
    const long numerator = number(1);
    long denominator = 1;
    if (at < typed.size() && typed[at] == '/') {
        ++at;
        denominator = number(1);
    }
    // The sign joins the numerator only now: -1/2*x*y^3 starts as the number -1/2, and the letters
    // are then multiplied in one by one.
    MTerm t(simplifiedFraction(sign * numerator, denominator));
    while (at < typed.size()) {
        if (typed[at] == '*') {
            ++at;
            continue;
        }
        char letter = typed[at];
        // Tested before the single letter is taken, so pi becomes one symbol; a p without an i
        // after it stays an ordinary letter.
        if (typed.compare(at, 2, "pi") == 0) {
            letter = static_cast<char>(MVar::PI);
            // Steps over the p; the common step below then passes the i.
            ++at;
        }
        ++at;
        long power = 1;
        if (at < typed.size() && typed[at] == '^') {
            ++at;
            power = number(1);
        }
        // The factor has coefficient 1, so it brings in the letter and its power and leaves the
        // number alone.
        t *= MTerm(MNumber(1L, 0), MVar(letter, power, nullptr));
    }
    return t;
}

// A sum of term leaves as the factoring pipeline hands it over, from summands separated by " + " and " - ".
MExpression sumOfTerms(const char* typed)
{
    // Splitting is by whitespace, so the operators between summands need spaces around them, while
    // a minus directly before the first summand belongs to it. In 4x^2 - 9y^2 the second summand
    // is stored as -9y^2. A summand after an operator must not carry its own sign, since
    // termFromText reads only one.
    std::vector<std::string> summands;
    std::istringstream in(typed);
    std::string token;
    std::string sign;
    while (in >> token) {
        if (token == "+" || token == "-")
            sign = token;
        else
            summands.push_back((sign == "-" ? "-" : "") + token);
    }
    // A lone summand gives a plain term leaf; empty text makes at(0) throw.
    if (summands.size() < 2)
        return MExpression(termFromText(summands.at(0)));
    // Addition makes the sum node from the first two summands and the others are appended to it
    // directly, so they stay in the order typed.
    MExpression sum = MExpression(termFromText(summands[0])) + MExpression(termFromText(summands[1]));
    for (size_t i = 2; i < summands.size(); ++i)
        sum.children.append(new MExpression(termFromText(summands[i])));
    return sum;
}

// The value of an expression in x at fixed values of the other letters; false when it has none.
bool valueAt(const MExpression& e, double x, double others, double& out)
{
    // Substitution changes the tree, so it is done on a copy. The letters y, z, a and b get values
    // 0.37 apart, for example -0.7, -0.33, 0.04 and 0.41, so that a factor with two letters
    // exchanged does not give the same value by chance. An expression with a further letter needs
    // it added to this list.
    MExpression copy(e);
    const char letters[] = "yzab";
    for (int i = 0; i < 4; ++i)
        copy.substitute(letters[i], MExpression(others + 0.37 * i), 1);
    return copy.asDecimal(out, 'x', x);
}

void expectSameValues(const MExpression& before, const MExpression& after)
{
    // Three points with mixed signs and no whole numbers, so that agreement is unlikely unless the
    // expressions are equal.
    const double points[][2] = {{1.3, -0.7}, {-2.1, 0.45}, {0.6, 3.2}};
    for (const auto& point : points) {
        double expected = 0;
        double actual = 0;
        ASSERT_TRUE(valueAt(before, point[0], point[1], expected));
        ASSERT_TRUE(valueAt(after, point[0], point[1], actual)) << printed(after);
        // The tolerance grows with the size of the value and stays at about 1e-9 near zero, where
        // a purely relative one would shrink to nothing.
        EXPECT_NEAR(actual, expected, 1e-9 * (1 + std::fabs(expected))) << printed(after);
    }
}

// PatternsOnHostileSums casts the numbers 0 to 3 to these values and takes 4 for the rational root
// search, so a new enumerator means changing its bounds too.
enum class Method
{
    Binomial,
    Trinomial,
    Cubic,
    Grouping,
};

// Gives the four methods one signature so that tables can choose among them. The expression is
// rewritten in place, and the result says whether the method applied.
bool apply(Method method, MExpression& e)
{
    switch (method) {
    case Method::Binomial:
        return e.factorBinomial(nullptr);
    case Method::Trinomial:
        return e.factorTrinomial(nullptr);
    case Method::Cubic:
        return e.factorCubic(nullptr);
    case Method::Grouping:
        return e.factorByGrouping();
    }
    return false;
}

struct PatternRow
{
    const char* name;
    const char* typed;
    Method method;
    // The printed product, or null when the method does not apply.
    const char* result;
};

// A method that applies leaves a product of the same value; one that does not leaves the node exactly.
void checkPatternRows(const std::vector<PatternRow>& rows)
{
    for (const PatternRow& row : rows) {
        SCOPED_TRACE(std::string(row.name) + ": " + row.typed);
        const MExpression input = sumOfTerms(row.typed);
        // The reading helper has to hand over a sum, or a refusal further down would prove nothing
        // about the pattern.
        ASSERT_EQ(input.getType(), ETSUM) << printed(input);
        // The input is kept beside the working copy, for the exact comparison after a refusal and
        // the value comparison after a success.
        MExpression e(input);
        const bool applies = row.result != nullptr;
        ASSERT_EQ(apply(row.method, e), applies) << printed(e);
        if (!applies) {
            EXPECT_TRUE(e.treeEqualExact(input)) << printed(e);
            continue;
        }
        EXPECT_EQ(printed(e), row.result);
        expectSameValues(input, e);
    }
}

TEST(MExpressionPatterns, SquarePatterns)
{
    // Both squares must have exact roots, and a fraction is refused even when it is a square, like
    // 1/4. A factor that is itself a difference of squares is split again, which gives three
    // factors for x^4 - y^4. In a trinomial the middle must hold the product of the two roots, xy
    // for x^2 and y^2, in whichever position it stands; x*y^3 does not fit.
    checkPatternRows({
        {"difference of squares in two letters", "4x^2 - 9y^2", Method::Binomial, "(2x - 3y) (2x + 3y)"},
        {"difference of fourth powers", "x^4 - y^4", Method::Binomial, "(x - y) (x + y) (xx + yy)"},
        {"squared product less one", "x^2*y^2 - 1", Method::Binomial, "(xy - 1) (xy + 1)"},
        {"negative square first", "-x^2 + 25y^2", Method::Binomial, "(x - 5y) (-x - 5y)"},
        {"pi is carried into the factors", "pi^2*x^2 - 4y^2", Method::Binomial, "(PI*x - 2y) (PI*x + 2y)"},
        {"sum of squares", "x^2 + y^2", Method::Binomial, nullptr},
        {"coefficient not a square", "2x^2 - y^2", Method::Binomial, nullptr},
        {"no square root", "x^3 - y^2", Method::Binomial, nullptr},
        {"three terms", "x^2 - y^2 + 1", Method::Binomial, nullptr},
        {"fraction coefficient", "1/4*x^2 - y^2", Method::Binomial, nullptr},
        {"match 1: middle between the squares", "x^2 + 2x*y + y^2", Method::Trinomial, "(x + y) (x + y)"},
        {"match 2: middle first", "2x*y + x^2 + y^2", Method::Trinomial, "(x + y) (x + y)"},
        {"match 3: middle last", "x^2 + y^2 - 2x*y", Method::Trinomial, "(x - y) (x - y)"},
        {"two leading factors", "6x^2 - 5x*y - 6y^2", Method::Trinomial, "(2x - 3y) (3x + 2y)"},
        {"square of a product", "x^2*y^2 + 5x*y + 6", Method::Trinomial, "(xy + 3) (xy + 2)"},
        {"middle not the product of the roots", "x^2 + x*y^3 + y^2", Method::Trinomial, nullptr},
        {"no integer factors", "x^2 + 3x*y + y^2", Method::Trinomial, nullptr},
        {"two terms", "x^2 - y^2", Method::Trinomial, nullptr},
    });
}

TEST(MExpressionPatterns, CubePatterns)
{
    // With t and o as the cube roots of the outer terms, absent middle terms count as 0: x^3 +
    // x^2*y - 2y^3 is searched as 1, 1, 0, -2 and gives (x - y)(xx + 2xy + 2yy). Middle terms have
    // to be t^2 o or t o^2, so x*y is refused.
    checkPatternRows({
        {"sum of cubes", "x^3 + 8y^3", Method::Cubic, "(x + 2y) (xx - 2xy + 4yy)"},
        {"difference of cubes", "27x^3 - 8y^3", Method::Cubic, "(3x - 2y) (9xx + 6xy + 4yy)"},
        {"ordered by the first term's letter", "8y^3 + x^3", Method::Cubic, "(2y + x) (4yy - 2yx + xx)"},
        {"three terms with t^2 o", "x^3 + x^2*y - 2y^3", Method::Cubic, "(x - y) (xx + 2xy + 2yy)"},
        {"three terms with t o^2", "x^3 + x*y^2 + 2y^3", Method::Cubic, "(x + y) (xx - xy + 2yy)"},
        {"four terms", "x^3 + 2x^2*y + 2x*y^2 + y^3", Method::Cubic, "(x + y) (xx + xy + yy)"},
        {"last term not a cube", "x^3 + y^2", Method::Cubic, nullptr},
        {"sum of cubes without integer factors", "x^3 + 2y^3", Method::Cubic, nullptr},
        {"middle term of the wrong shape", "x^3 + x*y + y^3", Method::Cubic, nullptr},
        {"four terms with a wrong middle", "x^3 + 2x^2*y + 2x*y + y^3", Method::Cubic, nullptr},
        {"five terms", "x^3 + x^2*y + x*y^2 + y^3 + 1", Method::Cubic, nullptr},
    });
}

// Grouping rebuilds through the common-factor code of the factoring pipeline.
TEST(MExpressionPatterns, Grouping)
{
    // In the first row x(y + 1) + 2(y + 1) shares y + 1, and with six terms a and b share x + y +
    // z. A sum in one variable is left alone, although x^3 + x^2 + x + 1 could be grouped as (x +
    // 1)(x^2 + 1).
    checkPatternRows({
        {"four terms, first pairing", "x*y + x + 2y + 2", Method::Grouping, "(y + 1) (x + 2)"},
        {"four terms, second pairing", "x*y + 2y + x + 2", Method::Grouping, "(x + 2) (y + 1)"},
        {"six terms", "a*x + a*y + a*z + b*x + b*y + b*z", Method::Grouping, "(x + y + z) (a + b)"},
        {"one variable", "x^3 + x^2 + x + 1", Method::Grouping, nullptr},
        {"five terms", "x*y + x + y + 2x*y^2 + 3", Method::Grouping, nullptr},
        {"three terms", "x*y + x + y", Method::Grouping, nullptr},
    });
}

TEST(MExpressionPatterns, GroupingNeedsASumOfTerms)
{
    MExpression e = sumOfTerms("x*y + x + 2y") + MExpression("sin(x)");
    e.cursorySimplify();
    ASSERT_EQ(e.getType(), ETSUM);
    // Copied after cursorySimplify, so the comparison shows only what factorByGrouping did.
    const MExpression before(e);
    EXPECT_FALSE(e.factorByGrouping());
    EXPECT_TRUE(e.treeEqualExact(before));
}

// Extreme coefficients and powers: every method ends, and one that applies leaves a product or quotient.
TEST(MExpressionPatterns, PatternsOnHostileSums)
{
    const char* sums[] = {
        "9223372036854775807x^2 - 9223372036854775807y^2",
        "-9223372036854775807x^2 + 1",
        "4611686014132420609x^2 - 1*y^2",
        "x^9223372036854775806 - y^9223372036854775806",
        "x^6148914691236517203 + y^6148914691236517203",
        "x^3 + 9223372036854775807x^2*y + 9223372036854775807x*y^2 - 9223372036854775807y^3",
        "9999x^4 - 9998x^3 + 1/3*x - 9999",
        "x*y^9223372036854775807 + x + 9223372036854775807y + 2",
        "x^2 + 9223372036854775806x*y + y^2",
    };
    for (const char* typed : sums) {
        for (int method = 0; method < 5; ++method) {
            SCOPED_TRACE(std::string(typed) + " method " + std::to_string(method));
            // Built anew for each method, because a method that applies rewrites the node.
            MExpression e = sumOfTerms(typed);
            // A true result from the rational root search only says that it ran, so the node must
            // also have stopped being a sum to count as factored.
            const bool applied = method < 4 ? apply(static_cast<Method>(method), e)
                                            : e.factorByRationalRoots(4, nullptr) && e.getType() != ETSUM;
            if (applied) {
                EXPECT_TRUE(e.getType() == ETPRODUCT || e.getType() == ETQUOTIENT) << printed(e);
            }
            // Holds whether or not the method applied.
            EXPECT_TRUE(e.isValid());
        }
    }
}

TEST(MExpressionPatterns, RationalRootsPreconditions)
{
    struct Row
    {
        const char* name;
        const char* typed;
        int degree;
    };
    // False here means that the search was not started, which is different from finding no root,
    // and the tree has to stay exactly as it was.
    const Row rows[] = {
        {"degree below 4", "x^3 - 1", 3},
        {"two variables", "x^4 - y^4", 4},
        // The bound counts divisors, not size: 27720 and 55440 have 96 and 120, more than two numbers
        // below 10000 can have together (64 each).
        {"lead and constant with many divisors", "27720x^4 + 1/2*x - 55440", 4},
        {"lead with 1344 divisors, constant with 4", "735134400x^4 - 1/2*x + 6", 4},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression input = sumOfTerms(row.typed);
        MExpression e(input);
        EXPECT_FALSE(e.factorByRationalRoots(row.degree, nullptr));
        EXPECT_TRUE(e.treeEqualExact(input)) << printed(e);
    }
    // A single leaf is no sum and is refused too.
    MExpression term("x");
    EXPECT_FALSE(term.factorByRationalRoots(4, nullptr));
}

TEST(MExpressionPatterns, RationalRoots)
{
    struct Row
    {
        const char* name;
        const char* typed;
        bool splits;
    };
    // Roots are sought among fractions whose numerator divides the constant and whose denominator
    // divides the lead. For 10007x^4 - 1 that leaves 1 and 1/10007 with either sign, and none of
    // them is a root. The third row is (2x - 1)(x^3 + 1), and the last is (x - 1)(10007x^3 + 1/2).
    const Row rows[] = {
        {"four integer roots", "x^4 - 5x^2 + 4", true},
        {"fraction coefficients, roots 1 and -1", "x^4 + 1/2*x^3 - 1/2*x - 1", true},
        {"rational root 1/2", "2x^4 - x^3 + 2x - 1", true},
        {"no rational root", "x^4 + 1/2*x + 3", false},
        {"prime lead beyond 10000: few candidates, none a root", "10007x^4 - 1", false},
        {"prime lead beyond 10000, root 1", "10007x^4 - 10007x^3 + 1/2*x - 1/2", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpression input = sumOfTerms(row.typed);
        MExpression e(input);
        // The search ran to its end whether or not it found a root.
        EXPECT_TRUE(e.factorByRationalRoots(4, nullptr));
        if (!row.splits) {
            EXPECT_TRUE(e.treeEqualExact(input)) << printed(e);
            continue;
        }
        // Mode SIQUOTIENTOFPRODUCTS may leave a fraction coefficient as a quotient of the product.
        EXPECT_TRUE(e.getType() == ETPRODUCT || e.getType() == ETQUOTIENT) << printed(e);
        // The printed form is not fixed here, so equal values at the sample points are what ties
        // the factors to the input.
        expectSameValues(input, e);
    }
}

} // namespace
