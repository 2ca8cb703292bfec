/*
 * Verifies segment constructions by measuring the answer against the given segments and dots. The
 * population test collects both from the work figure, then handles length results, division into
 * equal parts, the midpoint, and lines through a point in separate branches. The last test pins
 * the worked numbers for multiples and the texts shared by the perpendicular constructions.
 */
#include "topics/constructions/MConstructLineSegmentsGenerator.h"

#include "topics/constructions/ConstructionTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace vn::constructiontest;

namespace {

// Where the line through p and q crosses the segment's line, as a fraction of the segment from its start.
double crossingFraction(const Leaf& segment, MPoint p, MPoint q)
{
    // The two lines must not be parallel, or they have no single crossing; the caller filters its
    // lines for that reason. A crossing 300 along a segment of 900 gives 1/3.
    const MPoint d1(segment.b.x - segment.a.x, segment.b.y - segment.a.y);
    const MPoint crossing = lineCrossing(segment.a, d1, p, MPoint(q.x - p.x, q.y - p.y));
    return distance(segment.a, crossing) / lengthOf(segment);
}

} // namespace

TEST(MConstructLineSegmentsGenerator, PopulationAgainstTheGivenSegments)
{
    MConstructLineSegmentsGenerator set;
    constructionPopulation(set, 12, 8, [](const Made& m) {
        const double t = m.tolerance * 10;
        const int construction = m.options.construction;
        std::vector<Leaf> given;
        std::vector<MPoint> dots;
        for (const Leaf& leaf : m.workLeaves) {
            if (leaf.kind == Leaf::segment)
                given.push_back(leaf);
            if (leaf.kind == Leaf::dot && leaf.style.getThickness() == 80)
                dots.push_back(leaf.a);
        }
        const auto result = m.answerSegments();
        ASSERT_FALSE(given.empty());
        const Leaf& g = given[0];
        if (construction <= 4) {
            ASSERT_EQ(result.size(), 1u);
            // The table is built before the number of given segments is asserted, so the size
            // tests keep given[1] from being read when there is only one. Entry 3 is a filler,
            // because a multiple is checked by its ratio instead.
            const double wanted[] = {lengthOf(g), given.size() > 1 ? lengthOf(g) + lengthOf(given[1]) : 0,
                                     given.size() > 1 ? std::fabs(lengthOf(g) - lengthOf(given[1])) : 0, 0,
                                     lengthOf(g) / 2};
            ASSERT_EQ(given.size(), construction == 1 || construction == 2 ? 2u : 1u);
            if (construction == 3) {
                // The factor is not known here, so the ratio only has to be a whole number from 2
                // to 5.
                const double ratio = lengthOf(result[0]) / lengthOf(g);
                EXPECT_NEAR(ratio, std::round(ratio), 1e-6);
                EXPECT_GE(std::round(ratio), 2);
                EXPECT_LE(std::round(ratio), 5);
            } else {
                EXPECT_NEAR(lengthOf(result[0]), wanted[construction], t);
            }
            return;
        }
        if (construction == 5) {
            std::vector<double> fractions;
            if (m.options.showWork) {
                // Lines nearly parallel to the given segment, within about 2.6 degrees, are left
                // out, since they give no usable crossing.
                for (const Leaf& leaf : m.answerLeaves)
                    if (leaf.kind == Leaf::segment &&
                        leaf.style == MConstructionGenerator::auxiliaryStyle() &&
                        std::fabs(directionCosine(leaf.a, leaf.b, g.a, g.b)) < 0.999)
                        fractions.push_back(crossingFraction(g, leaf.a, leaf.b));
                // The two rays cross G's line at its ends; the connecting lines in between.
                fractions.erase(std::remove_if(fractions.begin(), fractions.end(),
                                               [](double f) { return f < 1e-6 || f > 1 - 1e-6; }),
                                fractions.end());
            } else {
                // Without the work shown, the division points are read from the middle of the
                // short answer ticks.
                for (const Leaf& tick : result)
                    fractions.push_back(distance(g.a, midpointOf(tick.a, tick.b)) / lengthOf(g));
            }
            // Cutting a segment into n parts takes n - 1 points, so fractions 0.25, 0.5 and 0.75
            // mean four parts.
            const int parts = int(fractions.size()) + 1;
            EXPECT_GE(parts, 3);
            EXPECT_LE(parts, 6);
            // Leaves come in drawing order, while the loop expects the k-th fraction to be k /
            // parts.
            std::sort(fractions.begin(), fractions.end());
            for (int k = 1; k < parts; ++k)
                EXPECT_NEAR(fractions[size_t(k - 1)], double(k) / parts, 1e-6);
            return;
        }
        if (construction == 7) {
            const auto midpoint = answerDots(m);
            ASSERT_EQ(midpoint.size(), 1u);
            EXPECT_LT(distance(midpoint[0].a, midpointOf(g.a, g.b)), t);
            return;
        }
        // Construction 6 must yield exactly one segment; the later ones need at least one, and the
        // first is the line measured.
        ASSERT_EQ(result.size(), construction == 6 ? 1u : result.size());
        ASSERT_FALSE(result.empty());
        const Leaf& line = result[0];
        // A perpendicular bisector has a direction cosine of 0 with the given segment and passes
        // through its midpoint.
        if (construction == 6) {
            EXPECT_NEAR(directionCosine(line.a, line.b, g.a, g.b), 0, 1e-9);
            EXPECT_LT(distanceToLine(midpointOf(g.a, g.b), line.a, line.b), t);
            return;
        }
        ASSERT_EQ(dots.size(), 1u);
        EXPECT_LT(distanceToLine(dots[0], line.a, line.b), t);
        if (construction == 11) {
            // The absolute value accepts a parallel segment drawn in the opposite direction.
            EXPECT_NEAR(std::fabs(directionCosine(line.a, line.b, g.a, g.b)), 1, 1e-9);
            EXPECT_NEAR(lengthOf(line), lengthOf(g), t);
        } else {
            EXPECT_NEAR(directionCosine(line.a, line.b, g.a, g.b), 0, 1e-9);
        }
        // Construction 8 has its dot on the given line, and construction 10 has it at one of the
        // segment's ends.
        if (construction == 8) {
            EXPECT_LT(distanceToLine(dots[0], g.a, g.b), t);
        }
        if (construction == 10) {
            EXPECT_LT(std::min(distance(dots[0], g.a), distance(dots[0], g.b)), t);
        }
    });
}

