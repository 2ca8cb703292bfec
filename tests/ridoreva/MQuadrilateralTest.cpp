/*
 * Checks the quadrilateral classes and their random creators against coordinates, lengths and
 * angles worked out by hand. The plain constructors put vertex 1 at the origin and side 4 on the x
 * axis, count vertices and sides from 1, and leave a figure without vertices when the measures
 * cannot close. Random creators take their draws after vnSrand() has fixed the seed and return a
 * heap object that the test takes over, or null when the limits admit no figure. Records are
 * written to bytes and read back, with version numbers in front. Two helpers at the top, for
 * vertices and tick marks, serve the later tests.
 */
#include "ridoreva/elements/MQuadrilateral.h"
#include "core/CArchive.h"
#include "core/CRect.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MRhombus.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MSquare.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>

namespace {

// Vertices are counted from 1. The tolerance is 0.01 because the expected coordinates are written
// with two decimals, such as 138.92 for 800 cos 80.
void expectVertex(const MPolygon& p, int i, double x, double y)
{
    // Puts the vertex number in the failure message, since a failure below reports the line in
    // this helper and not the one in the calling test.
    SCOPED_TRACE(i);
    EXPECT_NEAR(p.getPoint(i).x, x, 0.01);
    EXPECT_NEAR(p.getPoint(i).y, y, 0.01);
}

// The tick marks a side figure carries.
int sideTicksOn(const MPolygon& p, int side)
{
    int ticks = 0;
    // Being a simple segment is not enough to count; the name decides. Find() gives the position
    // of the match or -1, so >= 0 also accepts a name that begins with the word. Renaming the
    // marks would bring these counts to 0.
    for (const MSimpleLineSegment* s : p.getSide(side)->findElementsByType<MSimpleLineSegment>())
        ticks += s->getName().Find("Tick") >= 0 ? 1 : 0;
    return ticks;
}

// The arguments are the length of side 4, the length of side 1, then the angles at vertices 1, 2
// and 4. Angle 3 is not passed: it is what the other three leave of 360.
TEST(Quadrilateral, BuiltFromTwoSidesAndThreeAngles)
{
    const MQuadrilateral square(100, 100, 90, 90, 90, "");
    ASSERT_EQ(square.getVertexCount(), 4);
    expectVertex(square, 1, 0, 0);
    expectVertex(square, 2, 0, 100);
    expectVertex(square, 3, 100, 100);
    expectVertex(square, 4, 100, 0);
    EXPECT_EQ(square.getSide(4)->getPoint1(), MPoint(100, 0));

    // Side 1 is 800 long at 80 degrees, so vertex 2 is (800 cos 80, 800 sin 80) = (138.92,
    // 787.85). Angles 80 and 100 add up to 180, so side 2 runs level, and the 70 degrees at vertex
    // 4 put vertex 3 at x = 1000 - 787.85 / tan 70 = 713.25. Angle 3 is 360 - 80 - 100 - 70 = 110.
    const MQuadrilateral q(1000, 800, 80, 100, 70, "Q");
    ASSERT_EQ(q.getVertexCount(), 4);
    expectVertex(q, 2, 138.92, 787.85);
    expectVertex(q, 3, 713.25, 787.85);
    EXPECT_NEAR(q.getAngleMeasure(3), 110, 1e-9);
    EXPECT_NEAR(q.getAngleMeasure(4), 70, 1e-9);

    struct Row
    {
        double a1, a2, a4;
        int vertices;
    };
    // The remainder for vertex 3 must be positive: 90, 90, 180 and 120, 120, 120 leave 0 and give
    // no figure, while 100, 100, 100 leaves 60 and 170, 170, 10 leaves 10. A zero angle at vertex
    // 1 is refused although 180 would remain.
    const Row rows[] = {
        {90, 90, 180, 0}, {100, 100, 100, 4}, {120, 120, 120, 0}, {0, 90, 90, 0}, {170, 170, 10, 4}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.a4);
        const MQuadrilateral built(500, 400, row.a1, row.a2, row.a4, "R");
        EXPECT_EQ(built.getVertexCount(), row.vertices);
        // The name is kept even when the measures gave no vertices.
        EXPECT_EQ(built.getName(), CString("R"));
    }
    // Comparisons such as side <= 0 are false for NaN, so a range check in that form would not
    // stop it; the figure has to come out empty all the same.
    EXPECT_EQ(MQuadrilateral(std::nan(""), 400, 90, 90, 90, "").getVertexCount(), 0);
}

TEST(Quadrilateral, ExistenceAndLookalikes)
{
    EXPECT_TRUE(canFormQuadrilateral(100, 100, 90, 90, 90));
    // In the constructor's order, side 2 would run level from (0, 100) and meet the side from
    // vertex 4 at x = 100 - 100 / tan 48, about 10. Vertex 3 would have 132 degrees, yet the
    // answer is no: positive angles alone are not enough.
    EXPECT_FALSE(canFormQuadrilateral(100, 100, 90, 90, 48));
    EXPECT_TRUE(canFormQuadrilateral(1000, 800, 80, 100, 70));
    EXPECT_FALSE(canFormQuadrilateral(1000, 800, 80, 100, 180));
    EXPECT_FALSE(canFormQuadrilateral(0, 800, 80, 100, 70));
    EXPECT_TRUE(MQuadrilateral(100, 50, 90, 90, 90, "").looksLikeOtherQuadrilateral(5));
    // Angles 75, 120, 85, 80: no pair supplementary within 1 %, sides all different.
    const MQuadrilateral odd(1000, 700, 75, 120, 80, "");
    EXPECT_FALSE(odd.looksLikeOtherQuadrilateral(1));
    // Neighbouring angles add up to 195, 205, 165 and 155. The nearest is 15 degrees away from
    // 180, too far for a tolerance of 1 but not for 40.
    EXPECT_TRUE(odd.looksLikeOtherQuadrilateral(40));
}

