/*
 * Does arithmetic on terms, a term being a coefficient times a list of variables: products, signs,
 * sums of like terms, quotients, common factors and the substitution of an expression for a
 * letter. Division, the divisibility test and GCF all rest on cancelGCF, which strips the common
 * part from two operands and is run there on copies. Code that builds a product or quotient sets
 * the status to TSUNSIMPLIFIED and then simplifies.
 */
#include "math/engine/MTerm.h"

#include "math/engine/MExpression.h"

MTerm MTerm::operator*(const MTerm& b) const
{
    MTerm product(*this);
    product.coef *= b.coef;
    product.vars *= b.vars;
    product.status = TSUNSIMPLIFIED;
    product.simplify(SIMINIMIZE);
    return product;
}

MTerm& MTerm::operator*=(const MTerm& b)
{
    // Zero swallows the variables: 0 times x^2 is stored as a plain 0 with an empty list. That
    // form is final, so the status is set directly and simplify is not run.
    if (coef.isZero() || b.coef.isZero()) {
        coef = MNumber(0L, 0);
        vars.emptyList();
        status = TSSIMPLIFIED;
        sizeValid = 0;
        return *this;
    }
    coef *= b.coef;
    if (b.vars.count() > 0)
        vars *= b.vars;
    status = TSUNSIMPLIFIED;
    simplify(SIMINIMIZE);
    return *this;
}

MTerm MTerm::operator-() const
{
    MTerm negated(*this);
    negated.coef = -coef;
    // The minus sign changes the layout, so the copied box would be wrong.
    negated.sizeValid = 0;
    return negated;
}

void MTerm::changeSign()
{
    coef.changeSign();
    sizeValid = 0;
}

bool areLike(const MTerm& a, const MTerm& b)
{
    if (!a.isSimplified() || !b.isSimplified())
        return areLike(a.simplifiedCopy(), b.simplifiedCopy());
    return a.vars == b.vars && bothRealOrImag(a.coef, b.coef);
}

namespace {

using NumberStep = bool (*)(const MNumber&, const MNumber&, MNumber&);

bool combineLike(const MTerm& a, const MTerm& b, MTerm& result, NumberStep step)
{
    if (!areLike(a, b))
        return false;
    // Working on copies lets result be the same object as a or b, and leaves it untouched when the
    // step fails.
    MTerm left(a);
    MTerm right(b);
    left.simplify(SIMINIMIZE);
    right.simplify(SIMINIMIZE);
    MNumber sum;
    if (!step(left.getCoef(), right.getCoef(), sum))
        return false;
    left.setCoef(sum);
    left.simplify(SIMINIMIZE);
    result = left;
    return true;
}

} // namespace

bool add(const MTerm& a, const MTerm& b, MTerm& result)
{
    return combineLike(a, b, result, addNumbers);
}

bool subtract(const MTerm& a, const MTerm& b, MTerm& result)
{
    return combineLike(a, b, result, subtractNumbers);
}

// Adds b into a in place. Both operands are simplified even when the sum is refused. The variables
// are not compared, so the caller must already know that the terms are alike.
bool addOptimized(MTerm& a, MTerm& b)
{
    a.simplify(SIMINIMIZE);
    b.simplify(SIMINIMIZE);
    if (!addNumbersOptimized(a.coef, b.coef))
        return false;
    a.status = TSUNSIMPLIFIED;
    a.simplify(SIMINIMIZE);
    return true;
}

bool canDivide(const MTerm& a, const MTerm& b)
{
    MVariableList dividend(a.vars);
    MVariableList divisor(b.vars);
    // What remains of the divisor decides: x^3 by x leaves nothing and divides, x by x^2 leaves an
    // x and does not. Coefficients play no part.
    cancelGCF(dividend, divisor);
    return divisor.count() == 0;
}

bool divideAny(const MTerm& a, const MTerm& b, MTerm& result)
{
    if (!canDivide(a, b))
        return false;
    MTerm dividend = a.simplifiedCopy();
    MTerm divisor = b.simplifiedCopy();
    cancelGCF(dividend.vars, divisor.vars);
    dividend.coef = dividend.coef / divisor.coef;
    dividend.status = TSUNSIMPLIFIED;
    dividend.sizeValid = 0;
    dividend.simplify(SIMINIMIZE);
    result = dividend;
    return true;
}

void cancelGCF(MTerm& a, MTerm& b)
{
    cancelGCF(a.coef, b.coef);
    cancelGCF(a.vars, b.vars);
    a.status = TSUNSIMPLIFIED;
    b.status = TSUNSIMPLIFIED;
    a.sizeValid = 0;
    b.sizeValid = 0;
    a.simplify(SIMINIMIZE);
    b.simplify(SIMINIMIZE);
}

bool dividesEvenly(const MTerm& a, const MTerm& b)
{
    MTerm dividend(a);
    MTerm divisor(b);
    cancelGCF(dividend, divisor);
    if (divisor == g_TermNum_1 || divisor == g_TermNum_Neg_1)
        return true;
    if (dividend.coef.getType() == MNumber::Decimal || divisor.coef.getType() == MNumber::Decimal)
        return divisor.vars.count() == 0;
    return false;
}

bool divideEvenly(const MTerm& a, const MTerm& b, MTerm& result)
{
    return dividesEvenly(a, b) && divideAny(a, b, result);
}

MTerm GCF(const MTerm& a, const MTerm& b)
{
    // Dividing a by what is left of it after cancelling gives back the common part. For x^3y and
    // xy^2, a is reduced to x^2, and x^3y / x^2 = xy.
    MTerm reducedA(a);
    MTerm reducedB(b);
    cancelGCF(reducedA, reducedB);
    MTerm result(1L);
    divideEvenly(a, reducedA, result);
    if (result.coef.hasNegativeRealValue())
        result.coef *= MNumber(-1L, 0);
    return result;
}

MExpression MTerm::substitute(char letter, const MExpression& value, int bare) const
{
    MTerm copy(*this);
    copy.vars.substituteIntoSubscripts(letter, value, bare);
    copy.sizeValid = 0;
    // getPower simplifies the list it is called on, which a const method cannot do to vars, so the
    // power is read from a copy.
    MVariableList own(vars);
    MVar v(letter, 0, nullptr);
    const long power = own.getPower(v);
    const MTerm one(1L);
    if (power != 0) {
        copy.vars.deleteVar(letter);
        const bool alone = bare && copy == one;
        if (power < 2)
            return alone ? value : MExpression(copy) * value;
        const MExpression raised = value ^ MExpression(power);
        return alone ? raised : MExpression(copy) * raised;
    }
    // An i held in the coefficient is not in the variable list, so it is replaced by making the
    // coefficient real and multiplying by the value.
    if (letter == 'i' && isImaginary()) {
        copy.coef.makeReal();
        if (bare && copy == one)
            return value;
        return MExpression(copy) * value;
    }
    return MExpression(copy);
}
