/*
 * Exercises a figure made of joined cubic Bezier pieces, held as one flat point list in which
 * neighbouring pieces share a knot: knot, control, control, knot and so on. Much of what is
 * checked follows from that layout, since a list may end in a lone control or an unfinished piece
 * that counting, measuring and drawing must treat differently from complete pieces. The free
 * computeBezierSpline functions are tested apart from the class, by fitting curves whose controls
 * are already known. The record tests compare real output with records written by hand, then feed
 * in wrong, repeated and truncated data.
 */
#include "ridoreva/elements/MSimpleBezierFigure.h"
#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CSize.h"
#include "core/MArchiveException.h"
#include "output/PaintTestSupport.h"
#include "ridoreva/ElementBoxSupport.h"
#include "ridoreva/ElementTestSupport.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <cmath>
#include <vector>

namespace {

// This equals 4/3 × (√2 − 1) × 100, the handle length with which one cubic approximates a quarter
// circle of radius 100.
constexpr double quarter = 55.228474983079356; // 200 × 0.2761423749153967

void expectNear(const MPoint& p, double x, double y, double tolerance = 1e-9)
{
    EXPECT_NEAR(p.x, x, tolerance);
    EXPECT_NEAR(p.y, y, tolerance);
}

// The second call gives only two controls and an end, because the piece starts at the previous end
// (100, 100). That makes 4 + 3 = 7 points, with no trailing control.
MSimpleBezierFigure twoPieces()
{
    MSimpleBezierFigure f("F");
    f.addSpline(MPoint(0, 0), MPoint(0, 50), MPoint(50, 100), MPoint(100, 100));
    f.addSpline(MPoint(150, 100), MPoint(200, 50), MPoint(200, 0));
    return f;
}

// A record written field by field: element part, version, the given points as a list, then the flag words.
QByteArray handMadeRecord(MSimpleBezierFigure element, unsigned int version,
                          const std::vector<MPoint>& points, std::vector<unsigned int> tail = {})
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    // The qualified call writes the base element part alone, so the version and points that follow
    // are entirely under the caller's control.
    element.MRidorevaElement::Serialize(ar);
    ar << version;
    ar.WriteCount(unsigned(points.size()));
    for (const MPoint& p : points)
        ar.WriteObject(&p);
    // Version 1 records pass no tail; version 2 records pass one word, the fill flag.
    for (unsigned int word : tail)
        ar << word;
    return bytes;
}