TEST(Quadrilateral, RecordsPutTheirVersionFirst)
{
    MQuadrilateral q(1000, 800, 80, 100, 70, "Q");
    const QByteArray bytes = q.getSerializeBytes(false, 0);
    // The version is a 32-bit 1 with the low byte first. The length 4 must be given, because the
    // literal holds zero bytes and would otherwise end at the first one.
    EXPECT_EQ(bytes.left(4), QByteArray("\x01\0\0\0", 4));
    // After the version comes exactly the record of the polygon base; copying q into an MPolygon
    // drops the derived class and so leaves just that part.
    EXPECT_EQ(bytes.mid(4), MPolygon(q).getSerializeBytes(false, 0));
    const MQuadrilateral read = readElementBack<MQuadrilateral>(bytes);
    ASSERT_EQ(read.getVertexCount(), 4);
    expectVertex(read, 3, 713.25, 787.85);
    QByteArray newer = bytes;
    // Changing the low byte turns version 1 into version 2, which this reader does not know. It
    // must throw rather than read the rest under the old layout.
    newer[0] = 2;
    EXPECT_THROW(readElementBack<MQuadrilateral>(newer), MLoadingFutureVersionException);

    MSquare square(70, "S");
    const QByteArray squareBytes = square.getSerializeBytes(false, 0);
    // A square's record opens with two version numbers of 1, one more than the quadrilateral's.
    EXPECT_EQ(squareBytes.left(8), QByteArray("\x01\0\0\0\x01\0\0\0", 8));
    std::unique_ptr<CObject> object;
    {
        // toBytes() stores enough for ReadObject() to choose the class itself, unlike
        // getSerializeBytes(), whose reader must name it. The archive works on a pointer to the
        // byte array, so the array is declared first and outlives it. The object read belongs to
        // the caller.
        QByteArray reference = square.toBytes(false, 0);
        CArchive ar(&reference, CArchive::load);
        object.reset(ar.ReadObject(nullptr));
    }
    // The cast succeeds only if the stored class was restored as a square and not as one of its
    // bases.
    const auto* loaded = dynamic_cast<const MSquare*>(object.get());
    ASSERT_NE(loaded, nullptr);
    expectVertex(*loaded, 3, 70, 70);
}

TEST(Quadrilateral, RandomFiguresMeetTheirLimits)
{
    struct Row
    {
        int minAngle, maxAngle, minSide, maxSide;
    };
    const Row rows[] = {{30, 120, 400, 2000}, {30, 150, 400, 2000}, {30, 120, 600, 1600}};
    for (const Row& row : rows) {
        for (unsigned seed = 1; seed <= 40; ++seed) {
            SCOPED_TRACE(seed);
            vnSrand(seed);
            // The caller owns the figure. Giving up is reported by null, so the null check has to
            // come before the first use.
            std::unique_ptr<MQuadrilateral> q(
                createRandomQuadrilateralByAngles(row.minAngle, row.maxAngle, row.minSide, row.maxSide));
            ASSERT_NE(q, nullptr);
            EXPECT_EQ(q->getVertexCount(), 4);
            // Being within the limits does not rule out crossed sides or an inward corner, so
            // those are asked separately.
            EXPECT_TRUE(q->measuresAreWithinLimits(row.minAngle, row.maxAngle, row.minSide, row.maxSide));
            EXPECT_FALSE(q->sidesCross());
            EXPECT_FALSE(q->isConcave());
        }
    }
    // Four angles of at most 60 never sum to 360: the creator gives up and says so.
    vnSrand(3);
    // The seed is set first so that this failing search takes the same draws in every run.
    EXPECT_EQ(createRandomQuadrilateralByAngles(30, 60, 400, 2000), nullptr);
    int angles[4] = {};
    int sides[4] = {};
    EXPECT_FALSE(setPotentialQuadrilateralMeasures(angles, sides, 30, 60, 400, 2000));
    // 620 is no multiple of 50, so the check on the sides below shows that they are stepped in
    // multiples of 50 and not in steps counted from the lower limit, which would give 620, 670 and
    // so on.
    EXPECT_TRUE(setPotentialQuadrilateralMeasures(angles, sides, 30, 120, 620, 1600));
    EXPECT_EQ(angles[0] + angles[1] + angles[2] + angles[3], 360);
    for (int side : sides)
        EXPECT_EQ(side % 50, 0);
}

