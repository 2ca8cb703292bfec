/*
 * Tests what all conics share, through a minimal subclass that is always valid and draws a circle
 * of a settable radius. The coefficients are followed from the constructor, which reduces them,
 * through copying, loading, turning and the different forms of the equation. In the expected
 * arrays they stand in the order A, D, C, E, F, B, with the xy term last. Loading and copying do
 * not reduce, which the tests use to tell the two paths apart.
 */
#include "ridoreva/graphs/MConicSection.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <climits>
#include <memory>

namespace {

// The least conic: valid, drawn as a circle of the given radius at the origin.
class PlainConic : public MConicSection
{
public:
    PlainConic() = default;
    // Takes no B, so a conic made here starts without an xy term and can get one only by turning
    // or loading.
    PlainConic(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
               const MExpression& f)
        : MConicSection(a, d, c, e, f)
    {
    }
    // Valid whatever the coefficients are, so even a default conic with all zeros can be drawn.
    int isValid() override { return 1; }
    // The box is given by its centre and its half width and half height.
    int willFitOnGraph(int n) override { return boxFitsWindow(0, 0, m_radius, m_radius, n); }
    CString getConicSectionName() override { return "Plain"; }
    MEquation getTypicalEquation() override { return getGeneralConicEquation(); }
    MExpression getEccentricity() override { return MExpression(0); }
    using MConicSection::drawOnGraph;
    // The using-declaration above keeps the base's overload with a window and a size visible; the
    // overrides here would otherwise hide it.
    MRidorevaGraph* drawOnGraph(double size) override { return drawAroundBox(0, 0, m_radius, m_radius, size); }
    MShape* drawOnGraph(MRidorevaGraph* graph) override
    {
        return addEllipseCurve(graph, 0, 0, m_radius, m_radius);
    }

    // Independent of the coefficients, so a test can change the drawn size without building
    // another equation.
    double m_radius = 2;
};

PlainConic conicOf(const char* a, const char* d, const char* c, const char* e, const char* f)
{
    return PlainConic(MExpression(a), MExpression(d), MExpression(c), MExpression(e), MExpression(f));
}

} // namespace

