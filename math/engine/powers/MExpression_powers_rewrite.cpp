/*
 * Rewrites powers: roots to fractional exponents and back, equal bases cancelled across a
 * quotient, and exponents read or stripped from a node. Cancelling starts in
 * applyQuotientProperty, which walks the numerator and has findAndRemovePower take a matching
 * power out of the denominator, leaving the rest or 1 in its place. exponentsCanBeSimpler decides
 * whether such a match is worth taking. Both sides are edited in place, and a removed power is
 * owned by whoever asked for it.
 */
#include "math/engine/MExpression.h"

#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/engine/MSimplificationOptions.h"

namespace {

// A term is divided by a base at most this often while a power is searched, so that a base that never
// stops dividing (negative powers) cannot hold the search; the power taken out and the rest left behind
// still make up the term.
constexpr int maxTermDivisions = 1000;

bool hasTwoChildren(const MExpression* e)
{
    return e && e->children.count() == 2 && e->children[0] && e->children[1];
}

// The first term factor of a product of two or more factors moves to its front.
void promoteFirstTerm(MExpression& product)
{
    if (product.type != ETPRODUCT || product.children.count() < 2)
        return;
    for (int i = 0; i < product.children.count(); ++i) {
        if (product.children[i] && product.children[i]->type == ETTERM) {
            product.children.promoteToHead(i);
            return;
        }
    }
}

bool isDecimalCoefficient(const MTerm& t)
{
    return t.getCoef().getType() == MNumber::Decimal;
}

} // namespace

// The index divides whatever exponent the radicand already has, so the cube root of x^2 becomes
// x^(2/3) and not (x^2)^(1/3). Returns false, with the node untouched, when it is not a root with
// both children.
bool MExpression::changeRootToPowerEx(int mode, MSimplificationOptions* options)
{
    if (type != ETROOT || !hasTwoChildren(this))
        return false;
    const MExpression& index = *children[0];
    const MExpression& radicand = *children[1];
    MExpression result;
    MExpression exponent;
    // A copy, because pickOffExponent strips the exponent from the term it is called on.
    MTerm letter(radicand.term);
    if (radicand.type == ETTERM && letter.pickOffExponent(exponent)) {
        result = MExpression(letter) ^ (exponent / index);
    } else if (radicand.type == ETPOWER && hasTwoChildren(&radicand)) {
        result = radicand;
        *result.children[1] *= MExpression(1L) / index;
        result.markRewritten();
    } else {
        result = radicand ^ (MExpression(1L) / index);
    }
    result.children[1]->simplifyExpression(mode, options, 0);
    // Index 0 gives the exponent 1/0.
    if (result.children[1]->type == ETILLEGAL)
        result.destroyTree();
    becomeExpression(&result);
    markRewritten();
    return true;
}

// Turns x^(2/3) into the cube root of x^2. Only an exponent stored as a quotient qualifies; whole
// or decimal exponents return false.
bool MExpression::changePowerToRootEx()
{
    if (type != ETPOWER || !hasTwoChildren(this) || children[1]->type != ETQUOTIENT ||
        !hasTwoChildren(children[1]))
        return false;
    const MExpression& base = *children[0];
    const MExpression& p = *children[1]->children[0];
    const MExpression& q = *children[1]->children[1];
    // base^1 would hide a root base from the merging of nested roots.
    MExpression result = p.type == ETTERM && p.term == g_TermNum_1 ? root(q, base) : root(q, base ^ p);
    becomeExpression(&result);
    markRewritten();
    return true;
}

