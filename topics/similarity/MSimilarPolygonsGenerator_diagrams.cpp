/*
 * Draws the figure pair for each problem and marks or labels its sides. drawDiagram() is the entry
 * point: it has one of the get...Figures() methods build m_figureA and m_figureB, adds the labels
 * the problem type needs, then places the pair in m_diagram. Lengths start at 200 drawing units
 * per unit of length, and normalise() records the unit that holds after resizing in m_unitLength,
 * on which every side label depends. Failure is reported by setting m_redraw, which these methods
 * never clear, so a caller has to start each attempt with it at 0 and both figures dropped.
 */
#include "topics/similarity/MSimilarPolygonsGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MKite.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MParallelogram.h"
#include "ridoreva/elements/MRectangle.h"
#include "ridoreva/elements/MTrapezoid.h"
#include "ridoreva/elements/MTriangle.h"
#include "topics/similarity/MSimilarPolygonsOptions.h"

#include <algorithm>
#include <cmath>

namespace {

double similarPolygonsSide(const MPolygon* polygon, int i)
{
    // A null polygon or a side that does not exist counts as length 0, so callers test the number
    // instead of the pointer.
    MLineSegment* side = polygon ? polygon->getSide(i) : nullptr;
    return side ? side->getLength() : 0;
}

// The similar-or-not figures of one kind: a rectangle that is no square, a parallelogram whose angles
// stay clear of 90 degrees, or an isosceles trapezoid. Null when the cap ran out.
struct SimilarPolygonsTrapezoid
{
    // Filled in only when similarPolygonsTrapezoid() succeeds. The lengths are drawing units
    // before normalise(), and the angle is in degrees.
    double small = 0;
    double large = 0;
    double height = 0;
    double angle = 0;
};

MPolygon* similarPolygonsRectangle(int maxSide, int tries)
{
    for (int i = 0; i < tries; ++i) {
        MRectangle* r = createRandomRectangle(800, maxSide, 200, CString());
        // The two sides must differ by more than 20, a tenth of a unit, or the rectangle would
        // pass for a square.
        if (r && std::fabs(similarPolygonsSide(r, 1) - similarPolygonsSide(r, 2)) > 20)
            return r;
        delete r;
    }
    return nullptr;
}

MPolygon* similarPolygonsParallelogram(int maxSide, int tries)
{
    for (int i = 0; i < tries; ++i) {
        MParallelogram* p = createRandomParallelogram(800, maxSide, 200, 30, 150, 5, CString());
        if (p && std::fabs(90 - p->getAngleMeasure(1)) > 5)
            return p;
        delete p;
    }
    return nullptr;
}

MPolygon* similarPolygonsTrapezoid(int rangeMax, int tries, SimilarPolygonsTrapezoid& shape)
{
    for (int i = 0; i < tries; ++i) {
        double small = 200.0 * getRandom(4, rangeMax / 2 + 2);
        // The upper bound equals largestSide(): with a range of 13 both give 200 * 8 = 1600.
        double large = 200.0 * getRandom(4, rangeMax / 2 + 2);
        if (small > large)
            std::swap(small, large);
        // The larger base must be at least 1.2 times the smaller, or the figure looks like a
        // rectangle. Bases of 1200 and 1400 are drawn again since 1440 > 1400, while 1200 and 1600
        // pass.
        if (areEqual(small, large, 4) || small * 1.2 > large)
            continue;
        shape.small = small;
        shape.large = large;
        // The height is 1 to 1.5 times the difference of the bases. Each leg covers half that
        // difference sideways, so it rises 2 to 3 times as far as it runs.
        shape.height = getRandom(100, 150) * (large - small) / 100;
        shape.angle = getIsoscelesTrapezoidAngle(large, shape.height, small);
        return new MTrapezoid(small, shape.angle, shape.angle, shape.height, 19.77, CString());
    }
    return nullptr;
}

bool similarPolygonsTooLong(const MPolygon* polygon, double limit)
{
    const double shortest = polygon->getShortestSideLength();
    // A shortest side of 0 or less is rejected before the division. A ratio of exactly the limit
    // still passes.
    return shortest <= 0 || polygon->getLongestSideLength() / shortest > limit;
}

} // namespace

