// Small queries and rewrites shared by the simplifier, the solver, the calculus code and the generators.

#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"

#include <memory>

namespace {

// Marks the node and its whole subtree, leaves included, skipping empty child slots.
void setStatusOfOperatorNodes(MExpression& node)
{
    node.markRewritten();
    for (int i = 0; i < node.children.count(); ++i) {
        if (MExpression* child = node.children[i])
            setStatusOfOperatorNodes(*child);
    }
}

// getPower is called on a copy, so whatever it does to the term never reaches the caller's const
// one.
long powerOf(const MTerm& term, char letter)
{
    MTerm copy(term);
    return copy.getPower(letter);
}

// The exponent of a power becomes (-1) * exponent.
void negateExponent(MExpression& power)
{
    // Swapping in a null detaches the exponent without deleting it, so the new product can own the
    // same node. The slot is empty only until the next line: x^3 ends up as x^((-1) * 3).
    MExpression* exponent = power.children.replace(1, nullptr);
    power.children.replace(1, new MExpression(ETPRODUCT, new MExpression(-1L), exponent));
    power.markRewritten();
}

// a + b becomes a + b(-1), unsimplified.
MExpression withSecondSummandNegated(const MExpression& sum)
{
    // Only the second child is negated, so this is a conjugate just for sums of exactly two
    // summands. Both callers test the child count first.
    MExpression conjugate(sum);
    *conjugate.children[1] *= g_ExpNum_Neg_1;
    conjugate.markRewritten();
    return conjugate;
}

// Says whether 1/base^exponent may be written as base^(-exponent) by negateExponent. The base must
// be a bare variable, with i and e accepted, and the exponent must not be a sum: x^n passes,
// x^(n+1) and (2x)^n do not.
bool hasMovableExponent(const MExpression& power)
{
    return power.children.count() == 2 && power.children[0] && power.children[0]->isLoneVariable(1, 1) &&
           power.children[1]->type != ETSUM;
}

} // namespace

// True for a term that is one variable to the first power with coefficient 1: x passes, while 2x,
// x^2, xy and pi do not. allowI also lets the imaginary unit through, and eIsVariable decides
// whether e counts as a variable.
bool MExpression::isLoneVariable(int allowI, int eIsVariable) const
{
    if (type != ETTERM)
        return false;
    // Term equality simplifies both sides, so a typed "i" (still the letter) counts as well.
    static const MTerm imaginaryUnit = [] {
        // Built and simplified once, on the first call that gets here, then reused by later calls.
        MTerm unit(MNumber(1L, 1));
        unit.simplify(0);
        return unit;
    }();
    if (allowI && term == imaginaryUnit)
        return true;
    const MVariableList& vars = term.getVariables();
    MVar highest;
    return term.getCoef().isValueUnsimplified(1) && !term.isImaginary() && vars.count() == 1 &&
           vars.at(0).getLetter() != MVar::PI && term.getMaxPowerEx(highest, eIsVariable ? 0 : 1) &&
           highest.getPower() == 1;
}

bool MExpression::getNumerator(MExpression& out)
{
    if (type != ETQUOTIENT || !children[0])
        return false;
    // out must not be this node or one inside it, because its tree is destroyed before the child
    // is copied. When the answer is false, out has not been touched.
    out.destroyTree();
    children[0]->copySelf(&out);
    return true;
}

bool MExpression::getDenominator(MExpression& out)
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[1])
        return false;
    out.destroyTree();
    children[1]->copySelf(&out);
    return true;
}

// Collects the coefficients of the terms of one degree: for 3x^2 + 5x + 2 and degree 1 the result
// is 5. A negative degree gives 0.
MExpression MExpression::getSumOfTerms(int degree, int piIsConstant, int eIsConstant) const
{
    if (degree < 0)
        return MExpression(0L);
    MExpression c(*this);
    if (c.type == ETTERM && c.getDegree(piIsConstant, eIsConstant) == degree)
        return MExpression(c.term.getNonVarPart(!piIsConstant, !eIsConstant));
    MExpression sum(0L);
    if (c.type == ETSUM) {
        for (int i = 0; i < c.children.count(); ++i) {
            MExpression* child = c.children[i];
            if (!child || child->getDegree(piIsConstant, eIsConstant) != degree)
                continue;
            // The flags go in as e, then pi, the reverse of the order getDegree takes. The
            // stripping changes the child inside c itself, which the last line of this method
            // relies on.
            child->removeAllVariables(eIsConstant, piIsConstant);
            sum = sum + *child;
        }
    }
    // The degree is measured after the loop has stripped the matching children. For 3x^2 + 5x and
    // degree 2, c is 3 + 5x by now, of degree 1, so the collected 3 is returned and not c.
    return c.getDegree(piIsConstant, eIsConstant) == degree ? c : sum;
}

