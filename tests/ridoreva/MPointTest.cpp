/*
 * Covers the number work beneath the figures: points, vectors, angle and projection helpers, the
 * records of points, and the conversion of doubles to drawing integers. Tables pair an input with
 * a value worked out by hand. Comparison of points is tolerant, so tests that need exactness
 * compare the bare coordinates or their bytes. Several cases feed in NaN, infinity or huge values,
 * which must come out as defined, bounded numbers.
 */
#include "ridoreva/elements/MPoint.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "output/MTextSize.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include "ridoreva/ElementTestSupport.h"

#include <QByteArray>

#include <cmath>
#include <cstring>
#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(MPointTest, DistanceAndTriangleArea)
{
    EXPECT_EQ(MPoint().x, 0);
    EXPECT_EQ(MPoint().y, 0);
    EXPECT_DOUBLE_EQ(dist(MPoint(0, 0), MPoint(3, 4)), 5);
    EXPECT_DOUBLE_EQ(dist(MPoint(-1, 2), MPoint(-1, 2)), 0);

    struct Row
    {
        const char* name;
        MPoint p;
        MPoint q;
        MPoint r;
        double area;
    };
    const Row rows[] = {
        {"right triangle", {0, 0}, {3, 0}, {0, 4}, 6},
        {"order does not matter", {0, 4}, {3, 0}, {0, 0}, 6},
        {"collinear", {0, 0}, {1, 1}, {2, 2}, 0},
        {"one point", {5, 5}, {5, 5}, {5, 5}, 0},
        {"twips scale", {0, 0}, {1440, 0}, {0, 1440}, 1440.0 * 1440 / 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The tolerance grows with the area: about 0.001 for the 1036800 of the twips row, and
        // still 1e-9 where the area is 0.
        EXPECT_NEAR(getTriangleArea(row.p, row.q, row.r), row.area, 1e-9 * (1 + row.area));
    }
}

TEST(MPointTest, TolerantEqualityAndTruncation)
{
    // The sum 0.1 + 0.2 differs from 0.3 in its last bits and still counts as equal, while a
    // millionth at 1000 does not.
    EXPECT_EQ(MPoint(0.1 + 0.2, 5), MPoint(0.3, 5));
    EXPECT_NE(MPoint(1000, 0), MPoint(1000.000001, 0));
    // Conversion cuts towards zero, so -0.7 becomes 0 and not -1.
    EXPECT_EQ(CPoint(MPoint(-0.7, 2.9)), CPoint(0, 2));
    // Damaged coordinates still convert to a defined integer point.
    EXPECT_EQ(CPoint(MPoint(std::nan(""), 1e300)), CPoint(0, int(MTextSize::maxExtent)));
    EXPECT_EQ(MPoint(1.5, -2).print(), CString("(1.5, -2)"));
}

TEST(MVectorTest, DirectionsUnitVectorsAndDivision)
{
    struct Row
    {
        const char* name;
        double degrees;
        double x;
        double y;
    };
    // The four quarter turns are exact, so a direction of 270 never yields a stray 6e-17.
    const Row exact[] = {
        {"up", 90, 0, 1}, {"down", -90, 0, -1}, {"down again", 270, 0, -1}, {"up again", 450, 0, 1}};
    for (const Row& row : exact) {
        SCOPED_TRACE(row.name);
        // One number is a direction in degrees; two numbers are components.
        const MVector v(row.degrees);
        EXPECT_EQ(v.x, row.x);
        EXPECT_EQ(v.y, row.y);
    }
    EXPECT_NEAR(MVector(45).x, std::sqrt(0.5), 1e-15);
    EXPECT_NEAR(MVector(45).y, std::sqrt(0.5), 1e-15);
    EXPECT_EQ(MVector(180).x, -1);
    // Here y is compared with a tolerance, because the sine of 180 degrees in floating point need
    // not be exactly 0.
    EXPECT_NEAR(MVector(180).y, 0, 1e-15);

    EXPECT_EQ(MVector(3, 4).asUnitVector(), MVector(0.6, 0.8));
    // The zero vector has no direction and is returned as it is, which avoids a division by its
    // length.
    EXPECT_EQ(MVector().asUnitVector(), MVector());
    const MVector unit(1, 0);
    const MVector turned = unit.rotate(90);
    EXPECT_NEAR(turned.x, 0, 1e-15);
    EXPECT_EQ(turned.y, 1);
    EXPECT_EQ(unit, MVector(1, 0));
    // The angle has no sign: a quarter turn clockwise gives 90, not -90.
    EXPECT_EQ(angleBetween(MVector(1, 0), MVector(0, -1)), 90);
    EXPECT_LT(angleBetween(MVector(1, 0), MVector(-1, 0.0001)), 180);
    EXPECT_GT(angleBetween(MVector(1, 0), MVector(-1, 0.0001)), 179.99);

    // Division by zero leaves the components alone, so no infinity gets into later coordinates.
    const MVector divided = MVector(2, 4) / 0;
    EXPECT_EQ(divided.x, 2);
    EXPECT_EQ(divided.y, 4);
    MVector inPlace(2, 4);
    inPlace /= 2;
    EXPECT_EQ(inPlace, MVector(1, 2));
    EXPECT_EQ(MVector(MPoint(1, 1), MPoint(4, 5)).norm(), 5);
    EXPECT_EQ(MPoint(1, 1) + MVector(2, 3), MPoint(3, 4));
}

TEST(MPointTest, RecordsRoundTripBitForBitAndRefuseNewerVersions)
{
    MPoint point(0.1 + 0.2, -1e-300);
    const QByteArray bytes = recordBytes(point);
    // Four bytes of version and two doubles of eight bytes.
    ASSERT_EQ(bytes.size(), 20);
    MPoint read;
    {
        QByteArray copy = bytes;
        CArchive ar(&copy, CArchive::load);
        read.Serialize(ar);
    }
    // The bytes are compared because the tolerant == would accept -1e-300 read back as 0.
    EXPECT_EQ(std::memcmp(&read.x, &point.x, sizeof(double)), 0);
    EXPECT_EQ(std::memcmp(&read.y, &point.y, sizeof(double)), 0);

    MVector vector(3, 4);
    QByteArray newer = recordBytes(vector);
    // The low byte of the version comes first in the record. The refusal has to happen before any
    // member is assigned, so the vector keeps (7, 8).
    newer[0] = 2;
    MVector untouched(7, 8);
    CArchive ar(&newer, CArchive::load);
    EXPECT_THROW(untouched.Serialize(ar), MLoadingFutureVersionException);
    EXPECT_EQ(untouched, MVector(7, 8));
}

TEST(MGeometryTest, AngleNormalisationAndDifferences)
{
    struct Row
    {
        const char* name;
        double value;
        double expected;
    };
    // The first function gives values from 0 up to but not including 360; the second goes above
    // -180 up to and including 180, so -180 turns into 180. Differences have no sign and take the
    // short way round: 350 to 10 is 20.
    const Row turns[] = {
        {"360 of -30", standardizeAngle360(-30), 330},
        {"360 of -360", standardizeAngle360(-360), 0},
        {"360 of -390", standardizeAngle360(-390), 330},
        {"360 of 720", standardizeAngle360(720), 0},
        {"360 of 359.5", standardizeAngle360(359.5), 359.5},
        {"180 of 190", standardizeAngle180(190), -170},
        {"180 of 180", standardizeAngle180(180), 180},
        {"180 of -180", standardizeAngle180(-180), 180},
        {"difference across 0", angleDifference(350, 10), 20},
        {"opposite", angleDifference(0, 180), 180},
        {"opposite signed", angleDifference(90, -90), 180},
        {"same", angleDifference(30, 30), 0},
        {"right angle", getAngleMeasurement(MPoint(1, 0), MPoint(0, 0), MPoint(0, 1)), 90},
        {"never reflex", getAngleMeasurement(MPoint(1, 0), MPoint(0, 0), MPoint(0, -1)), 90},
    };
    for (const Row& row : turns) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(row.value, row.expected);
    }
    EXPECT_LT(getAngleMeasurement(MPoint(1, 0), MPoint(0, 0), MPoint(-1, -0.001)), 180);
    // Far beyond the 32-bit count of turns the result is still a number, not undefined behaviour.
    EXPECT_FALSE(std::isnan(standardizeAngle360(-1e30)));

    struct Arc
    {
        double start;
        double end;
        double wantStart;
        double wantEnd;
    };
    // An end below its start is raised by a full turn, so -170 becomes 190 and the arc runs 20
    // degrees on from 170. Equal angles stay an empty arc and do not become a full circle.
    const Arc arcs[] = {{170, -170, 170, 190}, {-90, 90, -90, 90}, {45, 45, 45, 45}};
    for (const Arc& arc : arcs) {
        SCOPED_TRACE(arc.start);
        double start = arc.start;
        double end = arc.end;
        standardizeArcAngles(start, end);
        EXPECT_DOUBLE_EQ(start, arc.wantStart);
        EXPECT_DOUBLE_EQ(end, arc.wantEnd);
    }
}

