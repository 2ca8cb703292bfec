/*
 * Checks how a prism is drawn from a flat base, a height and a tilt: which lines are dashed, where
 * labels go, what is measured and what is saved. A non-zero tiltY lays the prism on its side with
 * an extra turn of 8 degrees, otherwise tiltX shows it upright, and two zero tilts let the
 * constructor choose a view at random. The children are the base face, the top face and one edge
 * for each base vertex, in that order. The earlier tests work through small shapes with answers
 * known by hand, and the last one compares many random prisms with an outline computed in the
 * test.
 */
#include "ridoreva/solids/MPrism.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MPrismEx.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/solids/SolidTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>
#include <set>

namespace {

// Vertex 1 is the lower left corner and the order is clockwise with y upwards. Side i starts at
// vertex i, so side 1 is the left one, 2 the far one, 3 the right one and 4 the near one. The
// expected side and edge numbers in the tests below rest on this order.
MPolygon square()
{
    return clockwisePolygon({MPoint(-50, -50), MPoint(-50, 50), MPoint(50, 50), MPoint(50, -50)}, "Sq");
}

// Reads the dashes from the drawn sides themselves instead of asking baseSideIsHidden, so that the
// query can be compared with the drawing. Numbers start at 1.
std::set<int> hiddenBaseSides(const MPrism& prism)
{
    std::set<int> sides;
    for (int i = 1; i <= prism.getBaseFace()->getVertexCount(); ++i) {
        if (isDrawnHidden(*prism.getBaseFace()->getSide(i)))
            sides.insert(i);
    }
    return sides;
}

std::set<int> hiddenEdges(const MPrism& prism)
{
    std::set<int> edges;
    // There is one edge per base vertex, so the flat base gives the range of edge numbers.
    for (int i = 1; i <= prism.getFlatBase().getVertexCount(); ++i) {
        if (isDrawnHidden(*prism.getEdge(i)))
            edges.insert(i);
    }
    return edges;
}

} // namespace

TEST(Prism, UprightSquareHidesItsFarSide)
{
    MPrism prism(square(), 100, 40, 0, "P", 0);
    ASSERT_EQ(prism.count(), 6);
    EXPECT_EQ(prism.getElement(0)->getName(), CString("P Base"));
    EXPECT_EQ(prism.getElement(1)->getName(), CString("P Top"));
    EXPECT_EQ(prism.getEdge(3)->getBasicShape()->getName(), CString("P Edge 3"));
    // Edge i is child i + 1, after the two faces. Without a range check, edge 0 would give the top
    // face, edge -1 the base face and edge 5 would run past the last child, hence the null checks
    // that follow.
    EXPECT_EQ(prism.getEdge(3), prism.getElement(4));
    EXPECT_EQ(prism.getEdge(5), nullptr);
    EXPECT_EQ(prism.getEdge(0), nullptr);
    EXPECT_EQ(prism.getEdge(-1), nullptr);
    EXPECT_DOUBLE_EQ(prism.getTiltX(), 40);
    EXPECT_DOUBLE_EQ(prism.getTiltY(), 0);

    EXPECT_EQ(hiddenBaseSides(prism), (std::set<int>{1, 2, 3}));
    // Edge i stands on base vertex i and is dashed when both base sides meeting there are dashed.
    // Sides 1 and 2 meet at vertex 2 and sides 2 and 3 at vertex 3, while vertices 1 and 4 also
    // touch the solid side 4.
    EXPECT_EQ(hiddenEdges(prism), (std::set<int>{2, 3}));
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(isDrawnHidden(*prism.getTopFace()->getSide(i)));
        EXPECT_EQ(prism.baseSideIsHidden(i), i != 4);
        EXPECT_EQ(prism.edgeIsHidden(i), i == 2 || i == 3);
        // Upright edges are vertical.
        EXPECT_NEAR(prism.getEdge(i)->getPoint1().x, prism.getEdge(i)->getPoint2().x, 1e-9);
    }
    EXPECT_EQ(prism.getEdgeOnBorder(), prism.getEdge(1));
    EXPECT_EQ(prism.getLeftmostEdge(), prism.getEdge(1));
    EXPECT_EQ(prism.getRightmostEdge(), prism.getEdge(4));
    // Sides 1 and 3 of a square facing the viewer are drawn nearly upright, along the edges.
    EXPECT_TRUE(prism.hasAwkwardPerspective(8));
    EXPECT_DOUBLE_EQ(prism.getVolume(), 100.0 * 100 * 100);
    // Four walls of 100 by 100 and two faces of the same size, 60000 in all.
    EXPECT_DOUBLE_EQ(prism.getSurfaceArea(), 400.0 * 100 + 2 * 100 * 100);
}

