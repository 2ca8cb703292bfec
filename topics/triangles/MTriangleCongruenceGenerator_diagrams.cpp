/*
 * Draws the marked pair of triangles for a problem and, in information questions, records which
 * parts answer it. createDiagram turns m_method into one case builder; the builder gets a
 * congruent pair, picks a layout, puts on marks that give just the facts of that layout, and hands
 * both triangles to arrange, which stores them in m_figure. Facts the placement itself gives, such
 * as a shared side or vertical angles, are left unmarked. Reason questions get no letters, while
 * information questions get letters and a call to setAnswerParts for the missing part. The
 * builders rely on m_method and, for information questions, on three letters per triangle being
 * set beforehand, and they must store a nonzero m_layoutVariant before calling arrange, which
 * detects mirroring by a change in it.
 */
#include "topics/triangles/MTriangleCongruenceGenerator.h"

#include "core/VnRandom.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRandomPlaneFigures.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>

namespace {

// Draws of a pair that passes its size rules; the fixed fallback passes them.
constexpr int maxPairDraws = 200;
// Draws of a reason layout that suits the method; every method has several.
constexpr int maxLayoutDraws = 200;
constexpr unsigned int markColour = 255;

// Counts written a+1 and a+2 in the case tables.
constexpr int aPlus1 = -1;
// The two placeholders are negative so that they cannot be taken for a real tick or arc count.
// putMarks replaces them once it knows a.
constexpr int aPlus2 = -2;

// Which triangle gets a mark. One-sided marks are how the not-congruent cases put equal marks on
// parts that do not correspond.
enum class On
{
    both,
    first,
    second
};

// One mark of a case: ticks on a side or arcs in an angle, with its count and the sizes on each triangle.
struct Mark
{
    // True for ticks on a side, false for arcs in an angle; part is then a side number or a vertex
    // number.
    bool side;
    int part;
    int count;
    // Arc radii differ between the triangles where equal angles may end up at one point, so that
    // the two arcs stay apart instead of running into one.
    double size1 = 1.0;
    double size2 = 1.0;
    On on = On::both;
};

Mark ticks(int side, int count, On on = On::both)
{
    return {true, side, count, 1.0, 1.0, on};
}

Mark arcs(int angle, int count, double size1 = 1.0, double size2 = 1.0, On on = On::both)
{
    return {false, angle, count, size1, size2, on};
}

// Marks have to describe a congruence by count alone: equal counts mean equal parts. With a = 0
// the placeholders become 1 and 2, with a = 1 they become 2 and 3, so two sides marked aPlus1 and
// aPlus2 never look equal to each other.
void putMarks(MTriangle* t1, MTriangle* t2, int a, std::initializer_list<Mark> marks)
{
    for (const Mark& m : marks) {
        const int count = m.count == aPlus1 ? a + 1 : m.count == aPlus2 ? a + 2 : m.count;
        const auto put = [&](MTriangle* t, double size) {
            if (m.side)
                t->tickSides(count, m.part, size, markColour);
            else
                t->addArcsToAngle(m.part, count, size, markColour);
        };
        if (m.on != On::second)
            put(t1, m.size1);
        if (m.on != On::first)
            put(t2, m.size2);
    }
}

// The bracket goes to vertex 1 because right triangles here are built with the right angle there.
// Builders leave it off the second triangle where both right angles meet at one point.
void bracket(MTriangle* t)
{
    t->addRightAngleBracketToAngle(1, 1.0, markColour);
}

// Brings triangles of any drawn shape to one common size, so the fixed limits on area and shortest
// side can be compared with them. A triangle without length is left as it is, which avoids
// dividing by zero.
void scaleLongestSideTo1500(MTriangle& t)
{
    const double longest = t.getLongestSideLength();
    if (longest > 0)
        t.scale(1500 / longest);
}

// The line a triangle is mirrored in at a joined vertex: from the vertex along its angle's bisector.
MSimpleLineSegment bisectorLine(const MTriangle& t, int vertex)
{
    // Mirroring in the bisector swaps the directions of the two sides at the vertex but keeps the
    // angle in place, so vertical angles stay vertical and the crossing lines stay straight.
    const MPoint p = t.getPoint(vertex);
    return MSimpleLineSegment(p, p + t.getAngleBisector(vertex) * 100.0, CString());
}

// Cycles 1, 2, 3, 1. Since side k joins vertices k and nextVertex(k), applying it twice gives the
// vertex opposite side k.
int nextVertex(int k)
{
    return k % 3 + 1;
}

} // namespace

// Draws until a triangle is large enough once scaled, then copies it, so the pair is congruent by
// construction and the marks cannot contradict the figure.
void MTriangleCongruenceGenerator::getObliqueTriangles(MTriangle*& t1, MTriangle*& t2)
{
    std::unique_ptr<MTriangle> made;
    for (int draw = 0; draw < maxPairDraws && !made; ++draw) {
        made.reset(createRandomTriangle(500, 1500, 10, "", 20));
        // A failed draw still uses up one of the tries, so the loop ends even if no triangle is
        // ever made.
        if (!made)
            continue;
        scaleLongestSideTo1500(*made);
        // Only a triangle that is both small in area and short in one side is dropped; a thin one
        // with a shortest side of 700 or more stays, as does a large one with a shorter side.
        if (made->getArea() < 350000 && made->getShortestSideLength() < 700)
            made.reset();
    }
    if (!made) {
        // The longest side is already 1500, so scaling leaves it unchanged, and its shortest side
        // of 1100 meets the limit of 700.
        made = std::make_unique<MTriangle>(1300.0, 1500.0, 1100.0, 0, CString());
        scaleLongestSideTo1500(*made);
    }
    t1 = made.release();
    t2 = new MTriangle(*t1);
}