TEST(MGeometryTest, RotationProjectionAndSnapping)
{
    // Positive angles turn counter-clockwise: one unit to the right of the centre becomes one unit
    // above it.
    const MPoint turned = rotatePointAbout(MPoint(2, 1), MPoint(1, 1), 90);
    EXPECT_NEAR(turned.x, 1, 1e-15);
    EXPECT_NEAR(turned.y, 2, 1e-15);

    EXPECT_EQ(do3DTransform(MPoint(100, 0), 0, 0, 0), MPoint(100, 0));
    EXPECT_EQ(do3DTransform(MPoint(0, 0), 900, 0, 0), MPoint(0, 0));
    const MPoint deeper = do3DTransform(MPoint(100, 100), 900, 0, 0);
    // The expected value fits a viewer at distance 9000: 100 * 9000 / (9000 - 900) = 1000 / 9.
    EXPECT_DOUBLE_EQ(deeper.x, 1000.0 / 9);
    EXPECT_DOUBLE_EQ(deeper.y, 1000.0 / 9);
    const MPoint tilted = do3DTransform(MPoint(0, 100), 0, 90, 0);
    EXPECT_EQ(tilted.x, 0);
    EXPECT_NEAR(tilted.y, 6e-15, 1e-15);
    // A point on the viewer's own plane is left where it is instead of going to infinity.
    const MPoint atViewer = do3DTransform(MPoint(50, 60), 9000, 0, 0);
    EXPECT_TRUE(std::isfinite(atViewer.x) && std::isfinite(atViewer.y));
    EXPECT_EQ(atViewer, MPoint(50, 60));
    // The two vectors are the images of the unit axes: 2 * (1, 1) + 3 * (0, 2) = (2, 8).
    EXPECT_EQ(doAffineTransformation(MPoint(2, 3), MVector(1, 1), MVector(0, 2)), MPoint(2, 8));

    struct Snap
    {
        MPoint in;
        MPoint out;
    };
    // Halves go towards the larger value whatever the sign: 15 becomes 20, but -15 becomes -10 and
    // -25 becomes -20.
    const Snap snaps[] = {
        {{14, -14}, {10, -10}}, {{15, -15}, {20, -10}}, {{0, 0}, {0, 0}}, {{-25, 25}, {-20, 30}}};
    for (const Snap& snap : snaps) {
        SCOPED_TRACE(snap.in.print());
        EXPECT_EQ(snapToGrid(snap.in, 10, 10), snap.out);
    }
}