TEST(Prism, LyingSquareIsTurnedAndHidesItsLeftChain)
{
    // Both tilts are given here to show that tiltX is dropped, not combined with tiltY.
    MPrism prism(square(), 100, 30, -40, "P", 0);
    EXPECT_DOUBLE_EQ(prism.getTiltX(), 0) << "a given tiltY wins";
    EXPECT_DOUBLE_EQ(prism.getTiltY(), -40);
    EXPECT_EQ(hiddenBaseSides(prism), (std::set<int>{4, 1, 2}));
    // The same rule as for the upright view: sides 4 and 1 meet at vertex 1, and sides 1 and 2 at
    // vertex 2.
    EXPECT_EQ(hiddenEdges(prism), (std::set<int>{1, 2}));
    for (int i = 1; i <= 4; ++i) {
        const MLineSegment* edge = prism.getEdge(i);
        const double angle = standardizeAngle360(MVector(edge->getPoint1(), edge->getPoint2()).getAngle());
        // The edges point left, at 180 degrees, and the extra turn adds 8. The angle is brought
        // into the range from 0 to 360 first, as the same direction could also be given as -172.
        EXPECT_NEAR(angle, 188, 1e-9) << "edge " << i;
        // The queries read the turned drawing, whose lowest vertex is now 1.
        EXPECT_EQ(prism.edgeIsHidden(i), i == 2);
    }
    EXPECT_EQ(prism.getEdgeOnBorder(), prism.getEdge(1));
}

TEST(Prism, ViewsChosenByTheAngleArguments)
{
    const MPolygon triangle = clockwisePolygon({MPoint(0, 50), MPoint(100, 60), MPoint(50, 0)});
    for (int tilt = 20; tilt <= 65; tilt += 5) {
        SCOPED_TRACE(tilt);
        MPrism prism(triangle, 80, tilt, 0, "T", 0);
        // Side 1, from (0, 50) to (100, 60), is the far side at all these tilts. With a single
        // dashed side no vertex lies between two of them, so no edge is dashed.
        EXPECT_EQ(hiddenBaseSides(prism), (std::set<int>{1}));
        EXPECT_TRUE(hiddenEdges(prism).empty());
        EXPECT_EQ(prism.getEdgeOnBorder(), prism.getEdge(1));
    }

    vnSrand(64);
    bool sawUpright = false;
    bool sawLying = false;
    for (int round = 0; round < 200; ++round) {
        // Zero for both tilts asks the constructor to choose. The branches below tell the views
        // apart by tiltY, which stays 0 for an upright prism.
        MPrism prism(square(), 100, 0, 0, "R", 0);
        if (prism.getTiltY() == 0) {
            sawUpright = true;
            EXPECT_GE(prism.getTiltX(), 20);
            EXPECT_LE(prism.getTiltX(), 65);
            EXPECT_EQ(prism.getTiltX(), std::floor(prism.getTiltX()));
        } else {
            sawLying = true;
            EXPECT_EQ(prism.getTiltX(), 0);
            EXPECT_GE(prism.getTiltY(), -50);
            EXPECT_LE(prism.getTiltY(), -20);
        }
    }
    EXPECT_TRUE(sawUpright);
    EXPECT_TRUE(sawLying);
}

TEST(Prism, AwkwardPerspectiveMeasuresBaseSidesAgainstTheEdges)
{
    // An upright prism on a sliver whose side 1 is drawn at a chosen angle: with tiltX tiny the projection
    // barely changes the base.
    struct Row
    {
        const char* name;
        double sideAngle;
        bool awkward;
    };
    // Upright edges are drawn at 90 degrees and the tolerance is 8. A side at 84 or 96 is 6 away
    // and counts as awkward, one at 81.5 is 8.5 away and does not.
    for (const Row& row : {Row{"84 degrees", 84, true}, Row{"81.5 degrees", 81.5, false},
                           Row{"96 degrees", 96, true}, Row{"45 degrees", 45, false}}) {
        SCOPED_TRACE(row.name);
        const MVector along(row.sideAngle);
        const MPoint a(0, 0);
        const MPoint b = a + along * 500;
        // The right angle at b keeps the other two sides out of the way. Side 3 lies about 31
        // degrees below the direction of side 1, so even in the 96 degree row it is some 25
        // degrees from upright, and the result depends on side 1 alone.
        const MPoint c = b + along.rotate(-90) * 300;
        // The tilt is tiny but not 0, since two zero tilts would give a random view.
        MPrism prism(clockwisePolygon({a, b, c}), 100, 1e-6, 0, "A", 0);
        EXPECT_EQ(prism.hasAwkwardPerspective(8), row.awkward);
    }
    MPrism empty("E");
    // Two lines are never more than 90 degrees apart, so this is the widest useful tolerance, and
    // a prism without sides still has to answer false.
    EXPECT_FALSE(empty.hasAwkwardPerspective(90));
}

