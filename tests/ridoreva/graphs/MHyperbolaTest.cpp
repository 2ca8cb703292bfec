/*
 * Checks conic geometry built either from a centre, two semi-axes and an opening flag or straight
 * from coefficients, then follows the same objects into drawing, random generation and storage.
 * Algebraic answers are compared exactly as expressions, while drawn shapes are turned back from
 * twips into graph coordinates, or measured against the curve, and compared within a tolerance.
 * The small helpers at the top build a hyperbola from text and reduce a drawn shape to the control
 * points of its two lobes. Invalid input is expected to give fixed answers, not exceptions; the
 * one throwing case is a stored record with a number that is refused. The random tests seed the
 * shared generator before creating their hyperbolas, so the order of the random calls matters for
 * repeatable results.
 */
#include "ridoreva/graphs/MHyperbola.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MBezierFigure.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

// The first semi-axis belongs to x and the second to y, whichever way the curve opens. The flag
// decides which squared term is positive: 1 gives left/right, 0 gives up/down. So ("0", "0", "4",
// "3", 0) is y^2/9-x^2/16=1, with its vertices 3 away from the centre, not 4.
MHyperbola hyperbolaOf(const char* h, const char* k, const char* a, const char* b, int leftRight)
{
    return MHyperbola(pairOf(h, k), MExpression(a), MExpression(b), leftRight);
}

// Both coordinates are tested in one expectation, so a failure prints the whole pair beside the
// expected text. The comparison is between expressions, which lets roots such as 1+sqrt(13) be
// checked without rounding.
void hyperbolaExpectPairIs(const MOrderedPair& actual, const char* x, const char* y)
{
    EXPECT_TRUE(actual.m_x == MExpression(x) && actual.m_y == MExpression(y))
        << "(" << conicText(actual.m_x) << ", " << conicText(actual.m_y) << ") instead of (" << x << ", " << y
        << ")";
}

// Every lobe of the drawn shape: its pieces in twips.
std::vector<std::vector<MPoint>> lobesOf(MShape* drawn)
{
    // A null shape yields an empty list, so a caller that checks for two lobes reports a failed
    // count and does not dereference null.
    std::vector<std::vector<MPoint>> lobes;
    if (!drawn)
        return lobes;
    for (MBezierFigure* lobe : drawn->findElementsByType<MBezierFigure>()) {
        std::vector<MPoint> points;
        lobe->simpleBezierFigure()->getActivePointArray(points);
        lobes.push_back(points);
    }
    return lobes;
}

// The ASSERT macros return from the enclosing function, which is why this returns void. A failure
// here leaves this helper but not the test that called it. Adjoining cubic pieces share an end
// point, so 32 pieces must give 3 * 32 + 1 = 97 points.
void expectLobesOnHyperbola(MRidorevaGraph& graph, MShape* drawn, const MHyperbola& hyperbola, int pieces)
{
    const auto lobes = lobesOf(drawn);
    ASSERT_EQ(lobes.size(), 2u);
    for (const auto& lobe : lobes) {
        ASSERT_EQ(int(lobe.size()), 3 * pieces + 1);
        // One pixel at 96 per inch is 15 twips.
        expectPiecesOnConic(graph, lobe.data(), pieces, hyperbola, 15);
    }
}

} // namespace