void MTriangleCongruenceGenerator::getRightTriangles(MTriangle*& t1, MTriangle*& t2)
{
    // One leg and the two angles beside it fix the shape; the length 1000 is only provisional,
    // because scaling then makes the hypotenuse 1500.
    const auto make = [](int b) {
        auto t = std::make_unique<MTriangle>(1000.0, 90.0, double(b), 0.0, CString());
        scaleLongestSideTo1500(*t);
        return t;
    };
    std::unique_ptr<MTriangle> made;
    for (int draw = 0; draw < maxPairDraws && !made; ++draw) {
        made = make(getRandom(20, 70));
        const double area = made->getArea();
        const double shortest = made->getShortestSideLength();
        // The limit of 620 cuts the drawn range at both ends. With b = 24 the shorter leg is 1500
        // * sin 24°, about 610, and is rejected; with b = 25 it is about 634 and is kept. By
        // symmetry 65 passes and 66 does not.
        if ((area < 350000 && shortest < 700) || shortest < 620)
            made.reset();
    }
    if (!made)
        made = make(45);
    t1 = made.release();
    t2 = new MTriangle(*t1);
}

void MTriangleCongruenceGenerator::labelTriangles(MTriangle* t1, MTriangle* t2)
{
    // Vertices count from 1 and letters from 0. Both strings must hold three letters, and equal
    // positions name corresponding vertices, which is what makes the statements about the parts
    // true.
    for (int k = 1; k <= 3; ++k) {
        t1->labelPoint(k, geoLabel(m_firstLetters[k - 1], 9, 0), 45, 40, 0);
        t2->labelPoint(k, geoLabel(m_secondLetters[k - 1], 9, 0), 45, 40, 0);
    }
}

// Joins the pair along one side, letters the four points and mirrors the second triangle half of
// the time. It rewrites m_secondLetters, because the shared ends carry the first triangle's
// letters.
MShape* MTriangleCongruenceGenerator::joinOnSideAndLabel(MTriangle* t1, MTriangle* t2, int side, int& variant)
{
    const int k = side;
    const int n = nextVertex(k);
    // Side k runs from vertex k to vertex n, and o is the vertex off the shared side, the only one
    // where each triangle keeps its own letter.
    const int o = nextVertex(n);
    t1->rotateRandomlyToSide(30);
    MShape* joined = conjoin(t1, k, t2, k);
    if (!joined)
        return nullptr;
    // Joined unmirrored, the second triangle is a half turn of the first, so its vertex k lies on
    // the first's vertex n and the other way round. With first letters ABC and side 1 shared, the
    // second triangle reads B, A and its own third letter.
    m_secondLetters.SetAt(k - 1, m_firstLetters[n - 1]);
    m_secondLetters.SetAt(n - 1, m_firstLetters[k - 1]);
    t2->labelPoint(o, geoLabel(m_secondLetters[o - 1], 9, 0), 45, 40, 0);
    t1->labelPoint(o, geoLabel(m_firstLetters[o - 1], 9, 0), 45, 40, 0);
    // The shared ends are labelled through the first triangle only, so each point shows one
    // letter. Both labels are kept to be turned once the final placement is known.
    MLabel* atK = t1->labelPoint(k, geoLabel(m_firstLetters[k - 1], 9, 0), 45, 40, 0);
    MLabel* atN = t1->labelPoint(n, geoLabel(m_firstLetters[n - 1], 9, 0), 45, 40, 0);
    const double angleK = t1->getAngleMeasure(k);
    const double angleN = t1->getAngleMeasure(n);
    // A label set for the first triangle alone has to move round by half the angle the second
    // triangle adds at that point, to stay centred outside the joined figure. The signs differ
    // because the second triangle lies on opposite turning sides at the two ends.
    const auto turn = [](MLabel* label, double degrees) {
        if (label)
            label->setAlignmentVector(label->m_alignmentVector.rotate(degrees));
    };
    if (meetsChance(50)) {
        // The factor is the signal to arrange that mirroring took place: layout 2 becomes -314. It
        // works only for a nonzero variant.
        variant *= -157;
        const MLineSegment* shared = t2->getSide(k);
        const MPoint middle = shared->getMidpoint();
        // Reflecting in the perpendicular bisector of the shared side swaps its ends, so the side
        // stays in place while corresponding vertices now coincide.
        t2->reflectAcross(MSimpleLineSegment(middle, shared->asUnitVector().rotate(90) * 100.0, CString()));
        // Mirrored, equal angles meet at each end. With angles of 50 at k and 70 at n the labels
        // turn by 25 and -35, against 35 and -25 in the unmirrored branch.
        turn(atK, angleK / 2);
        turn(atN, -angleN / 2);
        // Undoes the swap made above, as vertex k of both triangles is now the same point.
        m_secondLetters.SetAt(k - 1, m_firstLetters[k - 1]);
        m_secondLetters.SetAt(n - 1, m_firstLetters[n - 1]);
    } else {
        turn(atK, angleN / 2);
        turn(atN, -angleK / 2);
    }
    return joined;
}

