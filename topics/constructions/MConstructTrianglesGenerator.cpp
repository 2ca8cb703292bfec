/*
 * Draws eleven triangle constructions, split between two builders that fill work and answer. The
 * builder here handles the ones that start from a whole figure, a hypotenuse or nothing. For a
 * random triangle it copies the given figure into work, then scales and moves the same object to
 * become the answer, so points are read after the last move. Vertices are named relative to the
 * side that was turned to the top or bottom, which lets one set of arcs serve whichever side was
 * drawn.
 */
#include "topics/constructions/MConstructTrianglesGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "problemkit/MPlaneMeasures.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructTrianglesGenerator, MConstructionGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// The dot where the compass starts.
void trianglesStartDot(MShape& shape, MPoint point)
{
    auto* dot = new MPointElement(point, CString(""));
    dot->m_style = MConstructionGenerator::pointStyle();
    shape.addElement(dot);
}

void trianglesArc(MShape& shape, MPoint centre, MPoint through)
{
    shape.addConstructionArc(centre, through, CString(""));
}

// A random triangle with a random side turned to the top (35 percent) or the bottom; null when none
// could be drawn.
MTriangle* trianglesTurned(int& side)
{
    MTriangle* triangle = createRandomTriangle(100, 1000, 1, CString(""), 15);
    if (!triangle)
        return nullptr;
    // Set after the null test, so a failed draw leaves the caller's side number as it was.
    side = getRandom(1, 3);
    if (meetsChance(35))
        triangle->rotateSideToTop(side);
    else
        triangle->rotateSideToBottom(side);
    return triangle;
}

} // namespace

MConstructTrianglesGenerator::MConstructTrianglesGenerator()
    : MConstructionTopic(questionCode)
{
}

// In a 30-60-90 triangle the leg at the 60 degree angle is half the hypotenuse, so the unit vector
// towards p2 is turned by 60 and scaled by half the distance. For a hypotenuse of 2000 the leg is
// 1000 and the other leg about 1732, and 1000² + 1732² gives 2000² again.
MPoint MConstructTrianglesGenerator::rightAngleVertex(MPoint p1, MPoint p2)
{
    return p1 + MVector(p1, p2).asUnitVector().rotate(60) * (dist(p1, p2) / 2);
}

void MConstructTrianglesGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*& marks,
                                                   CString& directions, CString& description)
{
    static const char* const texts[11][2] = {
        {"Construct a copy of each triangle given.", "Copying a Triangle"},
        {"Construct a triangle whose sides are twice as long as the sides of the given triangle.",
         "Constructing a Triangle Twice as Large"},
        {"Construct a triangle whose sides are half as long as the sides of the given triangle.",
         "Constructing a Triangle Half as Large"},
        {"Construct an equilateral triangle.", "Construction: Equilateral Triangle"},
        {"Construct an isosceles triangle given the length of the base and the length of the sides.",
         "Construct: Isosceles Triangle From Base + Side"},
        {"Construct an isosceles triangle given the length of the base and the length of the altitude.",
         "Construct: Isosceles Triangle From Base + Altitude"},
        {"Construct a right triangle given the hypotenuse and a leg.",
         "Construction: Right Triangle Given Hypotenuse + Leg (HL)"},
        {"Construct a triangle given the three side lengths.", "Construct a Triangle Given SSS"},
        {"Construct triangle ABC given two sides and the included angle.", "Construct a Triangle Given SAS"},
        {"Construct triangle ABC given two angles and the included side.", "Construct a Triangle Given ASA"},
        {"Construct a 30-60-90 triangle using the segment given as the hypotenuse.",
         "Constructing a 30-60-90 Triangle Given the Hypotenuse"}};
    const int construction = constructionOptions().construction;
    // An index outside 0 to 10 changes no output.
    if (construction < 0 || construction > 10)
        return;
    directions = texts[construction][0];
    description = texts[construction][1];
    if (construction >= 4 && construction <= 9)
        buildFromGivenParts(construction, work, answer);
    else
        buildOnGivenFigure(construction, work, answer);
    // A builder that gets no triangle returns without setting answer, so this test relies on
    // answer coming in as null.
    if (answer)
        organizeWork(answer, marks);
}

bool MConstructTrianglesGenerator::givenFigureIsFixed(int construction) const
{
    return construction == 3;
}

