/*
 * Draws two more figures, a pair of crossing lines with a ray and two triangles one above the
 * other, and marks selected facts on them. Lengths and angles are chosen so that the facts a
 * figure can give hold in the drawing for every random angle; the marks show which of them are
 * given. Where two facts of one kind can appear together, the second gets one mark more, which
 * keeps the pairs apart. A changed position or side length can therefore make a statement false.
 */
#include "topics/segments/MGeometricDiagramsGenerator.h"

#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MStatements.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRidorevaElement.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/segments/MGeometricDiagramsOptions.h"

#include <memory>

namespace {

constexpr unsigned int diagramsTypes34Red = 255;

MLabel diagramsTypes34Letter(char letter)
{
    return geoLabel(letter, 9, 0);
}

} // namespace

MShape* MGeometricDiagramsGenerator::createDiagramType3(MMathList* statements, int& statementCount,
                                                        MStringSet& relationships)
{
    const Options o = live();
    const CString& L = m_pointLetters;
    const int ticks = getRandom(1, 2);
    const int arcs = getRandom(1, 2);
    int verticalAngles = o.congruentAngles;
    int halves = o.congruentAngles;
    int onLines = o.congruentSegments;
    int fromRay = o.congruentSegments;
    selectFromTrues(m_piecesWanted, verticalAngles, halves, onLines, fromRay);
    const double x = 10.0 * getRandom(4, 11);

    const MPoint origin(0, 0);
    MLineSegment first(0, -1500, 0, 1500, CString());
    first.addOutwardArrowAtBothEnds(1, 0);
    // Copied after the arrows are added, so the second line has them too.
    MLineSegment second(first);
    second.rotate(origin, x);
    MLineSegment ray(0, 0, 0, 1500, CString());
    ray.addOutwardArrowAtP2(1, 0);
    ray.rotate(origin, -(180 - x) / 2);

    auto figure = std::make_unique<MShape>();
    MLineSegment* line1 = figure->addElement(first);
    MLineSegment* line2 = figure->addElement(second);
    MLineSegment* bisector = figure->addElement(ray);
    figure->labelInsideAngle(diagramsTypes34Letter(L[0]), MAngle(line2->getPoint2(), origin, line1->getPoint1(), 0),
                             80, 60, CString(), 0);
    // All five points lie 1320 from the crossing: 0.94 and 0.06 on lines of 3000 centred there,
    // and 0.88 of the 1500 ray. With the equal halves this makes p2 to p3 as long as p3 to p4,
    // which fromRay states. The label fractions below must match these.
    const MPoint p1 = line2->getPointAt(0.94);
    const MPoint p2 = line1->getPointAt(0.94);
    const MPoint p3 = bisector->getPointAt(0.88);
    const MPoint p4 = line2->getPointAt(0.06);
    const MPoint p5 = line1->getPointAt(0.06);
    line2->labelSide(diagramsTypes34Letter(L[1]), 1, 0.94, 30, 50, CString(), 1);
    line1->labelSide(diagramsTypes34Letter(L[2]), 1, 0.94, 30, 50, CString(), 1);
    MLabel* rayLabel = bisector->labelSide(diagramsTypes34Letter(L[3]), 1, 0.88, 30, 50, CString(), 1);
    line2->labelSide(diagramsTypes34Letter(L[4]), 1, 0.06, 30, 50, CString(), 1);
    line1->labelSide(diagramsTypes34Letter(L[5]), 1, 0.06, 30, 50, CString(), 1);

    if (verticalAngles) {
        figure->addAngleArcs(arcs, MAngle(p1, origin, p2, 0), 0, 1, CString(), diagramsTypes34Red);
        figure->addAngleArcs(arcs, MAngle(p5, origin, p4, 0), 0, 1, CString(), diagramsTypes34Red);
        addRelationship(relationships, "=", pts(1, 0, 2), pts(5, 0, 4));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatAngleName(pts(1, 0, 2), 0), formatAngleName(pts(5, 0, 4), 0)));
    }
    // For x = 60 the vertical angles and both halves all measure 60 degrees, yet they are two
    // separate facts, hence the extra arc.
    if (halves) {
        // Other radii than the vertical angles' arcs, so the two marks stay apart.
        figure->addAngleArcs(arcs + 1, MAngle(p2, origin, p3, 0), 0, 0.95, CString(), diagramsTypes34Red);
        figure->addAngleArcs(arcs + 1, MAngle(p3, origin, p4, 0), 0, 1.1, CString(), diagramsTypes34Red);
        addRelationship(relationships, "=", pts(2, 0, 3), pts(3, 0, 4));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatAngleName(pts(2, 0, 3), 0), formatAngleName(pts(3, 0, 4), 0)));
    }
    if (onLines) {
        // The new points sit 660 from the crossing, so both segments measure 1320 - 660 = 660. The
        // ticks go at their midpoints: (0.06 + 0.28) / 2 = 0.17 and (0.72 + 0.94) / 2 = 0.83.
        line1->labelSide(diagramsTypes34Letter(L[6]), 1, 0.28, 30, 50, CString(), 1);
        line2->labelSide(diagramsTypes34Letter(L[7]), 1, 0.72, 30, 50, CString(), 1);
        line1->addTickMarks(ticks, 0.17, 1, diagramsTypes34Red, MVector(0, 0));
        line2->addTickMarks(ticks, 0.83, 1, diagramsTypes34Red, MVector(0, 0));
        addRelationship(relationships, "=", pts(1, 7), pts(5, 6));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatSegmentName(pts(1, 7)), formatSegmentName(pts(5, 6))));
    }
    if (fromRay) {
        MLineSegment* upper = figure->addElement(MLineSegment(p2, p3, CString()));
        MLineSegment* lower = figure->addElement(MLineSegment(p3, p4, CString()));
        upper->addTickMarks(ticks + 1, 0.5, 1, diagramsTypes34Red, MVector(0, 0));
        lower->addTickMarks(ticks + 1, 0.5, 1, diagramsTypes34Red, MVector(0, 0));
        if (rayLabel) {
            // Out between the ray and line 2, clear of the two new segments.
            rayLabel->setAlignmentVector(bisector->asUnitVector() + line2->asUnitVector());
            rayLabel->moveAwayFromOutputPoint(30);
        }
        addRelationship(relationships, "=", pts(2, 3), pts(3, 4));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatSegmentName(pts(2, 3)), formatSegmentName(pts(3, 4))));
    }
    return figure.release();
}