TEST(MHyperbola, CentreAndSemiAxesGiveEveryProperty)
{
    MHyperbola hyperbola = hyperbolaOf("1", "-2", "3", "2", 1);
    ASSERT_TRUE(hyperbola.isValid());
    // Multiplying (x-1)^2/9-(y+2)^2/4=1 by 36 gives 4x^2-8x-9y^2-36y-68=0. The expected list
    // therefore runs x squared, x, y squared, y, constant, the same order as the five-argument
    // constructor, followed by a sixth coefficient that is zero here.
    expectCoefficients(hyperbola, {4, -8, -9, -36, -68, 0});
    EXPECT_EQ(text(hyperbola.getDirectionOfOpening()), "left/right");
    EXPECT_EQ(text(hyperbola.getOrientationOfTransverseAxis()), "horizontal");
    EXPECT_EQ(text(hyperbola.getOrientationOfConjugateAxis()), "vertical");
    EXPECT_EQ(text(hyperbola.getConicSectionName()), "Hyperbola");
    MOrderedPair p1, p2;
    hyperbola.getVertices(p1, p2);
    hyperbolaExpectPairIs(p1, "4", "-2");
    hyperbolaExpectPairIs(p2, "-2", "-2");
    hyperbola.getEndpointsOfConjugateAxis(p1, p2);
    hyperbolaExpectPairIs(p1, "1", "0");
    hyperbolaExpectPairIs(p2, "1", "-4");
    // The foci lie c from the centre along the transverse axis, with c^2 = 9 + 4 = 13. The
    // eccentricity below is c over the transverse semi-axis, sqrt(13)/3, and the latus rectum is 2
    // * 4 / 3 = 8/3.
    hyperbola.getFoci(p1, p2);
    hyperbolaExpectPairIs(p1, "1+sqrt(13)", "-2");
    hyperbolaExpectPairIs(p2, "1-sqrt(13)", "-2");
    EXPECT_TRUE(hyperbola.getEccentricity() == MExpression("sqrt(13)/3"))
        << conicText(hyperbola.getEccentricity());
    EXPECT_TRUE(hyperbola.getLengthOfLatusRectum() == MExpression("8/3"));
    EXPECT_TRUE(hyperbola.getLengthOfTransverseAxis() == MExpression(6));
    EXPECT_TRUE(hyperbola.getLengthOfConjugateAxis() == MExpression(4));
    EXPECT_TRUE(hyperbola.getDifferenceInDistanceToTheFoci() == MExpression(6));
    EXPECT_TRUE(hyperbola.getWidthOfCentralRectangle() == MExpression(6));
    EXPECT_TRUE(hyperbola.getHeightOfCentralRectangle() == MExpression(4));
    // The rectangle is 6 wide and 4 high, so its perimeter is 2 * (6 + 4) = 20.
    EXPECT_TRUE(hyperbola.getPerimeterOfCentralRectangle() == MExpression(20));
    MEquation first;
    MEquation second;
    // Both lines pass through the centre (1, -2) with slopes 2/3 and -2/3. The constants follow as
    // -2 - 2/3 = -8/3 and -2 + 2/3 = -4/3. The order of the two outputs matters: the rising line
    // comes first.
    hyperbola.getAsymptotes(first, second);
    EXPECT_TRUE(first.m_right == MExpression("(2/3)x-8/3")) << conicText(first.m_right);
    EXPECT_TRUE(second.m_right == MExpression("-(2/3)x-4/3")) << conicText(second.m_right);
    const MEquation standard = hyperbola.getStandardForm();
    EXPECT_TRUE(standard.m_left == MExpression("(x-1)^2/9-(y+2)^2/4")) << conicText(standard.m_left);
    EXPECT_TRUE(standard.m_right == g_ExpNum_1);
    EXPECT_TRUE(hyperbola.getTypicalEquation() == standard);
    int s1 = 0, s2 = 0, s3 = 0;
    hyperbola.getSignature(s1, s2, s3);
    EXPECT_EQ(s1, 90040);
    EXPECT_EQ(s2, 980);
    EXPECT_EQ(s3, 1);

    // Every sign flipped: normalised back, and the cache computed afresh gives the same answers.
    MHyperbola flipped(MExpression(-4), MExpression(8), MExpression(9), MExpression(36), MExpression(68));
    expectCoefficients(flipped, {4, -8, -9, -36, -68, 0});
    EXPECT_TRUE(flipped.opensLeftRight());
    hyperbolaExpectPairIs(flipped.getCenter(), "1", "-2");
    EXPECT_TRUE(flipped.getA() == MExpression(3) && flipped.getB() == MExpression(2));
    flipped.getSignature(s1, s2, s3);
    EXPECT_EQ(s1, 90040);
}

