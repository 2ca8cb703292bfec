/*
 * Draws the figure of one problem. drawDiagram builds the small triangle from m_baseSides and the
 * large one as an enlarged copy, picks the kind of proof and passes on to drawAADiagram,
 * drawSSSDiagram or drawSASDiagram. These pick a variant, place the pair apart, joined at vertex 1
 * or nested at vertex 1, and add marks, lengths and letters. The lengths written come from
 * m_smallSides and m_largeSides, which have to be set beforehand, as do m_isSimilar and both
 * letter strings. Results stay in members, among them m_combinedFigure, m_missingValue and
 * m_redrawDiagram, which is raised when the numbers do not suit the figure.
 */
#include "topics/similarity/MSimilarTrianglesGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MAlgebraicParts.h"
#include "problemkit/MDiagramLabels.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/similarity/MSimilarTrianglesOptions.h"

namespace {

MLabel similarTrianglesLetter(char letter)
{
    return geoLabel(letter, 9, 0);
}

// Both triangles' angles at a vertex: count arcs each.
void similarTrianglesArcs(MTriangle* a, MTriangle* b, int vertex, int count)
{
    a->addArcsToAngle(vertex, count, 1.0, 255);
    b->addArcsToAngle(vertex, count, 1.0, 255);
}

} // namespace

// The nested variant has its own number in each kind: 5 for similar AA, 4 for dissimilar AA, 2 for
// SSS and SAS. These have to stay in step with the draw methods, and the result means something
// only after one of them has chosen the variant.
bool MSimilarTrianglesGenerator::nested() const
{
    if (m_reasonType == 0)
        return m_isSimilar ? m_diagramVariant == 5 : m_diagramVariant == 4;
    return m_diagramVariant == 2;
}

void MSimilarTrianglesGenerator::markAngleMeasure(MTriangle* triangle, int vertex, double value)
{
    triangle->labelAngleWithMeasure(vertex, value, 1, 1);
}

// Once nested, sides 1 and 3 of the small triangle lie along those of the large one. With their
// thickness at 0 just side 2 remains, as the line across the large triangle.
void MSimilarTrianglesGenerator::makeSmallTriangleSidesInvisible()
{
    for (int side : {1, 3}) {
        if (MLineSegment* s = m_smallTriangle->getSide(side)) {
            s->m_style.setThickness(0);
            s->passDownStyle();
        }
    }
}

void MSimilarTrianglesGenerator::positionNearEachOther()
{
    const bool smallFirst = meetsChance(50);
    MTriangle* first = smallFirst ? m_smallTriangle : m_largeTriangle;
    MTriangle* second = smallFirst ? m_largeTriangle : m_smallTriangle;
    // Widths of 1500 and 1200 make 2700, so one triangle goes above the other; a sum of exactly
    // 2600 still goes side by side.
    if (m_smallTriangle->getSize().cx + m_largeTriangle->getSize().cx > 2600)
        positionTopAndBottom(*first, *second, 200);
    else
        positionSideBySide(*first, *second, 200);
    m_combinedFigure = new MShape(CString());
    m_combinedFigure->addElement(m_smallTriangle);
    m_combinedFigure->addElement(m_largeTriangle);
}

void MSimilarTrianglesGenerator::arrangeApart()
{
    m_smallTriangle->labelAllPoints(m_smallLetters, "", 9, 30);
    m_largeTriangle->labelAllPoints(m_largeLetters, "", 9, 30);
    // Half the time the two triangles run round in opposite directions, so corners cannot be
    // matched by position alone. The mirroring precedes the positioning, which then works with the
    // outline finally shown.
    if (meetsChance(50))
        m_largeTriangle->reflectAcrossXAxis();
    positionNearEachOther();
}

// Vertex 1 of both triangles becomes one point. The angles there are equal because the large
// triangle is a scaled copy of the small one.
void MSimilarTrianglesGenerator::joinAtVerticalAngles()
{
    m_combinedFigure = conjoinAtAngle(m_smallTriangle, 1, m_largeTriangle, 1, 1);
}