void MSimilarPolygonsGenerator::dropFigures()
{
    // Once m_diagram exists it holds both figures, so deleting them here as well would free them
    // twice. Without it, as after a failed draw, either figure may be null and each is deleted on
    // its own.
    if (m_diagram) {
        delete m_diagram;
    } else {
        delete m_figureA;
        delete m_figureB;
    }
    m_diagram = nullptr;
    m_figureA = nullptr;
    m_figureB = nullptr;
}

double MSimilarPolygonsGenerator::baseLength(int i) const
{
    // Measured on figure A alone, so figure B can be enlarged or turned without changing the
    // result. normalise() must have set m_unitLength first.
    return round(similarPolygonsSide(m_figureA, i) / m_unitLength, 10);
}

int MSimilarPolygonsGenerator::largestSide() const
{
    // The halving is integer division, so ranges 12 and 13 both give 6 * 200 + 400 = 1600.
    return (m_rangeMax / 2) * 200 + 400;
}

double MSimilarPolygonsGenerator::normalise()
{
    const double before = similarPolygonsSide(m_figureA, 1);
    m_figureA->resizeToWidth(1000);
    m_figureA->resizeToExtremes(0, 1200, 1000);
    const double after = similarPolygonsSide(m_figureA, 1);
    // Scaling the unit along with the figure keeps base lengths unchanged. If side 1 grows from
    // 800 to 1000, the factor is 1.25, the unit becomes 250 and the base length is still 4.
    m_unitLength = before > 0 ? 200 * after / before : 200;
    return before > 0 ? after / before : 1;
}

bool MSimilarPolygonsGenerator::sideHasIntegerLength(int i) const
{
    // Tests the base length, before either number of the ratio is multiplied in.
    return isInteger(baseLength(i), 400);
}

MLabel* MSimilarPolygonsGenerator::labelSide(int i, int which)
{
    MLabel* last = nullptr;
    const double base = baseLength(i);
    // A value of 1 labels figure A, 3 labels figure B and 2 labels both. With a ratio of 3 to 5, a
    // side of base length 4 reads 12 on A and 20 on B.
    if (which <= 2)
        last = m_figureA->labelSideWithMeasure(i, double(m_scaleNumerator) * base, 0.1, 0);
    if (which >= 2)
        last = m_figureB->labelSideWithMeasure(i, double(m_scaleDenominator) * base, 0.1, 0);
    return last;
}

double MSimilarPolygonsGenerator::getSideLength(int i, int which) const
{
    const double base = baseLength(i);
    if (which == 1)
        return base * double(m_scaleNumerator);
    if (which == 3)
        return base * double(m_scaleDenominator);
    // Here 2 yields the plain base length, unlike in labelSide(), where it means both figures.
    return base;
}

void MSimilarPolygonsGenerator::labelAllSides()
{
    for (int i = 1; i <= m_figureA->getVertexCount(); ++i) {
        m_figureA->labelSideWithMeasure(
            i, round(similarPolygonsSide(m_figureA, i) * double(m_scaleNumerator) / m_unitLength, 10), 0.1, 0);
        // B is measured by its own sides, which is how a dissimilar pair gets labels out of
        // proportion. This holds only while B is drawn to the same unit as A, so it must run
        // before B is enlarged.
        m_figureB->labelSideWithMeasure(
            i, round(similarPolygonsSide(m_figureB, i) * double(m_scaleDenominator) / m_unitLength, 10), 0.1, 0);
    }
}