TEST(MConstructLineSegmentsGenerator, MultiplesAndTexts)
{
    // In these rows the multiple is 180 times n, and the given length is that divided by k: 8
    // gives 1440, and 1440 / 5 is 288. The values are whole numbers, so exact comparison of
    // doubles works.
    const struct
    {
        int k;
        int n;
        double given;
        double multiple;
        const char* label;
    } rows[] = {{5, 8, 288, 1440, "5 times as long"},
                {2, 15, 1350, 2700, "2 times as long"},
                {3, 8, 480, 1440, "3 times as long"},
                {4, 15, 675, 2700, "4 times as long"}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.label);
        double given = 0, multiple = 0;
        CString label;
        MConstructLineSegmentsGenerator::multipleOf(row.k, row.n, given, multiple, label);
        EXPECT_EQ(given, row.given);
        EXPECT_EQ(multiple, row.multiple);
        EXPECT_EQ(label, CString(row.label));
    }
    MConstructLineSegmentsGenerator set;
    for (int construction = 8; construction <= 10; ++construction) {
        storeOptions(set, {1, 0, 1, 1, unsigned(construction)});
        std::unique_ptr<MQuestion> question(set.generate());
        ASSERT_NE(question, nullptr);
        EXPECT_EQ(
            set.m_directions,
            CString("Construct a line segment perpendicular to the segment given through the point given."));
    }
    // The description is still that of the last question generated, construction 10.
    EXPECT_EQ(set.m_description, CString("Construction: Perp. Line Through Endpoint of Segment"));
}
