// Numeric analysis of an expression as a real function of its one variable: zeros by Newton-Raphson from a
// grid of starting points, the horizontal asymptote of a rational function, holes and vertical asymptotes,
// and the jumps a graph must break at.

#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/calculus/MCalculusSupport.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/objects/MSolutionSet.h"

#include <cmath>
#include <utility>

namespace {

// Both Newton loops stop after this many steps, so a cycling start costs a bounded amount of work.
constexpr int maxNewtonSteps = 100;
// A step this large means the iteration is running away, not converging.
constexpr double runawayStep = 5;
// Compared with the last change in x, not with the size of the function value.
constexpr double convergedStep = 1e-8;
constexpr double maxStartingPoints = 100000;
// Jumps are probed at this distance from x and at twice this distance.
constexpr double nearby = 0.001;
// Two sides closer together than this count as meeting, so the graph is not broken there.
constexpr double minimumJump = 0.05;
// Beside a vertical asymptote neighbouring values differ by more than this.
constexpr double maximumSideChange = 25;

// True only for a finite real result, so infinities and NaN count as undefined. Callers read value
// only after true.
bool valueAt(const MExpression& f, double x, char letter, double& value)
{
    return f.evaluateAt(x, value, letter) && std::isfinite(value);
}

// Guards the division y / slope in both Newton loops.
bool isFlat(double slope)
{
    return areEqual(slope, 0, 4);
}

// The test step > 0 comes before the division. A reversed range passes with a negative quotient:
// from 1 to 0 with step 0.5 gives -2, and the search loop then has no starting point.
bool validGrid(double from, double to, double step)
{
    return std::isfinite(from) && std::isfinite(to) && std::isfinite(step) && step > 0 &&
           (to - from) / step <= maxStartingPoints;
}

// Works on a copy. Letter 0 makes realDifferentiate detect the variable, which succeeds only when
// there is exactly one. The type is tested as well as the return code, because a rule can report 1
// and still leave a destroyed tree.
MExpression derivativeOf(const MExpression& f, char letter, bool& ok)
{
    MExpression d(f);
    ok = d.realDifferentiate(letter, 0) != 0 && d.type != ETILLEGAL;
    // The slope must be evaluated in the same trigonometric unit as f, or Newton steps would mix
    // units.
    d.setOutputOption(f.trigUnits, 0);
    return d;
}

} // namespace

double calculus::roundedTo(double x, double step)
{
    // For example 2.3 with step 0.5 gives 4.6, rounded to 5, hence 2.5.
    return step > 0 ? std::round(x / step) * step : x;
}

MExpression calculus::numberNode(double value)
{
    MExpression node{MTerm(MNumber(value, 0))};
    node.status = ESUNSIMPLIFIED;
    node.setOutputOption(TUDEGREES, 0);
    return node;
}

MExpression MExpression::reciprocal() const
{
    // A complete quotient a/b is turned over to b/a directly; anything else becomes 1 divided by
    // the whole node.
    if (type == ETQUOTIENT && children.count() == 2 && children[0] && children[1])
        return *children[1] / *children[0];
    return MExpression(1L) / *this;
}

MExpression MExpression::shiftFunction(long h, long k)
{
    MExpression result(*this);
    MVar v;
    // Replacing x by x - h moves the graph right by h, and adding k moves it up: h = 2, k = 3
    // turns f(x) into f(x - 2) + 3. Without a variable only k has an effect.
    if (h != 0 && getVarEx(v, 1, 1, 0)) {
        // The pattern to replace must be the plain variable, whatever power it was found with.
        v.setPower(1);
        const MExpression x(MTerm(MNumber(1L, 0), v));
        MExpression shifted = x + MExpression(-h);
        calculus::cleanUp(shifted);
        result.substitute(x, shifted);
    }
    if (k != 0)
        result = result + MExpression(k);
    return result;
}

