/*
 * Checks how an integer polynomial is read from an expression tree. Most helpers' work is to build
 * a sum node directly from terms, without parsing or simplifying, so that the constructor meets
 * like terms, cancelling terms and any order. Whatever is not a polynomial in one variable with
 * integer coefficients is expected to give the empty polynomial, which prints as an empty string.
 * A seeded random test reads shuffled sums back and compares them with coefficients set directly.
 */
#include "math/engine/MIntegerPolynomial.h"

#include "MIntegerPolynomialTestSupport.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <random>
#include <vector>

namespace {

// c * x^power; the letter and coefficient kinds vary through the other helpers.
MTerm power(long c, int p, char letter = 'x')
{
    // Degree 0 gives a plain number, so a constant carries no letter.
    return p == 0 ? MTerm(c) : MTerm(c) * MTerm(letter, p);
}

// The sum node of the terms as they are (unsimplified), or the lone term.
MExpression sumOf(const std::vector<MTerm>& terms)
{
    if (terms.size() == 1)
        return MExpression(terms[0]);
    // The sum node starts with two children, which is why a lone term is returned above; the list
    // of terms must not be empty.
    MExpression sum(ETSUM, new MExpression(terms[0]), new MExpression(terms[1]));
    for (std::size_t i = 2; i < terms.size(); ++i)
        sum.children.append(new MExpression(terms[i]));
    return sum;
}

TEST(MIntegerPolynomialExpressionTest, PolynomialOfASumOfTerms)
{
    struct Row
    {
        const char* name;
        std::vector<MTerm> terms;
        // Counts the summands as written, before like terms merge: x² + 3 - x² meets a minimum of
        // 2 and still comes out as the single constant 3.
        int minTerms;
        std::string polynomial; // "" for the empty polynomial
    };
    const MTerm pi(1, 1, 1L);
    const Row rows[] = {
        {"like terms add up", {power(3, 2), power(2, 2), power(1, 0)}, 2, "5x² + 1"},
        {"descending", {power(1, 3), power(-6, 2), power(11, 1), power(-6, 0)}, 2, "x³ - 6x² + 11x - 6"},
        {"ascending", {power(1, 0), power(-1, 1), power(1, 4)}, 2, "x^4 - x + 1"},
        {"other letter", {power(2, 2, 't'), power(-8, 0)}, 2, "2x² - 8"},
        {"constant sum", {power(2, 0), power(3, 0)}, 2, "5"},
        {"cancelling leading terms", {power(1, 2), power(3, 0), power(-1, 2)}, 2, "3"},
        {"single term allowed", {power(5, 3)}, 1, "5x³"},
        {"single term refused", {power(5, 3)}, 2, ""},
        {"too few terms", {power(1, 1), power(1, 0)}, 3, ""},
        {"two variables", {power(1, 1), power(1, 1, 'y')}, 2, ""},
        {"pi counts as a variable", {power(1, 1), pi}, 2, ""},
        {"fraction coefficient", {MTerm(MNumber(1L, 2L, 0, 0), 0, "x"), power(1, 0)}, 2, ""},
        {"decimal coefficient", {MTerm(MNumber(0.5, 0), 0, "x"), power(1, 0)}, 2, ""},
        {"imaginary coefficient", {MTerm(MNumber(2L, 0), 1, "x"), power(1, 0)}, 2, ""},
        {"negative power", {MTerm('x', -1), power(1, 0)}, 2, ""},
        {"power beyond the limit", {MTerm('x', 5000), power(1, 0)}, 2, ""},
        {"coefficients overflowing when added",
         {MTerm(MNumber(LONG_MAX, 0), 0, "x"), MTerm(MNumber(LONG_MAX, 0), 0, "x")},
         2,
         ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = sumOf(row.terms);
        const MIntegerPolynomial p(e, row.minTerms);
        EXPECT_EQ(p.isValid(), !row.polynomial.empty());
        EXPECT_EQ(printed(p), row.polynomial);
    }
}

TEST(MIntegerPolynomialExpressionTest, CoefficientsOfLikeTermsByDegree)
{
    MExpression e = sumOf({power(3, 2), power(2, 2), power(1, 0)});
    const MIntegerPolynomial p(e, 2);
    EXPECT_EQ(p.getDegree(), 2);
    EXPECT_EQ(p[0], 1);
    EXPECT_EQ(p[1], 0);
    EXPECT_EQ(p[2], 5);
}

// Random polynomials written as sums of terms in any order, some split into like terms, read back equal.
TEST(MIntegerPolynomialExpressionTest, SumsOfShuffledTermsReadBackOverSeededRandomPolynomials)
{
    std::mt19937 random(2203);
    std::uniform_int_distribution<long> coefficient(-50, 50);
    std::uniform_int_distribution<int> degree(0, 8);
    for (int round = 0; round < 1000; ++round) {
        SCOPED_TRACE(round);
        const int n = degree(random);
        // One zero coefficient to start with; setCoefficient lengthens the array as needed.
        MIntegerPolynomial expected(1);
        std::vector<MTerm> terms;
        for (int k = 0; k <= n; ++k) {
            const long c = coefficient(random);
            const long part = coefficient(random);
            expected.setCoefficient(static_cast<unsigned>(k), c);
            // On even rounds the coefficient c is split: c = 7 and part = -20 give 27 and -20 as
            // like terms. On odd rounds the term just added is replaced by the whole c.
            terms.push_back(power(c - part, k));
            if (round % 2 == 0)
                terms.push_back(power(part, k));
            else
                terms.back() = power(c, k);
        }
        std::shuffle(terms.begin(), terms.end(), random);
        MExpression e = sumOf(terms);
        // The minimum is 1 because degree 0 on an odd round gives a single term.
        const MIntegerPolynomial p(e, 1);
        EXPECT_EQ(p, expected) << printed(p) << " vs " << printed(expected);
    }
}

TEST(MIntegerPolynomialExpressionTest, OnlySumsAndTermsArePolynomials)
{
    struct Row
    {
        const char* typed;
        std::string polynomial;
    };
    // A product is not multiplied out, although (x+1)(x-1) has integer coefficients, while a
    // bracketed sum inside a sum is taken in.
    const Row rows[] = {
        {"x+1", "x + 1"}, {"x-7", "x - 7"}, {"x+y", ""}, {"(x+1)(x-1)", ""}, {"x/2+1", ""}, {"(x+1)+2", "x + 3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        MExpression e(row.typed);
        EXPECT_EQ(printed(MIntegerPolynomial(e, 1)), row.polynomial);
    }
}

} // namespace