TEST(Prism, LabelsGoToTheVisibleFaceAndOutside)
{
    MPrism prism(square(), 100, 40, 0, "P", 0);
    MLabel label("h", MPoint(0, 0), 68, "L");
    // Side 2 of the base is hidden: 2005 moves its label to the top; 2007 keeps the base.
    MLabel* onTop = prism.labelSide(2, label, 0, MPrism::labelVisibleFace);
    ASSERT_NE(onTop, nullptr);
    EXPECT_TRUE(prism.getTopFace()->hasElement(onTop));
    MLabel* onBase = prism.labelSide(2, label, 0, MPrism::labelBaseFace);
    EXPECT_TRUE(prism.getBaseFace()->hasElement(onBase));
    MLabel* visibleBase = prism.labelSide(4, label, 0, MPrism::labelVisibleFace);
    EXPECT_TRUE(prism.getBaseFace()->hasElement(visibleBase));
    // A square has no side 5, so nothing is attached and null comes back.
    EXPECT_EQ(prism.labelSide(5, label, 0, MPrism::labelVisibleFace), nullptr);

    // Height labels on the outline edges, away from the body.
    MLabel* right = prism.labelHeight(label, 0.5, 0, 1);
    ASSERT_NE(right, nullptr);
    EXPECT_TRUE(prism.getEdge(4)->hasElement(right));
    EXPECT_GT(right->m_anchor.x, prism.getEdge(4)->getPoint1().x);
    MLabel* left = prism.labelHeight(label, 0.5, 0, 0);
    EXPECT_TRUE(prism.getEdge(1)->hasElement(left));
    EXPECT_LT(left->m_anchor.x, prism.getEdge(1)->getPoint1().x);

    MPrism lying(square(), 100, 0, -40, "Q", 0);
    // The edges of a lying prism run nearly level, so the same argument now chooses between above
    // and below.
    MLabel* upper = lying.labelHeight(label, 0.5, 0, 1);
    MLabel* lower = lying.labelHeight(label, 0.5, 0, 0);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_GT(upper->m_anchor.y, lower->m_anchor.y);
}

TEST(Prism, ReflectedLabelledPrismTurnsItsEdges)
{
    MPrismEx prism(MPolygon(5, 300, "Pent"), 200, 35, 0, "X", 0);
    const MPoint base1 = prism.getEdge(1)->getPoint1();
    // Two points on the y axis, so the reflection negates x and keeps y. The edge is also turned
    // round, which is why its old base end is looked for at the second point.
    const MSimpleLineSegment mirror(0, 0, 0, 100, "m");
    prism.reflectAcross(mirror);
    EXPECT_NEAR(prism.getEdge(1)->getPoint2().x, -base1.x, 1e-9);
    EXPECT_NEAR(prism.getEdge(1)->getPoint2().y, base1.y, 1e-9);
    prism.reflectAcross(mirror);
    EXPECT_EQ(prism.getEdge(1)->getPoint1(), base1);
    // MPrismEx reports the class record of MPrism, so code that goes by the runtime class sees a
    // plain prism.
    EXPECT_EQ(prism.GetRuntimeClass(), VN_RUNTIME_CLASS(MPrism));
}