// Only the starting points are confined to [from, to] and to values within yLimit of 0. False
// means a bad grid or no derivative, and zeros is then untouched; true with an empty set means
// that no start converged.
bool MExpression::getApproximateZeros(MSolutionSet& zeros, double from, double to, double roundTo, double step,
                                      double yLimit)
{
    if (!validGrid(from, to, step))
        return false;
    bool ok = false;
    const MExpression derivative = derivativeOf(*this, 0, ok);
    if (!ok)
        return false;
    zeros.resetAll();
    // The small addition keeps the last grid point when the division falls just short: 0.3 / 0.1
    // is slightly below 3 in floating point and would otherwise floor to 2.
    const long count = long(std::floor((to - from) / step + 1e-9));
    for (long i = 0; i <= count; ++i) {
        // Computed from the index rather than accumulated, so rounding errors do not build up
        // along the grid.
        const double x0 = from + double(i) * step;
        double y0 = 0;
        if (!valueAt(*this, x0, 0, y0) || y0 < -yLimit || y0 > yLimit)
            continue;
        double x = x0;
        double previous = x0;
        for (int n = 0; n < maxNewtonSteps; ++n) {
            double y = 0;
            double slope = 0;
            if (!valueAt(*this, x, 0, y) || !valueAt(derivative, x, 0, slope) || isFlat(slope))
                break;
            // For x^2 - 4 from x = 3: y = 5, slope = 6, so x becomes about 2.167; the change 0.833
            // is neither converged nor runaway, and the loop goes on.
            x -= y / slope;
            const double change = std::fabs(x - previous);
            if (change <= convergedStep) {
                // Neighbouring starts often reach the same zero; rounding makes their results
                // equal numbers when they are added.
                zeros.addSolution(calculus::numberNode(calculus::roundedTo(x, roundTo)), 1);
                break;
            }
            // Written as a negation so that a NaN change also ends the run.
            if (!(change < runawayStep))
                break;
            previous = x;
        }
    }
    return true;
}

// Mode 0 iterates until a step is within tolerance. A positive mode takes exactly that many steps
// and ignores tolerance, so it must not exceed maxNewtonSteps. x is updated in place and keeps its
// last iterate even when the result is false.
bool MExpression::useNewtonRaphsonMethod(MExpression& derivative, double& x, double tolerance, int mode)
{
    double previous = x;
    for (int n = 1; n <= maxNewtonSteps; ++n) {
        double y = 0;
        double slope = 0;
        if (!valueAt(*this, x, 0, y) || !valueAt(derivative, x, 0, slope) || isFlat(slope))
            return false;
        x -= y / slope;
        const double change = std::fabs(x - previous);
        if (!(change < runawayStep))
            return false;
        if (mode == 0 && change <= tolerance)
            return true;
        if (mode > 0 && n == mode)
            return true;
        previous = x;
    }
    return false;
}

bool MExpression::useNewtonRaphsonMethod(double& x, char letter, double tolerance)
{
    bool ok = false;
    MExpression derivative = derivativeOf(*this, letter, ok);
    return ok && useNewtonRaphsonMethod(derivative, x, tolerance, 0);
}

// Returns 1 with value set, -1 for a rational function without such an asymptote (constants
// included), and 0 when the parts are not polynomials. value is written only with 1.
int MExpression::getHorizontalAsymptote(MExpression& value) const
{
    MExpression f(*this);
    calculus::cleanUp(f);
    MExpression denominator(1L);
    if (f.type == ETQUOTIENT && f.children.count() == 2 && f.children[1])
        denominator = *f.children[1];
    MExpression numerator(f);
    numerator.removeDenominator();
    if (!numerator.isPolynomial() || !denominator.isPolynomial())
        return 0;
    const int n = numerator.getDegree(0, 0);
    const int m = denominator.getDegree(0, 0);
    if ((n == 0 && m == 0) || m < n)
        return -1;
    if (n < m) {
        value = MExpression(0L);
        return 1;
    }
    // Both degrees equal n here, so the leading parts decide: (6x^2 + 1)/(2x^2 - 5) gives
    // 6x^2/(2x^2), that is 3.
    MExpression ratio = numerator.getSumOfTerms(n, 1, 1) / denominator.getSumOfTerms(n, 1, 1);
    calculus::cleanUp(ratio);
    value = ratio;
    return 1;
}

bool MExpression::getDiscontinuities(MSolutionSet& holes, MSolutionSet& asymptotes,
                                     MRealInterval* interval) const
{
    if (countVars(1, 1) == 0)
        return true;
    MExpression s(*this);
    s.basicSimplify();
    MSimplificationOptions options;
    options.depthBudget = -1;
    s.factor(&options);
    MExpression denominator(1L);
    if (s.type == ETQUOTIENT && s.children.count() == 2 && s.children[1])
        denominator = *s.children[1];
    MExpression numerator(s);
    numerator.removeDenominator();

    MSolutionSet denominatorZeros;
    if (denominator.countVars(1, 1) == 1)
        denominator.getZeros(denominatorZeros, interval);
    // Taken from the expression as given, while the denominator above is that of the simplified,
    // factored copy. A cancelled factor therefore shows up only here.
    MSolutionSet excluded = getExcludedValues(interval);
    if (denominatorZeros.getMeaning() != MSolutionSet::listed || excluded.getMeaning() != MSolutionSet::listed)
        return false;
    if (denominatorZeros.count() == 0 && excluded.count() == 0)
        return true;

    MSolutionSet numeratorZeros;
    const bool solved = numerator.countVars(1, 1) != 0 && numerator.getZeros(numeratorZeros, interval);
    // A constant numerator also lands here. Instead of solving, each candidate point is put into
    // the numerator.
    if (!solved) {
        numeratorZeros = MSolutionSet();
        const MSolutionSet candidates = denominatorZeros + excluded;
        MExpression c;
        for (int i = 0; i < candidates.count(); ++i) {
            if (!candidates.getNumber(i, c))
                return false;
            MExpression atC = numerator.evaluateAt(c);
            if (atC == MExpression(0L))
                numeratorZeros.addSolution(c, 1);
        }
    }
    if (numeratorZeros.getMeaning() != MSolutionSet::listed)
        return false;
    numeratorZeros.purgeImaginarySolutions();
    denominatorZeros.purgeImaginarySolutions();
    excluded.purgeImaginarySolutions();

    // An asymptote is excluded, still a denominator zero after simplification, and not a numerator
    // zero; other excluded points are holes. (x^2 - 1)/(x - 1) reduced to x + 1 has a hole at 1,
    // while 1/(x - 2) has an asymptote at 2.
    asymptotes = intersect(denominatorZeros, excluded) - numeratorZeros;
    holes = excluded - asymptotes;
    holes.m_noSolutionText = "None";
    asymptotes.m_noSolutionText = "None";
    return true;
}

