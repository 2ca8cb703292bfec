/*
 * Checks circles with known centres and radii against values worked out by hand. A circle holds
 * general coefficients and also a cached centre and radius, so several tests read the same fact
 * both ways, before and after resetOptimizations. Other tests cover the fixed answers of invalid
 * circles, construction through three points, storing and loading, and drawing on a plane. Small
 * helpers turn text into exact expressions, so roots and fractions are compared without rounding.
 */
#include "ridoreva/graphs/MConicCircle.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "ridoreva/FigureSheet.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleEllipse.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/graphs/ConicTestSupport.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

MConicCircle circleAt(const char* h, const char* k, const char* radiusSquared)
{
    // The third text is the radius squared, not the radius: "16" makes a circle of radius 4.
    return MConicCircle(pairOf(h, k), MExpression(radiusSquared));
}

void expectPair(const MOrderedPair& actual, const char* x, const char* y)
{
    // The expected texts are parsed as expressions, so "1+sqrt(2)" is compared exactly.
    EXPECT_TRUE(actual.m_x == MExpression(x) && actual.m_y == MExpression(y))
        << "(" << conicText(actual.m_x) << ", " << conicText(actual.m_y) << ") instead of (" << x << ", " << y << ")";
}

void expectEquation(const MEquation& equation, const char* left, const char* right)
{
    // Each side is compared by itself, so x = 6 does not match 6 = x or x - 6 = 0.
    EXPECT_TRUE(equation.m_left == MExpression(left) && equation.m_right == MExpression(right))
        << conicText(equation.m_left) << " = " << conicText(equation.m_right);
}

void expectWindow(MRidorevaGraph& graph, int xMin, int xMax, int yMin, int yMax)
{
    int x0 = 0;
    int x1 = 0;
    int y0 = 0;
    int y1 = 0;
    // The order is both x bounds, then both y bounds, as in the parameters of this helper.
    graph.getLogicalSize(x0, x1, y0, y1);
    EXPECT_EQ(x0, xMin);
    EXPECT_EQ(x1, xMax);
    EXPECT_EQ(y0, yMin);
    EXPECT_EQ(y1, yMax);
}

} // namespace

TEST(MConicCircle, InvalidCirclesAnswerWithFixedValues)
{
    struct Row
    {
        const char* name;
        MConicCircle circle;
        // One text serves both coordinates, so a row can only name a centre with h = k.
        const char* centre;
    };
    // A circle made from a centre keeps that centre even when its radius makes it no circle.
    const Row rows[] = {
        {"new", MConicCircle(), "0"},
        {"unequal squares", MConicCircle(MExpression(1), MExpression(0), MExpression(2), MExpression(0), MExpression(-4)), "0"},
        {"no squares", MConicCircle(MExpression(0), MExpression(1), MExpression(0), MExpression(1), MExpression(-4)), "0"},
        {"imaginary radius", MConicCircle(MExpression(1), MExpression(0), MExpression(1), MExpression(0), MExpression(1)), "0"},
        {"zero radius", circleAt("1", "1", "0"), "1"},
    };
    // The constructor takes A, D, C, E, F. The rows stand for x^2 + 2y^2 - 4, for x + y - 4, and
    // for x^2 + y^2 + 1, whose squared radius would be -1.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row is const, while isValid and other methods called here are not, so they work on a
        // copy.
        MConicCircle circle = row.circle;
        EXPECT_FALSE(circle.isValid());
        expectPair(circle.getCenter(), row.centre, row.centre);
        // An equation asked of an invalid circle is 0 = 0, so callers still get an equation to
        // hold.
        expectEquation(circle.getStandardForm(), "0", "0");
        expectEquation(circle.getVerticalTangentLine(1), "0", "0");
        EXPECT_EQ(text(circle.getQuadrantOfCenter()), "Error 1771");
        EXPECT_TRUE(circle.getArea() == g_ExpNum_0);
        EXPECT_TRUE(circle.getCircumference() == g_ExpNum_0);
        EXPECT_TRUE(circle.getDiameter() == g_ExpNum_0);
        EXPECT_EQ(circle.drawOnGraph(2880.0), nullptr);
        // One plane takes both refused drawings, and the count of 0 below shows that neither left
        // an element behind.
        MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
        EXPECT_EQ(circle.drawOnGraph(&plane), nullptr);
        EXPECT_EQ(circle.addCenterToGraph(&plane, 0xFF), nullptr);
        EXPECT_EQ(plane.count(), 0);
        EXPECT_FALSE(circle.willFitOnGraph(1000));
        // The value (7, 7) is a marker: a failed call must return 0 and leave its out parameter as
        // it was.
        MOrderedPair untouched = pairOf("7", "7");
        MOrderedPair second = untouched;
        EXPECT_EQ(circle.getEndpointsOfDiameter(untouched, second), 0);
        expectPair(untouched, "7", "7");
        // Moving a circle that is not one changes nothing.
        MConicCircle before = circle;
        EXPECT_FALSE(circle.translate(MExpression(3), MExpression(1)));
        int s1 = 0, s2 = 0, s3 = 0, t1 = 0, t2 = 0, t3 = 0;
        // The signature packs the first five coefficients into three ints, which makes it a short
        // way to compare the circle with its earlier copy.
        before.getSignature(s1, s2, s3);
        circle.getSignature(t1, t2, t3);
        EXPECT_EQ(s1, t1);
        EXPECT_EQ(s2, t2);
        EXPECT_EQ(s3, t3);
    }
}

