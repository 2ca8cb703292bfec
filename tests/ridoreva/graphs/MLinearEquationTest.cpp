/*
 * Checks how a line a*x + b*y = c is built, reduced, compared, printed, drawn and stored, and how
 * random lines, slopes and pairs of lines are generated. The last argument of the four-argument
 * constructor decides whether the coefficients are reduced (1) or kept as given (0), and many
 * expected values depend on it. Small helpers compare coefficients either literally or up to a
 * common factor. Tests that draw at random set the seed first, so a failure comes back with the
 * same draws.
 */
#include "ridoreva/graphs/MLinearEquation.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "math/objects/MOrderedPair.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolyLine.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

namespace {

MOrderedPair pt(long x, long y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

// Proportional coefficients, not all zero: the same line whatever the scale and sign.
bool sameLine(const MLinearEquation& p, const MLinearEquation& q)
{
    // The first test catches an all-zero p, which is what a refused expression yields: its cross
    // products are all 0 and would match any line. Multiplying crosswise avoids dividing by a zero
    // coefficient. For 3 2 6 and -6 -4 -12 the pairs are -12, -36 and -24 on both sides.
    return (p.m_a || p.m_b) && p.m_a * q.m_b == p.m_b * q.m_a && p.m_a * q.m_c == p.m_c * q.m_a &&
           p.m_b * q.m_c == p.m_c * q.m_b;
}

// Compares literally, so the same line with another scale or sign fails here. Use sameLine where
// the form does not matter.
void expectLine(const MLinearEquation& line, long a, long b, long c)
{
    EXPECT_EQ(line.m_a, a);
    EXPECT_EQ(line.m_b, b);
    EXPECT_EQ(line.m_c, c);
}

// Joins both sides into one string, so spaces and brackets of the printed form are compared too.
CString printed(const MEquation& e)
{
    return e.m_left.print() + " = " + e.m_right.print();
}

// Reports a value that is not an integer and still returns, because a fatal ASSERT cannot be used
// in a function with a return value.
long value(const MExpression& e)
{
    long v = 0;
    EXPECT_TRUE(e.isInteger(v)) << QString(e.print()).toStdString();
    return v;
}

} // namespace

// Reducing divides by the common factor and turns the signs when a is negative: -2 4 6 becomes 1
// -2 -3. After a zero a, a negative b keeps its sign, so 0 -2 4 gives 0 -1 2. Rows with neither x
// nor y term stay as they are.
TEST(MLinearEquation, StandardizeDividesAndSignsByTheLeadingRules)
{
    struct Row
    {
        long a, b, c;
        long wantA, wantB, wantC;
    };
    const Row rows[] = {
        {6, -4, 10, 3, -2, 5},  {-2, 4, 6, 1, -2, -3}, {-4, 0, 0, 4, 0, 0},  {0, -6, 0, 0, -6, 0},
        {0, 6, 0, 0, 1, 0},     {0, -2, 4, 0, -1, 2},  {4, 0, 6, 2, 0, 3},   {-3, 5, 0, 3, -5, 0},
        {0, 0, 0, 0, 0, 0},     {0, 0, -5, 0, 0, -5},  {5, 7, 11, 5, 7, 11},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " " << r.b << " " << r.c);
        expectLine(MLinearEquation(r.a, r.b, r.c, 1), r.wantA, r.wantB, r.wantC);
    }
    // With 0 nothing is divided, although 2 goes into all three.
    expectLine(MLinearEquation(6, -4, 10, 0), 6, -4, 10);
}

