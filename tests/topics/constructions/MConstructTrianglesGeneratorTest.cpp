/*
 * Compares constructed triangles with the parts they were built from. The population test rebuilds
 * the three corners from the answer segments, then checks sides, angles or altitude according to
 * the construction number. Since the rebuilt corners follow drawing order, the helpers sort side
 * lengths, and the branches that need a particular corner try all three. The last test pins worked
 * values of the static functions and the limits of the random draws.
 */
#include "topics/constructions/MConstructTrianglesGenerator.h"

#include "topics/constructions/ConstructionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vn::constructiontest;

namespace {

// The triangle the answer-style segments draw: its vertices, each side's ends among them.
bool answerTriangle(const std::vector<Leaf>& sides, double tolerance, MPoint v[3])
{
    // On a false return v is left unwritten, so callers must test the result before using the
    // corners.
    if (sides.size() != 3)
        return false;
    std::vector<MPoint> corners;
    for (const Leaf& side : sides) {
        for (MPoint p : {side.a, side.b}) {
            bool known = false;
            // Each corner of a closed triangle appears as an end of two sides, so six ends merge
            // into three points. A gap wider than the tolerance leaves a fourth point and the
            // function returns false.
            for (MPoint q : corners)
                known = known || distance(p, q) < tolerance;
            if (!known)
                corners.push_back(p);
        }
    }
    if (corners.size() != 3)
        return false;
    std::copy(corners.begin(), corners.end(), v);
    return true;
}

std::vector<double> sortedSides(const MPoint v[3])
{
    std::vector<double> out = {distance(v[0], v[1]), distance(v[1], v[2]), distance(v[2], v[0])};
    std::sort(out.begin(), out.end());
    return out;
}

void expectSides(const MPoint v[3], std::vector<double> wanted, double tolerance)
{
    // Sorting both lists pairs the sides by length, so callers may pass the wanted sides in any
    // order; the list must hold three.
    std::sort(wanted.begin(), wanted.end());
    const std::vector<double> got = sortedSides(v);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(got[size_t(i)], wanted[size_t(i)], tolerance) << i;
}

} // namespace

TEST(MConstructTrianglesGenerator, PopulationAgainstTheGivenParts)
{
    MConstructTrianglesGenerator set;
    constructionPopulation(set, 11, 8, [](const Made& m) {
        const double t = m.tolerance * 10;
        const int construction = m.options.construction;
        std::vector<Leaf> segments;
        for (const Leaf& leaf : m.workLeaves)
            if (leaf.kind == Leaf::segment)
                segments.push_back(leaf);
        const auto result = m.answerSegments();
        // This case comes before the corner search because its answer has just two segments, the
        // legs, which answerTriangle would reject. The given segment is the hypotenuse.
        if (construction == 10) {
            ASSERT_EQ(segments.size(), 1u);
            ASSERT_EQ(result.size(), 2u);
            const double h = lengthOf(segments[0]);
            MPoint far;
            ASSERT_LT(distance(result[0].b, result[1].b), t);
            const MPoint v = result[0].b;
            EXPECT_NEAR(angleBetween(v, result[0].a, result[1].a), 90, 1e-6);
            std::vector<double> legs = {lengthOf(result[0]), lengthOf(result[1])};
            std::sort(legs.begin(), legs.end());
            // Legs of h / 2 and h·√3 / 2 are those of a 30-60-90 triangle; a hypotenuse of 2000
            // gives 1000 and about 1732.
            EXPECT_NEAR(legs[0], h / 2, t);
            EXPECT_NEAR(legs[1], h * std::sqrt(3.0) / 2, t);
            return;
        }
        MPoint v[3];
        ASSERT_TRUE(answerTriangle(result, t, v)) << result.size();
        if (construction <= 2) {
            ASSERT_TRUE(m.hasTriangle);
            // Construction 0 copies the triangle, 1 doubles its sides and 2 halves them.
            const double factor = construction == 1 ? 2 : construction == 2 ? 0.5 : 1;
            const std::vector<double> given = sortedSides(m.v);
            expectSides(v, {given[0] * factor, given[1] * factor, given[2] * factor}, t);
        } else if (construction == 3) {
            // The first side found is the measure for all three, so this branch checks equality,
            // not a particular length.
            const double side = distance(v[0], v[1]);
            expectSides(v, {side, side, side}, t);
        } else if (construction == 4 || construction == 5) {
            ASSERT_EQ(segments.size(), 2u);
            // The second given segment is the base. The first is the equal side in construction 4
            // and the altitude in construction 5.
            const double base = lengthOf(segments[1]);
            if (construction == 4) {
                expectSides(v, {lengthOf(segments[0]), lengthOf(segments[0]), base}, t);
            } else {
                // The base, and the apex at the given altitude from it.
                const std::vector<double> sides = sortedSides(v);
                bool found = false;
                // Any side may be the base, so each is tried in turn. It must have the base
                // length, its opposite corner must be equally far from both ends, and that corner
                // must lie at the given altitude.
                for (int i = 0; i < 3; ++i) {
                    const MPoint p = v[i], q = v[(i + 1) % 3], apex = v[(i + 2) % 3];
                    if (std::fabs(distance(p, q) - base) < t &&
                        std::fabs(distance(apex, p) - distance(apex, q)) < t)
                        found = found || std::fabs(distanceToLine(apex, p, q) - lengthOf(segments[0])) < t;
                }
                EXPECT_TRUE(found);
            }
        } else if (construction == 6) {
            ASSERT_EQ(segments.size(), 2u);
            const double hypotenuse = lengthOf(segments[0]);
            const double leg = lengthOf(segments[1]);
            // The third side follows from Pythagoras, for example 600 from 1000 and 800. Matching
            // all three lengths also establishes the right angle, without measuring it.
            expectSides(v, {hypotenuse, leg, std::sqrt(hypotenuse * hypotenuse - leg * leg)}, t);
            EXPECT_LT(leg, hypotenuse);
        } else if (construction == 7) {
            ASSERT_EQ(segments.size(), 3u);
            expectSides(v, {lengthOf(segments[0]), lengthOf(segments[1]), lengthOf(segments[2])}, t);
        } else if (construction == 8) {
            // Two given sides and the given angle between them.
            ASSERT_EQ(segments.size(), 4u);
            // Segments 2 and 3 are the rays of the given angle and start at its vertex.
            const double given = angleBetween(segments[2].a, segments[2].b, segments[3].b);
            bool found = false;
            // Each corner is tried as the included angle's vertex a. The two given sides may leave
            // it in either order, since a mirrored triangle is equally correct.
            for (int i = 0; i < 3; ++i) {
                const MPoint a = v[i], b = v[(i + 1) % 3], c = v[(i + 2) % 3];
                const double ab = distance(a, b), ac = distance(a, c);
                const bool sides =
                    (std::fabs(ab - lengthOf(segments[0])) < t &&
                     std::fabs(ac - lengthOf(segments[1])) < t) ||
                    (std::fabs(ab - lengthOf(segments[1])) < t && std::fabs(ac - lengthOf(segments[0])) < t);
                found = found || (sides && std::fabs(angleBetween(a, b, c) - given) < 1e-6);
            }
            EXPECT_TRUE(found);
        } else {
            // The given side and the two given angles at its ends.
            ASSERT_EQ(segments.size(), 5u);
            // Segments 0 and 1 draw the first angle, 2 and 3 the second, and 4 is the side between
            // them.
            const double atA = angleBetween(segments[0].a, segments[0].b, segments[1].b);
            const double atC = angleBetween(segments[2].a, segments[2].b, segments[3].b);
            const double side = lengthOf(segments[4]);
            bool found = false;
            for (int i = 0; i < 3; ++i) {
                const MPoint a = v[i], c = v[(i + 1) % 3], b = v[(i + 2) % 3];
                // Only a side of the given length can carry the two angles; they may sit at its
                // ends either way round.
                if (std::fabs(distance(a, c) - side) > t)
                    continue;
                const double one = angleBetween(a, c, b), other = angleBetween(c, a, b);
                found = found || (std::fabs(one - atA) < 1e-6 && std::fabs(other - atC) < 1e-6) ||
                        (std::fabs(one - atC) < 1e-6 && std::fabs(other - atA) < 1e-6);
            }
            EXPECT_TRUE(found);
        }
    });
}