TEST(Rectangle, VerticesMarksAndLookalikes)
{
    // Height comes first, then width: side 1 goes up 50 and side 2 goes across 100.
    MRectangle r(50, 100, "R");
    expectVertex(r, 1, 0, 0);
    expectVertex(r, 2, 0, 50);
    expectVertex(r, 3, 100, 50);
    expectVertex(r, 4, 100, 0);
    EXPECT_DOUBLE_EQ(r.getHeight(), 50);
    EXPECT_DOUBLE_EQ(r.getWidth(), 100);
    // The sides differ by 50, half of the longer one: too much at a tolerance of 10, close enough
    // at 60.
    EXPECT_FALSE(r.looksLikeOtherQuadrilateral(10));
    EXPECT_TRUE(r.looksLikeOtherQuadrilateral(60));

    // The edges come as left, right, top, bottom: x runs from 0 to 100 and y from 50 down to 0, so
    // vertex 1 is the upper left corner and vertex 3 the lower right.
    const MRectangle edges(0, 100, 50, 0, "");
    expectVertex(edges, 1, 0, 50);
    expectVertex(edges, 3, 100, 0);
    EXPECT_DOUBLE_EQ(edges.getHeight(), 100);

    r.markAsAppropriate(0x0000FF);
    for (int k = 1; k <= 4; ++k) {
        CString name;
        // Marks are found by a name made of the figure's name, the angle number and the kind of
        // mark, so this format must match the one used when marking.
        name.Format("R Angle %d Right Angle Bracket", k);
        EXPECT_NE(r.getElement(name, 0), nullptr) << k;
    }
    // Equal sides share a tick count, so opposite sides get 1 and 2 in turn. The square below has
    // four equal sides and gets a single tick on each.
    EXPECT_EQ(sideTicksOn(r, 1), 1);
    EXPECT_EQ(sideTicksOn(r, 2), 2);
    EXPECT_EQ(sideTicksOn(r, 3), 1);
    EXPECT_EQ(sideTicksOn(r, 4), 2);

    MSquare square(70, "");
    square.markAsAppropriate(0);
    for (int side = 1; side <= 4; ++side)
        EXPECT_EQ(sideTicksOn(square, side), 1);
    // The parts of an unnamed figure carry trimmed names.
    EXPECT_NE(square.getElement("Angle 1 Right Angle Bracket", 0), nullptr);
    EXPECT_DOUBLE_EQ(square.getSideLength(), 70);
}

TEST(Rectangle, BoundingBoxes)
{
    MShape shape("S");
    shape.addElement(new MSimpleLineSegment(0, 0, 100, 50, "L"));
    // The padding is the total per direction, and half of it goes on each side in whole numbers:
    // 25 / 2 = 12, so the box runs from -12 to 112 across and from -12 to 62 upwards. The box is
    // not added to the shape, whose count stays 1, and the test has to free it.
    std::unique_ptr<MRectangle> padded(shape.getPaddedBoundingBox(25, 25, "Pad"));
    EXPECT_EQ(padded->getName(), CString("Pad"));
    expectVertex(*padded, 1, -12, 62);
    expectVertex(*padded, 3, 112, -12);
    EXPECT_EQ(shape.count(), 1);
    // This box is unpadded and does join the shape, at index 1 after the line. The shape holds it,
    // so the test keeps a plain pointer and must not delete it.
    MRectangle* box = shape.addBoundingBox();
    EXPECT_EQ(shape.getElement(1), box);
    expectVertex(*box, 1, 0, 50);
    expectVertex(*box, 3, 100, 0);
    // Copies keep the class, a square as a rectangle.
    MShape holder("H");
    holder.addElement(new MSquare(10, "Q"));
    const MShape copy(holder);
    EXPECT_STREQ(copy.getElement(0)->GetRuntimeClass()->GetClassName(), "MRectangle");
}

} // namespace

namespace {

TEST(Kite, BuiltFromAnglesSidesOrDiagonals)
{
    // The arguments are the angle at vertex 1, side 1 and the angle at vertex 2. Vertex 3 gets 360
    // - 60 - 2 * 90 = 120 degrees, and side 2 is 100 tan 30 = 57.74.
    const MKite k(60, 100, 90, "");
    ASSERT_EQ(k.getVertexCount(), 4);
    expectVertex(k, 1, 0, 0);
    expectVertex(k, 2, 50, 86.60);
    expectVertex(k, 3, 100, 57.74);
    expectVertex(k, 4, 100, 0);
    EXPECT_NEAR(k.getSide(2)->getLength(), 57.74, 0.01);
    EXPECT_NEAR(k.getAngleMeasure(3), 120, 1e-9);

    const MKite right(90, 100, 100, "");
    expectVertex(right, 2, 0, 100);
    // Angle 3 is 70. Along the axis the near part is 100 cos 45 = 70.71 and the far part 70.71 /
    // tan 35 = 100.98, together 171.69, which at 45 degrees gives 121.41 for both coordinates.
    expectVertex(right, 3, 121.41, 121.41);
    EXPECT_NEAR(right.getDiagonalLength(2), 141.42, 0.01);
    EXPECT_NEAR(right.getDiagonalLength(1), std::hypot(121.41, 121.41), 0.01);
    // There are two diagonals; another number gives length 0 and no failure.
    EXPECT_EQ(right.getDiagonalLength(3), 0);

    // The arguments are the axis from vertex 1 to 3, the cross diagonal, and the distance from
    // vertex 1 to their crossing. Side 1 is hypot(100, 100) = 141.42, and angle 2 is 45 + atan(200
    // / 100) = 108.43.
    const MKite diagonals(300, 200, 100, 0, 0, "");
    ASSERT_EQ(diagonals.getVertexCount(), 4);
    EXPECT_NEAR(diagonals.getAngleMeasure(1), 90, 1e-9);
    EXPECT_NEAR(diagonals.getSide(1)->getLength(), 141.42, 0.01);
    EXPECT_NEAR(diagonals.getAngleMeasure(2), 108.43, 0.01);
    expectVertex(diagonals, 3, 212.13, 212.13);

    // Given by angle 1 and two side lengths. Half the cross diagonal is 100 sin 30 = 50, so half
    // of angle 3 is asin(50 / 80) = 38.68.
    const MKite sides(60, 100, 80, 0, "");
    ASSERT_EQ(sides.getVertexCount(), 4);
    EXPECT_NEAR(sides.getSide(2)->getLength(), 80, 1e-6);
    EXPECT_NEAR(sides.getAngleMeasure(3), 2 * 38.68, 0.01);

    // Measures that make no kite leave it empty, never with vertices that are not numbers.
    struct Row
    {
        const char* name;
        MKite kite;
    };
    // In the first row 360 - 90 - 2 * 135 leaves 0 for vertex 3. In the second, half the cross
    // diagonal is 100 sin 60 = 86.6, which sides of 20 cannot reach.
    const Row empty[] = {
        {"flat vertex 3", MKite(90, 100, 135, "")},
        {"sides that cannot close", MKite(120, 100, 20, 0, "")},
        {"straight apex", MKite(180, 100, 100, 0, "")},
        {"no diagonal", MKite(0, 0, 0, 0, 0, "")},
        {"endless side", MKite(60, std::numeric_limits<double>::infinity(), 90, "")},
    };
    for (const Row& row : empty) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.kite.getVertexCount(), 0);
    }
    // Angles of 60 and 90 leave 120 for vertex 3, and 60 with 150 leaves nothing. The 0 in the
    // middle does not rule out a kite by itself.
    EXPECT_TRUE(canFormKite(60, 0, 90));
    EXPECT_FALSE(canFormKite(60, 0, 150));
    EXPECT_FALSE(canFormKite(180, 0, 10));
}

