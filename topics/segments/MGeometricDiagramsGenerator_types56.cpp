/*
 * Draws two kinds of labelled figure, a stem with three arms and a rectangle of extended lines,
 * and marks a random selection of facts on them. Both methods take the same path: the live options
 * switch candidate facts on, selectFromTrues settles which are used, the shape is built, and the
 * chosen facts get their marks, an entry in relationships and a written statement. Those three
 * parts sit in one block and must change together, or picture and text disagree. Facts name points
 * by index into m_pointLetters, so the labels on the shape must follow the same numbering.
 */
#include "topics/segments/MGeometricDiagramsGenerator.h"

#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MNotationWriters.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MStatements.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MRectangle.h"
#include "topics/segments/MGeometricDiagramsOptions.h"

#include <memory>

namespace {

constexpr unsigned int diagramsTypes56Red = 255;

MLabel diagramsTypes56Letter(char letter)
{
    return geoLabel(letter, 9, 0);
}

} // namespace

// Points are numbered from the top down: 0 ends the top arm, 1, 2 and 4 are the top, middle and
// bottom of the stem, 3 ends the middle arm and 5 the bottom arm. The pts calls below rely on
// this. The figure is symmetric about the middle arm, so equal halves, equal end angles and equal
// outer arms are true of the drawing whichever of them is stated.
MShape* MGeometricDiagramsGenerator::createDiagramType5(MMathList* statements, int& statementCount,
                                                        MStringSet& relationships)
{
    const Options o = live();
    const CString& L = m_pointLetters;
    int atMidpoint = o.perpendicular;
    int atTop = o.perpendicular && meetsChance(30);
    int atBottom = o.perpendicular && meetsChance(30);
    // Equal end angles are a candidate only when neither end is one for a right angle. This is
    // settled before the selection, so they stay out even if the right angle is then dropped.
    int endAngles = o.congruentAngles && !atTop && !atBottom;
    int outerSegments = o.congruentSegments;
    int threeSegments = o.congruentSegments && o.allowCompound;
    int halves = o.congruentSegments;
    const int arcs = getRandom(1, 2);
    const int ticks = getRandom(1, 2);
    // The flags go in as what the options permit and are read afterwards as what to draw, so the
    // blocks below test the flags and not the options.
    selectFromTrues(m_piecesWanted, atMidpoint, atTop, atBottom, endAngles, outerSegments, threeSegments, halves);
    // Must follow the selection: a right angle that was dropped no longer forces 90 degrees.
    // Otherwise theta lies between 70 and 150 in tens. Both ends share it, so with only one right
    // angle chosen the other end is drawn square too, but without a bracket or statement.
    const double theta = atTop || atBottom ? 90.0 : 90.0 + 10.0 * getRandom(-2, 6, 1);

    const MPoint top(0, 1800);
    const MPoint middle(0, 900);
    const MPoint bottom(0, 0);
    // Seen from the top the stem runs toward 270 degrees and from the bottom toward 90, so turning
    // by theta from each gives mirrored arms. For theta 120 they point to 150 and 210; for 90 both
    // point to 180, away from the middle arm.
    const MVector topArmEnd = MVector(270 - theta) * 1000;
    const MVector bottomArmEnd = MVector(90 + theta) * 1000;
    // The figure is owned here until release at the end; the element pointers are only borrowed
    // from it and serve to add labels and marks.
    auto figure = std::make_unique<MShape>();
    MLineSegment* stem = figure->addElement(MLineSegment(bottom, top, CString()));
    MLineSegment* topArm = figure->addElement(MLineSegment(top, top + topArmEnd, CString()));
    MLineSegment* middleArm = figure->addElement(MLineSegment(middle, MPoint(1000, 900), CString()));
    MLineSegment* bottomArm = figure->addElement(MLineSegment(bottom, bottom + bottomArmEnd, CString()));
    topArm->labelEndpointP2(diagramsTypes56Letter(L[0]), 0, 50, CString());
    // The letter goes on the outside of the corner, opposite the bisector of the angle between
    // stem and arm. At theta 90 the bisector points to 225 degrees and the letter to 45; at the
    // bottom the same reasoning gives 315.
    if (MLabel* label = topArm->labelEndpointP1(diagramsTypes56Letter(L[1]), 0, 50, CString()))
        label->setAlignmentVector(MVector(90 - theta / 2));
    middleArm->labelEndpointP1(diagramsTypes56Letter(L[2]), 0, 50, CString());
    middleArm->labelEndpointP2(diagramsTypes56Letter(L[3]), 0, 50, CString());
    if (MLabel* label = bottomArm->labelEndpointP1(diagramsTypes56Letter(L[4]), 0, 50, CString()))
        label->setAlignmentVector(MVector(270 + theta / 2));
    bottomArm->labelEndpointP2(diagramsTypes56Letter(L[5]), 0, 50, CString());

    if (atMidpoint) {
        figure->addRightAngleBracket(top, middle, middleArm->getPoint2(), 1, diagramsTypes56Red, CString());
        addRelationship(relationships, "perp", pts(1, 4), pts(2, 3));
        // What follows from the stated fact for each half of the stem is kept apart in
        // m_impliedRelationships and gets no statement of its own.
        addRelationship(m_impliedRelationships, "perp", pts(1, 2), pts(2, 3));
        addRelationship(m_impliedRelationships, "perp", pts(2, 4), pts(2, 3));
        storeStatement(statements, statementCount,
                       writeArePerpendicular(formatSegmentName(pts(1, 4)), formatSegmentName(pts(2, 3))));
    }
    if (atTop) {
        figure->addRightAngleBracket(topArm->getPoint2(), top, middle, 1, diagramsTypes56Red, CString());
        addRelationship(relationships, "perp", pts(1, 4), pts(0, 1));
        addRelationship(m_impliedRelationships, "perp", pts(1, 2), pts(0, 1));
        storeStatement(statements, statementCount,
                       writeArePerpendicular(formatSegmentName(pts(0, 1)), formatSegmentName(pts(1, 4))));
    }
    if (atBottom) {
        figure->addRightAngleBracket(bottomArm->getPoint2(), bottom, middle, 1, diagramsTypes56Red, CString());
        addRelationship(relationships, "perp", pts(1, 4), pts(5, 4));
        addRelationship(m_impliedRelationships, "perp", pts(2, 4), pts(5, 4));
        storeStatement(statements, statementCount,
                       writeArePerpendicular(formatSegmentName(pts(5, 4)), formatSegmentName(pts(1, 4))));
    }
    if (endAngles) {
        figure->addAngleArcs(arcs, topArm->getPoint2(), top, middle, 0, 0, 1, CString(), diagramsTypes56Red);
        figure->addAngleArcs(arcs, bottomArm->getPoint2(), bottom, middle, 0, 0, 1, CString(), diagramsTypes56Red);
        addRelationship(relationships, "=", pts(0, 1, 2), pts(5, 4, 2));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatAngleName(pts(0, 1, 2), 0), formatAngleName(pts(5, 4, 2), 0)));
    }
    if (halves) {
        // The stem's midpoint is at 900 of 1800, so 0.25 and 0.75 are the centres of its halves,
        // at 450 and 1350.
        stem->addTickMarks(ticks, 0.75, 1, diagramsTypes56Red, MVector(0, 0));
        stem->addTickMarks(ticks, 0.25, 1, diagramsTypes56Red, MVector(0, 0));
        addRelationship(relationships, "=", pts(1, 2), pts(2, 4));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatSegmentName(pts(1, 2)), formatSegmentName(pts(2, 4))));
    }
    // The arms carry one tick more than the halves of the stem, 2 against 1 or 3 against 2, so the
    // marks never suggest that an arm equals a half. The statement about three segments already
    // contains the outer pair, which is therefore stated alone only when threeSegments is off. All
    // three arms are drawn 1000 long.
    if (outerSegments || threeSegments) {
        topArm->addTickMarks(ticks + 1, 0.5, 1, diagramsTypes56Red, MVector(0, 0));
        bottomArm->addTickMarks(ticks + 1, 0.5, 1, diagramsTypes56Red, MVector(0, 0));
        if (threeSegments) {
            middleArm->addTickMarks(ticks + 1, 0.5, 1, diagramsTypes56Red, MVector(0, 0));
            addRelationship(relationships, "=", pts(0, 1), pts(5, 4), pts(2, 3));
            storeStatement(statements, statementCount,
                           writeAreCongruent(formatSegmentName(pts(0, 1)), formatSegmentName(pts(5, 4)),
                                             formatSegmentName(pts(2, 3))));
        } else {
            addRelationship(relationships, "=", pts(0, 1), pts(5, 4));
            storeStatement(statements, statementCount,
                           writeAreCongruent(formatSegmentName(pts(0, 1)), formatSegmentName(pts(5, 4))));
        }
    }
    // Ownership passes to the caller with the raw pointer.
    return figure.release();
}