TEST(Prism, RecordCopyAndClassMap)
{
    MPrism prism(square(), 120, 35, 0, "P", 0);
    QByteArray bytes = prism.getSerializeBytes(false, 0);
    // The shape part, then version 1, height, tilts, then the flat base in place.
    {
        QByteArray expected;
        CArchive ar(&expected, CArchive::store);
        prism.MShape::Serialize(ar);
        ar << 1u << 120.0 << 35.0 << 0.0;
        MPolygon flat = prism.getFlatBase();
        flat.Serialize(ar);
        EXPECT_EQ(bytes, expected);
    }
    const MPrism read = readElementBack<MPrism>(bytes);
    EXPECT_EQ(read.count(), 6);
    EXPECT_DOUBLE_EQ(read.getHeight(), 120);
    EXPECT_DOUBLE_EQ(read.getTiltX(), 35);
    EXPECT_EQ(read.getFlatBase().getVertexCount(), 4);
    EXPECT_EQ(read.getFlatBase().getName(), CString("Sq"));
    // Equal bytes after reading and copying show that neither step loses a saved field, the flat
    // base included.
    EXPECT_EQ(MPrism(read).getSerializeBytes(false, 0), bytes);
    EXPECT_DOUBLE_EQ(read.getVolume(), prism.getVolume());

    QByteArray shapePart;
    {
        CArchive ar(&shapePart, CArchive::store);
        prism.MShape::Serialize(ar);
    }
    QByteArray newer = bytes;
    const int versionAt = int(shapePart.size());
    // Makes sure the byte about to be changed really is the version. If the layout moved, the
    // exception below could otherwise come from some other damaged field.
    ASSERT_EQ(newer[versionAt], 1);
    newer[versionAt] = 2;
    EXPECT_THROW(readElementBack<MPrism>(newer), MLoadingFutureVersionException);

    const CRuntimeClass* record = globalObjectMapLookup("MPrism");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), CString("MShape"));
    std::unique_ptr<CObject> made(record->Create());
    EXPECT_NE(dynamic_cast<MPrism*>(made.get()), nullptr);

    MShape holder("H");
    holder.addElement(new MPrism(prism));
    const MShape copy(holder);
    const auto* copied = dynamic_cast<const MPrism*>(copy.getElement(0));
    ASSERT_NE(copied, nullptr);
    // A copy made as a plain shape would keep the children but lose the height and the flat base,
    // so the class is checked along with the values.
    EXPECT_EQ(copied->GetRuntimeClass(), VN_RUNTIME_CLASS(MPrism));
    EXPECT_DOUBLE_EQ(copied->getHeight(), 120);
    EXPECT_EQ(copied->getFlatBase().getVertexCount(), 4);
}

TEST(Prism, EmptyBaseAndEmptyPrismAnswerSafely)
{
    MPrism prism(MPolygon("none"), 100, 40, 0, "P", 0);
    // The two faces are there even without vertices, and no edges follow them. The prism named E
    // further down does not have even the faces, which is a separate case for the label methods.
    EXPECT_EQ(prism.count(), 2);
    EXPECT_FALSE(prism.edgeIsHidden(1));
    EXPECT_FALSE(prism.baseSideIsHidden(1));
    EXPECT_EQ(prism.getEdgeOnBorder(), nullptr);
    EXPECT_EQ(prism.getLeftmostEdge(), nullptr);
    EXPECT_EQ(prism.getRightmostEdge(), nullptr);
    MLabel label("h", MPoint(0, 0), 68, "L");
    EXPECT_EQ(prism.labelHeight(label, 0.5, 0, 1), nullptr);

    MPrism empty("E");
    EXPECT_EQ(empty.labelSide(1, label, 0, MPrism::labelVisibleFace), nullptr);
    EXPECT_EQ(empty.labelHeight(label, 0.5, 0, 0), nullptr);
    EXPECT_DOUBLE_EQ(empty.getVolume(), 0);
    // There is nothing to compare afterwards. The call just has to return when there are no edges
    // to swap.
    empty.swapEdgeEndpoints();
}