TEST(Kite, MarksDiagonalsAndRecords)
{
    MKite k(60, 1000, 90, "K");
    // The pairs of equal sides are 1 with 4 and 2 with 3, and their counts must differ to keep the
    // pairs apart.
    k.tickSides(1, 0, false);
    EXPECT_EQ(sideTicksOn(k, 1), 2);
    EXPECT_EQ(sideTicksOn(k, 2), 1);
    EXPECT_EQ(sideTicksOn(k, 3), 1);
    EXPECT_EQ(sideTicksOn(k, 4), 2);
    MLineSegment* first = k.addDiagonal(1);
    MLineSegment* second = k.addDiagonal(2);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getBasicShape()->getName(), CString("K First Diagonal"));
    EXPECT_EQ(second->getBasicShape()->getName(), CString("K Second Diagonal"));
    EXPECT_EQ(second->getPoint1(), k.getPoint(2));
    // A colour value of this form keeps red in its lowest byte, so 0x0000FF is red, although no
    // colour was passed to addDiagonal().
    EXPECT_EQ(second->getBasicShape()->m_style.getColorRef(), 0x0000FFu);
    EXPECT_EQ(k.addDiagonal(3), nullptr);
    EXPECT_FALSE(k.looksLikeOtherQuadrilateral(10));
    // Three given right angles and equal neighbouring sides make this kite a square, so even the
    // tightest tolerance used here accepts it.
    EXPECT_TRUE(MKite(90, 100, 90, "").looksLikeOtherQuadrilateral(1));

    const QByteArray bytes = k.getSerializeBytes(false, 0);
    EXPECT_EQ(bytes.left(4), QByteArray("\x01\0\0\0", 4));
    const MKite read = readElementBack<MKite>(bytes);
    EXPECT_EQ(read.getVertexCount(), 4);
    expectVertex(read, 3, k.getPoint(3).x, k.getPoint(3).y);
}

TEST(Kite, RandomKitesMeetTheirLimits)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        // Odd and even seeds alternate the last argument. When it is true, the angle at vertex 1
        // must be an even number of degrees, so that its half is whole too.
        std::unique_ptr<MKite> byAngles(createRandomKiteByAngles(30, 120, 400, 2000, seed % 2 == 0));
        ASSERT_NE(byAngles, nullptr);
        EXPECT_TRUE(byAngles->measuresAreWithinLimits(30, 120, 400, 2000));
        EXPECT_NEAR(byAngles->getSide(1)->getLength(), byAngles->getSide(4)->getLength(), 1e-6);
        EXPECT_NEAR(byAngles->getSide(2)->getLength(), byAngles->getSide(3)->getLength(), 1e-6);
        if (seed % 2 == 0)
            EXPECT_EQ(int(std::lround(byAngles->getAngleMeasure(1))) % 2, 0);

        std::unique_ptr<MKite> bySides(createRandomKiteBySides(400, 2000, 100, "S"));
        ASSERT_NE(bySides, nullptr);
        ASSERT_EQ(bySides->getVertexCount(), 4);
        // Side 1 must be strictly longer than side 2, which is why equal limits of 600 and 600
        // further down leave nothing to draw.
        EXPECT_GT(bySides->getSide(1)->getLength(), bySides->getSide(2)->getLength());
        EXPECT_NEAR(bySides->getSide(2)->getLength(), bySides->getSide(3)->getLength(), 1e-6);
        EXPECT_GE(bySides->getAngleMeasure(1), 15 - 1e-9);

        int leg1 = 0;
        int leg2 = 0;
        int hypotenuse = 0;
        double halfApex = 0;
        int farPart = 0;
        // The creator fills the five variables passed by reference with the unscaled triangle, and
        // the kite is a whole multiple of it. A 3-4-5 triangle, for example, would need a scale of
        // 200 for side 1 to reach 1000.
        std::unique_ptr<MKite> perfect(
            createRandomKiteWithPerfectRightTriangles(leg1, leg2, hypotenuse, halfApex, farPart, 1000));
        ASSERT_EQ(perfect->getVertexCount(), 4);
        EXPECT_EQ(leg1 * leg1 + leg2 * leg2, hypotenuse * hypotenuse);
        // leg2 is the part of the axis next to vertex 1. The part beyond the crossing must be
        // longer, so the figure cannot turn into a rhombus.
        EXPECT_GT(farPart, leg2);
        const double scale = perfect->getSide(1)->getLength() / hypotenuse;
        EXPECT_NEAR(scale, std::round(scale), 1e-6);
        EXPECT_GE(perfect->getSide(1)->getLength(), 1000 - 1e-6);
        EXPECT_NEAR(perfect->getAngleMeasure(1), 2 * halfApex, 1e-6);
    }
    // Equal side limits admit no kite by sides: null, in bounded time.
    EXPECT_EQ(createRandomKiteBySides(600, 600, 100, "S"), nullptr);
    // Angles of at most 60 add up to no more than 240, short of 360.
    EXPECT_EQ(createRandomKiteByAngles(30, 60, 400, 2000, false), nullptr);
}

} // namespace

