// Antiderivatives of sums of power terms, with the reciprocal rule for c/x, and the closed forms of sums
// from k = 1 to n of polynomials of degree up to 3.

#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSummation.h"

#include <vector>

namespace {

// Sums over quotients split, quotients of polynomials divided out, repeated factors as powers; the
// trigonometric unit kept.
void prepareForIntegration(MExpression& e)
{
    const int units = e.trigUnits;
    e.changeFractionsToDivision();
    e.simplify(nullptr);
    e.changeDivToSum(nullptr);
    e.checkForNumberDivision();
    e.writeWithExponents(nullptr);
    e.setTrigUnits(units);
}

// The integer coefficient of a term node; false for anything else.
bool integerCoefficient(const MExpression* e, long& out)
{
    if (!e || e->type != ETTERM)
        return false;
    MNumber coefficient = e->term.getCoef();
    return coefficient.asLong(out);
}

MExpression variableTerm(char c)
{
    return MExpression(MTerm(c, 1));
}

// The sum from k = 1 to n of k^degree (work) and its closed form; false above degree 3.
bool powerSum(int degree, MExpression& work, MExpression& closedForm)
{
    static const char* const closedForms[] = {"n", "(n(n+1))/2", "(n(n+1)(2n+1))/6", "(n^2 (n+1)^2)/4"};
    if (degree < 0 || degree > 3)
        return false;
    const MExpression body = degree == 0 ? MExpression(1L) : degree == 1 ? variableTerm('k')
                                                                         : variableTerm('k') ^ MExpression(long(degree));
    work = MExpression(MSummation(MEquation(variableTerm('k'), MExpression(1L)), variableTerm('n'), body));
    closedForm = MExpression(closedForms[degree]);
    return true;
}

} // namespace

int MExpression::integrate(char letter, MExpression& antiderivative)
{
    antiderivative = MExpression(0L);
    MExpression work(*this);
    prepareForIntegration(work);
    char name[2] = {letter, 0};
    work.integrateWork(name, antiderivative);
    return 1;
}

int MExpression::integrateWork(char* letter, MExpression& antiderivative)
{
    if (type == ETSUM) {
        antiderivative = MExpression(0L);
        for (int i = 0; i < children.count(); ++i) {
            if (!children[i])
                continue;
            MExpression part;
            children[i]->integrateWork(letter, part);
            if (part == g_ExpNum_0)
                continue;
            if (antiderivative == g_ExpNum_0)
                antiderivative = part;
            else
                antiderivative = antiderivative + part;
        }
        return 1;
    }
    if (*this == g_ExpNum_0) {
        antiderivative = MExpression(0L);
        return 1;
    }
    const MExpression variable(MTerm(letter ? letter[0] : 'x', 1));
    MExpression raised = *this * variable;
    raised.simplifyExpression(SIEXPONENTSINNUMERATOR, nullptr, 0);
    MExpression exponent(0L);
    raised.findExponent(exponent);
    if (!(exponent == g_ExpNum_0)) {
        antiderivative = raised / exponent;
        antiderivative.simplifyExpression(SIPOSITIVEEXPONENTS_QUOTIENTOFSUMS, nullptr, 0);
        return 1;
    }
    // The reciprocal rule. A quotient gives its numerator; a single term c x^(-1) has become c above.
    const MExpression& coefficient = type == ETQUOTIENT && children.count() == 2 && children[0] ? *children[0]
                                                                                                 : raised;
    antiderivative = coefficient * ln(abs(variable));
    return 1;
}

void MExpression::findExponent(MExpression& exponent)
{
    if (type == ETPOWER) {
        if (children.count() == 2 && children[1])
            exponent = *children[1];
        return;
    }
    if (type == ETTERM) {
        const int degree = term.getDegree(1);
        if (degree != 0)
            exponent = MExpression(long(degree));
        return;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->findExponent(exponent);
    }
}

bool MExpression::summation1NHelper(MExpression& work, MExpression& closedForm)
{
    std::vector<const MExpression*> items;
    if (type == ETSUM) {
        for (int i = 0; i < children.count(); ++i) {
            if (children[i])
                items.push_back(children[i]);
        }
    } else {
        items.push_back(this);
    }
    bool first = true;
    for (const MExpression* item : items) {
        long h = 0;
        int degree = -1;
        MExpression start;
        if (item->type == ETTERM) {
            if (!integerCoefficient(item, h))
                return false;
            degree = item->getDegree(0, 0);
            start = MExpression(h);
        } else if (item->type == ETQUOTIENT && item->children.count() == 2 && item->children[0] &&
                   item->children[1]) {
            if (!integerCoefficient(item->children[0], h))
                return false;
            // The whole denominator divides: taking it as n^w alone would turn k/2 into k. A denominator
            // with the index in it is no polynomial in k.
            const MExpression& denominator = *item->children[1];
            if (denominator.hasVarUnsimplified('k'))
                return false;
            degree = item->children[0]->getDegree(0, 0);
            start = MExpression(h) / denominator;
            prepareForIntegration(start);
        } else {
            return false;
        }
        MExpression sumWork;
        MExpression sumClosed;
        if (!powerSum(degree, sumWork, sumClosed))
            return false;
        const MExpression itemWork = start * sumWork;
        const MExpression itemClosed = start * sumClosed;
        if (first) {
            work = itemWork;
            closedForm = itemClosed;
            first = false;
        } else {
            work = work + itemWork;
            closedForm = closedForm + itemClosed;
        }
    }
    return true;
}
