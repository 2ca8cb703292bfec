// Random ellipses and the wrong-answer ellipses made from a right one.

#include "ridoreva/graphs/MEllipse.h"

#include "core/VnLog.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MKitExpressions.h"
#include "ridoreva/elements/MGeometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// These caps turn each search by repeated random draws into a loop that ends; every loop has its
// own fallback for the case that the cap is reached.
constexpr int randomEllipseMaxDraws = 2000;
constexpr int randomEllipseMaxInnerDraws = 1000;
constexpr int randomEllipseMaxAlterPasses = 200;
// Squares of the window's draws stay far inside the int range.
constexpr int randomEllipseLargestRange = 10000;

// An expression without a decimal value counts as 0, so callers get a number in either case.
double randomEllipseValue(const MExpression& e)
{
    double v = 0;
    return e.asDecimal(v, 0, 0) ? v : 0;
}

// A whole number like first (drawn by draw) that differs from it; first + 1 when the draws keep meeting it.
template <class Draw>
int randomEllipseOther(int first, Draw draw)
{
    for (int inner = 0; inner < randomEllipseMaxInnerDraws; ++inner) {
        const int value = draw();
        if (value != first)
            return value;
    }
    // The fallback need not be a value that draw could give: after 20 from the multiples of 5 it
    // is 21. It keeps the two values different, which is what the callers rely on.
    return first + 1;
}

// The two denominators of the standard form, x's first, in no particular order.
void randomEllipseDenominators(int range, int wholeNumbersOnly, int usePythagoreanTriple, int& p, int& q)
{
    if (usePythagoreanTriple) {
        int s = 3;
        int t = 4;
        int r = 5;
        getRandomPythagoreanTriple(s, t, r, range < 4 ? 15 : range);
        // The hypotenuse is the larger denominator, so c^2 is the square of the remaining leg.
        // With 3, 4, 5 that is p = 25 and q = 16 or 9, which makes c 3 or 4.
        p = r * r;
        q = meetsChance(50) ? t * t : s * s;
        return;
    }
    if (wholeNumbersOnly || meetsChance(90)) {
        auto draw = [range] { return range < 4 ? getRand(1, 10) + getRand(0, 5) : getRand(1, range - 1); };
        // The second semi-axis is drawn until it differs from the first: equal ones would give a
        // circle, with no major axis to orient.
        const int u = draw();
        const int v = randomEllipseOther(u, draw);
        p = u * u;
        q = v * v;
        return;
    }
    // Multiples of 5, so that the semi-axes are in general radicals.
    int most = 40;
    // The largest multiple of 5 within (range - 1)^2 keeps the semi-axis inside the window. A
    // range of 8 gives 49 / 5 = 9, so the denominator is at most 45 and the semi-axis about 6.7,
    // below 7.
    if (range >= 4)
        most = (range - 1) * (range - 1) < 10 ? 1 : (range - 1) * (range - 1) / 5;
    auto draw = [most] { return 5 * getRand(1, most); };
    p = draw();
    q = randomEllipseOther(p, draw);
}

} // namespace

MEllipse createRandomEllipse(int range, int verticalPercent, int centerAtOrigin, int wholeNumbersOnly,
                             int maxCoefficient, int usePythagoreanTriple)
{
    // A range of 4 leaves no two different multiples of 5 and no triple: it acts as 5.
    if (range == 4)
        range = 5;
    range = std::min(range, randomEllipseLargestRange);
    MEllipse ellipse;
    // Drawn once, before the loop, so that ellipses rejected for large coefficients cannot shift
    // the requested share of vertical ones.
    const bool vertical = meetsChance(verticalPercent);
    for (int draw = 0; draw < randomEllipseMaxDraws; ++draw) {
        int p = 1;
        int q = 4;
        randomEllipseDenominators(range, wholeNumbersOnly, usePythagoreanTriple, p, q);
        // p belongs to x, so a vertical major axis needs p < q: 16 and 9 become 9 and 16.
        if (vertical ? p > q : p < q)
            std::swap(p, q);
        MOrderedPair centre;
        if (!centerAtOrigin) {
            int xMargin = 10;
            int yMargin = 10;
            if (range >= 4) {
                // What the semi-axis leaves free of the window bounds the centre. With range 10
                // and p = 20 the semi-axis of about 4.47 counts as 5, and a margin of 4 remains.
                xMargin = range - 1 - roundUp(std::sqrt(double(p)));
                yMargin = range - 1 - roundUp(std::sqrt(double(q)));
            }
            const bool whole = wholeNumbersOnly || meetsChance(90);
            centre = MOrderedPair(randomConicCentreCoordinate(xMargin, whole),
                                  randomConicCentreCoordinate(yMargin, whole));
        }
        // The same object serves every draw, so the values cached for the previous one,
        // coefficients included, have to be reset.
        ellipse.createEllipse2(centre, MExpression(p), MExpression(q), 1);
        if (maxCoefficient <= 0 || ellipse.getLargestAbsoluteValueCoefficient() <= maxCoefficient)
            return ellipse;
    }
    // Reached only with a coefficient limit; the ellipse of the last draw is returned although it
    // exceeds that limit.
    vnLog(MLogWarning, "Random ellipse: no ellipse with coefficients up to %d in %d draws", maxCoefficient,
          randomEllipseMaxDraws);
    return ellipse;
}