namespace {

TEST(Trapezoid, BuiltFromEachKindOfMeasures)
{
    struct Row
    {
        const char* name;
        MTrapezoid trapezoid;
        MPoint v2, v3, v4;
    };
    // The first three rows and the height row pass the same number of arguments, and the literal
    // types pick the constructor. Without the .0 the angle rows would be read as bottom, height,
    // leg and top.
    const Row rows[] = {
        {"base angles", MTrapezoid(100.0, 60.0, 45.0, 100.0, 0.0, ""), MPoint(57.74, 100),
         MPoint(157.74, 100), MPoint(257.74, 0)},
        {"obtuse base angle", MTrapezoid(100.0, 120.0, 60.0, 100.0, 0.0, ""), MPoint(-57.74, 100),
         MPoint(42.26, 100), MPoint(100, 0)},
        {"right angles", MTrapezoid(100.0, 90.0, 90.0, 50.0, 0.0, ""), MPoint(0, 50), MPoint(100, 50),
         MPoint(100, 0)},
        {"four sides", MTrapezoid(100, 200, 100, 300, 0, 0, ""), MPoint(50, 86.60), MPoint(250, 86.60),
         MPoint(300, 0)},
        {"bottom, angle, leg, top", MTrapezoid(300, 60, 100, 200, ""), MPoint(50, 86.60), MPoint(250, 86.60),
         MPoint(300, 0)},
        {"height", MTrapezoid(300, 50, 100, 200, 0, ""), MPoint(86.60, 50), MPoint(286.60, 50),
         MPoint(300, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        ASSERT_EQ(row.trapezoid.getVertexCount(), 4);
        // For the first row, vertex 2 is at 100 / tan 60 = 57.74, the top of 100 leads to 157.74,
        // and 100 / tan 45 adds 100 for vertex 4. With 120 degrees the first term is negative. In
        // the four-sides row the overhang is (300 - 200) / 2 = 50.
        expectVertex(row.trapezoid, 1, 0, 0);
        expectVertex(row.trapezoid, 2, row.v2.x, row.v2.y);
        expectVertex(row.trapezoid, 3, row.v3.x, row.v3.y);
        expectVertex(row.trapezoid, 4, row.v4.x, row.v4.y);
    }
    EXPECT_NEAR(MTrapezoid(100, 200, 100, 300, 0, 0, "").getAngleMeasure(1), 60, 1e-9);

    struct Empty
    {
        const char* name;
        MTrapezoid trapezoid;
    };
    // The four-sides form derives the angles from the difference of the bases, so equal bases
    // determine none. In the last row two legs of 10 cannot span a difference of 300.
    const Empty empty[] = {
        {"zero angle", MTrapezoid(100.0, 0.0, 45.0, 100.0, 0.0, "")},
        {"straight angle", MTrapezoid(100.0, 60.0, 180.0, 100.0, 0.0, "")},
        {"height above the leg", MTrapezoid(300, 150, 100, 200, 0, "")},
        {"equal bases", MTrapezoid(100, 200, 100, 200, 0, 0, "")},
        {"legs too short", MTrapezoid(10, 100, 10, 400, 0, 0, "")},
    };
    for (const Empty& row : empty) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.trapezoid.getVertexCount(), 0);
    }
}

TEST(Trapezoid, AnglesTestsAndParts)
{
    // Half the difference of the bases is 100 and so is the height, hence 45 degrees. Swapping the
    // bases gives the supplement 135, and equal bases must give exactly 90 without a division by
    // 0.
    EXPECT_NEAR(getIsoscelesTrapezoidAngle(300, 100, 100), 45, 1e-9);
    EXPECT_NEAR(getIsoscelesTrapezoidAngle(100, 100, 300), 135, 1e-9);
    EXPECT_EQ(getIsoscelesTrapezoidAngle(200, 100, 200), 90);
    EXPECT_TRUE(canFormTrapezoid(100, 60, 120, 100));
    // The bottom would be 10 + 100 / tan 45 + 100 / tan 150 = 10 + 100 - 173.2, which is negative,
    // so the legs would cross. With 90 in place of 150 it is 110.
    EXPECT_FALSE(canFormTrapezoid(10, 45, 150, 100));
    EXPECT_TRUE(canFormTrapezoid(10, 45, 90, 100));
    EXPECT_FALSE(canFormTrapezoid(10, 0, 90, 100));

    MTrapezoid t(100.0, 60.0, 45.0, 100.0, 0.0, "T");
    EXPECT_NEAR(t.getAltitudeLength(), 100, 1e-9);
    EXPECT_FALSE(t.looksLikeOtherQuadrilateral(10));
    // 88 and 92 add up to 180, so the legs are parallel and the figure is nearly a square.
    EXPECT_TRUE(MTrapezoid(100.0, 88.0, 92.0, 100.0, 0.0, "").looksLikeOtherQuadrilateral(5));
    EXPECT_FALSE(t.looksLikeIsoscelesTrapezoid(10));
    EXPECT_TRUE(MTrapezoid(100.0, 60.0, 60.0, 100.0, 0.0, "").looksLikeIsoscelesTrapezoid(1));
    MLineSegment* mid = t.addMidsegment();
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->getPoint1().y, 50, 1e-9);
    EXPECT_NEAR(mid->getLength(), (100 + 257.735) / 2, 0.01);
    t.addDiagonals();
    // Four sides, the midsegment and two diagonals make 7, so this count depends on the calls
    // above and their order.
    EXPECT_EQ(t.count(), 7);
    MLineSegment* altitude = t.addAltitudeFromSide2ToSide4(0.5, 1, 1);
    ASSERT_NE(altitude, nullptr);
    EXPECT_NEAR(altitude->getLength(), 100, 1e-6);
    t.markAsAppropriate(0);