TEST(MConicSection, FiveCoefficientsAreReducedToWholeNumbersWithoutCommonFactor)
{
    struct Row
    {
        const char* name;
        const char* in[5];
        // One longer than the input, because B follows the five given values.
        long out[6];
    };
    // Fractions are cleared by the common denominator: 1/2, 1/3 and -1 times 6 give 3, 2 and -6.
    // In the last row the factor is 4, which turns -3 into -12.
    const Row rows[] = {
        {"common factor", {"2", "0", "4", "0", "-6"}, {1, 0, 2, 0, -3, 0}},
        {"fractions", {"1/2", "0", "1/3", "0", "-1"}, {3, 0, 2, 0, -6, 0}},
        {"no x squared keeps its factor", {"0", "4", "2", "0", "6"}, {0, 4, 2, 0, 6, 0}},
        // The common factor comes out positive, so a negative A stays negative.
        {"negative leading", {"-2", "4", "-2", "0", "8"}, {-1, 2, -1, 0, 4, 0}},
        {"mixed fractions", {"3/4", "1/2", "3/4", "0", "-3"}, {3, 2, 3, 0, -12, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlainConic conic = conicOf(row.in[0], row.in[1], row.in[2], row.in[3], row.in[4]);
        expectCoefficients(conic, row.out);
    }
}

TEST(MConicSection, CopiesAndLoadingKeepCoefficientsAsTheyAre)
{
    PlainConic unreduced;
    // The record is written by hand because the constructor would already have divided 2, 0, 4, 0,
    // -6 by 2.
    const QByteArray record = storeBytes([](CArchive& ar) {
        MExpression values[6] = {MExpression(2), MExpression(0), MExpression(4), MExpression(0), MExpression(-6),
                                 MExpression(0)};
        ar << 2u;
        for (MExpression& value : values)
            ar << value;
    });
    EXPECT_EQ(loadBytes(record, [&](CArchive& ar) { unreduced.Serialize(ar); }), 0);
    const long kept[6] = {2, 0, 4, 0, -6, 0};
    expectCoefficients(unreduced, kept);
    PlainConic copy(unreduced);
    expectCoefficients(copy, kept);
    PlainConic assigned;
    // Assignment is tested apart from the copy constructor, as either one could reduce on its own.
    assigned = unreduced;
    expectCoefficients(assigned, kept);
    // Simplifying the copy shows that the values kept so far really were reducible.
    copy.simplify();
    const long reduced[6] = {1, 0, 2, 0, -3, 0};
    expectCoefficients(copy, reduced);
}

TEST(MConicSection, SignatureFromTheFirstFiveCoefficients)
{
    struct Row
    {
        const char* name;
        const char* in[5];
        int s1, s2, s3;
    };
    // The expected numbers follow 100000A + 100D, 100000C + 100E and 1000F: for the circle 100000
    // - 400 = 99600, 100000 + 600 = 100600 and -12000. With F = -10^20 the product is far outside
    // int and stops at INT_MIN.
    const Row rows[] = {
        {"circle", {"1", "-4", "1", "6", "-12"}, 99600, 100600, -12000},
        {"no value counts as 0", {"1", "x", "1", "0", "-4"}, 100000, 100000, -4000},
        {"huge values saturate", {"1", "0", "1", "0", "-10^20"}, 100000, 100000, INT_MIN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlainConic conic = conicOf(row.in[0], row.in[1], row.in[2], row.in[3], row.in[4]);
        int s1 = 0;
        int s2 = 0;
        int s3 = 0;
        conic.getSignature(s1, s2, s3);
        EXPECT_EQ(s1, row.s1);
        EXPECT_EQ(s2, row.s2);
        EXPECT_EQ(s3, row.s3);
    }
    // The size counts without its sign, so -12 gives 12.
    EXPECT_DOUBLE_EQ(conicOf("1", "-4", "1", "6", "-12").getLargestAbsoluteValueCoefficient(), 12);
}

TEST(MConicSection, DiscriminantCountsTheXYTerm)
{
    struct Row
    {
        const char* name;
        const char* in[5];
        double rotation;
        long expected;
    };
    const Row rows[] = {
        {"ellipse", {"1", "0", "4", "0", "-4"}, 0, -16},
        {"hyperbola", {"1", "0", "-1", "0", "-1"}, 0, 4},
        {"parabola", {"1", "0", "0", "-1", "0"}, 0, 0},
        // -2xy - 1 = 0: A = C = 0, so -4AC alone would call it a parabola.
        {"turned hyperbola", {"1", "0", "-1", "0", "-1"}, 45, 4},
        // Turned by 30 degrees the quarters are cleared: every coefficient four times, the discriminant 16 times.
        {"turned ellipse", {"1", "0", "4", "0", "-4"}, 30, -256},
    };
    // For the last row, turning gives 7x^2 and 13y^2 with an xy coefficient of size 6sqrt(3) after
    // clearing, so the discriminant is 108 - 364 = -256, which is 16 times -16.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlainConic conic = conicOf(row.in[0], row.in[1], row.in[2], row.in[3], row.in[4]);
        if (row.rotation != 0) {
            ASSERT_TRUE(conic.rotate(row.rotation));
        }
        EXPECT_TRUE(conic.getDescriminant() == MExpression(row.expected)) << text(conic.getDescriminant().print());
    }
}

TEST(MConicSection, RotationRewritesTheCoefficientsForTurnedAxes)
{
    PlainConic ellipse = conicOf("1", "0", "4", "0", "-4");
    // A quarter turn swaps the axes, so A and C change places and no xy term appears.
    ASSERT_TRUE(ellipse.rotate(90));
    const long quarterTurn[6] = {4, 0, 1, 0, -4, 0};
    expectCoefficients(ellipse, quarterTurn);

    PlainConic hyperbola = conicOf("1", "0", "-1", "0", "-1");
    // Turning x^2 - y^2 by 45 degrees removes both squares and leaves -2xy, so B alone carries the
    // curve.
    ASSERT_TRUE(hyperbola.rotate(45));
    const long eighthTurn[6] = {0, 0, 0, 0, -1, -2};
    expectCoefficients(hyperbola, eighthTurn);

    // A turn and its reverse give the conic back.
    PlainConic shifted = conicOf("1", "-4", "2", "6", "-12");
    PlainConic turned(shifted);
    // At 60 degrees sine and cosine are 1/2 and sqrt(3)/2. Any factor brought in by clearing the
    // halves has to be gone again after the turn back.
    ASSERT_TRUE(turned.rotate(60));
    ASSERT_TRUE(turned.rotate(-60));
    const long back[6] = {1, -4, 2, 6, -12, 0};
    expectCoefficients(turned, back);

    // Without exact cosine and sine the conic is left as it is.
    PlainConic kept = conicOf("1", "0", "4", "0", "-4");
    // The cosine of 10 degrees has no form in real roots, so rotate returns 0 before it touches a
    // coefficient.
    EXPECT_FALSE(kept.rotate(10));
    const long unchanged[6] = {1, 0, 4, 0, -4, 0};
    expectCoefficients(kept, unchanged);
}

TEST(MConicSection, EquationFormsAreTheSameEquation)
{
    // The 3/2 makes the constructor double everything, so all forms below describe 2x^2 - 8x +
    // 3y^2 + 12y - 24.
    PlainConic conic = conicOf("1", "-4", "3/2", "6", "-12");
    const MEquation general = conic.getGeneralConicEquation();
    const MEquation grouped = conic.getGroupedConicEquation();
    const MEquation precalc = conic.getPrecalcGeneralConicEquation(0);
    // The argument 1 names the variables u and v in place of x and y.
    const MEquation uv = conic.getPrecalcGeneralConicEquation(1);
    EXPECT_TRUE(uv.m_left.hasVar('u') && uv.m_left.hasVar('v'));
    EXPECT_FALSE(uv.m_left.hasVar('x') || uv.m_left.hasVar('y'));
    const double points[][2] = {{0, 0}, {1, 2}, {-3, 0.5}, {2.5, -4}};
    for (const auto& p : points) {
        // The forms are laid out differently, so they are compared by left side minus right side
        // at a few points. At (0, 0) that is -24.
        const double expected = 2 * p[0] * p[0] - 8 * p[0] + 3 * p[1] * p[1] + 12 * p[1] - 24;
        EXPECT_NEAR(sideDifferenceAt(general, p[0], p[1]), expected, 1e-9);
        EXPECT_NEAR(sideDifferenceAt(grouped, p[0], p[1]), expected, 1e-9);
        EXPECT_NEAR(sideDifferenceAt(precalc, p[0], p[1]), expected, 1e-9);
        EXPECT_NEAR(sideDifferenceAt(uv, p[0], p[1], 'u', 'v'), expected, 1e-9);
    }
}

TEST(MConicSection, ScatteredEquationIsEquivalentForEverySeed)
{
    PlainConic conic = conicOf("1", "-4", "1", "6", "-12");
    // Terms may land on either side. This records whether some seed moved all of them to the
    // right, which is the case where the left side must be written as 0.
    bool sawEmptyLeft = false;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        seedStdRandom(seed);
        const MEquation scattered = conic.getRandomConicEquation();
        sawEmptyLeft = sawEmptyLeft || scattered.m_left == g_ExpNum_0;
        for (const double x : {0.0, 1.5, -2.0}) {
            const double y = 3 - x;
            // The sign matters too: a term that changes sides must change its sign, so left minus
            // right stays the original. At (0, 3) it is 9 + 18 - 12 = 15.
            EXPECT_NEAR(sideDifferenceAt(scattered, x, y), x * x + y * y - 4 * x + 6 * y - 12, 1e-9);
        }
    }
    EXPECT_TRUE(sawEmptyLeft);
}

TEST(MConicSection, RecordIsVersionTwoWithBLast)
{
    PlainConic empty;
    // A default conic must write the version and six zeros, byte for byte, so any change of the
    // format shows up here.
    const QByteArray bytes = storeBytes([&](CArchive& ar) { empty.Serialize(ar); });
    const QByteArray expected = storeBytes([](CArchive& ar) {
        ar << 2u;
        for (int i = 0; i < 6; ++i) {
            MExpression zero(0);
            ar << zero;
        }
    });
    EXPECT_EQ(bytes.toHex(), expected.toHex());

    // A turned conic keeps its xy term through a round trip.
    PlainConic turned = conicOf("1", "0", "-1", "0", "-1");
    // The turn sets B to -2, which gives the sixth stored value something to lose if it were
    // skipped.
    ASSERT_TRUE(turned.rotate(45));
    PlainConic back;
    EXPECT_EQ(loadBytes(storeBytes([&](CArchive& ar) { turned.Serialize(ar); }),
                        [&](CArchive& ar) { back.Serialize(ar); }),
              0);
    const long eighthTurn[6] = {0, 0, 0, 0, -1, -2};
    expectCoefficients(back, eighthTurn);

    // Version 1 has no xy term: whatever B held becomes 0.
    const QByteArray older = storeBytes([](CArchive& ar) {
        // The older layout has five values after its version, so a reader that expected six would
        // run past the end.
        ar << 1u;
        MExpression values[5] = {MExpression(1), MExpression(2), MExpression(3), MExpression(4), MExpression(5)};
        for (MExpression& value : values)
            ar << value;
    });
    // back still holds B = -2 from the round trip above, so the 0 must be set by the load itself.
    EXPECT_EQ(loadBytes(older, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    const long fromOlder[6] = {1, 2, 3, 4, 5, 0};
    expectCoefficients(back, fromOlder);

    // Only the version is written, so the refusal has to come from that number and not from the
    // values after it.
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 3u; });
    PlainConic refused;
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { refused.Serialize(ar); }), MArchiveException);
}