// Joins the pair at one vertex so that their angles there are vertical, letters the five points,
// and mirrors the second triangle half of the time without moving the common point.
MShape* MTriangleCongruenceGenerator::joinAtAngleAndLabel(MTriangle* t1, MTriangle* t2, int vertex, int& variant)
{
    const int k = vertex;
    const int n = nextVertex(k);
    const int o = nextVertex(n);
    t1->rotateRandomlyToSide(30);
    MShape* joined = conjoinAtAngle(t1, k, t2, k, 1);
    if (!joined)
        return nullptr;
    // Only the common vertex changes its letter; the other two stay the second triangle's own in
    // both placements.
    m_secondLetters.SetAt(k - 1, m_firstLetters[k - 1]);
    t2->labelPoint(n, geoLabel(m_secondLetters[n - 1], 9, 0), 45, 40, 0);
    t2->labelPoint(o, geoLabel(m_secondLetters[o - 1], 9, 0), 45, 40, 0);
    t1->labelPoint(n, geoLabel(m_firstLetters[n - 1], 9, 0), 45, 40, 0);
    t1->labelPoint(o, geoLabel(m_firstLetters[o - 1], 9, 0), 45, 40, 0);
    // The common letter goes into the gap between the two triangles, bounded by a side of each.
    // Mirroring afterwards only exchanges the second triangle's two directions, so the gap and the
    // letter in it remain.
    t1->labelInsideAngle(geoLabel(m_firstLetters[k - 1], 9, 0), t1->getPoint(n), t1->getPoint(k), t2->getPoint(o),
                         45, 40, CString(), 0, 0);
    if (meetsChance(50)) {
        variant *= -157;
        t2->reflectAcross(bisectorLine(*t2, k));
    }
    return joined;
}

// Takes ownership of both triangles at once, so callers must not delete them afterwards. The part
// is a side number for the side arrangements, a vertex number for the vertex ones, and unused for
// apart. The result speaks only of joined pairs; the chance flip of a pair standing apart does not
// count.
bool MTriangleCongruenceGenerator::arrange(MTriangle* t1, MTriangle* t2, Arrangement arrangement, int part)
{
    std::unique_ptr<MTriangle> own1(t1);
    std::unique_ptr<MTriangle> own2(t2);
    MShape* placed = nullptr;
    bool mirrored = false;
    if (arrangement == Arrangement::apart) {
        if (informationMode())
            labelTriangles(t1, t2);
        t1->rotateRandomlyToSide(30);
        t2->rotateRandomlyToSide(30);
        // Flipping one triangle now and then gives the pair opposite handedness, so matching parts
        // cannot be found by rotation alone.
        if (meetsChance(33))
            t1->reflectAcrossXAxis();
        positionSideBySide(*t1, *t2, 200);
        placed = new MShape(CString());
        placed->addElement(own1.release());
        placed->addElement(own2.release());
    } else if (informationMode()) {
        // In information questions the join method itself decides on mirroring, so a mirrored
        // value asked for here has no effect. The outcome is read back from the variant, which the
        // join multiplies by -157 when it mirrors.
        const int before = m_layoutVariant;
        const bool onSide = arrangement == Arrangement::onSide || arrangement == Arrangement::onSideMirrored;
        placed = onSide ? joinOnSideAndLabel(t1, t2, part, m_layoutVariant)
                        : joinAtAngleAndLabel(t1, t2, part, m_layoutVariant);
        mirrored = m_layoutVariant != before;
    } else if (arrangement == Arrangement::onSide || arrangement == Arrangement::onSideMirrored) {
        mirrored = arrangement == Arrangement::onSideMirrored;
        // The flip has to come before joining here, so that conjoin lays the already reversed
        // triangle against the shared side.
        if (mirrored)
            t2->reflectAcrossXAxis();
        t1->rotateRandomlyToSide(30);
        placed = conjoin(t1, part, t2, part);
    } else {
        t1->rotateRandomlyToSide(30);
        placed = conjoinAtAngle(t1, part, t2, part, 1);
        mirrored = arrangement == Arrangement::atVertexMirrored;
        if (placed && mirrored)
            t2->reflectAcross(bisectorLine(*t2, part));
    }
    // The new shape owns the triangles only once it exists. If joining gave none, own1 and own2
    // still hold them and delete them on return, and the figure becomes null.
    if (placed) {
        own1.release();
        own2.release();
    }
    m_figure.reset(placed);
    return mirrored;
}

// Dispatches on the method code. A reason question without any right-triangle method may still
// show right triangles, since these also prove SAS, AAS and ASA.
void MTriangleCongruenceGenerator::createDiagram()
{
    const Options o = live();
    const bool noRightMethods = !(o.includeHL || o.includeLL || o.includeHA || o.includeLA);
    if (noRightMethods && o.problemMode == 0 && m_method >= 2 && m_method <= 4 && meetsChance(20)) {
        // Two legs enclose the right angle, which is SAS. Hypotenuse and acute angle make AAS, and
        // leg and acute angle make either AAS or ASA depending on the leg, so createLA reads
        // m_method to choose fitting layouts.
        if (m_method == 2)
            createLL();
        else if (m_method == 3 && meetsChance(50))
            createHA();
        else
            createLA();
        return;
    }
    switch (m_method) {
    case 0:
        createNotCongruent();
        break;
    case 1:
        createSSS();
        break;
    case 2:
        createSAS();
        break;
    case 3:
        createAAS();
        break;
    case 4:
        createASA();
        break;
    case 5:
        createHL();
        break;
    case 6:
        createLL();
        break;
    case 7:
        createHA();
        break;
    default:
        createLA();
        break;
    }
}

