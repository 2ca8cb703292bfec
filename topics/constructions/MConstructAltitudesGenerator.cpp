#include "topics/constructions/MConstructAltitudesGenerator.h"

#include "core/CRuntimeClass.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MElementStyle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MTriangle.h"

#include <cmath>
#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MConstructAltitudesGenerator, MConstructionGenerator, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

// Draws of a triangle that is not nearly right before the attempt counts as failed.
constexpr int altitudesMaxTriangleDraws = 1000;

// A random triangle whose largest angle is at least 5 degrees from 90, turned by a multiple of 5 degrees;
// null when none was drawn.
MTriangle* altitudesTriangle()
{
    for (int draw = 0; draw < altitudesMaxTriangleDraws; ++draw) {
        std::unique_ptr<MTriangle> triangle(createRandomTriangle(100, 1000, 1, CString(""), 15));
        if (!triangle)
            return nullptr;
        if (std::fabs(triangle->getMaxAngleMeasure() - 90) < 5)
            continue;
        triangle->randomlyChangeOrientation(0, 100, 5);
        return triangle.release();
    }
    return nullptr;
}

// Continues the altitude 120 units past the orthocenter when it does not already reach it.
void altitudesReachOrthocenter(MLineSegment* altitude, MPoint orthocenter)
{
    if (MLineSegment* piece = altitude->extendTo(orthocenter, 0, 0))
        piece->extendEnd2(120);
}

} // namespace

MConstructAltitudesGenerator::MConstructAltitudesGenerator()
    : MConstructionTopic(questionCode)
{
}

void MConstructAltitudesGenerator::getConstruction(MShape*& work, MShape*& answer, MShape*& marks,
                                                   CString& directions, CString& description)
{
    static const char* const texts[3][2] = {
        {"For each triangle, construct the altitude from vertex A.",
         "Constructing the Altitude of a Triangle"},
        {"Locate the orthocenter of each triangle.", "Construction: Locate the Orthocenter"},
        {"For each triangle, construct all three altitudes to show they are concurrent.",
         "Construction: Concurrency of Altitudes of a Triangle"}};
    const MConstructionValues options = constructionOptions();
    const int construction = options.construction;
    if (construction < 0 || construction > 2)
        return;
    directions = texts[construction][0];
    description = texts[construction][1];

    std::unique_ptr<MTriangle> triangle(altitudesTriangle());
    if (!triangle)
        return;
    if (construction == 0)
        labelVertex(*triangle, 1, "A");
    work = new MShape(*triangle);

    if (construction == 0) {
        if (MLineSegment* altitude = triangle->constructAltitudeFromPoint(1, options.showWork))
            altitude->passDownStyle(answerStyle());
    } else {
        const MPoint orthocenter = triangle->getOrthocenter();
        // Locating the orthocenter draws two altitudes as steps, and only when the work is shown.
        const int altitudes = construction == 2 ? 3 : options.showWork ? 2 : 0;
        for (int vertex = 1; vertex <= altitudes; ++vertex) {
            if (MLineSegment* altitude = triangle->constructAltitudeFromPoint(vertex, 1)) {
                altitudesReachOrthocenter(altitude, orthocenter);
                altitude->passDownStyle(construction == 2 ? answerStyle() : auxiliaryStyle());
            }
        }
        if (construction == 1) {
            auto* dot = new MPointElement(orthocenter, CString(""));
            dot->m_style = answerDotStyle();
            triangle->addElement(dot);
        }
    }
    answer = addedByConstruction(*triangle, work);
    // The continued sides are work too, but in a style the marks do not take.
    if (construction == 2 && !options.showWork)
        answer->removeElementsByStyle(MElementStyle::auxiliaryElement(), nullptr);
    organizeWork(answer, marks);
}
