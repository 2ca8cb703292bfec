/*
 * Checks that a spiral given by two angles and two radii becomes a chain of cubic Bezier pieces,
 * each covering at most 90 degrees, with the radius changing linearly with the angle. The tests
 * read the control points straight from the inner Bezier figure and compare them with points
 * computed independently from the angle and radius. Others cover refused parameters, rebuilding
 * next to added elements, reading a record back, and the tangent helper. Angles are in degrees,
 * and an end angle below the start angle means clockwise travel.
 */
#include "ridoreva/elements/MSpiral.h"
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "ridoreva/ElementBoxSupport.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Hands back a reference into the spiral's own figure, so a caller that rebuilds the spiral has to
// copy the points first.
const std::vector<MPoint>& pointsOf(const MSpiral& spiral)
{
    return spiral.simpleBezierFigure()->m_points;
}

void spiralExpectNear(const MPoint& p, double x, double y, double tolerance)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

// The radius of the spiral at an angle travelled from the start.
double radiusAt(double startAngle, double endAngle, double startRadius, double endRadius, double angle)
{
    // Linear in the angle: from 90 to 0 degrees with radii 100 to 200, the angle 45 gives 100 +
    // 100 * (-45) / (-90) = 150. Equal angles would divide by zero, so the rows that use this all
    // have distinct ones.
    return startRadius + (endRadius - startRadius) * (angle - startAngle) / (endAngle - startAngle);
}

TEST(Spiral, PiecesFollowTheSpiral)
{
    struct Row
    {
        const char* name;
        double startAngle, endAngle, startRadius, endRadius;
        // Neighbouring pieces share a knot, so n pieces need 3n + 1 points. The rotation loop
        // spans 325 degrees, which takes three full quarters and a shorter fourth piece, hence 13
        // points.
        std::size_t points;
    };
    const Row rows[] = {
        {"circle", 0, 360, 100, 100, 13},
        {"rotation loop", 20, 345, 500, 500, 13},
        {"clockwise growing", 90, 0, 100, 200, 4},
        {"one quarter", 10, 100, 300, 300, 4},
        {"less than a quarter", 0, 89.9, 300, 600, 4},
        {"almost a turn", 0, 359.5, 300, 100, 13},
        {"two turns clockwise", 720, 0, 1000, 50, 25},
        {"from the centre", 0, 270, 0, 900, 10},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MSpiral spiral(row.startAngle, row.endAngle, row.startRadius, row.endRadius, "S");
        const std::vector<MPoint>& points = pointsOf(spiral);
        ASSERT_EQ(points.size(), row.points);
        const int pieces = spiral.countSplines();
        EXPECT_EQ(std::size_t(3 * pieces + 1), points.size());
        // Every knot and the middle of every piece lie on the spiral (the knots exactly, the middles where
        // the fit passes through them).
        const double step = row.endAngle > row.startAngle ? 90 : -90;
        for (int i = 0; i <= pieces; ++i) {
            SCOPED_TRACE(i);
            // The last knot takes the end angle itself, because the last piece may be shorter than
            // 90 degrees: from 20 to 345 the knots lie at 20, 110, 200, 290 and 345.
            const double angle = i == pieces ? row.endAngle : row.startAngle + i * step;
            const double r = radiusAt(row.startAngle, row.endAngle, row.startRadius, row.endRadius, angle);
            const MPoint expected = getSpiralPoint(r, angle);
            spiralExpectNear(points[std::size_t(3 * i)], expected.x, expected.y, 1e-9);
            // The final knot starts no piece, so there is no middle to check and no further
            // control points to read.
            if (i == pieces)
                continue;
            const double next = i + 1 == pieces ? row.endAngle : angle + step;
            const double middleAngle = (angle + next) / 2;
            const MPoint middle = getSpiralPoint(
                radiusAt(row.startAngle, row.endAngle, row.startRadius, row.endRadius, middleAngle),
                middleAngle);
            double x = 0;
            double y = 0;
            // Four consecutive points from index 3i form piece i; parameter 0.5 gives its middle,
            // which is compared with the spiral at the mean of the two knot angles.
            getBezierPoint(points[std::size_t(3 * i)], points[std::size_t(3 * i + 1)],
                           points[std::size_t(3 * i + 2)], points[std::size_t(3 * i + 3)], 0.5, x, y);
            EXPECT_NEAR(x, middle.x, 1e-6);
            EXPECT_NEAR(y, middle.y, 1e-6);
        }
    }
}