TEST(MGeometryTest, SignatureBitsKeepTheLowWordOfTheRoundedValue)
{
    EXPECT_EQ(signatureBits(700050), 700050u);
    EXPECT_EQ(signatureBits(-1), 0xFFFFFFFFu);
    EXPECT_EQ(signatureBits(2.5), 3u);
    // Beyond the int range the low 32 bits of the 64-bit value: 2^32 + 7 keeps 7.
    EXPECT_EQ(signatureBits(4294967303.0), 7u);
    EXPECT_EQ(signatureBits(std::nan("")), 0u);
    // The result matches the low word of the largest signed 64-bit number, so a huge value is held
    // at that limit before the low bits are taken.
    EXPECT_EQ(signatureBits(1e300), 0xFFFFFFFFu);
}

// A damaged file's coordinates and lengths past any page are cut to the bound of typeset sizes when read,
// so the figure opens and the int arithmetic of its boxes has room; real sizes read unchanged.
TEST(MPointTest, RecordsCutCoordinatesAndLengthsPastAnyPage)
{
    constexpr double bound = double(MTextSize::maxExtent);
    const struct
    {
        const char* name;
        double stored;
        double read;
    } rows[] = {
        {"a figure a hundred inches wide", 144000.5, 144000.5},
        {"at the bound", bound, bound},
        {"past it", 3e9, bound},
        {"far past it", -1e300, -bound},
        {"infinite", -std::numeric_limits<double>::infinity(), -bound},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // With y as the negated x, each row tests the upper and the lower bound together.
        MPoint point(row.stored, -row.stored);
        QByteArray bytes = recordBytes(point);
        MPoint read;
        CArchive ar(&bytes, CArchive::load);
        read.Serialize(ar);
        EXPECT_EQ(read.x, row.read);
        EXPECT_EQ(read.y, -row.read);

        const MSimpleCircle circle = readElementBack<MSimpleCircle>(
            MSimpleCircle(MPoint(row.stored, 0), std::fabs(row.stored), "c").getSerializeBytes(false, 0));
        // Lengths are cut like coordinates, so a radius cannot pass the bound either.
        EXPECT_EQ(circle.m_radius, std::fabs(row.read));
    }

    const MSimpleLineSegment segment = readElementBack<MSimpleLineSegment>(
        MSimpleLineSegment(MPoint(-1e12, 1e300), MPoint(1e12, -1e300), "s").getSerializeBytes(false, 0));
    CRect box;
    ASSERT_TRUE(extentsBox(segment, box, 1));
    // Both ends are cut to opposite corners. The box spans -bound to bound, and the size adds 1
    // because both edges count; the sums have to fit an int.
    EXPECT_EQ(box, CRect(-int(bound), int(bound), int(bound), -int(bound)));
    EXPECT_EQ(segment.getSize(), CSize(2 * int(bound) + 1, 2 * int(bound) + 1));
}

TEST(MGeometryTest, DrawingIntegersStayWithinTheBoundOfTypesetSizes)
{
    const struct
    {
        const char* name;
        double value;
        int drawn;
    } rows[] = {
        {"a coordinate", -1234.9, -1234},
        {"not a number", std::nan(""), 0},
        {"past the bound", 1e10, int(MTextSize::maxExtent)},
        {"minus infinity", -std::numeric_limits<double>::infinity(), -int(MTextSize::maxExtent)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Converting a double outside the int range is undefined in C++, so the bound and the NaN
        // case must be handled before the cast.
        EXPECT_EQ(truncateToDrawingInt(row.value), row.drawn);
    }
}

} // namespace