// The four corners are joined by sides that run on past them as lines with arrows. Parallel facts
// are therefore written with line notation, while congruent ones name the segments between the
// lettered corners.
MShape* MGeometricDiagramsGenerator::createDiagramType6(MMathList* statements, int& statementCount,
                                                        MStringSet& relationships)
{
    const Options o = live();
    const CString& L = m_pointLetters;
    const int ticks = getRandom(1, 2);
    const int parallelMarks = getRandom(1, 2);
    int topAndBottom = o.parallel;
    int leftAndRight = o.parallel;
    int perpendicularSides = o.perpendicular;
    int congruentSides = o.congruentSegments;
    selectFromTrues(m_piecesWanted, topAndBottom, leftAndRight, perpendicularSides, congruentSides);

    auto rectangle = std::make_unique<MRectangle>(600.0, 1000.0, CString());
    // Corners 1 to 4 carry letters 2, 0, 1 and 3, so the sides in order are 2-0, 0-1, 1-3 and 3-2.
    // The pairs of points recorded below depend on this order.
    rectangle->labelPoint(1, diagramsTypes56Letter(L[2]), 60, 50, 0);
    rectangle->labelPoint(2, diagramsTypes56Letter(L[0]), 60, 50, 0);
    rectangle->labelPoint(3, diagramsTypes56Letter(L[1]), 60, 50, 0);
    rectangle->labelPoint(4, diagramsTypes56Letter(L[3]), 60, 50, 0);
    const MPoint v2 = rectangle->getPoint(2);
    const MPoint v3 = rectangle->getPoint(3);
    const MPoint v4 = rectangle->getPoint(4);
    MLineSegment* sides[4] = {rectangle->getSide(1), rectangle->getSide(2), rectangle->getSide(3),
                              rectangle->getSide(4)};
    for (int i = 0; i < 4; ++i) {
        if (!sides[i])
            continue;
        // Both ends of a side grow by the same length, so its midpoint stays put and a mark at 0.5
        // remains centred between the two corners.
        const double by = i % 2 == 0 ? 900 : 700;
        sides[i]->extendEnd1(by);
        sides[i]->extendEnd2(by);
        sides[i]->addOutwardArrowAtBothEnds(1, 0);
    }

    // A missing side drops the whole fact, marks, relationship and statement together, so nothing
    // is stated that the figure does not show.
    if (topAndBottom && sides[1] && sides[3]) {
        sides[1]->addParallelMarks(parallelMarks, 0.5, 1, MVector(1, 0), diagramsTypes56Red);
        sides[3]->addParallelMarks(parallelMarks, 0.5, 1, MVector(1, 0), diagramsTypes56Red);
        addRelationship(relationships, "||", pts(0, 1), pts(2, 3));
        storeStatement(statements, statementCount,
                       writeAreParallel(writeUsingNotationForLine(pts(0, 1)), writeUsingNotationForLine(pts(2, 3))));
    }
    if (leftAndRight && sides[0] && sides[2]) {
        // One mark more than on the other pair keeps the two directions apart. These sides run
        // opposite ways round the rectangle, so 0.16 on one and 0.84 on the other are level with
        // each other, and both leave the middle free for tick marks.
        sides[0]->addParallelMarks(parallelMarks + 1, 0.16, 1, MVector(0, 1), diagramsTypes56Red);
        sides[2]->addParallelMarks(parallelMarks + 1, 0.84, 1, MVector(0, 1), diagramsTypes56Red);
        addRelationship(relationships, "||", pts(2, 0), pts(3, 1));
        storeStatement(statements, statementCount,
                       writeAreParallel(writeUsingNotationForLine(pts(2, 0)), writeUsingNotationForLine(pts(3, 1))));
    }
    if (perpendicularSides) {
        rectangle->addRightAngleBracket(v2, v3, v4, 0.8, diagramsTypes56Red, CString());
        // The bracket stands at corner 3, letter 1, where sides 0-1 and 1-3 meet. The relationship
        // is recorded by points, so it does not depend on how the statement happens to name the
        // two sides.
        addRelationship(relationships, "perp", pts(0, 1), pts(1, 3));
        storeStatement(statements, statementCount,
                       writeArePerpendicular(randomlyNameSegmentRayLine(L[0], L[1], 1, 1, 1),
                                             randomlyNameSegmentRayLine(L[1], L[3], 1, 1, 1)));
    }
    if (congruentSides && sides[0] && sides[2]) {
        sides[0]->addTickMarks(ticks, 0.5, 1, diagramsTypes56Red, MVector(0, 0));
        sides[2]->addTickMarks(ticks, 0.5, 1, diagramsTypes56Red, MVector(0, 0));
        addRelationship(relationships, "=", pts(2, 0), pts(3, 1));
        storeStatement(statements, statementCount,
                       writeAreCongruent(formatSegmentName(pts(2, 0)), formatSegmentName(pts(3, 1))));
    }
    return rectangle.release();
}