// Roots become powers and the whole is simplified with options that keep it in exponent form. A
// quotient with variables on both sides gets a second round under the default options. That round
// can bring roots back, so the conversion and the exponent-form simplification are repeated after
// it.
void MExpression::writeWithoutRadicals(int dropAbs)
{
    changeAllRootsToPowers();
    MSimplificationOptions exponents;
    exponents.powersToRoots = 0;
    exponents.exponentOverProducts = 1;
    exponents.exponentOverTerms = 1;
    exponents.exponentSimplifyMode = SIQUOTIENTOFSUMS;
    markRewritten();
    simplifyExpression(SIQUOTIENTOFSUMS, &exponents, 0);
    if (type != ETQUOTIENT || !hasTwoChildren(this) || !children[0]->hasAnyVars(0) ||
        !children[1]->hasAnyVars(0))
        return;
    markRewritten();
    MSimplificationOptions defaults;
    simplifyExpression(SIQUOTIENTOFSUMS, &defaults, 0);
    if (dropAbs)
        removeAllAbs();
    changeAllRootsToPowers();
    simplifyExpression(SIQUOTIENTOFSUMS, &exponents, 0);
}

// Cancels x^5 / x^2 into a numerator x^(5 - 2) and takes x^2 out of the denominator. Returns true
// when at least one power was cancelled; the new exponents are left for a later simplification.
bool MExpression::applyQuotientProperty(MExpression* numerator, MExpression* denominator)
{
    if (!numerator || !denominator)
        return false;
    if (numerator->type == ETPRODUCT) {
        bool changed = false;
        // Every factor is tried, even after a match, and each one sees the denominator as the
        // earlier ones left it, so one power is not cancelled twice.
        for (int i = 0; i < numerator->children.count(); ++i) {
            if (numerator->children[i] && applyQuotientProperty(numerator->children[i], denominator))
                changed = true;
        }
        return changed;
    }
    if (numerator->type == ETTERM) {
        // A copy of the list, since the loop changes the powers in the numerator's own term.
        const MVariableList variables = numerator->term.getVariables();
        MExpression collected;
        bool found = false;
        for (int j = 0; j < variables.count(); ++j) {
            MVar single(variables.at(j));
            const long k = single.getPower();
            single.setPower(1);
            MExpression* power = denominator->findAndRemovePower(MExpression(MTerm(single)), MExpression(k));
            if (!power)
                continue;
            MExpression exponent(k);
            exponent -= *power->children[1];
            // replace hands back the old exponent, which is deleted here; the removed node is
            // reused with its base and the difference as exponent.
            delete power->children.replace(1, new MExpression(std::move(exponent)));
            power->markRewritten();
            if (found)
                collected *= *power;
            else
                collected = std::move(*power);
            delete power;
            found = true;
            // With power 0 the variable no longer counts in the term; its remaining power is
            // carried by collected.
            single.setPower(0);
            numerator->term.setPower(single);
            numerator->term.setStatus(0);
        }
        // Multiplied in only after the loop, which needs the numerator to stay a term while it
        // writes to it.
        if (found) {
            numerator->markRewritten();
            *numerator *= collected;
        }
        return found;
    }
    if (numerator->type == ETPOWER && hasTwoChildren(numerator)) {
        MExpression* power =
            denominator->findAndRemovePower(*numerator->children[0], *numerator->children[1]);
        if (!power)
            return false;
        *numerator->children[1] -= *power->children[1];
        numerator->markRewritten();
        delete power;
        return true;
    }
    MExpression* power = denominator->findAndRemovePower(*numerator, g_ExpNum_1);
    if (!power)
        return false;
    // A numerator that is not a power counts as having exponent 1: (x + 1) / (x + 1)^3 gives (x +
    // 1)^(1 + -3).
    MExpression result = *numerator ^ (g_ExpNum_1 + (-*power->children[1]));
    delete power;
    numerator->becomeExpression(&result);
    return true;
}

