/*
 * Checks the drawn triangle constructions against geometry worked out afresh from the given
 * figure. constructionPopulation runs a set over its constructions and a number of seeds and hands
 * the questions to a callback, which compares the answer's segments, dots or circles with the
 * centroid, orthocenter, incenter or circumcenter of the vertices. The construction number in the
 * options decides which branch of a callback applies. The closing tests use fixed seeds to check
 * the presets' codes and the wording.
 */
#include "topics/constructions/MConstructAltitudesGenerator.h"
#include "topics/constructions/MConstructAngleBisectorGenerator.h"
#include "topics/constructions/MConstructCentroidGenerator.h"
#include "topics/constructions/MConstructCircumcenterGenerator.h"
#include "topics/constructions/MConstructIncenterGenerator.h"
#include "topics/constructions/MConstructMediansGenerator.h"
#include "topics/constructions/MConstructOrthocenterGenerator.h"
#include "topics/constructions/MConstructPerpBisectorGenerator.h"

#include "topics/constructions/ConstructionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vn::constructiontest;

namespace {

constexpr unsigned populationSeeds = 12;

// The answer segment that starts (or ends) at the point, or null.
const Leaf* segmentFrom(const std::vector<Leaf>& segments, MPoint p, double tolerance, MPoint& far)
{
    // A segment may be stored in either direction, so both ends are tried and far receives the
    // other one. The first match wins, far is left alone when nothing matches, and the returned
    // pointer refers into the caller's vector.
    for (const Leaf& s : segments) {
        if (distance(s.a, p) < tolerance) {
            far = s.b;
            return &s;
        }
        if (distance(s.b, p) < tolerance) {
            far = s.a;
            return &s;
        }
    }
    return nullptr;
}

} // namespace

TEST(MConstructMediansGenerator, PopulationAgainstTheVertices)
{
    MConstructMediansGenerator set;
    // The 3 covers constructions 0 to 2: the median from A, the centroid alone, the three medians.
    // A failing ASSERT inside the callback ends that call of the callback, not the whole test.
    constructionPopulation(set, 3, populationSeeds, [](const Made& m) {
        ASSERT_TRUE(m.hasTriangle);
        const double t = m.tolerance;
        const auto medians = m.answerSegments();
        // (i + 1) % 3 and (i + 2) % 3 are the other two corners; for i = 2 they are 0 and 1. The
        // tiny allowance absorbs rounding at exactly 15 degrees.
        for (int i = 0; i < 3; ++i)
            EXPECT_GE(angleBetween(m.v[i], m.v[(i + 1) % 3], m.v[(i + 2) % 3]), 15 - 1e-9);
        const int construction = m.options.construction;
        if (construction == 1) {
            const auto dots = answerDots(m);
            ASSERT_EQ(dots.size(), 1u);
            EXPECT_LT(distance(dots[0].a, centroidOf(m.v)), t);
            EXPECT_TRUE(medians.empty());
            return;
        }
        ASSERT_EQ(medians.size(), construction == 0 ? 1u : 3u);
        // Relies on the count checked above: with one median only i = 0 is examined, which ties
        // the single median to vertex A.
        for (int i = 0; i < int(medians.size()); ++i) {
            MPoint far;
            ASSERT_NE(segmentFrom(medians, m.v[i], t, far), nullptr) << "vertex " << i;
            // The far end must be the midpoint of the opposite side, for i = 1 the side between
            // v[2] and v[0]. The next check puts the centroid on the line, which is what makes the
            // three medians concurrent.
            EXPECT_LT(distance(far, midpointOf(m.v[(i + 1) % 3], m.v[(i + 2) % 3])), t);
            EXPECT_LT(distanceToLine(centroidOf(m.v), m.v[i], far), t);
        }
        // Only the median from A has its letter, in the given figure.
        int labels = 0;
        for (const Leaf& leaf : m.workLeaves)
            labels += leaf.kind == Leaf::label;
        EXPECT_EQ(labels, construction == 0 ? 1 : 0);
        for (const Leaf& leaf : m.answerLeaves) {
            EXPECT_NE(leaf.kind, Leaf::label);
        }
    });
    // The set keeps the wording of its latest question, so this depends on the population ending
    // with construction 2.
    EXPECT_EQ(set.m_directions,
              CString("For each triangle, construct all three medians to show they are concurrent."));
}

