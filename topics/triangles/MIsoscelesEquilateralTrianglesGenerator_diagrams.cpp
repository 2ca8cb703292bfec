#include "topics/triangles/MIsoscelesEquilateralTrianglesGenerator.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"
#include "problemkit/MDiagramLabels.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomPicks.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MTriangle.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

namespace {

// Redraws of an apex near 60 degrees; one draw in about eight lands there.
constexpr int isoscelesApexDraws = 200;
// A random apex: its range, and the chance in percent that it is a multiple of ten, else of two.
constexpr int isoscelesLeastApex = 25;
constexpr int isoscelesGreatestApex = 130;
constexpr int isoscelesRoundApexChance = 30;
// An apex nearer 60 than this looks equilateral and is drawn again.
constexpr int isoscelesApexClearOf60 = 10;
// Percent chances of one triangle asked for an angle: equilateral; an exterior angle, where they are on; of
// an exterior angle, that it is the one asked (else it is given and an interior angle is asked).
constexpr int isoscelesEquilateralChance = 23;
constexpr int isoscelesOutsideChance = 40;
constexpr int isoscelesOutsideAskedChance = 30;
// Redraws of the right-angle pair of configuration 4 whose far angles nearly make a straight line.
constexpr int isoscelesStraightPairDraws = 200;

constexpr unsigned int isoscelesMarkColour = 255;

// Side k extended 600 twips past its endpoint 1 (start) or 2 (end), ending in an outward arrowhead.
void isoscelesExtendSide(MTriangle* triangle, int side, bool atStart)
{
    MLineSegment* segment = triangle->getSide(side);
    if (!segment)
        return;
    if (atStart) {
        segment->extendEnd1(600);
        segment->addOutwardArrowAtP1(1, 0);
    } else {
        segment->extendEnd2(600);
        segment->addOutwardArrowAtP2(1, 0);
    }
}

// The plain label of a measure in degrees.
MLabel isoscelesDegreeLabel(long measure)
{
    return MLabel(formatString("%i\xC2\xB0", int(measure)), MPoint(0, 0), 68, CString());
}

MLabel isoscelesSideLabel(long measure)
{
    return geoLabel(MExpression(measure), CString(), 10, 0);
}

// The point `distance` twips from `from` in the direction from `towards` to `from` (beyond `from`).
MPoint isoscelesBeyond(const MPoint& towards, const MPoint& from, double distance)
{
    const double dx = from.x - towards.x;
    const double dy = from.y - towards.y;
    const double length = std::hypot(dx, dy);
    if (length <= 0)
        return from;
    return MPoint(from.x + dx / length * distance, from.y + dy / length * distance);
}

// The base of an isosceles triangle whose legs are `leg` long, as a whole number in the drawn proportion but
// other than the leg; 0 where no such number makes a triangle.
long isoscelesBaseLength(const MTriangle& triangle, long leg)
{
    const double legDrawn = triangle.getLengthSide1();
    const double ratio = legDrawn > 0 ? triangle.getLengthSide3() / legDrawn : 1;
    long base = std::lround(double(leg) * ratio);
    if (base == leg)
        base += ratio > 1 ? 1 : -1;
    base = std::clamp(base, 1L, 2 * leg - 1);
    return base == leg ? 0 : base;
}

// Extra lines of one triangle: each side past endpoint 1, then past endpoint 2, with 30 percent each; the
// chances of a skipped side are still drawn.
void isoscelesExtraLines(MTriangle* triangle, int skippedSide)
{
    for (int side = 1; side <= 3; ++side) {
        for (int end = 0; end <= 1; ++end) {
            if (meetsChance(30) && side != skippedSide)
                isoscelesExtendSide(triangle, side, end == 0);
        }
    }
}

} // namespace

int getRandomVertexAngle(int low, int high)
{
    const int value = getRandom(low, high);
    const double step = meetsChance(isoscelesRoundApexChance) ? 10 : 2;
    return roundToInt(roundToNearestMultiple(value, step));
}

