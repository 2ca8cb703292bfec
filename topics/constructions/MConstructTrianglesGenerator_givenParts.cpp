/*
 * Builds the six exercises that start from separate lengths and angles instead of a whole figure.
 * Measures come from a checked random pair or are read off a random triangle; the named parts go
 * into work, and the finished triangle goes below them with arcs that use the same lengths. Since
 * y grows upward, negative shifts move down, and the box helpers supply the extents for stacking
 * pieces. Pieces must reach their final place before arcs are computed from their points.
 */
#include "topics/constructions/MConstructTrianglesGenerator.h"

#include "core/CPoint.h"
#include "core/VnRandom.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// Pivot for the turns, and the position each new label is built with before it is attached to a
// point.
const MPoint givenPartsOrigin(0, 0);

// Extents of a shape with bottom below top in value, so a piece is stacked under another by adding
// the difference between the other's bottom and its own top.
struct GivenPartsBox
{
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
};

GivenPartsBox givenPartsBoxOf(const MShape& shape)
{
    GivenPartsBox box;
    shape.getOutputExtents(CPoint(0, 0), box.left, box.right, box.bottom, box.top, 0);
    return box;
}

// A given length: a horizontal segment at the height with its name at the left end and, when there is
// one, a second name at the right end.
MLineSegment* givenPartsSegment(double y, double length, const char* leftText,
                                const char* rightText = nullptr)
{
    auto* segment = new MLineSegment(0, y, length, y, CString(""));
    MLabel* left =
        segment->labelEndpointP1(MLabel(leftText, givenPartsOrigin, 68, CString("")), 36, 40, CString(""));
    if (left)
        left->setTextAlign(66);
    if (rightText) {
        if (MLabel* right = segment->labelEndpointP2(MLabel(rightText, givenPartsOrigin, 68, CString("")), 36,
                                                     40, CString("")))
            right->setTextAlign(65);
        segment->lockAllLabels();
    } else if (left) {
        left->lockToPoint();
    }
    return segment;
}

// A given angle of the measure with rays of the length, its vertex named outside it.
MShape* givenPartsAngle(double measure, double length, const char* letter, double turn = 0)
{
    MShape* angle = createAngle(measure, length, CString(""));
    // An empty shape stands in for a failed angle, so callers can translate and add the result
    // without a null test.
    if (!angle)
        return new MShape(CString(""));
    // Turned before labelling, so the letter is placed against the rays in their final directions.
    if (turn != 0)
        angle->rotate(givenPartsOrigin, turn);
    // The first two elements are taken as the rays, with m_p1 of the first as the vertex. If
    // either is not a simple segment, the angle stays without its letter.
    auto* start = dynamic_cast<MSimpleLineSegment*>(angle->getElement(0));
    auto* end = dynamic_cast<MSimpleLineSegment*>(angle->getElement(1));
    if (start && end)
        angle->labelAngleVertex(MLabel(letter, givenPartsOrigin, 68, CString("")), start->m_p2, start->m_p1,
                                end->m_p2, 0, 40, CString(""), 0);
    angle->lockAllLabels();
    return angle;
}

// The arcs on a given angle that the copy measures: radius r on both rays from the vertex.
void givenPartsArcsOnAngle(MShape& onto, const MShape& angle, double r)
{
    auto* start = dynamic_cast<MSimpleLineSegment*>(angle.getElement(0));
    auto* end = dynamic_cast<MSimpleLineSegment*>(angle.getElement(1));
    if (!start || !end)
        return;
    // Points come from the angle as it stands now, so it must already be in its final place. The
    // radius has to stay below the ray length for the arcs to cross the rays.
    const MPoint vertex = start->m_p1;
    onto.addConstructionArc(vertex, vertex + MVector(vertex, start->m_p2).asUnitVector() * r, CString(""));
    onto.addConstructionArc(vertex, vertex + MVector(vertex, end->m_p2).asUnitVector() * r, CString(""));
}

// The point r from `from` towards `to`.
MPoint givenPartsToward(MPoint from, MPoint to, double r)
{
    return from + MVector(from, to).asUnitVector() * r;
}

void givenPartsStartDot(MShape& shape, MPoint point)
{
    auto* dot = new MPointElement(point, CString(""));
    dot->m_style = MConstructionGenerator::pointStyle();
    shape.addElement(dot);
}

