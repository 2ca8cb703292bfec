// Random parabolas, wrong-answer parabolas and points on a parabola.

#include "ridoreva/graphs/MParabola.h"

#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "problemkit/MKitExpressions.h"

#include <utility>

namespace {

// Upper bound on the tries made before the fixed fallback parabola is used.
constexpr int randomParabolaMaxPasses = 5000;
constexpr int randomParabolaMaxAlterPasses = 200;

MExpression randomParabolaQuotient(int numerator, int denominator)
{
    return simplifiedIn(MExpression(numerator) / MExpression(denominator), SIQUOTIENTOFSUMS);
}

// The leading coefficient of one pass, before its sign.
MExpression randomParabolaLeading(bool smallWindow, int plainCoefficients)
{
    // Draws above 30 occur only for a small window, and they alone reach the large values at the
    // end. With plainCoefficients set, 30 and above is drawn again from 1 to 29, which leaves out
    // the proper fractions and the large values.
    int pick = getRand(1, smallWindow ? 33 : 30);
    if (plainCoefficients && pick >= 30)
        pick = getRand(1, 29);
    if (pick <= 10)
        return MExpression(1);
    if (pick <= 17)
        return MExpression(2);
    if (pick <= 20)
        return MExpression(3);
    if (pick <= 22)
        return MExpression(4);
    if (pick <= 24)
        return MExpression(getRand(5, 8));
    if (pick <= 29)
        return randomParabolaQuotient(1, getRand(1, 4));
    if (pick == 30) {
        // Starting at 3 keeps the numerator range from 2 to denominator - 1 non-empty: 3 allows
        // only 2/3. The quotient is simplified, so 2 over 4 comes out as 1/2.
        const int denominator = getRand(3, 8);
        return randomParabolaQuotient(getRand(2, denominator - 1), denominator);
    }
    const int whole = getRand(9, 20);
    return meetsChance(33) ? randomParabolaQuotient(1, whole) : MExpression(whole);
}

double randomParabolaValue(const MExpression& e)
{
    // An expression without a decimal value counts as 0, so callers can't tell it from a true
    // zero.
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : 0;
}

} // namespace

// Draws whole parabolas again and again until one fits the window. The direction is chosen once,
// before the loop, so rejected passes don't shift the requested percentage.
MParabola createRandomParabola(int n, int verticalPercent, int vertexAtOrigin, int fromIntercepts,
                               int noInterceptsSometimes, int plainCoefficients)
{
    MParabola parabola;
    const int vertical = meetsChance(verticalPercent) ? 1 : 0;
    const bool smallWindow = n < 2;
    // With n = 10 a vertex coordinate lies within 8 of zero and an intercept within 9. Below 2
    // there is no usable window, so a fixed range of 10 applies.
    const int f = smallWindow ? 10 : n - 2;
    const int g = smallWindow ? 10 : n - 1;
    for (int pass = 0; pass < randomParabolaMaxPasses; ++pass) {
        MExpression a = randomParabolaLeading(smallWindow, plainCoefficients);
        if (meetsChance(50))
            a = simplifiedIn(-a, SIQUOTIENTOFSUMS);
        if (vertexAtOrigin) {
            parabola.createParabola(MOrderedPair(), a, vertical);
        } else if (!fromIntercepts) {
            parabola.createParabola(MOrderedPair(MExpression(getRand(-f, f)), MExpression(getRand(-f, f))), a,
                                    vertical);
        } else if (noInterceptsSometimes && meetsChance(20)) {
            // The vertex on the far side of the axis from where the parabola opens: it never meets the axis.
            int h = getRand(-f, f);
            int k = getRand(-f, f);
            const int m = getRand(1, f);
            // The offset has the sign of the leading coefficient and replaces k for a vertical
            // parabola, h for a sideways one; the other coordinate keeps its random value. With a
            // = -2 and m = 3 a vertical parabola gets k = -3 and opens down from there.
            const int off = randomParabolaValue(a) > 0 ? m : -m;
            (vertical ? k : h) = off;
            parabola.createParabola(MOrderedPair(MExpression(h), MExpression(k)), a, vertical);
        } else {
            parabola.createParabola(long(getRand(-g, g)), long(getRand(-g, g)), a, vertical);
        }
        // A small window takes the first candidate without the fit test.
        if (smallWindow || parabola.willFitOnGraph(n))
            return parabola;
    }
    // The fallback keeps only the direction drawn above; the other options aren't consulted.
    vnLog(MLogWarning, "Random parabola: none fitted the window %d in %d passes", n, randomParabolaMaxPasses);
    // Fits every window from 2 on.
    parabola.createParabola(MOrderedPair(), randomParabolaQuotient(1, 4), vertical);
    return parabola;
}