TEST(MConstructTrianglesGenerator, WorkedGeometryAndDraws)
{
    // Two sides of 700 reach 1400 at most, so a base of 1450 cannot close the triangle, while 1350
    // can.
    EXPECT_FALSE(MConstructTrianglesGenerator::isoscelesPairValid(1450, 700));
    EXPECT_TRUE(MConstructTrianglesGenerator::isoscelesPairValid(1350, 700));
    const struct
    {
        double hypotenuse;
        double leg;
        double given;
        double constructed;
    } legs[] = {{1000, 800, 800, 600}, {1000, 900, std::sqrt(190000.0), 900}};
    for (const auto& row : legs) {
        double given = 0, constructed = 0;
        MConstructTrianglesGenerator::rightTriangleLegs(row.hypotenuse, row.leg, given, constructed);
        EXPECT_NEAR(given, row.given, 1e-9) << row.leg;
        EXPECT_NEAR(constructed, row.constructed, 1e-9) << row.leg;
    }
    const double h = 2000;
    // For h = 2000 the vertex is (500, 866.03), which lies 1000 from the first end and about 1732
    // from the second, so the 60 degree angle is at the first.
    const MPoint v = MConstructTrianglesGenerator::rightAngleVertex(MPoint(0, 0), MPoint(h, 0));
    EXPECT_NEAR(v.x, h / 4, 1e-9);
    EXPECT_NEAR(v.y, h * std::sqrt(3.0) / 4, 1e-9);
    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        int base = 0, side = 0, hypotenuse = 0, leg = 0;
        MConstructTrianglesGenerator::drawBaseAndSide(base, side);
        MConstructTrianglesGenerator::drawHypotenuseAndLeg(hypotenuse, leg);
        // The draws must allow a real triangle: a base of 1500 needs sides above 750. A leg below
        // 0.95 of the hypotenuse leaves the other leg more than about 0.31 of it.
        EXPECT_LT(base, 2 * side);
        EXPECT_LT(leg, 0.95 * hypotenuse);
        EXPECT_TRUE(base >= 500 && base <= 1500 && side >= 500 && side <= 1500);
    }
}