TEST(MHyperbola, UpDownHyperbolaUsesTheVerticalSemiAxis)
{
    MHyperbola hyperbola = hyperbolaOf("0", "0", "4", "3", 0);
    // With the flag at 0 the equation is y^2/9-x^2/16=1, or -9x^2+16y^2-144=0. The leading
    // coefficient stays negative, so normalising the sign must not simply force the x squared term
    // to be positive.
    expectCoefficients(hyperbola, {-9, 0, 16, 0, -144, 0});
    EXPECT_EQ(text(hyperbola.getDirectionOfOpening()), "up/down");
    EXPECT_TRUE(hyperbola.opensUpDown());
    MOrderedPair p1, p2;
    hyperbola.getVertices(p1, p2);
    hyperbolaExpectPairIs(p1, "0", "3");
    hyperbolaExpectPairIs(p2, "0", "-3");
    hyperbola.getFoci(p1, p2);
    hyperbolaExpectPairIs(p1, "0", "5");
    hyperbolaExpectPairIs(p2, "0", "-5");
    hyperbola.getEndpointsOfConjugateAxis(p1, p2);
    hyperbolaExpectPairIs(p1, "4", "0");
    hyperbolaExpectPairIs(p2, "-4", "0");
    // The roles of the semi-axes swap here: c is sqrt(16 + 9) = 5, and it is divided by the
    // vertical 3. The latus rectum becomes 2 * 16 / 3 = 32/3, and the conjugate axis is the longer
    // one at 8.
    EXPECT_TRUE(hyperbola.getEccentricity() == MExpression("5/3"));
    EXPECT_TRUE(hyperbola.getLengthOfLatusRectum() == MExpression("32/3"));
    EXPECT_TRUE(hyperbola.getLengthOfTransverseAxis() == MExpression(6));
    EXPECT_TRUE(hyperbola.getLengthOfConjugateAxis() == MExpression(8));
    EXPECT_TRUE(hyperbola.getStandardForm().m_left == MExpression("y^2/9-x^2/16"));
    int s1 = 0, s2 = 0, s3 = 0;
    hyperbola.getSignature(s1, s2, s3);
    EXPECT_EQ(s2, 0);
    EXPECT_EQ(s3, 0);

    // From coefficients, without any cached value.
    MHyperbola loaded(MExpression(-9), MExpression(0), MExpression(16), MExpression(0), MExpression(-144));
    // The squares must be recovered from the coefficients: 144/9 = 16 goes with x and 144/16 = 9
    // with y, which gives c = 5 again.
    EXPECT_TRUE(loaded.getASquared() == MExpression(16));
    EXPECT_TRUE(loaded.getBSquared() == MExpression(9));
    EXPECT_TRUE(loaded.getC() == MExpression(5));

    MHyperbola unit = hyperbolaOf("0", "0", "1", "1", 1);
    EXPECT_TRUE(unit.getStandardForm().m_left == MExpression("x^2-y^2"));
    EXPECT_TRUE(unit.getEccentricity() == MExpression("sqrt(2)"));
}

