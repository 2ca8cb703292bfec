/*
 * Draws one of three median exercises on a random triangle. The untouched triangle is copied into
 * work first, then medians and, for the centroid, a dot are added to the triangle itself.
 * addedByConstruction then gets both the enlarged triangle and the earlier copy, so the copy has
 * to be taken before the first median.
 */
#include "topics/constructions/MConstructMediansGenerator.h"

#include "core/CRuntimeClass.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MTriangle.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructMediansGenerator, MConstructionGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MConstructMediansGenerator::MConstructMediansGenerator()
    : MConstructionTopic(questionCode)
{
}

void MConstructMediansGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*& marks,
                                                 CString& directions, CString& description)
{
    static const char* const texts[3][2] = {
        {"For each triangle, construct the median from vertex A.", "Constructing the Median of a Triangle"},
        {"Locate the centroid of each triangle.", "Construction: Locate the Centroid of a Triangle"},
        {"For each triangle, construct all three medians to show they are concurrent.",
         "Construction: Concurrency of Medians of a Triangle"}};
    const int construction = constructionOptions().construction;
    // An index outside 0 to 2 returns before an output is touched, so all five keep the caller's
    // values.
    if (construction < 0 || construction > 2)
        return;
    directions = texts[construction][0];
    description = texts[construction][1];

    std::unique_ptr<MTriangle> triangle(randomTriangleTurnedToSide());
    if (!triangle)
        return;
    if (construction == 0)
        labelVertex(*triangle, 1, "A");
    // Taken after labelling, so the A belongs to the given figure, and before the medians, so they
    // do not.
    work = new MShape(*triangle);

    // The centroid needs two medians as steps; the other constructions show their medians as the result.
    const int medians = construction == 0 ? 1 : construction == 1 ? 2 : 3;
    const MElementStyle medianStyle = construction == 1 ? auxiliaryStyle() : answerStyle();
    // Two medians already fix the centroid, so construction 1 stops after vertices 1 and 2.
    for (int vertex = 1; vertex <= medians; ++vertex) {
        if (MLineSegment* median = triangle->constructMedianFromPoint(vertex, 1))
            median->passDownStyle(medianStyle);
    }
    if (construction == 1) {
        auto* centroid = new MPointElement(triangle->getCentroid(), CString(""));
        centroid->m_style = answerDotStyle();
        triangle->addElement(centroid);
    }
    answer = addedByConstruction(*triangle, work);
    organizeWork(answer, marks);
}