// Marks all three pairs of sides, or two when side 3 is shared. Information questions leave out
// one further pair, which becomes the answer: side 3 when the triangles stand apart, side 2 when
// side 3 is shared.
void MTriangleCongruenceGenerator::createSSS()
{
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    getObliqueTriangles(t1, t2);
    const int a = getRandom(0, 1);
    if (!informationMode()) {
        m_layoutVariant = getRandom(1, 3);
        if (m_layoutVariant == 1) {
            putMarks(t1, t2, a, {ticks(1, 1), ticks(2, 2), ticks(3, 3)});
            arrange(t1, t2, Arrangement::apart, 0);
        } else {
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2)});
            arrange(t1, t2, m_layoutVariant == 2 ? Arrangement::onSide : Arrangement::onSideMirrored, 3);
        }
        return;
    }
    m_layoutVariant = getRandom(1, 2);
    if (m_layoutVariant == 1) {
        putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2)});
        arrange(t1, t2, Arrangement::apart, 0);
        setAnswerParts(true, 3);
    } else {
        putMarks(t1, t2, a, {ticks(1, aPlus1)});
        arrange(t1, t2, Arrangement::onSide, 3);
        setAnswerParts(true, 2);
    }
}

// Each layout shows sides 1 and 2 with the angle at vertex 2 between them. Sharing side 2 replaces
// its ticks, and joining at vertex 2 replaces the arcs.
void MTriangleCongruenceGenerator::createSAS()
{
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    getObliqueTriangles(t1, t2);
    const int a = getRandom(0, 1);
    if (!informationMode()) {
        const int layout = getRandom(1, 5);
        m_layoutVariant = layout;
        if (layout == 1) {
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2), arcs(2, 1)});
            arrange(t1, t2, Arrangement::apart, 0);
        } else if (layout <= 3) {
            // The mirrored layout brings both angles at vertex 2 to the same point, so their arcs
            // get radii of 0.85 and 1.15.
            putMarks(t1, t2, a, {ticks(1, aPlus1), arcs(2, 1, 0.85, 1.15)});
            arrange(t1, t2, layout == 2 ? Arrangement::onSide : Arrangement::onSideMirrored, 2);
        } else {
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2)});
            arrange(t1, t2, layout == 4 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 2);
        }
        return;
    }
    const int layout = getRandom(1, 3);
    const int c = layout == 3 ? 0 : getRandom(1, 2);
    // The factor keeps layout and choice of marks apart in one number: layout 1 with c = 2 gives
    // 1979, layout 2 with c = 1 gives 3955, and neither equals a plain layout number. The other
    // builders use the same scheme.
    m_layoutVariant = c ? layout * 1977 + c : layout;
    if (layout == 1) {
        if (c == 1)
            putMarks(t1, t2, a, {ticks(1, aPlus1), arcs(2, 1)});
        else
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2)});
        arrange(t1, t2, Arrangement::apart, 0);
        // Part 2 is missing either way: side 2 when side 1 and the angle are marked, angle 2 when
        // both sides are marked.
        setAnswerParts(c == 1, 2);
    } else if (layout == 2) {
        if (c == 1)
            putMarks(t1, t2, a, {arcs(2, aPlus1, 0.85, 1.15)});
        else
            putMarks(t1, t2, a, {ticks(1, aPlus1)});
        arrange(t1, t2, Arrangement::onSide, 2);
        if (c == 1)
            setAnswerParts(true, 1);
        else
            setAnswerParts(false, 2);
    } else {
        putMarks(t1, t2, a, {ticks(1, aPlus1)});
        arrange(t1, t2, Arrangement::atVertex, 2);
        setAnswerParts(true, 2);
    }
}

// Uses side 2 with the angles at vertices 1 and 2. Angle 1 is opposite side 2, which makes this
// AAS; the pair of angles 2 and 3 would enclose the side and be ASA.
void MTriangleCongruenceGenerator::createAAS()
{
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    getObliqueTriangles(t1, t2);
    const int a = getRandom(0, 1);
    if (!informationMode()) {
        const int layout = getRandom(1, 7);
        m_layoutVariant = layout;
        if (layout == 1) {
            putMarks(t1, t2, a, {ticks(2, aPlus1), arcs(1, 1), arcs(2, 2)});
            arrange(t1, t2, Arrangement::apart, 0);
        } else if (layout <= 3) {
            putMarks(t1, t2, a, {arcs(1, 1), arcs(2, 2)});
            arrange(t1, t2, layout == 2 ? Arrangement::onSide : Arrangement::onSideMirrored, 2);
        } else if (layout <= 5) {
            putMarks(t1, t2, a, {ticks(2, aPlus1), arcs(1, 1)});
            arrange(t1, t2, layout == 4 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 2);
        } else {
            // Here the vertical angles at vertex 1 supply the angle opposite side 2, so only angle
            // 2 needs arcs.
            putMarks(t1, t2, a, {ticks(2, aPlus1), arcs(2, 1)});
            arrange(t1, t2, layout == 6 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 1);
        }
        return;
    }
    const int layout = getRandom(1, 3);
    const int c = layout == 1 ? getRandom(1, 3) : layout == 2 ? getRandom(1, 2) : 0;
    m_layoutVariant = c ? layout * 1977 + c : layout;
    if (layout == 1) {
        if (c == 1)
            putMarks(t1, t2, a, {ticks(2, aPlus1), arcs(2, 1)});
        else if (c == 2)
            putMarks(t1, t2, a, {ticks(2, aPlus1), arcs(1, 1)});
        else
            putMarks(t1, t2, a, {arcs(1, aPlus1), arcs(2, aPlus2)});
        arrange(t1, t2, Arrangement::apart, 0);
        // How many answers are right depends on what is given. With side 2 and angle 2 only angle
        // 1 gives AAS, as angle 3 would give ASA. With side 2 and angle 1 both angle 2 and angle 3
        // do. With angles 1 and 2 it takes side 2 or 3, since side 1 lies between them.
        if (c == 1)
            setAnswerParts(false, 1);
        else if (c == 2)
            setAnswerParts(false, 2, 3);
        else
            setAnswerParts(true, 2, 3);
    } else if (layout == 2) {
        putMarks(t1, t2, a, {arcs(c == 1 ? 2 : 1, aPlus1, 1.15, 0.85)});
        arrange(t1, t2, Arrangement::onSide, 2);
        if (c == 1)
            setAnswerParts(false, 1);
        else
            setAnswerParts(false, 2, 3);
    } else {
        putMarks(t1, t2, a, {ticks(2, aPlus1)});
        arrange(t1, t2, Arrangement::atVertex, 2);
        setAnswerParts(false, 1);
    }
}