// Only terms lose their variables; the operators around them keep their shape, and nothing is
// simplified.
void MExpression::removeAllVariables(int keepE, int keepPi)
{
    markRewritten();
    if (type == ETTERM)
        term = term.getNonVarPart(!keepPi, !keepE);
    for (int i = 0; i < children.count(); ++i) {
        if (MExpression* child = children[i])
            child->removeAllVariables(keepE, keepPi);
    }
}

// Follows the first factor down through nested products to the node that is written leftmost. A
// coefficient other than 1 is written before the variable, so 3x does not begin with one.
bool MExpression::beginsWithVariable()
{
    const MExpression* node = this;
    while (node && node->type == ETPRODUCT)
        node = node->children[0];
    return node && node->type == ETTERM && node->term.getCoef().isValueUnsimplified(1) &&
           !node->term.isImaginary() && node->term.countVars(0, 0) > 0;
}

// The mirror of beginsWithVariable: it follows the last factor of nested products down to the
// rightmost node.
bool MExpression::endsWithNumber()
{
    const MExpression* node = this;
    while (node && node->type == ETPRODUCT)
        node = node->children[node->children.count() - 1];
    return node && node->type == ETTERM && node->term.isNumber(1, 1) && !node->term.isImaginary();
}

bool MExpression::isRational(int allowPiAndE)
{
    switch (type) {
    // A power is judged by what a copy of it simplifies to, and counts as rational when no root is
    // left anywhere in the result.
    case ETPOWER: {
        MExpression c(*this);
        c.markRewritten();
        c.simplify(nullptr);
        return c.type != ETROOT && !c.findFunction(ETROOT);
    }
    // A root must stop being a root when simplified, as the square root of 9 does by becoming 3.
    // Testing that before the recursive call also keeps an irreducible root from being examined
    // again without end.
    case ETROOT: {
        MExpression c(*this);
        c.simplify(nullptr);
        return c.type != ETROOT && c.isRational(allowPiAndE);
    }
    case ETTERM:
        return term.isRational(allowPiAndE);
    default:
        for (int i = 0; i < children.count(); ++i) {
            if (children[i] && !children[i]->isRational(allowPiAndE))
                return false;
        }
        return true;
    }
}

