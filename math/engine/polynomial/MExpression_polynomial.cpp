/*
 * Answers questions about an expression tree (is it a polynomial, how many terms, what degree,
 * which variables, which factors) and replaces one subexpression by another. The shape tests work
 * on simplified copies, so the tree asked about stays as it is, whereas substitute,
 * applyAllSimpleExponents and getFactors change the node they are called on. Polynomial tests try
 * a cheap look at the raw tree first and simplify a copy when that fails. Term counts and degrees
 * rest on the polynomial test and use -1 for "not a polynomial", so callers must check for it
 * before doing arithmetic.
 */
#include "math/engine/MExpression.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/MVar.h"
#include "math/engine/MVariableList.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <vector>

namespace {

// A term leaf takes the replacement at most this many times.
constexpr int maxReplacements = 64;

// A copy brought to the form of a simplification mode, with the original's trigonometric units on every
// node.
MExpression simplifiedCopy(const MExpression& e, int mode)
{
    MExpression copy(e);
    MSimplificationOptions options;
    copy.simplifyExpression(mode, &options, 0);
    copy.setTrigUnits(e.trigUnits);
    return copy;
}

// Relies on the numeric order of the node types: the range from ETABS to ETNORM holds the
// functions, less three single types and the run from ETLIMIT to ETLEIBNIZ. A type inserted into
// either range changes the answer here without any edit to this code.
bool isFunctionType(int type)
{
    if (type < ETABS || type > ETNORM)
        return false;
    return type != ETMATRIX && type != ETSUMMATION && type != ETINTEGRAL &&
           (type < ETLIMIT || type > ETLEIBNIZ);
}

// Neither child has a variable other than e and pi.
bool hasOnlyConstantChildren(const MExpression& e)
{
    // Looks at the first two children, the operands of a root or a log; an absent one counts as
    // constant.
    for (int i = 0; i < 2; ++i) {
        const MExpression* child = e.children[i];
        if (!child)
            continue;
        MVariableList list;
        child->helpCountVarsFast(list);
        if (list.count(1, 1) > 0)
            return false;
    }
    return true;
}

// The rules below judge a copy that is already simplified.
bool isSimplifiedPolynomial(const MExpression& e)
{
    switch (e.type) {
    case ETTERM:
        return true;
    case ETSUM:
    case ETPRODUCT:
        // Calls back into isPolynomial, which may simplify a copy of the child again. The
        // recursion ends because it moves down one level at a time.
        for (int i = 0; i < e.children.count(); ++i) {
            if (!e.children[i] || !e.children[i]->isPolynomial())
                return false;
        }
        return true;
    case ETQUOTIENT:
        return e.children[0] && e.children[1] && e.children[0]->isPolynomial() &&
               e.children[1]->type == ETTERM && e.children[1]->term.isNumber(1, 1);
    case ETROOT:
    case ETLOG:
        return hasOnlyConstantChildren(e);
    default:
        return false;
    }
}

// Adds up the addends of nested sums, takes a product as one term and counts a quotient by its
// numerator, so (x+1)/2 has 2. A -1 from any addend makes the whole sum -1 rather than being added
// into the total.
int termCount(const MExpression& e)
{
    switch (e.type) {
    case ETSUM: {
        int total = 0;
        for (int i = 0; i < e.children.count(); ++i) {
            const int n = e.children[i] ? termCount(*e.children[i]) : -1;
            if (n < 0)
                return -1;
            total += n;
        }
        return total;
    }
    case ETPRODUCT:
    case ETTERM:
        return 1;
    case ETQUOTIENT:
        return e.children[0] ? termCount(*e.children[0]) : -1;
    default:
        return -1;
    }
}

} // namespace

void MExpression::setTrigUnits(int units)
{
    setOutputOption(units, 0);
}

bool MExpression::hasAnyFunction() const
{
    if (isFunctionType(type))
        return true;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->hasAnyFunction())
            return true;
    }
    return false;
}

