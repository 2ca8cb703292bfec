/*
 * Solves quadratics in floating point or as exact expressions, and dresses equations, distances
 * and graph windows for display. The exact solver leaves its roots unsimplified, and
 * convertSolutions is the step that simplifies, rounds or rewrites them. The scrambler changes an
 * equation only by adding the same term to both sides, so its solutions survive. The helpers above
 * the public functions hold the shared rounding, shuffling and both-sides steps.
 */
#include "problemkit/MQuadratics.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MNumber.h"
#include "math/engine/MRandomExpression.h"
#include "math/engine/MTerm.h"
#include "math/objects/MEquation.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MKitExpressions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

namespace {

// Random passes give up after this many; each pass succeeds with a fixed chance, so only a broken random
// stream would reach it.
const int kMostScramblePasses = 1000;

// 1, 2, 3 shuffled with two getStdRandom draws.
void shuffledThree(int (&order)[3])
{
    order[0] = 1;
    order[1] = 2;
    order[2] = 3;
    // The first place takes one of three numbers and the second one of the two left, which reaches
    // all six orders.
    std::swap(order[0], order[getStdRandom(0, 2, 0)]);
    std::swap(order[1], order[getStdRandom(1, 2, 0)]);
}

MExpression decimalRoundedToThousandths(double v)
{
    // A result that rounds to a whole number becomes an integer expression, so 1.99996 turns into
    // 2 and not into a decimal. The limit keeps the cast within the range of a 64-bit long.
    const double rounded = round(v, 1000);
    if (rounded == std::trunc(rounded) && std::fabs(rounded) < 9.0e18)
        return MExpression(static_cast<long>(rounded));
    return MExpression(rounded);
}

void approximateToThousandths(MExpression& e)
{
    double value = 0;
    // An expression without a decimal value, such as one that still holds a variable, stays exact.
    if (e.asDecimal(value, 0, 0))
        e = decimalRoundedToThousandths(value);
}

void addToBothSides(MExpression& left, MExpression& right, const MExpression& term)
{
    left = left + term;
    right = right + term;
}

long longValue(const MExpression& e)
{
    double value = 0;
    // The fraction is cut off toward zero, and an expression without a value counts as 0.
    return e.asDecimal(value, 0, 0) ? static_cast<long>(value) : 0;
}

} // namespace

int solveQuadratic(double& root1, double& root2, double a, double b, double c)
{
    // Checked first because both roots are divided by 2a.
    if (areEqual(a, 0))
        return 0;
    const double discriminant = b * b + (-4 * a) * c;
    if (discriminant < 0)
        return 0;
    // For 1, -5, 6 the discriminant is 1, which gives 3 and then 2. Both outputs are written even
    // when 1 is returned for a discriminant that counts as zero.
    root1 = (std::sqrt(discriminant) - b) / (2 * a);
    root2 = (-b - std::sqrt(discriminant)) / (2 * a);
    return areEqual(discriminant, 0) ? 1 : 2;
}

void solveQuadratic(MExpression& root1, MExpression& root2, const MExpression& a, const MExpression& b,
                    const MExpression& c)
{
    // Nothing is checked here: a must not be zero, as it goes straight into the denominator, and a
    // negative discriminant stays under the root.
    const MExpression root = sqrt(b * b - MExpression(4) * a * c);
    const MExpression denominator = MExpression(2) * a;
    root1 = (-b + root) / denominator;
    root2 = (-b + -root) / denominator;
}

void convertSolutions(MExpression& first, MExpression& second, int approximateRadicals, int approximateAlways,
                      int mixedNumbers)
{
    // Simplifying comes first so that a root such as sqrt(16) is already gone when containsRoot
    // looks for one that remains.
    first.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    second.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    // Only the first solution is examined, but both are rounded, so the pair is always shown in
    // the same style. This suits the two roots of one quadratic, which share their radical.
    if (approximateAlways || (approximateRadicals && first.containsRoot())) {
        approximateToThousandths(first);
        approximateToThousandths(second);
    }
    if (mixedNumbers) {
        first.changeAllFractionsToMixedNumbers(100);
        second.changeAllFractionsToMixedNumbers(100);
    }
}