void MSimilarPolygonsGenerator::markFigures(int kind)
{
    for (MPolygon* figure : {m_figureA, m_figureB}) {
        if (kind == 1) {
            figure->addRightAngleBracketsAsAppropriate(1.0, 255, 1e-11);
        } else if (kind == 2) {
            // On B the label may go to the neighbouring angle, which in a parallelogram is the
            // supplement: 60 on A can face 120 on B in a similar pair.
            figure->labelAngleWithMeasure(figure == m_figureA || meetsChance(50) ? 1 : 2, 0.0, 1.0, 1);
            for (int side = 1; side <= 4; ++side) {
                if (MLineSegment* s = figure->getSide(side))
                    s->addParallelMarks(side % 2 == 1 ? 1 : 2, 0.5, 1.0, MVector(0, 0), 255);
            }
        } else {
            // Angles 1 and 4 share a single arc and angles 2 and 3 a double one, marking the two
            // equal pairs of an isosceles trapezoid.
            figure->addArcsToAngle(1, 1, 1.0, 255);
            figure->addArcsToAngle(4, 1, 1.0, 255);
            figure->addArcsToAngle(2, 2, 1.0, 255);
            figure->addArcsToAngle(3, 2, 1.0, 255);
        }
    }
}

void MSimilarPolygonsGenerator::getSimilarFigures()
{
    const int kind = getRandom(1, 3);
    m_kind = kind;
    SimilarPolygonsTrapezoid shape;
    if (kind == 1)
        m_figureA = similarPolygonsRectangle(largestSide(), maxFigureRedraws);
    else if (kind == 2)
        m_figureA = similarPolygonsParallelogram(largestSide(), maxFigureRedraws);
    else
        m_figureA = similarPolygonsTrapezoid(m_rangeMax, maxFigureRedraws, shape);
    if (!m_figureA) {
        m_redraw = 1;
        return;
    }
    m_figureB = new MPolygon(*m_figureA);
    // B was copied before A was resized, so it needs the returned factor to reach A's new size.
    m_figureB->scale(normalise());
    if (!live().sameOrientation)
        m_figureB->rotateRandomlyToSide(30);
    for (int i = 1; i <= m_figureA->getVertexCount(); ++i) {
        const double base = baseLength(i);
        m_figureA->labelSideWithMeasure(i, double(m_scaleNumerator) * base, 0.1, 0);
        m_figureB->labelSideWithMeasure(i, double(m_scaleDenominator) * base, 0.1, 0);
    }
    m_figureB->scale(getRandom(115, 150) / 100.0);
    markFigures(kind);
    if (similarPolygonsTooLong(m_figureA, 3) || similarPolygonsTooLong(m_figureB, 3))
        m_redraw = 1;
}

void MSimilarPolygonsGenerator::getDissimilarFigures()
{
    const int kind = getRandom(1, 3);
    m_kind = kind;
    SimilarPolygonsTrapezoid shape;
    if (kind == 1) {
        m_figureA = similarPolygonsRectangle(largestSide(), maxFigureRedraws);
        if (m_figureA) {
            const double s1 = similarPolygonsSide(m_figureA, 1);
            const double s2 = similarPolygonsSide(m_figureA, 2);
            // No square, and never a side below one unit.
            for (int i = 0; i < maxFigureRedraws && !m_figureB; ++i) {
                const double changed = s1 + 200.0 * getRandom(-2, 3, 1);
                if (std::fabs(changed - s2) > 20 && changed >= 200)
                    m_figureB = new MRectangle(changed, s2, CString());
            }
        }
    } else if (kind == 2) {
        m_figureA = similarPolygonsParallelogram(largestSide(), maxFigureRedraws);
        if (m_figureA) {
            const double s1 = similarPolygonsSide(m_figureA, 1);
            const double s2 = similarPolygonsSide(m_figureA, 2);
            const double angleA = m_figureA->getAngleMeasure(1);
            // Either a side changes under the same angle, or the sides stay and the angle moves in
            // steps of 5 degrees. In the second case only the angle labels can tell the figures
            // apart: 60 on A against 70 or its supplement 110 on B.
            if (meetsChance(50)) {
                m_figureB = new MParallelogram(s2, angleA, s1 + 200.0 * getRandom(-2, 3, 1), CString());
            } else {
                for (int i = 0; i < maxFigureRedraws && !m_figureB; ++i) {
                    const double angle = angleA + 5.0 * getRandom(-2, 2, 1);
                    if (std::fabs(angle - 90) > 5)
                        m_figureB = new MParallelogram(s2, angle, s1, CString());
                }
            }
        }
    } else {
        m_figureA = similarPolygonsTrapezoid(m_rangeMax, maxFigureRedraws, shape);
        if (m_figureA) {
            // B keeps the bottom base and the base angles; its top is |k| / d units shorter.
            const int k = getRandom(-2, -1);
            // Dividing by the denominator makes B's label come out k away from the proportional
            // one. With a small base of 800, a denominator of 5 and k = -2, the top is 720 and
            // reads 3.6 * 5 = 18 instead of 20.
            const double top = shape.small + 200.0 * k / double(m_scaleDenominator);
            const double height =
                (shape.small - top) / 2 * std::tan(shape.angle * M_PI / 180) + shape.height;
            m_figureB = new MTrapezoid(top, shape.angle, shape.angle, height, 19.77, CString());
        }
    }
    if (!m_figureA || !m_figureB) {
        m_redraw = 1;
        return;
    }
    m_figureB->scale(normalise());
    if (!live().sameOrientation)
        m_figureB->rotateRandomlyToSide(30);
    // The labels have to come before the random enlargement below, which would otherwise be
    // measured into B's numbers.
    labelAllSides();
    m_figureB->scale(getRandom(115, 150) / 100.0);
    markFigures(kind);
    if (similarPolygonsTooLong(m_figureA, 3) || similarPolygonsTooLong(m_figureB, 3))
        m_redraw = 1;
}

