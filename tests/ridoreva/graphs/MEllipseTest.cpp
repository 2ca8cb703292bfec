/*
 * Checks MEllipse against worked examples, from construction to drawing and storage. Most tests
 * build an ellipse from text expressions through the helpers below and compare its centre, axes,
 * foci and equation exactly, so radicals such as sqrt(5) never pass through rounding. Others read
 * the same ellipse back from its general coefficients or its stored record, put it on a graph and
 * compare the curve with the conic. The random tests set the seed before building, so a failure
 * can be repeated from the seed in its trace.
 */
#include "ridoreva/graphs/MEllipse.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The first semi-axis runs along x and the second along y, whichever is longer; "2", "5" therefore
// gives an upright ellipse. Text arguments let a caller pass fractions and roots as exact
// expressions.
MEllipse ellipseOf(const char* h, const char* k, const char* a, const char* b)
{
    return MEllipse(pairOf(h, k), MExpression(a), MExpression(b));
}

// Equality is tested on the expressions themselves, not on decimals. The failure text prints both
// coordinates, since the combined condition alone would not show which one differs.
void expectPairIs(const MOrderedPair& actual, const char* x, const char* y)
{
    EXPECT_TRUE(actual.m_x == MExpression(x) && actual.m_y == MExpression(y))
        << "(" << conicText(actual.m_x) << ", " << conicText(actual.m_y) << ") instead of (" << x << ", " << y << ")";
}

// EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. An
// expression without a decimal value marks the test as failed, and the caller carries on with
// whatever v holds, which starts as 0.
double numberOf(const MExpression& e)
{
    double v = 0;
    EXPECT_TRUE(e.asDecimal(v, 0, 0)) << conicText(e);
    return v;
}

} // namespace

TEST(MEllipse, CentreAndSemiAxesGiveEveryProperty)
{
    MEllipse ellipse = ellipseOf("1", "-2", "3", "2");
    ASSERT_TRUE(ellipse.isValid());
    // From (x-1)^2/9 + (y+2)^2/4 = 1, multiplying by 36 gives 4x^2 - 8x + 9y^2 + 36y + 4 = 0. The
    // list is ordered x^2, x, y^2, y, constant, the same order the five-argument constructor
    // takes.
    expectCoefficients(ellipse, {4, -8, 9, 36, 4, 0});
    EXPECT_TRUE(ellipse.getASquared() == MExpression(9));
    EXPECT_TRUE(ellipse.getBSquared() == MExpression(4));
    EXPECT_EQ(text(ellipse.getOrientationOfMajorAxis()), "horizontal");
    EXPECT_EQ(text(ellipse.getOrientationOfMinorAxis()), "vertical");
    EXPECT_EQ(text(ellipse.getConicSectionName()), "Ellipse");
    MOrderedPair v1, v2;
    ellipse.getVertices(v1, v2);
    // The vertex on the positive side comes first: 1 + 3 = 4, then 1 - 3 = -2. Covertices and foci
    // follow the same order.
    expectPairIs(v1, "4", "-2");
    expectPairIs(v2, "-2", "-2");
    ellipse.getCovertices(v1, v2);
    expectPairIs(v1, "1", "0");
    expectPairIs(v2, "1", "-4");
    // c^2 is the difference of the squared semi-axes, 9 - 4 = 5, and the root has to stay
    // unevaluated for the foci to compare equal below.
    EXPECT_TRUE(ellipse.getC() == MExpression("sqrt(5)"));
    ellipse.getFoci(v1, v2);
    expectPairIs(v1, "1+sqrt(5)", "-2");
    expectPairIs(v2, "1-sqrt(5)", "-2");
    EXPECT_TRUE(ellipse.getEccentricity() == MExpression("sqrt(5)/3")) << conicText(ellipse.getEccentricity());
    // The latus rectum is twice the square of the short semi-axis over the long one: 2 * 4 / 3.
    EXPECT_TRUE(ellipse.getLengthOfLatusRectum() == MExpression("8/3"));
    EXPECT_TRUE(ellipse.getLengthOfMajorAxis() == MExpression(6));
    EXPECT_TRUE(ellipse.getLengthOfMinorAxis() == MExpression(4));
    EXPECT_TRUE(ellipse.getWidth() == MExpression(6));
    EXPECT_TRUE(ellipse.getHeight() == MExpression(4));
    EXPECT_TRUE(ellipse.getAConstant() == MExpression(3));
    EXPECT_TRUE(ellipse.getBConstant() == MExpression(2));
    EXPECT_TRUE(ellipse.getCConstantSquared() == MExpression(5));

    const MEquation standard = ellipse.getStandardForm();
    // Subtracting the centre's y of -2 has to print as y + 2, not as a double minus.
    EXPECT_EQ(text(standard.m_left.print()), "(((x - 1) ^ 2) / 9) + (((y + 2) ^ 2) / 4)");
    EXPECT_TRUE(standard.m_right == g_ExpNum_1);
    EXPECT_TRUE(ellipse.getTypicalEquation() == standard);
    // A zero centre coordinate drops out of the brackets and a denominator of 1 drops its
    // fraction, while the brackets around x and y remain.
    EXPECT_EQ(text(ellipseOf("0", "0", "1", "2").getStandardForm().m_left.print()), "((x) ^ 2) + (((y) ^ 2) / 4)");

    // Recomputed from the coefficients every value agrees with the given ones.
    MEllipse fresh(MExpression(4), MExpression(-8), MExpression(9), MExpression(36), MExpression(4));
    // Completing the square on 4x^2 - 8x and 9y^2 + 36y has to lead back to the centre (1, -2).
    expectPairIs(fresh.getCenter(), "1", "-2");
    EXPECT_TRUE(fresh.getA() == MExpression(3));
    EXPECT_TRUE(fresh.getB() == MExpression(2));
    EXPECT_TRUE(fresh.getEccentricity() == MExpression("sqrt(5)/3"));
}