// Each layout shows side 1 between the angles at vertices 1 and 2, with the side shared or the
// angle at vertex 2 vertical where the placement gives it.
void MTriangleCongruenceGenerator::createASA()
{
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    getObliqueTriangles(t1, t2);
    const int a = getRandom(0, 1);
    if (!informationMode()) {
        const int layout = getRandom(1, 5);
        m_layoutVariant = layout;
        if (layout == 1) {
            putMarks(t1, t2, a, {ticks(1, aPlus1), arcs(1, 1), arcs(2, 2)});
            arrange(t1, t2, Arrangement::apart, 0);
        } else if (layout == 2) {
            // Unmirrored, angle 1 of one triangle meets angle 2 of the other at each shared end,
            // and their different arc counts keep them apart. Mirrored, equal angles with equal
            // counts meet, so that layout needs two radii instead.
            putMarks(t1, t2, a, {arcs(1, 1), arcs(2, 2)});
            arrange(t1, t2, Arrangement::onSide, 1);
        } else if (layout == 3) {
            putMarks(t1, t2, a, {arcs(1, 1, 0.85, 1.15), arcs(2, 2, 0.85, 1.15)});
            arrange(t1, t2, Arrangement::onSideMirrored, 1);
        } else {
            putMarks(t1, t2, a, {ticks(1, aPlus1), arcs(1, 1)});
            arrange(t1, t2, layout == 4 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 2);
        }
        return;
    }
    const int layout = getRandom(1, 3);
    const int c = layout == 2 ? 0 : getRandom(1, 2);
    m_layoutVariant = c ? layout * 1977 + c : layout;
    if (layout == 1) {
        if (c == 1)
            putMarks(t1, t2, a, {arcs(1, 1), arcs(2, 2)});
        else
            putMarks(t1, t2, a, {ticks(1, aPlus1), arcs(1, 1)});
        arrange(t1, t2, Arrangement::apart, 0);
        if (c == 1)
            setAnswerParts(true, 1);
        else
            setAnswerParts(false, 2);
    } else if (layout == 2) {
        putMarks(t1, t2, a, {arcs(2, 1, 0.85, 1.15)});
        arrange(t1, t2, Arrangement::onSide, 1);
        setAnswerParts(false, 1);
    } else {
        if (c == 1)
            putMarks(t1, t2, a, {arcs(1, aPlus1)});
        else
            putMarks(t1, t2, a, {ticks(1, aPlus1)});
        arrange(t1, t2, Arrangement::atVertex, 2);
        setAnswerParts(c == 1, 1);
    }
}

// With the right angle at vertex 1 the hypotenuse is side 2 and the legs are sides 1 and 3. Either
// leg will do for HL, so a question that gives the hypotenuse has two right answers.
void MTriangleCongruenceGenerator::createHL()
{
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    getRightTriangles(t1, t2);
    bracket(t1);
    const int a = getRandom(0, 1);
    if (!informationMode()) {
        const int layout = getRandom(1, 7);
        m_layoutVariant = layout;
        if (layout == 1) {
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2)});
            arrange(t1, t2, Arrangement::apart, 0);
            bracket(t2);
        } else if (layout <= 3) {
            putMarks(t1, t2, a, {ticks(2, aPlus1)});
            // On shared leg 1 the unmirrored pair has its right angles at opposite ends and needs
            // two brackets. Mirrored, both right angles sit at the same end and the first bracket
            // serves for both.
            if (layout == 2)
                bracket(t2);
            arrange(t1, t2, layout == 2 ? Arrangement::onSide : Arrangement::onSideMirrored, 1);
        } else if (layout <= 5) {
            putMarks(t1, t2, a, {ticks(3, aPlus1)});
            bracket(t2);
            arrange(t1, t2, layout == 4 ? Arrangement::onSide : Arrangement::onSideMirrored, 2);
        } else {
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2)});
            arrange(t1, t2, layout == 6 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 1);
        }
        return;
    }
    const int layout = getRandom(1, 3);
    const int c = layout == 2 ? 0 : getRandom(1, 2);
    m_layoutVariant = c ? layout * 1977 + c : layout;
    if (layout == 1) {
        putMarks(t1, t2, a, {c == 1 ? ticks(1, aPlus1) : ticks(2, aPlus2)});
        arrange(t1, t2, Arrangement::apart, 0);
        bracket(t2);
    } else if (layout == 2) {
        // Whether the second bracket is needed is known only after the join has decided on
        // mirroring, so it is added afterwards. Leg 1 is shared here and the hypotenuse is asked
        // for, hence no marks.
        if (!arrange(t1, t2, Arrangement::onSide, 1))
            bracket(t2);
    } else {
        putMarks(t1, t2, a, {c == 1 ? ticks(1, aPlus1) : ticks(2, aPlus2)});
        arrange(t1, t2, Arrangement::atVertex, 1);
    }
    if (c == 2)
        setAnswerParts(true, 1, 3);
    else
        setAnswerParts(true, 2);
}