MShape* MGeometricDiagramsGenerator::createDiagramType4(MMathList* statements, int& statementCount,
                                                        MStringSet& relationships)
{
    const Options o = live();
    const CString& L = m_pointLetters;
    const int arcs = getRandom(1, 2);
    const int ticks = getRandom(1, 2);
    const int parallelMarks = getRandom(1, 2);
    int perpendicularLegs = o.perpendicular;
    int parallelLines = o.parallel;
    int upperAngles = o.congruentAngles;
    int lowerAngles = o.congruentAngles;
    // The four equal legs form a single fact of four parts, so allowCompound is needed as well.
    int fourLegs = o.congruentSegments && o.allowCompound;
    selectFromTrues(m_piecesWanted, perpendicularLegs, parallelLines, upperAngles, lowerAngles, fourLegs);
    const double x = 10.0 * getRandom(3, 12);

    // Handed to the figure below, which then owns them.
    auto* upper = new MTriangle(2000.0, 45.0, 90.0, 0.0, CString());
    // The upper triangle has 2000 opposite its right angle, so its legs are 2000 / sqrt(2), about
    // 1414.2. The lower one has x at vertex 1 and (180 - x) / 2 at the other two, which gives it
    // two legs of 1414.22. The four legs thus agree for all x from 30 to 120, as fourLegs
    // requires.
    auto* lower = new MTriangle(1414.22, x, (180 - x) / 2, 0.0, CString());
    // Side 3 of the upper triangle and side 1 of the lower one are turned to face each other,
    // which makes them parallel for the parallelLines fact.
    upper->rotateSideToBottom(3);
    lower->rotateSideToTop(1);
    upper->addExtensionAndLabelSide(1, 3, 400, diagramsTypes34Letter(L[0]), 30, 1, 50);
    MLineSegment* e1 = upper->addExtensionAndLabelSide(3, 3, 800, diagramsTypes34Letter(L[2]), 30, 1, 50);
    // These lengths make the two extended lines match: 400 + 2000 + 800 = 3200 above, 692.88 +
    // 1414.22 + 1092.88 = 3199.98 below.
    lower->addExtensionAndLabelSide(1, 1, 692.88, diagramsTypes34Letter(L[3]), 30, 1, 50);
    MLineSegment* e2 = lower->addExtensionAndLabelSide(2, 1, 1092.88, diagramsTypes34Letter(L[4]), 30, 1, 50);
    upper->labelPoint2(diagramsTypes34Letter(L[1]), 30, 50, 0);
    lower->labelPoint3(diagramsTypes34Letter(L[5]), 30, 50, 0);
    positionTopAndBottom(*upper, *lower, 300);
    auto figure = std::make_unique<MShape>();
    figure->addElement(upper);
    figure->addElement(lower);

    if (perpendicularLegs) {
        // The legs are not extended, so the statement names them as segments.
        upper->addRightAngleBracketToAngle(2, 1, diagramsTypes34Red);
        addRelationship(relationships, "perp", pts(0, 1), pts(1, 2));
        storeStatement(statements, statementCount,
                       writeArePerpendicular(randomlyNameSegmentRayLine(L[0], L[1], 0, 0, 0),
                                             randomlyNameSegmentRayLine(L[1], L[2], 0, 0, 0)));
    }
    if (parallelLines && e1 && e2) {
        e1->addParallelMarks(parallelMarks, 0.5, 1, MVector(0, 0), diagramsTypes34Red);
        e2->addParallelMarks(parallelMarks, 0.5, 1, MVector(0, 0), diagramsTypes34Red);
        addRelationship(relationships, "||", pts(0, 2), pts(3, 4));
        storeStatement(statements, statementCount,
                       writeAreParallel(writeUsingNotationForLine(pts(0, 2)), writeUsingNotationForLine(pts(3, 4))));
    }
    if (fourLegs) {
        upper->tickSides(ticks, 1, 2, 1, diagramsTypes34Red);
        lower->tickSides(ticks, 1, 3, 1, diagramsTypes34Red);
        // With the letters A to F the key is AB = BC = DE = DF. Any two of these legs then count
        // as given through impliedByCompound, without a key of their own.
        addRelationship(relationships, "=", pts(0, 1), pts(1, 2), pts(3, 4), pts(3, 5));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatSegmentName(pts(0, 1)), formatSegmentName(pts(1, 2)),
                                         formatSegmentName(pts(3, 4)), formatSegmentName(pts(3, 5))));
    }
    if (upperAngles) {
        upper->addArcsToAngle(1, arcs, 1, diagramsTypes34Red);
        upper->addArcsToAngle(3, arcs, 1, diagramsTypes34Red);
        addRelationship(relationships, "=", pts(1, 0, 2), pts(1, 2, 0));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatAngleName(pts(1, 0, 2), 0), formatAngleName(pts(1, 2, 0), 0)));
    }
    // For x = 90 the lower base angles are 45 degrees like the upper ones. The extra arc keeps the
    // pairs separate, because the diagram does not give that equality.
    if (lowerAngles) {
        lower->addArcsToAngle(2, arcs + 1, 1, diagramsTypes34Red);
        lower->addArcsToAngle(3, arcs + 1, 1, diagramsTypes34Red);
        addRelationship(relationships, "=", pts(3, 4, 5), pts(3, 5, 4));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatAngleName(pts(3, 4, 5), 0), formatAngleName(pts(3, 5, 4), 0)));
    }
    return figure.release();
}