// Looks for a factor that clears the roots or the imaginary part when multiplied with this
// expression. All work is done on the copy s. A false return means that none was found or that
// none is needed, and it leaves out unchanged.
bool MExpression::getConjugate(MExpression& out, MSimplificationOptions* options) const
{
    MExpression s(*this);
    if (options && options->rationalExponents)
        setStatusOfOperatorNodes(s);
    // The copy is simplified with default options. The caller's options only decide whether its
    // nodes are marked first, and are passed on to the factors of a product.
    MSimplificationOptions fresh;
    s.simplifyExpression(SISUMOFQUOTIENTS, &fresh, 0);
    if (s.type != ETSUM && s.type != ETPRODUCT && s.type != ETTERM && s.type != ETROOT)
        return false;
    if (s.isRational(1))
        return false;
    const int terms = s.getNumTerms();
    // Without roots, a two-part sum is treated like a complex number: 3 + 2i gets 3 + 2i(-1), and
    // the product of the two is 13.
    if ((terms == 1 || terms == 2) && !s.findFunction(ETROOT)) {
        if (terms == 2 && s.type == ETSUM && s.children.count() == 2) {
            out = withSecondSummandNegated(s);
            return true;
        }
        if (terms == 1 && s.type == ETTERM) {
            MExpression conjugate(1L);
            // A lone imaginary term needs only i or -i, with the sign chosen to make the product
            // positive: 2i gets -i and -2i gets i, both giving 2. The size of the coefficient does
            // not matter.
            if (s.term.isImaginary()) {
                conjugate *= g_ExpVar_i;
                if (static_cast<double>(s.term.getCoef()) > 0)
                    conjugate *= g_ExpNum_Neg_1;
            }
            conjugate.basicSimplify();
            out = std::move(conjugate);
            return true;
        }
    }
    switch (s.type) {
    case ETSUM: {
        // The difference of squares clears square roots only: 3 + sqrt(2) times 3 - sqrt(2) is 7.
        // A cube root would survive it, so other indices are refused.
        if (s.children.count() != 2 || !s.allRootsAreSquare())
            return false;
        out = withSecondSummandNegated(s);
        return true;
    }
    // The conjugate of a product is the product of its factors' conjugates, and factors that have
    // none are skipped. The found flag makes the first one replace whatever out held before
    // instead of multiplying it.
    case ETPRODUCT: {
        bool found = false;
        for (int i = 0; i < s.children.count(); ++i) {
            MExpression factor;
            if (!s.children[i] || !s.children[i]->getConjugate(factor, options))
                continue;
            if (found)
                out *= factor;
            else
                out = factor;
            found = true;
        }
        return found;
    }
    // A square root is its own conjugate. For a higher index n the radicand is raised to n - 1
    // under the same root: the cube root of x + 1 gets the cube root of (x + 1)^2, and their
    // product is x + 1.
    case ETROOT: {
        long index = 0;
        if (s.children.count() != 2 || !s.children[0] || !s.children[0]->isInteger(index) ||
            s.hasAnExponentWithVariable())
            return false;
        MExpression conjugate(s);
        if (index != 2) {
            const MExpression* radicand = s.children[1];
            MExpression completion = radicand->type == ETTERM
                                         ? radicand->term.computeFalseConjugate(static_cast<int>(index))
                                         : MExpression(*radicand) ^ MExpression(index - 1);
            if (completion.type == ETROOT) {
                // A term that has no whole completion comes back as the completing root itself; put under
                // the root again it would not rationalise.
                conjugate = std::move(completion);
            } else {
                delete conjugate.children.replace(1, new MExpression(std::move(completion)));
            }
        }
        conjugate.markRewritten();
        out = std::move(conjugate);
        return true;
    }
    default:
        return false;
    }
}

// Searches depth first, the node before its children, and copies the first match into out.
bool MExpression::findFunction(int kind, MExpression& out, int withVariables) const
{
    if (type == kind) {
        // If this node has no variables, nothing below it has any either, so its children need no
        // search.
        if (withVariables && countVars(1, 1) == 0)
            return false;
        out.destroyTree();
        copySelf(&out);
        return true;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->findFunction(kind, out, withVariables))
            return true;
    }
    return false;
}

bool MExpression::hasAnExponentWithVariable()
{
    switch (type) {
    case ETPOWER:
        return children.count() == 2 && children[1] && children[1]->countVars(1, 1) > 0;
    case ETTERM:
    case ETILLEGAL:
        return false;
    default:
        for (int i = 0; i < children.count(); ++i) {
            if (children[i] && children[i]->hasAnExponentWithVariable())
                return true;
        }
        return false;
    }
}

// A tree without roots also gives true, so a caller that needs a root must look for one
// separately.
bool MExpression::allRootsAreSquare()
{
    switch (type) {
    case ETILLEGAL:
        return false;
    case ETTERM:
        return true;
    case ETROOT:
        return children[0] && *children[0] == MExpression(2L);
    default:
        for (int i = 0; i < children.count(); ++i) {
            if (children[i] && !children[i]->allRootsAreSquare())
                return false;
        }
        return true;
    }
}

void MExpression::removeAllAbs()
{
    // The children go first so that nested bars collapse fully: in ||x|| the inner node becomes x,
    // then the outer one does. Lifting first would turn this node into the inner ETABS after its
    // own turn had passed.
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->removeAllAbs();
    }
    if (type == ETABS && children.count() == 1)
        becomeChild(0);
    markRewritten();
}

bool MExpression::changeRootToPower()
{
    if (type != ETROOT || children.count() != 2)
        return false;
    MExpression* index = children[0];
    MExpression* radicand = children[1];
    // A root stores its index first, a power its base first, so the two change places. emptyList
    // only detaches the nodes, which are reused: the cube root of x becomes x^(1/3).
    children.emptyList();
    children.append(radicand);
    children.append(new MExpression(ETQUOTIENT, new MExpression(1L), index));
    type = ETPOWER;
    markRewritten();
    return true;
}

void MExpression::changeAllRootsToPowers()
{
    // This node is converted before the loop, which then visits the new children, including the
    // quotient that now holds the old index.
    changeRootToPower();
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->changeAllRootsToPowers();
    }
}