void scrambleQuadraticEquation(MExpression& left, MExpression& right, const MExpression& variable,
                               const MExpression& a, const MExpression& b, const MExpression& c, int type,
                               int range, int keepLeading)
{
    right = MExpression(0);
    // Type 0 leaves before the simplification at the end, so the left side keeps its exact form.
    if (type == 0)
        return;
    const MExpression squared = a * variable * variable;
    const MExpression linear = b * variable;
    if (type == 1 && range >= 2) {
        // Starting from 1 forces the first draw. With k = 3, x^2 - 5x + 6 = 0 becomes x^2 - 5x + 9
        // = 3. A range of 1 offers no usable number, hence the condition above.
        long k = 1;
        while (k == 1)
            k = longValue(getRand(-range, range, MNumber::Integer, 1, -1, 0, 0));
        addToBothSides(left, right, MExpression(k));
    } else if (type == 2) {
        int order[3];
        shuffledThree(order);
        // The empty first entry lets the shuffled numbers 1 to 3 serve directly as indexes.
        const MExpression* terms[] = {nullptr, &squared, &linear, &c};
        bool moved = false;
        // Passes repeat until one of them moves something, and the loop then ends, so no term is
        // moved twice. Moving the constant of x^2 - 5x + 6 = 0 gives x^2 - 5x = -6.
        for (int pass = 0; pass < kMostScramblePasses && !moved; ++pass) {
            for (int term : order) {
                if (vnRand() % 100 < 50 && !(keepLeading && term == 1)) {
                    addToBothSides(left, right, -*terms[term]);
                    moved = true;
                }
            }
        }
    } else if (type == 3) {
        int order[3];
        shuffledThree(order);
        bool added = false;
        for (int pass = 0; pass < kMostScramblePasses && !added; ++pass) {
            for (int kind : order) {
                if (vnRand() % 100 >= 50)
                    continue;
                long w = -range;
                if (range > 0) {
                    // Draws from -range to range without 0, since adding 0 would change nothing.
                    do
                        w = vnRand() % (2L * range + 1) - range;
                    while (w == 0);
                }
                const bool cancels = vnRand() % 100 < 30;
                // The leading term would vanish from the left side if it were cancelled outright
                // or if w happened to be its opposite, as with a = 3 and w = -3. Such a choice is
                // skipped and does not count as an addition.
                if (keepLeading && kind == 3 && (cancels || MExpression(w) == -a))
                    continue;
                MExpression term;
                // Cancelling removes a term from the left and leaves its opposite on the right.
                // Otherwise a fresh term is added: w = 2 on the linear term turns x^2 - 5x + 6 = 0
                // into x^2 - 3x + 6 = 2x.
                if (cancels)
                    term = kind == 1 ? -c : kind == 2 ? -linear : -squared;
                else
                    term = kind == 1   ? MExpression(w)
                           : kind == 2 ? MExpression(w) * variable
                                       : MExpression(w) * variable * variable;
                addToBothSides(left, right, term);
                added = true;
            }
        }
    }
    // The steps above only chain sums together; like terms are combined here.
    left.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    right.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
}

MExpression distance(const MOrderedPair& p1, const MOrderedPair& p2)
{
    const MExpression dx = p2.m_x - p1.m_x;
    const MExpression dy = p2.m_y - p1.m_y;
    // The powers are in parentheses because ^ ranks below + in C++.
    return sqrt((dx ^ MExpression(2)) + (dy ^ MExpression(2)));
}

MExpression distanceSquared(const MOrderedPair& p1, const MOrderedPair& p2)
{
    const MExpression dx = p2.m_x - p1.m_x;
    const MExpression dy = p2.m_y - p1.m_y;
    // Leaves out the root, so the result needs no radical even where the distance itself would.
    return dx * dx + dy * dy;
}

void adjustGraphExtents(int& xMin, int& xMax, int& yMin, int& yMax)
{
    if (xMin >= 0)
        xMin = -1;
    if (xMax < 1)
        xMax = 1;
    if (yMin >= 0)
        yMin = -1;
    if (yMax < 1)
        yMax = 1;
    // Each widening pass narrows the difference by two; taking them all at once, in 64 bits, saturated.
    long xLow = xMin, xHigh = xMax, yLow = yMin, yHigh = yMax;
    // A positive difference means that the y range is the longer one, so x is widened, and the
    // other way round. For x from -1 to 10 and y from -1 to 4 it is 5 - 11 = -6, so three passes
    // stretch y to -4 to 7, which is also 11 long.
    const long difference = (yHigh - yLow) - (xHigh - xLow);
    const long passes = std::labs(difference) / 2;
    if (std::labs(difference) > 1) {
        if (difference < 0) {
            yHigh += passes;
            yLow -= passes;
        } else {
            xHigh += passes;
            xLow -= passes;
        }
    }
    // Widening can push a bound past the int range, where a plain cast would lose the value.
    auto clamp = [](long v) { return static_cast<int>(std::clamp<long>(v, INT_MIN, INT_MAX)); };
    xMin = clamp(xLow);
    xMax = clamp(xHigh);
    yMin = clamp(yLow);
    yMax = clamp(yHigh);
}

MMathList convertToFunctionNotation(MEquation equation, int useFunctionNotation, char functionLetter,
                                    char variableLetter)
{
    if (!useFunctionNotation)
        return MMathList(MMathObject(equation));
    if (variableLetter == 0) {
        // Takes the first letter found on the right side; a constant right side has none and falls
        // back to x.
        const CString letters = equation.m_right.getVars(1, 0);
        variableLetter = letters.IsEmpty() ? 'x' : letters[0];
    }
    const MExpression function(MTerm(functionLetter, 1));
    const MExpression argument(MTerm(variableLetter, 1));
    const MExpression applied(MEvaluation(function, argument, MEvaluation::atPoint));
    // The old left side is dropped and only the right side is carried over, so the equation must
    // already be solved for its dependent variable.
    return MMathList(MMathObject(MEquation(applied, equation.m_right)));
}