void MSimilarTrianglesGenerator::letterVerticalAngles()
{
    m_largeTriangle->labelPoint(2, similarTrianglesLetter(m_largeLetters[1]), 0.0, 40, 0);
    m_largeTriangle->labelPoint(3, similarTrianglesLetter(m_largeLetters[2]), 0.0, 40, 0);
    m_smallTriangle->labelPoint(2, similarTrianglesLetter(m_smallLetters[1]), 0.0, 40, 0);
    m_smallTriangle->labelPoint(3, similarTrianglesLetter(m_smallLetters[2]), 0.0, 40, 0);
    // The shared vertex carries the large triangle's letter, and both statements name it first.
    m_largeTriangle->labelInsideAngle(similarTrianglesLetter(m_largeLetters[0]), m_largeTriangle->getPoint2(),
                                      m_largeTriangle->getPoint1(), m_smallTriangle->getPoint3(), 45, 40,
                                      CString(), 0, 0);
    // With ABC for the large triangle and DEF for the small one, the small letters become AEF.
    // Whatever names the small triangle after this uses the shared letter.
    m_smallLetters.SetAt(0, m_largeLetters[0]);
}

// Mirroring in the bisector maps the angle at vertex 1 onto itself, so the angles stay vertical
// while the large triangle's sides 1 and 3 change places. It has to follow letterVerticalAngles,
// which sets the shared letter in the gap between the large triangle's point 2 and the small one's
// point 3; once crossed, those points lie on one line through the vertex.
void MSimilarTrianglesGenerator::crossVerticalAngles()
{
    const MSimpleLineSegment bisector(m_smallTriangle->getPoint1(), m_smallTriangle->getAngle1Bisector(),
                                      CString());
    m_largeTriangle->reflectAcross(bisector);
}

void MSimilarTrianglesGenerator::nestSmallTriangle()
{
    // The large triangle was drawn at 1.2 to 1.5 times the small one. After this step the small
    // sides cover about 57% to 71% of the large ones, which leaves room on each shared side for a
    // label on the remainder.
    m_smallTriangle->scale(0.85);
    m_combinedFigure = embedAtAngle(m_largeTriangle, 1, m_smallTriangle, 1, 1);
    makeSmallTriangleSidesInvisible();
}

void MSimilarTrianglesGenerator::letterNested()
{
    m_largeTriangle->labelAllPoints(m_largeLetters, "", 9, 30);
    // Vertex 1 already has the large triangle's letter, so just vertices 3 and 2 are lettered,
    // each pushed off at a right angle to the shared side it lies on. Sides 3 and 1 run the same
    // way round the triangle, so one turn of 90 degrees serves both.
    const struct
    {
        int vertex;
        int side;
    } corners[] = {{3, 3}, {2, 1}};
    for (const auto& corner : corners) {
        const MVector out = m_smallTriangle->getSide(corner.side)->asUnitVector().rotate(90);
        m_smallTriangle->labelPoint(similarTrianglesLetter(m_smallLetters[corner.vertex - 1]),
                                    m_smallTriangle->getPoint(corner.vertex), out, 50, 40, CString());
    }
    m_smallLetters.SetAt(0, m_largeLetters[0]);
}

// Called just for problem types 1 and 2, as the callers ask for no unknown in a similarity test.
// Type 1 also records the target as the missing length, so a figure may ask for one unknown only,
// or the later call would replace the answer. For type 2 the label is an expression worth the
// target at m_xValue: with x = 3 and a target of 11, something like 2x + 5.
MLabel MSimilarTrianglesGenerator::unknownLabel(long long target, bool plainMark)
{
    if (live().problemType == 1) {
        m_missingValue = target;
        return plainMark ? MLabel("?", MPoint(0, 0), 68, CString()) : geoLabel("?", 9, 0);
    }
    const MExpression binomial =
        createBinomialWithValue(m_variableX, int(m_xValue), int(target), m_rangeMax, meetsChance(30));
    return geoLabel(binomial, CString(), 9, 0);
}

// Sides count from 1, the length arrays from 0. With an unknown, one triangle shows its number and
// the other the unknown, so the pair still gives half of a proportion.
void MSimilarTrianglesGenerator::labelTriangleSides(int side, int withUnknown)
{
    const int i = side - 1;
    if (!withUnknown) {
        m_smallTriangle->labelSideWithMeasure(side, double(m_smallSides[i]), 0.1, 0);
        m_largeTriangle->labelSideWithMeasure(side, double(m_largeSides[i]), 0.1, 0);
        return;
    }
    if (meetsChance(50)) {
        m_largeTriangle->labelSideWithMeasure(side, double(m_largeSides[i]), 0.1, 0);
        m_smallTriangle->labelSide(side, unknownLabel(m_smallSides[i], true), 0.0, 40, 0);
    } else {
        m_smallTriangle->labelSideWithMeasure(side, double(m_smallSides[i]), 0.1, 0);
        m_largeTriangle->labelSide(side, unknownLabel(m_largeSides[i], true), 0.0, 40, 0);
    }
}