// The isosceles triangle with its base upright from (0, -200) down, the apex to the right, the base laid
// off from its top.
MTriangle* givenPartsUprightIsosceles(double side, double base)
{
    // The second length becomes side 1, between vertices 1 and 2, so this is where the base goes;
    // the equal sides meet at vertex 3.
    auto* triangle = new MTriangle(side, base, side, 1, CString(""));
    triangle->translatePointToOrigin(2);
    // Vertex 2 sits at the origin, and this turn stands the base upright. With equal base and
    // side, angle 1 is 60 and the turn is 30.
    triangle->rotate(givenPartsOrigin, 90 - triangle->getMeasureAngle1());
    triangle->translate(0, -200);
    triangle->passDownStyle(MConstructionGenerator::answerStyle());
    givenPartsStartDot(*triangle, triangle->getPoint2());
    triangle->addConstructionArc(triangle->getPoint2(), triangle->getPoint1(), CString(""));
    return triangle;
}

// Moves the triangle's box so that its top-left corner lies at the origin.
void givenPartsToOrigin(MTriangle& triangle)
{
    const GivenPartsBox box = givenPartsBoxOf(triangle);
    triangle.translate(-box.left, -box.top);
}

} // namespace

void MConstructTrianglesGenerator::drawBaseAndSide(int& base, int& side)
{
    for (int draw = 0; draw < maxPairDraws; ++draw) {
        base = 50 * getRandom(10, 30);
        side = 50 * getRandom(10, 30);
        // The sides must be able to meet above the base: 1500 with 700 is drawn again, as 1500 is
        // not below 1400, while 1500 with 800 passes.
        if (isoscelesPairValid(base, side))
            return;
    }
    // This pair satisfies the same test, 1000 being below 1400, so the caller gets a buildable
    // triangle even when every draw fails.
    base = 1000;
    side = 700;
}

void MConstructTrianglesGenerator::drawHypotenuseAndLeg(int& hypotenuse, int& leg)
{
    for (int draw = 0; draw < maxPairDraws; ++draw) {
        hypotenuse = 50 * getRandom(10, 30);
        leg = 50 * getRandom(10, 30);
        // The limit keeps the other leg above about 0.31 of the hypotenuse, so the triangle does
        // not collapse to a sliver. Since a leg is at least 500, a hypotenuse of 500 cannot pass
        // and is drawn again.
        if (leg < 0.95 * hypotenuse)
            return;
    }
    hypotenuse = 1000;
    leg = 800;
}

void MConstructTrianglesGenerator::rightTriangleLegs(double hypotenuse, double leg, double& given,
                                                     double& constructed)
{
    // The clamp keeps the root at 0 instead of NaN when the leg is longer than the hypotenuse.
    const double other = std::sqrt(std::max(0.0, hypotenuse * hypotenuse - leg * leg));
    // For 1000 and 800 the other leg is 600, which is not below 0.75 * 800 = 600, so 800 is given.
    // For 1000 and 900 it is about 436, below 675, so 436 is given and 900 is constructed.
    given = other < 0.75 * leg ? other : leg;
    constructed = other < 0.75 * leg ? leg : other;
}