TEST(MLinearEquation, ConstructionFromPointsSlopesAndExpressions)
{
    // The slope is (6 - 2) / (3 - 1) = 2, so y = 2x, held as 2x - y = 0 to keep a positive.
    expectLine(MLinearEquation(pt(1, 2), pt(3, 6)), 2, -1, 0);
    expectLine(MLinearEquation(pt(2, 1), pt(2, 5)), 1, 0, 2);
    // Two equal points fix no direction. The vertical line through them is taken, here x = 4.
    expectLine(MLinearEquation(pt(4, 4), pt(4, 4)), 1, 0, 4);
    expectLine(MLinearEquation(pt(-3, 2), pt(5, 2)), 0, 1, 2);
    // y = 2/3 x - 1 multiplied by 3 is 2x - 3y = 3.
    expectLine(MLinearEquation(MExpression("2/3"), MExpression(-1L)), 2, -3, 3);
    // 1/0 serves as the undefined slope of a vertical line. The intercept 7 is then ignored and x
    // = 0 remains.
    expectLine(MLinearEquation(MExpression(1L) / MExpression(0L), MExpression(7L)), 1, 0, 0);
    // y - 3 = 2(x + 1) rearranges to 2x - y = -5.
    expectLine(MLinearEquation(pt(-1, 3), MExpression(2L)), 2, -1, -5);
    expectLine(MLinearEquation(pt(6, -1), MExpression(1L) / MExpression(0L)), 1, 0, 6);
    expectLine(MLinearEquation(pt(0, 0), MExpression("-1/2")), 1, 2, 0);

    // Coefficient expressions: fractions cleared, anything but a rational constant refused.
    expectLine(MLinearEquation(MExpression("1/2"), MExpression("1/3"), MExpression(1L)), 3, 2, 6);
    expectLine(MLinearEquation(MExpression("-4"), MExpression("6"), MExpression("2")), 2, -3, -1);
    // One refused coefficient clears all three, including the valid 1s beside it.
    expectLine(MLinearEquation(MExpression("sqrt(2)"), MExpression(1L), MExpression(1L)), 0, 0, 0);
    expectLine(MLinearEquation(MExpression("x"), MExpression(1L), MExpression(1L)), 0, 0, 0);
    expectLine(MLinearEquation(MExpression("pi"), MExpression(1L), MExpression(1L)), 0, 0, 0);

    // The left side of lhs = 0.
    expectLine(MLinearEquation(MExpression("2x+3y-6")), 2, 3, 6);
    // -x/2 + 4 = 0 means x = 8. The constant moves to the right side, so it takes the opposite
    // sign of the one in the expression.
    expectLine(MLinearEquation(MExpression("-x/2+4")), 1, 0, 8);
}

// The constant counts only when there is an x or y term: 0 0 1 equals 0 0 5, but 0 2 3 differs
// from 0 2 4.
TEST(MLinearEquation, ComparisonIgnoresConstantsOfEmptyLines)
{
    EXPECT_TRUE(MLinearEquation(0, 0, 1, 0) == MLinearEquation(0, 0, 5, 0));
    EXPECT_FALSE(MLinearEquation(1, 2, 3, 0) == MLinearEquation(1, 2, 4, 0));
    EXPECT_FALSE(MLinearEquation(0, 2, 3, 0) == MLinearEquation(0, 0, 3, 0));
    EXPECT_TRUE(MLinearEquation(0, 2, 3, 0) != MLinearEquation(0, 2, 4, 0));
    MLinearEquation a(1, 2, 3, 0);
    MLinearEquation b(4, 5, 6, 0);
    swap(a, b);
    expectLine(a, 4, 5, 6);
    expectLine(b, 1, 2, 3);
    int ca = 0, cb = 0, cc = 0;
    a.getConstants(ca, cb, cc);
    // Packs the three digits into one number, so two exchanged constants would show as well.
    EXPECT_EQ(ca * 100 + cb * 10 + cc, 456);
}