std::vector<double> isoscelesOneTriangleAngleShares(bool exteriorAngles)
{
    std::vector<double> shares(181, 0.0);
    // The random apex, clear of 60; a base angle is half what it leaves.
    std::vector<double> apex(181, 0.0);
    const double values = isoscelesGreatestApex - isoscelesLeastApex + 1;
    for (int value = isoscelesLeastApex; value <= isoscelesGreatestApex; ++value) {
        for (const auto& [step, chance] : {std::make_pair(10.0, isoscelesRoundApexChance),
                                           std::make_pair(2.0, 100 - isoscelesRoundApexChance)}) {
            const int a = roundToInt(roundToNearestMultiple(value, step));
            if (std::abs(a - 60) >= isoscelesApexClearOf60)
                apex[size_t(a)] += chance / 100.0 / values;
        }
    }
    const double outside = exteriorAngles ? isoscelesOutsideChance / 100.0 : 0;
    const double outsideAsked = isoscelesOutsideAskedChance / 100.0;
    // The angle at the vertex asked, or at the other labelled one, is the apex a third of the time.
    const auto add = [&](int angle, double chance) {
        shares[size_t(angle)] += chance * (1 - outside + outside * (1 - outsideAsked));
        shares[size_t(180 - angle)] += chance * outside * outsideAsked;
    };
    const double equilateral = isoscelesEquilateralChance / 100.0;
    add(60, equilateral);
    for (int a = 0; a <= 180; ++a) {
        if (apex[size_t(a)] > 0) {
            add(a, (1 - equilateral) * apex[size_t(a)] / 3);
            add((180 - a) / 2, (1 - equilateral) * apex[size_t(a)] * 2 / 3);
        }
    }
    return shares;
}

std::vector<double> isoscelesTwoTriangleAngleShares(bool exteriorAngles)
{
    std::vector<double> shares(181, 0.0);
    // The asked triangle's angles at vertices 1 to 3 (apex at 2), the weights of the vertex asked, and
    // its flags of the sides that may be extended past it (leaving and arriving at vertices 1, 2, 3).
    struct Drawn
    {
        double chance;
        double base;
        std::array<int, 3> weights;
        std::array<int, 6> flags;
    };
    const auto add = [&](const Drawn& d) {
        const double angles[] = {d.base, 180 - 2 * d.base, d.base};
        const int total = d.weights[0] + d.weights[1] + d.weights[2];
        for (int r = 0; r < 3; ++r) {
            if (d.weights[size_t(r)] == 0)
                continue;
            const double at = d.chance * d.weights[size_t(r)] / total;
            const int interior = roundToInt(angles[r]);
            const int leaving = d.flags[size_t(r == 0 ? 0 : r == 1 ? 3 : 5)];
            const int arriving = d.flags[size_t(r == 0 ? 1 : r == 1 ? 2 : 4)];
            // Outside two times in three where a side may be extended; the angle beside it unless both are,
            // which leaves the vertical angle a fifth of the time.
            const double outside = exteriorAngles && (leaving || arriving) ? 0.67 : 0;
            const double vertical = leaving && arriving ? 0.2 : 0;
            shares[size_t(interior)] += at * (1 - outside + outside * vertical);
            shares[size_t(180 - interior)] += at * outside * (1 - vertical);
        }
    };
    const std::array<int, 6> anySide = {1, 1, 1, 1, 1, 1};
    // Each configuration a fifth of the time. The first: a base angle of the asked triangle is the random
    // apex of the other, from 26 to 74 to the nearest ten or two.
    for (int value = 26; value <= 74; ++value) {
        for (const auto& [step, chance] : {std::make_pair(10.0, isoscelesRoundApexChance),
                                           std::make_pair(2.0, 100 - isoscelesRoundApexChance)}) {
            const double h = roundToInt(roundToNearestMultiple(value, step));
            add({0.2 * chance / 100.0 / 49, h, {1, 1, 0}, anySide});
        }
    }
    for (int base = 20; base <= 70; ++base)
        add({0.2 / 51, double(base), {0, 1, 1}, anySide});
    for (int half = 13; half <= 32; ++half) {
        const int g = 2 * half;
        add({0.2 / 20 * 0.75, double(90 - g), {1, 1, 1}, {1, 0, 0, 0, 1, 1}});
        add({0.2 / 20 * 0.25, double(90 - g), {1, 0, 1}, {1, 0, 0, 0, 1, 1}});
        add({0.2 / 20, (90 + g) / 2.0, {1, 1, 1}, {0, 0, 1, 0, 1, 1}});
    }
    // The fourth draws again the pairs whose far angles nearly make a straight line.
    std::vector<int> kept;
    for (int half = 13; half <= 32; ++half) {
        if (std::fabs(180 - ((180 - 2 * half) / 2.0 + 4 * half)) > 10)
            kept.push_back(2 * half);
    }
    for (const int g : kept)
        add({0.2 / double(kept.size()), double(90 - g), {1, 1, 0}, {1, 1, 0, 1, 0, 0}});
    return shares;
}