void MSimilarPolygonsGenerator::getFigures()
{
    const int kind = getRandom(1, 6);
    // These kinds are numbered differently from those of the similar-or-not figures: a rectangle
    // is 2 here and 1 there.
    m_kind = kind;
    const int maxSide = largestSide();
    switch (kind) {
    case 1:
        m_figureA = createRandomTriangle(600, maxSide, 200, CString(), 15.0);
        break;
    case 2:
        m_figureA = createRandomRectangle(600, maxSide, 200, CString());
        break;
    case 3:
        m_figureA = createRandomTrapezoidBySides(600, maxSide, 200, CString());
        break;
    case 4:
        m_figureA = createRandomParallelogram(600, maxSide, 200, 30, 150, 5, CString());
        break;
    case 5:
        m_figureA = createRandomKiteBySides(600, maxSide, 200, CString());
        break;
    default:
        m_figureA = createRandQuadrilateral(600, maxSide, 200, CString());
        break;
    }
    if (!m_figureA) {
        m_redraw = 1;
        return;
    }
    // A is resized before it is copied, so B already has the right size and the returned factor is
    // not needed.
    normalise();
    m_figureB = new MPolygon(*m_figureA);
    m_figureB->scale(getRandom(115, 150) / 100.0);
    if (!live().sameOrientation)
        m_figureB->rotateRandomlyToSide(30);
    // B has the same shape and so the same ratio of sides, which makes checking A enough.
    if (similarPolygonsTooLong(m_figureA, 5))
        m_redraw = 1;
}