    // A right trapezoid: the left leg is the altitude, with a red bracket at vertex 1.
    MTrapezoid right(100.0, 90.0, 60.0, 100.0, 0.0, "R");
    const int before = right.count();
    EXPECT_EQ(right.addAltitudeFromSide2ToSide4(0, 1, 1), right.getSide(1));
    // No new segment is made here: side 1 itself is returned, and the one added element is the
    // bracket. A caller must not take the result for a separate altitude.
    EXPECT_EQ(right.count(), before + 1);
    EXPECT_NE(right.getElement("R Angle 1 Right Angle Bracket", 0), nullptr);

    const QByteArray bytes = right.getSerializeBytes(false, 0);
    EXPECT_EQ(bytes.left(4), QByteArray("\x01\0\0\0", 4));
    EXPECT_EQ(readElementBack<MTrapezoid>(bytes).getVertexCount(), 4);
}

TEST(Trapezoid, RandomTrapezoidsMeetTheirLimits)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        // Both kinds run from one seeding, so the second figure and the one by sides depend on how
        // many draws came before them.
        for (bool isosceles : {false, true}) {
            std::unique_ptr<MTrapezoid> t(isosceles
                                              ? createRandomIsoscelesTrapezoidByAngles(30, 150, 400, 1800)
                                              : createRandomTrapezoidByAngles(30, 150, 400, 1800));
            ASSERT_NE(t, nullptr);
            EXPECT_TRUE(t->measuresAreWithinLimits(30, 150, 400, 1800));
            // The bases stay horizontal.
            EXPECT_NEAR(t->getPoint(2).y, t->getPoint(3).y, 1e-9);
            EXPECT_NEAR(t->getPoint(4).y, 0, 1e-9);
            if (isosceles)
                EXPECT_NEAR(t->getSide(1)->getLength(), t->getSide(3)->getLength(), 1e-6);
        }
        // Wide ranges draw bases that differ by more than the leg: drawn again, never a flat or broken
        // figure.
        std::unique_ptr<MTrapezoid> bySides(createRandomTrapezoidBySides(600, 10400, 200, "S"));
        ASSERT_NE(bySides, nullptr);
        ASSERT_EQ(bySides->getVertexCount(), 4);
        // Base angles of at most 90 keep both legs from leaning outwards, so the bottom is at
        // least as long as the top.
        EXPECT_LE(bySides->getAngleMeasure(1), 90 + 1e-9);
        EXPECT_LE(bySides->getAngleMeasure(4), 90 + 1e-9);
        EXPECT_GE(bySides->getSide(4)->getLength(), bySides->getSide(2)->getLength());
        EXPECT_NEAR(bySides->getPoint(2).y, bySides->getPoint(3).y, 1e-9);
    }
    // The two angles along a leg add up to 180, so they cannot both stay at or below 60.
    EXPECT_EQ(createRandomTrapezoidByAngles(30, 60, 400, 2000), nullptr);
}

} // namespace