TEST(MConstructAltitudesGenerator, PopulationAgainstTheVertices)
{
    MConstructAltitudesGenerator set;
    constructionPopulation(set, 3, populationSeeds, [](const Made& m) {
        ASSERT_TRUE(m.hasTriangle);
        const double t = m.tolerance;
        double largest = 0;
        for (int i = 0; i < 3; ++i)
            largest = std::max(largest, angleBetween(m.v[i], m.v[(i + 1) % 3], m.v[(i + 2) % 3]));
        // Near a right angle, two altitudes fall almost on the legs and the orthocenter almost on
        // the corner between them, leaving little to construct. A largest angle of 80 or 100
        // passes and 90 does not; 85 and 95 themselves pass.
        EXPECT_FALSE(largest > 85 && largest < 95) << largest;
        const MPoint h = orthocenterOf(m.v);
        const auto altitudes = m.answerSegments();
        const int construction = m.options.construction;
        if (construction == 1) {
            const auto dots = answerDots(m);
            ASSERT_EQ(dots.size(), 1u);
            EXPECT_LT(distance(dots[0].a, h), t);
            EXPECT_TRUE(altitudes.empty());
            return;
        }
        // No total is asserted, because continuations add segments of their own. The loop asks
        // just for one altitude from each expected vertex.
        const int count = construction == 0 ? 1 : 3;
        for (int i = 0; i < count; ++i) {
            const MPoint p = m.v[(i + 1) % 3], q = m.v[(i + 2) % 3];
            MPoint foot;
            ASSERT_NE(segmentFrom(altitudes, m.v[i], t, foot), nullptr) << "vertex " << i;
            // Measured against the line through p and q, not the side itself, since in an obtuse
            // triangle two of the feet lie on a side's extension.
            EXPECT_LT(distanceToLine(foot, p, q), t);
            EXPECT_NEAR(directionCosine(m.v[i], foot, p, q), 0, 1e-9);
        }
        // Every piece of the altitudes, continuations too, lies on a line through the orthocenter.
        if (construction == 2) {
            for (const Leaf& s : altitudes)
                EXPECT_LT(distanceToLine(h, s.a, s.b), t);
        }
    });
}

TEST(MConstructAngleBisectorGenerator, PopulationAgainstTheGivenFigure)
{
    MConstructAngleBisectorGenerator set;
    // Constructions 0 to 4: a lone angle, one bisector of a triangle, the incenter, the three
    // bisectors, the inscribed circle. The first has no triangle to rely on, so it is handled
    // before hasTriangle is required.
    constructionPopulation(set, 5, populationSeeds, [](const Made& m) {
        const double t = m.tolerance;
        const auto bisectors = m.answerSegments();
        const int construction = m.options.construction;
        if (construction == 0) {
            // The two rays of the work figure meet at the vertex.
            std::vector<Leaf> rays;
            for (const Leaf& leaf : m.workLeaves)
                if (leaf.kind == Leaf::segment)
                    rays.push_back(leaf);
            ASSERT_EQ(rays.size(), 2u);
            ASSERT_LT(distance(rays[0].a, rays[1].a), t);
            const MPoint vertex = rays[0].a;
            const double measure = angleBetween(vertex, rays[0].b, rays[1].b);
            // The angle must be a multiple of 5 degrees: 35 rounds to itself, while 37 gives
            // round(7.4) * 5 = 35 and misses by 2.
            EXPECT_NEAR(std::round(measure / 5) * 5, measure, 1e-6);
            EXPECT_GE(measure, 15 - 1e-6);
            EXPECT_LE(measure, 170 + 1e-6);
            ASSERT_EQ(bisectors.size(), 1u);
            MPoint far;
            ASSERT_NE(segmentFrom(bisectors, vertex, t, far), nullptr);
            // Both halves are needed. With an angle of 70, a ray 35 degrees outside it would pass
            // against one side but measure 105 from the other.
            EXPECT_NEAR(angleBetween(vertex, far, rays[0].b), measure / 2, 1e-6);
            EXPECT_NEAR(angleBetween(vertex, far, rays[1].b), measure / 2, 1e-6);
            EXPECT_EQ(m.answer->getDescription(),
                      CString("The construction: a ray drawn from the vertex bisecting the angle."));
            return;
        }
        ASSERT_TRUE(m.hasTriangle);
        const MPoint incenter = incenterOf(m.v);
        if (construction == 2) {
            const auto dots = answerDots(m);
            ASSERT_EQ(dots.size(), 1u);
            EXPECT_LT(distance(dots[0].a, incenter), t);
            return;
        }
        if (construction == 4) {
            const auto circles =
                leavesInStyle(m.answerLeaves, Leaf::circle, MConstructionGenerator::answerStyle());
            ASSERT_EQ(circles.size(), 1u);
            EXPECT_LT(distance(circles[0].a, incenter), t);
            // A circle about the incenter is inscribed when its radius equals the distance to each
            // side, here the sides 0-1, 1-2 and 2-0.
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(distanceToLine(incenter, m.v[i], m.v[(i + 1) % 3]), circles[0].radius, t);
            return;
        }
        const int count = construction == 1 ? 1 : 3;
        ASSERT_EQ(int(bisectors.size()), count);
        for (int i = 0; i < count; ++i) {
            const MPoint p = m.v[(i + 1) % 3], q = m.v[(i + 2) % 3];
            MPoint far;
            ASSERT_NE(segmentFrom(bisectors, m.v[i], t, far), nullptr) << "vertex " << i;
            EXPECT_NEAR(angleBetween(m.v[i], far, p), angleBetween(m.v[i], far, q), 1e-6);
            EXPECT_LT(distanceToLine(incenter, m.v[i], far), t);
            // The result alone ends on the opposite side.
            if (!m.options.showWork) {
                EXPECT_LT(distanceToLine(far, p, q), t);
            }
        }
    });
}