// Returns a power node that the caller must delete, or nullptr when nothing matches. In a product
// the first matching factor wins and the search stops there. The exponent passed in is the
// numerator's and serves only to judge whether the match is useful.
MExpression* MExpression::findAndRemovePower(const MExpression& base, const MExpression& exponent)
{
    if (type == ETPRODUCT) {
        for (int i = 0; i < children.count(); ++i) {
            MExpression* found = children[i] ? children[i]->findAndRemovePower(base, exponent) : nullptr;
            if (found)
                return found;
        }
        return nullptr;
    }
    if (type == ETPOWER && hasTwoChildren(this)) {
        if (!(*children[0] == base) || !exponentsCanBeSimpler(exponent, *children[1]))
            return nullptr;
        // The children are moved out, not copied, so the node must be given a new value at once;
        // it becomes 1, which leaves a surrounding product's value right.
        auto* found = new MExpression(ETPOWER, children.replace(0, nullptr), children.replace(1, nullptr));
        MExpression one(1L);
        becomeExpression(&one);
        status = ESSIMPLIFIED;
        return found;
    }
    // A base without variables is refused, so plain numbers are not divided out of a term.
    if (type != ETTERM || base.type != ETTERM || !base.term.hasAnyVars(0))
        return nullptr;
    // Works on a copy, so a refusal below leaves the term as it was. For the base x, x^3y divides
    // three times: x^3 is returned and y stays behind.
    MTerm remaining(term);
    long count = 0;
    MTerm quotient;
    while (count < maxTermDivisions && !isDecimalCoefficient(base.term) && !isDecimalCoefficient(remaining) &&
           divideEvenly(remaining, base.term, quotient)) {
        remaining = quotient;
        ++count;
    }
    if (count == 0 || !exponentsCanBeSimpler(exponent, MExpression(count)))
        return nullptr;
    term = remaining;
    markRewritten();
    return new MExpression(ETPOWER, new MExpression(base), new MExpression(count));
}

// Here a is the numerator's exponent and b the one found in the denominator. Exponents that hold
// variables or have no decimal value are accepted, as are negative ones and a fractional b.
// Otherwise a must be at least 1: x^(1/2) over x^2 is left alone, while x^(1/2) over x^(1/2)
// cancels.
bool MExpression::exponentsCanBeSimpler(const MExpression& a, const MExpression& b)
{
    if (a.countVars(1, 1) > 0 || b.countVars(1, 1) > 0)
        return true;
    double x = 0;
    double y = 0;
    if (!a.asDecimal(x, 0, 0) || !b.asDecimal(y, 0, 0))
        return true;
    if (x < 0 || y < 0 || !::isInteger(y, 400))
        return true;
    return x >= 1;
}

// The exponent is copied out before becomeChild drops it: x^n leaves x in the node and n in out.
bool MExpression::pickOffExponent(MExpression& out)
{
    if (type == ETPOWER && hasTwoChildren(this)) {
        out = *children[1];
        becomeChild(0);
        markRewritten();
        return true;
    }
    if (type != ETTERM || !term.pickOffExponent(out))
        return false;
    markRewritten();
    return true;
}

// The reading counterpart of pickOffExponent: the node keeps its exponent.
bool MExpression::getGlobalExponent(MExpression& out) const
{
    if (type == ETPOWER && hasTwoChildren(this)) {
        out = *children[1];
        return true;
    }
    return type == ETTERM && term.getGlobalExponent(out);
}

// Only power nodes are split; a term such as x^3 comes back whole with exponent 1. The base must
// not be this node itself, since it is written before the exponent is read.
void MExpression::separatePower(MExpression& base, MExpression& exponent) const
{
    if (type == ETPOWER && hasTwoChildren(this)) {
        base = *children[0];
        exponent = *children[1];
    } else {
        base = *this;
        exponent = g_ExpNum_1;
    }
}

int MExpression::helpFinishRearrangingPowers(int mode, MSimplificationOptions* options)
{
    distribute(0, nullptr, 0);
    cursorySimplify();
    combinePowersInAProduct(mode, options);
    basicSimplify();
    // Done last, because the steps above can still change the factors and their order. It reaches
    // the factors of each child product and then those of the node itself.
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            promoteFirstTerm(*children[i]);
    }
    promoteFirstTerm(*this);
    return 1;
}
