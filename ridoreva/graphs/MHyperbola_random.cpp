// Random hyperbolas and the wrong-answer hyperbolas made from a right one.

#include "ridoreva/graphs/MHyperbola.h"

#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MKitExpressions.h"
#include "ridoreva/elements/MGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr int randomHyperbolaMaxDraws = 2000;
constexpr int randomHyperbolaMaxAlterPasses = 200;
// Squares of the window's draws stay far inside the int range.
constexpr int randomHyperbolaLargestRange = 10000;

double randomHyperbolaValue(const MExpression& e)
{
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : 0;
}

// Draws p = a^2 and q = b^2 for createHyperbola2. From range 4 up, whole semi-axes stop at range -
// 3, so that the margin of 2 in willFitOnGraph still fits strictly: range 10 allows 7, and 7 + 2 <
// 10.
void randomHyperbolaSquares(int range, int wholeNumbersOnly, int usePythagoreanTriple, int& p, int& q)
{
    const int reach = range - 3;
    if (usePythagoreanTriple) {
        int s = 3;
        int t = 4;
        int r = 5;
        getRandomPythagoreanTriple(s, t, r, range < 4 ? 15 : range);
        // The legs become the semi-axes, so c^2 = p + q is the square of the third side: 3, 4, 5
        // gives p = 9, q = 16 and c = 5.
        p = s * s;
        q = t * t;
        return;
    }
    if (wholeNumbersOnly || meetsChance(90)) {
        auto draw = [range, reach] { return range < 4 ? getRand(1, 10) + getRand(0, 5) : getRand(1, reach); };
        const int u = draw();
        const int v = draw();
        p = u * u;
        q = v * v;
        return;
    }
    // Multiples of 5, so that the semi-axes are in general radicals.
    int most = 40;
    // Keeps 5 * most within reach^2 where it can: range 10 gives 49 / 5 = 9, so p is at most 45
    // and a about 6.7. A small reach still leaves one multiple, 5.
    if (range >= 4)
        most = reach * reach / 5 < 2 ? 1 : reach * reach / 5;
    p = 5 * getRand(1, most);
    q = 5 * getRand(1, most);
}

} // namespace

MHyperbola createRandomHyperbola(int range, int verticalPercent, int centerAtOrigin, int wholeNumbersOnly,
                                 int maxCoefficient, int usePythagoreanTriple)
{
    // No stored triple has all its sides within 4.
    if (range == 4 && usePythagoreanTriple)
        range = 5;
    range = std::min(range, randomHyperbolaLargestRange);
    const int reach = range - 3;
    MHyperbola hyperbola;
    MHyperbola lastValid;
    bool haveValid = false;
    // Drawn once, before the loop, so redraws forced by the coefficient cap do not shift the share
    // of up/down hyperbolas.
    const bool upDown = meetsChance(verticalPercent);
    for (int draw = 0; draw < randomHyperbolaMaxDraws; ++draw) {
        int p = 1;
        int q = 1;
        randomHyperbolaSquares(range, wholeNumbersOnly, usePythagoreanTriple, p, q);
        MOrderedPair centre;
        if (!centerAtOrigin) {
            int xMargin = 10;
            int yMargin = 10;
            if (range >= 4) {
                // What the semi-axis leaves of the reach is room for the centre. Range 10 with p =
                // 20 rounds 4.47 up to 5 and leaves a margin of 2.
                xMargin = reach - roundUp(std::sqrt(double(p)));
                yMargin = reach - roundUp(std::sqrt(double(q)));
            }
            const bool whole = wholeNumbersOnly || meetsChance(90);
            centre = MOrderedPair(randomConicCentreCoordinate(xMargin, whole),
                                  randomConicCentreCoordinate(yMargin, whole));
        }
        // The same object is filled on each draw, so reset is 1 to drop the values cached for the
        // draw before.
        const int valid = hyperbola.createHyperbola2(centre, MExpression(p), MExpression(q), !upDown, 1);
        if (maxCoefficient <= 0)
            return hyperbola;
        if (valid) {
            lastValid = hyperbola;
            haveValid = true;
        }
        if (valid && hyperbola.getLargestAbsoluteValueCoefficient() <= maxCoefficient)
            return hyperbola;
    }
    vnLog(MLogWarning, "Random hyperbola: no hyperbola with coefficients up to %d in %d draws",
          maxCoefficient, randomHyperbolaMaxDraws);
    return haveValid ? lastValid : hyperbola;
}

void MHyperbola::randomlyAlter(int allowDirectionSwap)
{
    MExpression a = getA();
    MExpression b = getB();
    const MOrderedPair centre = getCenter();
    MExpression h = centre.m_x;
    MExpression k = centre.m_y;
    int leftRight = opensLeftRight();
    auto negated = [](const MExpression& e) { return simplifiedIn(-e, SIQUOTIENTOFSUMS); };
    bool finished = false;
    for (int pass = 0; pass < randomHyperbolaMaxAlterPasses && !finished; ++pass) {
        bool changed = false;
        if (meetsChance(40) && allowDirectionSwap) {
            // a stays with x and b with y, so this change alone keeps the central rectangle and
            // the asymptotes.
            leftRight = !leftRight;
            changed = true;
        }
        // Equal semi-axes are left out, since swapping them would count as a change without being
        // one.
        if (meetsChance(30) && a != b) {
            std::swap(a, b);
            changed = true;
        }
        if (meetsChance(25)) {
            const int which = getRand(1, 3);
            if (which <= 2 && h != g_ExpNum_0) {
                h = negated(h);
                changed = true;
            }
            if (which >= 2 && k != g_ExpNum_0) {
                k = negated(k);
                changed = true;
            }
            // A centre at the origin has nothing to negate or swap, so it comes to the shift below
            // unless the direction or the axes have already changed.
            if (meetsChance(50) && h != k) {
                std::swap(h, k);
            } else if (!changed) {
                h = simplifiedIn(h + MExpression(getRand(-2, 2, 1)), SIQUOTIENTOFSUMS);
                k = simplifiedIn(k + MExpression(getRand(-2, 2, 1)), SIQUOTIENTOFSUMS);
            }
            finished = true;
            break;
        }
        if (changed) {
            finished = true;
            break;
        }
        if (!meetsChance(10))
            continue;
        // 1 changes a, 2 tries both and 3 changes b. If no length changes, the next pass tries
        // again.
        const int which = getRand(1, 3);
        if (which <= 2) {
            changed = changedConicAxisLength(randomHyperbolaValue(a), a);
            if (which == 1) {
                finished = changed;
                continue;
            }
        }
        // The call stands to the left of ||, so b is tried even when a has already changed.
        finished = changedConicAxisLength(randomHyperbolaValue(b), b) || changed;
    }
    if (!finished) {
        // No pass settled on a change: a shift of the centre by one still makes a different hyperbola.
        h = simplifiedIn(h + MExpression(1), SIQUOTIENTOFSUMS);
    }
    // Comes after all the getters, because it replaces the coefficients and, with reset 1, the
    // cached values they read.
    createHyperbola(MOrderedPair(h, k), a, b, leftRight, 1);
}
