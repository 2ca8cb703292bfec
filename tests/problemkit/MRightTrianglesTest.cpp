/*
 * Checks the table of Pythagorean triples and the functions that draw from it, the triangle
 * solvers, the rounding they use, and the test for undefined trigonometric ratios. Results come
 * back through reference parameters, and the last argument of a solver sets the rounding: 0 for
 * none, 1 for whole numbers, 10 for tenths. The solvers are checked against triangles with known
 * sides and angles, mostly the 3-4-5 one.
 */
#include "problemkit/MRightTriangles.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MRandomExpression.h"

#include "KitDraws.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace {

using Triple = std::array<int, 3>;

Triple drawTriple(int limit)
{
    Triple t{};
    getRandomRightTriangleSides(t[0], t[1], t[2], limit);
    return t;
}

} // namespace

TEST(MRightTriangles, TableOfTriples)
{
    // A row holds two legs without a common factor and then the hypotenuse. The rows rise strictly
    // by first leg and then by second, which also rules out duplicates.
    for (int i = 0; i < kPythagoreanTripleCount; ++i) {
        const int* row = kPythagoreanTriples[i];
        ASSERT_EQ(row[0] * row[0] + row[1] * row[1], row[2] * row[2]) << i;
        ASSERT_EQ(GCF(row[0], row[1]), 1) << i;
        if (i > 0) {
            const int* before = kPythagoreanTriples[i - 1];
            ASSERT_TRUE(before[0] < row[0] || (before[0] == row[0] && before[1] < row[1])) << i;
        }
    }
}

TEST(MRightTriangles, RandomTriplesUnderALimit)
{
    // A limit too small for any triple, even a negative one, still gives 3-4-5, and the draw is
    // made all the same.
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(drawTriple(5), (Triple{3, 4, 5})); }), 1);
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(drawTriple(-7), (Triple{3, 4, 5})); }), 1);
    std::set<Triple> upTo13, upTo30;
    for (unsigned seed = 1; seed <= 600; ++seed) {
        vnSrand(seed);
        upTo13.insert(drawTriple(13));
        vnSrand(seed);
        upTo30.insert(drawTriple(30));
        vnSrand(seed);
        const Triple big = drawTriple(2147483647);
        ASSERT_GT(big[0], 0);
        using Wide = unsigned long long;
        // Sides can approach 2^31, so their squares approach 2^62 and would overflow an int.
        ASSERT_EQ(Wide(big[0]) * Wide(big[0]) + Wide(big[1]) * Wide(big[1]), Wide(big[2]) * Wide(big[2]));
    }
    // Multiples count too: up to 13 there are 3-4-5, its double 6-8-10, and 5-12-13.
    EXPECT_EQ(upTo13, (std::set<Triple>{{3, 4, 5}, {6, 8, 10}, {5, 12, 13}}));
    for (const Triple& t : {Triple{6, 8, 10}, Triple{15, 20, 25}, Triple{18, 24, 30}, Triple{20, 21, 29}})
        EXPECT_EQ(upTo30.count(t), 1u);
    for (const Triple& t : upTo30)
        EXPECT_LE(t[2], 30);
}

