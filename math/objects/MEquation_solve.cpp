// Exact real solving of an equation: factor left - right and hand each factor to the solver for its form.

#include "math/objects/MEquation.h"

#include "core/VnDepthGuard.h"
#include "math/objects/MSolutionSet.h"

#include <cmath>
#include <memory>

namespace {

// The reductions of absolute values, radicals, exponentials and logarithms solve new equations; each
// removes one function, but a hostile tree must still meet a bound.
struct EquationSolving : VnDepthLimits
{
    static constexpr int maxDepth = 24;
    static constexpr long maxEntries = 4096;
};

// The equation solvers accept a candidate that agrees to this many digits.
constexpr double solutionTolerance = 1e-11;

// An empty set that counts multiplicities the same way as the pattern, so that adding it to or
// subtracting it from the caller's set uses one convention. The pattern's solutions are not
// copied.
MSolutionSet setLike(const MSolutionSet& pattern)
{
    MSolutionSet set;
    set.useMultiplicities(pattern.usesMultiplicities() ? 1 : 0);
    return set;
}

bool holdsTrigFunction(const MExpression& factor)
{
    MExpression found;
    for (int kind : {ETSIN, ETCOS, ETTAN, ETCSC, ETSEC, ETCOT}) {
        if (factor.findFunction(kind, found, 1))
            return true;
    }
    return false;
}

// The caller treats the two negative outcomes differently: noSolver lets it go on to the
// trigonometric solver, while failed ends the whole solve.
enum class FunctionSolving
{
    noSolver,
    failed,
    solved
};

// Solves a factor that is not a polynomial by the first function holding the variable.
FunctionSolving solveByFunction(const MExpression& factor, MSolutionSet& solutions)
{
    auto outcome = [](bool solved) { return solved ? FunctionSolving::solved : FunctionSolving::failed; };
    MExpression found;
    MExpression work(factor);
    // The order of these tests decides which solver gets a factor holding several functions:
    // logarithm, then power, root and absolute value. The first match is final, and its failure
    // does not lead to a try with the next.
    if (factor.findFunction(ETLOG, found, 1))
        return outcome(work.solveLog(solutions));
    // A power of a trigonometric function (sin(x)^2) is no exponential equation: its exponent is constant.
    if (factor.findFunction(ETPOWER, found, 1) &&
        !(holdsTrigFunction(factor) && found.children.count() == 2 && found.children[1] &&
          found.children[1]->countVars(1, 1) == 0))
        return outcome(factor.solveExponential(solutions));
    if (factor.findFunction(ETROOT, found, 1))
        return outcome(factor.solveRadical(solutions));
    if (factor.findFunction(ETABS, found, 1))
        return outcome(factor.solveAbs(solutions));
    // A factor such as sin(x)^2 gets here because its power was passed over above; the caller then
    // tries it as a trigonometric equation.
    return FunctionSolving::noSolver;
}

} // namespace

bool MEquation::solve(MSolutionSet& solutions, MRealInterval* interval, int removeExcluded) const
{
    return realSolve(solutions, interval, removeExcluded);
}

