#include "math/engine/MExpression.h"

#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <functional>

namespace {

bool hasSumNumerator(const MExpression& e)
{
    return e.type == ETQUOTIENT && e.children.count() == 2 && e.children[0] && e.children[1] &&
           e.children[0]->type == ETSUM;
}

// The quotient (sum) / d becomes the sum of each summand over d, each finished by finish.
void splitOverDenominator(MExpression& quotient, const std::function<void(MExpression&)>& finish)
{
    const MExpression denominator(*quotient.children[1]);
    MExpression sum;
    sum.type = ETSUM;
    sum.markRewritten();
    const MExpression& numerator = *quotient.children[0];
    for (int i = 0; i < numerator.children.count(); ++i) {
        if (!numerator.children[i])
            continue;
        auto* part = new MExpression(*numerator.children[i] / denominator);
        finish(*part);
        sum.children.append(part);
    }
    quotient.becomeExpression(&sum);
}

// The form in which long division compares degrees and leading parts: a sum of quotients ordered by
// degree.
void normalise(MExpression& e)
{
    e.realSimplifyExpression(SISUMOFQUOTIENTS, nullptr);
    e.orderByDegree();
}

const MExpression& leadingPart(const MExpression& e)
{
    return e.children.count() >= 2 ? *e.children[0] : e;
}

} // namespace

int MExpression::changeDivToSumSpecial(int mode)
{
    if (!hasSumNumerator(*this) || children[0]->children.count() < 2)
        return 0;
    splitOverDenominator(*this, [mode](MExpression& part) { part.realSimplifyExpression(mode, nullptr); });
    return 1;
}

int MExpression::changeDivByTermToSum(MSimplificationOptions* options)
{
    if (!hasSumNumerator(*this) || children[0]->children.count() < 2 || children[1]->type != ETTERM)
        return 0;
    splitOverDenominator(*this, [options](MExpression& part) {
        part.simplify(options);
        part.checkForNumberDivision();
    });
    return 1;
}

int MExpression::changeDivToSum(MSimplificationOptions* options)
{
    if (!hasSumNumerator(*this))
        return 0;
    if (children[1]->type == ETTERM)
        return changeDivByTermToSum(options);
    MExpression quotient;
    MExpression remainder;
    if (!polynomialDivide(*children[0], *children[1], quotient, remainder))
        return 0;
    MExpression rest = remainder / *children[1];
    rest.simplify(options);
    MExpression sum = quotient + rest;
    becomeExpression(&sum);
    basicSimplify();
    return 1;
}

bool polynomialDivide(const MExpression& dividend, const MExpression& divisor, MExpression& quotient,
                      MExpression& remainder)
{
    MExpression g(dividend);
    MExpression h(divisor);
    if (!g.isPolynomial() || !h.isPolynomial() || g.getDegree(0, 0) < h.getDegree(0, 0))
        return false;
    normalise(g);
    normalise(h);
    int dG = g.getDegree(0, 0);
    const int dH = h.getDegree(0, 0);
    if (dG < 0 || dH < 0)
        return false;
    // A constant divisor that is not a number (1 + sqrt(2)) has no leading part that cancels the dividend's:
    // the remainder would never drop below its degree.
    if (dH == 0 && h.type != ETTERM)
        return false;
    MExpression accumulated(0L);
    // Every round should remove the leading part; should one fail to, the division gives up rather than
    // run for ever.
    int rounds = 4 * (dG + 1) + 16;
    do {
        if (--rounds < 0)
            return false;
        MExpression step = leadingPart(g) / leadingPart(h);
        step.simplify(nullptr);
        if (!step.isPolynomial())
            return false;
        MExpression difference = g + -(h * step);
        g = std::move(difference);
        normalise(g);
        MExpression total = accumulated + step;
        accumulated = std::move(total);
        dG = g.getDegree(0, 0);
        if (dG < 0)
            return false;
    } while (dG >= dH && !g.isValueUnsimplified(0));
    accumulated.basicSimplify();
    quotient = accumulated;
    remainder = g;
    return true;
}
