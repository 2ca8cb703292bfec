/*
 * Draws one of five angle-bisector constructions, chosen by the options. Construction 0 bisects a
 * random angle; the others copy a random triangle as the given figure, draw on the original, and
 * take what was added as the answer. Both paths then share the description and organizeWork, which
 * fills the marks.
 */
#include "topics/constructions/MConstructAngleBisectorGenerator.h"

#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MSimpleCircle.h"
#include "ridoreva/elements/MTriangle.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructAngleBisectorGenerator, MConstructionGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MConstructAngleBisectorGenerator::MConstructAngleBisectorGenerator()
    : MConstructionTopic(questionCode)
{
}

void MConstructAngleBisectorGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*& marks,
                                                       CString& directions, CString& description)
{
    static const char* const texts[5][3] = {
        {"Construct the bisector of each angle.", "Constructing the Bisector of an Angle",
         "The construction: a ray drawn from the vertex bisecting the angle."},
        {"For each triangle, construct the angle bisector of angle A.",
         "Constructing an Angle Bisector in a Triangle",
         "The construction: a ray drawn from vertex A bisecting its angle."},
        {"Locate the incenter of each triangle.", "Construction: Locate the Incenter",
         "The construction: two angle bisectors drawn meeting at the incenter, which is marked with a "
         "point."},
        {"For each triangle, construct all three angle bisectors to show they are concurrent.",
         "Construction: Concurrency of Angle Bisectors of a Triangle",
         "The construction: all three angle bisectors drawn meeting at a single point."},
        {"Inscribe a circle in each triangle.", "Construction: Inscribing a Circle in a Triangle",
         "The construction: the three angle bisectors drawn, with a circle inscribed in the triangle."}};
    const MConstructionValues options = constructionOptions();
    const int construction = options.construction;
    // Keeps the index inside the five rows of `texts`; any other value returns before an output is
    // assigned.
    if (construction < 0 || construction > 4)
        return;
    directions = texts[construction][0];
    description = texts[construction][1];

    if (construction == 0) {
        bisectRandomAngle(work, answer);
        // The shared ending below dereferences `answer`, so a failed bisection has to leave here.
        if (!answer)
            return;
    } else {
        std::unique_ptr<MTriangle> triangle(randomTriangleTurnedToSide());
        if (!triangle)
            return;
        if (construction == 1)
            labelVertex(*triangle, 1, "A");
        // Copied after vertex A is labelled and before any bisector is drawn: the label belongs to
        // the given figure, and addedByConstruction is handed this copy to tell the additions
        // apart.
        work = new MShape(*triangle);
        // The incenter and the inscribed circle take the bisectors as steps; the others show them.
        const bool bisectorsAreWork = construction == 2 || construction == 4;
        // Two bisectors are enough to fix the incenter, so construction 2 draws only two;
        // constructions 3 and 4 draw all three.
        const int bisectors = construction == 1 ? 1 : construction == 2 ? 2 : 3;
        for (int vertex = 1; vertex <= bisectors; ++vertex) {
            MLineSegment* bisector = triangle->constructAngleBisector(vertex, 1);
            if (!bisector)
                continue;
            // Styled by role: a step towards the incenter or circle is auxiliary, while a bisector
            // that is itself the result takes the answer style.
            bisector->passDownStyle(bisectorsAreWork ? auxiliaryStyle() : answerStyle());
            // The shown result ends on the opposite side.
            if (!bisectorsAreWork && !options.showWork)
                bisector->setPoint2(triangle->getIntersectionOfBisectorAndFarSide(vertex));
        }
        if (construction == 2) {
            auto* dot = new MPointElement(triangle->getIncenter(), CString(""));
            dot->m_style = answerDotStyle();
            triangle->addElement(dot);
        } else if (construction == 4) {
            // The incenter is equally far from all three sides, so a circle around it with the
            // inscribed radius touches each of them.
            auto* circle = new MSimpleCircle(triangle->getIncenter(), triangle->getRadiusOfInscribedCircle(),
                                             CString(""));
            circle->m_style = answerStyle();
            triangle->addElement(circle);
        }
        answer = addedByConstruction(*triangle, work);
    }
    // For construction 0 the early return above guarantees an answer here.
    answer->setDescription(texts[construction][2]);
    organizeWork(answer, marks);
}