void MSimilarTrianglesGenerator::labelNestedSide(int side, int withUnknown)
{
    const int i = side - 1;
    const long long part = m_smallSides[i];
    const long long whole = m_largeSides[i];
    const long long remainder = whole - part;
    MLineSegment* largeSide = m_largeTriangle->getSide(side);
    // The fraction comes from the drawn triangles, not from the stated lengths, because it places
    // a label. At r = 0.6 the remainder covers 0.6 to 1 of side 1, with its middle at 0.8; on side
    // 3, which runs the other way, it covers 0 to 0.4, with its middle at 0.2.
    const double r = m_smallTriangle->getSide(1)->getLength() / m_largeTriangle->getSide(1)->getLength();
    // Side 1 leaves the shared vertex; side 3 ends there.
    const double middleOfRemainder = side == 1 ? (1 + r) / 2 : (1 - r) / 2;

    const Options o = live();
    // Two of the three lengths are shown, and they fix the third. For a part of 6 in a whole of 9,
    // t = 1 shows 6 and 3, t = 2 shows 6 and 9, and t = 3 shows 3 and 9.
    int t = getRandom(1, 3);
    if (o.problemType > 0 && !o.unknownInTwoPlaces)
        t = 2;
    const bool showPart = t != 3;
    const bool showRemainder = t != 2;
    const bool showWhole = t != 1;
    // Which of the shown lengths the unknown replaces: 0 part, 1 remainder, 2 whole.
    int asked = -1;
    // The unknown takes the place of one of the two lengths shown, so the other stays a number.
    if (withUnknown) {
        const bool c = meetsChance(50);
        if (t == 1)
            asked = c ? 0 : 1;
        else
            asked = c ? 2 : (t == 2 ? 0 : 1);
    }
    if (showPart) {
        if (asked == 0)
            m_smallTriangle->labelSide(side, unknownLabel(part, true), 0.0, 40, 0);
        else
            m_smallTriangle->labelSideWithMeasure(side, double(part), 0.1, 0);
    }
    if (showRemainder) {
        const MLabel label = asked == 1 ? unknownLabel(remainder, t != 1)
                                        : geoLabel(double(remainder), CString(), 9, 0);
        largeSide->labelSide(label, 1, middleOfRemainder, 0.0, 40, CString(), 0);
    }
    if (showWhole) {
        const MLabel label = asked == 2 ? unknownLabel(whole, true) : geoLabel(double(whole), CString(), 9, 0);
        largeSide->labelFromAfar(label, 0.0, 1.0, 1, 0.5, 300, 0.0, 40);
    }
}

void MSimilarTrianglesGenerator::labelTrianglesSide1(int withUnknown)
{
    labelNestedSide(1, withUnknown);
}

void MSimilarTrianglesGenerator::labelTrianglesSide3(int withUnknown)
{
    labelNestedSide(3, withUnknown);
}

// Both triangle pointers are overwritten without a delete, so figures of an earlier attempt have
// to be released before the call.
void MSimilarTrianglesGenerator::drawDiagram()
{
    const Options o = live();
    const long long* b = m_baseSides;
    m_smallTriangle = new MTriangle(double(b[2]), double(b[0]), double(b[1]), 0, CString());
    m_smallTriangle->resizeToWidth(2000);
    m_smallTriangle->resizeToExtremes(0, 1600, 1200);
    // The drawing is to the same shape even when m_isSimilar is 0; the marks and numbers alone say
    // whether the triangles are similar. The copy is made before the rotations, so each triangle
    // gets its own turn.
    m_largeTriangle = new MTriangle(*m_smallTriangle);
    m_largeTriangle->scale(getRandom(120, 150) / 100.0);
    m_smallTriangle->rotateRandomlyToSide(30);
    m_largeTriangle->rotateRandomlyToSide(30);
    m_reasonType = getRandom(0, 2);
    // AA figures show no side lengths, so a problem that asks for a length or x needs SSS or SAS.
    if (o.problemType > 0)
        m_reasonType = getRandom(1, 2);
    if (m_reasonType == 0)
        drawAADiagram();
    else if (m_reasonType == 1)
        drawSSSDiagram();
    else
        drawSASDiagram();
}

