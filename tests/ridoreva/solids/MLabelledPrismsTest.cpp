/*
 * Exercises the labelled triangular and rectangular prisms in three ways: drawing them and
 * attaching labels, unfolding them into flat nets, and storing and copying them. Cases with fixed
 * sizes compare exact coordinates, while the random rounds compare a net's area, its joined faces
 * and its label count with values worked out here from the measurements. drawNet returns a new
 * shape and can hand back a plain outline through its last argument; the tests hold both in smart
 * pointers. The random poses and measurements follow a vnSrand call, so adding or reordering
 * random draws in a test changes its later rounds.
 */
#include "ridoreva/solids/MRectangularPrismEx.h"
#include "ridoreva/solids/MTriangularPrismEx.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPolygon.h"
#include "ridoreva/elements/MTriangle.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/solids/NetTestSupport.h"
#include "ridoreva/solids/RoundSolidTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>

namespace {

// Compares by distance, since turning a net leaves small rounding errors that exact equality would
// reject.
bool labelledPrismPointIs(const MPoint& p, double x, double y)
{
    return std::hypot(p.x - x, p.y - y) < 1e-6;
}

// Heron's formula, independent of the triangle figure.
double labelledPrismHeron(double a, double b, double c)
{
    // Sides 3, 4, 5 give s = 6 and sqrt(6 * 3 * 2 * 1) = 6. The sides must satisfy the triangle
    // inequality, or the root is taken of a negative number and the result is NaN.
    const double s = (a + b + c) / 2;
    return std::sqrt(s * (s - a) * (s - b) * (s - c));
}

// Stores just the MPrism portion of a prism. The qualified call bypasses the derived class's own
// Serialize, so the length of the result is also the offset at which the derived class's data
// begins in the full bytes.
template <class T>
QByteArray labelledPrismPart(T& prism)
{
    QByteArray part;
    CArchive ar(&part, CArchive::store);
    prism.MPrism::Serialize(ar);
    return part;
}

} // namespace

