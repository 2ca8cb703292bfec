/*
 * Checks pyramids drawn as flat projections by comparing them with values computed separately.
 * Small square pyramids pin exact numbers for names, hidden lines, measures and angle limits. A
 * seeded run of 400 random pyramids then repeats the geometry against a convex hull, a shoelace
 * area and cross products. Two numberings meet here: base points, sides and edges count from 1,
 * while elements count from 0 with the base face first, then the edges, then added altitudes. The
 * record test rebuilds the byte layout by hand, so any change to field order or version shows up
 * there.
 */
#include "ridoreva/solids/MPyramid.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MArchiveException.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"
#include "ridoreva/solids/MPyramidEx.h"

#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/solids/SolidTestSupport.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <memory>

namespace {

// Side 100, centred on the origin, so the foot of the altitude is (0, 0). Point 2 is (-50, 50) and
// point 3 is (50, 50), which makes side 2 the far side once the base is tilted.
MPolygon pyramidSquare()
{
    return clockwisePolygon({MPoint(-50, -50), MPoint(-50, 50), MPoint(50, 50), MPoint(50, -50)}, "Sq");
}

// The smallest angle at any base vertex between its edge and a neighbouring side.
double smallestVertexAngle(const MPyramid& pyramid)
{
    const MPolygon* base = pyramid.getBaseFace();
    const int n = base->getVertexCount();
    double smallest = 180;
    for (int k = 1; k <= n; ++k) {
        const MPoint v = base->getPoint(k);
        // Points count from 1, so both neighbours must wrap: with n = 4, k = 4 gives 4 % 4 + 1 = 1
        // as the next point, and k = 1 takes point 4 as the previous one.
        for (const MPoint& w : {base->getPoint(k % n + 1), base->getPoint(k == 1 ? n : k - 1)})
            smallest = std::min(smallest, getAngleMeasurement(pyramid.getTop(), v, w));
    }
    return smallest;
}

} // namespace

TEST(Pyramid, SquarePyramidsOfThreeHeights)
{
    MPyramid pyramid(pyramidSquare(), 100, 40, "Pyr");
    ASSERT_EQ(pyramid.count(), 5);
    EXPECT_EQ(pyramid.getBaseFace()->getName(), CString("Pyr Base"));
    EXPECT_EQ(pyramid.getEdge(2)->getBasicShape()->getName(), CString("Pyr Edge 2"));
    EXPECT_EQ(pyramid.getEdge(0), nullptr);
    EXPECT_EQ(pyramid.getEdge(5), nullptr);
    EXPECT_NEAR(pyramid.getTop().x, 0, 1e-9);
    // A bare rotation would give 100 * sin 40 = 64.28, which is outside the tolerance; the next
    // check ties the value to do3DTransform itself.
    EXPECT_NEAR(pyramid.getTop().y, 64.8, 0.05);
    const MPoint expectedApex = do3DTransform(0, 0, 100, 0, 40, 0);
    EXPECT_NEAR(pyramid.getTop().y, expectedApex.y, 1e-9);
    // The drawn style and the matching query must agree for each line. The far side is drawn at a
    // y of about 50 * cos 40 = 38, below the apex at 64.8, so the two far slant faces cover it and
    // side 2 alone is hidden.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(isDrawnHidden(*pyramid.getBaseFace()->getSide(i)), i == 2);
        EXPECT_EQ(pyramid.baseEdgeIsHidden(i), i == 2);
        EXPECT_FALSE(isDrawnHidden(*pyramid.getEdge(i)));
        EXPECT_FALSE(pyramid.edgeIsHidden(i));
        EXPECT_EQ(pyramid.getEdge(i)->getPoint2(), pyramid.getTop());
    }
    EXPECT_FALSE(pyramid.topIsVisible());
    EXPECT_NEAR(smallestVertexAngle(pyramid), 25.7, 0.1);
    EXPECT_FALSE(pyramid.hasAwkwardPerspective(12));
    EXPECT_NEAR(pyramid.getVolume(), 100.0 * 100 * 100 / 3, 1e-9);
    EXPECT_NEAR(pyramid.getTrueEdgeLength(1), std::sqrt(50.0 * 50 + 50 * 50 + 100 * 100), 1e-9);
    // The base plus four triangles of base 100 and slant height sqrt(100² + 50²) = 111.8: 10000 +
    // 4 * 5590 = 32361, rounded.
    EXPECT_NEAR(pyramid.getSurfaceArea(), 100.0 * 100 + 200 * std::sqrt(100.0 * 100 + 50 * 50), 1e-6);

    MPyramid low(pyramidSquare(), 20, 40, "Low");
    EXPECT_NEAR(low.getTop().y, 12.9, 0.05);
    // At height 20 the apex is drawn at 12.9, still below the far side at about 38. It falls
    // inside the base outline, so no face covers another and every line stays solid.
    EXPECT_TRUE(low.topIsVisible());
    for (int i = 1; i <= 4; ++i) {
        EXPECT_FALSE(isDrawnHidden(*low.getBaseFace()->getSide(i)));
        EXPECT_FALSE(isDrawnHidden(*low.getEdge(i)));
    }

    MPyramid tall(pyramidSquare(), 300, 60, "Tall");
    const double smallest = smallestVertexAngle(tall);
    EXPECT_NEAR(smallest, 9.3, 0.1);
    EXPECT_TRUE(tall.hasAwkwardPerspective(12));
    // The limit is inclusive: an angle equal to it already counts as awkward, and a limit just
    // below the smallest angle does not.
    EXPECT_TRUE(tall.hasAwkwardPerspective(smallest));
    EXPECT_FALSE(tall.hasAwkwardPerspective(smallest - 1e-9));
}