TEST(MConicCircle, CentreAndRadiusGiveEveryProperty)
{
    MConicCircle circle = circleAt("2", "-3", "16");
    // The order is A, D, C, E, F, B. Expanding (x - 2)^2 + (y + 3)^2 = 16 leaves the constant 4 +
    // 9 - 16 = -3.
    const long coefficients[6] = {1, -4, 1, 6, -3, 0};
    expectCoefficients(circle, coefficients);
    ASSERT_TRUE(circle.isValid());
    EXPECT_TRUE(circle.getRadius() == MExpression(4));
    EXPECT_TRUE(circle.getRadiusSquared() == MExpression(16));
    EXPECT_TRUE(circle.getDiameter() == MExpression(8));
    EXPECT_TRUE(circle.getArea() == MExpression("16pi")) << conicText(circle.getArea());
    EXPECT_TRUE(circle.getCircumference() == MExpression("8pi")) << conicText(circle.getCircumference());
    EXPECT_TRUE(circle.getEccentricity() == g_ExpNum_0);
    EXPECT_EQ(text(circle.getConicSectionName()), "Circle");
    EXPECT_EQ(text(circle.getQuadrantOfCenter()), "in the fourth quadrant");
    // The argument 1 picks the left line, 2 - 4 = -2, but for horizontal lines the upper one, -3 +
    // 4 = 1. With 0 they are the right line at 6 and the lower one at -7.
    expectEquation(circle.getVerticalTangentLine(1), "x", "-2");
    expectEquation(circle.getVerticalTangentLine(0), "x", "6");
    expectEquation(circle.getHorizontalTangentLine(1), "y", "1");
    expectEquation(circle.getHorizontalTangentLine(0), "y", "-7");

    // The squares stay unexpanded: a sum of two powers of sums, equal to 16.
    const MEquation standard = circle.getStandardForm();
    // The form is compared as printed text, because an expanded sum would be equal in value but is
    // not the standard form.
    EXPECT_EQ(text(standard.m_left.print()), "((x - 2) ^ 2) + ((y + 3) ^ 2)");
    EXPECT_TRUE(standard.m_right == MExpression(16));
    EXPECT_TRUE(circle.getTypicalEquation() == standard);
    // A coordinate of 0 drops out of its bracket, giving (x) and not (x - 0).
    EXPECT_EQ(text(circleAt("0", "5", "7").getStandardForm().m_left.print()), "((x) ^ 2) + ((y - 5) ^ 2)");

    // A radical radius stays exact.
    MConicCircle radical = circleAt("0", "0", "8");
    EXPECT_TRUE(radical.getRadius() == MExpression("2sqrt(2)")) << conicText(radical.getRadius());
}

