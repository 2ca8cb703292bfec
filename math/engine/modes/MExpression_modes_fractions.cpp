/*
 * Classifies number nodes and converts between the ways a number can be written: quotient, mixed
 * number, decimal, or fraction in front of the variables. The in-place number conversions test the
 * shape first, build the replacement aside, carry the output options over and then let the node
 * take it on, so a refused conversion leaves the node as it was. Whole numbers are held in a long,
 * and the guards around LONG_MIN and 2^63 keep negation and casts within its range.
 */
#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"

#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// 2^63: doubles at or beyond it hold no value a long can.
constexpr double longLimit = 9223372036854775808.0;

using engine::isTermNode;

// Real integer terms, as the quotients the number forms work on need them.
bool isIntegerTerm(const MExpression* e, long& value)
{
    // The first call checks the kind of node, the second fetches the value.
    return e && e->isInteger() && e->isInteger(value);
}

// Variables other than e and pi; an unsimplified term may still hold i as a letter, which is no variable.
bool hasVariables(const MTerm& t)
{
    if (t.countVars(1, 1) == 0)
        return false;
    // Simplified on a copy, because the question must not change the term.
    MTerm simplified(t);
    simplified.simplify(SIMINIMIZE);
    return simplified.countVars(1, 1) > 0;
}

bool isQuotientOfIntegers(const MExpression& e, long& numerator, long& denominator)
{
    // The outputs count only when the result is true: for 3 / x the numerator has already been
    // written when the denominator fails.
    return e.type == ETQUOTIENT && e.children.count() == 2 && isIntegerTerm(e.children[0], numerator) &&
           isIntegerTerm(e.children[1], denominator);
}

// The node becomes the term of a number: output options kept, status simplified.
void becomeNumberTerm(MExpression& node, const MNumber& number)
{
    MExpression result{MTerm(number)};
    result.setOptionsFrom(node);
    result.status = ESSIMPLIFIED;
    node.becomeExpression(&result);
}

} // namespace

bool MExpression::isInteger() const
{
    // Constants such as pi are held as variables, so 2 pi is not an integer here. A coefficient
    // stored as a fraction does not count either, whatever its value.
    return type == ETTERM && term.getVariables().count() == 0 && !term.isImaginary() &&
           term.getCoef().getType() == MNumber::Integer;
}

bool MExpression::isRealNumber() const
{
    // The kind of coefficient is not looked at, so decimals and fractions pass too, but a variable
    // does not, not even pi or e.
    return type == ETTERM && !term.isImaginary() && term.getVariables().count() == 0;
}

bool MExpression::isNumeric() const
{
    // Covers whole trees and lets e and pi through, so 2 pi passes here while isRealNumber refuses
    // it.
    return !isImaginary() && countVars(1, 1) == 0;
}

bool MExpression::isMixedNumber() const
{
    return type == ETTERM && term.getCoef().getType() == MNumber::Mixed && term.getVariables().count() == 0;
}

bool MExpression::hasMixedNumberInDivision() const
{
    if (type == ETQUOTIENT) {
        for (int i = 0; i < children.count(); ++i) {
            const MExpression* part = children[i];
            // Only a term standing directly in the quotient counts: 1 1/2 over 3 is found, but a 1
            // 1/2 inside a sum in the numerator is not.
            if (isTermNode(part) && part->term.getCoef().getType() == MNumber::Mixed)
                return true;
        }
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->hasMixedNumberInDivision())
            return true;
    }
    return false;
}

bool MExpression::maxValueExceeds(double limit) const
{
    return containsNumberExceeding(limit);
}

// Returns true whether or not something was rewritten. Children are done first, so a quotient sees
// its parts in their new form.
bool MExpression::makeFractionsIntoCoefficients(int splitProducts)
{
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->makeFractionsIntoCoefficients(splitProducts);
    }
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1])
        return true;
    MExpression* numerator = children[0];
    MExpression* denominator = children[1];
    if (isTermNode(numerator) && isTermNode(denominator) && hasVariables(numerator->term) &&
        !hasVariables(denominator->term)) {
        // Splits a term over a number, so 3x / 4 becomes (3/4) * x. A numerator without variables
        // does not get here and stays a plain quotient.
        MTerm variablePart = numerator->term;
        variablePart.setCoef(g_Num_1);
        MExpression* coefficient = new MExpression(numerator->term.getCoef());
        // The denominator is taken out of this node and given to the new fraction; the null left
        // in its slot keeps it from having two owners.
        MExpression* fraction = new MExpression(ETQUOTIENT, coefficient, children.replace(1, nullptr));
        MExpression product(ETPRODUCT, fraction, new MExpression(variablePart));
        product.setOptionsFrom(*this);
        becomeExpression(&product);
        return true;
    }
    if (!splitProducts || !denominator->isInteger() || numerator->type != ETPRODUCT ||
        numerator->children.count() < 2 || !numerator->children[0] || !numerator->children[0]->isInteger())
        return true;
    // The numerator product becomes the quotient k / d; its other factors follow it in the new product.
    MExpression* product = new MExpression();
    product->type = ETPRODUCT;
    product->markRewritten();
    product->setOptionsFrom(*this);
    // From here nodes are moved, not copied, so the lists are emptied without deleting what they
    // held. For (3 * x * y) / 4 the old numerator node turns into 3 / 4, and x and y follow it in
    // the new product.
    children.emptyList();
    MExpression* first = numerator->children[0];
    product->children.append(numerator);
    for (int i = 1; i < numerator->children.count(); ++i)
        product->children.append(numerator->children[i]);
    numerator->children.emptyList();
    numerator->type = ETQUOTIENT;
    numerator->markRewritten();
    numerator->children.append(first);
    numerator->children.append(denominator);
    becomeExpression(product);
    // The node has taken over the content by now, and the separately allocated product object
    // still has to be deleted.
    delete product;
    return true;
}