TEST(Pyramid, RandomTiltAndNoTurn)
{
    vnSrand(7);
    for (int round = 0; round < 50; ++round) {
        // A tilt of 0 asks the constructor to draw one, a whole number from 20 to 65. The
        // horizontal position of the apex shows that only the tilt is random.
        MPyramid pyramid(pyramidSquare(), 100, 0, "R");
        EXPECT_GE(pyramid.getTiltX(), 20);
        EXPECT_LE(pyramid.getTiltX(), 65);
        EXPECT_EQ(pyramid.getTiltX(), std::floor(pyramid.getTiltX()));
        EXPECT_NEAR(pyramid.getTop().x, 0, 1e-9) << "never turned";
    }
}

TEST(Pyramid, AltitudeBracketSwapAndScale)
{
    MPyramid pyramid(pyramidSquare(), 100, 40, "Pyr");
    MLineSegment* altitude = pyramid.addAltitude(0, "");
    ASSERT_EQ(pyramid.count(), 6);
    EXPECT_EQ(altitude->getBasicShape()->getName(), CString("Pyr Altitude"));
    EXPECT_TRUE(isMeasurementStyled(*altitude));
    EXPECT_EQ(altitude->getPoint1(), pyramid.getFoot());
    EXPECT_EQ(altitude->getPoint2(), pyramid.getTop());
    // The altitude is now element 5, so getEdge has to stop at the number of base corners and not
    // at the element count.
    EXPECT_EQ(pyramid.getEdge(5), nullptr) << "the altitude is no edge";

    MLineSegment* named = pyramid.addAltitude(1, "Alt");
    // With 1 as first argument the call adds two elements, the altitude and then its bracket, so
    // the count goes from 6 to 8 and the bracket is at index 7.
    ASSERT_EQ(pyramid.count(), 8);
    EXPECT_EQ(named->getBasicShape()->getName(), CString("Alt"));
    const auto* bracket = dynamic_cast<MShape*>(pyramid.getElement(7));
    ASSERT_NE(bracket, nullptr);
    EXPECT_EQ(bracket->getName(), CString("Alt Bracket"));
    EXPECT_EQ(bracket->m_style.getColorRef(), 0x0000FFu);

    // Edges start out running from base corner to apex. After the swap they begin at the apex,
    // which is why edges 1 and 3 now share their first point.
    pyramid.swapEdgeEndpoints();
    EXPECT_EQ(pyramid.getEdge(3)->getPoint1(), pyramid.getEdge(1)->getPoint1());

    MPyramidEx scaled(pyramidSquare(), 100, 40, "S");
    const MPoint apex = scaled.getTop();
    // Scaling doubles the height and the drawn apex, while the stored flat base keeps its corner
    // at (50, 50). The object also still reports the runtime class of MPyramid.
    scaled.scale(2);
    EXPECT_DOUBLE_EQ(scaled.getHeight(), 200);
    EXPECT_NEAR(scaled.getTop().y, 2 * apex.y, 1e-9);
    EXPECT_EQ(scaled.getFlatBase().getPoint(3), MPoint(50, 50));
    EXPECT_EQ(scaled.GetRuntimeClass(), VN_RUNTIME_CLASS(MPyramid));

    // A pyramid built from a name alone has no base. Its queries must answer with the origin or
    // false, and adding an altitude must still return a segment.
    MPyramid empty("E");
    EXPECT_EQ(empty.getTop(), MPoint(0, 0));
    EXPECT_EQ(empty.getFoot(), MPoint(0, 0));
    EXPECT_FALSE(empty.hasAwkwardPerspective(30));
    EXPECT_FALSE(empty.topIsVisible());
    EXPECT_NE(empty.addAltitude(1, ""), nullptr);
}