TEST(SimpleBezierFigure, KnotsAndPiecesAreCounted)
{
    MSimpleBezierFigure corners("C");
    corners.addToFigure(MPoint(0, 0));
    corners.addToFigure(MPoint(100, 0));
    // Each knot brings its controls, which sit on the knot itself when no vectors are given. The
    // first has no incoming control, so the list is knot, control, control, knot, control: 2 + 3 =
    // 5 points.
    ASSERT_EQ(corners.m_points.size(), 5u);
    EXPECT_TRUE(corners.ignoreLastPoint());
    EXPECT_FALSE(corners.ignoreFirstPoint());
    EXPECT_EQ(corners.countControlPoints(), 4);
    EXPECT_EQ(corners.countSplines(), 1);
    EXPECT_EQ(corners.countCurvePoints(), 2);
    EXPECT_EQ(corners.getEndPoint(), MPoint(100, 0));
    // Index 4 is the trailing control, still reachable here although countControlPoints leaves it
    // out; indexes outside the list give (0, 0).
    EXPECT_EQ(corners.getControlPoint(4), MPoint(100, 0));
    EXPECT_EQ(corners.getControlPoint(5), MPoint(0, 0));
    EXPECT_EQ(corners.getControlPoint(-1), MPoint(0, 0));
    std::vector<MPoint> active;
    corners.getActivePointArray(active);
    EXPECT_EQ(active.size(), 4u);

    MSimpleBezierFigure f = twoPieces();
    EXPECT_EQ(f.m_points.size(), 7u);
    EXPECT_FALSE(f.ignoreLastPoint());
    EXPECT_EQ(f.countSplines(), 2);
    EXPECT_EQ(f.countCurvePoints(), 3);
    // No trailing control: index n gives (0, 0).
    EXPECT_EQ(f.getControlPoint(7), MPoint(0, 0));
    MPoint s(9, 9);
    MPoint a(9, 9);
    MPoint b(9, 9);
    MPoint e(9, 9);
    // Piece i starts at point 3 × i, so piece 1 takes points 3 to 6 and its start is the end of
    // piece 0.
    ASSERT_TRUE(f.getSpline(1, s, a, b, e));
    EXPECT_EQ(s, MPoint(100, 100));
    EXPECT_EQ(a, MPoint(150, 100));
    EXPECT_EQ(b, MPoint(200, 50));
    EXPECT_EQ(e, MPoint(200, 0));
    s = MPoint(9, 9);
    // There are two pieces, so 2 and -1 are both out of range; the call returns false and leaves
    // the caller's points as they were.
    EXPECT_FALSE(f.getSpline(2, s, a, b, e));
    EXPECT_FALSE(f.getSpline(-1, s, a, b, e));
    EXPECT_EQ(s, MPoint(9, 9));

    MSimpleBezierFigure smooth("S");
    smooth.addToFigure(MVector(-10, 0), MPoint(0, 0), MVector(10, 5));
    smooth.addToFigure(MVector(-10, 0), MPoint(100, 0), MVector(10, 0));
    // The vectors are offsets from their knot, so (100, 0) with (-10, 0) gives (90, 0). The first
    // knot's incoming offset is dropped because no piece arrives there.
    const std::vector<MPoint> expected = {MPoint(0, 0), MPoint(10, 5), MPoint(90, 0), MPoint(100, 0),
                                          MPoint(110, 0)};
    EXPECT_EQ(smooth.m_points, expected);

    MSimpleBezierFigure empty("E");
    // The three-point form needs an existing end to start from, so on an empty figure it adds
    // nothing.
    empty.addSpline(MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    EXPECT_TRUE(empty.m_points.empty());
    EXPECT_EQ(empty.countControlPoints(), 0);
    EXPECT_EQ(empty.countCurvePoints(), 0);
    EXPECT_EQ(empty.countSplines(), 0);
    EXPECT_EQ(empty.getStartPoint(), MPoint(0, 0));
    EXPECT_EQ(empty.getEndPoint(), MPoint(0, 0));
    // The start argument is dropped once the figure has points.
    f.addSpline(MPoint(-500, -500), MPoint(1, 1), MPoint(2, 2), MPoint(3, 3));
    EXPECT_EQ(f.m_points.size(), 10u);
    EXPECT_EQ(f.m_points[7], MPoint(1, 1));
}

TEST(SimpleBezierFigure, EqualInEitherDirection)
{
    const MSimpleBezierFigure f = twoPieces();
    MSimpleBezierFigure reversed("R");
    std::vector<MPoint> points = f.m_points;
    // The same seven points read backwards trace the same curve, so direction and name must not
    // affect equality.
    reversed.m_points.assign(points.rbegin(), points.rend());
    EXPECT_TRUE(f == reversed);
    MSimpleBezierFigure shorter("S");
    shorter.m_points.assign(points.begin(), points.begin() + 4);
    EXPECT_TRUE(f != shorter);
    MSimpleBezierFigure moved = f;
    moved.translate(0, 1);
    EXPECT_TRUE(f != moved);
    // Only active points count: an ignored trailing control does not.
    MSimpleBezierFigure trailing = f;
    // The eighth point leaves a remainder of 2 when the count is divided by 3, which marks it as a
    // trailing control.
    trailing.m_points.push_back(MPoint(999, 999));
    EXPECT_TRUE(trailing == f);
    EXPECT_TRUE(MSimpleBezierFigure("a") == MSimpleBezierFigure("b"));
}

TEST(SimpleBezierFigure, RoundedRectangleOutline)
{
    MSimpleBezierFigure f("R");
    f.createRoundedRect(0, 1000, 600, 0, 100);
    // Four corners and four sides make eight pieces, so 1 + 8 × 3 = 25 points, with the last knot
    // repeating the first to close the outline.
    ASSERT_EQ(f.m_points.size(), 25u);
    EXPECT_EQ(f.m_points.front(), MPoint(100, 0));
    EXPECT_EQ(f.m_points.back(), MPoint(100, 0));
    // The first piece rounds the corner from (100, 0) to (0, 100). Its controls lie a handle
    // length from each knot towards the corner, at 100 - 55.23 = 44.77.
    expectNear(f.m_points[1], 100 - quarter, 0);
    expectNear(f.m_points[2], 0, 100 - quarter);
    expectNear(f.m_points[3], 0, 100);
    // Knots fall on multiples of 3, so 9 is the end of the second corner and 15 the end of the
    // third.
    expectNear(f.m_points[9], 100, 600);
    expectNear(f.m_points[15], 1000, 500);
    expectBox(boxOf(f), 0, 1000, 0, 600);
    EXPECT_EQ(f.countSplines(), 8);
    // Building again replaces the outline.
    f.createRoundedRect(-50, 50, 50, -50, 10);
    EXPECT_EQ(f.m_points.size(), 25u);
    expectBox(boxOf(f), -50, 50, -50, 50);
}

TEST(SimpleBezierFigure, BoxesSampleWholePieces)
{
    MSimpleBezierFigure arch("A");
    arch.addSpline(MPoint(0, 0), MPoint(0, 100), MPoint(100, 100), MPoint(100, 0));
    // The controls reach y = 100 but the curve does not: at t = 0.5 its height is 3/4 × 100 = 75,
    // so a box taken from the points would be too tall.
    expectBox(boxOf(arch), 0, 100, 0, 75);
    expectBox(boxOf(arch, 0, CPoint(10, -20)), 10, 110, -20, 55);
    EXPECT_EQ(arch.getSignature(), 2u * arch.MRidorevaElement::getSignature() + 4u);

    // A loaded list of two pieces and an unfinished third measures the pieces only.
    MSimpleBezierFigure stray = twoPieces();
    stray.m_points.push_back(MPoint(5000, 5000));
    stray.m_points.push_back(MPoint(6000, 6000));
    // Nine divides evenly by 3, so neither extra point counts as a trailing control and both are
    // counted. They still form no complete piece, so the box must not reach 5000 or 6000.
    EXPECT_EQ(stray.countControlPoints(), 9);
    expectBox(boxOf(stray), 0, 200, 0, 100);

    MSimpleBezierFigure lone("L");
    lone.m_points.push_back(MPoint(12.6, -3.2));
    // A single point still yields a box, of no width or height, with coordinates rounded to the
    // nearest integer: 12.6 to 13 and -3.2 to -3.
    expectBox(boxOf(lone), 13, 13, -3, -3);

    MSimpleBezierFigure empty("E");
    // Sentinel values show that a failed call does not write to its outputs.
    int untouched[4] = {7, 7, 7, 7};
    EXPECT_FALSE(
        empty.getOutputExtents(CPoint(0, 0), untouched[0], untouched[1], untouched[2], untouched[3], 0));
    EXPECT_EQ(untouched[0], 7);
    EXPECT_EQ(empty.getSignature(), 0u);
    EXPECT_EQ(empty.getSize(), CSize(0, 0));
}

TEST(SimpleBezierFigure, DrawsCompletePiecesStrokedOrFilled)
{
    MSimpleBezierFigure f = twoPieces();
    f.m_points.push_back(MPoint(300, 300));
    f.m_points.push_back(MPoint(400, 400));
    f.m_style = MElementStyle(0x0000FFu, 20, 0);
    {
        RecordingSink sink;
        VnPainter painter(&sink, 10, 10);
        const CSize size = f.PDOutputOrigin(&painter, CPoint(10, 20), 0);
        EXPECT_EQ(size, f.getSize());
        ASSERT_EQ(sink.calls.size(), 1);
        EXPECT_EQ(sink.calls[0].name, QString("strokePath"));
        const QPainterPath& path = sink.calls[0].path;
        // One move plus three elements for each of the two complete pieces gives 7; the two stray
        // points are not drawn.
        ASSERT_EQ(path.elementCount(), 7);
        EXPECT_EQ(QPointF(path.elementAt(0)), QPointF(10, 20));
        // The last knot (200, 0) shifted by the origin (10, 20).
        EXPECT_EQ(QPointF(path.elementAt(6)), QPointF(210, 20));
        EXPECT_DOUBLE_EQ(sink.calls[0].pen.widthF(), 20);
    }
    {
        f.m_filled = 1;
        RecordingSink sink;
        VnPainter painter(&sink, 10, 10);
        f.PDOutputOrigin(&painter, CPoint(0, 0), 0);
        ASSERT_EQ(sink.calls.size(), 1);
        EXPECT_EQ(sink.calls[0].name, QString("fillPath"));
        // The colour word keeps red in its low byte, so 0x0000FF paints as pure red.
        EXPECT_EQ(sink.calls[0].brush.color(), QColor(255, 0, 0));
    }
    {
        MSimpleBezierFigure empty("E");
        RecordingSink sink;
        VnPainter painter(&sink, 10, 10);
        EXPECT_EQ(empty.PDOutputOrigin(&painter, CPoint(0, 0), 0), CSize(0, 0));
        EXPECT_TRUE(sink.calls.isEmpty());
        // A last argument of 1 asks for the size without drawing. The sink is shared with the
        // empty figure above, so the check below covers both calls.
        EXPECT_EQ(f.PDOutputOrigin(&painter, CPoint(0, 0), 1), f.getSize());
        EXPECT_TRUE(sink.calls.isEmpty());
    }
}

TEST(SimpleBezierFigure, TransformsKeepTheCurveExact)
{
    MSimpleBezierFigure f = twoPieces();
    f.m_points.push_back(MPoint(250, 0));
    MSimpleBezierFigure turned = f;
    turned.rotate(MPoint(100, 0), 90);
    for (std::size_t i = 0; i < f.m_points.size(); ++i) {
        SCOPED_TRACE(i);
        // A quarter turn about (100, 0) sends (x, y) to (100 - y, x - 100). The loop runs over the
        // stored list, so the trailing control has to turn with the rest.
        EXPECT_EQ(turned.m_points[i], MPoint(100 - f.m_points[i].y, f.m_points[i].x - 100));
    }
    MSimpleBezierFigure sheared = f;
    sheared.applyAffineTransformation(MVector(1, 0), MVector(1, 1));
    // The two vectors are the images of the unit axes, so (x, y) becomes (x + y, y) and (50, 100)
    // goes to (150, 100).
    EXPECT_EQ(sheared.m_points[2], MPoint(150, 100));
    MSimpleBezierFigure mirrored = f;
    mirrored.reflectAcross(MSimpleLineSegment(0, 0, 0, 10, ""));
    EXPECT_EQ(mirrored.m_points[7], MPoint(-250, 0));
    MSimpleBezierFigure scaled = f;
    scaled.scale(2);
    EXPECT_EQ(scaled.m_points[6], MPoint(400, 0));
}

TEST(SimpleBezierFigure, FitThroughAPointWithEndDirections)
{
    struct Row
    {
        const char* name;
        MVector startDirection;
        MVector endDirection;
        double t;
        bool fits;
    };
    // The point (r, r) lies on the circle of radius 100 at 45 degrees, halfway along the quarter
    // arc.
    const double r = 100 / std::sqrt(2.0);
    // With both end directions fixed, only the two handle lengths are left to find. Parallel or
    // zero directions give no unique solution, and a start direction of (0, -1) would need a
    // negative length, so those rows must fail.
    const Row rows[] = {
        {"quarter circle", MVector(0, 1), MVector(-1, 0), 0.5, true},
        {"chord parameter for t = 0", MVector(0, 1), MVector(-1, 0), 0, true},
        {"chord parameter for t = 1", MVector(0, 1), MVector(-1, 0), 1, true},
        {"control pointing backwards", MVector(0, -1), MVector(-1, 0), 0.5, false},
        {"parallel directions", MVector(0, 1), MVector(0, 1), 0.5, false},
        {"no start direction", MVector(0, 0), MVector(-1, 0), 0.5, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The outputs start at (1, 1), a value no fit here produces, so a refused fit can be seen
        // to leave them alone.
        MPoint p0(1, 1);
        MPoint c1(1, 1);
        MPoint c2(1, 1);
        MPoint p3(1, 1);
        const bool fitted = computeBezierSpline(MPoint(100, 0), row.startDirection, MPoint(r, r),
                                                row.endDirection, MPoint(0, 100), p0, c1, c2, p3, row.t);
        ASSERT_EQ(fitted, row.fits);
        if (!row.fits) {
            EXPECT_EQ(c1, MPoint(1, 1));
            EXPECT_EQ(p3, MPoint(1, 1));
            continue;
        }
        EXPECT_EQ(p0, MPoint(100, 0));
        EXPECT_EQ(p3, MPoint(0, 100));
        // Symmetric input gives t = 0.5 from the chords too.
        expectNear(c1, 100, quarter, 1e-9);
        // The end direction follows the travel, so the second control lies behind the end point:
        // (0, 100) - 55.23 × (-1, 0) = (55.23, 100).
        expectNear(c2, quarter, 100, 1e-9);
    }
    // Everything on one spot has no chord parameter.
    MPoint out(3, 3);
    EXPECT_FALSE(computeBezierSpline(MPoint(5, 5), MVector(1, 0), MPoint(5, 5), MVector(0, 1), MPoint(5, 5),
                                     out, out, out, out, 0));
    EXPECT_EQ(out, MPoint(3, 3));
}

TEST(SimpleBezierFigure, FitThroughFourPoints)
{
    // The oracle: a known cubic sampled at two parameters is found again.
    const MPoint a(0, 0);
    const MPoint k1(30, 120);
    const MPoint k2(170, -40);
    const MPoint d(200, 50);
    // Evaluates the known cubic in Bernstein form, independently of the function under test.
    const auto at = [&](double t) {
        const double s = 1 - t;
        return MPoint(s * s * s * a.x + 3 * s * s * t * k1.x + 3 * s * t * t * k2.x + t * t * t * d.x,
                      s * s * s * a.y + 3 * s * s * t * k1.y + 3 * s * t * t * k2.y + t * t * t * d.y);
    };
    MPoint p0;
    MPoint c1;
    MPoint c2;
    MPoint p3;
    ASSERT_TRUE(computeBezierSpline(a, at(0.3), at(0.7), d, p0, c1, c2, p3, 0.3, 0.7));
    expectNear(c1, k1.x, k1.y, 1e-9);
    expectNear(c2, k2.x, k2.y, 1e-9);
    EXPECT_EQ(p0, a);
    EXPECT_EQ(p3, d);

    // Chord-length parameters for points spaced evenly on a line reproduce the line.
    ASSERT_TRUE(computeBezierSpline(MPoint(0, 0), MPoint(100, 0), MPoint(200, 0), MPoint(300, 0), p0, c1, c2,
                                    p3, 0, 2));
    // The parameters 0 and 2 lie outside the open range from 0 to 1, so chord lengths replace
    // them: 100/300 and 200/300. At thirds of a straight, even run the controls coincide with the
    // two inner points.
    expectNear(c1, 100, 0, 1e-9);
    expectNear(c2, 200, 0, 1e-9);

    // Both given at the same parameter: no fit, outputs untouched.
    MPoint kept(4, 4);
    EXPECT_FALSE(computeBezierSpline(a, at(0.5), at(0.5), d, kept, kept, kept, kept, 0.5, 0.5));
    EXPECT_FALSE(computeBezierSpline(a, a, a, a, kept, kept, kept, kept, 0, 0));
    EXPECT_EQ(kept, MPoint(4, 4));
}

TEST(SimpleBezierFigure, RecordsKeepPointsAndFill)
{
    MSimpleBezierFigure f = twoPieces();
    // An eighth point, a trailing control, shows that the record keeps the whole list and not just
    // the active points.
    f.m_points.push_back(MPoint(260, 10));
    f.m_style = MElementStyle(0x00FF00u, 25, 1);
    const QByteArray plain = f.getSerializeBytes(false, 0);
    // An unfilled figure is written as version 1 with no flag word, and reading it back leaves the
    // fill at 0.
    EXPECT_EQ(plain, handMadeRecord(f, 1, f.m_points));
    const MSimpleBezierFigure read = readElementBack<MSimpleBezierFigure>(plain);
    EXPECT_EQ(read.m_points, f.m_points);
    EXPECT_EQ(read.m_filled, 0);
    EXPECT_EQ(read.m_style, f.m_style);
    EXPECT_EQ(read.getName(), CString("F"));

    f.m_filled = 1;
    const QByteArray filled = f.getSerializeBytes(false, 0);
    // Filling raises the version to 2 and appends the flag, so the version tells the reader
    // whether that word is present.
    EXPECT_EQ(filled, handMadeRecord(f, 2, f.m_points, {1}));
    EXPECT_EQ(readElementBack<MSimpleBezierFigure>(filled).m_filled, 1);

    struct Row
    {
        const char* name;
        QByteArray bytes;
    };
    // Versions 1 and 2 are the accepted range; 0 and 3 fall on either side of it and raise the
    // same exception.
    const Row refused[] = {
        {"newer version", handMadeRecord(f, 3, f.m_points, {1})},
        {"version 0 after its points", handMadeRecord(f, 0, f.m_points)},
    };
    for (const Row& row : refused) {
        SCOPED_TRACE(row.name);
        EXPECT_THROW(readElementBack<MSimpleBezierFigure>(row.bytes), MLoadingFutureVersionException);
    }
}

TEST(SimpleBezierFigure, HostileListsAreRefused)
{
    // A list that names one point twice (a reference back to the first) must not give one point two owners.
    QByteArray twice;
    {
        CArchive ar(&twice, CArchive::store);
        MSimpleBezierFigure("F").MRidorevaElement::Serialize(ar);
        ar << 1u;
        // Writing the same object twice is what produces the back reference, so two equal but
        // separate points would not test this.
        const MPoint p(1, 2);
        ar.WriteCount(2);
        ar.WriteObject(&p);
        ar.WriteObject(&p);
    }
    EXPECT_THROW(readElementBack<MSimpleBezierFigure>(twice), MArchiveException);

    // An element where a point belongs.
    QByteArray wrong;
    {
        CArchive ar(&wrong, CArchive::store);
        MSimpleBezierFigure("F").MRidorevaElement::Serialize(ar);
        ar << 1u;
        // The segment is a valid archive object of another class, so the reader has to check the
        // type and not just that an object was read.
        const MSimpleLineSegment segment(0, 0, 1, 1, "S");
        ar.WriteCount(1);
        ar.WriteObject(&segment);
    }
    EXPECT_THROW(readElementBack<MSimpleBezierFigure>(wrong), MArchiveException);

    // Every truncation reads safely.
    const QByteArray whole = twoPieces().getSerializeBytes(false, 0);
    // The range runs from no bytes to the full record. A short read may succeed or throw
    // MArchiveException; any other exception escapes the catch and fails the test.
    for (int length = 0; length <= whole.size(); ++length) {
        SCOPED_TRACE(length);
        try {
            readElementBack<MSimpleBezierFigure>(whole.left(length));
        } catch (const MArchiveException&) {
        }
    }
}

} // namespace