MTriangle* createEquilateralTriangle(double side)
{
    return new MTriangle(side, side, side, 1977, CString());
}

MTriangle* createIsoscelesTriangle(double vertexAngle, double baseAngle, double longestSide)
{
    if (areEqual(vertexAngle, 0, 4) && areEqual(baseAngle, 0, 4)) {
        vertexAngle = getRandomVertexAngle(isoscelesLeastApex, isoscelesGreatestApex);
        for (int draw = 0; draw < isoscelesApexDraws && std::abs(vertexAngle - 60) < isoscelesApexClearOf60;
             ++draw)
            vertexAngle = getRandomVertexAngle(isoscelesLeastApex, isoscelesGreatestApex);
        if (std::abs(vertexAngle - 60) < isoscelesApexClearOf60)
            vertexAngle = 40;
    }
    if (areEqual(vertexAngle, 0, 4))
        vertexAngle = 180 - 2 * baseAngle;
    else
        baseAngle = (180 - vertexAngle) / 2;
    auto* triangle = new MTriangle(100, baseAngle, vertexAngle, 1.977, CString());
    const double longest = triangle->getLongestSideLength();
    if (longest > 0)
        triangle->scale(longestSide / longest);
    return triangle;
}

void MIsoscelesEquilateralTrianglesGenerator::chooseAngleGetMeasure(MTriangle* triangle, long& measure,
                                                                    const MLabel* label, int weight1,
                                                                    int weight2, int weight3,
                                                                    int side1AtVertex1, int side3AtVertex1,
                                                                    int side1AtVertex2, int side2AtVertex2,
                                                                    int side2AtVertex3, int side3AtVertex3)
{
    const Options o = live();
    const int r = getRandWithWeights3(weight1, weight2, weight3, 1, 2, 3);
    // The flags of r's leaving side (side r, past its start) and arriving side (side r - 1, past its end).
    const int leavingFlags[] = {side1AtVertex1, side2AtVertex2, side3AtVertex3};
    const int arrivingFlags[] = {side3AtVertex1, side1AtVertex2, side2AtVertex3};
    const int leavingAllowed = leavingFlags[r - 1];
    const int arrivingAllowed = arrivingFlags[r - 1];
    const int before = modAdd(r, -1, 3);
    const int after = modAdd(r, 1, 3);
    const MPoint vertex = triangle->getPoint(r);
    const double interior = triangle->getAngleMeasure(r);

    MAngle angle;
    triangle->getAngle(r, angle);
    double value = interior;
    int extendedLeaving = 0;
    int extendedArriving = 0;
    const bool outside = o.exteriorAngles && (leavingAllowed || arrivingAllowed) && !meetsChance(33);
    if (outside) {
        // Some kind is always allowed here; the cap only guards the draw.
        int w = leavingAllowed ? 0 : 1;
        for (int draw = 0; draw < 100; ++draw) {
            const int kind = getRandWithDistribution(40, 40, 20);
            if ((kind == 0 && leavingAllowed) || (kind == 1 && arrivingAllowed) ||
                (kind == 2 && leavingAllowed && arrivingAllowed)) {
                w = kind;
                break;
            }
        }
        const MPoint previous = triangle->getPoint(before);
        const MPoint next = triangle->getPoint(after);
        if (w == 0 || w == 2) {
            isoscelesExtendSide(triangle, r, true);
            extendedLeaving = r;
        }
        if (w == 1 || w == 2) {
            isoscelesExtendSide(triangle, before, false);
            extendedArriving = before;
        }
        const MPoint pastLeaving = isoscelesBeyond(next, vertex, 600);
        const MPoint pastArriving = isoscelesBeyond(previous, vertex, 600);
        if (w == 0) {
            angle = MAngle(pastLeaving, vertex, previous, 0);
            value = 180 - interior;
        } else if (w == 1) {
            angle = MAngle(pastArriving, vertex, next, 0);
            value = 180 - interior;
        } else {
            angle = MAngle(pastLeaving, vertex, pastArriving, 0);
        }
    }
    measure = roundToInt(value);
    const MLabel shown = label ? *label : isoscelesDegreeLabel(measure);
    triangle->labelInsideAngle(shown, angle, 80, 60, CString(), 0);

    if (!o.extraLines)
        return;
    const int weights[] = {weight1, weight2, weight3};
    const struct
    {
        int flag;
        int vertex;
        int side;
        bool atStart;
    } extras[] = {
        {side1AtVertex1, 1, 1, true}, {side3AtVertex1, 1, 3, false}, {side1AtVertex2, 2, 1, false},
        {side2AtVertex2, 2, 2, true}, {side2AtVertex3, 3, 2, false}, {side3AtVertex3, 3, 3, true},
    };
    for (const auto& extra : extras) {
        const bool chance = meetsChance(30);
        if (!chance || !extra.flag || weights[extra.vertex - 1] <= 0)
            continue;
        if (extra.side == extendedLeaving || extra.side == extendedArriving)
            continue;
        isoscelesExtendSide(triangle, extra.side, extra.atStart);
    }
}