TEST(MConstructPerpBisectorGenerator, PopulationAgainstTheGivenFigure)
{
    MConstructPerpBisectorGenerator set;
    // Constructions 0 to 4: a lone segment, the first side of a triangle, the circumcenter, the
    // three bisectors, the circumscribed circle.
    constructionPopulation(set, 5, populationSeeds, [](const Made& m) {
        const double t = m.tolerance;
        const auto bisectors = m.answerSegments();
        const int construction = m.options.construction;
        // The bisected segment of each side, first to last.
        const auto isBisectorOf = [&](const Leaf& s, MPoint p, MPoint q) {
            // Being perpendicular would also hold for a shifted parallel, and passing through the
            // midpoint would also hold for a slanted line, so both are required.
            return std::fabs(directionCosine(s.a, s.b, p, q)) < 1e-9 &&
                   distanceToLine(midpointOf(p, q), s.a, s.b) < t;
        };
        if (construction == 0) {
            std::vector<Leaf> given;
            for (const Leaf& leaf : m.workLeaves)
                if (leaf.kind == Leaf::segment)
                    given.push_back(leaf);
            ASSERT_EQ(given.size(), 1u);
            ASSERT_EQ(bisectors.size(), 1u);
            EXPECT_TRUE(isBisectorOf(bisectors[0], given[0].a, given[0].b));
            return;
        }
        ASSERT_TRUE(m.hasTriangle);
        const MPoint centre = circumcenterOf(m.v);
        if (construction == 1) {
            ASSERT_EQ(bisectors.size(), 1u);
            EXPECT_TRUE(isBisectorOf(bisectors[0], m.v[0], m.v[1]));
            int labels = 0;
            for (const Leaf& leaf : m.workLeaves)
                labels += leaf.kind == Leaf::label;
            EXPECT_EQ(labels, 3);
            for (const Leaf& leaf : m.answerLeaves) {
                EXPECT_NE(leaf.kind, Leaf::label);
            }
        } else if (construction == 2) {
            const auto dots = answerDots(m);
            ASSERT_EQ(dots.size(), 1u);
            EXPECT_LT(distance(dots[0].a, centre), t);
        } else if (construction == 3) {
            // At least three, not exactly three: extra pieces are tolerated, and the last loop of
            // this branch still holds them to lines through the circumcenter.
            ASSERT_GE(bisectors.size(), 3u);
            for (int i = 0; i < 3; ++i) {
                bool found = false;
                for (const Leaf& s : bisectors)
                    found = found || isBisectorOf(s, m.v[i], m.v[(i + 1) % 3]);
                EXPECT_TRUE(found) << "side " << i;
            }
            for (const Leaf& s : bisectors)
                EXPECT_LT(distanceToLine(centre, s.a, s.b), t);
        } else {
            const auto circles =
                leavesInStyle(m.answerLeaves, Leaf::circle, MConstructionGenerator::answerStyle());
            ASSERT_EQ(circles.size(), 1u);
            // One radius to the three corners makes the circle circumscribed, so its centre needs
            // no separate check.
            for (int i = 0; i < 3; ++i)
                EXPECT_NEAR(distance(circles[0].a, m.v[i]), circles[0].radius, t);
        }
    });
}

TEST(TriangleCentrePresets, StartOnTheirConstructionWithTheParentsCode)
{
    const struct
    {
        const char* name;
        std::unique_ptr<MConstructionGenerator> set;
        // Topic code in the identity. A preset shares its parent's: the centroid has 403, the same
        // as a plain MConstructMediansGenerator in the last test.
        int code;
        int construction;
        const char* description;
    } rows[] = {
        {"centroid", std::make_unique<MConstructCentroidGenerator>(), 403, 1,
         "Construction: Locate the Centroid of a Triangle"},
        {"orthocenter", std::make_unique<MConstructOrthocenterGenerator>(), 404, 1,
         "Construction: Locate the Orthocenter"},
        {"incenter", std::make_unique<MConstructIncenterGenerator>(), 405, 2,
         "Construction: Locate the Incenter"},
        {"circumcenter", std::make_unique<MConstructCircumcenterGenerator>(), 409, 2,
         "Construction: Locate the Circumcenter"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        vnSrand(5);
        std::unique_ptr<MQuestion> question(row.set->generate());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(question->getID()[0], row.code);
        EXPECT_EQ(question->getID()[1], row.construction);
        EXPECT_EQ(row.set->m_description, CString(row.description));
    }
}

TEST(MConstructMediansGenerator, TextsOfTheFirstConstruction)
{
    // A new set stands on construction 0, the median from A, without any options being set.
    MConstructMediansGenerator set;
    vnSrand(3);
    std::unique_ptr<MQuestion> question(set.generate());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(set.m_directions, CString("For each triangle, construct the median from vertex A."));
    EXPECT_EQ(set.m_description, CString("Constructing the Median of a Triangle"));
    // The question's own copy ends in a colon and a space in place of the full stop; the set's
    // text above stays a sentence.
    EXPECT_EQ(question->m_directions, CString("For each triangle, construct the median from vertex A: "));
    EXPECT_EQ(question->getID()[0], 403);
    EXPECT_EQ(question->getID()[1], 0);
}
