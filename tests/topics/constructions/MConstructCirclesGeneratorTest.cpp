/*
 * Checks circle constructions by geometry: tangents, circumscribed and inscribed circles and the
 * marked centre are measured against the given figure. The population test first sorts the work
 * leaves into dots, circles and segments, then branches on the construction number, and most
 * branches return once their own conditions are checked. The second test generates single
 * questions and compares their directions and descriptions.
 */
#include "topics/constructions/MConstructCirclesGenerator.h"

#include "topics/constructions/ConstructionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace vn::constructiontest;

TEST(MConstructCirclesGenerator, PopulationAgainstTheGivenFigure)
{
    MConstructCirclesGenerator set;
    // A failed ASSERT returns from this lambda only, not from the enclosing test body.
    constructionPopulation(set, 7, 10, [](const Made& m) {
        const double t = m.tolerance;
        const int construction = m.options.construction;
        const auto circles =
            leavesInStyle(m.answerLeaves, Leaf::circle, MConstructionGenerator::answerStyle());
        std::vector<MPoint> given;
        std::vector<Leaf> givenCircles;
        std::vector<Leaf> sides;
        for (const Leaf& leaf : m.workLeaves) {
            if (leaf.kind == Leaf::dot && leaf.style.getThickness() == 60)
                given.push_back(leaf.a);
            if (leaf.kind == Leaf::circle)
                givenCircles.push_back(leaf);
            if (leaf.kind == Leaf::segment)
                sides.push_back(leaf);
        }
        if (construction <= 2) {
            ASSERT_EQ(givenCircles.size(), 1u);
            const MPoint centre = givenCircles[0].a;
            const double radius = givenCircles[0].radius;
            if (construction == 0) {
                // The count is needed because a loop over matching dots would also pass when there
                // are none.
                int dots = 0;
                for (const Leaf& leaf : m.answerLeaves) {
                    if (leaf.kind == Leaf::dot && leaf.style.getColorRef() == 200u &&
                        leaf.style.getThickness() == 80) {
                        ++dots;
                        EXPECT_LT(distance(leaf.a, centre), t);
                    }
                }
                EXPECT_EQ(dots, 1);
                return;
            }
            // Tangents lie at the radius from the centre, through the given point.
            ASSERT_EQ(given.size(), 2u);
            const auto tangents = m.answerSegments();
            ASSERT_EQ(tangents.size(), construction == 1 ? 1u : 2u);
            // A line touches the circle exactly when its distance from the centre equals the
            // radius. The given point is the second dot collected, so the order of the work leaves
            // matters here.
            for (const Leaf& s : tangents) {
                EXPECT_NEAR(distanceToLine(centre, s.a, s.b), radius, t);
                EXPECT_LT(distanceToLine(given[1], s.a, s.b), t);
            }
            // Dividing by the radius makes the check independent of scale. For a radius of 200,
            // construction 2 accepts a point from 300 to 800 away from the centre.
            const double out = distance(given[1], centre) / radius;
            if (construction == 1) {
                EXPECT_NEAR(out, 1, 1e-9);
            } else {
                EXPECT_TRUE(out > 1.5 - 1e-9 && out < 4 + 1e-9) << out;
            }
            return;
        }
        ASSERT_EQ(circles.size(), 1u);
        if (construction == 3) {
            // The circle about the rectangle passes through its four corners.
            const auto& around = circles;
            ASSERT_EQ(sides.size(), 4u);
            // Taking just the start of each side reaches all four corners when the sides are drawn
            // one after another around the rectangle.
            for (const Leaf& side : sides)
                EXPECT_NEAR(distance(around[0].a, side.a), around[0].radius, t);
            // The first two segments serve as neighbouring sides; the longer may be at most three
            // times the shorter, such as 900 by 300.
            const double a = distance(sides[0].a, sides[0].b), b = distance(sides[1].a, sides[1].b);
            EXPECT_LE(std::max(a, b) / std::min(a, b), 3 + 1e-9);
            return;
        }
        MPoint v[3];
        if (construction == 4) {
            // The exact count also protects the copy below, as v has room for three points.
            ASSERT_EQ(given.size(), 3u);
            EXPECT_TRUE(sides.empty());
            std::copy(given.begin(), given.end(), v);
        } else {
            ASSERT_TRUE(m.hasTriangle);
            std::copy(m.v, m.v + 3, v);
        }
        if (construction == 6) {
            // The inscribed circle is centred on the incenter, and its radius is the distance from
            // there to the sides. The modulo closes the triangle by pairing corner 2 with corner
            // 0.
            const MPoint incenter = incenterOf(v);
            EXPECT_LT(distance(circles[0].a, incenter), t);
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(distanceToLine(incenter, v[i], v[(i + 1) % 3]), circles[0].radius, t);
            return;
        }
        // Constructions 4 and 5 end here: a circle through all three corners is equally far from
        // each.
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(distance(circles[0].a, v[i]), circles[0].radius, t);
    });
}

TEST(MConstructCirclesGenerator, TangentTextsAndOutsidePoint)
{
    MConstructCirclesGenerator set;
    const char* descriptions[] = {"Construction: Tangent to Circle Through Point on Circle",
                                  "Construction: Tangent to Circle Through Point Not on Circle"};
    // Both tangent constructions share their directions and differ in the description, picked by
    // number minus one.
    for (int construction = 1; construction <= 2; ++construction) {
        storeOptions(set, {1, 0, 1, 1, unsigned(construction)});
        std::unique_ptr<MQuestion> question(set.generate());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(set.m_directions,
                  CString("Construct a line segment tangent to the circle through the point given."));
        EXPECT_EQ(set.m_description, CString(descriptions[construction - 1]));
    }
    storeOptions(set, {1, 0, 1, 1, 3});
    std::unique_ptr<MQuestion> question(set.generate());
    EXPECT_EQ(set.m_description, CString("Circumscribe a Circle About a Rectangle"));
}