// For 2x - 3y = 3 the slope is -a/b = 2/3, the y-intercept c/b = -1 and the x-intercept c/a = 3/2.
// A vertical line reports its missing slope as an expression that is not valid.
TEST(MLinearEquation, SlopeInterceptsAndAngles)
{
    const MLinearEquation line(2, -3, 3, 1);
    EXPECT_EQ(line.getSlope(), MExpression("2/3"));
    EXPECT_EQ(value(line.getYIntercept()), -1);
    EXPECT_EQ(line.getXIntercept(), MExpression("3/2"));
    EXPECT_FALSE(MLinearEquation(1, 0, 4, 1).getSlope().isValid());

    struct Row
    {
        long a, b, c;
        int angle;
    };
    // Angles are whole degrees cut toward zero: slope 1/2 is about 26.57 and gives 26, slope -3 is
    // about -71.57 and gives -71. A line with neither x nor y term counts as vertical.
    const Row rows[] = {{1, -1, 0, 45}, {1, 1, 0, -45}, {0, 1, 3, 0}, {1, 0, 2, 90},
                        {0, 0, 0, 90},  {1, -2, 0, 26}, {3, 1, 0, -71}};
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.a << " " << r.b);
        EXPECT_EQ(MLinearEquation(r.a, r.b, r.c, 1).getAngle(), r.angle);
    }
    EXPECT_EQ(angleBetween(MLinearEquation(1, -1, 0, 1), MLinearEquation(1, 1, 0, 1)), 90);
    EXPECT_EQ(angleBetween(MLinearEquation(0, 1, 0, 1), MLinearEquation(1, 0, 0, 1)), 90);
    // The constants play no part: x - y = 0 and x - y = 5 are parallel and give 0.
    EXPECT_EQ(angleBetween(MLinearEquation(1, -1, 0, 1), MLinearEquation(1, -1, 5, 1)), 0);
    // 71 and -71 are 142 apart, that is 38 the other way round.
    EXPECT_EQ(angleBetween(MLinearEquation(3, 1, 0, 1), MLinearEquation(3, -1, 0, 1)), 38);
}

// The printed text is compared, so brackets and dropped coefficients of 1 are part of the check. A
// vertical line cannot be solved for y and falls back to x = 3 / 2 in the first form and 0 = x - 4
// in the second.
TEST(MLinearEquation, EquationForms)
{
    struct Row
    {
        MEquation form;
        const char* want;
    };
    // Takes the place of the variable on the left side. A null pointer keeps the default, y or,
    // for a vertical line, x.
    MExpression t("t+1");
    // The two standard form rows pass 0 as the last argument, since reducing 0 2 4 would turn 2y =
    // 4 into y = 2.
    const Row rows[] = {
        {MLinearEquation(2, -3, 3, 1).getSlopeInterceptForm(nullptr), "y = ((2 / 3) * x) - 1"},
        {MLinearEquation(0, 3, 6, 1).getSlopeInterceptForm(nullptr), "y = 2"},
        {MLinearEquation(2, 0, 3, 1).getSlopeInterceptForm(nullptr), "x = 3 / 2"},
        {MLinearEquation(2, 0, 3, 1).getSlopeInterceptForm(&t), "t + 1 = 3 / 2"},
        {MLinearEquation(2, -1, 0, 1).getSlopeInterceptForm(nullptr), "y = 2 * x"},
        {MLinearEquation(2, -1, -5, 1).getPointSlopeForm(pt(-1, 3)), "y - 3 = 2 (x + 1)"},
        {MLinearEquation(1, -1, -4, 1).getPointSlopeForm(pt(-1, 3)), "y - 3 = x + 1"},
        {MLinearEquation(1, 0, 4, 1).getPointSlopeForm(pt(4, 1)), "0 = x - 4"},
        {MLinearEquation(0, 1, 3, 1).getPointSlopeForm(pt(2, 3)), "y - 3 = 0"},
        {MLinearEquation(0, 2, 4, 0).getStandardForm(), "2y = 4"},
        {MLinearEquation(3, -2, 5, 0).getStandardForm(), "3x - 2y = 5"},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.want);
        EXPECT_EQ(printed(r.form), CString(r.want));
    }
}

// Rebuilds each line from its scrambled equation. Left side minus right side is an expression
// equal to 0, which is the form the one-argument constructor reads. The lines cover the sloping,
// horizontal and vertical cases and one through the origin.
TEST(MLinearEquation, ScrambledFormsAreTheSameLine)
{
    vnSrand(11);
    const MLinearEquation lines[] = {{3, -2, 5, 1}, {0, 4, 7, 1}, {5, 0, -2, 1}, {1, 1, 0, 1}};
    for (const MLinearEquation& line : lines) {
        for (int draw = 0; draw < 40; ++draw) {
            SCOPED_TRACE(testing::Message() << line.m_a << " " << line.m_b << " " << line.m_c << " #" << draw);
            const MEquation scrambled = line.getScrambledForm();
            const MLinearEquation back(scrambled.m_left - scrambled.m_right);
            EXPECT_TRUE(sameLine(back, line)) << QString(printed(scrambled)).toStdString();
        }
    }
}