void MConstructTrianglesGenerator::buildFromGivenParts(int construction, MShape*& work, MShape*& answer)
{
    if (construction == 4 || construction == 5) {
        int base = 0;
        int side = 0;
        drawBaseAndSide(base, side);
        auto* given = new MShape(CString(""));
        // The altitude halves the base, so it follows from Pythagoras: side 1000 and base 1200
        // give 800. A valid pair keeps the value under the root positive.
        if (construction == 4)
            given->addElement(givenPartsSegment(-80, side, "Side: "));
        else
            given->addElement(
                givenPartsSegment(-80, std::sqrt(double(side) * side - base * base / 4.0), "Altitude: "));
        given->addElement(givenPartsSegment(0, base, "Base: "));
        work = given;
        MTriangle* triangle = givenPartsUprightIsosceles(side, base);
        if (construction == 4) {
            // Equal arcs from both ends of the base cross at the apex.
            triangle->addConstructionArc(triangle->getPoint2(), triangle->getPoint3(), CString(""));
            triangle->addConstructionArc(triangle->getPoint1(), triangle->getPoint3(), CString(""));
        } else if (MLineSegment* baseSide = triangle->getSide1()) {
            if (MLineSegment* bisector = baseSide->constructPerpendicularBisector(1))
                bisector->extendTo(triangle->getPoint3(), 150, 1);
            // The apex lies on the base's bisector, so the altitude is laid off along it from the
            // midpoint.
            triangle->addConstructionArc(baseSide->getMidpoint(), triangle->getPoint3(), CString(""));
        }
        answer = triangle;
        return;
    }
    if (construction == 6) {
        int hypotenuse = 0;
        int leg = 0;
        drawHypotenuseAndLeg(hypotenuse, leg);
        double givenLeg = 0;
        double otherLeg = 0;
        rightTriangleLegs(hypotenuse, leg, givenLeg, otherLeg);
        work = new MShape(CString(""));
        work->addElement(givenPartsSegment(0, hypotenuse, "Hypotenuse: "));
        work->addElement(givenPartsSegment(-100, givenLeg, "Leg: "));
        // The constructed leg becomes side 3, the given leg side 1 and the hypotenuse side 2,
        // which puts the right angle at vertex 1.
        auto* triangle = new MTriangle(otherLeg, givenLeg, hypotenuse, 1, CString(""));
        triangle->translatePointToOrigin(2);
        triangle->translate(0, -250);
        triangle->passDownStyle(answerStyle());
        MLineSegment* sideThree = triangle->getSide3();
        // No owner holds the triangle yet, so it is deleted here; work keeps the given lengths and
        // answer stays unset.
        if (!sideThree) {
            delete triangle;
            return;
        }
        // The line on which the right angle is erected, with the perpendicular at vertex 1.
        auto* line = new MLineSegment(*sideThree);
        line->extendEnd2(500);
        line->extendEnd1(150);
        line->passDownStyle(auxiliaryStyle());
        line->constructPerpLineThroughPointOnLine(triangle->getPoint1(), 1);
        // The given leg is laid off along the perpendicular to reach vertex 2; from there an arc
        // of the hypotenuse's length cuts the line at vertex 3.
        triangle->addConstructionArc(triangle->getPoint1(), triangle->getPoint2(), CString(""));
        triangle->addConstructionArc(triangle->getPoint2(), triangle->getPoint3(), CString(""));
        line->addElement(triangle);
        // Measured once the perpendicular, arcs and triangle are all attached, so the top of the
        // whole drawing lands at -250. A top at 300 means a shift of -550.
        line->translate(0, -250 - givenPartsBoxOf(*line).top);
        answer = line;
        return;
    }

    std::unique_ptr<MTriangle> triangle(
        createRandomTriangle(construction == 8 ? 150 : 100, 1000, 1, CString(""), 15));
    // Neither work nor answer has been touched at this point, which tells the caller that nothing
    // was drawn.
    if (!triangle)
        return;
    // With the top edge at 0, the later downward shifts set directly how far below the given parts
    // the triangle begins.
    givenPartsToOrigin(*triangle);
    const double side1 = triangle->getLengthSide1();
    const double side3 = triangle->getLengthSide3();
    const double perimeter = triangle->getPerimeter();
    work = new MShape(CString(""));

    if (construction == 7) {
        // The segments are stacked upward from 0, so side 1 of the triangle carries the name Side
        // 3 and the names read 1, 2, 3 from the top down.
        work->addElement(givenPartsSegment(0, side1, "Side 3: "));
        work->addElement(givenPartsSegment(100, triangle->getLengthSide2(), "Side 2: "));
        work->addElement(givenPartsSegment(200, side3, "Side 1: "));
        triangle->translate(0, -150);
        triangle->passDownStyle(answerStyle());
        givenPartsStartDot(*triangle, triangle->getPoint1());
        triangle->addConstructionArc(triangle->getPoint1(), triangle->getPoint3(), CString(""));
        // The arcs from vertices 1 and 3 through vertex 2 have the two remaining lengths as radii
        // and cross there.
        triangle->addConstructionArc(triangle->getPoint1(), triangle->getPoint2(), CString(""));
        triangle->addConstructionArc(triangle->getPoint3(), triangle->getPoint2(), CString(""));
        answer = triangle.release();
        return;
    }

    if (construction == 8) {
        work->addElement(givenPartsSegment(120, side3, "A", "C"));
        work->addElement(givenPartsSegment(0, side1, "A", "B"));
        MShape* angle = givenPartsAngle(triangle->getMeasureAngle1(), perimeter / 3, "A");
        // The height is taken while work holds just the two segments, which sets the angle above
        // both.
        angle->translate(0, givenPartsBoxOf(*work).top + 70);
        work->addElement(angle);
        triangle->translate(0, -150);
        triangle->passDownStyle(answerStyle());
        if (MPointElement* start = triangle->addConstructionPoint(1))
            start->m_style = pointStyle();
        const MPoint v1 = triangle->getPoint1();
        triangle->addConstructionArc(v1, triangle->getPoint3(), CString(""));
        triangle->addConstructionArc(v1, triangle->getPoint2(), CString(""));
        // Stays within both sides and the rays, so each arc really crosses its line. With sides
        // 500 and 700 and a perimeter of 1800, the shortest is 500 and r is 400.
        const double r = 0.8 * std::min({side3, side1, perimeter / 3});
        givenPartsArcsOnAngle(*triangle, *angle, r);
        // The angle is copied with the same radius r: x and y lie on the two sides at distance r
        // from A, and the arc from x through y carries over the opening measured on the given
        // angle.
        const MPoint x = givenPartsToward(v1, triangle->getPoint3(), r);
        const MPoint y = givenPartsToward(v1, triangle->getPoint2(), r);
        triangle->addConstructionArc(v1, x, CString(""));
        triangle->addConstructionArc(v1, y, CString(""));
        triangle->addConstructionArc(x, y, CString(""));
        triangle->labelAllPoints("ABC", CString(""), 9, 30);
        triangle->lockAllLabels();
        answer = triangle.release();
        return;
    }

    // Angle, side, angle: the angles at A and at C side by side, the side between them below.
    const double angle1 = triangle->getMeasureAngle1();
    const double angle3 = triangle->getMeasureAngle3();
    MShape* atA = givenPartsAngle(angle1, perimeter / 4, "A");
    atA->translate(-givenPartsBoxOf(*atA).left, 170);
    work->addElement(atA);
    // The turn makes the angle open to the left, as it does at C. For 40 degrees it is 140, which
    // carries a ray at 40 round to 180.
    MShape* atC = givenPartsAngle(angle3, perimeter / 4, "C", 180 - angle3);
    // work holds A's angle alone at this moment, so the angle at C ends up with its right edge on
    // the left edge of A's.
    atC->translate(givenPartsBoxOf(*work).left - givenPartsBoxOf(*atC).right, 170);
    work->addElement(atC);
    MLineSegment* between = givenPartsSegment(0, side3, "A", "C");
    alignCenters(*work, *between);
    // Both boxes are measured after the centring, which puts the top of the segment 50 below the
    // angles.
    between->translate(0, givenPartsBoxOf(*work).bottom - givenPartsBoxOf(*between).top - 50);
    work->addElement(between);
    // The segment is in work by now and counts in its bottom edge; the triangle's top was at 0, so
    // it goes 170 below that.
    triangle->translate(0, givenPartsBoxOf(*work).bottom - 170);
    alignCenters(*work, *triangle);
    triangle->passDownStyle(answerStyle());
    if (MPointElement* start = triangle->addConstructionPoint(1))
        start->m_style = pointStyle();
    const MPoint v1 = triangle->getPoint1();
    const MPoint v2 = triangle->getPoint2();
    const MPoint v3 = triangle->getPoint3();
    triangle->addConstructionArc(v1, v3, CString(""));
    // At most 0.4 of side AC, so the arcs around A and C cannot meet on it, and at most 0.9 of a
    // ray, whose length is a quarter of the perimeter. Side 800 with perimeter 2000 gives min(320,
    // 450) = 320.
    const double r = std::min(0.4 * side3, 0.9 * 0.25 * perimeter);
    givenPartsArcsOnAngle(*triangle, *atA, r);
    givenPartsArcsOnAngle(*triangle, *atC, r);
    const MPoint x = givenPartsToward(v1, v3, r);
    const MPoint y = givenPartsToward(v1, v2, r);
    triangle->addConstructionArc(v1, x, CString(""));
    triangle->addConstructionArc(v1, y, CString(""));
    triangle->addConstructionArc(x, y, CString(""));
    // The angle at C is copied like the one at A, with z towards B and w towards A.
    const MPoint z = givenPartsToward(v3, v2, r);
    const MPoint w = givenPartsToward(v3, v1, r);
    triangle->addConstructionArc(v3, z, CString(""));
    triangle->addConstructionArc(v3, w, CString(""));
    triangle->addConstructionArc(w, z, CString(""));
    triangle->labelAllPoints("ABC", CString(""), 9, 30);
    triangle->lockAllLabels();

    // The two sides from A and from C run on past B, beyond where the copied angles' arcs cross them.
    auto* construction9 = new MShape(CString(""));
    // When r reaches past B, the line ends 200 beyond the arc: r = 320 on a side of 250 adds 270,
    // for a total of 520.
    const auto runOn = [r](double length) { return r < length ? 200 : r - length + 200; };
    auto* fromA = new MLineSegment(v1, v2, CString(""));
    fromA->extendEnd2(runOn(fromA->getLength()));
    fromA->passDownStyle(auxiliaryStyle());
    construction9->addElement(fromA);
    // This segment starts at B, so running on past B means extending its first end, whereas the
    // one from A extends its second.
    auto* fromC = new MLineSegment(v2, v3, CString(""));
    fromC->extendEnd1(runOn(fromC->getLength()));
    fromC->passDownStyle(auxiliaryStyle());
    construction9->addElement(fromC);
    // release passes the triangle to the collecting shape, which becomes the answer along with
    // both lines.
    construction9->addElement(triangle.release());
    answer = construction9;
}