TEST(MHyperbola, InvalidCoefficientsAnswerWithTheirErrors)
{
    struct Row
    {
        const char* name;
        long a, d, c, e, f;
    };
    // The rows fail for different reasons: x^2-y^2=0 is a pair of lines, x^2+4y^2=4 is an ellipse,
    // and the last two lack one squared term and are parabolas.
    const Row rows[] = {{"crossing lines", 1, 0, -1, 0, 0},
                        {"same signs", 1, 0, 4, 0, -4},
                        {"no x squared", 0, 1, -1, 0, 1},
                        {"no y squared", 1, 0, 0, 1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MHyperbola hyperbola(MExpression(row.a), MExpression(row.d), MExpression(row.c), MExpression(row.e),
                             MExpression(row.f));
        EXPECT_FALSE(hyperbola.isValid());
        EXPECT_EQ(text(hyperbola.getDirectionOfOpening()), "Error 6691");
        EXPECT_EQ(text(hyperbola.getOrientationOfTransverseAxis()), "Error 6692");
        EXPECT_EQ(text(hyperbola.getOrientationOfConjugateAxis()), "Error 6693");
        // Invalid input has distinct fallback answers that callers can meet: -1 for eccentricity
        // and latus rectum, 0 for the transverse axis, the origin for the centre and 0 = 0 for the
        // standard form. The opening test answers up/down even though the direction text is an
        // error.
        EXPECT_TRUE(hyperbola.getEccentricity() == MExpression(-1));
        EXPECT_TRUE(hyperbola.getLengthOfLatusRectum() == MExpression(-1));
        EXPECT_TRUE(hyperbola.getLengthOfTransverseAxis() == g_ExpNum_0);
        hyperbolaExpectPairIs(hyperbola.getCenter(), "0", "0");
        EXPECT_TRUE(hyperbola.getStandardForm() == MEquation(MExpression(0), MExpression(0)));
        EXPECT_EQ(hyperbola.opensUpDown(), 1);
        // The output pairs start at a value that no fallback would produce, so the check can tell
        // "left alone" from "reset to the origin".
        MOrderedPair untouched = pairOf("7", "7");
        MOrderedPair other = untouched;
        hyperbola.getVertices(untouched, other);
        hyperbolaExpectPairIs(untouched, "7", "7");
        EXPECT_EQ(hyperbola.drawOnGraph(1440.0), nullptr);
    }
    MHyperbola zeroAxis;
    // A zero semi-axis is refused through the return value, and the object stays invalid
    // afterwards.
    EXPECT_FALSE(zeroAxis.createHyperbola(MOrderedPair(), MExpression(0), MExpression(2), 1, 1));
    EXPECT_FALSE(zeroAxis.isValid());
}

TEST(MHyperbola, LobesClippedAtTheWindow)
{
    MHyperbola hyperbola = hyperbolaOf("1", "-2", "3", "2", 1);
    for (int n = 5; n <= 9; ++n)
        EXPECT_EQ(hyperbola.willFitOnGraph(n) != 0, n >= 7) << n;

    // The window is given as x range then y range, followed by its size in twips. Here 2880 twips
    // cover 20 units, so one unit is 144 twips and the 15 twip tolerance used on the curve is
    // about a tenth of a unit.
    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
    // Given a graph pointer, the call draws on that graph and returns the new shape, which is used
    // here without being owned. Given a size, as further down, it returns a graph that the test
    // must delete.
    MShape* drawn = hyperbola.drawOnGraph(&plane);
    ASSERT_NE(drawn, nullptr);
    expectLobesOnHyperbola(plane, drawn, hyperbola, 32);
    const QList<MBezierFigure*> lobes = drawn->findElementsByType<MBezierFigure>();
    ASSERT_EQ(lobes.size(), 2);
    EXPECT_EQ(lobes[0]->simpleBezierFigure()->m_style.getColorRef(), 0xFF0000u);
    EXPECT_EQ(lobes[0]->simpleBezierFigure()->m_style.getThickness(), 20);
    // The left lobe from the bottom of the left edge to its top; the right lobe ends on the right edge.
    MPoint start = lobes[0]->getStartPoint();
    MPoint end = lobes[0]->getEndPoint();
    start = plane.convertToGraphCoordinates(start);
    end = plane.convertToGraphCoordinates(end);
    EXPECT_NEAR(start.x, -10, 1e-6);
    // At x = -10 the equation gives (y+2)^2/4 = 121/9 - 1 = 112/9, so y = -2 ± 8*sqrt(7)/3, about
    // -9.06 and 5.06. Both are inside the window, so this lobe is cut by the left edge and not by
    // the top or bottom.
    EXPECT_NEAR(start.y, -2 - 8 * std::sqrt(7.0) / 3, 1e-6);
    EXPECT_NEAR(end.y, -2 + 8 * std::sqrt(7.0) / 3, 1e-6);
    MPoint rightStart = lobes[1]->getStartPoint();
    MPoint rightEnd = lobes[1]->getEndPoint();
    rightStart = plane.convertToGraphCoordinates(rightStart);
    rightEnd = plane.convertToGraphCoordinates(rightEnd);
    EXPECT_NEAR(rightStart.x, 10, 1e-6);
    // At x = 10 the equation gives (y+2)^2/4 = 81/9 - 1 = 8, so y = -2 ± 4*sqrt(2), about 3.66 and
    // -7.66. This lobe runs from top to bottom, opposite to the left one.
    EXPECT_NEAR(rightStart.y, -2 + 4 * std::sqrt(2.0), 1e-6);
    EXPECT_NEAR(rightEnd.x, 10, 1e-6);
    EXPECT_NEAR(rightEnd.y, -2 - 4 * std::sqrt(2.0), 1e-6);

    // The lobe builders on their own: a huge depth limit is capped, a level off the curve gives no lobe.
    std::unique_ptr<MBezierFigure> deep(hyperbola.createHorizontalLobe(5, -2, -9, 1, 1 << 30));
    ASSERT_TRUE(deep);
    // The huge limit must stop at 512 pieces for each of two halves. Without a cap the piece
    // count, and the memory for it, would follow the argument. The next call, with 0 for the
    // fourth argument and a limit of 2, gives just two pieces.
    EXPECT_EQ(deep->countSplines(), 2 * 512);
    std::unique_ptr<MBezierFigure> single(hyperbola.createHorizontalLobe(5, -2, -9, 0, 2));
    ASSERT_TRUE(single);
    EXPECT_EQ(single->countSplines(), 2);
    std::unique_ptr<MBezierFigure> upper(
        hyperbolaOf("0", "0", "4", "3", 0).createVerticalLobe(-5, 0, 5, 1, 32));
    EXPECT_TRUE(upper);
    // This curve has no point at x = 0, because (0-1)^2/9 is below 1 and y^2 would have to be
    // negative. The centred up/down hyperbola above does have points there, at y = ±3, so the same
    // arguments succeed for it.
    EXPECT_EQ(hyperbola.createVerticalLobe(-5, 0, 5, 1, 32), nullptr);

    // The left edge sits exactly on the left vertex, x = 1 - 3 = -2, so no part of that lobe lies
    // inside. The whole drawing is then given up: null comes back and the element count is
    // unchanged, with no lone right lobe left behind.
    MRidorevaGraph onEdge(-2, 10, -10, 10, 2880, 2880, CString(), 0);
    const int before = onEdge.count();
    EXPECT_EQ(hyperbola.drawOnGraph(&onEdge), nullptr);
    EXPECT_EQ(onEdge.count(), before);
    EXPECT_EQ(hyperbola.drawOnGraph(nullptr), nullptr);

    // A lobe leaving through the top and bottom edges ends exactly on them.
    MHyperbola steep = hyperbolaOf("0", "0", "1", "4", 1);
    MRidorevaGraph wide(-10, 10, -6, 6, 2880, 2880, CString(), 0);
    MShape* steepDrawn = steep.drawOnGraph(&wide);
    ASSERT_NE(steepDrawn, nullptr);
    // At y = 6 the curve is at x = sqrt(1 + 36/16), about 1.8, far inside the sides. Its ends are
    // therefore set by the top and bottom edges, unlike the earlier drawing.
    expectLobesOnHyperbola(wide, steepDrawn, steep, 32);
    for (MBezierFigure* lobe : steepDrawn->findElementsByType<MBezierFigure>()) {
        MPoint a = lobe->getStartPoint();
        MPoint b = lobe->getEndPoint();
        a = wide.convertToGraphCoordinates(a);
        b = wide.convertToGraphCoordinates(b);
        EXPECT_NEAR(std::fabs(a.y), 6, 1e-6);
        EXPECT_NEAR(std::fabs(b.y), 6, 1e-6);
    }

    // Up/down: the upper lobe from left to right, the lower from right to left.
    MHyperbola upDown = hyperbolaOf("0", "1", "2", "1", 0);
    std::unique_ptr<MRidorevaGraph> own(upDown.drawOnGraph(2880.0));
    ASSERT_TRUE(own);
    const QList<MBezierFigure*> vertical = own->findElementsByType<MBezierFigure>();
    ASSERT_EQ(vertical.size(), 2);
    EXPECT_LT(vertical[0]->getStartPoint().x, vertical[0]->getEndPoint().x);
    EXPECT_GT(vertical[1]->getStartPoint().x, vertical[1]->getEndPoint().x);
    const auto verticalLobes = lobesOf(own.get());
    ASSERT_EQ(verticalLobes.size(), 2u);
    for (const auto& lobe : verticalLobes)
        expectPiecesOnConic(*own, lobe.data(), 32, upDown, 15);
}

TEST(MHyperbola, MarksOnThePlane)
{
    MHyperbola hyperbola = hyperbolaOf("1", "-2", "3", "2", 1);
    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
    MRectangle* rectangle = hyperbola.addCentralRectangleToGraph(&plane, 0x00A000);
    ASSERT_NE(rectangle, nullptr);
    // Corners run clockwise from the upper left: the centre (1, -2) moved by 3 in x and 2 in y.
    // Points of the rectangle are numbered from 1, hence the i + 1 below.
    const MPoint expected[4] = {MPoint(-2, 0), MPoint(4, 0), MPoint(4, -4), MPoint(-2, -4)};
    for (int i = 0; i < 4; ++i) {
        MPoint corner = rectangle->getPoint(i + 1);
        corner = plane.convertToGraphCoordinates(corner);
        EXPECT_NEAR(corner.x, expected[i].x, 1e-9) << i;
        EXPECT_NEAR(corner.y, expected[i].y, 1e-9) << i;
    }
    const int before = plane.count();
    hyperbola.addAsymptotesToGraph(&plane, 0, 0x0000C8);
    hyperbola.addFociToGraph(&plane, 0, 0x00A000);
    hyperbola.addVerticesToGraph(&plane, 0, 0x00A000);
    // Asymptotes, foci and vertices come in pairs, so three calls add six elements.
    EXPECT_EQ(plane.count(), before + 6);
    const QList<MLineSegment*> lines = plane.findElementsByType<MLineSegment>();
    ASSERT_GE(lines.size(), 2);
    EXPECT_EQ(lines.last()->m_style.getColorRef(), 0x0000C8u);

    MHyperbola invalid;
    const int count = plane.count();
    // An invalid hyperbola must leave the graph as it was, not place marks at its fallback centre.
    invalid.addFociToGraph(&plane, 0, 0);
    invalid.addVerticesToGraph(&plane, 0, 0);
    EXPECT_EQ(plane.count(), count);
}

TEST(MHyperbola, RandomHyperbolasFitAndStayOnTheirCurve)
{
    struct Row
    {
        const char* name;
        int range, verticalPercent, centerAtOrigin, wholeNumbersOnly, maxCoefficient, pythagorean;
    };
    // A maxCoefficient of 0 means that no cap is checked. The "small range" row asks for a range
    // of 0 and still has to produce a valid, drawable hyperbola.
    const Row rows[] = {{"default", 10, 50, 0, 0, 0, 0}, {"whole", 8, 50, 0, 1, 0, 0},
                        {"origin", 12, 100, 1, 0, 0, 0}, {"capped", 10, 0, 0, 1, 300, 0},
                        {"triple", 15, 50, 0, 1, 0, 1},  {"small range", 0, 50, 0, 0, 0, 0}};
    FigureSheet sheet(1300, 340);
    int left = 10;
    for (const Row& row : rows) {
        for (unsigned seed = 1; seed <= 12; ++seed) {
            SCOPED_TRACE(std::string(row.name) + " seed " + std::to_string(seed));
            vnSrand(seed);
            MHyperbola hyperbola =
                createRandomHyperbola(row.range, row.verticalPercent, row.centerAtOrigin,
                                      row.wholeNumbersOnly, row.maxCoefficient, row.pythagorean);
            ASSERT_TRUE(hyperbola.isValid());
            MExpression discriminant = hyperbola.getDescriminant();
            double value = 0;
            ASSERT_TRUE(discriminant.asDecimal(value, 0, 0));
            // A hyperbola has a positive discriminant; for 4x^2-9y^2 it is -4 * 4 * (-9) = 144.
            EXPECT_GT(value, 0);
            // Fitting is checked for ranges of at least 6 without Pythagorean sides; the other
            // rows are checked for validity and drawing alone.
            if (row.range >= 6 && !row.pythagorean)
                EXPECT_TRUE(hyperbola.willFitOnGraph(row.range));
            if (row.maxCoefficient > 0)
                EXPECT_LE(hyperbola.getLargestAbsoluteValueCoefficient(), row.maxCoefficient);
            if (row.verticalPercent == 100)
                EXPECT_TRUE(hyperbola.opensUpDown());
            if (row.pythagorean) {
                double c = 0;
                ASSERT_TRUE(hyperbola.getC().asDecimal(c, 0, 0));
                // Pythagorean sides must make the focal distance a whole number as well, as 3 and
                // 4 give 5.
                EXPECT_DOUBLE_EQ(c, std::round(c));
            }
            std::unique_ptr<MRidorevaGraph> graph(hyperbola.drawOnGraph(2880.0));
            ASSERT_TRUE(graph);
            const QList<MShape*> shapes = graph->findElementsByType<MShape>();
            MShape* drawn = nullptr;
            // The drawn conic is recognised by what it holds: a shape with exactly two Bezier
            // figures that is not itself one. If several match, the last is kept.
            for (MShape* shape : shapes) {
                if (shape->findElementsByType<MBezierFigure>().size() == 2 &&
                    !dynamic_cast<MBezierFigure*>(shape))
                    drawn = shape;
            }
            ASSERT_NE(drawn, nullptr);
            expectLobesOnHyperbola(*graph, drawn, hyperbola, 32);

            // The copy is altered so that the original can still be compared and drawn. With
            // argument 0 the opening direction must survive; with 1 it may change, so just
            // validity is checked.
            MHyperbola variant = hyperbola;
            variant.randomlyAlter(seed % 2);
            EXPECT_TRUE(variant.isValid());
            if (seed % 2 == 0)
                EXPECT_EQ(variant.opensLeftRight(), hyperbola.opensLeftRight());
            // The first seed of a row goes on the sheet at left = 10, 330, 650 and 970. The next
            // position, 1290, is past the limit, so the last two rows are tested but not pictured.
            if (seed == 1 && left < 1200) {
                hyperbola.addAsymptotesToGraph(graph.get(), 0, 0x00A000);
                hyperbola.addCentralRectangleToGraph(graph.get(), 0x0080FF);
                hyperbola.addFociToGraph(graph.get(), 0, 0x0000C8);
                sheet.drawAt(*graph, left, 10);
                left += 320;
            }
        }
    }
    EXPECT_TRUE(sheet.save("conics", "hyperbolas.png"));

    // Range 4 with whole numbers leaves a = b = 1 at the origin; with Pythagorean sides it acts as 5.
    for (unsigned seed = 1; seed <= 10; ++seed) {
        vnSrand(seed);
        MHyperbola unit = createRandomHyperbola(4, 50, 0, 1, 0, 0);
        EXPECT_TRUE(unit.getA() == g_ExpNum_1 && unit.getB() == g_ExpNum_1);
        hyperbolaExpectPairIs(unit.getCenter(), "0", "0");
        MHyperbola triple = createRandomHyperbola(4, 0, 0, 0, 0, 1);
        ASSERT_TRUE(triple.isValid());
        hyperbolaExpectPairIs(triple.getCenter(), "1", "2");
    }
    // A cap no hyperbola meets ends with a valid one.
    MHyperbola capped = createRandomHyperbola(10, 50, 0, 0, 1, 0);
    EXPECT_TRUE(capped.isValid());
}

TEST(MHyperbola, RecordByClassNameAndCache)
{
    MHyperbola hyperbola = hyperbolaOf("1/2", "-2", "3", "sqrt(2)", 0);
    const QByteArray record = storeBytes([&](CArchive& ar) { hyperbola.Serialize(ar); });
    // The record ends with the 32-bit number 1, lowest byte first. It is not the opening flag,
    // which is 0 for this hyperbola.
    EXPECT_EQ(record.right(4).toHex(), QByteArray("01000000"));
    MHyperbola loaded;
    EXPECT_EQ(loadBytes(record, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    hyperbolaExpectPairIs(loaded.getCenter(), "1/2", "-2");
    EXPECT_TRUE(loaded.getA() == MExpression(3));
    EXPECT_TRUE(loaded.getB() == MExpression("sqrt(2)"));
    EXPECT_TRUE(MHyperbola(loaded).getC() == MExpression("sqrt(11)"));

    // A record is the conic section part followed by that number. Writing the base part by hand
    // and then 2 makes a record that differs in the number alone, and loading it must throw.
    const QByteArray future = storeBytes([&](CArchive& ar) {
        hyperbola.MConicSection::Serialize(ar);
        ar << 2u;
    });
    MHyperbola refused;
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { refused.Serialize(ar); }), MArchiveException);

    CRuntimeClass* classRecord = globalObjectMapLookup("MHyperbola");
    ASSERT_TRUE(classRecord);
    EXPECT_EQ(text(classRecord->GetBaseClassName()), "MConicSection");
    // Create returns a new object that the caller owns, so it goes straight into a smart pointer.
    std::unique_ptr<CObject> made(classRecord->Create());
    EXPECT_TRUE(dynamic_cast<MHyperbola*>(made.get()));

    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
    MConicSection& conic = hyperbola;
    // The element is passed as its base class, yet the sentence must still name a hyperbola, so
    // the graph has to keep the derived kind when it adds it.
    ASSERT_TRUE(plane.addGraphElement(conic));
    EXPECT_NE(text(plane.getContentSentence()).find("a hyperbola"), std::string::npos)
        << text(plane.getContentSentence());
}
