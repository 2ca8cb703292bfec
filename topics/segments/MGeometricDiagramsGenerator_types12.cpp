/*
 * Draws two labelled figures, a right triangle with extended sides and three horizontal lines with
 * joining segments, and marks selected facts on them. Each builder copies options into local
 * flags, lets selectFromTrues narrow them by m_piecesWanted, draws the base figure and then works
 * through the flags that remain. A remaining flag leads to three things that must agree: the red
 * mark, the key in relationships and the statement. Without the key, getNotGiven could offer a
 * marked fact as one that is not given.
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
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/segments/MGeometricDiagramsOptions.h"

#include <memory>

namespace {

constexpr unsigned int diagramsMarkRed = 255;

MLabel diagramsTypes12Letter(char letter)
{
    return geoLabel(letter, 9, 0);
}

MLabel diagramsTypes12LineLabel(char letter)
{
    return MLabel(formatLineNameLetter(letter, 9, 0), MPoint(0, 0), 68, CString());
}

} // namespace

MShape* MGeometricDiagramsGenerator::createDiagramType1(MMathList* statements, int& statementCount,
                                                        MStringSet& relationships)
{
    const Options o = live();
    const CString& L = m_pointLetters;
    int perpendicularLegs = o.perpendicular;
    int congruentLegs = o.congruentSegments;
    // One option feeds both angle facts, but they are selected separately, so the figure can carry
    // either, both or neither.
    int baseAngles = o.congruentAngles;
    int exteriorAngles = o.congruentAngles;
    selectFromTrues(m_piecesWanted, perpendicularLegs, congruentLegs, baseAngles, exteriorAngles);

    // Two sides of 1000 around the right angle at vertex 1 give base angles of 45 degrees and
    // exterior ones of 135. All four facts fit the drawing whether marked or not, so the marks
    // alone decide what is given.
    auto triangle = std::make_unique<MTriangle>(1000.0, 90.0, 1000.0, CString());
    // Side 3 is extended past vertices 1 and 3, side 1 past vertex 2. This decides which names fit
    // below: with A, B, C as the first letters, AC may be a segment, a line or a ray either way,
    // but AB just a segment or a ray from A.
    triangle->addExtensionAndLabelSide(1, 3, 400, diagramsTypes12Letter(L[0]), 30, 1, 40);
    MLineSegment* e2 = triangle->addExtensionAndLabelSide(2, 1, 600, diagramsTypes12Letter(L[1]), 30, 1, 40);
    MLineSegment* e3 = triangle->addExtensionAndLabelSide(3, 3, 600, diagramsTypes12Letter(L[2]), 30, 1, 40);
    const MPoint v2 = triangle->getPoint(2);
    const MPoint v3 = triangle->getPoint(3);

    if (perpendicularLegs) {
        triangle->addRightAngleBracketToAngle(1, 1, diagramsMarkRed);
        addRelationship(relationships, "perp", pts(0, 2), pts(0, 1));
        storeStatement(statements, statementCount,
                       writeArePerpendicular(randomlyNameSegmentRayLine(L[0], L[2], 1, 1, 1),
                                             randomlyNameSegmentRayLine(L[0], L[1], 0, 1, 0)));
    }
    if (congruentLegs) {
        triangle->tickSides(getRandom(1, 3), 1, 3, 1, diagramsMarkRed);
        addRelationship(relationships, "=", pts(0, 1), pts(0, 2));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatSegmentName(pts(0, 1)), formatSegmentName(pts(0, 2))));
    }
    if (baseAngles) {
        triangle->addArcsToAngle(2, 1, 1, diagramsMarkRed);
        triangle->addArcsToAngle(3, 1, 1, diagramsMarkRed);
        addRelationship(relationships, "=", pts(0, 1, 2), pts(0, 2, 1));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatAngleName(pts(0, 1, 2), 0), formatAngleName(pts(0, 2, 1), 0)));
    }
    // If an extension is null the fact is left out whole, with no mark, key or statement, and the
    // count ends up lower.
    if (exteriorAngles && e2 && e3) {
        const MPoint p4 = e2->getPointAt(0.65);
        const MPoint p3 = e3->getPointAt(0.65);
        triangle->addElement(MPointElement(p4, CString()));
        triangle->addElement(MPointElement(p3, CString()));
        MLabel l4 = diagramsTypes12Letter(L[4]);
        l4.m_anchor = p4 + MVector(-80, 0);
        l4.setAlignmentVector(MVector(-1, 0));
        triangle->addElement(l4);
        MLabel l3 = diagramsTypes12Letter(L[3]);
        l3.m_anchor = p3 + MVector(0, -80);
        l3.setAlignmentVector(MVector(0, -1));
        triangle->addElement(l3);
        // The base angles carry one arc. Two arcs here keep the 135 degree pair from being read as
        // equal to the 45 degree pair; without the base angles either count is clear.
        const int arcs = baseAngles ? 2 : getRandom(1, 2);
        triangle->addAngleArcs(arcs, MAngle(p3, v3, v2, 0), 0, 1, CString(), diagramsMarkRed);
        triangle->addAngleArcs(arcs, MAngle(p4, v2, v3, 0), 0, 1, CString(), diagramsMarkRed);
        addRelationship(relationships, "=", pts(1, 2, 3), pts(2, 1, 4));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatAngleName(pts(1, 2, 3), 0), formatAngleName(pts(2, 1, 4), 0)));
    }
    return triangle.release();
}

MShape* MGeometricDiagramsGenerator::createDiagramType2(MMathList* statements, int& statementCount,
                                                        MStringSet& relationships)
{
    const Options o = live();
    const CString& L = m_pointLetters;
    const CString& l = m_lineLetters;
    // One count is drawn per relation and used on all its partners, since it is the equal marks
    // that state the relation.
    const int ticks = getRandom(1, 2);
    const int arcs = getRandom(1, 2);
    const int parallelMarks = getRandom(1, 2);
    int parallelLines = o.parallel;
    int perpendicularSegment = o.perpendicular;
    int congruentAngles = o.congruentAngles;
    int congruentSegments = o.congruentSegments;
    selectFromTrues(m_piecesWanted, parallelLines, perpendicularSegment, congruentAngles, congruentSegments);

    auto figure = std::make_unique<MShape>();
    MLineSegment* lines[3];
    const double heights[3] = {1600, 900, 0};
    for (int i = 0; i < 3; ++i) {
        lines[i] = figure->addElement(MLineSegment(0, heights[i], 3000, heights[i], CString()));
        lines[i]->addOutwardArrowAtBothEnds(1, 0);
        lines[i]->labelSide(diagramsTypes12LineLabel(l[i]), 1, 0.94, 20, 40, CString(), 0);
    }
    // s1 serves both the right angle and the equal segments, so either flag creates it. At 0.8 of
    // the 3000 width it runs from (2400, 900) to (2400, 0), with L[1] on the middle line and L[0]
    // on the bottom one.
    MLineSegment* s1 = nullptr;
    if (perpendicularSegment || congruentSegments) {
        s1 = figure->addElement(MLineSegment(lines[1]->getPointAt(0.8), lines[2]->getPointAt(0.8), CString()));
        s1->labelEndpointP1(diagramsTypes12Letter(L[1]), 0, 50, CString());
        s1->labelEndpointP2(diagramsTypes12Letter(L[0]), 0, 50, CString());
    }
    // s2 serves the equal segments and the angles. It joins (1500, 900) on the middle line to
    // (2067, 1600) on the top one, as 0.689 of 3000 is 2067.
    MLineSegment* s2 = nullptr;
    if (congruentSegments || congruentAngles) {
        s2 = figure->addElement(MLineSegment(lines[1]->getPointAt(0.5), lines[0]->getPointAt(0.689), CString()));
        s2->labelPoint(diagramsTypes12Letter(L[2]), s2->getPoint1(), MVector(0, -1), 0, 50, CString());
        s2->labelPoint(diagramsTypes12Letter(L[3]), s2->getPoint2(), MVector(0, 1), 0, 50, CString());
    }

    if (parallelLines) {
        lines[0]->addParallelMarks(parallelMarks, 0.3, 1, MVector(0, 0), diagramsMarkRed);
        lines[1]->addParallelMarks(parallelMarks, 0.3, 1, MVector(0, 0), diagramsMarkRed);
        // In 60 percent of the draws the pair grows into one fact over three lines. It is still
        // one statement with one key, and impliedByCompound keeps the pairs inside it from being
        // offered as not given.
        if (o.allowCompound && meetsChance(60)) {
            lines[2]->addParallelMarks(parallelMarks, 0.3, 1, MVector(0, 0), diagramsMarkRed);
            addRelationship(relationships, "||", l[0], l[1], l[2]);
            storeStatement(statements, statementCount,
                           writeAreParallel(MMathList(formatLineNameLetter(l[0], 9, 0)),
                                            MMathList(formatLineNameLetter(l[1], 9, 0)),
                                            MMathList(formatLineNameLetter(l[2], 9, 0))));
        } else {
            addRelationship(relationships, "||", l[0], l[1]);
            storeStatement(statements, statementCount,
                           writeAreParallel(MMathList(formatLineNameLetter(l[0], 9, 0)),
                                            MMathList(formatLineNameLetter(l[1], 9, 0))));
        }
    }
    if (perpendicularSegment && s1) {
        figure->addRightAngleBracket(s1->getPoint1(), s1->getPoint2(), lines[2]->getPoint2(), 1, diagramsMarkRed,
                                     CString());
        addRelationship(relationships, "perp", CString(l[2]), pts(1, 0));
        storeStatement(statements, statementCount,
                       writeArePerpendicular(MMathList(formatLineNameLetter(l[2], 9, 0)),
                                             randomlyNameSegmentRayLine(L[0], L[1], 0, 0, 0)));
    }
    if (congruentSegments && s1 && s2) {
        s2->addTickMarks(ticks, 0.5, 1, diagramsMarkRed, MVector(0, 0));
        s1->addTickMarks(ticks, 0.5, 1, diagramsMarkRed, MVector(0, 0));
        addRelationship(relationships, "=", pts(0, 1), pts(2, 3));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatSegmentName(pts(0, 1)), formatSegmentName(pts(2, 3))));
    }
    if (congruentAngles && s2) {
        // p lies at 300 on the top line, left of s2, and q to its right on the middle line. These
        // are alternate angles between horizontal lines, so both come out at about 51 degrees even
        // when no parallel marks are drawn.
        const MPoint p = lines[0]->getPointAt(0.1);
        figure->addElement(MPointElement(p, CString()));
        figure->labelPoint(diagramsTypes12Letter(L[4]), p, MVector(0, -1), 0, 50, CString());
        MPoint q;
        // The angle's name needs the letter L[1] at (2400, 900). When s1 exists its upper end is
        // already labelled there; adding the point in both cases would print the letter twice.
        if (s1) {
            q = s1->getPoint1();
        } else {
            q = lines[1]->getPointAt(0.8);
            figure->addElement(MPointElement(q, CString()));
            figure->labelPoint(diagramsTypes12Letter(L[1]), q, MVector(0, 1), 0, 50, CString());
        }
        figure->addAngleArcs(arcs, MAngle(p, s2->getPoint2(), s2->getPoint1(), 0), 0, 1, CString(),
                             diagramsMarkRed);
        figure->addAngleArcs(arcs, MAngle(q, s2->getPoint1(), s2->getPoint2(), 0), 0, 1, CString(),
                             diagramsMarkRed);
        addRelationship(relationships, "=", pts(4, 3, 2), pts(1, 2, 3));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatAngleName(pts(4, 3, 2), 0), formatAngleName(pts(1, 2, 3), 0)));
    }
    return figure.release();
}