TEST(MConicCircle, QuadrantPhraseOfTheCentre)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* phrase;
    };
    // A centre on an axis belongs to no quadrant, so zeros have to be told apart before signs. The
    // last row needs the sign of a fraction and of a root.
    const Row rows[] = {
        {"0", "0", "at the origin"},         {"0", "5", "on the y-axis"},
        {"-3", "0", "on the x-axis"},        {"1", "2", "in the first quadrant"},
        {"-1", "2", "in the second quadrant"}, {"-1", "-2", "in the third quadrant"},
        {"1/2", "-sqrt(3)", "in the fourth quadrant"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.phrase);
        MConicCircle circle = circleAt(row.h, row.k, "4");
        EXPECT_EQ(text(circle.getQuadrantOfCenter()), row.phrase);
    }
}

TEST(MConicCircle, CircleThroughThreePoints)
{
    // Starting from a valid circle shows that a failed createCircle also clears the old one.
    MConicCircle circle = circleAt("5", "5", "5");
    // The three points lie on the line y = x, and no circle passes through three points of a line.
    EXPECT_EQ(circle.createCircle(pairOf("0", "0"), pairOf("1", "1"), pairOf("2", "2")), 0);
    EXPECT_FALSE(circle.isValid());
    expectCoefficients(circle, {0, 0, 0, 0, 0, 0});
    // A repeated point leaves only two different ones, which do not settle a circle.
    EXPECT_EQ(circle.createCircle(pairOf("1", "0"), pairOf("1", "0"), pairOf("0", "1")), 0);

    // The same object is used after two failures, so nothing of them may remain in the
    // coefficients or the cache.
    ASSERT_EQ(circle.createCircle(pairOf("1", "0"), pairOf("-1", "0"), pairOf("0", "1")), 1);
    expectPair(circle.getCenter(), "0", "0");
    EXPECT_TRUE(circle.getRadiusSquared() == g_ExpNum_1);

    // Fractional centres: every given point lies on the circle exactly.
    const MOrderedPair points[3] = {pairOf("0", "0"), pairOf("3", "1"), pairOf("-2", "5")};
    // These points give 17x^2 + 17y^2 - 21x - 107y = 0, with the centre at (21/34, 107/34). For
    // (3, 1) that is 170 - 63 - 107 = 0.
    ASSERT_EQ(circle.createCircle(points[0], points[1], points[2]), 1);
    for (const MOrderedPair& p : points)
        EXPECT_TRUE(exactValueAt(circle, p) == g_ExpNum_0);
}

TEST(MConicCircle, PointsAtStandardAngles)
{
    MConicCircle circle = circleAt("1", "2", "4");
    MOrderedPair p1, p2, p3;
    // Angles are in degrees, counterclockwise from the positive x direction: at 90 the point is
    // (1, 2 + 2) = (1, 4).
    ASSERT_EQ(circle.getPointsOnCircle(p1, p2, p3, 0, 90, 180), 1);
    expectPair(p1, "3", "2");
    expectPair(p2, "1", "4");
    expectPair(p3, "-1", "2");
    // At 45 degrees the offset is 2cos(45) = sqrt(2) on both axes.
    ASSERT_EQ(circle.getPointsOnCircle(p1, p2, p3, 45, 210, 315), 1);
    expectPair(p1, "1+sqrt(2)", "2+sqrt(2)");

    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        seedStdRandom(seed);
        vnSrand(seed);
        // With -1 in place of each angle no particular points are expected, only three different
        // ones on the circle.
        ASSERT_EQ(circle.getPointsOnCircle(p1, p2, p3, -1, -1, -1), 1);
        EXPECT_TRUE(p1 != p2 && p2 != p3 && p1 != p3);
        for (const MOrderedPair* p : {&p1, &p2, &p3})
            EXPECT_TRUE(exactValueAt(circle, *p) == g_ExpNum_0);
        MOrderedPair e1, e2;
        ASSERT_EQ(circle.getEndpointsOfDiameter(e1, e2), 1);
        // Symmetric about the centre (1, 2).
        EXPECT_TRUE(simplifiedSum(e1.m_x, e2.m_x) == MExpression(2) && simplifiedSum(e1.m_y, e2.m_y) == MExpression(4));
        // Checking e1 is enough: e2 is its mirror image about the centre, so it lies on the circle
        // as well.
        EXPECT_TRUE(exactValueAt(circle, e1) == g_ExpNum_0);
        EXPECT_TRUE(exactValueAt(circle, circle.getPointOnCircle()) == g_ExpNum_0);
    }
}