void MSimilarTrianglesGenerator::drawAADiagram()
{
    const Options o = live();
    const int u = getRandom(1, 2);
    const int v = getRandom(1, 4);
    MTriangle* small = m_smallTriangle;
    MTriangle* large = m_largeTriangle;
    const bool arcs = meetsChance(50);
    if (m_isSimilar) {
        m_diagramVariant = getRandom(1, 5);
        // A 5 that is not allowed is drawn again from 1 to 4, which leaves each of those a chance
        // of 1 in 4.
        if (m_diagramVariant == 5 && !o.allowOverlap)
            m_diagramVariant = getRandom(1, 4);
        switch (m_diagramVariant) {
        case 1:
            if (arcs) {
                similarTrianglesArcs(small, large, 1, u);
                // One arc more than at vertex 1 keeps the two pairs of angles apart: 1 and 2 arcs,
                // or 2 and 3.
                similarTrianglesArcs(small, large, 2, u + 1);
            } else {
                for (int vertex : {1, 2}) {
                    markAngleMeasure(small, vertex, 0);
                    markAngleMeasure(large, vertex, 0);
                }
            }
            arrangeApart();
            return;
        case 2:
        case 3:
            // The vertical angles are one equal pair, so marking vertex 2 supplies the second that
            // AA needs.
            joinAtVerticalAngles();
            if (arcs) {
                similarTrianglesArcs(small, large, 2, u);
            } else {
                markAngleMeasure(small, 2, 0);
                markAngleMeasure(large, 2, 0);
            }
            letterVerticalAngles();
            if (m_diagramVariant == 3)
                crossVerticalAngles();
            return;
        case 4: {
            joinAtVerticalAngles();
            // Parallel third sides give equal alternate angles, so no angle is marked. Both sides
            // take their marks along one direction. This holds only for the uncrossed join, since
            // mirroring would turn the large side.
            const MVector along = small->getSide2()->asUnitVector();
            small->getSide2()->addParallelMarks(u, 0.5, 1.0, along, 255);
            large->getSide2()->addParallelMarks(u, 0.5, 1.0, along, 255);
            letterVerticalAngles();
            return;
        }
        default: {
            nestSmallTriangle();
            if (arcs) {
                const MVector along = small->getSide2()->asUnitVector();
                small->getSide2()->addParallelMarks(u, 0.5, 1.0, along, 255);
                large->getSide2()->addParallelMarks(u, 0.5, 1.0, along, 255);
            } else {
                const double angle3 = roundToInt(small->getMeasureAngle3());
                markAngleMeasure(small, 3, 0);
                markAngleMeasure(large, 3, angle3);
                if (meetsChance(50))
                    markAngleMeasure(small, 1, 0);
            }
            letterNested();
            return;
        }
        }
    }
    m_diagramVariant = getRandom(1, 4);
    if (m_diagramVariant == 4 && !o.allowOverlap)
        m_diagramVariant = getRandom(1, 3);
    const double small2 = roundToInt(small->getMeasureAngle2());
    const double small3 = roundToInt(small->getMeasureAngle3());
    switch (m_diagramVariant) {
    case 1:
    case 2:
        joinAtVerticalAngles();
        if (arcs) {
            small->addArcsToAngle(2, 1, 1.0, 255);
            large->addArcsToAngle(2, 2, 1.0, 255);
            large->addArcsToAngle(3, 3, 1.0, 255);
        } else {
            markAngleMeasure(small, 2, 0);
            // What vertex 2 gains vertex 3 loses, so the sum is kept and the vertical angles can
            // still be equal: from 60 and 70 with v = 3 come 63 and 67, again 130.
            markAngleMeasure(large, 2, small2 + v);
            markAngleMeasure(large, 3, small3 - v);
        }
        letterVerticalAngles();
        if (m_diagramVariant == 2)
            crossVerticalAngles();
        return;
    case 3:
        if (arcs) {
            small->addArcsToAngle(1, 1, 1.0, 255);
            small->addArcsToAngle(2, 2, 1.0, 255);
            // At most one pair of arc counts agrees, the one at vertex 1; the 3 and 4 arcs match
            // nothing on the small triangle.
            if (meetsChance(50))
                large->addArcsToAngle(1, 1, 1.0, 255);
            large->addArcsToAngle(2, 3, 1.0, 255);
            large->addArcsToAngle(3, 4, 1.0, 255);
        } else {
            markAngleMeasure(small, 1, 0);
            markAngleMeasure(small, 2, 0);
            markAngleMeasure(large, 1, roundToInt(large->getMeasureAngle1()) - v);
            markAngleMeasure(large, 2, roundToInt(large->getMeasureAngle2()) + v);
        }
        arrangeApart();
        return;
    default:
        nestSmallTriangle();
        markAngleMeasure(small, 3, 0);
        // The angle at vertex 1 is shared, so the difference has to show here: 62 on the small
        // triangle and v = 2 give 60 on the large one.
        markAngleMeasure(large, 3, small3 - v);
        letterNested();
        return;
    }
}