TEST(MEllipse, VerticalAndEqualAxes)
{
    MEllipse tall = ellipseOf("0", "1", "2", "5");
    EXPECT_EQ(text(tall.getOrientationOfMajorAxis()), "vertical");
    MOrderedPair v1, v2;
    tall.getVertices(v1, v2);
    // With the long semi-axis along y the vertices move in y: 1 + 5 = 6 and 1 - 5 = -4.
    expectPairIs(v1, "0", "6");
    expectPairIs(v2, "0", "-4");
    tall.getFoci(v1, v2);
    // Here c^2 is 25 - 4 = 21, so the larger square comes first in the difference whichever way
    // the ellipse lies.
    expectPairIs(v1, "0", "1+sqrt(21)");
    // The roles of the semi-axes swap with the orientation: 2 * 4 / 5, not 2 * 25 / 2.
    EXPECT_TRUE(tall.getLengthOfLatusRectum() == MExpression("8/5"));

    // A circle held as an ellipse counts as vertical with both foci at the centre.
    MEllipse round = ellipseOf("2", "3", "4", "4");
    ASSERT_TRUE(round.isValid());
    EXPECT_EQ(text(round.getOrientationOfMajorAxis()), "vertical");
    EXPECT_TRUE(round.getC() == g_ExpNum_0);
    EXPECT_TRUE(round.getEccentricity() == g_ExpNum_0);
    round.getFoci(v1, v2);
    expectPairIs(v1, "2", "3");
    expectPairIs(v2, "2", "3");
    round.getVertices(v1, v2);
    // Since the tie counts as vertical, the vertices lie above and below the centre: 3 + 4 = 7 and
    // 3 - 4 = -1.
    expectPairIs(v1, "2", "7");
    expectPairIs(v2, "2", "-1");
}