// A jump needs x undefined, both neighbours defined and clearly apart, and the requested side
// settled. |x|/x passes at 0 with -1 and 1; 1/x fails, as its values 1000 and 500 on the right
// differ by more than maximumSideChange.
bool MExpression::hasJumpDiscontinuityAt(double x, char letter, MSide side)
{
    double value = 0;
    if (valueAt(*this, x, letter, value))
        return false;
    double left1 = 0;
    double right1 = 0;
    if (!valueAt(*this, x - nearby, letter, left1) || !valueAt(*this, x + nearby, letter, right1) ||
        std::fabs(left1 - right1) < minimumJump)
        return false;
    auto sidePasses = [&](double direction, double first) {
        double second = 0;
        return valueAt(*this, x + direction * 2 * nearby, letter, second) &&
               std::fabs(second - first) <= maximumSideChange;
    };
    switch (side) {
    case MSideLeft:
        return sidePasses(-1, left1);
    case MSideRight:
        return sidePasses(1, right1);
    case MSideBoth: {
        double left2 = 0;
        if (!sidePasses(1, right1))
            return false;
        // The right side must pass, but an undefined second sample on the left is accepted.
        return !valueAt(*this, x - 2 * nearby, letter, left2) || sidePasses(-1, left1);
    }
    default:
        return false;
    }
}

// leftEnd and rightEnd are written only when the result is true. After the swap, left means the
// smaller x.
bool MExpression::isDiscontinuousBetween(double a, double b, char letter, MPointType& leftEnd,
                                         MPointType& rightEnd)
{
    if (a > b)
        std::swap(a, b);
    double value = 0;
    if (hasJumpDiscontinuityAt(b, letter, MSideLeft) && valueAt(*this, a, letter, value)) {
        leftEnd = MPointOpen;
        rightEnd = MPointNone;
        return true;
    }
    if (hasJumpDiscontinuityAt(a, letter, MSideRight) && valueAt(*this, b, letter, value)) {
        leftEnd = MPointNone;
        rightEnd = MPointOpen;
        return true;
    }
    // Alternates with isDiscontinuousBetween down the tree, so a step function nested in another
    // expression is found too.
    return containsBasicFunctionWithJump(a, b, letter, leftEnd, rightEnd);
}

bool MExpression::containsBasicFunctionWithJump(double a, double b, char letter, MPointType& leftEnd,
                                                MPointType& rightEnd)
{
    if (type == ETGREATESTINTEGER) {
        double fa = 0;
        double fb = 0;
        if (!valueAt(*this, a, letter, fa) || !valueAt(*this, b, letter, fb) || areEqual(fa, fb, 4))
            return false;
        leftEnd = MPointNone;
        rightEnd = MPointNone;
        const MExpression* argument = children.count() > 0 ? children[0] : nullptr;
        double ga = 0;
        double gb = 0;
        if (!argument || !valueAt(*argument, a, letter, ga) || !valueAt(*argument, b, letter, gb))
            return true;
        // The end whose value lies nearer its argument is closed. For floor(x) from 0.9 to 1.1 the
        // gaps are 0.9 and 0.1, so the right end is closed; for floor(-x) they are 0.1 and 0.9, so
        // the left one is.
        if (std::fabs(fb - gb) > std::fabs(fa - ga)) {
            leftEnd = MPointClosed;
            rightEnd = MPointOpen;
        } else {
            leftEnd = MPointOpen;
            rightEnd = MPointClosed;
        }
        return true;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->isDiscontinuousBetween(a, b, letter, leftEnd, rightEnd))
            return true;
    }
    return false;
}

MExpression floor(const MExpression& argument)
{
    return MExpression(ETGREATESTINTEGER, new MExpression(argument));
}