void MSimilarTrianglesGenerator::drawSSSDiagram()
{
    const Options o = live();
    const long long* s = m_smallSides;
    const long long* L = m_largeSides;
    // With two equal sides the corners could be matched in more than one way. The flag is only
    // raised here, never cleared, and the drawing goes on to its end.
    if (s[0] == s[1] || s[1] == s[2] || s[0] == s[2])
        m_redrawDiagram = 1;
    m_diagramVariant = o.allowOverlap ? getRandom(1, 2) : 1;
    if (m_diagramVariant == 1) {
        const int k = o.problemType == 0 ? 0 : getRandom(1, 2);
        labelTriangleSides(1, k == 1);
        labelTriangleSides(2, k == 2);
        // The test needs all three pairs of sides. A missing length needs just two, one of them
        // complete.
        if (o.problemType == 0)
            labelTriangleSides(3, 0);
        arrangeApart();
        return;
    }
    // In the nested figure the shared angle lies between sides 1 and 3, so proportional lengths
    // there would make the triangles similar by SAS, whatever side 2 says. Small sides 4 and 6
    // with large sides 6 and 9 give 9 * 4 = 6 * 6 and are rejected.
    if (!m_isSimilar && L[2] * s[0] == L[0] * s[2])
        m_redrawDiagram = 1;
    nestSmallTriangle();
    letterNested();
    // A draw of -1 puts the unknown on side 1 and a draw of 1 on side 3; side 2 keeps its numbers.
    const int m = o.problemType == 0 ? 0 : getRandom(-1, 1, 1) + 2;
    m_smallTriangle->getSide2()->labelSide(geoLabel(double(s[1]), CString(), 9, 0), 0, 0.5, 0.0, 40, CString(),
                                           0);
    m_largeTriangle->labelSideWithMeasure(2, double(L[1]), 0.1, 0);
    labelTrianglesSide1(m == 1);
    labelTrianglesSide3(m == 3);
}

void MSimilarTrianglesGenerator::drawSASDiagram()
{
    const Options o = live();
    const long long* s = m_smallSides;
    const long long* L = m_largeSides;
    const int arcs = getRandom(1, 2);
    // The angle between sides 1 and 3 is equal in each variant, so a dissimilar pair must not have
    // these sides in proportion.
    if (!m_isSimilar && L[2] * s[0] == L[0] * s[2])
        m_redrawDiagram = 1;
    if (o.problemType > 0 && s[0] == s[1])
        m_redrawDiagram = 1;
    m_diagramVariant = getRandom(1, 4);
    // Without overlap the nested variant is drawn again among the others.
    if (m_diagramVariant == 2 && !o.allowOverlap) {
        const int others[] = {1, 3, 4};
        m_diagramVariant = others[getRandom(0, 2)];
    }
    const int m = o.problemType == 0 ? 0 : getRandom(-1, 1, 1) + 2;
    switch (m_diagramVariant) {
    case 1:
        // Apart, the triangles share no angle, so the equal pair at vertex 1 has to be marked; the
        // nested and joined variants need no mark.
        if (meetsChance(50)) {
            similarTrianglesArcs(m_smallTriangle, m_largeTriangle, 1, arcs);
        } else {
            markAngleMeasure(m_smallTriangle, 1, 0);
            markAngleMeasure(m_largeTriangle, 1, 0);
        }
        labelTriangleSides(1, m == 1);
        labelTriangleSides(3, m == 3);
        arrangeApart();
        return;
    case 2:
        nestSmallTriangle();
        letterNested();
        labelTrianglesSide1(m == 1);
        labelTrianglesSide3(m == 3);
        return;
    default:
        joinAtVerticalAngles();
        letterVerticalAngles();
        labelTriangleSides(1, m == 1);
        labelTriangleSides(3, m == 3);
        if (m_diagramVariant == 4)
            crossVerticalAngles();
        return;
    }
}