// The constructor with a bool gives a fixed pose that can be checked exactly; the one without it
// picks a random pose, so just its ranges are checked.
TEST(TriangularPrismEx, PosesAndLabels)
{
    // 3-4-5: the angle at vertex 1 is acos(0.6); the slice pose turns by 90 - 26.57 rounded, 63 degrees.
    const MTriangularPrismEx slice(3, 4, 5, 10, true, "T");
    ASSERT_EQ(slice.count(), 5);
    EXPECT_EQ(slice.getTiltX(), 75);
    const MPoint third = slice.getFlatBase().getPoint(3);
    EXPECT_NEAR(std::atan2(third.y, third.x) * 180 / M_PI, 63, 1e-9);
    // Vertex 1 sits at the origin, so the distance from there to vertex 3 is the length of side 3.
    EXPECT_NEAR(std::hypot(third.x, third.y), 5, 1e-9);

    vnSrand(44);
    for (int round = 0; round < 30; ++round) {
        MTriangularPrismEx prism(3, 4, 5, 10, "T");
        const MPoint p = prism.getFlatBase().getPoint(3);
        // Measured around vertex 1 at the origin. The random turn stays within 18 degrees of the
        // fixed pose, so between 45 and 81, and lands on whole degrees.
        const double turn = std::atan2(p.y, p.x) * 180 / M_PI;
        EXPECT_GE(turn, 63 - 18 - 1e-9);
        EXPECT_LE(turn, 63 + 18 + 1e-9);
        EXPECT_NEAR(turn, std::round(turn), 1e-9);
        EXPECT_GE(prism.getTiltX(), 45);
        EXPECT_LE(prism.getTiltX(), 75);
    }

    // 1 + 2 is less than 5, so no such triangle exists. The solid still gets its five children,
    // but no net can be drawn, even with a label supplied. The null last argument means that no
    // outline is wanted.
    const MTriangularPrismEx fallback(1, 2, 5, 10, "F");
    EXPECT_EQ(fallback.count(), 5);
    EXPECT_EQ(fallback.drawNet(textLabel("a"), MLabel(), MLabel(), MLabel(), MLabel(), 0, nullptr), nullptr);

    MTriangularPrismEx prism(3, 4, 5, 10, true, "T");
    // Side 2 is labelled on the top face and side 3 on the base. The returned label belongs to the
    // side it was put on, so the test must not delete it. Side numbers outside 1 to 3 give null.
    MLabel* top = prism.labelSide(2, textLabel("b"));
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(prism.getTopFace()->getSide(2)->hasElement(top));
    MLabel* bottom = prism.labelSide(3, textLabel("c"));
    EXPECT_TRUE(prism.getBaseFace()->getSide(3)->hasElement(bottom));
    EXPECT_EQ(prism.labelSide(4, textLabel("d")), nullptr);
    EXPECT_EQ(prism.labelSide(0, textLabel("d")), nullptr);
    MLabel* height = prism.labelHeight(textLabel("h"));
    EXPECT_TRUE(prism.getEdgeOnBorder()->hasElement(height));

    // The child count before the call is also the index of the next child to be appended, which is
    // how the altitude is found below.
    const int children = prism.count();
    ASSERT_NE(prism.labelBaseHeightFromPoint2(textLabel("k")), nullptr);
    ASSERT_EQ(prism.count(), children + 1);
    const auto* altitude = dynamic_cast<MLineSegment*>(prism.getElement(children));
    ASSERT_NE(altitude, nullptr);
    EXPECT_TRUE(isMeasurementStyled(*altitude));
    // Vertex 2 drops onto side 3 at a right angle.
    const MPolygon* base = prism.getBaseFace();
    EXPECT_EQ(altitude->getPoint1(), base->getPoint(2));
    // The cross product is zero when its three points lie on one line, so this puts the foot on
    // the line through vertices 3 and 1.
    EXPECT_NEAR(std::fabs(cross(base->getPoint(3), base->getPoint(1), altitude->getPoint2())), 0, 1e-6);

    // A prism built from a name alone has no geometry. The label calls must return null and add
    // nothing, which the final count of 0 confirms.
    MTriangularPrismEx blank("Q");
    EXPECT_EQ(blank.getName(), CString("Q Ex"));
    EXPECT_EQ(blank.labelSide(1, textLabel("a")), nullptr);
    EXPECT_EQ(blank.labelHeight(textLabel("a")), nullptr);
    EXPECT_EQ(blank.labelBaseHeightFromPoint1(textLabel("a")), nullptr);
    EXPECT_EQ(blank.count(), 0);
}