bool MExpression::changeToMixedNumber(MExpression& out) const
{
    long numerator = 0;
    long denominator = 0;
    double value = 0;
    // LONG_MIN is refused because neither its absolute value nor its negative fits in a long. On
    // every refusal out stays as it was.
    if (!isQuotientOfIntegers(*this, numerator, denominator) || !asDecimal(value, 0, 0) ||
        numerator == LONG_MIN || denominator == LONG_MIN)
        return false;
    // Only improper fractions qualify: 7/3 goes on, while 2/3 and 3/3 are refused.
    if (std::labs(numerator) <= std::labs(denominator))
        return false;
    // The sign moves to the numerator, so 7 / -3 is built from -7 and 3.
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    out = MExpression(MTerm(MNumber(numerator, denominator, 1, 0)));
    out.markRewritten();
    return true;
}

bool MExpression::changeToMixedNumber()
{
    MExpression mixed;
    if (!changeToMixedNumber(mixed))
        return false;
    mixed.setOptionsFrom(*this);
    becomeExpression(&mixed);
    return true;
}

void MExpression::changeAllFractionsToMixedNumbers(int percent)
{
    long numerator = 0;
    long denominator = 0;
    if (isQuotientOfIntegers(*this, numerator, denominator)) {
        // Each quotient of integers takes its own draw, even one that turns out to be proper and
        // stays as it is. Its children are plain integers, so there is nothing to look for below
        // it.
        if (meetsChance(percent))
            changeToMixedNumber();
        return;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->changeAllFractionsToMixedNumbers(percent);
    }
}

bool MExpression::decimalToFraction()
{
    long numerator = 0;
    long denominator = 0;
    // An integer or a quotient of integers needs no conversion, which counts as success.
    if (isInteger() || isQuotientOfIntegers(*this, numerator, denominator))
        return true;
    // A decimal multiple of pi or e is left alone: dropping the constant would change the value.
    if (!isRealNumber() || term.getCoef().getType() != MNumber::Decimal)
        return false;
    const double value = term.getCoef().asDecimal();
    if (!std::isfinite(value))
        return false;
    if (!::decimalToFraction(value, numerator, denominator)) {
        // No 64-bit integer is near such a value; rounding it would give a wrong number.
        if (!(std::fabs(value) < longLimit))
            return false;
        double scale = 1;
        // Scales by powers of ten while the result fits in 64 bits; the cap of 18 keeps the
        // denominator in range as well. A value of 12.5 would reach the scale 10^17, and dividing
        // 1.25 * 10^18 and 10^17 by their common factor 5 * 10^16 gives 25/2.
        for (int power = 1; power <= 18 && std::fabs(value * scale * 10) < longLimit; ++power)
            scale *= 10;
        numerator = static_cast<long>(std::llround(value * scale));
        denominator = static_cast<long>(scale);
        const long common = GCF(numerator, denominator);
        if (common > 1) {
            numerator /= common;
            denominator /= common;
        }
    }
    // The denominator is made positive, except where negating the numerator would overflow.
    if (denominator < 0 && numerator != LONG_MIN) {
        numerator = -numerator;
        denominator = -denominator;
    }
    // A whole result becomes a single number term instead of a quotient over 1.
    if (denominator == 1) {
        becomeNumberTerm(*this, MNumber(numerator, 0));
        return true;
    }
    MExpression quotient(ETQUOTIENT, new MExpression(numerator), new MExpression(denominator));
    quotient.setOptionsFrom(*this);
    becomeExpression(&quotient);
    return true;
}

bool MExpression::roundToNearest(double step)
{
    double value = 0;
    // Without a decimal value there is nothing to round, and the node stays unchanged.
    if (!asDecimal(value, 0, 0))
        return false;
    // The shared helper rounds the quotient to 32 bits; beyond that it would saturate to a wrong multiple.
    const double quotient = step != 0 ? value / step : 0;
    // A step of 0 is not divided by here and goes to the helper. With a step of 0.5, the value 7.3
    // has the quotient 14.6 and uses the helper, while 3000000000 has 6000000000 and is rounded
    // directly.
    const double rounded = std::fabs(quotient) < 2147483647.0 ? roundToNearestMultiple(value, step)
                                                              : std::round(quotient) * step;
    if (!std::isfinite(rounded))
        return false;
    // A whole value becomes an integer up to 64 bits; the decimal constructor stops at 32.
    const bool whole = std::trunc(rounded) == rounded && std::fabs(rounded) < longLimit;
    becomeNumberTerm(*this, whole ? MNumber(static_cast<long>(rounded), 0) : MNumber(rounded, 0));
    return true;
}

bool MExpression::getPrimePowerFactorization(MExpression& out, int useExponents) const
{
    // Anything but an integer is refused, and out is then left untouched.
    if (!isInteger())
        return false;
    out = term.getPrimePowerFactorization(useExponents);
    return true;
}
