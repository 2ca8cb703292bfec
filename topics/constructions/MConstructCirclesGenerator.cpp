/*
 * Draws a random given figure and its compass-and-straightedge solution for one of seven circle
 * constructions. getConstruction takes the chosen index, sets both texts from a table, puts the
 * given figure in work and the solution in answer, then hands answer and marks to organizeWork.
 * Helper lines take the auxiliary style and results the answer style. The first four constructions
 * add their parts directly, while the last three share a random triangle, and two of those build
 * on the triangle and then extract what was added to it.
 */
#include "topics/constructions/MConstructCirclesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MCircle.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"

#include <memory>
#include <utility>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructCirclesGenerator, MConstructionGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

const MPoint circlesOrigin(0, 0);

// A circle of radius 400 to 800 about the origin, its box widened to x = 1000.
MCircle* circlesRandomCircle()
{
    auto* circle = new MCircle(circlesOrigin, 50 * getRandom(8, 16), CString(""));
    // The largest radius is 800, so this point lies outside the circle for every draw and the
    // right edge of the frame does not move with the radius.
    circle->addHoldingPoint(MPoint(1000, 0), 0xFFFFFF);
    return circle;
}

// A point the student is given.
MPointElement* circlesGivenPoint(MPoint point)
{
    auto* dot = new MPointElement(point, CString(""));
    dot->m_style = MElementStyle(0u, 60, 1);
    return dot;
}

// A dashed chord with the perpendicular bisector that runs through the centre and 100 beyond.
MLineSegment* circlesBisectedChord(MPoint from, MPoint to, MPoint centre)
{
    auto* chord = new MLineSegment(from, to, CString(""));
    chord->passDownStyle(MConstructionGenerator::auxiliaryStyle());
    // The chord was styled before this, so the bisector needs its own styling. Either call may
    // give null, and the chord is then returned without that part.
    if (MLineSegment* bisector = chord->constructPerpendicularBisector(1)) {
        if (MLineSegment* piece = bisector->extendTo(centre, 100, 0))
            piece->passDownStyle(MConstructionGenerator::auxiliaryStyle());
    }
    return chord;
}

// A finished circle in the answer style. The style is set on the circle itself, as the plain
// circle here has no parts added to it.
MSimpleCircle* circlesResult(MPoint centre, double radius)
{
    auto* circle = new MSimpleCircle(centre, radius, CString(""));
    circle->m_style = MConstructionGenerator::answerStyle();
    return circle;
}

} // namespace

MConstructCirclesGenerator::MConstructCirclesGenerator()
    : MConstructionTopic(questionCode)
{
}

void MConstructCirclesGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*& marks,
                                                 CString& directions, CString& description)
{
    // Rows are indexed by the construction number, so their order must match the branches below.
    static const char* const texts[7][2] = {
        {"Locate the center of each circle.", "Construction: Find the Center of a Circle"},
        {"Construct a line segment tangent to the circle through the point given.",
         "Construction: Tangent to Circle Through Point on Circle"},
        {"Construct a line segment tangent to the circle through the point given.",
         "Construction: Tangent to Circle Through Point Not on Circle"},
        {"Circumscribe a circle about each rectangle.", "Circumscribe a Circle About a Rectangle"},
        {"Construct a circle that passes through the points given.",
         "Construction: Circle Through Three Points"},
        {"Circumscribe a circle about each triangle.",
         "Construction: Circumscribing a Circle About a Triangle"},
        {"Inscribe a circle in each triangle.", "Construction: Inscribing a Circle in a Triangle"}};
    const int construction = constructionOptions().construction;
    // Guards the table, which has rows 0 to 6. Any other number leaves all five outputs as the
    // caller passed them.
    if (construction < 0 || construction > 6)
        return;
    directions = texts[construction][0];
    description = texts[construction][1];

    if (construction == 0) {
        MCircle* circle = circlesRandomCircle();
        work = circle;
        // Both chords span 80 degrees. The first is bisected in direction 0 and the second in
        // direction 90 + 5k, which runs from 85 to 125 degrees, so the bisectors always cross
        // clearly at the centre. With k = 2 the second chord goes from 60 to 140 degrees.
        const int k = getRandom(-1, 7);
        answer = new MShape(CString(""));
        answer->addElement(
            circlesBisectedChord(circle->getCirclePoint(-40), circle->getCirclePoint(40), circlesOrigin));
        answer->addElement(circlesBisectedChord(circle->getCirclePoint(50 + 5 * k),
                                                circle->getCirclePoint(130 + 5 * k), circlesOrigin));
        // Turning about the centre by -50 to 50 degrees keeps the chord ends on the circle and
        // varies where the chords lie.
        answer->rotate(circlesOrigin, 5 * getRandom(-10, 10));
        auto* centre = new MPointElement(circlesOrigin, CString(""));
        centre->m_style = answerStyle();
        centre->m_style.setThickness(80);
        answer->addElement(centre);
    } else if (construction == 1) {
        MCircle* circle = circlesRandomCircle();
        work = circle;
        // Stops at 350 degrees, since 360 would repeat 0.
        const MPoint onCircle = circle->getCirclePoint(10 * getRandom(0, 35));
        circle->addElement(circlesGivenPoint(circlesOrigin));
        circle->addElement(circlesGivenPoint(onCircle));
        auto* radius = new MLineSegment(circlesOrigin, onCircle, CString(""));
        // A perpendicular at a point of a line needs equal compass marks on both sides of that
        // point, so the radius must run on past the circle first. A radius of 500 becomes 850
        // long.
        radius->extendEnd2(0.7 * radius->getLength());
        radius->passDownStyle(auxiliaryStyle());
        // The tangent is perpendicular to the radius at the point of contact. It is styled after
        // the radius, so that the answer style is the one it ends with.
        if (MLineSegment* tangent = radius->constructPerpLineThroughPointOnLine(onCircle, 1)) {
            tangent->extendEnd1(400);
            tangent->extendEnd2(400);
            tangent->passDownStyle(answerStyle());
        }
        answer = radius;
    } else if (construction == 2) {
        MCircle* circle = circlesRandomCircle();
        work = circle;
        const double radius = circle->getBasicShape()->m_radius;
        circle->addElement(circlesGivenPoint(circlesOrigin));
        // Puts the point at 1.5 to 4 radii from the centre, so it is strictly outside and two
        // tangents exist. With radius 600 and q = 25 it is 1500 away.
        const int q = getRandom(15, 40);
        const MPoint outside =
            rotatePointAbout(MPoint(radius * q / 10, 0), circlesOrigin, 10 * getRandom(0, 35));
        circle->addElement(circlesGivenPoint(outside));
        auto* diameter = new MLineSegment(circlesOrigin, outside, CString(""));
        diameter->passDownStyle(auxiliaryStyle());
        // The bisector locates the middle of the segment from the centre to the point. A circle
        // about that middle through both ends meets the given circle at the points of tangency,
        // because an angle in a semicircle is a right angle.
        diameter->constructPerpendicularBisector(1);
        const MPoint middle = diameter->getMidpoint();
        answer = new MShape(CString(""));
        answer->addElement(diameter);
        MPoint touching[2];
        // The two calls differ in the last argument, which selects one of the two points of
        // tangency.
        circle->getPointOfTangency(outside, touching[0], 1);
        circle->getPointOfTangency(outside, touching[1], 0);
        for (const MPoint& point : touching)
            diameter->addConstructionArc(middle, point, CString(""));
        for (const MPoint& point : touching) {
            auto* tangent = new MLineSegment(outside, point, CString(""));
            // End 2 is the point of tangency, so the line runs on 400 beyond the contact and still
            // starts at the given point.
            tangent->extendEnd2(400);
            tangent->passDownStyle(answerStyle());
            answer->addElement(tangent);
        }
    } else if (construction == 3) {
        const int a = getRandom(5, 15);
        const int b = getRandom(5, 15);
        auto* rectangle = new MRectangle(100 * a, 100 * b, CString(""));
        // Recentring must come before the turn, which is about the origin. The turn stops at 170
        // degrees because a half turn maps a rectangle onto itself.
        rectangle->recenterAtOrigin();
        rectangle->rotate(circlesOrigin, 10 * getRandom(0, 17));
        // Sides are at most 1500, so the half diagonal is at most about 1061. Both the rectangle
        // and its circle stay left of this point.
        rectangle->addHoldingPoint(MPoint(1500, 0), 0xFFFFFF);
        work = rectangle;
        answer = new MShape(CString(""));
        // Corners 1 and 3, and 2 and 4, are opposite, so these are the diagonals, and they cross
        // at the centre of the circle.
        for (const auto& ends : {std::make_pair(1, 3), std::make_pair(2, 4)}) {
            auto* diagonal = new MSimpleLineSegment(rectangle->getPoint(ends.first),
                                                    rectangle->getPoint(ends.second), CString(""));
            diagonal->m_style = auxiliaryStyle();
            answer->addElement(diagonal);
        }
        // The qualified call takes MPolygon's own version of the centre. The distance to corner 1
        // serves for all four corners, as they are equally far from it.
        const MPoint centre = rectangle->MPolygon::getCenter();
        auto* around = new MCircle(centre, dist(centre, rectangle->getPoint(1)), CString(""));
        around->passDownStyle(answerStyle());
        answer->addElement(around);
    } else {
        // The triangle is a scratch figure, freed on leaving this branch, so work gets a new shape
        // and never the triangle itself. Without a triangle the method ends with the texts set but
        // no figures.
        std::unique_ptr<MTriangle> triangle(randomTriangleTurnedToSide());
        if (!triangle)
            return;
        if (construction == 4) {
            // Just the corners are given here. Showing the sides would turn this into the next
            // construction.
            work = new MShape(CString(""));
            for (int vertex = 1; vertex <= 3; ++vertex)
                work->addElement(circlesGivenPoint(triangle->getPoint(vertex)));
            const MPoint centre = triangle->getCircumcenter();
            answer = new MShape(CString(""));
            // Two bisectors are enough to fix the centre, since the third passes through the same
            // point.
            answer->addElement(circlesBisectedChord(triangle->getPoint1(), triangle->getPoint2(), centre));
            answer->addElement(circlesBisectedChord(triangle->getPoint2(), triangle->getPoint3(), centre));
            answer->addElement(circlesResult(centre, triangle->getRadiusOfCircumscribedCircle()));
        } else if (construction == 5) {
            // The copy must be taken before anything is constructed, because addedByConstruction
            // compares the triangle with it to get the answer.
            work = new MShape(*triangle);
            const MPoint centre = triangle->getCircumcenter();
            // Here all three sides are bisected, and each bisector is extended 120 beyond the
            // common point to make the crossing visible.
            for (int side = 1; side <= 3; ++side) {
                if (MLineSegment* bisector = triangle->constructPerpBisector(side, 1, CString(""))) {
                    bisector->extendTo(centre, 120, 0);
                    bisector->passDownStyle(auxiliaryStyle());
                }
            }
            // The circle goes onto the triangle before the extraction, otherwise it would be
            // absent from the answer.
            triangle->addElement(circlesResult(centre, triangle->getRadiusOfCircumscribedCircle()));
            answer = addedByConstruction(*triangle, work);
        } else {
            work = new MShape(*triangle);
            // The bisectors of two angles already meet at the incenter.
            for (int vertex = 1; vertex <= 2; ++vertex) {
                if (MLineSegment* bisector = triangle->constructAngleBisector(vertex, 1))
                    bisector->passDownStyle(auxiliaryStyle());
            }
            const MPoint centre = triangle->getIncenter();
            // The perpendicular from the incenter meets side 1 where the circle touches it, which
            // gives the compass its radius.
            if (MLineSegment* side = triangle->getSide1())
                side->constructPerpLineThroughPoint(centre, 1);
            triangle->addElement(circlesResult(centre, triangle->getRadiusOfInscribedCircle()));
            answer = addedByConstruction(*triangle, work);
        }
    }
    // Comes last because it needs the complete answer. marks is not written anywhere else in this
    // method.
    organizeWork(answer, marks);
}