// Placements 0 to 2 choose the side by which the triangles join the strip. Children 3 and 4 of the
// net are the two triangles.
TEST(TriangularPrismEx, NetPlacements)
{
    const MTriangularPrismEx prism(3, 4, 5, 10, true, "T");
    MShape* outlineOut = nullptr;
    std::unique_ptr<MShape> net(
        prism.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), spokenLabel("k"), 2, &outlineOut));
    std::unique_ptr<MShape> outline(outlineOut);
    ASSERT_NE(net, nullptr);
    ASSERT_EQ(net->count(), 5);
    const auto* lower = dynamic_cast<const MPolygon*>(net->getElement(3));
    const auto* upper = dynamic_cast<const MPolygon*>(net->getElement(4));
    ASSERT_TRUE(lower && upper);
    // Built with the strip upright, then turned a quarter: (x, y) is drawn at (-y, x).
    EXPECT_TRUE(labelledPrismPointIs(lower->getSide(2)->getPoint1(), -9, 0));
    EXPECT_TRUE(labelledPrismPointIs(lower->getSide(2)->getPoint2(), -5, 0));
    EXPECT_TRUE(labelledPrismPointIs(lower->getPoint(1), -9, -3));
    EXPECT_TRUE(labelledPrismPointIs(upper->getSide(2)->getPoint1(), -5, 10));
    EXPECT_TRUE(labelledPrismPointIs(upper->getSide(2)->getPoint2(), -9, 10));
    EXPECT_TRUE(labelledPrismPointIs(upper->getPoint(3), -9, 13));
    EXPECT_EQ(net->countType<MLabel>(), 1);
    checkOutlineIsPlain(*outline);
    expectSameFaces(*net, *outline);
    // The description names a measurement when its label has spoken text, here just k; without any
    // such label the second sentence is dropped, as the net for placement 0 shows.
    EXPECT_EQ(net->getDescription(), CString("A flattened net: three rectangles side by side, with a triangle "
                                             "attached above and a triangle attached below.  Labeled "
                                             "measurements: k."));

    // Placement 0 attaches by the longest side: side 3 of 3-4-5 along R1, side 1 of 5-5-3 along R3.
    std::unique_ptr<MShape> longest(prism.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 0, nullptr));
    const auto* t1 = dynamic_cast<const MPolygon*>(longest->getElement(3));
    EXPECT_TRUE(labelledPrismPointIs(t1->getPoint(3), -5, 0));
    EXPECT_TRUE(labelledPrismPointIs(t1->getPoint(1), 0, 0));
    EXPECT_EQ(longest->count(), 5);
    EXPECT_EQ(longest->getDescription(), CString("A flattened net: three rectangles side by side, with a "
                                                 "triangle attached above and a triangle attached below."));
    // Two sides tie for longest and side 1 is taken. The strip is now 3, 5 and 5 wide, so the
    // rectangle for side 1 covers x from -13 to -8.
    const MTriangularPrismEx isosceles(5, 5, 3, 10, true, "I");
    std::unique_ptr<MShape> bySide1(
        isosceles.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 0, nullptr));
    const auto* i1 = dynamic_cast<const MPolygon*>(bySide1->getElement(3));
    EXPECT_TRUE(labelledPrismPointIs(i1->getSide(1)->getPoint1(), -13, 0));
    EXPECT_TRUE(labelledPrismPointIs(i1->getSide(1)->getPoint2(), -8, 0));

    // The out pointer starts non-null on purpose: a refused placement must leave it as it was. It
    // borrows the net, which the smart pointer still owns.
    MShape* kept = net.get();
    EXPECT_EQ(prism.drawNet(MLabel(), MLabel(), MLabel(), MLabel(), MLabel(), 3, &kept), nullptr);
    EXPECT_EQ(kept, net.get());
}

// Unfolds random triangles and checks facts that hold for any valid prism, whichever placement is
// drawn.
TEST(TriangularPrismEx, NetsHoldForRandomMeasurements)
{
    vnSrand(7301);
    for (int round = 0; round < 80; ++round) {
        const double a = getRandom(30, 900);
        const double b = getRandom(30, 900);
        const double c = getRandom(30, 900);
        // Triples that break the triangle inequality are skipped and not redrawn, so fewer than 80
        // nets may be checked.
        if (!(a < b + c && b < a + c && c < a + b))
            continue;
        const double h = getRandom(30, 1200);
        const int placement = getRandom(-1, 2);
        bool given[5];
        for (bool& g : given)
            g = meetsChance(50);
        SCOPED_TRACE(testing::Message() << a << ", " << b << ", " << c << " height " << h << " placement "
                                        << placement);
        const MTriangularPrismEx prism(a, b, c, h, "T");
        MShape* outlineOut = nullptr;
        std::unique_ptr<MShape> net(prism.drawNet(given[0] ? textLabel("a") : MLabel(),
                                                  given[1] ? textLabel("b") : MLabel(),
                                                  given[2] ? textLabel("c") : MLabel(),
                                                  given[3] ? textLabel("h") : MLabel(),
                                                  given[4] ? textLabel("k") : MLabel(), placement, &outlineOut));
        std::unique_ptr<MShape> outline(outlineOut);
        ASSERT_NE(net, nullptr);
        // Three rectangles of the common height plus two triangles: 3, 4, 5 with height 10 would
        // give 120 + 12 = 132.
        const double expected = (a + b + c) * h + 2 * labelledPrismHeron(a, b, c);
        EXPECT_NEAR(netArea(*net), expected, expected * 1e-9);
        // Five faces hanging together without a closed ring share exactly four edges.
        EXPECT_EQ(checkNetFacesJoin(*net, 1e-6), 4);
        // Each side label on the strip and on each triangle not attached by that side.
        int least = int(given[3]) + int(given[4]);
        for (int i = 0; i < 3; ++i)
            least += int(given[i]);
        // The height and the altitude are labelled once each, while a side label can appear up to
        // three times. With just a and h given, between 2 and 4 labels are accepted.
        const int labels = net->countType<MLabel>();
        EXPECT_GE(labels, least);
        EXPECT_LE(labels, least + 2 * (int(given[0]) + int(given[1]) + int(given[2])));
        if (!given[0] && !given[1] && !given[2] && !given[3] && !given[4])
            EXPECT_EQ(labels, 0);
        checkOutlineIsPlain(*outline);
        expectSameFaces(*net, *outline);
    }
}