bool MExpression::hasVarUnsimplified(char letter) const
{
    if (type == ETTERM)
        return term.hasVarUnsimplified(letter);
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->hasVarUnsimplified(letter))
            return true;
    }
    return false;
}

bool MExpression::hasVar(char letter) const
{
    return letter != '\0' && getVars(1, 0).Find(letter) >= 0;
}

bool MExpression::separateExpression(char letter, MExpression& with, MExpression& without)
{
    with = g_ExpNum_0;
    without = g_ExpNum_0;
    if (type == ETTERM) {
        (powerOf(term, letter) > 0 ? with : without) = *this;
        return true;
    }
    if (type != ETSUM)
        return false;
    for (int i = 0; i < children.count(); ++i) {
        const MExpression* child = children[i];
        if (!child || child->type != ETTERM)
            return false;
        // Terms without the letter are subtracted, as if carried across an equals sign: 3x + 6
        // gives 3x in with and -6 in without. If a later child is not a term, the call returns
        // false with partial sums in both.
        if (powerOf(child->term, letter) > 0)
            with = with + *child;
        else
            without -= *child;
    }
    with.basicSimplify();
    without.basicSimplify();
    return true;
}

// Divides each term by t, all or nothing: 6x^2 + 4x by 2x gives 3x + 2. out is written only after
// the last division has succeeded.
bool MExpression::factorOut(const MTerm& t, MExpression& out)
{
    if (type != ETTERM && type != ETSUM)
        return false;
    MExpression sum(0L);
    const int count = type == ETTERM ? 1 : children.count();
    for (int i = 0; i < count; ++i) {
        const MExpression* part = type == ETTERM ? this : children[i];
        MTerm quotient;
        if (!part || part->type != ETTERM || !canDivide(part->term, t) || !divideAny(part->term, t, quotient))
            return false;
        sum = sum + MExpression(quotient);
    }
    sum.basicSimplify();
    out = std::move(sum);
    return true;
}

// Turns a quotient whose numerator lacks the letter into a form with a negative power on top, such
// as 5/(2x^3) into 5x^(-3)/2. The refusals come before the first change, so a false return leaves
// the quotient as it was.
bool MExpression::helpDiffDivisionByMovingVarToNumerator(char letter)
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1])
        return false;
    MExpression& numerator = *children[0];
    MExpression& denominator = *children[1];
    if (numerator.hasVarUnsimplified(letter))
        return false;
    switch (denominator.type) {
    case ETTERM: {
        // The power must be read before deleteVar removes the letter from the term.
        const long power = powerOf(denominator.term, letter);
        denominator.term.deleteVar(letter);
        denominator.markRewritten();
        numerator *= MExpression(ETPOWER, new MExpression(MTerm(letter, 1)), new MExpression(-power));
        markRewritten();
        checkForUnitChild();
        return true;
    }
    case ETPOWER: {
        if (!hasMovableExponent(denominator))
            return false;
        negateExponent(denominator);
        // The negated power has to reach the numerator before the denominator is removed. Both
        // references are stale once becomeChild has run.
        numerator *= denominator;
        children.deleteAt(1);
        becomeChild(0);
        return true;
    }
    // Exactly one factor may be a power containing the letter, and the others must be real terms
    // without variables: 5/(2 * x^n) becomes 5 * x^((-1) * n) / 2.
    case ETPRODUCT: {
        int found = -1;
        for (int i = 0; i < denominator.children.count(); ++i) {
            const MExpression* factor = denominator.children[i];
            if (!factor)
                return false;
            if (factor->type == ETPOWER && factor->hasVar(letter)) {
                if (found >= 0)
                    return false;
                found = i;
            } else if (factor->type != ETTERM || factor->term.isImaginary() || factor->term.hasAnyVars(0)) {
                return false;
            }
        }
        if (found < 0 || !hasMovableExponent(*denominator.children[found]))
            return false;
        // remove takes the factor out of the list without deleting it, so the unique_ptr owns it
        // from here and frees it once the numerator has been multiplied by it.
        std::unique_ptr<MExpression> power(denominator.children[found]);
        denominator.children.remove(found);
        denominator.markRewritten();
        // Taking the power out of 2 * x^n leaves a product with a single factor.
        denominator.checkForOnlyChild();
        negateExponent(*power);
        numerator *= *power;
        markRewritten();
        return true;
    }
    default:
        return false;
    }
}