// Judged leaf by leaf without evaluating anything: one imaginary term anywhere in the tree is
// enough.
bool MExpression::isImaginary() const
{
    if (type == ETTERM)
        return term.isImaginary();
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->isImaginary())
            return true;
    }
    return false;
}

bool MExpression::contains(const MExpression& key) const
{
    if (*this == key)
        return true;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->contains(key))
            return true;
    }
    // A term leaf also contains a key term that divides it, so a key can be found as part of a
    // leaf and not just as a whole subtree.
    return type == ETTERM && key.type == ETTERM && canDivide(term, key.term);
}

bool MExpression::isObviousPolynomial() const
{
    return !hasAnyFunction() && !isImaginary() && isObviousPolynomialHelper();
}

bool MExpression::isObviousPolynomialHelper() const
{
    if (type == ETQUOTIENT || type == ETPOWER)
        return children[1] && !children[1]->hasAnyVars(0);
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && !children[i]->isObviousPolynomialHelper())
            return false;
    }
    return true;
}

bool MExpression::isPolynomial() const
{
    // The cheap test can save the copy and its simplification; a false from it means "not
    // obvious", not "no".
    if (isObviousPolynomial())
        return true;
    return isSimplifiedPolynomial(simplifiedCopy(*this, SIQUOTIENTOFSUMS));
}

int MExpression::getNumTerms() const
{
    if (type == ETTERM)
        return 1;
    const MExpression copy = simplifiedCopy(*this, SIQUOTIENTOFSUMS);
    if (!copy.isPolynomial())
        return -1;
    return termCount(copy);
}

bool MExpression::isMonomial() const
{
    return isPolynomial() && getNumTerms() == 1;
}

bool MExpression::isBinomial() const
{
    return isPolynomial() && getNumTerms() == 2;
}

bool MExpression::isTrinomial() const
{
    return isPolynomial() && getNumTerms() == 3;
}

// True when the lowest degree among the children is within 2 of the whole degree. For x^2+3x+2
// that is 0 >= 2-2, true; for x^3+1 it is 0 >= 3-2, false.
bool MExpression::isStudentFactorable() const
{
    const MExpression copy = simplifiedCopy(*this, SISUMOFQUOTIENTS);
    const int degree = copy.getDegree(0, 0);
    // Starts above ordinary degrees so that the first child replaces it; a copy without children
    // keeps 99 and passes for any ordinary degree.
    int smallest = 99;
    for (int i = 0; i < copy.children.count(); ++i) {
        if (copy.children[i])
            smallest = std::min(smallest, copy.children[i]->getDegree(0, 0));
    }
    return smallest >= degree - 2;
}

// Looks for a node at any depth with two or more sums as direct children, such as (x+1)*(x+2).
bool MExpression::isSimplifiedFormUnfair() const
{
    if (children.countType(ETSUM) >= 2)
        return true;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->isSimplifiedFormUnfair())
            return true;
    }
    return false;
}

bool MExpression::hasNegativeExponent() const
{
    const MExpression* exponent = children[1];
    if (type != ETPOWER || !exponent)
        return false;
    double value = 0;
    if (exponent->asDecimal(value, 0, 0) && value < 0)
        return true;
    // An exponent without a negative decimal value, such as -n, is still judged by the sign of its
    // coefficient.
    return exponent->type == ETTERM && exponent->term.getCoef().hasNegativeRealValue();
}

void MExpression::helpCountVarsFast(MVariableList& list) const
{
    if (type == ETTERM) {
        // A zero term adds no variables, whatever letters it still carries. The list is added to,
        // not cleared, which lets one list gather the whole tree.
        if (!(term == g_TermNum_0))
            list.addNewVarsToList(term.getVariables());
        return;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->helpCountVarsFast(list);
    }
}