// The same split as for the triangular prism: random poses by range, the fixed pose by exact
// value.
TEST(RectangularPrismEx, PosesAndLabels)
{
    vnSrand(12);
    for (int round = 0; round < 20; ++round) {
        MRectangularPrismEx box(300, 200, 100, "R");
        ASSERT_EQ(box.count(), 6);
        EXPECT_GE(box.getTiltX(), 45);
        EXPECT_LE(box.getTiltX(), 75);
        EXPECT_EQ(box.getTiltY(), 0);
        const int edge = box.getHeightEdgeNumber();
        EXPECT_TRUE(edge == 2 || edge == 4);
        MLabel* height = box.labelHeight(textLabel("h"));
        ASSERT_NE(height, nullptr);
        EXPECT_TRUE(box.getEdge(edge)->hasElement(height));
        // The same base area picks the same edge in every pose.
        EXPECT_EQ(edge, MRectangularPrismEx(150, 400, 80, "S").getHeightEdgeNumber());
    }
    const MRectangularPrismEx slice(300, 200, 100, true, "R");
    MRectangularPrismEx again(300, 200, 100, true, "R");
    // The fixed pose must be repeatable, so two boxes built alike store the same bytes.
    EXPECT_EQ(const_cast<MRectangularPrismEx&>(slice).getSerializeBytes(false, 0),
              again.getSerializeBytes(false, 0));
    EXPECT_EQ(slice.getTiltX(), 75);
    const MPoint second = slice.getFlatBase().getPoint(2);
    // Seen from vertex 1 at the origin, vertex 2 lies at 90 degrees in an unturned rectangle, so
    // 125 means a turn of 35.
    EXPECT_NEAR(std::atan2(second.y, second.x) * 180 / M_PI, 90 + 35, 1e-9);

    EXPECT_TRUE(again.getBaseFace()->getSide(1)->hasElement(again.labelLength(textLabel("l"))));
    EXPECT_TRUE(again.getBaseFace()->getSide(4)->hasElement(again.labelWidth(textLabel("w"))));
    MRectangularPrismEx blank("Q");
    EXPECT_EQ(blank.labelLength(textLabel("l")), nullptr);
    EXPECT_EQ(blank.labelHeight(textLabel("h")), nullptr);
    EXPECT_EQ(blank.count(), 0);
}