// A variant must have an x or y term even when the source 0 0 0 has none, and its x coefficient
// must not be negative.
TEST(MLinearEquation, VariantsAreLinesThatDiffer)
{
    vnSrand(5);
    const MLinearEquation lines[] = {{2, -3, 6, 1}, {1, 0, 4, 1}, {0, 1, -2, 1}, {0, 0, 0, 0}};
    // Mode 1 can turn a vertical line into a horizontal one. A single draw need not do so, so the
    // flag records whether it happened at least once.
    bool verticalGaveHorizontal = false;
    for (const MLinearEquation& line : lines) {
        for (int mode : {0, 1}) {
            for (int draw = 0; draw < 60; ++draw) {
                SCOPED_TRACE(testing::Message() << line.m_a << " " << line.m_b << " mode " << mode);
                const MLinearEquation v = line.getVariant(mode);
                EXPECT_TRUE(v.m_a != 0 || v.m_b != 0);
                EXPECT_GE(v.m_a, 0);
                if (mode == 1 && line.m_b == 0 && line.m_a != 0 && v.m_a == 0)
                    verticalGaveHorizontal = true;
            }
        }
    }
    EXPECT_TRUE(verticalGaveHorizontal);

    // The common mistakes of 2x - 3y = 6: another x coefficient, the mirror, x and constant exchanged.
    const MLinearEquation line(2, -3, 6, 1);
    // Reduced like the variants, or == would not match them: -2 -3 6 is held as 2 3 -6, and -6 -3
    // -2 as 6 3 2.
    const MLinearEquation mirror(-2, -3, 6, 1);
    const MLinearEquation exchanged(-6, -3, -2, 1);
    std::set<int> kinds;
    for (int draw = 0; draw < 80; ++draw) {
        const MLinearEquation v = line.getVariant(1);
        SCOPED_TRACE(testing::Message() << v.m_a << " " << v.m_b << " " << v.m_c);
        // Setting the x coefficient to 0 leaves b and c to compare, so a variant passes with
        // whatever x coefficient it has as long as b to c is still -3 to 6.
        const bool otherX = sameLine(MLinearEquation(0, v.m_b, v.m_c, 0), MLinearEquation(0, -3, 6, 0)) ||
                            sameLine(MLinearEquation(0, v.m_b, v.m_c, 0), MLinearEquation(0, 3, -6, 0));
        // The order matters: the mirror 2 3 -6 also keeps the ratio -3 to 6 and would count as
        // kind 0 if otherX were asked first.
        const int kind = v == mirror ? 1 : v == exchanged ? 2 : otherX ? 0 : -1;
        EXPECT_NE(kind, -1);
        kinds.insert(kind);
    }
    EXPECT_EQ(kinds, (std::set<int>{0, 1, 2}));
}

// An axisChance of 100 forces a horizontal or vertical line and 0 rules it out. The coefficients
// must equal those built from the two returned points exactly, not just describe the same line.
TEST(MLinearEquation, RandomLinesKeepToTheirSettings)
{
    vnSrand(23);
    struct Row
    {
        int axisChance, yIntercept, range;
        bool axis;
    };
    const Row rows[] = {{0, 0, 5, false}, {100, 1, 5, true}, {100, 0, 1, true}, {0, 1, 1, false},
                        {0, 0, 0, false}, {0, 0, -3, false}};
    for (const Row& r : rows) {
        for (int draw = 0; draw < 100; ++draw) {
            SCOPED_TRACE(testing::Message() << r.axisChance << " " << r.yIntercept << " " << r.range);
            MOrderedPair p;
            MOrderedPair q;
            const MLinearEquation line = createRandomLine(p, q, r.axisChance, r.yIntercept, r.range);
            // Must hold before the comparison below, because the constructor answers equal points
            // with a vertical line of its own choice.
            ASSERT_FALSE(p == q);
            const MLinearEquation throughPoints(p, q);
            expectLine(line, throughPoints.m_a, throughPoints.m_b, throughPoints.m_c);
            EXPECT_EQ(line.m_a == 0 || line.m_b == 0, r.axis);
            // Ranges of 0 and -3 act as 1, which still leaves room for two different points.
            const int range = std::max(r.range, 1);
            for (const MOrderedPair* point : {&p, &q}) {
                const long x = value(point->m_x);
                const long y = value(point->m_y);
                EXPECT_LE(std::abs(x), range);
                EXPECT_LE(std::abs(y), range);
                EXPECT_EQ(line.m_a * x + line.m_b * y, line.m_c);
            }
            // Only a vertical line may leave the y-axis.
            if (r.yIntercept && line.m_b != 0) {
                EXPECT_EQ(value(p.m_x), 0);
            }
        }
    }
}