// The legs are sides 1 and 3. Leg 3 is the one shared, and joining at vertex 1 makes the right
// angles vertical so that one bracket is enough.
void MTriangleCongruenceGenerator::createLL()
{
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    getRightTriangles(t1, t2);
    bracket(t1);
    const int a = getRandom(0, 1);
    if (!informationMode()) {
        const int layout = getRandom(1, 5);
        m_layoutVariant = layout;
        if (layout == 1) {
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(3, aPlus2)});
            bracket(t2);
            arrange(t1, t2, Arrangement::apart, 0);
        } else if (layout <= 3) {
            putMarks(t1, t2, a, {ticks(1, aPlus1)});
            if (layout == 2)
                bracket(t2);
            arrange(t1, t2, layout == 2 ? Arrangement::onSide : Arrangement::onSideMirrored, 3);
        } else {
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(3, aPlus2)});
            arrange(t1, t2, layout == 4 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 1);
        }
        return;
    }
    const int layout = getRandom(1, 3);
    m_layoutVariant = layout;
    if (layout == 1) {
        putMarks(t1, t2, a, {ticks(1, aPlus1)});
        bracket(t2);
        arrange(t1, t2, Arrangement::apart, 0);
        setAnswerParts(true, 3);
    } else if (layout == 2) {
        if (!arrange(t1, t2, Arrangement::onSide, 3))
            bracket(t2);
        setAnswerParts(true, 1);
    } else {
        putMarks(t1, t2, a, {ticks(1, aPlus1)});
        arrange(t1, t2, Arrangement::atVertex, 1);
        setAnswerParts(true, 3);
    }
}

// Shows the hypotenuse, side 2, and the acute angle at vertex 2. Sharing the hypotenuse puts the
// right angles at separate points, so both triangles carry a bracket there, unlike in the layouts
// joined at vertex 1.
void MTriangleCongruenceGenerator::createHA()
{
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    getRightTriangles(t1, t2);
    bracket(t1);
    const int a = getRandom(0, 1);
    if (!informationMode()) {
        const int layout = getRandom(1, 7);
        m_layoutVariant = layout;
        if (layout == 1) {
            putMarks(t1, t2, a, {ticks(2, aPlus1), arcs(2, 1)});
            bracket(t2);
            arrange(t1, t2, Arrangement::apart, 0);
        } else if (layout <= 3) {
            putMarks(t1, t2, a, {layout == 2 ? arcs(2, 1) : arcs(2, 1, 0.85, 1.15)});
            bracket(t2);
            arrange(t1, t2, layout == 2 ? Arrangement::onSide : Arrangement::onSideMirrored, 2);
        } else if (layout <= 5) {
            putMarks(t1, t2, a, {ticks(2, aPlus1)});
            bracket(t2);
            arrange(t1, t2, layout == 4 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 2);
        } else {
            putMarks(t1, t2, a, {ticks(2, aPlus1), arcs(2, 1)});
            arrange(t1, t2, layout == 6 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 1);
        }
        return;
    }
    const int layout = getRandom(1, 3);
    const int c = layout == 1 ? getRandom(1, 2) : 0;
    m_layoutVariant = c ? layout * 1977 + c : layout;
    if (layout == 1) {
        putMarks(t1, t2, a, {c == 1 ? arcs(2, 1) : ticks(2, aPlus1)});
        bracket(t2);
        arrange(t1, t2, Arrangement::apart, 0);
        // Given the hypotenuse, either acute angle completes HA, so angles 2 and 3 are both
        // accepted; given an angle, only the hypotenuse does.
        if (c == 1)
            setAnswerParts(true, 2);
        else
            setAnswerParts(false, 2, 3);
    } else if (layout == 2) {
        bracket(t2);
        arrange(t1, t2, Arrangement::atVertex, 2);
        setAnswerParts(true, 2);
    } else {
        putMarks(t1, t2, a, {arcs(2, aPlus1)});
        arrange(t1, t2, Arrangement::atVertex, 1);
        setAnswerParts(true, 2);
    }
}