// Placement 0 has a fixed layout with exact corners; placement 1 varies from draw to draw, so it
// is drawn repeatedly until the wanted layout turns up.
TEST(RectangularPrismEx, NetPlacements)
{
    const double l = 300, w = 200, h = 100;
    const MRectangularPrismEx box(l, w, h, true, "R");
    MShape* kept = nullptr;
    EXPECT_EQ(box.drawNet(MLabel(), MLabel(), MLabel(), 2, &kept), nullptr);
    EXPECT_EQ(kept, nullptr);

    MShape* outlineOut = nullptr;
    std::unique_ptr<MShape> net(box.drawNet(MLabel(), MLabel(), textLabel("h"), 0, &outlineOut));
    std::unique_ptr<MShape> outline(outlineOut);
    ASSERT_EQ(net->count(), 6);
    const auto* e1 = dynamic_cast<const MPolygon*>(net->getElement(4));
    const auto* e2 = dynamic_cast<const MPolygon*>(net->getElement(5));
    ASSERT_TRUE(e1 && e2);
    // E1 spanned x -h..0, y l + h..2l + h before the quarter turn.
    std::vector<MPoint> corners = netFaceVertices(*e1);
    double minX = 1e300, maxX = -1e300, minY = 1e300, maxY = -1e300;
    for (const MPoint& p : corners) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    // With l = 300 and h = 100 the end face must cover x from -700 to -400 and y from -100 to 0.
    EXPECT_NEAR(minX, -(2 * l + h), 1e-9);
    EXPECT_NEAR(maxX, -(l + h), 1e-9);
    EXPECT_NEAR(minY, -h, 1e-9);
    EXPECT_NEAR(maxY, 0, 1e-9);
    // The single height label is drawn four times in this placement, once on side 3 of each end
    // face. The length label further down appears twice.
    EXPECT_EQ(net->countType<MLabel>(), 4);
    EXPECT_EQ(e1->getSide(3)->countType<MLabel>(), 1);
    EXPECT_EQ(e2->getSide(3)->countType<MLabel>(), 1);
    checkOutlineIsPlain(*outline);

    std::unique_ptr<MShape> lengths(box.drawNet(textLabel("l"), MLabel(), MLabel(), 0, nullptr));
    EXPECT_EQ(lengths->countType<MLabel>(), 2);
    std::unique_ptr<MShape> bare(box.drawNet(MLabel(), MLabel(), MLabel(), 1, nullptr));
    EXPECT_EQ(bare->count(), 6);
    EXPECT_EQ(bare->getDescription(), CString("A flattened net of six rectangles."));
    std::unique_ptr<MShape> spoken(box.drawNet(spokenLabel("3 m"), spokenLabel("2 m"), MLabel(), 0, nullptr));
    EXPECT_EQ(spoken->getDescription(),
              CString("A flattened net of six rectangles.  Labeled measurements: 3 m, 2 m."));

    // Rolled to the far end (k1 = 4), E1 has its vertex 1 at the origin.
    vnSrand(1);
    // The loop ends at the first draw with the wanted layout. The flag makes the test fail if 60
    // draws never show it, since the inner check would otherwise be skipped silently.
    bool sawFarEnd = false;
    for (int round = 0; round < 60 && !sawFarEnd; ++round) {
        std::unique_ptr<MShape> random(box.drawNet(MLabel(), MLabel(), MLabel(), 1, nullptr));
        const auto* rolled = dynamic_cast<const MPolygon*>(random->getElement(4));
        if (labelledPrismPointIs(rolled->getPoint(1), 0, 0)) {
            sawFarEnd = true;
            EXPECT_TRUE(labelledPrismPointIs(rolled->getPoint(3), -l, -h));
        }
    }
    EXPECT_TRUE(sawFarEnd);
}

TEST(RectangularPrismEx, NetsHoldForRandomMeasurements)
{
    vnSrand(909);
    for (int round = 0; round < 60; ++round) {
        const double l = getRandom(20, 900), w = getRandom(20, 900), h = getRandom(20, 900);
        const int placement = getRandom(-1, 1);
        // A braced list is evaluated from left to right, so the random draws keep a fixed order
        // for a given seed.
        const bool given[3] = {meetsChance(50), meetsChance(50), meetsChance(50)};
        SCOPED_TRACE(testing::Message() << l << " x " << w << " x " << h << " placement " << placement);
        const MRectangularPrismEx box(l, w, h, "B");
        MShape* outlineOut = nullptr;
        std::unique_ptr<MShape> net(box.drawNet(given[0] ? textLabel("l") : MLabel(),
                                                given[1] ? textLabel("w") : MLabel(),
                                                given[2] ? textLabel("h") : MLabel(), placement, &outlineOut));
        std::unique_ptr<MShape> outline(outlineOut);
        ASSERT_NE(net, nullptr);
        // Three pairs of equal rectangles: 300 x 200 x 100 would give 2 * (60000 + 30000 + 20000)
        // = 220000.
        const double expected = 2 * (l * w + l * h + w * h);
        EXPECT_NEAR(netArea(*net), expected, expected * 1e-9);
        // Six faces joined without a closed ring share five edges.
        EXPECT_EQ(checkNetFacesJoin(*net, 1e-6), 5);
        const int labels = net->countType<MLabel>();
        // Length and height labels together come to six in every placement; placement 0, for
        // instance, splits them into two and four. Either one alone gives 2 to 4, and the width is
        // drawn once.
        if (given[0] && given[2])
            EXPECT_EQ(labels, 6 + int(given[1]));
        else if (given[0] || given[2])
            EXPECT_TRUE(labels >= 2 + int(given[1]) && labels <= 4 + int(given[1]));
        else
            EXPECT_EQ(labels, int(given[1]));
        checkOutlineIsPlain(*outline);
        expectSameFaces(*net, *outline);
    }
}