void MIsoscelesEquilateralTrianglesGenerator::drawOneTriangleDiagram()
{
    const Options o = live();
    int order[] = {1, 2, 3};
    scramble(order, 3);
    const int o1 = order[0];
    const int o2 = order[1];
    m_diagram = std::make_unique<MShape>(CString());
    const bool equilateral = meetsChance(isoscelesEquilateralChance);
    // A labelled base is shorter than the legs as often as longer, so that the leg asked for is not mostly
    // the shorter of the two lengths given.
    const bool baseShown = !o.findAngle && !o.solveForX && !equilateral;
    const double apex = !baseShown        ? 0
                        : meetsChance(50) ? getRandomVertexAngle(26, 50)
                                          : getRandomVertexAngle(70, 130);
    MTriangle* triangle =
        equilateral ? createEquilateralTriangle(1500) : createIsoscelesTriangle(apex, 0, 1500);
    m_diagram->addElement(triangle);
    triangle->rotateRandomlyToSide(30);

    if (!o.findAngle) {
        triangle->markAnglesAsAppropriate(1, isoscelesMarkColour, 1e-11);
        triangle->labelSide(1, isoscelesSideLabel(m_givenMeasure), 0, 40, 0);
        const int unknownSide = equilateral ? getRandom(2, 3) : 2;
        triangle->labelSide(unknownSide, m_unknownLabel, 0, 40, 0);
        // The answer is the one length given; a second measure of the figure (the base, or an equilateral's
        // angle, written clear of its arcs) is there for a student to take for it instead.
        if (!o.solveForX) {
            if (equilateral)
                triangle->labelAngle(getRandom(1, 3), isoscelesDegreeLabel(60), 0, 200, 60, 0);
            else if (const long base = isoscelesBaseLength(*triangle, m_givenMeasure); base > 0)
                triangle->labelSide(3, isoscelesSideLabel(base), 0, 40, 0);
        }
        if (o.extraLines) {
            const int bare = unknownSide == 2 ? 3 : 2;
            if (meetsChance(30))
                isoscelesExtendSide(triangle, bare, true);
            if (meetsChance(30))
                isoscelesExtendSide(triangle, bare, false);
        }
        return;
    }

    triangle->tickSidesAsAppropriate(1, isoscelesMarkColour, 1e-11);
    const bool outside = getRandom(1, 10) * 10 > 100 - isoscelesOutsideChance && o.exteriorAngles;
    if (!outside) {
        m_givenMeasure = roundToInt(triangle->getAngleMeasure(o1));
        m_unknownMeasure = roundToInt(triangle->getAngleMeasure(o2));
        // An equilateral triangle's ticks give every angle: a 60° written in it would be the answer itself.
        if (!equilateral || o.solveForX)
            triangle->labelAngle(o1, isoscelesDegreeLabel(m_givenMeasure), 0, 80, 60, 0);
        triangle->labelAngle(o2, m_unknownLabel, 0, 80, 60, 0);
        if (o.extraLines)
            isoscelesExtraLines(triangle, 0);
        return;
    }

    m_givenMeasure = roundToInt(triangle->getAngleMeasure(o1));
    m_unknownMeasure = 180 - roundToInt(triangle->getAngleMeasure(o2));
    const MPoint vertex = triangle->getPoint(o2);
    const int before = modAdd(o2, -1, 3);
    const int after = modAdd(o2, 1, 3);
    MAngle exterior;
    int extended = 0;
    if (meetsChance(50)) {
        exterior = MAngle(triangle->getPoint(before), vertex,
                          isoscelesBeyond(triangle->getPoint(after), vertex, 100), 0);
        extended = o2;
    } else {
        exterior = MAngle(triangle->getPoint(after), vertex,
                          isoscelesBeyond(triangle->getPoint(before), vertex, 100), 0);
        extended = before;
    }
    if (meetsChance(isoscelesOutsideAskedChance)) {
        triangle->labelAngle(o1, isoscelesDegreeLabel(m_givenMeasure), 0, 80, 60, 0);
        triangle->labelInsideAngle(m_unknownLabel, exterior, 80, 60, CString(), 0);
    } else {
        std::swap(m_givenMeasure, m_unknownMeasure);
        triangle->labelInsideAngle(isoscelesDegreeLabel(m_givenMeasure), exterior, 80, 60, CString(), 0);
        triangle->labelAngle(o1, m_unknownLabel, 0, 80, 60, 0);
    }
    // A side's start is its polygon's vertex: sides grow only once every angle is labelled.
    isoscelesExtendSide(triangle, extended, extended == o2);
    if (o.extraLines)
        isoscelesExtraLines(triangle, extended);
}