// Also serves AAS and ASA reason questions drawn with right triangles, so the layouts are filtered
// by m_method. Leg 1 lies between the right angle and the angle at vertex 2, which reads as ASA;
// leg 3 is opposite vertex 2, which reads as AAS.
void MTriangleCongruenceGenerator::createLA()
{
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    getRightTriangles(t1, t2);
    bracket(t1);
    const int a = getRandom(0, 1);
    if (!informationMode()) {
        // Layouts 1 to 3 show leg 1 and layouts 4 and 5 show leg 3, so they fit one of the two
        // methods only. Layouts 10 and 11 fit both, because s then picks the leg. Draws of 12 and
        // 13 suit no method and are repeated.
        const auto suits = [&](int layout) {
            if (layout < 1)
                return false;
            if (m_method == 4)
                return layout <= 3 || (layout >= 8 && layout <= 11);
            if (m_method == 3)
                return (layout >= 4 && layout <= 7) || layout == 10 || layout == 11;
            return layout <= 11;
        };
        int layout = 0;
        for (int draw = 0; draw < maxLayoutDraws && !suits(layout); ++draw)
            layout = getRandom(1, 13);
        // Reached only when every draw failed; layout 4 shows AAS, and layout 1 suits both ASA and
        // LA.
        if (!suits(layout))
            layout = m_method == 3 ? 4 : 1;
        m_layoutVariant = layout;
        // The marked leg of the vertex layouts: beside the marked angle proves ASA, opposite it AAS.
        int s = 3;
        if (m_method == 4)
            s = 1;
        else if (m_method != 3)
            s = layout == 8 || layout == 9 ? 3 : 1;
        int alternate = 0;
        if (layout == 1) {
            putMarks(t1, t2, a, {ticks(1, aPlus1), arcs(2, 1)});
            bracket(t2);
            arrange(t1, t2, Arrangement::apart, 0);
            alternate = 4;
        } else if (layout == 2) {
            putMarks(t1, t2, a, {arcs(2, aPlus1)});
            bracket(t2);
            arrange(t1, t2, Arrangement::onSide, 1);
            alternate = 4;
        } else if (layout == 3) {
            putMarks(t1, t2, a, {arcs(2, aPlus1, 0.85, 1.15)});
            arrange(t1, t2, Arrangement::onSideMirrored, 1);
            alternate = 4;
        } else if (layout == 4) {
            putMarks(t1, t2, a, {arcs(2, aPlus1)});
            bracket(t2);
            arrange(t1, t2, Arrangement::onSide, 3);
            alternate = 3;
        } else if (layout == 5) {
            putMarks(t1, t2, a, {arcs(2, aPlus1)});
            arrange(t1, t2, Arrangement::onSideMirrored, 3);
            alternate = 3;
        } else if (layout <= 9) {
            putMarks(t1, t2, a, {ticks(s, aPlus1)});
            bracket(t2);
            const bool mirrored = layout == 7 || layout == 9;
            arrange(t1, t2, mirrored ? Arrangement::atVertexMirrored : Arrangement::atVertex, 2);
            alternate = s == 1 ? 4 : 3;
        } else {
            putMarks(t1, t2, a, {ticks(s, aPlus1), arcs(2, 1)});
            arrange(t1, t2, layout == 10 ? Arrangement::atVertex : Arrangement::atVertexMirrored, 1);
            alternate = s == 1 ? 4 : 3;
        }
        // An LA figure is also proved by ASA or AAS, and that second code is kept beside the key.
        // When the method is itself 3 or 4 the field is left untouched.
        if (m_method == 8)
            m_alternateMethod = alternate;
        return;
    }
    const int layout = getRandom(1, 4);
    const int c = layout == 1 || layout == 4 ? getRandom(1, 2) : 0;
    m_layoutVariant = c ? layout * 1977 + c : layout;
    if (layout == 1) {
        putMarks(t1, t2, a, {c == 1 ? arcs(2, aPlus1) : ticks(1, aPlus1)});
        bracket(t2);
        arrange(t1, t2, Arrangement::apart, 0);
    } else if (layout == 2) {
        if (!arrange(t1, t2, Arrangement::onSide, 1))
            bracket(t2);
    } else if (layout == 3) {
        bracket(t2);
        arrange(t1, t2, Arrangement::atVertex, 2);
    } else {
        putMarks(t1, t2, a, {c == 1 ? arcs(2, aPlus1) : ticks(1, aPlus1)});
        arrange(t1, t2, Arrangement::atVertex, 1);
    }
    // The angle is missing where a leg is marked or shared, the leg where the angle is marked or shared.
    const bool askSides = c == 1 || layout == 3;
    setAnswerParts(askSides, askSides ? 1 : 2, 3);
}