TEST(Pyramid, RecordCopyAndClassMap)
{
    MPyramid pyramid(MPolygon(6, 200, "Hex"), 150, 45, "P");
    pyramid.addAltitude(1, "");
    const QByteArray bytes = pyramid.getSerializeBytes(false, 0);
    QByteArray expected;
    {
        // The record is the shape part, then version, height, tilt and flat base, in that order.
        // The inner block ends the archive's life before the bytes are compared.
        CArchive ar(&expected, CArchive::store);
        pyramid.MShape::Serialize(ar);
        ar << 1u << 150.0 << 45.0;
        MPolygon flat = pyramid.getFlatBase();
        flat.Serialize(ar);
    }
    EXPECT_EQ(bytes, expected);
    const MPyramid read = readElementBack<MPyramid>(bytes);
    EXPECT_EQ(read.count(), pyramid.count());
    EXPECT_DOUBLE_EQ(read.getHeight(), 150);
    EXPECT_DOUBLE_EQ(read.getTiltX(), 45);
    EXPECT_EQ(read.getFlatBase().getName(), CString("Hex"));
    EXPECT_EQ(read.getTop(), pyramid.getTop());

    QByteArray shapePart;
    {
        CArchive ar(&shapePart, CArchive::store);
        pyramid.MShape::Serialize(ar);
    }
    QByteArray newer = bytes;
    // The version follows the shape part directly, so the length of that part is its offset. Its
    // low byte comes first, so setting this one byte to 2 makes version 2; the assertion stops the
    // test if the layout has moved.
    const int versionAt = int(shapePart.size());
    ASSERT_EQ(newer[versionAt], 1);
    newer[versionAt] = 2;
    EXPECT_THROW(readElementBack<MPyramid>(newer), MLoadingFutureVersionException);

    const CRuntimeClass* record = globalObjectMapLookup("MPyramid");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), CString("MShape"));

    MShape holder("H");
    holder.addElement(new MPyramid(pyramid));
    // Copying the holder must copy the child as a full MPyramid. Equal bytes show that height,
    // tilt, flat base and altitude all came along.
    const MShape copy(holder);
    auto* copied = dynamic_cast<MPyramid*>(copy.getElement(0));
    ASSERT_NE(copied, nullptr);
    EXPECT_DOUBLE_EQ(copied->getHeight(), 150);
    EXPECT_EQ(copied->getSerializeBytes(false, 0), bytes);
}