void MIsoscelesEquilateralTrianglesGenerator::drawTwoTriangleDiagram()
{
    if (live().findAngle)
        drawTwoTriangleAngleDiagram();
    else
        drawTwoTriangleSideDiagram();
}

void MIsoscelesEquilateralTrianglesGenerator::drawTwoTriangleAngleDiagram()
{
    const int configuration = getRandom(1, 5);
    MTriangle* a = nullptr;
    MTriangle* b = nullptr;
    MShape* joined = nullptr;
    int weightsA[3] = {1, 1, 1};
    int weightsB[3] = {1, 1, 1};
    int flagsA[6] = {1, 1, 1, 1, 1, 1};
    int flagsB[6] = {1, 1, 1, 1, 1, 1};
    const auto set = [](int* target, std::initializer_list<int> values) {
        int i = 0;
        for (int v : values)
            target[i++] = v;
    };
    switch (configuration) {
    case 1: {
        const int h = getRandomVertexAngle(26, 74);
        a = createIsoscelesTriangle(h, 0, 1500);
        b = createIsoscelesTriangle(0, h, 1500);
        a->rotateRandomlyToSide(30);
        joined = conjoinAtAngle(a, 2, b, 3, 1);
        a->tickSides(1, 1, 2, 1, isoscelesMarkColour);
        b->tickSides(2, 1, 2, 1, isoscelesMarkColour);
        set(weightsA, {1, 0, 1});
        set(weightsB, {1, 1, 0});
        break;
    }
    case 2: {
        const int base = getRandom(20, 70);
        a = createIsoscelesTriangle(0, base, 1500);
        a->scale(1.05);
        b = createIsoscelesTriangle(0, base, 1500);
        b->scale(0.95);
        a->rotateRandomlyToSide(30);
        joined = conjoinAtAngle(a, 1, b, 1, 1);
        a->tickSides(1, 1, 2, 1, isoscelesMarkColour);
        b->tickSides(2, 1, 2, 1, isoscelesMarkColour);
        set(weightsA, {0, 1, 1});
        set(weightsB, {0, 1, 1});
        break;
    }
    case 3: {
        const int g = 2 * getRandom(13, 32);
        a = createIsoscelesTriangle(0, g, 1500);
        b = createIsoscelesTriangle(0, 90 - g, 1500);
        a->rotateRandomlyToSide(30);
        joined = conjoin(a, 2, b, 1);
        a->tickSides(1, 1, 2, 1, isoscelesMarkColour);
        b->tickSides(1, 2, 1, isoscelesMarkColour);
        joined->addRightAngleBracket(a->getPoint(1), a->getPoint(3), b->getPoint(3), 1, isoscelesMarkColour,
                                     CString());
        const bool apexGiven = getRandWithWeights2(3, 1, 1, 2) == 1;
        if (apexGiven) {
            set(weightsA, {1, 0, 0});
            set(weightsB, {1, 1, 1});
        } else {
            set(weightsA, {0, 1, 0});
            set(weightsB, {1, 0, 1});
        }
        set(flagsA, {1, 1, 0, 0, 1, 0});
        set(flagsB, {1, 0, 0, 0, 1, 1});
        break;
    }
    case 4: {
        for (int draw = 0;; ++draw) {
            const int g = draw < isoscelesStraightPairDraws ? 2 * getRandom(13, 32) : 40;
            a = createIsoscelesTriangle(g, 0, 1500);
            b = createIsoscelesTriangle(0, 90 - g, 1500);
            if (std::fabs(180 - (a->getAngleMeasure(3) + b->getAngleMeasure(2))) > 10 ||
                draw >= isoscelesStraightPairDraws)
                break;
            delete a;
            delete b;
        }
        a->rotateRandomlyToSide(30);
        joined = conjoin(a, 2, b, 2);
        a->tickSides(1, 1, 2, 1, isoscelesMarkColour);
        b->tickSides(1, 1, 1, isoscelesMarkColour);
        joined->addRightAngleBracket(a->getPoint(1), a->getPoint(2), b->getPoint(1), 1, isoscelesMarkColour,
                                     CString());
        set(weightsA, {1, 1, 1});
        set(weightsB, {1, 1, 0});
        set(flagsA, {1, 1, 0, 1, 0, 0});
        set(flagsB, {1, 1, 0, 1, 0, 0});
        break;
    }
    default: {
        const int g = 2 * getRandom(13, 32);
        a = createIsoscelesTriangle(g, 0, 1500);
        b = createIsoscelesTriangle(90 - g, 0, 1500);
        a->rotateRandomlyToSide(30);
        joined = conjoin(a, 2, b, 1);
        a->tickSides(1, 1, 2, 1, isoscelesMarkColour);
        b->tickSides(1, 2, 1, isoscelesMarkColour);
        joined->addRightAngleBracket(a->getPoint(1), a->getPoint(2), b->getPoint(3), 1, isoscelesMarkColour,
                                     CString());
        set(weightsA, {1, 0, 1});
        set(weightsB, {1, 1, 1});
        set(flagsA, {1, 1, 0, 0, 1, 0});
        set(flagsB, {0, 0, 1, 0, 1, 1});
        break;
    }
    }
    m_diagram.reset(joined);
    chooseAngleGetMeasure(a, m_givenMeasure, nullptr, weightsA[0], weightsA[1], weightsA[2], flagsA[0],
                          flagsA[1], flagsA[2], flagsA[3], flagsA[4], flagsA[5]);
    chooseAngleGetMeasure(b, m_unknownMeasure, &m_unknownLabel, weightsB[0], weightsB[1], weightsB[2],
                          flagsB[0], flagsB[1], flagsB[2], flagsB[3], flagsB[4], flagsB[5]);
}