TEST(MEllipse, InvalidEllipsesAnswerWithFixedValues)
{
    struct Row
    {
        const char* name;
        MEllipse ellipse;
    };
    // Four ways to be invalid: nothing set, x^2 - y^2 = 1 which is a hyperbola, x^2 + 4y^2 = -4
    // which no real point satisfies, and an ellipse with no width.
    const Row rows[] = {
        {"new", MEllipse()},
        {"opposite signs", MEllipse(MExpression(1), MExpression(0), MExpression(-1), MExpression(0), MExpression(-1))},
        {"no real points", MEllipse(MExpression(1), MExpression(0), MExpression(4), MExpression(0), MExpression(4))},
        {"zero semi-axis", ellipseOf("1", "1", "0", "2")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MEllipse ellipse = row.ellipse;
        EXPECT_FALSE(ellipse.isValid());
        EXPECT_EQ(text(ellipse.getOrientationOfMajorAxis()), "Invalid Ellipse");
        // Eccentricity and latus rectum answer -1, a value no real ellipse can have, whereas
        // lengths and the centre answer 0.
        EXPECT_TRUE(ellipse.getEccentricity() == g_ExpNum_Neg_1);
        EXPECT_TRUE(ellipse.getLengthOfLatusRectum() == g_ExpNum_Neg_1);
        EXPECT_TRUE(ellipse.getLengthOfMajorAxis() == g_ExpNum_0);
        expectPairIs(ellipse.getCenter(), "0", "0");
        // The pair (7, 7) is a marker. An invalid ellipse has to leave the output arguments as
        // they were, so callers must not rely on them being filled.
        MOrderedPair kept = pairOf("7", "7");
        MOrderedPair other = kept;
        ellipse.getVertices(kept, other);
        ellipse.getFoci(kept, other);
        expectPairIs(kept, "7", "7");
        const MEquation standard = ellipse.getStandardForm();
        EXPECT_TRUE(standard.m_left == g_ExpNum_0 && standard.m_right == g_ExpNum_0);
        EXPECT_EQ(ellipse.drawOnGraph(2880.0), nullptr);
        MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
        EXPECT_EQ(ellipse.drawOnGraph(&plane), nullptr);
        ellipse.addCenterToGraph(&plane, 0, 0xFF);
        ellipse.addFociToGraph(&plane, 0, 0xFF);
        // Neither the refused curve nor the centre and foci calls may leave an element behind on
        // the plane.
        EXPECT_EQ(plane.count(), 0);
        // The window is made large so that size cannot be the reason for the refusal.
        EXPECT_FALSE(ellipse.willFitOnGraph(1000));
    }
    MEllipse flat;
    // A zero semi-axis is reported by the return value 0 and the object stays invalid; the same
    // object can then be given proper axes, which returns 1.
    EXPECT_EQ(flat.createEllipse(pairOf("0", "0"), MExpression(0), MExpression(3), 1), 0);
    EXPECT_FALSE(flat.isValid());
    EXPECT_EQ(flat.createEllipse(pairOf("0", "0"), MExpression(2), MExpression(3), 1), 1);
    // A negative semi-axis is the same ellipse.
    MEllipse negative = ellipseOf("0", "0", "-3", "2");
    // The sign is dropped when the axis is taken in, so getA returns 3 for -3.
    EXPECT_TRUE(negative.getA() == MExpression(3));
}

TEST(MEllipse, FittingAndDrawingOnAWindow)
{
    MEllipse ellipse = ellipseOf("1", "-2", "3", "2");
    for (int n = 0; n <= 10; ++n) {
        SCOPED_TRACE(n);
        // The ellipse spans x -2..4 and y -4..0, so its farthest reach is 4. A window of 4 would
        // only touch it and is refused; 5 is the first that leaves room.
        EXPECT_EQ(ellipse.willFitOnGraph(n) != 0, n >= 5);
    }
    // This overload makes a new graph that the caller owns, hence the unique_ptr.
    std::unique_ptr<MRidorevaGraph> graph(ellipse.drawOnGraph(2880.0));
    ASSERT_TRUE(graph);
    int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    graph->getLogicalSize(xMin, xMax, yMin, yMax);
    // x -3..5 and y -5..1, evened out by a unit each way on y.
    EXPECT_EQ(xMin, -3);
    EXPECT_EQ(xMax, 5);
    EXPECT_EQ(yMin, -6);
    EXPECT_EQ(yMax, 2);

    struct Row
    {
        const char* name;
        int xMax;
        bool drawn;
    };
    // The right end of the ellipse is at x = 4. Unlike willFitOnGraph, drawing on an existing
    // plane accepts a curve that touches the edge, and a window ending at 3 cuts it off.
    const Row rows[] = {{"inside", 6, true}, {"touching", 4, true}, {"crossing", 3, false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MRidorevaGraph plane(-10, row.xMax, -10, 10, 2880, 2880, CString(), 0);
        EXPECT_EQ(ellipse.drawOnGraph(&plane) != nullptr, row.drawn);
    }

    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
    ellipse.addCenterToGraph(&plane, 0, 0x00FF00);
    ellipse.addVerticesToGraph(&plane, 0, 0x00FF00);
    ellipse.addCoverticesToGraph(&plane, 0, 0x00FF00);
    ellipse.addFociToGraph(&plane, 0, 0x00FF00);
    const QList<MPointElement*> dots = plane.findElementsByType<MPointElement>();
    // One centre plus two vertices, two covertices and two foci makes seven separate dots; none
    // coincide for this ellipse.
    ASSERT_EQ(dots.size(), 7);
    EXPECT_EQ(dots[0]->m_style.getColorRef(), 0x00FF00u);
}

TEST(MEllipse, DrawnCurveLiesOnTheEllipse)
{
    // The rows cover a wide ellipse, an upright one with a fractional centre and an irrational
    // semi-axis, and a very flat one.
    const char* rows[][4] = {{"1", "-2", "3", "2"}, {"-1/2", "1", "2", "sqrt(10)"}, {"0", "0", "6", "1"}};
    FigureSheet sheet(960, 340);
    int left = 10;
    for (const auto& row : rows) {
        SCOPED_TRACE(row[3]);
        MEllipse ellipse = ellipseOf(row[0], row[1], row[2], row[3]);
        std::unique_ptr<MRidorevaGraph> graph(ellipse.drawOnGraph(4320.0));
        ASSERT_TRUE(graph);
        ellipse.addFociToGraph(graph.get(), 0, 0x0000C8);
        ellipse.addVerticesToGraph(graph.get(), 0, 0x00A000);
        const QList<MSimpleEllipse*> curves = graph->findElementsByType<MSimpleEllipse>();
        // The foci and vertices were added to the same graph, so this also shows that they do not
        // count as further curves.
        ASSERT_EQ(curves.size(), 1);
        expectCurveOnConic(*graph, *curves[0], ellipse, 15);
        sheet.drawAt(*graph, left, 10);
        // Three places of 320 fill the 960 width of the sheet, starting at 10, 330 and 650.
        left += 320;
    }
    EXPECT_TRUE(sheet.save("conics", "ellipses.png"));
}

TEST(MEllipse, RecordAndCache)
{
    MEllipse ellipse = ellipseOf("1/2", "-2", "3", "sqrt(2)");
    const QByteArray record = storeBytes([&](CArchive& ar) { ellipse.Serialize(ar); });
    // The record ends in the number 1, stored as four bytes with the lowest first.
    EXPECT_EQ(record.right(4).toHex(), QByteArray("01000000"));
    MEllipse loaded;
    EXPECT_EQ(loadBytes(record, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    expectPairIs(loaded.getCenter(), "1/2", "-2");
    EXPECT_TRUE(loaded.getA() == MExpression(3));
    EXPECT_TRUE(loaded.getB() == MExpression("sqrt(2)"));
    const MEllipse copy = loaded;
    // A copy of a copy must still work out c from its own axes: 9 - 2 = 7.
    EXPECT_TRUE(MEllipse(copy).getC() == MExpression("sqrt(7)"));

    const QByteArray future = storeBytes([&](CArchive& ar) {
        // The ellipse's own number comes straight after the base class record. Writing a valid
        // base and then 2 makes sure the refusal comes from MEllipse and not from the base.
        ellipse.MConicSection::Serialize(ar);
        ar << 2u;
    });
    MEllipse refused;
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { refused.Serialize(ar); }), MArchiveException);

    CRuntimeClass* classRecord = globalObjectMapLookup("MEllipse");
    ASSERT_TRUE(classRecord);
    EXPECT_EQ(text(classRecord->GetBaseClassName()), "MConicSection");
    // Create hands back a new object through the base pointer, and the cast confirms that the
    // registered name leads to the right class.
    std::unique_ptr<CObject> made(classRecord->Create());
    EXPECT_TRUE(dynamic_cast<MEllipse*>(made.get()));

    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
    // Passing the ellipse as its base type checks that the plane finds out the kind of conic by
    // itself and names it in the sentence.
    MConicSection& conic = ellipse;
    ASSERT_TRUE(plane.addGraphElement(conic));
    EXPECT_NE(text(plane.getContentSentence()).find("an ellipse"), std::string::npos)
        << text(plane.getContentSentence());
}

TEST(MEllipse, RandomEllipsesKeepTheirOptions)
{
    struct Row
    {
        const char* name;
        int range, verticalPercent, centerAtOrigin, wholeNumbersOnly, maxCoefficient, pythagorean;
    };
    // The rows vary one or two options at a time. Percentages of 0 and 100 fix the orientation, so
    // it can be checked; with 50 either result is accepted.
    const Row rows[] = {
        {"default", 0, 50, 0, 0, 0, 0},         {"small window", 5, 0, 0, 0, 0, 0},
        {"range 4", 4, 100, 0, 0, 0, 0},        {"whole", 10, 50, 0, 1, 0, 0},
        {"origin, capped", 8, 50, 1, 0, 400, 0}, {"triple", 5, 50, 0, 0, 0, 1},
        {"triple at origin", 15, 100, 1, 0, 30000, 1},
    };
    for (const Row& row : rows) {
        for (unsigned seed = 1; seed <= 25; ++seed) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            vnSrand(seed);
            MEllipse ellipse = createRandomEllipse(row.range, row.verticalPercent, row.centerAtOrigin,
                                                   row.wholeNumbersOnly, row.maxCoefficient, row.pythagorean);
            ASSERT_TRUE(ellipse.isValid());
            MExpression a, d, c, e, f;
            ellipse.getCoefficients(a, d, c, e, f);
            // Equal signs on the x^2 and y^2 coefficients and a negative discriminant are what set
            // an ellipse apart from the other conics.
            EXPECT_GT(numberOf(a) * numberOf(c), 0);
            EXPECT_LT(numberOf(ellipse.getDescriminant()), 0);
            // A cap of 0 stands for no limit, so the size of the coefficients is left unchecked
            // there.
            if (row.maxCoefficient > 0) {
                EXPECT_LE(ellipse.getLargestAbsoluteValueCoefficient(), row.maxCoefficient);
            }
            if (row.verticalPercent == 100) {
                EXPECT_EQ(text(ellipse.getOrientationOfMajorAxis()), "vertical");
            }
            if (row.verticalPercent == 0) {
                EXPECT_EQ(text(ellipse.getOrientationOfMajorAxis()), "horizontal");
            }
            if (row.centerAtOrigin)
                expectPairIs(ellipse.getCenter(), "0", "0");
            // With this option c must be whole, which for whole semi-axes means a Pythagorean
            // triple. The window is not checked for these rows.
            if (row.pythagorean) {
                long whole = 0;
                EXPECT_TRUE(ellipse.getC().isInteger(whole)) << conicText(ellipse.getC());
            } else if (row.range >= 4) {
                // A requested range of 4 is checked against a window of 5; larger ranges are taken
                // as given, and the default row with 0 is skipped.
                const int range = row.range == 4 ? 5 : row.range;
                EXPECT_TRUE(ellipse.willFitOnGraph(range));
            }
            if (row.wholeNumbersOnly) {
                long whole = 0;
                EXPECT_TRUE(ellipse.getA().isInteger(whole) && ellipse.getB().isInteger(whole));
                EXPECT_TRUE(ellipse.getCenter().m_x.isInteger(whole) && ellipse.getCenter().m_y.isInteger(whole));
            }
            MOrderedPair p1, p2;
            ellipse.getVertices(p1, p2);
            // Putting the end points of both axes into the equation must give exactly 0, which
            // ties the coefficients to the centre and semi-axes.
            EXPECT_TRUE(exactValueAt(ellipse, p1) == g_ExpNum_0 && exactValueAt(ellipse, p2) == g_ExpNum_0);
            ellipse.getCovertices(p1, p2);
            EXPECT_TRUE(exactValueAt(ellipse, p1) == g_ExpNum_0 && exactValueAt(ellipse, p2) == g_ExpNum_0);

            // The alteration works on a copy because the original is still drawn below.
            MEllipse variant = ellipse;
            variant.randomlyAlter();
            EXPECT_TRUE(variant.isValid());
            // Drawing is done for seeds 5, 10, 15, 20 and 25, five times per row, to keep the run
            // short.
            if (seed % 5 == 0) {
                std::unique_ptr<MRidorevaGraph> graph(ellipse.drawOnGraph(4320.0));
                ASSERT_TRUE(graph);
                const QList<MSimpleEllipse*> curves = graph->findElementsByType<MSimpleEllipse>();
                ASSERT_EQ(curves.size(), 1);
                expectCurveOnConic(*graph, *curves[0], ellipse, 15);
            }
        }
    }
    // The only triple within 5 is (3, 4, 5).
    for (unsigned seed = 1; seed <= 20; ++seed) {
        vnSrand(seed);
        MEllipse ellipse = createRandomEllipse(5, 0, 1, 0, 0, 1);
        // Zero percent vertical puts the 5 along x, so a^2 is 25 and b is 3 or 4 depending on the
        // seed.
        EXPECT_TRUE(ellipse.getASquared() == MExpression(25));
        const double b2 = numberOf(ellipse.getBSquared());
        EXPECT_TRUE(b2 == 16 || b2 == 9) << b2;
    }
}

TEST(MEllipse, VariantsAreValidAndUsuallyDifferent)
{
    MEllipse ellipse = ellipseOf("1", "-2", "3", "2");
    int different = 0;
    for (unsigned seed = 1; seed <= 200; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MEllipse variant = ellipse;
        variant.randomlyAlter();
        ASSERT_TRUE(variant.isValid());
        int s1, s2, s3, t1, t2, t3;
        ellipse.getSignature(s1, s2, s3);
        variant.getSignature(t1, t2, t3);
        // Each comparison adds 1 when at least one of the three signature numbers differs.
        different += s1 != t1 || s2 != t2 || s3 != t3;
    }
    // An alteration may now and then give the same signature again, so the test asks for more than
    // 150 of 200 instead of all.
    EXPECT_GT(different, 150);
}