// Works on copies of the axes and the centre, and rebuilds the ellipse from them once at the end.
// A pass may swap the axes, alter the centre or change an axis length; one that settles on nothing
// is followed by another.
void MEllipse::randomlyAlter()
{
    MExpression a = getA();
    MExpression b = getB();
    const MOrderedPair centre = getCenter();
    MExpression h = centre.m_x;
    MExpression k = centre.m_y;
    auto shift = [&h, &k] {
        h = simplifiedIn(h + MExpression(getRand(-2, 2, 1)), SIQUOTIENTOFSUMS);
        k = simplifiedIn(k + MExpression(getRand(-2, 2, 1)), SIQUOTIENTOFSUMS);
    };
    bool finished = false;
    for (int pass = 0; pass < randomEllipseMaxAlterPasses && !finished; ++pass) {
        bool changed = false;
        bool axesSwapped = false;
        // Swapping equal axes would count as a change without being one, hence the comparison.
        if (meetsChance(40) && a != b) {
            std::swap(a, b);
            changed = true;
            axesSwapped = true;
        }
        bool changeAxis = false;
        bool done = false;
        if (meetsChance(25)) {
            // 1 negates h, 3 negates k and 2 both; a zero coordinate is skipped because negating
            // it changes nothing.
            const int which = getRand(1, 3);
            if (which <= 2 && h != g_ExpNum_0) {
                h = simplifiedIn(-h, SIQUOTIENTOFSUMS);
                changed = true;
            }
            if (which >= 2 && k != g_ExpNum_0) {
                k = simplifiedIn(-k, SIQUOTIENTOFSUMS);
                changed = true;
            }
            // This swap acts on the coordinates as already negated, so it can undo the step
            // before: (3, -3) becomes (-3, 3) and then (3, -3) again.
            if (meetsChance(50) && h != k) {
                std::swap(h, k);
                if (meetsChance(10))
                    shift();
            } else if (!changed) {
                // Neither the axes nor the centre have changed in this pass, so here the shift is
                // not left to chance.
                shift();
            } else if (meetsChance(10)) {
                shift();
            }
        } else if (!axesSwapped) {
            // Nothing has been altered at this point, so four times in five the next pass starts
            // from the same values.
            if (!meetsChance(20))
                continue;
            changeAxis = true;
        }
        if (!changeAxis) {
            if (!meetsChance(5)) {
                finished = true;
                break;
            }
            changeAxis = true;
            // The swap or the centre step already counts as the alteration, so the pass ends the
            // search even if no axis length can be changed below.
            done = true;
        }
        const int which = getRand(1, 3);
        if (which <= 2) {
            // The call stands left of the || so that it runs even when done is already set. Here 1
            // changes a alone, 2 both axes and 3 only b.
            done = changedConicAxisLength(randomEllipseValue(a), a) || done;
            if (which == 1) {
                finished = done;
                continue;
            }
        }
        finished = changedConicAxisLength(randomEllipseValue(b), b) || done;
    }
    if (!finished) {
        // No pass settled on a change: a shift of the centre by one still makes a different ellipse.
        h = simplifiedIn(h + MExpression(1), SIQUOTIENTOFSUMS);
    }
    // The getters above filled the cache with the old values, so the rebuild must reset it.
    createEllipse(MOrderedPair(h, k), a, b, 1);
}