TEST(MRightTriangles, ClosestRatio)
{
    struct Row
    {
        const char* name;
        double ratio;
        int limit;
        Triple primitive;
        int draws;
    };
    // The sign is ignored, and 3/4 and 4/3 lead to the same triple. A draw is expected where
    // several multiples fit: 3-4-5 fits four times under 20, but 20-21-29 just once under 29.
    const Row rows[] = {
        {"3/4 small limit", 0.75, 4, {3, 4, 5}, 0},       {"4/3 small limit", 4.0 / 3, 4, {3, 4, 5}, 0},
        {"1 up to 29", 1, 29, {20, 21, 29}, 0},           {"1 up to 20", 1, 20, {3, 4, 5}, 1},
        {"12/5 negative", -12.0 / 5, 13, {5, 12, 13}, 0}, {"0", 0, 100, {3, 4, 5}, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Triple t{};
        EXPECT_EQ(
            vnRandDrawsMade([&] { getClosestPythagoreanTriple(row.ratio, t[0], t[1], t[2], row.limit); }),
            row.draws);
        // The scale is read from the first leg and must then explain the other two: 9, 12, 15
        // gives 3.
        const int scale = t[0] / row.primitive[0];
        EXPECT_EQ(t, (Triple{row.primitive[0] * scale, row.primitive[1] * scale, row.primitive[2] * scale}));
    }
}

TEST(MRightTriangles, AngleSideSide)
{
    double gamma = -1, beta = -1, c = -1;
    // The arguments are an angle, the side next to it and the side opposite. The height is 10 *
    // sin 30 = 5, so 7 allows two triangles and 4 allows none. An obtuse angle needs the opposite
    // side to be the longer one. On failure the outputs keep their values.
    EXPECT_FALSE(solveTriangleASS(30, 10, 7, gamma, beta, c, 0));
    EXPECT_FALSE(solveTriangleASS(30, 10, 4, gamma, beta, c, 0));
    EXPECT_FALSE(solveTriangleASS(120, 10, 5, gamma, beta, c, 0));
    EXPECT_EQ(gamma, -1);
    EXPECT_EQ(c, -1);
    EXPECT_TRUE(solveTriangleASS(30, 10, 12, gamma, beta, c, 0));
    EXPECT_TRUE(solveTriangleASS(120, 5, 10, gamma, beta, c, 0));
    EXPECT_TRUE(solveTriangleASS(90, 3, 5, gamma, beta, c, 0));
    EXPECT_NEAR(gamma, 53.13, 0.01);
    EXPECT_NEAR(beta, 36.87, 0.01);
    EXPECT_NEAR(c, 4, 1e-9);
    EXPECT_TRUE(solveTriangleASS(90, 3, 5, gamma, beta, c, 10));
    EXPECT_DOUBLE_EQ(beta, 36.9);
    // gamma is taken from the rounded beta, so the three angles still add up to 180.
    EXPECT_DOUBLE_EQ(gamma, 180 - 90 - 36.9);
}

TEST(MRightTriangles, OtherSolvers)
{
    double a = 0, b = 0, c = 0, gamma = 0;
    solveTriangleASA(60, 10, 60, a, gamma, b, 0);
    EXPECT_NEAR(gamma, 60, 1e-9);
    EXPECT_NEAR(a, 10, 1e-9);
    EXPECT_NEAR(b, 10, 1e-9);
    solveTriangleASA(50, 7, 70, a, gamma, b, 10);
    for (double x : {a, gamma, b})
        EXPECT_NEAR(x * 10, std::round(x * 10), 1e-9);

    // By the law of sines 5 / sin 30 = 10, so the side opposite 60 is 10 * sin 60 and the side
    // opposite 90 is 10.
    solveTriangleAAS(30, 60, 5, c, b, gamma, 0);
    EXPECT_NEAR(gamma, 90, 1e-9);
    EXPECT_NEAR(b, 5 * std::sqrt(3.0), 1e-9);
    EXPECT_NEAR(c, 10, 1e-9);

    double opposite3 = 0, t = 0, opposite4 = 0;
    const double sasSpread = solveTriangleSAS(3, 90, 4, opposite3, t, opposite4, 0);
    EXPECT_NEAR(t, 5, 1e-9);
    EXPECT_NEAR(opposite3, 36.87, 0.01);
    EXPECT_NEAR(opposite4, 53.13, 0.01);
    EXPECT_LT(sasSpread, 1e-6);
    // An obtuse angle opposite q is found by the law of sines too.
    solveTriangleSAS(3, 30, 8, opposite3, t, opposite4, 0);
    // The third side is about 5.61, and the sine of the angle opposite 8 is about 0.71, which fits
    // both 45.5 and 134.5 degrees. Since 64 exceeds 9 + 31.4, the obtuse one is right.
    EXPECT_GT(opposite4, 90);
    EXPECT_NEAR(opposite3 + opposite4 + 30, 180, 1e-9);

    double x = 0, y = 0, z = 0;
    const double sssSpread = solveTriangleSSS(3, 4, 5, x, y, z, 0);
    // The angles come out opposite the second, third and first side, in that order.
    EXPECT_NEAR(x, 53.13, 0.01);
    EXPECT_NEAR(y, 90, 1e-9);
    EXPECT_NEAR(z, 36.87, 0.01);
    EXPECT_LT(sssSpread, 1e-5);
    // Rounded to whole degrees, the ways of computing an angle disagree a little.
    EXPECT_GT(solveTriangleSSS(4, 6, 7, x, y, z, 1), 0);
}

TEST(MRightTriangles, RoundingCount)
{
    // Halves go away from zero, and a value less than a millionth below a half is treated as that
    // half.
    EXPECT_EQ(round(2.5, 1), 3);
    EXPECT_EQ(round(-2.5, 1), -3);
    EXPECT_EQ(round(2.4999995, 1), 3);
    // The solvers round with it: a side of 2.4999995 comes out 3.
    double a = 0, gamma = 0, b = 0;
    solveTriangleASA(90, 2.4999995, 45, a, gamma, b, 1);
    EXPECT_EQ(b, 3);
}

TEST(MRightTriangles, UndefinedRatios)
{
    struct Row
    {
        int ratio;
        double angle;
        int degrees;
        bool undefined;
    };
    // Ratios 2 and 4 are undefined at odd multiples of 90 degrees, 3 and 5 at multiples of 180. An
    // angle within floating-point error of such a point counts as on it, while 90.5 does not. Huge
    // angles, NaN and the unknown ratio 7 give false. With degrees at 0 the angle is in radians.
    const Row rows[] = {{2, 90, 1, true},     {2, -90, 1, true},  {2, 90.5, 1, false},
                        {5, 0, 1, true},      {3, 540, 1, true},  {2, 3.141592653589793 / 2, 0, true},
                        {0, 90, 1, false},    {1, 180, 1, false}, {4, 270, 1, true},
                        {4, 180, 1, false},   {5, -360, 1, true}, {3, 359.99999999999997, 1, true},
                        {2, 1e300, 1, false}, {2, NAN, 1, false}, {7, 90, 1, false}};
    for (const Row& row : rows)
        EXPECT_EQ(trigRatioIsUndefined(row.ratio, row.angle, row.degrees), row.undefined)
            << row.ratio << " " << row.angle;
}