// Collects the zeros of each factor of left - right in solutions. The set is untouched when the
// depth limit or the variable count stops the work, but a later failure can leave it holding the
// solutions of earlier factors, so its content counts only when the result is true.
bool MEquation::realSolve(MSolutionSet& solutions, MRealInterval* interval, int removeExcluded) const
{
    const VnDepthGuard<EquationSolving> guard;
    if (guard.pastLimit())
        return false;
    // Both working sets take their multiplicity setting from the caller's set before that set is
    // reset.
    MSolutionSet factorSolutions = setLike(solutions);
    MSolutionSet rejected = setLike(solutions);
    MExpression d = m_left - m_right;
    if (d.countVars(1, 1) != 1)
        return false;
    solutions.resetAll();
    d.simplifyExpression(SIQUOTIENTOFPRODUCTS, nullptr, 0);
    // A quotient is zero only where its numerator is, so the denominator is dropped. The numerator
    // is copied out first because it is a child of d, the very object being assigned. Zeros of the
    // dropped denominator are dealt with by the exclusion step at the end, which works from the
    // original sides.
    if (d.type == ETQUOTIENT && d.children.count() == 2 && d.children[0]) {
        MExpression numerator(*d.children[0]);
        d = numerator;
    }
    // Factoring runs on a copy; d itself is needed again after the loop for the test against zero.
    MExpression factorSource(d);
    const int count = factorSource.countFactors();
    if (count < 1)
        return false;
    std::unique_ptr<MExpression[]> factors(new MExpression[std::size_t(count)]);
    factorSource.getFactors(factors.get());
    for (int i = 0; i < count; ++i) {
        const MExpression& f = factors[std::size_t(i)];
        // The set is shared by all passes, so without this reset the solutions of the previous
        // factor would be added again.
        factorSolutions.resetAll();
        const int degree = f.getDegree(0, 0);
        // A constant factor, such as the 3 in 3(x - 1), contributes no solutions.
        if (degree == 0)
            continue;
        if (degree == 1) {
            f.solveDegree1(factorSolutions);
        } else if (degree == 2) {
            if (!f.solveDegree2(factorSolutions))
                return false;
        } else if (degree >= 3 && f.type == ETTERM) {
            // A lone power such as x^5 is zero only at 0, and its degree, here 5, is the
            // multiplicity.
            factorSolutions.addSolution(MExpression(0L), degree);
        } else if (degree >= 3 && f.getNumTerms() == 2) {
            // Two-term factors such as x^3 - 8 go here. Longer ones of degree 3 or more fall
            // through to the function tests and fail if none applies.
            if (!f.solveDegreeN(factorSolutions))
                return false;
        } else if (const FunctionSolving outcome = solveByFunction(f, factorSolutions);
                   outcome != FunctionSolving::noSolver) {
            if (outcome == FunctionSolving::failed)
                return false;
            // Removing a radical or logarithm can introduce values that do not solve the equation,
            // so candidates are tested in the original sides, not in the factor. When the set is
            // not a plain list the check returns false and the set is kept as it is.
            if (checkSolutions(factorSolutions, rejected))
                factorSolutions -= rejected;
        } else if (holdsTrigFunction(f)) {
            factorSolutions.resetAll();
            // The angle unit is read from the left side alone.
            if (!f.solveTrig(factorSolutions, m_left.usingDegrees() ? 1 : 0))
                return false;
            // General solutions are families; only their members in an interval can be checked.
            if (interval) {
                factorSolutions.restrictToInterval(*interval);
                if (checkSolutions(factorSolutions, rejected))
                    factorSolutions -= rejected;
            }
        } else {
            // One factor without a solver fails the whole equation, since the list could otherwise
            // lack solutions.
            return false;
        }
        solutions += factorSolutions;
    }
    // A difference that simplifies to 0, as for x + x = 2x, holds for every real number. This has
    // to come before the exclusion below, so that undefined points are taken out of the full set
    // of reals.
    if (d.isValue(0))
        solutions.setMeaning(MSolutionSet::allReals);
    if (removeExcluded)
        solutions -= getExcludedValues();
    return true;
}

// Solves into a local set, so the caller's solution is not written when the equation has no
// solution, several, or all reals.
bool MEquation::solve(MExpression& solution, MRealInterval* interval, int removeExcluded) const
{
    MSolutionSet solutions;
    if (!realSolve(solutions, interval, removeExcluded) || solutions.getMeaning() != MSolutionSet::listed ||
        solutions.count() != 1)
        return false;
    return solutions.getNumber(0, solution);
}

// Substitutes each candidate into both original sides and compares them, first as trees and then
// as decimals. rejected is emptied even when the result is false.
bool MEquation::checkSolutions(const MSolutionSet& candidates, MSolutionSet& rejected) const
{
    rejected.resetAll();
    const MExpression d = m_left - m_right;
    if (candidates.getMeaning() != MSolutionSet::listed || d.countVars(1, 1) != 1)
        return false;
    const char letter = d.getVar();
    MExpression candidate;
    for (int i = 0; candidates.getNumber(i, candidate); ++i) {
        MExpression left(m_left);
        MExpression right(m_right);
        left.substitute(letter, candidate, 0);
        right.substitute(letter, candidate, 0);
        // An exact match is accepted without needing a decimal value.
        if (left.treeEqualExact(right))
            continue;
        double leftValue = 0;
        double rightValue = 0;
        // A side without a decimal value, such as a root of a negative number, rejects the
        // candidate. The tolerance is an absolute difference: 2 and 2.0000000001 differ by 1e-10
        // and are rejected.
        if (!left.asDecimal(leftValue, 0, 0) || !right.asDecimal(rightValue, 0, 0) ||
            std::fabs(leftValue - rightValue) >= solutionTolerance)
            rejected.addSolution(candidate, 1);
    }
    return true;
}

// Joins the excluded values of both sides as stored, before any cancellation in their difference
// could hide them.
MSolutionSet MEquation::getExcludedValues() const
{
    MSolutionSet excluded = m_left.getExcludedValues(nullptr);
    excluded += m_right.getExcludedValues(nullptr);
    return excluded;
}
