/*
 * Draws five perpendicular-bisector exercises, one on a lone segment and four on a random
 * triangle. In both branches the given figure is copied into work before bisectors, a dot or a
 * circle are added to the original, and addedByConstruction then receives the original together
 * with that copy. The circumcenter is computed directly from the triangle, so the drawn bisectors
 * are led to a point already known.
 */
#include "topics/constructions/MConstructPerpBisectorGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MTriangle.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructPerpBisectorGenerator, MConstructionGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MConstructPerpBisectorGenerator::MConstructPerpBisectorGenerator()
    : MConstructionTopic(questionCode)
{
}

void MConstructPerpBisectorGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*& marks,
                                                      CString& directions, CString& description)
{
    static const char* const texts[5][2] = {
        {"Construct the perpendicular bisector of each.",
         "Constructing the Perp. Bisector of a Line Segment"},
        {"Construct the perpendicular bisector of side AB of each triangle.",
         "Constructing a Perp. Bisector in a Triangle"},
        {"Locate the circumcenter of each triangle.", "Construction: Locate the Circumcenter"},
        {"For each triangle, construct all three perpendicular bisectors to show they are concurrent.",
         "Construction: Concurrency of Perp. Bisectors of a Triangle"},
        {"Circumscribe a circle about each triangle.",
         "Construction: Circumscribing a Circle About a Triangle"}};
    const int construction = constructionOptions().construction;
    // An index outside 0 to 4 leaves the outputs as the caller passed them.
    if (construction < 0 || construction > 4)
        return;
    directions = texts[construction][0];
    description = texts[construction][1];

    if (construction == 0) {
        MLineSegment segment(0, 0, 10, 0, CString(""));
        // Turned by a multiple of 5 degrees, at most 5 * 71 = 355, so the segment does not keep to
        // one direction.
        segment.rotate(MPoint(0, 0), 5 * getRandom(0, 71));
        work = new MShape(segment);
        if (MLineSegment* bisector = segment.constructPerpendicularBisector(1))
            bisector->passDownStyle(answerStyle());
        answer = addedByConstruction(segment, work);
        organizeWork(answer, marks);
        return;
    }

    std::unique_ptr<MTriangle> triangle(randomTriangleTurnedToSide());
    if (!triangle)
        return;
    if (construction == 1) {
        labelVertex(*triangle, 1, "A");
        labelVertex(*triangle, 2, "B");
        labelVertex(*triangle, 3, "C");
    }
    // The letters A, B and C are already on the triangle and so show in the given figure; the
    // bisectors come later.
    work = new MShape(*triangle);
    if (construction == 1) {
        if (MLineSegment* bisector = triangle->constructPerpBisector(1, 1, CString("")))
            bisector->passDownStyle(answerStyle());
    } else {
        const MPoint circumcenter = triangle->getCircumcenter();
        // The three bisectors are the result only when showing that they meet.
        const MElementStyle style = construction == 3 ? answerStyle() : auxiliaryStyle();
        // Two bisectors are enough to locate the circumcenter; showing that they meet and drawing
        // the circle use all three.
        for (int side = 1; side <= (construction == 2 ? 2 : 3); ++side) {
            if (MLineSegment* bisector = triangle->constructPerpBisector(side, 1, CString(""))) {
                // In an obtuse triangle the circumcenter lies outside, so a bisector drawn just
                // around its side might not reach the common point.
                bisector->extendTo(circumcenter, 120, 0);
                bisector->passDownStyle(style);
            }
        }
        if (construction == 2) {
            auto* dot = new MPointElement(circumcenter, CString(""));
            dot->m_style = answerDotStyle();
            triangle->addElement(dot);
        } else if (construction == 4) {
            // The circumcenter is equally far from all three vertices, so one radius takes the
            // circle through each of them.
            auto* circle =
                new MSimpleCircle(circumcenter, triangle->getRadiusOfCircumscribedCircle(), CString(""));
            circle->m_style = answerStyle();
            triangle->addElement(circle);
        }
    }
    answer = addedByConstruction(*triangle, work);
    organizeWork(answer, marks);
}
