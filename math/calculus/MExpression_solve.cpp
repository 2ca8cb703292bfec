// Exact solvers for one-variable equations expression = 0 by degree, and the merging of logarithms that
// prepares logarithmic equations.

#include "math/engine/MExpression.h"
#include "math/calculus/MCalculusSupport.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"

#include <algorithm>
#include <memory>

void calculus::cleanUp(MExpression& e)
{
    // The trigonometric unit is saved before the rewrites and put back last, so the result keeps
    // the unit it came with.
    const int units = e.trigUnits;
    MSimplificationOptions options;
    options.depthBudget = -1;
    e.changeFractionsToDivision();
    e.simplify(&options);
    e.checkForNumberDivision();
    e.writeWithExponents(&options);
    e.setOutputOption(units, 0);
}

namespace {

// Solutions are shown to the user, so they get the display form before they are stored.
void addCleanSolution(MExpression solution, MSolutionSet& solutions)
{
    calculus::cleanUp(solution);
    solutions.addSolution(solution, 1);
}

bool isSumOrTermOfDegree(const MExpression& e, int degree)
{
    return (e.type == ETSUM || e.type == ETTERM) && e.getDegree(0, 0) == degree;
}

bool isLogarithm(const MExpression* e)
{
    return e && e->type == ETLOG && e->children.count() == 2 && e->children[0] && e->children[1];
}

} // namespace

// Solves b*x + c = 0 as -c/b. Returns 0 when the expression does not have degree 1, 2 when b is a
// negative number, and 1 otherwise. For -2x + 6 it stores 3 and returns 2.
int MExpression::solveDegree1(MSolutionSet& solutions) const
{
    if (!isSumOrTermOfDegree(*this, 1))
        return 0;
    // pi and e stay in the coefficients, so x + pi = 0 gives -pi.
    const MExpression c = getSumOfTerms(0, 1, 1);
    MExpression b = getSumOfTerms(1, 1, 1);
    addCleanSolution(-c / b, solutions);
    MSimplificationOptions options;
    options.depthBudget = -1;
    b.simplify(&options);
    double value = 0;
    // The sign is read after simplifying b, since a coefficient collected from several terms need
    // not be a single number before that. A coefficient that is not a plain number gives 1.
    if (b.type == ETTERM && b.isNumber(1, 1) && b.asDecimal(value, 0, 0) && value < 0)
        return 2;
    return 1;
}

// Applies the quadratic formula to the collected coefficients. For x^2 - 5x + 6 the discriminant
// is 25 - 24 = 1, and the solutions are (5 + 1)/2 = 3 and (5 - 1)/2 = 2.
bool MExpression::solveDegree2(MSolutionSet& solutions) const
{
    if (!isSumOrTermOfDegree(*this, 2))
        return false;
    MExpression c = getSumOfTerms(0, 0, 0);
    MExpression b = getSumOfTerms(1, 0, 0);
    MExpression a = getSumOfTerms(2, 0, 0);
    c.basicSimplify();
    b.basicSimplify();
    a.basicSimplify();
    MExpression discriminant = b * b + -((MExpression(4L) * a) * c);
    MSimplificationOptions options;
    options.depthBudget = -1;
    discriminant.simplify(&options);
    const MExpression twoA = MExpression(2L) * a;
    const MExpression rootOfD = root(MExpression(2L), discriminant);
    addCleanSolution((-b + rootOfD) / twoA, solutions);
    addCleanSolution((-b + -rootOfD) / twoA, solutions);
    return true;
}

// Solves a*x^n + c = 0 by a single root, so it needs exactly two terms, one of them free of the
// variable. For x^4 - 16 the root of 16 is 2, and the even degree adds -2.
bool MExpression::solveDegreeN(MSolutionSet& solutions) const
{
    if (type != ETSUM || getNumTerms() != 2 || children.count() != 2 || !children[0] || !children[1])
        return false;
    const int first = children[0]->getDegree(0, 0);
    const int second = children[1]->getDegree(0, 0);
    const int n = std::max(first, second);
    // A zeroth root is meaningless.
    if (std::min(first, second) != 0 || n < 1)
        return false;
    const MExpression c = getSumOfTerms(0, 0, 0);
    const MExpression a = getSumOfTerms(n, 0, 0);
    MExpression r = root(MExpression(long(n)), -c / a);
    calculus::cleanUp(r);
    solutions.addSolution(r, 1);
    if (n % 2 == 0)
        addCleanSolution(-r, solutions);
    return true;
}