TEST(MConicCircle, TranslationKeepsTheRadius)
{
    MConicCircle circle = circleAt("2", "-3", "16");
    // The centre moves to (2 + 3, -3 - 1), and the constant becomes 25 + 16 - 16 = 25.
    ASSERT_TRUE(circle.translate(MExpression(3), MExpression(-1)));
    expectPair(circle.getCenter(), "5", "-4");
    EXPECT_TRUE(circle.getRadiusSquared() == MExpression(16));
    expectCoefficients(circle, {1, -10, 1, 8, 25, 0});
    // Recomputed from the coefficients the cache agrees.
    circle.resetOptimizations();
    // After the reset the centre can come only from the coefficients, so a translation that
    // updated just the cache would fail here.
    expectPair(circle.getCenter(), "5", "-4");
    EXPECT_TRUE(circle.getRadiusSquared() == MExpression(16));
}

TEST(MConicCircle, CacheFollowsCopiesLoadingAndReset)
{
    // The constant is 1/4 - 5 = -19/4, so clearing fractions multiplies everything by 4 and -x
    // becomes -4x.
    MConicCircle circle = circleAt("1/2", "0", "5");
    expectPair(circle.getCenter(), "1/2", "0");
    EXPECT_TRUE(circle.getRadiusSquared() == MExpression(5));
    // Reduced coefficients: 2x^2 + 2y^2 - 2x - 19/2 ... cleared of fractions.
    expectCoefficients(circle, {4, -4, 4, 0, -19, 0});

    const QByteArray record = storeBytes([&](CArchive& ar) { circle.Serialize(ar); });
    MConicCircle loaded;
    EXPECT_EQ(loadBytes(record, [&](CArchive& ar) { loaded.Serialize(ar); }), 0);
    // Centre and radius have to come out right after loading, although the record ends with the
    // circle's version number and holds no cached values behind it.
    expectPair(loaded.getCenter(), "1/2", "0");
    EXPECT_TRUE(loaded.getRadiusSquared() == MExpression(5));
    EXPECT_TRUE(loaded.getRadius() == MExpression("sqrt(5)"));
    const MConicCircle copy = loaded;
    // The const copy is copied once more, which gives a non-const object to ask for the radius and
    // tests a copy of a copy.
    EXPECT_TRUE(MConicCircle(copy).getRadius() == MExpression("sqrt(5)"));

    // Turning the coefficients leaves the cache until it is reset.
    MConicCircle turned = circleAt("2", "0", "1");
    // Reading the centre first fills the cache, so the next check really sees a value from before
    // the turn.
    expectPair(turned.getCenter(), "2", "0");
    ASSERT_TRUE(turned.rotate(90));
    expectPair(turned.getCenter(), "2", "0");
    turned.resetOptimizations();
    expectPair(turned.getCenter(), "0", "-2");

    // Record: the base record, then the circle's version 1; version 2 is refused.
    const QByteArray future = storeBytes([&](CArchive& ar) {
        MConicSection& base = circle;
        // The qualified call bypasses the virtual one and writes the base record alone, so that
        // the number after it stands where the circle's version belongs.
        base.MConicSection::Serialize(ar);
        ar << 2u;
    });
    // The version is a four-byte integer with its lowest byte first, and it is the last thing in
    // the record.
    EXPECT_EQ(record.right(4).toHex(), QByteArray("01000000"));
    MConicCircle refused;
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { refused.Serialize(ar); }), MArchiveException);
}