// Pins the stored layout byte for byte, then checks creation by class name and copying inside a
// holder.
TEST(LabelledPrisms, RecordsClassMapAndCopies)
{
    MTriangularPrismEx triangular(3, 4, 5, 10, true, "T");
    MRectangularPrismEx box(300, 200, 100, true, "R");
    {
        const QByteArray bytes = triangular.getSerializeBytes(false, 0);
        const QByteArray part = labelledPrismPart(triangular);
        QByteArray expected = part;
        {
            QByteArray tail;
            CArchive ar(&tail, CArchive::store);
            // The derived data is a version number 1, then the three sides and the height.
            ar << 1u << 3.0 << 4.0 << 5.0 << 10.0;
            expected += tail;
        }
        EXPECT_EQ(bytes, expected);
        QByteArray newer = bytes;
        // The version starts right after the MPrism part. Changing its first byte to 2 imitates
        // data from a later version, which the reader must reject by throwing.
        newer[int(part.size())] = 2;
        EXPECT_THROW(readElementBack<MTriangularPrismEx>(newer), MLoadingFutureVersionException);
        EXPECT_EQ(readElementBack<MTriangularPrismEx>(bytes).getSide3(), 5);
    }
    {
        const QByteArray bytes = box.getSerializeBytes(false, 0);
        const QByteArray part = labelledPrismPart(box);
        QByteArray expected = part;
        {
            QByteArray tail;
            CArchive ar(&tail, CArchive::store);
            ar << 1u << 300.0 << 200.0 << 100.0;
            expected += tail;
        }
        EXPECT_EQ(bytes, expected);
        QByteArray newer = bytes;
        newer[int(part.size())] = 2;
        EXPECT_THROW(readElementBack<MRectangularPrismEx>(newer), MLoadingFutureVersionException);
    }
    // Classes are found by name and created through their records, as happens when a drawing's
    // type is known just as text. A freshly created object has no children.
    for (const char* name : {"MTriangularPrismEx", "MRectangularPrismEx", "MPolygonPrismEx"}) {
        SCOPED_TRACE(name);
        const CRuntimeClass* record = globalObjectMapLookup(name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetBaseClassName(), CString("MPrism"));
        std::unique_ptr<CObject> made(record->Create());
        auto* shape = dynamic_cast<MShape*>(made.get());
        ASSERT_NE(shape, nullptr);
        EXPECT_EQ(shape->count(), 0);
    }
    MShape holder("H");
    holder.addElement(new MTriangularPrismEx(triangular));
    holder.addElement(new MRectangularPrismEx(box));
    // The casts below succeed only if copying the holder copies its children as their own classes
    // and not as plain shapes.
    const MShape copy(holder);
    const auto* t = dynamic_cast<const MTriangularPrismEx*>(copy.getElement(0));
    const auto* r = dynamic_cast<const MRectangularPrismEx*>(copy.getElement(1));
    ASSERT_TRUE(t && r);
    EXPECT_EQ(t->getSide2(), 4);
    EXPECT_EQ(t->getPrismHeight(), 10);
    EXPECT_EQ(r->getWidth(), 200);
    EXPECT_EQ(r->count(), 6);
}