TEST(Spiral, KnownControlPoints)
{
    const MSpiral circle(0, 360, 100, 100, "C");
    const std::vector<MPoint>& c = pointsOf(circle);
    spiralExpectNear(c[0], 100, 0, 1e-9);
    // A quarter circle of radius 100 has its handles 100 * 4/3 * (sqrt(2) - 1), about 55.23, away
    // from the knots.
    spiralExpectNear(c[1], 100, 55.228474983, 1e-6);
    spiralExpectNear(c[2], 55.228474983, 100, 1e-6);
    spiralExpectNear(c[3], 0, 100, 1e-9);
    spiralExpectNear(c[12], 100, 0, 1e-9);
    expectBox(boxOf(circle), -100, 100, -100, 100);

    const MSpiral clockwise(90, 0, 100, 200, "S");
    const std::vector<MPoint>& s = pointsOf(clockwise);
    spiralExpectNear(s[0], 0, 100, 1e-9);
    spiralExpectNear(s[1], 53.0, 133.8, 0.05);
    spiralExpectNear(s[2], 163.2, 115.8, 0.05);
    spiralExpectNear(s[3], 200, 0, 1e-9);

    const MSpiral grown(0, 720, 100, 10, 1, "G");
    EXPECT_EQ(grown.countSplines(), 8);
    // This constructor takes a growth instead of an end radius: 100 + 10 * 720 = 7300, and after
    // two full turns the end lies on the positive x axis again.
    spiralExpectNear(grown.getEndPoint(), 7300, 0, 1e-6);
    // The spiral's own name gets the suffix, while the curve inside it keeps the plain one.
    EXPECT_EQ(grown.getName(), CString("G Group"));
    EXPECT_EQ(grown.simpleBezierFigure()->getName(), CString("G"));
}

TEST(Spiral, RefusedParametersKeepTheCurve)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Row
    {
        const char* name;
        double startAngle, endAngle, startRadius, endRadius;
    };
    // Each row breaks one rule: distinct angles, radii that are not negative, finite numbers, or a
    // bounded number of turns. The last row asks for 3.6e8 / 360 = 1,000,000 turns.
    const Row rows[] = {
        {"equal angles", 30, 30, 100, 100},      {"negative start radius", 0, 90, -5, 100},
        {"negative end radius", 0, 90, 5, -100}, {"not a number", 0, nan, 5, 100},
        {"infinite radius", 0, 90, 5, inf},      {"a million turns", 0, 3.6e8, 5, 100},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSpiral spiral(0, 90, 100, 100, "S");
        // Has to be a copy; a reference would look at the same points after the call and could
        // show no change.
        const std::vector<MPoint> before = pointsOf(spiral);
        spiral.createSpiral(row.startAngle, row.endAngle, row.startRadius, row.endRadius);
        EXPECT_EQ(pointsOf(spiral), before);
    }
    // A hundred turns are still drawn.
    MSpiral many(0, 36000, 10, 1000, "M");
    // 36000 degrees at 90 per piece give 400 pieces, so the bound on turns lies somewhere above a
    // hundred.
    EXPECT_EQ(many.countSplines(), 400);
}

TEST(Spiral, RebuildingReplacesOnlyTheCurve)
{
    MSpiral spiral(0, 180, 100, 100, "S");
    spiral.addElement(new MSimpleBezierFigure("extra"));
    spiral.createSpiral(0, 90, 50, 50);
    // The rebuilt curve and the extra figure make two elements: the old curve is gone and the
    // added figure has survived.
    EXPECT_EQ(spiral.count(), 2);
    EXPECT_EQ(spiral.countSplines(), 1);
    spiralExpectNear(spiral.getStartPoint(), 50, 0, 1e-9);
}

TEST(Spiral, RecordsKeepThePoints)
{
    MSpiral spiral(15, 300, 200, 400, "S");
    // Moved off the origin before storing, so the points read back have to include the shift and
    // cannot match a spiral merely recomputed from its angles and radii.
    spiral.translate(30, 40);
    QByteArray bytes = spiral.getSerializeBytes(false, 0);
    MSpiral read;
    {
        CArchive ar(&bytes, CArchive::load);
        read.Serialize(ar);
    }
    EXPECT_EQ(read.getName(), CString("S Group"));
    ASSERT_NE(read.simpleBezierFigure(), nullptr);
    EXPECT_EQ(pointsOf(read), pointsOf(spiral));
    EXPECT_TRUE(read == spiral);

    // The spiral's own version word comes last.
    QByteArray newer = bytes;
    // This is the low byte of the final four-byte word, so the record now claims version 2 and has
    // to be refused.
    newer[newer.size() - 4] = 2;
    MSpiral refused;
    CArchive ar(&newer, CArchive::load);
    EXPECT_THROW(refused.Serialize(ar), MLoadingFutureVersionException);
}

TEST(Spiral, TangentsPointAlongTheTravel)
{
    // On a circle the tangent is perpendicular to the radius, turned by the sense of travel.
    const MVector anticlockwise = getSpiralTangent(0, 100, 0, 0);
    EXPECT_NEAR(anticlockwise.x, 0, 1e-12);
    EXPECT_NEAR(anticlockwise.y, 100, 1e-12);
    const MVector clockwise = getSpiralTangent(0, 100, 0, 1);
    EXPECT_NEAR(clockwise.y, -100, 1e-12);
    // Growing outward adds the radial part.
    const MVector outward = getSpiralTangent(50, 100, 90, 0);
    EXPECT_NEAR(outward.x, -100, 1e-12);
    EXPECT_NEAR(outward.y, 50, 1e-12);
    spiralExpectNear(getSpiralPoint(2, 90), 0, 2, 1e-12);
}

} // namespace