void MSimilarPolygonsGenerator::findScaleProblem()
{
    int sides[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const int count = std::min(m_figureA->getVertexCount(), 8);
    // Side 1 is a whole number of units by construction, so it stands in at the cap.
    int known = 1;
    for (int i = 0; i < maxFigureRedraws; ++i) {
        const int s = getRandom(1, count);
        if (sideHasIntegerLength(s)) {
            known = s;
            break;
        }
    }
    // A zero marks a side as used. It stays in the shuffle, so a figure whose first two entries
    // include it gets one extra label instead of two.
    sides[known - 1] = 0;
    // This side is labelled on both figures, so at least one pair of matching lengths gives the
    // scale factor.
    labelSide(known, 2);
    for (int which : {1, 3}) {
        scramble(sides, count);
        for (int j = 0; j < 2 && j < count; ++j) {
            if (sides[j] != 0)
                labelSide(sides[j], which);
        }
    }
}

void MSimilarPolygonsGenerator::findSideProblem()
{
    const Options o = live();
    int sides[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    const int count = std::min(m_figureA->getVertexCount(), 8);
    int given = 1;
    int unknown = 1;
    bool found = false;
    for (int i = 0; i < maxSidePairTries && !found; ++i) {
        given = getRandom(1, count);
        unknown = getRandom(1, count);
        // The two sides need different base lengths: the given side is labelled on both figures,
        // and an equal one would show the answer outright.
        found = given != unknown && sideHasIntegerLength(given) && sideHasIntegerLength(unknown) &&
                !areEqual(baseLength(given), baseLength(unknown), 4);
    }
    if (!found) {
        m_redraw = 1;
        return;
    }
    sides[given - 1] = 0;
    sides[unknown - 1] = 0;
    if (!o.provideScaleFactor)
        labelSide(given, 2);

    const double baseUnknown = baseLength(unknown);
    const bool onB = meetsChance(50);
    MPolygon* asked = onB ? m_figureB : m_figureA;
    // The matching side on the other figure gets its length. For base length 4 and a ratio of 3 to
    // 5, asking on B shows 12 on A and makes the target 20.
    labelSide(unknown, onB ? 1 : 3);
    const int target = roundToInt(baseUnknown * double(onB ? m_scaleDenominator : m_scaleNumerator));
    if (o.complexity == 2) {
        asked->labelSide(unknown, MLabel("?", MPoint(0, 0), 68, CString()), 0.0, 40, 0);
        m_missingSide = target;
    } else {
        asked->labelSideWithExpression(unknown, m_variable, int(m_xValue), m_rangeMax, meetsChance(50), target, 1,
                                       0.0);
    }
    if (o.provideScaleFactor)
        return;
    for (int which : {1, 3}) {
        scramble(sides, count);
        for (int j = 0; j < 2 && j < count; ++j) {
            // A side as long as the unknown one, such as the opposite side of a rectangle, is left
            // without a label because it would give the answer away.
            if (sides[j] != 0 && !areEqual(baseLength(sides[j]), baseUnknown, 4))
                labelSide(sides[j], which);
        }
    }
}

void MSimilarPolygonsGenerator::drawDiagram()
{
    const Options o = live();
    if (o.complexity != 0) {
        getFigures();
        // A rejected figure gets no problem labels, since the attempt is already marked for
        // another draw.
        if (m_figureA && !m_redraw) {
            if (o.complexity == 1)
                findScaleProblem();
            else
                findSideProblem();
        }
        if (m_figureA && m_figureB && o.provideScaleFactor) {
            const char* letters[] = {"A", "B"};
            MPolygon* figures[] = {m_figureA, m_figureB};
            for (int i = 0; i < 2; ++i) {
                const MFancyText letter(letters[i], 0, 12, "Arial", 0x969696);
                figures[i]->addElement(new MLabel(MMathObject(letter), figures[i]->getCenter(), 68, CString()));
            }
        }
    } else {
        m_pairIsSimilar = meetsChance(50) ? 1 : 0;
        if (m_pairIsSimilar)
            getSimilarFigures();
        else
            getDissimilarFigures();
    }
    // A may exist without B here. It stays in its member with m_diagram null, so dropFigures() can
    // still free it.
    if (!m_figureA || !m_figureB) {
        m_redraw = 1;
        return;
    }
    if (!o.sameOrientation)
        m_figureA->reflectAcrossXAxis();
    const bool aFirst = meetsChance(50);
    MPolygon* first = aFirst ? m_figureA : m_figureB;
    MPolygon* second = aFirst ? m_figureB : m_figureA;
    if (m_figureA->getSize().cx + m_figureB->getSize().cx > 2700)
        positionTopAndBottom(*first, *second, 300);
    else
        positionSideBySide(*first, *second, 300);
    m_diagram = new MShape(CString());
    // From here the figures belong to the diagram, and dropFigures() deletes only that.
    m_diagram->addElement(m_figureA);
    m_diagram->addElement(m_figureB);
}