// Over many random bases, heights, tilts and both views, against computations of the test's own.
TEST(Prism, HiddenLinesMeasuresAndProjectionHoldForRandomPrisms)
{
    vnSrand(2064);
    int checked = 0;
    for (int round = 0; round < 400; ++round) {
        const MPolygon base = randomSolidBase(round);
        const double height = getRand(200, 3000);
        // Even rounds are upright and odd rounds are lying. The tilt in use is never 0, so the
        // constructor has no view to choose and the test knows the projection.
        const bool lying = round % 2 == 1;
        const double tiltX = lying ? 0 : getRand(20, 65);
        const double tiltY = lying ? getRand(-50, -20) : 0;
        MPrism prism(base, height, tiltX, tiltY, "R", 0);
        SCOPED_TRACE(::testing::Message() << "round " << round << " n " << base.getVertexCount() << " h "
                                          << height << " tilts " << tiltX << ", " << tiltY);
        const int n = base.getVertexCount();
        ASSERT_EQ(prism.count(), n + 2);

        // The drawn base is the projection of the flat base (turned 8 degrees when lying).
        const MVector lift(do3DTransform(0, 0, height, 0, tiltX, tiltY));
        std::vector<MPoint> drawn;
        bool sideAlongEdges = false;
        for (int i = 1; i <= n; ++i) {
            MPoint expected = do3DTransform(base.getPoint(i), 0, tiltX, tiltY);
            // The remainder wraps the last vertex round to the first: with n 4, vertex 4 is
            // followed by vertex 1.
            MPoint expectedNext = do3DTransform(base.getPoint(i % n + 1), 0, tiltX, tiltY);
            if (lying) {
                // The turn is about the origin and comes after the projection, so it moves the
                // finished picture and does not change the tilt.
                expected = rotatePointAbout(expected, MPoint(0, 0), 8);
                expectedNext = rotatePointAbout(expectedNext, MPoint(0, 0), 8);
            }
            EXPECT_NEAR(prism.getBaseFace()->getPoint(i).x, expected.x, 1e-6);
            EXPECT_NEAR(prism.getBaseFace()->getPoint(i).y, expected.y, 1e-6);
            drawn.push_back(prism.getBaseFace()->getPoint(i));
            drawn.push_back(prism.getTopFace()->getPoint(i));
            const double sideAngle = MVector(expected, expectedNext).getAngle();
            const double edgeAngle = lift.getAngle() + (lying ? 8 : 0);
            // Compares directions as lines, so that opposite ones count as equal. For a side at
            // 270.5 and edges at 90 the difference is 180.5, doubled 361, which standardizes to 1
            // and halves to 0.5, so this side counts as lying along the edges.
            const double apart = std::fabs(standardizeAngle180(2 * (sideAngle - edgeAngle))) / 2;
            sideAlongEdges = sideAlongEdges || apart < 1;
        }
        // A base side along the edges lies on the outline and inside it at once.
        if (sideAlongEdges)
            continue;
        // The hull of the vertices of both faces is the outline of the whole drawing, found
        // without asking the prism which lines it hides.
        const std::vector<MPoint> hull = convexHull(drawn);
        for (int i = 1; i <= n; ++i) {
            const MLineSegment* side = prism.getBaseFace()->getSide(i);
            // The midpoint is used because a dashed side may start or end on the outline, as side
            // 1 of the upright square does at vertex 1. Its end points would not tell it from a
            // solid side.
            const double sideDepth = depthInHull(hull, side->getMidpoint());
            if (isDrawnHidden(*side))
                EXPECT_GT(sideDepth, 1e-6) << "hidden side " << i;
            else
                EXPECT_NEAR(sideDepth, 0, 1e-6) << "solid side " << i;
            // Here the base end decides, not the midpoint. The edge at a front corner is solid
            // although it crosses the inside of the outline, but its base end still lies on the
            // outline, whereas that of a dashed edge lies inside.
            const double edgeDepth = depthInHull(hull, prism.getEdge(i)->getPoint1());
            if (isDrawnHidden(*prism.getEdge(i)))
                EXPECT_GT(edgeDepth, 1e-6) << "hidden edge " << i;
            else
                EXPECT_NEAR(edgeDepth, 0, 1e-6) << "solid edge " << i;
            EXPECT_FALSE(isDrawnHidden(*prism.getTopFace()->getSide(i)));
        }

        // Area and perimeter come from the flat base, since tilting changes the drawn lengths but
        // not the solid.
        const std::vector<MPoint> flat = verticesOf(base);
        double perimeter = 0;
        for (int i = 0; i < n; ++i)
            perimeter += dist(flat[i], flat[(i + 1) % n]);
        const double area = shoelaceArea(flat);
        EXPECT_NEAR(prism.getVolume(), area * height, 1e-6 * area * height);
        EXPECT_NEAR(prism.getSurfaceArea(), perimeter * height + 2 * area, 1e-6 * area * height);
        ++checked;
    }
    // Rounds with a side along the edges are skipped, so this makes sure that more than 300 of the
    // 400 were checked in full.
    EXPECT_GT(checked, 300);
}