// Chance 0 has to give a valid slope other than zero, chance 100 either zero or an undefined
// slope. Both special slopes must turn up within the 200 draws.
TEST(MLinearEquation, RandomSlopes)
{
    vnSrand(3);
    std::set<QString> special;
    for (int draw = 0; draw < 200; ++draw) {
        const MExpression ordinary = getRandSlope(0);
        ASSERT_TRUE(ordinary.isValid());
        EXPECT_FALSE(ordinary.isValue(0));
        const MExpression s = getRandSlope(100);
        special.insert(s.isValid() ? QString(s.print()) : QString("undefined"));
    }
    EXPECT_EQ(special, (std::set<QString>{"0", "undefined"}));
}

// A noSolution of 100 gives parallel lines, kind 35, and a sameLine of 100 gives one line twice,
// kind 30. The other rows give two lines with a single common point, kind 25.
TEST(MLinearEquation, SystemsReportTheirKind)
{
    vnSrand(41);
    struct Row
    {
        int noSolution, sameLine, axis, yIntercept, range, leastAngle;
        int kind;
    };
    const Row rows[] = {
        {100, 0, 0, 0, 5, 0, 35},  {0, 100, 0, 0, 5, 0, 30}, {0, 0, 0, 0, 6, 20, 25}, {0, 0, 100, 1, 5, 0, 25},
        {100, 0, 50, 1, 0, 0, 35}, {0, 0, 0, 0, 2, 45, 25},  {0, 0, 0, 1, 3, 500, 25},
    };
    for (const Row& r : rows) {
        for (int draw = 0; draw < 30; ++draw) {
            SCOPED_TRACE(testing::Message() << "row kind " << r.kind << " range " << r.range << " #" << draw);
            MLinearEquation l1;
            MLinearEquation l2;
            int kind = 0;
            MOrderedPair solution;
            createSystemOfEquations(l1, l2, kind, solution, r.noSolution, r.sameLine, r.axis, r.yIntercept,
                                    r.range, r.leastAngle);
            EXPECT_EQ(kind, r.kind);
            // Read for all kinds, so the solution must hold integers even when the lines have no
            // single common point.
            const long sx = value(solution.m_x);
            const long sy = value(solution.m_y);
            if (kind == 30) {
                EXPECT_TRUE(l1 == l2);
            }
            if (kind == 35) {
                EXPECT_FALSE(l1 == l2);
                // Equal cross products mean equal directions. Together with l1 and l2 being
                // different, this leaves no common point.
                EXPECT_EQ(l1.m_a * l2.m_b, l1.m_b * l2.m_a);
            }
            if (kind == 25) {
                EXPECT_NE(l1.m_a * l2.m_b, l1.m_b * l2.m_a);
                EXPECT_EQ(l1.m_a * sx + l1.m_b * sy, l1.m_c);
                EXPECT_EQ(l2.m_a * sx + l2.m_b * sy, l2.m_c);
                // Beyond what the points can reach the last system drawn stands.
                if (r.leastAngle <= 45) {
                    // The row asking for 500 is skipped, since two lines are at most 90 degrees
                    // apart.
                    EXPECT_GE(angleBetween(l1, l2), r.leastAngle);
                }
            }
        }
    }
}