// Multiplies the variable parts of the leaves together, so exponents pile up across addends: x+x*y
// gives x^2*y. Use the result for which variables occur, not for a degree.
MTerm MExpression::helpCountVars(int skipE, int skipPi) const
{
    if (type == ETTERM)
        return term == g_TermNum_0 ? MTerm(1L) : term.getVarPart(skipE, skipPi);
    MTerm product(1L);
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            product *= children[i]->helpCountVars(skipE, skipPi);
    }
    return product;
}

CString MExpression::getVars(int skipE, int) const
{
    MVariableList list;
    helpCountVarsFast(list);
    CString letters;
    for (int i = 0; i < list.count(); ++i) {
        const MVar& v = list.at(i);
        const char letter = v.getLetter();
        // Letters are listed once, so x with two different subscripts gives a single x. An e with
        // a subscript is an ordinary variable and stays even when skipE is set.
        if (letter == MVar::PI || (skipE && letter == 'e' && !v.getSubscript()) || letters.Find(letter) >= 0)
            continue;
        letters += letter;
    }
    return letters;
}

int MExpression::getVars(int& count, char* letters, int skipE, int skipPi) const
{
    return helpCountVars(skipE, skipPi).getVars(count, letters);
}

// Gives 0 both when there is no variable and when there are several different letters; e and pi do
// not count.
char MExpression::getVar() const
{
    const CString letters = getVars(1, 0);
    return letters.GetLength() == 1 ? letters[0] : 0;
}

bool MExpression::getCoefficient(long& out) const
{
    if (type != ETTERM)
        return false;
    MNumber coefficient = term.getCoef();
    return coefficient.asLong(out);
}

bool MExpression::getTermCoefficient(long& out) const
{
    const MExpression* node = this;
    // A product is judged by its first child, so 3*(x+1) gives 3. When that child is not a term,
    // out keeps the value the caller put in it.
    if (type == ETPRODUCT) {
        node = children[0];
        if (!node || node->type != ETTERM)
            return true;
    }
    if (node->type == ETPOWER && node->children[0] && node->children[0]->type == ETTERM) {
        out = 1;
    } else if (node->type == ETTERM) {
        long value = 0;
        if (node->getCoefficient(value))
            out = value;
    }
    return true;
}

// Handles three cases: the whole node equals the pattern, a term leaf has the pattern as a factor,
// or the search goes on in the children. Replaced material is not searched again, so replacing x
// by x+1 ends.
bool MExpression::substitute(const MExpression& pattern, const MExpression& replacement)
{
    bool replaced = false;
    if (*this == pattern) {
        // Copied first: the pattern or replacement may live inside this tree.
        MExpression copy(replacement);
        destroyTree();
        copy.copySelf(this);
        replaced = true;
    } else if (type == ETTERM) {
        // 1 and -1 are refused as patterns inside a term because they divide any term without
        // using up anything in it.
        if (pattern.type != ETTERM || pattern.term.isValueUnsimplified(1) ||
            pattern.term.isValueUnsimplified(-1))
            return false;
        const MTerm divisor = pattern.term;
        if (divisor.getCoef().isZero())
            return false;
        // Copied before the term changes, since the replacement may be part of this very node.
        const MExpression factor(replacement);
        int k = 0;
        MTerm quotient;
        // A division that changes nothing (0 divided by anything) would repeat forever.
        while (k < maxReplacements && dividesEvenly(term, divisor) && divideEvenly(term, divisor, quotient) &&
               !(quotient == term)) {
            term = quotient;
            ++k;
        }
        // Multiplying waits until all divisions are done, because it can turn this leaf into
        // another kind of node. With 3x^2, pattern x and replacement y+1, the term shrinks to 3x
        // and then 3, k is 2, and the result is 3*(y+1)*(y+1).
        for (int i = 0; i < k; ++i) {
            *this *= factor;
            markRewritten();
        }
        replaced = k > 0;
    } else {
        for (int i = 0; i < children.count(); ++i) {
            if (children[i] && children[i]->substitute(pattern, replacement))
                replaced = true;
        }
    }
    // As the recursion returns, the ancestors of a replaced node are marked too, not just the node
    // itself.
    if (replaced) {
        markRewritten();
    }
    return replaced;
}