// Brings logarithms together in place and reports whether anything changed. A product moves its
// other factors into the argument, 3 * log_2(x) becoming log_2(x^3); a sum merges logarithms of
// equal base by multiplying their arguments.
bool MExpression::combineLogs()
{
    if (type == ETPRODUCT) {
        int at = 0;
        while (at < children.count() && !isLogarithm(children[at]))
            ++at;
        if (at == children.count())
            return false;
        // Removing the entry from the list does not delete the node, so ownership passes to this
        // pointer. What stays in the list is the rest of the product, which becomes the exponent.
        std::unique_ptr<MExpression> logarithm(children[at]);
        children.remove(at);
        const MExpression rest = children.count() == 0   ? MExpression(1L)
                                 : children.count() == 1 ? *children[0]
                                                         : MExpression(*this);
        MExpression* argument = logarithm->children[1];
        // The new argument is built from the old one before replace hands the old one back for
        // deletion.
        delete logarithm->children.replace(1, new MExpression(*argument ^ rest));
        becomeExpression(logarithm.get());
        markRewritten();
        return true;
    }
    if (type != ETSUM)
        return false;
    // Products go first, so that 2 * log(x) + log(3) already consists of two plain logarithms when
    // the pairs are compared.
    bool changed = false;
    for (int i = 0; i < children.count(); ++i) {
        // The call stands left of the "or" so that it runs for each product, even after an earlier
        // one has changed.
        if (children[i] && children[i]->type == ETPRODUCT)
            changed = children[i]->combineLogs() || changed;
    }
    for (int i = 0; i < children.count(); ++i) {
        MExpression* first = children[i];
        if (!isLogarithm(first))
            continue;
        for (int j = i + 1; j < children.count();) {
            MExpression* later = children[j];
            if (isLogarithm(later) && *later->children[0] == *first->children[0]) {
                *first->children[1] *= *later->children[1];
                // Deleting moves the next child to position j, which is why j does not advance in
                // this branch.
                children.deleteAt(j);
                first->markRewritten();
                changed = true;
            } else {
                ++j;
            }
        }
    }
    if (changed)
        markRewritten();
    return changed;
}

// Rewrites this expression while solving, so a caller that still needs the original must pass a
// copy. It reduces the equation to one logarithm equal to a constant and then solves argument =
// base^constant.
bool MExpression::solveLog(MSolutionSet& solutions)
{
    solutions.resetAll();
    simplify(nullptr);
    if (combineLogs())
        simplify(nullptr);
    MExpression logarithm;
    if (!findFunction(ETLOG, logarithm, 0) || !isLogarithm(&logarithm))
        return false;
    // The value goes in as the other side of the equation, 0, and comes out as what the logarithm
    // equals. For log_2(x) - 3 it becomes 3, leaving x = 2^3. A value that still contains a
    // variable cannot be used.
    MExpression value(0L);
    if (!isolate(logarithm, value) || value.countVars(1, 1) != 0)
        return false;
    const MExpression power(ETPOWER, new MExpression(*logarithm.children[0]), new MExpression(value));
    return MEquation(*logarithm.children[1], power).solve(solutions, nullptr, 1);
}

bool MExpression::getZeros(MSolutionSet& solutions, MRealInterval* interval) const
{
    return MEquation(*this, MExpression(0L)).solve(solutions, interval, 1);
}

// Collects the excluded values of all children first, then adds those this node causes itself:
// zeros of a denominator, or points where a base and its exponent are both 0. So 1/(x - 2)
// contributes 2 and x^x contributes 0.
MSolutionSet MExpression::getExcludedValues(MRealInterval* interval) const
{
    MSolutionSet excluded;
    if (type == ETILLEGAL || type == ETTERM)
        return excluded;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            excluded += children[i]->getExcludedValues(interval);
    }
    if (children.count() != 2 || !children[0] || !children[1])
        return excluded;
    // The parts' zeros are found without removing the parts' own excluded values: those are in the set
    // already, and removing them would search each part again at every level (exponential in the nesting
    // of typed text such as a tower of powers).
    if (type == ETQUOTIENT) {
        MSolutionSet zeros;
        MEquation(*children[1], MExpression(0L)).solve(zeros, interval, 0);
        excluded += zeros;
    } else if (type == ETPOWER) {
        // 0^0 arises where base and exponent vanish together.
        MSolutionSet baseZeros;
        MSolutionSet exponentZeros;
        MEquation(*children[0], MExpression(0L)).solve(baseZeros, interval, 0);
        MEquation(*children[1], MExpression(0L)).solve(exponentZeros, interval, 0);
        MExpression s;
        for (int i = 0; baseZeros.getNumber(i, s); ++i) {
            int unused = 0;
            if (exponentZeros.getMultiplicityOfNumber(s, unused))
                excluded.addSolution(s, 1);
        }
    }
    return excluded;
}