TEST(MConicCircle, FittingAndDrawingOnAWindow)
{
    // The right edge is at 6 + 3 = 9, inside 10. With radius 4 it is exactly 10, and touching the
    // window's edge does not count as fitting.
    EXPECT_TRUE(circleAt("6", "0", "9").willFitOnGraph(10));
    EXPECT_FALSE(circleAt("6", "0", "16").willFitOnGraph(10));

    struct Row
    {
        const char* name;
        const char* radiusSquared;
        bool drawn;
    };
    // Drawing is more lenient than willFitOnGraph: a circle that touches the edge at 10 is drawn.
    // The squared radius 81/4 gives 4.5 and reaches 10.5, which is refused.
    const Row rows[] = {{"inside", "9", true}, {"touching", "16", true}, {"crossing", "81/4", false}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MConicCircle circle = circleAt("6", "0", row.radiusSquared);
        MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, CString(), 0);
        MShape* shape = circle.drawOnGraph(&plane);
        EXPECT_EQ(shape != nullptr, row.drawn);
        // The shape is counted in the plane and is not deleted here. A refused circle must leave
        // the plane empty.
        EXPECT_EQ(plane.count(), row.drawn ? 1 : 0);
        // This overload makes its own plane from -10 to 10 and hands it to the caller, hence the
        // unique_ptr.
        std::unique_ptr<MRidorevaGraph> square(circle.drawOnGraph(10, 2880.0));
        EXPECT_EQ(square != nullptr, row.drawn);
    }

    MConicCircle circle = circleAt("2", "-3", "16");
    std::unique_ptr<MRidorevaGraph> graph(circle.drawOnGraph(2880.0));
    ASSERT_TRUE(graph);
    // The circle covers -2..6 across and -7..1 up, and the plane adds one unit on every side.
    expectWindow(*graph, -3, 7, -8, 2);
    MPointElement* dot = circle.addCenterToGraph(graph.get(), 0x0000FF);
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->m_style.getColorRef(), 0x0000FFu);

    // Beyond the int range nothing is drawn.
    EXPECT_EQ(circleAt("10^12", "0", "1").drawOnGraph(2880.0), nullptr);
    // The centre at 10^12 lies far beyond 2147483647, the largest 32-bit int, so both calls must
    // refuse before a bound is turned into an int.
    EXPECT_FALSE(circleAt("10^12", "0", "1").willFitOnGraph(10));
}

TEST(MConicCircle, DrawnCurveLiesOnTheCircle)
{
    const char* centres[][3] = {{"2", "-3", "16"}, {"-1/2", "3", "5"}, {"0", "0", "49"}};
    FigureSheet sheet(900, 320);
    int left = 10;
    for (const auto& row : centres) {
        SCOPED_TRACE(row[2]);
        MConicCircle circle = circleAt(row[0], row[1], row[2]);
        std::unique_ptr<MRidorevaGraph> graph(circle.drawOnGraph(4320.0));
        ASSERT_TRUE(graph);
        // The dot is added before the curves are counted, so the count of 1 also shows that it is
        // not taken for an ellipse.
        circle.addCenterToGraph(graph.get(), 0x0000C8);
        const QList<MSimpleEllipse*> curves = graph->findElementsByType<MSimpleEllipse>();
        ASSERT_EQ(curves.size(), 1);
        // One pixel is 15 twips.
        expectCurveOnConic(*graph, *curves[0], circle, 15);
        sheet.drawAt(*graph, left, 10);
        // At 15 twips to a pixel a plane of 4320 is 288 pixels wide, so steps of 300 keep the
        // three pictures apart.
        left += 300;
    }
    EXPECT_TRUE(sheet.save("conics", "circles.png"));
}