TEST(Pyramid, HiddenLinesAndMeasuresHoldForRandomPyramids)
{
    vnSrand(1064);
    for (int round = 0; round < 400; ++round) {
        const MPolygon base = randomSolidBase(round);
        const double height = getRand(100, 4000);
        // The range stays clear of 0, which would make the constructor pick its own tilt and break
        // the comparison with the transform below.
        const double tilt = getRand(20, 65);
        MPyramid pyramid(base, height, tilt, "R");
        SCOPED_TRACE(::testing::Message() << "round " << round << " n " << base.getVertexCount() << " h "
                                          << height << " tilt " << tilt);
        const int n = base.getVertexCount();
        ASSERT_EQ(pyramid.count(), n + 1);
        const MPoint centre = base.getCenter();
        const MPoint apex = do3DTransform(centre.x, centre.y, height, 0, tilt, 0);
        EXPECT_NEAR(pyramid.getTop().x, apex.x, 1e-6);
        EXPECT_NEAR(pyramid.getTop().y, apex.y, 1e-6);

        // The outline of the solid is the convex hull of the projected apex and base corners. A
        // line on the hull has to be solid and a line inside it hidden, which checks the styles
        // without using the pyramid's own visibility rule.
        std::vector<MPoint> drawn{pyramid.getTop()};
        for (int i = 1; i <= n; ++i) {
            const MPoint expected = do3DTransform(base.getPoint(i), 0, tilt, 0);
            EXPECT_NEAR(pyramid.getBaseFace()->getPoint(i).x, expected.x, 1e-6);
            EXPECT_NEAR(pyramid.getBaseFace()->getPoint(i).y, expected.y, 1e-6);
            drawn.push_back(expected);
        }
        const std::vector<MPoint> hull = convexHull(drawn);
        for (int i = 1; i <= n; ++i) {
            const MLineSegment* side = pyramid.getBaseFace()->getSide(i);
            // The midpoint decides because both ends of a hidden side can lie on the hull. The far
            // side of the square above is such a case: its corners are on the outline but its
            // middle is inside.
            const double sideDepth = depthInHull(hull, side->getMidpoint());
            if (isDrawnHidden(*side))
                EXPECT_GT(sideDepth, 1e-6) << "hidden side " << i;
            else
                EXPECT_NEAR(sideDepth, 0, 1e-6) << "solid side " << i;
            // Every edge shares the apex, so its base corner, the first point, tells whether it is
            // hidden.
            const double edgeDepth = depthInHull(hull, pyramid.getEdge(i)->getPoint1());
            if (isDrawnHidden(*pyramid.getEdge(i)))
                EXPECT_GT(edgeDepth, 1e-6) << "hidden edge " << i;
            else
                EXPECT_NEAR(edgeDepth, 0, 1e-6) << "solid edge " << i;
        }

        // Volume from the shoelace area; each slant face from its 3-D corners.
        const std::vector<MPoint> flat = verticesOf(base);
        const double area = shoelaceArea(flat);
        EXPECT_NEAR(pyramid.getVolume(), area * height / 3, 1e-6 * area * height);
        double surface = area;
        for (int i = 0; i < n; ++i) {
            // Half the length of the cross product of a side and the line from its first corner to
            // the apex is the area of that face. For the square at height 100, u = (0, 100, 0) and
            // v = (50, 50, 100) give (10000, 0, -5000), so the area is 5590.
            const MPoint& a = flat[i];
            const MPoint& b = flat[(i + 1) % n];
            const double ux = b.x - a.x, uy = b.y - a.y, uz = 0;
            const double vx = centre.x - a.x, vy = centre.y - a.y, vz = height;
            const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
            surface += std::sqrt(cx * cx + cy * cy + cz * cz) / 2;
        }
        EXPECT_NEAR(pyramid.getSurfaceArea(), surface, 1e-6 * surface);
    }
}