void MIsoscelesEquilateralTrianglesGenerator::drawTwoTriangleSideDiagram()
{
    const Options o = live();
    const MLabel given = isoscelesSideLabel(m_givenMeasure);
    if (getRandom(1, 2) == 2) {
        const int f = getRandom(15, 70);
        auto* a = new MTriangle(1000, 90 - f, f, 19.77, CString());
        auto* b = new MTriangle(1000, 90, f, 19.77, CString());
        if (meetsChance(50))
            a->rotateRandomlyToSide(30);
        m_diagram.reset(conjoin(a, 2, b, 1));
        const double side1 = a->getLengthSide1();
        if (side1 > 0)
            m_diagram->scale(1600 / side1);
        a->addArcsToAngle(2, 1, 1.2, isoscelesMarkColour);
        b->addArcsToAngle(2, 1, 0.8, isoscelesMarkColour);
        a->tickSides(1, 1, 1, isoscelesMarkColour);
        b->tickSides(1, 2, 1, isoscelesMarkColour);
        a->labelSide(3, given, 0, 40, 0);
        b->labelSide(3, m_unknownLabel, 0, 40, 0);
        for (MTriangle* t : {a, b}) {
            for (int side = 1; side <= 2; ++side) {
                if (meetsChance(30))
                    isoscelesExtendSide(t, side, true);
                if (meetsChance(30))
                    isoscelesExtendSide(t, side, false);
            }
        }
        return;
    }
    const int f = getRandom(30, 140);
    const int apex = meetsChance(5) ? 60 : f;
    MTriangle* a = createIsoscelesTriangle(apex, 0, 1500);
    MTriangle* b = createIsoscelesTriangle(apex, 0, 1500);
    a->rotateRandomlyToSide(30);
    m_diagram.reset(conjoin(a, 3, b, 3));
    a->markAnglesAsAppropriate(1.2, isoscelesMarkColour, 1e-11);
    b->markAnglesAsAppropriate(0.8, isoscelesMarkColour, 1e-11);
    const int sideA = getRandom(1, 2);
    const int sideB = getRandom(1, 2);
    a->labelSide(sideA, given, 0, 40, 0);
    b->labelSide(sideB, m_unknownLabel, 0, 40, 0);
    if (!o.extraLines)
        return;
    for (MTriangle* t : {a, b}) {
        const int labelled = t == a ? sideA : sideB;
        if (meetsChance(30) && labelled != 1)
            isoscelesExtendSide(t, 1, false);
        if (meetsChance(30) && labelled != 2)
            isoscelesExtendSide(t, 2, true);
    }
}