namespace {

// Opposite sides parallel and of equal length.
void expectParallelogram(const MPolygon& p)
{
    // A fatal failure leaves this helper but not the test that called it; it keeps the lines below
    // from asking for vertices that do not exist.
    ASSERT_EQ(p.getVertexCount(), 4);
    const MVector side1(p.getPoint(1), p.getPoint(2));
    // Side 3 is taken from vertex 4 to vertex 3, against the order of the vertices, so that it
    // points the same way as side 1. Side 4 is turned round in the same manner to match side 2.
    const MVector side3(p.getPoint(4), p.getPoint(3));
    const MVector side2(p.getPoint(2), p.getPoint(3));
    const MVector side4(p.getPoint(1), p.getPoint(4));
    EXPECT_NEAR(side1.x, side3.x, 1e-6);
    EXPECT_NEAR(side1.y, side3.y, 1e-6);
    EXPECT_NEAR(side2.x, side4.x, 1e-6);
    EXPECT_NEAR(side2.y, side4.y, 1e-6);
}

TEST(Parallelogram, ConstructionMarksAndLookalikes)
{
    const MParallelogram upright(100, 90, 50, "");
    expectVertex(upright, 2, 0, 50);
    expectVertex(upright, 3, 100, 50);
    expectVertex(upright, 4, 100, 0);
    EXPECT_TRUE(upright.looksLikeOtherQuadrilateral(0));
    EXPECT_TRUE(MParallelogram(100, 60, 100, "").looksLikeOtherQuadrilateral(1));
    // The sides differ by 20 and angle 1 is 30 degrees away from a right angle; a tolerance of 25
    // is still refused, and 30 is accepted.
    const MParallelogram leaning(100, 60, 80, "");
    EXPECT_FALSE(leaning.looksLikeOtherQuadrilateral(1));
    EXPECT_FALSE(leaning.looksLikeOtherQuadrilateral(25));
    EXPECT_TRUE(leaning.looksLikeOtherQuadrilateral(30));

    // This form takes a height in place of the angle: asin(30 / 80) = 22.02 degrees. A height of
    // 90 over a side of 80 has no such angle, so the figure stays empty.
    const MParallelogram byHeight(100, 30, 80, 0, "");
    EXPECT_NEAR(byHeight.getAngleMeasure(1), 22.02, 0.01);
    EXPECT_EQ(MParallelogram(100, 90, 80, 0, "").getVertexCount(), 0);

    MParallelogram marked(100, 60, 80, "P");
    marked.markAsAppropriate(0, 0);
    EXPECT_EQ(sideTicksOn(marked, 1), 1);
    EXPECT_EQ(sideTicksOn(marked, 2), 2);
    EXPECT_EQ(sideTicksOn(marked, 3), 1);
    EXPECT_EQ(sideTicksOn(marked, 4), 2);
    EXPECT_NE(marked.getElement("P Angle 1 Arc", 0), nullptr);
    // Unequal angles are told apart by arcs: one at vertex 1, and a second one at vertex 2.
    EXPECT_NE(marked.getElement("P Angle 2 Arc 2", 0), nullptr);
    MParallelogram rhombic(100, 60, 100, "Q");
    rhombic.markAsAppropriate(0, 0);
    for (int side = 1; side <= 4; ++side)
        EXPECT_EQ(sideTicksOn(rhombic, side), 1);

    // With side 2 shorter than side 3 and 120 degrees at vertex 2, the altitude starts at vertex 3.
    MParallelogram tall(80, 60, 200, "T");
    MLineSegment* altitude = tall.addSmartAltitude(4, 0);
    ASSERT_NE(altitude, nullptr);
    EXPECT_NEAR(dist(altitude->getPoint1(), tall.getPoint(3)), 0, 1e-6);
    // The height over side 4 is 200 sin 60, about 173.2.
    EXPECT_NEAR(altitude->getLength(), 200 * std::sin(degreesToRadians(60)), 1e-6);
}

TEST(Parallelogram, RhombusRecordsAndMarks)
{
    MRhombus r(100, 70, "R");
    EXPECT_DOUBLE_EQ(r.getSideLength(), 100);
    const QByteArray bytes = r.getSerializeBytes(false, 0);
    EXPECT_EQ(bytes.left(8), QByteArray("\x01\0\0\0\x01\0\0\0", 8));
    std::unique_ptr<CObject> object;
    {
        QByteArray reference = r.toBytes(false, 0);
        CArchive ar(&reference, CArchive::load);
        object.reset(ar.ReadObject(nullptr));
    }
    const auto* loaded = dynamic_cast<const MRhombus*>(object.get());
    ASSERT_NE(loaded, nullptr);
    expectVertex(*loaded, 3, r.getPoint(3).x, r.getPoint(3).y);
    EXPECT_FALSE(r.looksLikeOtherQuadrilateral(10));
    EXPECT_TRUE(r.looksLikeOtherQuadrilateral(30));
    r.markAsAppropriate(0);
    for (int side = 1; side <= 4; ++side)
        EXPECT_EQ(sideTicksOn(r, side), 1);
    r.tickSides(2, 0);
    // Ticks are added to those already there: one from markAsAppropriate() and two from this call
    // make 3.
    EXPECT_EQ(sideTicksOn(r, 3), 3);
    // A rhombus in a shape copies as a parallelogram.
    MShape holder("H");
    holder.addElement(new MRhombus(10, 60, "Q"));
    const MShape copy(holder);
    EXPECT_STREQ(copy.getElement(0)->GetRuntimeClass()->GetClassName(), "MParallelogram");
}

TEST(Parallelogram, RandomFiguresMeetTheirLimits)
{
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        std::unique_ptr<MParallelogram> p(createRandomParallelogram(30, 150, 400, 2000));
        ASSERT_NE(p, nullptr);
        EXPECT_TRUE(p->measuresAreWithinLimits(30, 150, 400, 2000));
        expectParallelogram(*p);
        std::unique_ptr<MRhombus> r(createRandomRhombus(52, 128, 600, 1600, true, true));
        ASSERT_NE(r, nullptr);
        EXPECT_TRUE(r->measuresAreWithinLimits(52, 128, 600, 1600));
        expectParallelogram(*r);
        const long a = std::lround(r->getAngleMeasure(1));
        // The two flags passed as true ask for an even angle and for one clear of 86 to 94, so the
        // figure is not mistaken for a square.
        EXPECT_EQ(a % 2, 0);
        EXPECT_TRUE(a < 86 || a > 94);
        std::unique_ptr<MParallelogram> stepped(createRandomParallelogram(400, 2000, 200, 30, 120, 5, "S"));
        expectParallelogram(*stepped);
        // In this overload 200 is the step of the sides and 5 the step of the angle. The measures
        // are doubles, so they are rounded before the remainder is taken.
        EXPECT_EQ(std::lround(stepped->getAngleMeasure(1)) % 5, 0);
        EXPECT_EQ(std::lround(stepped->getSide(4)->getLength()) % 200, 0);

        int leg1 = 0;
        int leg2 = 0;
        int hypotenuse = 0;
        double halfAngle = 0;
        std::unique_ptr<MRhombus> perfect(
            createRandomRhombusWithPerfectRightTriangles(leg1, leg2, hypotenuse, halfAngle, 1000));
        EXPECT_EQ(leg1 * leg1 + leg2 * leg2, hypotenuse * hypotenuse);
        EXPECT_GE(perfect->getSideLength(), 1000);
        EXPECT_EQ(std::lround(perfect->getSideLength()) % hypotenuse, 0);
        EXPECT_NEAR(perfect->getAngleMeasure(1), 2 * halfAngle, 1e-6);
    }
    // Angle 1 and its supplement cannot both stay below 90.
    EXPECT_EQ(createRandomParallelogram(30, 89, 400, 2000), nullptr);
}

} // namespace