// Works on local copies of the coefficient, vertex and direction, and rebuilds the parabola once
// at the end. An invalid parabola is left as it is.
void MParabola::randomlyAlter(int allowDirectionSwap)
{
    if (!isValid())
        return;
    int vertical = opensUpDown() ? 1 : 0;
    MExpression a = getLeadingCoefficient();
    const MOrderedPair vertex = getVertex();
    MExpression h = vertex.m_x;
    MExpression k = vertex.m_y;
    auto negated = [](const MExpression& e) { return simplifiedIn(-e, SIQUOTIENTOFSUMS); };
    bool finished = false;
    for (int pass = 0; pass < randomParabolaMaxAlterPasses && !finished; ++pass) {
        bool changed = false;
        if (meetsChance(50)) {
            a = negated(a);
            changed = true;
        }
        if (meetsChance(50)) {
            // 1 negates h, 2 both, 3 only k. With 2 and the swap, a vertex (2, 5) becomes (-5,
            // -2).
            const int which = getRand(1, 3);
            if (which <= 2)
                h = negated(h);
            if (which >= 2)
                k = negated(k);
            if (meetsChance(50))
                std::swap(h, k);
            changed = true;
        }
        // A nudge doesn't set changed, so a pass that only nudges is followed by another, and the
        // shifts add up.
        if (meetsChance(15)) {
            h = simplifiedIn(h + MExpression(getRand(-2, 2, 1)), SIQUOTIENTOFSUMS);
            k = simplifiedIn(k + MExpression(getRand(-2, 2, 1)), SIQUOTIENTOFSUMS);
        }
        if (meetsChance(10)) {
            if (meetsChance(50))
                a = meetsChance(50) ? randomParabolaQuotient(1, 2) : MExpression(2);
            else
                a = meetsChance(50) ? MExpression(1) : MExpression(-2);
            changed = true;
        }
        // A direction swap ends the loop at once, whatever else the pass did.
        if (allowDirectionSwap && meetsChance(50)) {
            vertical = !vertical;
            finished = true;
        } else {
            finished = changed;
        }
    }
    // Reached only when no pass counted as a change; the sign flip then makes the parabola open
    // the other way.
    if (!finished)
        a = negated(a);
    createParabola(MOrderedPair(h, k), a, vertical);
}

// Steps from the vertex along the free variable, x for a vertical parabola and y for a sideways
// one, and computes the other coordinate. An offset of -99 asks for a random one.
MOrderedPair MParabola::getPointOnParabola(long offset, int exactVertex)
{
    if (!isValid())
        return MOrderedPair();
    if (offset == -99)
        offset = getRand(-3, 3, 1);
    const bool rounded = meetsChance(50);
    const MOrderedPair vertex = getVertex();
    const bool vertical = opensUpDown();
    MExpression start = vertical ? vertex.m_x : vertex.m_y;
    // For a vertex at 7/3 and offset 1 the exact start gives 10/3, the rounded one gives 3.
    if (!exactVertex && rounded)
        start = MExpression(roundToInt(randomParabolaValue(start)));
    const MExpression along = simplifiedIn(start + MExpression(offset), SIQUOTIENTOFSUMS);
    if (vertical)
        return MOrderedPair(along, computeYValue(along));
    return MOrderedPair(computeXValue(along), along);
}

void MParabola::getPointsOnParabola(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3)
{
    if (!isValid())
        return;
    // Shuffling distinct offsets and taking the first three avoids drawing the same offset twice.
    int offsets[9] = {-4, -3, -2, -1, 0, 1, 2, 3, 4};
    scramble(offsets, 9);
    p1 = getPointOnParabola(offsets[0], 0);
    p2 = getPointOnParabola(offsets[1], 0);
    p3 = getPointOnParabola(offsets[2], 0);
}
