/*
 * Checks an ellipse element that is stored as thirteen curve points instead of a centre and two
 * axes. Transforms move those points, and the tests then read width, height, box, equality,
 * signature and tangents back from the result. Drawing is captured by a RecordingSink, which shows
 * when a native ellipse replaces the path. Most tests start from the ellipse made by wide(), and
 * the record tests compare bytes with a record assembled by hand.
 */
#include "ridoreva/elements/MSimpleEllipse.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "math/typeset/TypesetTestSupport.h"
#include "output/PaintTestSupport.h"
#include "ridoreva/ElementBoxSupport.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cstdint>
#include <functional>

namespace {

// Distance of a curve handle from its axis point, as a fraction of the full axis and not of the
// half axis. For the height 200 it gives 55.23, which is 0.5523 of the half height 100.
constexpr double k = 0.2761423749153967;

void ellipseExpectNear(const MPoint& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

// The height comes before the width in this constructor, so the ellipse is 400 wide and 200 high.
MSimpleEllipse wide()
{
    return MSimpleEllipse(MPoint(0, 0), 200, 400, "E");
}

TEST(SimpleEllipse, ThirteenPointsRunLeftTopRightBottom)
{
    // Four cubic curves share their end points, which makes 1 + 4 * 3 = 13 points. Indexes 0, 3,
    // 6, 9 and 12 lie on the ellipse, the others are handles, and point 12 repeats point 0 to
    // close the outline.
    const MSimpleEllipse e = wide();
    ellipseExpectNear(e.m_points[0], -200, 0);
    ellipseExpectNear(e.m_points[1], -200, 200 * k);
    ellipseExpectNear(e.m_points[2], -400 * k, 100);
    ellipseExpectNear(e.m_points[3], 0, 100);
    ellipseExpectNear(e.m_points[4], 400 * k, 100);
    ellipseExpectNear(e.m_points[6], 200, 0);
    ellipseExpectNear(e.m_points[9], 0, -100);
    ellipseExpectNear(e.m_points[11], -200, -200 * k);
    ellipseExpectNear(e.m_points[12], -200, 0);
    EXPECT_NEAR(e.m_points[1].y, 55.2284749831, 1e-9);
    EXPECT_DOUBLE_EQ(e.getWidth(), 400);
    EXPECT_DOUBLE_EQ(e.getHeight(), 200);
    EXPECT_EQ(e.getCenter(), MPoint(0, 0));
    expectBox(boxOf(e), -200, 200, -100, 100);
    // The inked box adds 5 on all four sides for the default stroke. The size below counts both
    // edges: 200 - (-200) + 1 = 401.
    expectBox(boxOf(e, 1), -205, 205, -105, 105);
    EXPECT_EQ(e.getSize(), CSize(401, 201));

    const MSimpleEllipse empty("x");
    for (const MPoint& p : empty.m_points)
        EXPECT_EQ(p, MPoint(0, 0));
    expectBox(boxOf(empty), 0, 0, 0, 0);
    EXPECT_EQ(empty.getSize(), CSize(1, 1));
}

TEST(SimpleEllipse, TransformsMoveTheThirteenPoints)
{
    struct Row
    {
        const char* name;
        std::function<void(MSimpleEllipse&)> apply;
        double width, height;
        ElementBox box;
    };
    // Width and height are measured along the ellipse's own axes, so a quarter turn keeps 400 by
    // 200 while the box becomes 200 by 400. The mirror line is y = 500, which sends y to 1000 - y
    // and the box from -100..100 to 900..1100.
    const Row rows[] = {
        {"turned a quarter",
         [](MSimpleEllipse& e) { e.rotate(MPoint(0, 0), 90); },
         400,
         200,
         {-100, 100, -200, 200}},
        {"scaled", [](MSimpleEllipse& e) { e.scale(0.5); }, 200, 100, {-100, 100, -50, 50}},
        {"moved",
         [](MSimpleEllipse& e) { e.translate(MVector(1000, -30)); },
         400,
         200,
         {800, 1200, -130, 70}},
        {"stretched", [](MSimpleEllipse& e) { e.scaleXAxis(2); }, 800, 200, {-400, 400, -100, 100}},
        {"mirrored",
         [](MSimpleEllipse& e) { e.reflectAcross(MSimpleLineSegment(0, 500, 10, 500, "")); },
         400,
         200,
         {-200, 200, 900, 1100}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSimpleEllipse e = wide();
        row.apply(e);
        EXPECT_NEAR(e.getWidth(), row.width, 1e-9);
        EXPECT_NEAR(e.getHeight(), row.height, 1e-9);
        expectBox(boxOf(e), row.box.minX, row.box.maxX, row.box.minY, row.box.maxY);
    }
    MSimpleEllipse turned = wide();
    turned.rotate(MPoint(0, 0), 90);
    // The index order travels with the points: the former left end is now the bottom one.
    ellipseExpectNear(turned.m_points[0], 0, -200);

    // A circle tilted back: the horizontal axis stays, the vertical one shortens by about cos 60.
    MSimpleEllipse circle(MPoint(0, 0), 300, 300, "");
    circle.apply3DTransform(0, 60, 0);
    ellipseExpectNear(circle.m_points[0], -150, 0);
    ellipseExpectNear(circle.m_points[6], 150, 0);
    EXPECT_NEAR(circle.getWidth(), 300, 1e-9);
    EXPECT_NEAR(circle.getHeight(), 150, 1);
    // Point 3 started at y = 150, so a tilt of 60 degrees should leave it near 75, still on the
    // upper side.
    EXPECT_GT(circle.m_points[3].y, 70);
    EXPECT_LT(circle.m_points[3].y, 80);
}

TEST(SimpleEllipse, EqualityFollowsThePointOrder)
{
    MSimpleEllipse e = wide();
    MSimpleEllipse same = wide();
    same.setName("other");
    same.m_style.setThickness(40);
    EXPECT_TRUE(e == same);
    // Mirroring across the y axis gives the same outline and box, but point 0 moves from the left
    // end to the right. Points are compared index by index, so the two ellipses differ.
    MSimpleEllipse mirrored = wide();
    mirrored.reflectAcross(MSimpleLineSegment(0, 0, 0, 100, ""));
    EXPECT_TRUE(mirrored != e);
    ellipseExpectNear(mirrored.m_points[0], 200, 0);
    expectBox(boxOf(mirrored), -200, 200, -100, 100);
    MSimpleEllipse moved = wide();
    moved.translate(0.5, 0);
    EXPECT_TRUE(moved != e);
}

TEST(SimpleEllipse, SignatureFromCentreAndAxes)
{
    MSimpleEllipse e = wide();
    // The centre adds nothing at the origin, which leaves height and width: 200 * 337 + 400 =
    // 67800.
    EXPECT_EQ(e.getSignature(), 67800u);
    e.translate(1.4, 0);
    // The centre x of 1.4 rounds to 1 and adds 177000310 once to the 67800 above.
    EXPECT_EQ(e.getSignature(), 177068110u);
    // Far centres wrap in 64 bits and keep the low 32.
    MSimpleEllipse far(MPoint(30000, -20), 10, 10, "");
    // The first product is far beyond 32 bits, so it has to be formed in 64 bits before the mask
    // takes the low half.
    const std::int64_t whole = std::int64_t(30000) * 177000310 - 20 * 91700 + 10 * 337 + 10;
    EXPECT_EQ(far.getSignature(), unsigned(std::uint64_t(whole) & 0xFFFFFFFFu));
}

TEST(SimpleEllipse, TangentsTouchTheNamedQuarter)
{
    const MSimpleEllipse circle(MPoint(0, 0), 200, 200, "");
    MPoint touch(7, 7);
    double error = -1;
    // Quarters are numbered 1 to 4, from upper right over upper left and lower left to lower
    // right. A number outside that range is refused and leaves both output arguments as they were.
    EXPECT_FALSE(circle.getPointOfTangency(0, MPoint(0, 200), touch, error));
    EXPECT_FALSE(circle.getPointOfTangency(5, MPoint(0, 200), touch, error));
    EXPECT_EQ(touch, MPoint(7, 7));
    EXPECT_EQ(error, -1);

    // From (0, 200) the tangents of a circle of radius 100 touch at (±86.6, 50).
    ASSERT_TRUE(circle.getPointOfTangency(1, MPoint(0, 200), touch, error));
    // The exact touch height is 100 * 100 / 200 = 50, and x is the root of 10000 - 2500. The
    // tolerance of 1.5 leaves room for an approximate touch point.
    EXPECT_NEAR(touch.x, 86.6, 1.5);
    EXPECT_NEAR(touch.y, 50, 1.5);
    EXPECT_EQ(error, 0);
    ASSERT_TRUE(circle.getPointOfTangency(2, MPoint(0, 200), touch, error));
    EXPECT_NEAR(touch.x, -86.6, 1.5);
    EXPECT_NEAR(touch.y, 50, 1.5);
    // From below, the lower quarters.
    ASSERT_TRUE(circle.getPointOfTangency(3, MPoint(0, -200), touch, error));
    EXPECT_NEAR(touch.x, -86.6, 1.5);
    EXPECT_NEAR(touch.y, -50, 1.5);
    ASSERT_TRUE(circle.getPointOfTangency(4, MPoint(0, -200), touch, error));
    EXPECT_NEAR(touch.x, 86.6, 1.5);
    EXPECT_NEAR(touch.y, -50, 1.5);
}

TEST(SimpleEllipse, NativeEllipsesOnlyWhileExporting)
{
    struct Row
    {
        const char* name;
        std::function<void(MSimpleEllipse&)> apply;
        bool circle;
        // With the flag set: the native rectangle's width and height, or 0 for a path.
        double nativeWidth, nativeHeight;
    };
    // A circle stays native at whatever angle it is turned in the plane. An ellipse stays native
    // while its axes are level and upright, with the sides swapped after a quarter turn; other
    // turns, tilts and skews need the path.
    const Row rows[] = {
        {"circle", [](MSimpleEllipse&) {}, true, 300, 300},
        {"turned circle", [](MSimpleEllipse& e) { e.rotate(MPoint(10, 10), 37); }, true, 300, 300},
        {"ellipse", [](MSimpleEllipse&) {}, false, 400, 200},
        {"ellipse turned a quarter", [](MSimpleEllipse& e) { e.rotate(MPoint(0, 0), 90); }, false, 200, 400},
        {"ellipse turned half", [](MSimpleEllipse& e) { e.rotate(MPoint(0, 0), 180); }, false, 400, 200},
        {"ellipse turned 30", [](MSimpleEllipse& e) { e.rotate(MPoint(0, 0), 30); }, false, 0, 0},
        {"ellipse tilted", [](MSimpleEllipse& e) { e.apply3DTransform(0, 30, 40); }, false, 0, 0},
        {"ellipse skewed", [](MSimpleEllipse& e) { e.skewLeftRight(20); }, false, 0, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSimpleEllipse e = row.circle ? MSimpleEllipse(MPoint(0, 0), 300, 300, "") : wide();
        e.m_style.setThickness(30);
        row.apply(e);
        const MPoint centre = e.getCenter();
        for (bool exporting : {false, true}) {
            SCOPED_TRACE(exporting);
            // The scope object lives until the end of this pass, so it spans both the drawing and
            // the checks. A null pointer stands for ordinary drawing.
            std::unique_ptr<ExportingScope> scope(exporting ? new ExportingScope : nullptr);
            RecordingSink sink;
            VnPainter painter(&sink, 100, 100);
            // Kept to show that drawing puts the painter's pen back after using its own.
            const QPen before = painter.pen();
            e.PDOutputOrigin(&painter, CPoint(100, 50), 0);
            ASSERT_EQ(sink.calls.size(), 1);
            const RecordingSink::Call& call = sink.calls[0];
            if (exporting && row.nativeWidth > 0) {
                EXPECT_EQ(call.name, QString("drawEllipse"));
                EXPECT_NEAR(call.rect.center().x(), centre.x + 100, 1e-6);
                EXPECT_NEAR(call.rect.center().y(), centre.y + 50, 1e-6);
                EXPECT_NEAR(call.rect.width(), row.nativeWidth, 1e-6);
                EXPECT_NEAR(call.rect.height(), row.nativeHeight, 1e-6);
                EXPECT_EQ(call.brush.style(), Qt::NoBrush);
            } else {
                EXPECT_EQ(call.name, QString("strokePath"));
                // A Qt path stores one move element and three elements for each cubic curve, so
                // the four curves give 13. They match m_points one to one after the shift by the
                // output origin.
                ASSERT_EQ(call.path.elementCount(), 13);
                for (int i = 0; i < 13; ++i)
                    EXPECT_EQ(MPoint(QPointF(call.path.elementAt(i))), e.m_points[i] + MVector(100, 50)) << i;
            }
            EXPECT_DOUBLE_EQ(call.pen.widthF(), 30);
            EXPECT_EQ(painter.pen(), before);
        }
    }
    RecordingSink sink;
    VnPainter painter(&sink, 100, 100);
    MSimpleEllipse e = wide();
    // With 1 as the last argument the ellipse is measured, not drawn: the size comes back and the
    // sink stays empty.
    EXPECT_EQ(e.PDOutputOrigin(&painter, CPoint(0, 0), 1), CSize(401, 201));
    EXPECT_TRUE(sink.calls.isEmpty());
}

TEST(SimpleEllipse, RecordsKeepThePointsAndRefuseNewerVersions)
{
    MSimpleEllipse e = wide();
    e.rotate(MPoint(5, 5), 33);
    e.m_style = MElementStyle(0x00FF00u, 25, 1);
    const QByteArray bytes = e.getSerializeBytes(false, 0);
    QByteArray expected;
    {
        // The expected record is the shared element part, the version 1 and then the bare points
        // with no count. The braces end the archive before its buffer is compared.
        CArchive ar(&expected, CArchive::store);
        e.MRidorevaElement::Serialize(ar);
        ar << 1u;
        for (MPoint p : e.m_points)
            p.Serialize(ar);
    }
    EXPECT_EQ(bytes, expected);
    MSimpleEllipse read("");
    {
        QByteArray copy = bytes;
        CArchive ar(&copy, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_TRUE(read == e);
    EXPECT_EQ(read.getName(), CString("E"));
    EXPECT_EQ(read.m_style, e.m_style);
    // These are plain doubles compared without tolerance, so a loss of precision in the record
    // would show.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(read.m_points[i].x, e.m_points[i].x);

    QByteArray newer;
    {
        CArchive ar(&newer, CArchive::store);
        e.MRidorevaElement::Serialize(ar);
        // The record is complete apart from its higher version, so the refusal must come from the
        // version number and not from running out of data.
        ar << 2u;
        for (int i = 0; i < 13; ++i)
            MPoint(1, 1).Serialize(ar);
    }
    MSimpleEllipse kept = wide();
    CArchive ar(&newer, CArchive::load);
    EXPECT_THROW(kept.Serialize(ar), MLoadingFutureVersionException);
    // Equality looks at the points and ignores name and style, so this shows that the version is
    // checked before a point is overwritten.
    EXPECT_TRUE(kept == wide());
}

TEST(SimpleEllipse, ShapesCopyAndCompareEllipses)
{
    MShape shape("S");
    shape.addElement(wide());
    MShape copy(shape);
    ASSERT_EQ(copy.count(), 1);
    // The cast succeeds only if the copied shape holds a real ellipse and not just its base part.
    const auto* copied = dynamic_cast<MSimpleEllipse*>(copy.getElement(0));
    ASSERT_NE(copied, nullptr);
    EXPECT_TRUE(*copied == wide());
    EXPECT_TRUE(copy == shape);
    EXPECT_EQ(copy.getSignature(), 67800u * 21u + 1u);
}

} // namespace