void MConstructTrianglesGenerator::buildOnGivenFigure(int construction, MShape*& work, MShape*& answer)
{
    if (construction == 3) {
        work = new MShape(CString(""));
        auto* triangle = new MTriangle(1000, 1000, 1000, 1, CString(""));
        triangle->passDownStyle(answerStyle());
        // Arcs from vertices 1 and 3, both with the side length as radius, cross at vertex 2.
        trianglesArc(*triangle, triangle->getPoint1(), triangle->getPoint2());
        trianglesArc(*triangle, triangle->getPoint3(), triangle->getPoint2());
        answer = triangle;
        return;
    }
    if (construction == 10) {
        const double hypotenuse = 100 * getRandom(15, 25);
        auto* given = new MLineSegment(0, 0, hypotenuse, 0, CString(""));
        given->rotate(MPoint(0, 0), 15 * getRandom(0, 23));
        work = new MShape(*given);
        // Read after the turn, because the vertex, arcs and legs below are all computed from these
        // ends.
        const MPoint p1 = given->getPoint1();
        const MPoint p2 = given->getPoint2();
        const MPoint vertex = rightAngleVertex(p1, p2);
        // The bisector yields the midpoint, which is half a hypotenuse away from the right angle,
        // just as p1 is. The two arcs that follow thus have equal radii and cross at the vertex.
        given->constructPerpendicularBisector(1);
        trianglesArc(*given, getMidpoint(p1, p2), vertex);
        trianglesArc(*given, p1, vertex);
        for (const MPoint& end : {p1, p2}) {
            auto* leg = new MSimpleLineSegment(end, vertex, CString(""));
            leg->m_style = answerStyle();
            given->addElement(leg);
        }
        // work was copied before the bisector, arcs and legs were added, so it names the given
        // parts to take out while the construction stays.
        given->deleteElementsSafe(work);
        answer = given;
        return;
    }

    int side = 1;
    std::unique_ptr<MTriangle> triangle(trianglesTurned(side));
    if (!triangle)
        return;
    // Side n joins vertices n and n + 1, wrapping after 3. For side 3, next is 1 and previous is
    // 2, so the side runs from vertex 3 to vertex 1 with vertex 2 opposite.
    const int next = modAdd(side, 1, 3);
    const int previous = modAdd(side, -1, 3);
    // Done before work is copied, so the given triangle and the one scaled from it start from the
    // same position.
    if (construction != 0)
        triangle->recenterAtOrigin();
    work = new MShape(*triangle);

    if (construction == 2) {
        // The halves are found on the given triangle; its sides go, the bisector constructions stay.
        auto* bisected = new MTriangle(*triangle);
        // The two bisected sides meet at the vertex opposite the turned side. The line joining
        // their midpoints is half the third side, so two bisections supply all three half lengths.
        bisected->constructPerpBisector(previous, 1, CString(""));
        bisected->constructPerpBisector(next, 1, CString(""));
        triangle->scale(0.5);
        int left = 0, right = 0, bottom = 0, top = 0;
        // Measured with the bisectors in place, so the half-size triangle clears their arcs as
        // well as the sides. With a bottom of -400 and a height of 300 it moves by -720.
        bisected->getOutputExtents(CPoint(0, 0), left, right, bottom, top, 0);
        triangle->translate(0, bottom - triangle->getSize().cy - 20);
        triangle->passDownStyle(answerStyle());
        bisected->deleteElementsSafe(work);
        const MPoint p = triangle->getPoint(side);
        const MPoint q = triangle->getPoint(next);
        const MPoint r = triangle->getPoint(previous);
        trianglesArc(*triangle, r, p);
        trianglesArc(*triangle, r, q);
        trianglesArc(*triangle, p, q);
        trianglesStartDot(*triangle, r);
        // The bisected copy becomes an element of the triangle, and release then hands both over
        // through answer.
        triangle->addElement(bisected);
        answer = triangle.release();
        return;
    }

    if (construction == 1)
        triangle->scale(2.0);
    // The height is taken after scaling. A copy 500 high moves by -620, which leaves 120 between
    // it and the given triangle.
    triangle->translate(0, -(construction == 0 ? 120 : 140) - triangle->getSize().cy);
    triangle->passDownStyle(answerStyle());
    const MPoint p = triangle->getPoint(side);
    const MPoint q = triangle->getPoint(next);
    const MPoint r = triangle->getPoint(previous);
    // The copied side starts at its left end.
    const bool fromP = q.x > p.x;
    if (construction == 0) {
        trianglesArc(*triangle, fromP ? p : q, fromP ? q : p);
        trianglesStartDot(*triangle, fromP ? p : q);
        // Arcs from both ends of the copied side, with the other two side lengths as radii, cross
        // at the third vertex.
        trianglesArc(*triangle, p, r);
        trianglesArc(*triangle, q, r);
    } else {
        // Each side of the given triangle laid off twice.
        const MPoint m = getMidpoint(p, q);
        // After doubling, half a side is the given length, so the compass steps from the start to
        // m and from m to the far end. If the given sides are 300, 400 and 500, the small triangle
        // m, q, n has exactly these sides, which is why the arc from m through n fixes the
        // direction of the second doubled side.
        trianglesArc(*triangle, fromP ? p : q, m);
        trianglesArc(*triangle, m, fromP ? q : p);
        trianglesStartDot(*triangle, fromP ? p : q);
        const MPoint n = getMidpoint(q, r);
        trianglesArc(*triangle, q, n);
        trianglesArc(*triangle, n, r);
        trianglesArc(*triangle, m, n);
    }
    answer = triangle.release();
}
