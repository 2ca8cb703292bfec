/*
 * Decides whether two expression trees count as the same answer under ever looser rules: reordered
 * sums and products, then sign changes that cancel, then added zeros. Each looser test falls back
 * on the stricter one before it. equalButOrderAndSigns and isOppositeAnyOrder call each other down
 * the tree, one finding equal parts and the other negated ones. The remaining methods ask whether
 * a tree contains, can substitute or divides another, and sample random points to judge constancy
 * and equivalence.
 */
#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "math/engine/MExpressionCompare.h"
#include "math/engine/MVar.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/objects/MEvaluation.h"
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MMatrix.h"
#include "math/objects/MSummation.h"
#include "math/objects/MVectorVar.h"

#include <vector>

namespace {

using engine::bothEqual;

// The exponent as a real integer (no variables, pi and e included; no i), or false.
bool realIntegerExponent(const MExpression& exponent, long& n)
{
    if (exponent.type != ETTERM || exponent.term.getVariables().count() != 0)
        return false;
    const MNumber coef = exponent.term.getCoef();
    return coef.getType() == MNumber::Integer && !coef.isImaginary() && exponent.term.isInteger(n);
}

// Greedy matching: each child of a, in order, takes the first remaining child of b it accepts. accept
// tells whether the pair matches and whether it counts a sign change.
template <typename Accept>
bool matchChildren(const MExpression& a, const MExpression& b, int& signChanges, Accept accept)
{
    // The count has meaning only when the match succeeds, as a failure can leave it part way.
    signChanges = 0;
    if (a.children.count() != b.children.count())
        return false;
    // Children of b are struck off as they are used, so x + x does not match x + y by taking x
    // twice.
    std::vector<const MExpression*> remaining;
    for (int j = 0; j < b.children.count(); ++j)
        remaining.push_back(b.children[j]);
    for (int i = 0; i < a.children.count(); ++i) {
        bool found = false;
        for (auto it = remaining.begin(); it != remaining.end(); ++it) {
            bool changesSign = false;
            if (accept(*a.children[i], **it, changesSign)) {
                signChanges += changesSign ? 1 : 0;
                remaining.erase(it);
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    return true;
}

// Factors may pair as equal or as negated. (x - 1)(y - 2) against (1 - x)(2 - y) reports 2
// changes; callers read the parity, even for equal products and odd for opposite ones.
bool matchProductFactors(const MExpression& a, const MExpression& b, int& signChanges)
{
    return matchChildren(a, b, signChanges,
                         [](const MExpression& x, const MExpression& y, bool& changesSign) {
                             changesSign = x.isOppositeAnyOrder(y);
                             return changesSign || x.equalButOrderAndSigns(y);
                         });
}

// A sum or product left with one child becomes that child.
void collapseSingleChild(MExpression& e)
{
    if ((e.type == ETSUM || e.type == ETPRODUCT) && e.children.count() == 1)
        e.becomeChild(0);
}

} // namespace

// Ignores the order of children in sums and products at every depth it reaches through children.
// The kinds must agree first, so x and a one-child sum of x differ here.
bool MExpression::equalButDifferentOrder(const MExpression& o) const
{
    if (type != o.type)
        return false;
    if (treeEqualExact(o))
        return true;
    int unused = 0;
    switch (type) {
    case ETSUM:
    case ETPRODUCT:
        return matchChildren(*this, o, unused, [](const MExpression& x, const MExpression& y, bool&) {
            return x.equalButDifferentOrder(y);
        });
    case ETTERM:
        return term == o.term;
    case ETMATRIX:
        return bothEqual(matrix, o.matrix);
    case ETSUMMATION:
        return bothEqual(summation, o.summation);
    case ETEVALUATION:
        return bothEqual(evaluation, o.evaluation);
    case ETINTEGRAL:
        return bothEqual(integral, o.integral);
    case ETVECTORVAR:
        return vectorVar && o.vectorVar && areSameVariable(vectorVar->getVar(), o.vectorVar->getVar()) &&
               vectorVar->getName() == o.vectorVar->getName();
    case ETVECTOR2D:
        return vector2D && o.vector2D && vector2D->getComponents() == o.vector2D->getComponents();
    case ETVECTOR3D:
        return vector3D && o.vector3D && vector3D->getComponents() == o.vector3D->getComponents();
    case ETILLEGAL:
        return false;
    // In the other kinds a child's place has meaning, so children pair by index: 2^3 does not
    // match 3^2.
    default:
        if (children.count() != o.children.count())
            return false;
        for (int j = 0; j < children.count(); ++j) {
            if (!children[j]->equalButDifferentOrder(*o.children[j]))
                return false;
        }
        return true;
    }
}

// Accepts what equalButDifferentOrder accepts, plus pairs whose sign changes cancel. Kinds without
// a case below have no further form to try and fail once that first test has.
bool MExpression::equalButOrderAndSigns(const MExpression& o) const
{
    if (type != o.type)
        return false;
    if (equalButDifferentOrder(o))
        return true;
    int signChanges = 0;
    switch (type) {
    // Only a positive whole exponent gets this looser test. (x - 1)^2 matches (1 - x)^2 because 2
    // is even; with exponent 3 the bases must match with no sign left over.
    case ETPOWER: {
        long n = 0;
        if (children.count() != 2 || o.children.count() != 2 || !realIntegerExponent(*children[1], n) ||
            n <= 0)
            return false;
        if (!children[1]->equalButOrderAndSigns(*o.children[1]))
            return false;
        if (children[0]->equalButOrderAndSigns(*o.children[0]))
            return true;
        return n % 2 == 0 && children[0]->isOppositeAnyOrder(*o.children[0]);
    }
    case ETQUOTIENT:
        if (children.count() != 2 || o.children.count() != 2)
            return false;
        if (children[0]->equalButOrderAndSigns(*o.children[0]) &&
            children[1]->equalButOrderAndSigns(*o.children[1]))
            return true;
        // Negating both parts keeps the value: (x - 1)/(2 - y) matches (1 - x)/(y - 2).
        return children[0]->isOppositeAnyOrder(*o.children[0]) &&
               children[1]->isOppositeAnyOrder(*o.children[1]);
    // Parity is no help in a sum, where negating two children changes the value, so each pair must
    // match outright.
    case ETSUM:
        return matchChildren(*this, o, signChanges, [](const MExpression& x, const MExpression& y, bool&) {
            return x.equalButOrderAndSigns(y);
        });
    case ETPRODUCT:
        return matchProductFactors(*this, o, signChanges) && signChanges % 2 == 0;
    default:
        return false;
    }
}

// The kinds must agree here too, so a product of -1 and x + 1 is not seen as the opposite of the
// sum x + 1.
bool MExpression::isOppositeAnyOrder(const MExpression& o) const
{
    if (type != o.type)
        return false;
    int signChanges = 0;
    switch (type) {
    // An odd power passes the sign of its base through: (x - 1)^3 is the opposite of (1 - x)^3. An
    // even power would swallow it.
    case ETPOWER: {
        long n = 0;
        if (children.count() != 2 || o.children.count() != 2 || !realIntegerExponent(*children[1], n) ||
            n < 1 || n % 2 == 0)
            return false;
        return children[1]->equalButOrderAndSigns(*o.children[1]) &&
               children[0]->isOppositeAnyOrder(*o.children[0]);
    }
    case ETTERM:
        return term == -o.term;
    case ETQUOTIENT:
        if (children.count() != 2 || o.children.count() != 2)
            return false;
        // Just one part may be negated, as two negations cancel. Once the numerators are opposite,
        // the denominators alone decide.
        if (children[0]->isOppositeAnyOrder(*o.children[0]))
            return children[1]->equalButOrderAndSigns(*o.children[1]);
        if (children[1]->isOppositeAnyOrder(*o.children[1]))
            return children[0]->equalButOrderAndSigns(*o.children[0]);
        return false;
    case ETPRODUCT:
        return children.count() > 0 && matchProductFactors(*this, o, signChanges) && signChanges % 2 == 1;
    // Every child must be negated: x - 1 against 1 - x pairs x with -x and -1 with 1.
    case ETSUM:
        return matchChildren(*this, o, signChanges, [](const MExpression& x, const MExpression& y, bool&) {
            return x.isOppositeAnyOrder(y);
        });
    default:
        return false;
    }
}

// Only zeros in o are forgiven, so the direction matters: x accepts x + 0 as o, but x + 0 does not
// accept x.
bool MExpression::equalButMissingPlusZero(const MExpression& o) const
{
    if (!o.containsTerm(MTerm(0)))
        return equalButOrderAndSigns(o);
    if (o.type == ETSUM) {
        MExpression cleaned(o);
        bool changed = false;
        // Each pass removes one zero child; the bound keeps a rule that misreports from looping.
        for (int pass = 0; pass <= o.children.count() && cleaned.type == ETSUM && cleaned.checkForZeroChild();
             ++pass)
            changed = true;
        // x + 0 is cleaned to a one-child sum and then to x, so that its kind can agree with a
        // plain x before the comparison starts over.
        if (changed) {
            collapseSingleChild(cleaned);
            return equalButMissingPlusZero(cleaned);
        }
        // No zero child at the top: the zeros lie deeper and the pairwise walk below reaches them.
    }
    if (type != o.type || type == ETILLEGAL || children.count() != o.children.count())
        return false;
    if (children.count() == 0)
        return equalButOrderAndSigns(o);
    // Children pair by position on this path: x/2 accepts (x + 0)/2 by way of the numerators.
    for (int j = 0; j < children.count(); ++j) {
        if (!children[j]->equalButMissingPlusZero(*o.children[j]))
            return false;
    }
    return true;
}

// Looks for a whole term equal to t, coefficient included, so 2x does not contain x. A null
// matrix, integral or similar object contains nothing.
bool MExpression::containsTerm(const MTerm& t) const
{
    switch (type) {
    case ETTERM:
        return term == t;
    case ETMATRIX:
        return matrix && matrix->containsTerm(t);
    case ETSUMMATION:
        return summation && summation->containsTerm(t);
    case ETEVALUATION:
        return evaluation && evaluation->containsTerm(t);
    case ETINTEGRAL:
        return integral && integral->containsTerm(t, 0);
    case ETVECTOR2D:
        return vector2D && vector2D->containsTerm(t);
    case ETVECTOR3D:
        return vector3D && vector3D->containsTerm(t);
    default:
        for (int j = 0; j < children.count(); ++j) {
            if (children[j]->containsTerm(t))
                return true;
        }
        return false;
    }
}

// Runs the real substitution on a scratch copy, with 1 as the value, and keeps only its result;
// this tree stays as it was.
bool MExpression::canSubstitute(const MExpression& pattern) const
{
    MExpression copy(*this);
    return copy.substitute(pattern, MExpression(1));
}

// Answers without copying the tree. It descends through children only, so it does not look inside
// a matrix or integral as containsTerm does.
bool MExpression::fastCanSubstitute(const MExpression& pattern) const
{
    if (*this == pattern)
        return true;
    if (type == ETTERM) {
        if (pattern.type != ETTERM)
            return false;
        // A pattern of 1 or -1 counts only where it equals the whole node, which the first test
        // has already covered.
        if (pattern.term.isValueUnsimplified(1) || pattern.term.isValueUnsimplified(-1))
            return false;
        return dividesEvenly(term, pattern.term);
    }
    for (int j = 0; j < children.count(); ++j) {
        if (children[j]->fastCanSubstitute(pattern))
            return true;
    }
    return false;
}

// Numerators and denominators are tested apart: x/2 divides x^2/4, as the GCF of x and x^2 is x
// and that of 2 and 4 is 2.
bool MExpression::divides(const MExpression& o) const
{
    MExpression numerator, denominator, otherNumerator, otherDenominator;
    separateQuotient(numerator, denominator);
    o.separateQuotient(otherNumerator, otherDenominator);
    const MExpression one(1);
    if (!(numerator == one) && !(GCF(numerator, otherNumerator) == numerator))
        return false;
    if (denominator == one)
        return true;
    return GCF(denominator, otherDenominator) == denominator;
}

// Takes the value at the first of up to five random points that evaluates, then compares that
// number with the tree at ten more. A tree that evaluates at none of the five is reported as not
// constant.
bool MExpression::isConstant() const
{
    MExpression copy(*this);
    for (int draw = 0; draw < 5; ++draw) {
        const double x = getRandom(-10000, 10000, 0) / 100.0;
        double value = 0;
        if (copy.evaluateAt(x, value, 0))
            return areFunctionallyEquivalent(MExpression(value), copy);
    }
    return false;
}

// True means that no sampled point told the two apart. Points where either side has no value are
// passed over, so two trees that never evaluate together also give true.
bool areFunctionallyEquivalent(MExpression a, MExpression b)
{
    for (int point = 0; point < 10; ++point) {
        // Five points in hundredths from -100 to 100, then five whole numbers from -20 to 20.
        const double x = point < 5 ? getRandom(-10000, 10000, 0) / 100.0 : double(getRandom(-20, 20, 0));
        double va = 0, vb = 0;
        if (a.evaluateAt(x, va, 0) && b.evaluateAt(x, vb, 0) && !areWithinThreshold(va, vb, 1e-06))
            return false;
    }
    return true;
}