// Shows a pair whose marks do not suffice to prove congruence, though the triangles drawn are in
// fact congruent. The insufficient sets are three angles, too few parts, a side-side-angle set, or
// marks on parts that do not correspond.
void MTriangleCongruenceGenerator::createNotCongruent()
{
    const Options o = live();
    const bool anyOblique = o.includeSSS || o.includeSAS || o.includeAAS || o.includeASA;
    // Right triangles appear in 10 percent of these figures while an oblique method is on and in
    // 90 percent otherwise, so the kind of triangle alone does not reveal the key.
    const bool right = meetsChance(anyOblique ? 10 : 90);
    MTriangle* t1 = nullptr;
    MTriangle* t2 = nullptr;
    if (right) {
        getRightTriangles(t1, t2);
        bracket(t1);
    } else {
        getObliqueTriangles(t1, t2);
    }
    const int a = getRandom(0, 1);
    // Right triangles use only the first two layouts, both with equal angles and no equal side, so
    // the cases from 3 on can count on an oblique pair.
    const int layout = getRandom(1, right ? 2 : 10);
    const auto maybeMirroredAtVertex = [&](int vertex, int variant) {
        const bool mirrored = meetsChance(50);
        m_layoutVariant = mirrored ? variant * 99 : variant;
        arrange(t1, t2, mirrored ? Arrangement::atVertexMirrored : Arrangement::atVertex, vertex);
    };
    switch (layout) {
    case 1:
        if (right) {
            putMarks(t1, t2, a, {arcs(2, 2), arcs(3, 3)});
            bracket(t2);
        } else {
            putMarks(t1, t2, a, {arcs(1, 1), arcs(2, 2), arcs(3, 3)});
        }
        m_layoutVariant = 1;
        arrange(t1, t2, Arrangement::apart, 0);
        break;
    case 2:
        if (right) {
            putMarks(t1, t2, a, {arcs(2, 2)});
            bracket(t2);
        } else {
            // The vertical angles at vertex 3 supply the third pair, so this is three angles again
            // without any side.
            putMarks(t1, t2, a, {arcs(1, 1), arcs(2, 2)});
        }
        maybeMirroredAtVertex(3, 2);
        break;
    case 3:
        putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2)});
        m_layoutVariant = 3;
        arrange(t1, t2, Arrangement::apart, 0);
        break;
    case 4:
        putMarks(t1, t2, a, {ticks(1, aPlus1)});
        maybeMirroredAtVertex(1, 4);
        break;
    case 5: {
        // One side and one angle are too few whichever side is drawn. The stored number keeps the
        // side as well: h = 2 gives 2537.
        const int h = getRandom(1, 3);
        putMarks(t1, t2, a, {ticks(h, aPlus1), arcs(1, 1)});
        m_layoutVariant = 5 * 507 + h;
        arrange(t1, t2, Arrangement::apart, 0);
        break;
    }
    case 6: {
        const int h = getRandom(1, 3);
        putMarks(t1, t2, a, {arcs(h, aPlus1, 0.85, 1.15)});
        m_layoutVariant = 6 * 509 + h;
        arrange(t1, t2, Arrangement::onSideMirrored, 1);
        break;
    }
    case 7:
        // Both triangles show two sides and an angle, but the first marks the angle between them
        // and the second the angle at vertex 1, outside the pair.
        putMarks(t1, t2, a,
                 {ticks(1, aPlus1), ticks(2, aPlus2), arcs(2, 1, 1.0, 1.0, On::first),
                  arcs(1, 1, 1.0, 1.0, On::second)});
        m_layoutVariant = 7;
        arrange(t1, t2, Arrangement::apart, 0);
        break;
    case 8:
        // The vertical angles at vertex 2 lie between the ticked sides 1 and 2 of the first
        // triangle, but not between the ticked sides 2 and 3 of the second, so SAS does not apply.
        putMarks(t1, t2, a,
                 {ticks(1, aPlus1, On::first), ticks(2, aPlus2, On::first), ticks(2, aPlus1, On::second),
                  ticks(3, aPlus2, On::second)});
        maybeMirroredAtVertex(2, 8);
        break;
    case 9: {
        // Angles 1 and 2 close enough that the wrongly matched arcs look plausible.
        for (int draw = 0; draw < maxPairDraws && std::fabs(t1->getAngleMeasure(1) - t1->getAngleMeasure(2)) > 15;
             ++draw) {
            // The old pair must be deleted before each new draw, as nothing owns it until arrange.
            // If the tries run out, the last pair is used even with a wider difference.
            delete t1;
            delete t2;
            getObliqueTriangles(t1, t2);
        }
        const bool mirrored = meetsChance(50);
        // Unmirrored, vertex 1 of the second triangle lies on vertex 2 of the first, so the two
        // marked angles share a point and need different radii. Mirrored, they are at opposite
        // ends. The next case marks the same angle on both, so there it is the mirrored form that
        // needs them.
        const double size1 = mirrored ? 1.0 : 0.85;
        const double size2 = mirrored ? 1.0 : 1.15;
        putMarks(t1, t2, a,
                 {ticks(2, aPlus1), arcs(2, 1, size1, size2, On::first), arcs(1, 1, size1, size2, On::second)});
        m_layoutVariant = mirrored ? 9 * 109 : 9;
        arrange(t1, t2, mirrored ? Arrangement::onSideMirrored : Arrangement::onSide, 1);
        break;
    }
    default: {
        delete t1;
        delete t2;
        const int h = getRandom(25, 65);
        // The two given angles add up to 88 degrees, leaving 92 for the third: h = 30 gives 30, 58
        // and 92. The pair is therefore never right-angled, and HL cannot apply to its two sides
        // and angle.
        auto made = std::make_unique<MTriangle>(1000.0, double(h), double(88 - h), 0.0, CString());
        scaleLongestSideTo1500(*made);
        t2 = new MTriangle(*made);
        t1 = made.release();
        if (meetsChance(50)) {
            const bool mirrored = meetsChance(50);
            const double size1 = mirrored ? 0.85 : 1.0;
            const double size2 = mirrored ? 1.15 : 1.0;
            // Side 1 is shared, side 2 is ticked and angle 1 is opposite side 2, so the figure
            // gives two sides and an angle not between them. The other branch ticks both sides
            // instead of sharing one.
            putMarks(t1, t2, a, {ticks(2, aPlus1), arcs(1, 1, size1, size2)});
            m_layoutVariant = mirrored ? 10 * 109 : 10;
            arrange(t1, t2, mirrored ? Arrangement::onSideMirrored : Arrangement::onSide, 1);
        } else {
            putMarks(t1, t2, a, {ticks(1, aPlus1), ticks(2, aPlus2), arcs(1, 1)});
            m_layoutVariant = 11;
            arrange(t1, t2, Arrangement::apart, 0);
        }
        break;
    }
    }
}