// Works for exactly one variable: puts the value in for it on a copy and compares the result with
// zero. If no decimal value comes out, the answer is false.
bool MExpression::isRoot(const MNumber& value, char* letters, int count) const
{
    if (count != 1 || !letters)
        return false;
    MExpression copy(*this);
    copy.substitute(letters[0], MExpression(value), 1);
    double out = 0;
    return copy.asDecimal(out, 0, 0) && areEqual(out, 0.0, 4);
}

void MExpression::applyAllSimpleExponents(MSimplificationOptions* options)
{
    // Children go first, so a power is applied to a base that has already been worked through.
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->type != ETTERM)
            children[i]->applyAllSimpleExponents(options);
    }
    if (type == ETPOWER)
        applySimpleExponent(contextCode(RuleContext::factoring), options);
    basicSimplify();
}

int MExpression::countFactors() const
{
    MExpression copy(*this);
    copy.applyAllSimpleExponents(nullptr);
    return copy.type == ETPRODUCT ? copy.children.count() : 1;
}

// Changes this node as well as filling out. The caller owns the array and must give it room for as
// many entries as countFactors reports, which takes the same steps on a copy. An expression that
// is not a product fills out[0] alone.
void MExpression::getFactors(MExpression* out)
{
    applyAllSimpleExponents(nullptr);
    if (type != ETPRODUCT) {
        out[0].destroyTree();
        copySelf(&out[0]);
        return;
    }
    for (int i = 0; i < children.count(); ++i) {
        out[i].destroyTree();
        if (children[i])
            children[i]->copySelf(&out[i]);
    }
}

int MExpression::getDegree(int piAsOne, int eAsOne) const
{
    if (!hasAnyVars(0))
        return 0;
    // A simplified node with nothing to substitute is its own simplified copy; the children of one are
    // asked for their degrees in turn, so copying each would copy the tree once per level.
    std::optional<MExpression> ownCopy;
    if (piAsOne || eAsOne || status != ESSIMPLIFIED) {
        ownCopy.emplace(*this);
        // Putting 1 for pi or e before simplifying takes the constant out of the terms, so it
        // cannot add to the degree.
        if (piAsOne)
            ownCopy->substitute(MExpression("pi"), g_ExpNum_1);
        if (eAsOne)
            ownCopy->substitute(MExpression("e"), g_ExpNum_1);
        ownCopy->simplify(nullptr);
    }
    const MExpression& copy = ownCopy ? *ownCopy : *this;
    if (!copy.isPolynomial())
        return -1;
    switch (copy.type) {
    case ETTERM:
        return copy.term.getDegree(0);
    // The polynomial rules accept a root or a log only with constant children, hence degree 0.
    case ETROOT:
    case ETLOG:
        return 0;
    case ETQUOTIENT:
        return copy.children[0] ? copy.children[0]->getDegree(0, 0) : -1;
    case ETPRODUCT:
    case ETSUM: {
        int degree = 0;
        for (int i = 0; i < copy.children.count(); ++i) {
            const int d = copy.children[i] ? copy.children[i]->getDegree(0, 0) : -1;
            // Degrees add in a product and the largest wins in a sum: x^2*(x+1) gives 2+1 = 3,
            // x^2+x gives 2. The -1 of a factor has to be caught before the addition, or it would
            // lower the total by one.
            if (d < 0 && copy.type == ETPRODUCT)
                return -1;
            degree = copy.type == ETPRODUCT ? degree + d : std::max(degree, d);
        }
        return degree;
    }
    default:
        return -1;
    }
}