namespace {

double decimalOf(const MExpression& e)
{
    double value = 0;
    // EXPECT_TRUE is needed here, as a fatal assertion cannot be used in a function that returns a
    // value. If the conversion fails, the failure is recorded and the value stays as it then is.
    EXPECT_TRUE(e.asDecimal(value, 0, 0));
    return value;
}

TEST(SpecialTriangles, RhombusAndKiteCarryExactThirtySixtyNinetyTriangles)
{
    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        MExpression shortLeg;
        MExpression longLeg;
        MExpression hypotenuse;
        MExpression farPart;
        int angle = 0;
        std::unique_ptr<MRhombus> rhombus(
            createRandomRhombusWithSpecialTriangles(shortLeg, longLeg, hypotenuse, angle, 700));
        const double n = decimalOf(shortLeg);
        EXPECT_EQ(angle, 30);
        EXPECT_NEAR(decimalOf(longLeg), n * std::sqrt(3.0), 1e-9);
        EXPECT_NEAR(decimalOf(hypotenuse), 2 * n, 1e-9);
        EXPECT_NEAR(rhombus->getAngleMeasure(1), 60, 1e-9);
        const double side = rhombus->getSideLength();
        EXPECT_GE(side, 700);
        // Together with the line above, this pins the side to the first multiple of 2n that
        // reaches 700. With n = 6 that would be 59 * 12 = 708.
        EXPECT_LT(side - 2 * n, 700);
        EXPECT_NEAR(std::fmod(side, 2 * n), 0, 1e-9);

        // The expressions are reused and overwritten by this call, so the rhombus has to be
        // checked before it.
        std::unique_ptr<MKite> kite(
            createRandomKiteWithSpecialTriangles(shortLeg, longLeg, hypotenuse, angle, farPart, 700));
        const double k = decimalOf(shortLeg);
        ASSERT_EQ(kite->getVertexCount(), 4);
        EXPECT_NEAR(kite->getAngleMeasure(1), 60, 1e-6);
        EXPECT_NEAR(decimalOf(longLeg), k * std::sqrt(3.0), 1e-9);
        // The far part of the axis is (k + g) times the root of 3, where g is a whole number from
        // 1 to 5. With k = 4 and g = 2 it is 6 roots of 3 against a near part of 4, so the far
        // part is the longer one.
        const double g = decimalOf(farPart) / std::sqrt(3.0) - k;
        EXPECT_NEAR(g, std::round(g), 1e-9);
        EXPECT_GE(g, 1 - 1e-9);
        EXPECT_LE(g, 5 + 1e-9);
        // The equal sides are m × 2n, the first multiple reaching 700.
        const double m = kite->getSide(1)->getLength() / (2 * k);
        EXPECT_NEAR(m, std::round(m), 1e-6);
        EXPECT_GE(kite->getSide(1)->getLength(), 700 - 1e-6);
        EXPECT_NEAR(kite->getDiagonalLength(1), m * (decimalOf(farPart) + k * std::sqrt(3.0)), 1e-6);
    }
}

} // namespace

namespace {

TEST(QuadrilateralCreators, EveryCreatorMeetsTheTopicsLimits)
{
    struct Creator
    {
        const char* name;
        std::function<MPolygon*(int, int, int, int)> create;
    };
    // The lambdas bring the creators to one signature: some take extra flags, their return types
    // differ, and createRandomParallelogram is overloaded, so its bare name would be ambiguous.
    const Creator creators[] = {
        {"quadrilateral",
         [](int a, int b, int c, int d) { return createRandomQuadrilateralByAngles(a, b, c, d); }},
        {"parallelogram", [](int a, int b, int c, int d) { return createRandomParallelogram(a, b, c, d); }},
        {"rhombus", [](int a, int b, int c, int d) { return createRandomRhombus(a, b, c, d, false, false); }},
        {"trapezoid", [](int a, int b, int c, int d) { return createRandomTrapezoidByAngles(a, b, c, d); }},
        {"isosceles trapezoid",
         [](int a, int b, int c, int d) { return createRandomIsoscelesTrapezoidByAngles(a, b, c, d); }},
        {"kite", [](int a, int b, int c, int d) { return createRandomKiteByAngles(a, b, c, d, false); }},
    };
    for (const Creator& creator : creators) {
        SCOPED_TRACE(creator.name);
        // The same side limits must work with a narrow and a wide range of angles; 20 seeds for
        // each give 40 figures per creator.
        for (int maxAngle : {120, 150}) {
            SCOPED_TRACE(maxAngle);
            for (unsigned seed = 100; seed < 120; ++seed) {
                SCOPED_TRACE(seed);
                vnSrand(seed);
                std::unique_ptr<MPolygon> figure(creator.create(30, maxAngle, 400, 2000));
                ASSERT_NE(figure, nullptr);
                EXPECT_EQ(figure->getVertexCount(), 4);
                EXPECT_TRUE(figure->measuresAreWithinLimits(30, maxAngle, 400, 2000));
                EXPECT_FALSE(figure->sidesCross());
            }
        }
    }
}

} // namespace
