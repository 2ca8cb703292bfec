/*
 * Measures generated angle constructions and compares the answer with what the given figure calls
 * for. The population test reads the given angles back out of the drawn segments, works out the
 * wanted measure from the construction number and then measures the answer; the helpers supply a
 * directed turn for the paired rays and the smaller angle where segments merely share an end. The
 * second test pins fixed inputs of the static functions, the bounds of the random draw and one
 * unscaled 45 degree figure.
 */
#include "topics/constructions/MConstructAnglesGenerator.h"

#include "ridoreva/elements/MArc.h"
#include "topics/constructions/ConstructionTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using namespace vn::constructiontest;

namespace {

// The counter-clockwise turn from the ray vertex→p to the ray vertex→q, 0 to 360 degrees.
double turnBetween(MPoint vertex, MPoint p, MPoint q)
{
    // atan2 gives directions from -180 to 180 degrees, so the raw difference can lie anywhere
    // between -360 and 360. With p at 135 and q at -135 degrees it is -270, which the loops below
    // bring to 90.
    double turn = (std::atan2(q.y - vertex.y, q.x - vertex.x) - std::atan2(p.y - vertex.y, p.x - vertex.x)) *
                  180 / M_PI;
    while (turn < 0)
        turn += 360;
    while (turn >= 360)
        turn -= 360;
    return turn;
}

// The angles the segments make in pairs at a shared end, each as the smaller measure.
std::vector<double> anglesAtSharedEnds(const std::vector<Leaf>& segments, double tolerance)
{
    std::vector<double> out;
    for (size_t i = 0; i < segments.size(); ++i) {
        for (size_t j = i + 1; j < segments.size(); ++j) {
            const Leaf& s = segments[i];
            const Leaf& t = segments[j];
            // Both ends of s are tried as the vertex v, with p as the far end. The angle is then
            // taken to whichever end of t does not touch v.
            for (const auto& [v, p] : {std::make_pair(s.a, s.b), std::make_pair(s.b, s.a)}) {
                if (distance(v, t.a) < tolerance)
                    out.push_back(angleBetween(v, p, t.b));
                else if (distance(v, t.b) < tolerance)
                    out.push_back(angleBetween(v, p, t.a));
            }
        }
    }
    return out;
}

// The given angles of the work figure: its segments in pairs, the ray along +x first.
std::vector<double> givenAngles(const Made& m)
{
    std::vector<Leaf> rays;
    for (const Leaf& leaf : m.workLeaves)
        if (leaf.kind == Leaf::segment)
            rays.push_back(leaf);
    std::vector<double> out;
    // Order inside a pair matters: with its rays swapped, a 60 degree angle would read as 300. A
    // last segment without a partner is skipped, and a figure without segments gives an empty
    // list.
    for (size_t i = 0; i + 1 < rays.size(); i += 2)
        out.push_back(turnBetween(rays[i].a, rays[i].b, rays[i + 1].b));
    return out;
}

} // namespace