// The layout is version 1, then a, b and c as four-byte little-endian integers, so -2 appears as
// feffffff.
TEST(MLinearEquation, RecordIsVersionThenThreeInts)
{
    MLinearEquation line(3, -2, 5, 0);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { line.Serialize(ar); });
    EXPECT_EQ(bytes.toHex(), QByteArray("01000000030000" "00feffffff05000000"));
    MLinearEquation back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    expectLine(back, 3, -2, 5);

    // Version 2 is refused before the coefficients are taken over: the three 1s behind it never
    // reach the line, which stays 0 0 0.
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u << 1u << 1u << 1u; });
    MLinearEquation refused;
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { refused.Serialize(ar); }), MArchiveException);
    expectLine(refused, 0, 0, 0);
}

TEST(MLinearEquation, GraphShowsTheLineInItsColour)
{
    struct Row
    {
        const char* name;
        MLinearEquation line;
        int pieces;
    };
    const Row rows[] = {
        {"y = 2x + 1", MLinearEquation(-2, 1, 1, 1), 1},
        {"x = 3", MLinearEquation(1, 0, 3, 1), 1},
        {"no x and no y term", MLinearEquation(0, 0, 5, 0), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The height comes before the width in this call, and the caller has to delete the
        // returned graph.
        std::unique_ptr<MRidorevaGraph> graph(
            row.line.getGraphEx(2880, 4320, 0x00C800, -15, 15, -10, 10, 1, 1, 0, 1, CString("Line graph")));
        ASSERT_NE(graph, nullptr);
        EXPECT_EQ(CString(graph->getName()), CString("Line graph"));
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        graph->getLogicalSize(xMin, xMax, yMin, yMax);
        EXPECT_EQ(xMin, -15);
        EXPECT_EQ(yMax, 10);
        double height = 0, width = 0;
        graph->getPhysicalSize(height, width);
        EXPECT_EQ(height, 2880);
        EXPECT_EQ(width, 4320);
        EXPECT_NE(graph->getXAxis(), nullptr);
        // With neither x nor y term there is no curve to find. The cast then yields null, and the
        // row must end before parts are looked up.
        auto* curve = dynamic_cast<MShape*>(graph->getElement("Curve", 0));
        if (row.pieces == 0) {
            EXPECT_EQ(curve, nullptr);
            continue;
        }
        ASSERT_NE(curve, nullptr);
        const QList<MSimplePolyLine*> parts = curve->findElementsByType<MSimplePolyLine>();
        ASSERT_EQ(parts.size(), row.pieces);
        EXPECT_EQ(parts.first()->m_style.getColorRef(), 0x00C800u);
    }
}
// lowestTerms goes further than the constructor. The constructor turns -4 0 0 into 4 0 0 without
// dividing and leaves the sign of a lone negative b, while lowestTerms brings -3 0 0 to 1 0 0 and
// 0 -1 -5 to 0 1 5.
TEST(MLinearEquation, LowestTermsAndSameLine)
{
    struct Row
    {
        const char* name;
        long a, b, c;
        long lowest[3];
    } const rows[] = {
        {"negative lone x", -3, 0, 0, {1, 0, 0}},
        {"negative lone y", 0, -1, -5, {0, 1, 5}},
        {"common factor", 4, -6, 8, {2, -3, 4}},
        {"leading sign", -2, 4, 0, {1, -2, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MLinearEquation line(row.a, row.b, row.c, 1);
        const MLinearEquation lowest = line.lowestTerms();
        EXPECT_EQ(lowest.m_a, row.lowest[0]);
        EXPECT_EQ(lowest.m_b, row.lowest[1]);
        EXPECT_EQ(lowest.m_c, row.lowest[2]);
        EXPECT_TRUE(line.isSameLine(MLinearEquation(row.lowest[0] * 3, row.lowest[1] * 3, row.lowest[2] * 3, 0)));
        // One more in the constant gives a parallel line, such as 2 -3 5 beside 2 -3 4.
        EXPECT_FALSE(line.isSameLine(MLinearEquation(row.lowest[0], row.lowest[1], row.lowest[2] + 1, 0)));
    }
}