TEST(MConicCircle, ReachedByClassNameAndThroughThePlane)
{
    // The class is found by its name at run time, so this fails if it is not registered or is
    // registered under another name.
    CRuntimeClass* record = globalObjectMapLookup("MConicCircle");
    ASSERT_TRUE(record);
    EXPECT_EQ(text(record->GetBaseClassName()), "MConicSection");
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_TRUE(dynamic_cast<MConicCircle*>(made.get()));

    MConicCircle circle = circleAt("1", "1", "4");
    MRidorevaGraph plane(-10, 10, -10, 10, 2880, 2880, 1, 1, 0, 1, CString(), 1, 1, 0);
    // The plane may already hold elements of its own, so the test compares with this count and not
    // with 0.
    const int before = plane.count();
    // Passing the base type makes the plane work through the conic's virtual methods.
    MConicSection& conic = circle;
    ASSERT_TRUE(plane.addGraphElement(conic));
    EXPECT_EQ(plane.count(), before + 1);
    EXPECT_NE(text(plane.getContentSentence()).find("a circle"), std::string::npos) << text(plane.getContentSentence());
    // Radius 20 about (1, 1) spans -19..21, far outside the plane, and the refusal must not change
    // the count.
    MConicCircle tooBig = circleAt("1", "1", "400");
    EXPECT_EQ(plane.addGraphElement(tooBig), nullptr);
    EXPECT_EQ(plane.count(), before + 1);
}

// A circle's square plane is ticked alike on both axes: the window of the circle about (4, 0) with radius 3
// once spanned 9 units across and 8 up, so x was ticked in whole units and y in halves.
TEST(MConicCircle, SquarePlaneTicksBothAxesAlike)
{
    struct Row
    {
        const char* h;
        const char* k;
        const char* radiusSquared;
    };
    // The last: a plane of -5..1 each way, ticked in halves, once numbered in halves only up the y axis.
    for (const Row& row : {Row{"4", "0", "9"}, Row{"0", "0", "9"}, Row{"-3", "0", "9"}, Row{"-2", "-2", "4"}}) {
        SCOPED_TRACE(row.h);
        MConicCircle circle = circleAt(row.h, row.k, row.radiusSquared);
        const std::unique_ptr<MRidorevaGraph> plane(circle.drawOnGraph(2880.0));
        ASSERT_NE(plane, nullptr);
        int xMin = 0, xMax = 0, yMin = 0, yMax = 0;
        // The last row's circle covers -4..0 each way, and one unit of margin makes that -5..1.
        plane->getLogicalSize(xMin, xMax, yMin, yMax);
        EXPECT_EQ(xMax - xMin, yMax - yMin);
        expectGridlinesAlikeBothWays(*plane);
        // The numbers too: x numbered in whole units beside y in halves read as two scales.
        std::vector<double> xNumbers, yNumbers;
        for (const MLabel* label : plane->findElementsByType<MLabel>()) {
            const QString name = QString(label->getName());
            // A name is "x = ", the number and " Label". The fixed parts take 4 + 6 = 10
            // characters, so "x = 2.5 Label" with 13 leaves 3, the "2.5".
            if (name.startsWith("x = ") && name.endsWith(" Label"))
                xNumbers.push_back(name.mid(4, name.size() - 10).toDouble());
            else if (name.startsWith("y = ") && name.endsWith(" Label"))
                yNumbers.push_back(name.mid(4, name.size() - 10).toDouble());
        }
        // A step needs at least two numbers on each axis.
        ASSERT_GE(xNumbers.size(), 2u);
        ASSERT_GE(yNumbers.size(), 2u);
        EXPECT_EQ(finestStep(xNumbers), finestStep(yNumbers));
    }
}