TEST(MConstructAnglesGenerator, PopulationAgainstTheGivenAngles)
{
    MConstructAnglesGenerator set;
    constructionPopulation(set, 9, 10, [](const Made& m) {
        const double t = m.tolerance;
        const auto result = m.answerSegments();
        const int construction = m.options.construction;
        if (construction >= 5) {
            // Nothing is given: at most the white points that keep room for hidden marks.
            for (const Leaf& leaf : m.workLeaves) {
                EXPECT_EQ(leaf.style.getColorRef(), 0xFFFFFFu);
            }
            // Constructions 5 to 8 index this table, so 6 means 45 degrees; a larger number would
            // read past its end.
            const double wanted[] = {30, 45, 60, 90};
            bool found = false;
            for (double measure : anglesAtSharedEnds(result, t))
                found = found || std::fabs(measure - wanted[construction - 5]) < 1e-6;
            EXPECT_TRUE(found);
            return;
        }
        const std::vector<double> given = givenAngles(m);
        if (construction == 1) {
            ASSERT_EQ(given.size(), 1u);
            ASSERT_EQ(result.size(), 1u);
            // The bisector halves the angle between the two given rays.
            std::vector<Leaf> rays;
            for (const Leaf& leaf : m.workLeaves)
                rays.push_back(leaf);
            // Both angles are measured at the given vertex, so of the answer segment only the far
            // end enters the check.
            EXPECT_NEAR(angleBetween(rays[0].a, result[0].b, rays[0].b),
                        angleBetween(rays[0].a, result[0].b, rays[1].b), 1e-6);
            return;
        }
        ASSERT_EQ(given.size(), construction <= 2 ? 1u : 2u);
        // Construction 0 keeps this value, since its new angle equals the given one.
        double wanted = given[0];
        if (construction == 2)
            wanted = 2 * given[0];
        else if (construction == 3)
            wanted = given[0] + given[1];
        else if (construction == 4)
            wanted = given[0] - given[1];
        // With a first angle of at most 85, a second of at most 90 keeps the sum within 175.
        if (construction == 3 && given[0] <= 85 + 1e-6) {
            EXPECT_LE(given[1], 90 + 1e-6);
        }
        if (construction == 4) {
            EXPECT_LT(given[0], 180);
            EXPECT_GE(wanted, 15 - 1e-6);
            EXPECT_LE(wanted, 90 + 1e-6);
        }
        // The new angle: the ray along +x, then the ray turned by the wanted measure.
        ASSERT_GE(result.size(), 2u);
        // The new angle is read from the last two answer segments, so it must be drawn last.
        const Leaf& base = result[result.size() - 2];
        const Leaf& turned = result[result.size() - 1];
        ASSERT_LT(distance(base.a, turned.a), t);
        EXPECT_NEAR(base.b.y, base.a.y, t);
        // The directed turn is needed because a doubled angle can pass 180: twice 150 is 300,
        // which a smaller-measure reading would report as 60.
        EXPECT_NEAR(turnBetween(base.a, base.b, turned.b), wanted, 1e-6);
        EXPECT_LT(base.a.y, 0);
    });
}

TEST(MConstructAnglesGenerator, WorkedGeometry)
{
    EXPECT_DOUBLE_EQ(MConstructAnglesGenerator::dropBelowGiven(90, 100), -700);
    EXPECT_DOUBLE_EQ(MConstructAnglesGenerator::dropBelowGiven(20, 100), -550);
    EXPECT_DOUBLE_EQ(MConstructAnglesGenerator::dropBelowGiven(300, 100), -550);

    // Twice 150: the arc of 300 sweeps counter-clockwise from -10 to 310.
    const MArc arc = MConstructAnglesGenerator::angleArc(MPoint(0, 0), 300);
    auto* simple = dynamic_cast<MSimpleArc*>(arc.getElement(0));
    ASSERT_NE(simple, nullptr);
    EXPECT_DOUBLE_EQ(simple->m_startAngle, -10);
    EXPECT_DOUBLE_EQ(simple->m_endAngle, 310);

    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        int smaller = 0, larger = 0;
        MConstructAnglesGenerator::drawDifference(smaller, larger);
        // This bound does not follow from the ones below: 110 plus a difference of 90 would
        // already be 200.
        EXPECT_LT(larger, 180);
        EXPECT_GE(smaller, 15);
        EXPECT_LE(smaller, 110);
        EXPECT_GE(larger - smaller, 15);
        EXPECT_LE(larger - smaller, 90);
    }

    // The 45 degree ray, before any scaling: 900·√2 + 90 from the origin towards 135 degrees.
    MConstructAnglesGenerator set;
    set.getDialog()->m_options.construction = 6;
    MShape* work = nullptr;
    MShape* answer = nullptr;
    MShape* marks = nullptr;
    CString directions, description;
    set.getConstruction(work, answer, marks, directions, description);
    // The test owns the three shapes. Wrapping them before the first ASSERT frees them even when
    // that ASSERT returns early.
    std::unique_ptr<MShape> ownWork(work), ownAnswer(answer), ownMarks(marks);
    EXPECT_EQ(directions, CString("Construct a 45\xC2\xB0 angle."));
    const auto result = leavesInStyle(leavesOf(answer), Leaf::segment, MConstructionGenerator::answerStyle());
    ASSERT_EQ(result.size(), 2u);
    EXPECT_NEAR(distance(result[1].a, MPoint(0, 0)), 0, 1e-9);
    EXPECT_NEAR(distance(result[1].a, result[1].b), 900 * std::sqrt(2.0) + 90, 1e-6);
    EXPECT_NEAR(turnBetween(MPoint(0, 0), MPoint(1, 0), result[1].b), 135, 1e-6);
}