TEST(MConicSection, WindowDrawingMakesAPlaneOnlyWhenTheConicIsDrawn)
{
    PlainConic conic;
    // Two arguments choose the overload with a fixed window, here -10..10, and the caller owns the
    // plane it returns.
    std::unique_ptr<MRidorevaGraph> graph(conic.drawOnGraph(10, 2880.0));
    ASSERT_TRUE(graph);
    int xMin = 0;
    int xMax = 0;
    int yMin = 0;
    int yMax = 0;
    graph->getLogicalSize(xMin, xMax, yMin, yMax);
    EXPECT_EQ(xMin, -10);
    EXPECT_EQ(xMax, 10);
    EXPECT_EQ(yMin, -10);
    EXPECT_EQ(yMax, 10);
    // Every drawing option on: axes, grid and numbered ticks.
    EXPECT_TRUE(graph->getXAxis() && graph->getYAxis());
    // The single curve cannot account for more than 10 elements; the rest are axes, gridlines and
    // ticks.
    EXPECT_GT(graph->count(), 10);
    EXPECT_EQ(graph->countType<MSimpleEllipse>(), 1);

    conic.m_radius = 11;
    // Radius 11 does not fit into a window of 10, so the caller gets null and not an empty plane.
    EXPECT_EQ(conic.drawOnGraph(10, 2880.0), nullptr);
    // The negative of INT_MIN does not fit into an int, so such a window has no opposite bound.
    EXPECT_EQ(conic.drawOnGraph(INT_MIN, 2880.0), nullptr);
    // A window past the int range is never made.
    conic.m_radius = 1e12;
    // Here the window would come from the radius, and 1e12 cannot be held in a 32-bit int.
    EXPECT_EQ(conic.drawOnGraph(2880.0), nullptr);
}
