/*
 * Reshapes the powers of an expression tree in place: factors with equal bases are merged, powers
 * cross a fraction bar with their exponents negated, and roots and powers are turned into each
 * other. The helpers work on raw child pointers: children are detached from their old list, sorted
 * into groups and handed to a new product or quotient, whose content the node then takes over. A
 * child must therefore leave its old parent before it joins a new one. The member methods recurse
 * through the children and report a change as nonzero, except that writeWithExponents returns 1
 * regardless and orientBasesForEvenRoot returns nothing. Changed nodes are marked rewritten or
 * lose their sizeValid flag.
 */
#include "math/engine/MExpression.h"

#include "math/engine/expression/MExpressionInternal.h"

#include "math/engine/MSimplificationOptions.h"

#include <memory>
#include <vector>

namespace {

// A number divides a long coefficient fewer times than a long has bits.
constexpr long maxNumberDivisions = 64;
// Writing x^1000000000000 * x as one power would take as many divisions; such factors are left apart.
constexpr long maxVariableDivisions = 1L << 16;

bool isPower(const MExpression* e)
{
    return e && e->type == ETPOWER && e->children.count() == 2 && e->children[0] && e->children[1];
}

using engine::isTermNode;

// The exponent's leading coefficient is negative: first children are followed through sums, products and
// quotients down to a term.
bool hasNegativeLeadingExponent(const MExpression* power)
{
    // Anything but a complete power gives false, so callers may pass arbitrary factors without
    // testing them first.
    if (!isPower(power))
        return false;
    // Only the first child counts on each level: x^(-n + 5) qualifies, x^(5 - n) does not, and for
    // x^(-n/2) the numerator decides.
    const MExpression* node = power->children[1];
    while (node && (node->type == ETSUM || node->type == ETPRODUCT || node->type == ETQUOTIENT))
        node = node->children[0];
    return isTermNode(node) && node->term.getCoef().hasNegativeRealValue();
}

// How often base can at most divide other evenly: the powers of base's first variable bound it; 0 when the
// signs of those powers differ (dividing would raise the power for ever) or the count is beyond reason.
long divisionBound(MTerm other, MTerm base)
{
    // A term may hold one variable several times (x·x); simplified, each appears once with its whole power.
    other.simplify(SIMINIMIZE);
    // Both terms came in by value, so simplifying them here leaves the terms in the tree as they
    // were.
    base.simplify(SIMINIMIZE);
    const MVariableList& baseVariables = base.getVariables();
    // A base without variables gives no power to compare, so a fixed limit stands in for it.
    if (baseVariables.count() == 0)
        return maxNumberDivisions;
    int position = -1;
    if (!other.getVariables().hasVarUnsimplified(baseVariables.at(0), position))
        return 0;
    const long available = other.getVariables().at(position).getPower();
    const long step = baseVariables.at(0).getPower();
    // x^-3 divided by x gives x^-4, then x^-5 and so on, hence 0 for differing signs. Two negative
    // powers are fine: x^-6 by x^-2 gives -6 / -2 = 3.
    if (step == 0 || (available > 0) != (step > 0))
        return 0;
    // Integer division rounds towards zero: x^7 by x^2 gives 3, which leaves x over.
    const long bound = available / step;
    return bound <= maxVariableDivisions ? bound : 0;
}

// exponent := exponent + addend, unsimplified; takes ownership of addend.
void addToExponent(MExpression* power, MExpression* addend)
{
    // The old exponent is detached, not copied, and goes into the new sum. Until the next line
    // fills the slot again, the power has a null exponent and isPower would reject it.
    MExpression* exponent = power->children.replace(1, nullptr);
    power->children.replace(1, new MExpression(ETSUM, exponent, addend));
    power->markRewritten();
}

// The exponent is multiplied by -1 and brought to the mode.
void negateExponent(MExpression* power, int mode, MSimplificationOptions* options)
{
    MExpression* exponent = power->children.replace(1, nullptr);
    // For x^-3 this builds -1 * -3, which simplifies to 3. The base is not touched, so the caller
    // has to put the power on the other side of a bar to keep the value.
    MExpression* negated = new MExpression(ETPRODUCT, new MExpression(-1L), exponent);
    negated->realSimplifyExpression(mode, options);
    power->children.replace(1, negated);
    power->markRewritten();
}

// The factors of a numerator or denominator, taken out of it; the emptied product shell is deleted.
std::vector<MExpression*> takeFactors(MExpression* part)
{
    std::vector<MExpression*> factors;
    if (part->type == ETPRODUCT) {
        for (int i = 0; i < part->children.count(); ++i)
            factors.push_back(part->children[i]);
        // The list is emptied before the shell is deleted, so that the factors, now held by the
        // vector, outlive it.
        part->children.emptyList();
        delete part;
    } else {
        factors.push_back(part);
    }
    return factors;
}

// One factor stands alone, several form a product, none gives null.
MExpression* productOf(const std::vector<MExpression*>& factors)
{
    if (factors.empty())
        return nullptr;
    // A lone factor is returned as it is, without a product of one child around it. In either case
    // the caller's pointers now belong to the result.
    if (factors.size() == 1)
        return factors.front();
    MExpression* product = new MExpression();
    product->type = ETPRODUCT;
    product->markRewritten();
    for (MExpression* factor : factors)
        product->children.append(factor);
    return product;
}

// The node becomes the expression behind owned (deleted afterwards); owned is never part of the node.
void becomeOwned(MExpression& node, MExpression* owned)
{
    // Children that are reused inside owned have been detached from the node by the callers, so
    // none belongs to two trees at this point.
    node.becomeExpression(owned);
    delete owned;
}

// A null numerator stands for 1, so a product whose factors have all moved down still gets a
// proper fraction. The quotient takes ownership of both parts.
MExpression* makeQuotient(MExpression* numerator, MExpression* denominator)
{
    return new MExpression(ETQUOTIENT, numerator ? numerator : new MExpression(1L), denominator);
}

// The powers with negative exponents go to moved, their exponents negated; the other factors to kept.
void separateNegativePowers(const std::vector<MExpression*>& factors, int mode,
                            MSimplificationOptions* options, std::vector<MExpression*>& kept,
                            std::vector<MExpression*>& moved)
{
    // The order of the factors is preserved within each group. If nothing is negative, no factor
    // is modified, which lets moveProductPowersDown return early with its node intact.
    for (MExpression* factor : factors) {
        if (hasNegativeLeadingExponent(factor)) {
            negateExponent(factor, mode, options);
            moved.push_back(factor);
        } else {
            kept.push_back(factor);
        }
    }
}

// Style 1 on a product: powers with negative exponents move into a denominator.
bool moveProductPowersDown(MExpression& node, int mode, MSimplificationOptions* options)
{
    // The pointers are only borrowed here; the node keeps its children until it is certain that
    // something moves. As an example, a * x^-2 * y^-3 ends as a / (x^2 * y^3).
    std::vector<MExpression*> factors;
    for (int i = 0; i < node.children.count(); ++i)
        factors.push_back(node.children[i]);
    std::vector<MExpression*> kept;
    std::vector<MExpression*> moved;
    separateNegativePowers(factors, mode, options, kept, moved);
    if (moved.empty())
        return false;
    node.children.emptyList();
    MExpression* numerator = productOf(kept);
    // The product above the bar takes the node's options, because the node itself is about to
    // become the quotient.
    if (numerator && numerator->type == ETPRODUCT)
        numerator->setOptionsFrom(node);
    becomeOwned(node, makeQuotient(numerator, productOf(moved)));
    return true;
}

// Style 1 on a quotient: negative exponents in the numerator move down, those in the denominator up.
bool movePowersAcrossBar(MExpression& node, int mode, MSimplificationOptions* options)
{
    const auto anyNegative = [](const MExpression* part) {
        if (part->type != ETPRODUCT)
            return hasNegativeLeadingExponent(part);
        for (int i = 0; i < part->children.count(); ++i) {
            if (hasNegativeLeadingExponent(part->children[i]))
                return true;
        }
        return false;
    };
    // Tested before anything is taken apart: takeFactors deletes the product shells, so there
    // would be no unchanged quotient to go back to.
    if (!anyNegative(node.children[0]) && !anyNegative(node.children[1]))
        return false;
    MExpression* top = node.children[0];
    MExpression* bottom = node.children[1];
    node.children.emptyList();
    std::vector<MExpression*> numerator;
    std::vector<MExpression*> denominator;
    std::vector<MExpression*> movedUp;
    std::vector<MExpression*> movedDown;
    // Both sides are separated before either is rebuilt, so a power crosses the bar once and is
    // not examined again on its new side. (a * x^-2) / (b * y^-3) becomes (a * y^3) / (b * x^2).
    separateNegativePowers(takeFactors(top), mode, options, numerator, movedDown);
    separateNegativePowers(takeFactors(bottom), mode, options, denominator, movedUp);
    numerator.insert(numerator.end(), movedUp.begin(), movedUp.end());
    denominator.insert(denominator.end(), movedDown.begin(), movedDown.end());
    MExpression* newNumerator = productOf(numerator);
    MExpression* newDenominator = productOf(denominator);
    // With nothing left below, the fraction disappears: x / y^-2 becomes x * y^2.
    if (!newDenominator)
        becomeOwned(node, newNumerator ? newNumerator : new MExpression(1L));
    else
        becomeOwned(node, makeQuotient(newNumerator, newDenominator));
    return true;
}

// numerator := factor when it is the term 1, else numerator * factor.
void multiplyIntoNumerator(std::unique_ptr<MExpression>& numerator, MExpression* factor)
{
    // The helper takes ownership of factor. Replacing a plain 1 turns 1 / x^2 into x^-2 instead of
    // 1 * x^-2.
    if (numerator->type == ETTERM && numerator->term == g_TermNum_1) {
        numerator.reset(factor);
        return;
    }
    if (numerator->type != ETPRODUCT) {
        MExpression* product = new MExpression(ETPRODUCT, numerator.release(), factor);
        numerator.reset(product);
        return;
    }
    // An existing product is extended in place, so several moved factors stay in one flat product.
    numerator->children.append(factor);
    numerator->markRewritten();
}

// Style 2 on a quotient: the denominator's variables and powers move up with negated exponents.
bool movePowersIntoNumerator(MExpression& node, int mode, MSimplificationOptions* options)
{
    // Plain numbers and sums do not count as movable. A denominator made up of them alone leaves
    // the quotient untouched.
    const auto movable = [](const MExpression* factor) {
        return isPower(factor) || (isTermNode(factor) && factor->term.getVariables().count() > 0);
    };
    const MExpression* bottomPart = node.children[1];
    bool anyMovable = movable(bottomPart);
    for (int i = 0; bottomPart->type == ETPRODUCT && i < bottomPart->children.count(); ++i)
        anyMovable = anyMovable || movable(bottomPart->children[i]);
    if (!anyMovable)
        return false;
    // Noted before the loop, because the first moved factor wraps a sum numerator in a product and
    // its type can no longer be read afterwards.
    const bool numeratorWasSum = node.children[0]->type == ETSUM;
    std::unique_ptr<MExpression> numerator(node.children[0]);
    MExpression* bottom = node.children[1];
    node.children.emptyList();
    std::vector<MExpression*> remaining;
    bool moved = false;
    for (MExpression* factor : takeFactors(bottom)) {
        if (isTermNode(factor) && factor->term.getVariables().count() > 0) {
            // Each variable becomes a power of its own, and the coefficient stays below: a /
            // (3x^2y) turns into (a * x^-2 * y^-1) / 3.
            const MVariableList& variables = factor->term.getVariables();
            for (int v = 0; v < variables.count(); ++v) {
                MVar base = variables.at(v);
                // The power is read before the copy of the variable is reset to 1. Otherwise it
                // would be lost, and the new base must not carry it a second time.
                const long power = base.getPower();
                base.setPower(1);
                multiplyIntoNumerator(numerator, new MExpression(ETPOWER, new MExpression(MTerm(base)),
                                                                 new MExpression(-power)));
            }
            moved = true;
            // The coefficient is copied before its factor is deleted. A coefficient of 1 adds
            // nothing to the denominator and is dropped.
            const MNumber coefficient = factor->term.getCoef();
            delete factor;
            if (coefficient.isValueUnsimplified(1))
                continue;
            remaining.push_back(new MExpression(coefficient));
        } else if (isPower(factor)) {
            negateExponent(factor, mode, options);
            multiplyIntoNumerator(numerator, factor);
            moved = true;
        } else {
            remaining.push_back(factor);
        }
    }
    // A null denominator means that everything moved up, so the numerator alone is the result and
    // no quotient is built.
    MExpression* denominator = productOf(remaining);
    MExpression* result = denominator ? makeQuotient(numerator.release(), denominator) : numerator.release();
    becomeOwned(node, result);
    // The node now has its new shape. The product that holds the former sum is either the node
    // itself or the numerator of the remaining quotient, and that product gets the finishing step.
    if (moved && numeratorWasSum) {
        if (node.type == ETPRODUCT)
            node.helpFinishRearrangingPowers(mode, options);
        else if (node.type == ETQUOTIENT && node.children[0]->type == ETPRODUCT)
            node.children[0]->helpFinishRearrangingPowers(mode, options);
    }
    return moved;
}

// The base's negation, simplified.
MExpression negated(const MExpression& base)
{
    MExpression negation = -base;
    negation.simplify(nullptr);
    return negation;
}

// A factor that is not a power counts as having exponent 1. The value in exponent is to be used
// only after a true result, which is why the callers test parity behind &&.
bool hasWholeExponent(const MExpression* factor, long& exponent)
{
    exponent = 1;
    return !isPower(factor) || factor->children[1]->isInteger(exponent);
}

// Points into the tree and passes no ownership; assigning through the result changes the factor
// itself.
MExpression* baseOf(MExpression* factor)
{
    return isPower(factor) ? factor->children[0] : factor;
}

// root(n, (-2x)^2) is 2x, not -2x: a term base of an even power gives up its negative sign before the
// exponents are merged.
void dropSignUnderEvenPower(MExpression& radicand)
{
    long exponent = 0;
    if (!isPower(&radicand) || !radicand.children[1]->isInteger(exponent) || exponent % 2 != 0)
        return;
    MExpression* base = radicand.children[0];
    if (base->type != ETTERM || !base->term.getCoef().hasNegativeRealValue())
        return;
    // The value stays the same because the exponent is even: (-2x)^2 and (2x)^2 are equal, and so
    // are their reciprocals under the exponent -2.
    base->term.changeSign();
    base->markRewritten();
    radicand.markRewritten();
}

} // namespace

// Makes sum bases that differ only in sign equal, so that their powers share one base. In (x -
// 4)^3 * (-x + 4)^2 the second base may change sign freely under its even exponent, and the
// product becomes (x - 4)^3 * (x - 4)^2.
void MExpression::orientBasesForEvenRoot()
{
    if (type != ETPRODUCT)
        return;
    long exponent = 0;
    bool changed = false;
    // A sum base under an even power takes the sign of its negation under an odd one.
    for (int i = 0; i < children.count(); ++i) {
        MExpression* odd = children[i];
        // Parity is tested against 0 and not 1, since -3 % 2 is -1 in C++; negative odd exponents
        // are thus treated as odd too.
        if (!odd || baseOf(odd)->type != ETSUM || !hasWholeExponent(odd, exponent) || exponent % 2 == 0)
            continue;
        const MExpression oddBase(*baseOf(odd));
        const MExpression opposite = negated(oddBase);
        // The variable exponent is reused for the even factor. That is harmless, as the odd
        // factor's parity has already been decided.
        for (int j = 0; j < children.count(); ++j) {
            MExpression* even = children[j];
            if (j != i && isPower(even) && hasWholeExponent(even, exponent) && exponent % 2 == 0 &&
                *even->children[0] == opposite) {
                *even->children[0] = oddBase;
                even->markRewritten();
                changed = true;
            }
        }
    }
    // A negative coefficient goes into a sum base under an odd power: -(x - 4)^3 is (-x + 4)^3.
    MExpression* negative = nullptr;
    MExpression* odd = nullptr;
    // The first negative term and the first sum under an odd power are picked, so one call moves
    // one sign.
    for (int i = 0; i < children.count(); ++i) {
        MExpression* factor = children[i];
        if (!factor)
            continue;
        if (factor->type == ETTERM && factor->term.getCoef().hasNegativeRealValue())
            negative = negative ? negative : factor;
        else if (baseOf(factor)->type == ETSUM && hasWholeExponent(factor, exponent) && exponent % 2 != 0)
            odd = odd ? odd : factor;
    }
    if (negative && odd) {
        // Both signs change together, which keeps the product's value: -2 * (x - 4)^3 becomes 2 *
        // (-x + 4)^3.
        negative->term.changeSign();
        negative->markRewritten();
        *baseOf(odd) = negated(*baseOf(odd));
        odd->markRewritten();
        changed = true;
    }
    if (!changed)
        return;
    markRewritten();
    // A term of -1 has become 1 by now. Unit factors go first, since only then can it be seen
    // whether a single child is left.
    children.deleteUnitChildren();
    checkForOnlyChild();
}

// Works from the top down: a root is converted first, then the children of whatever it became are
// visited, so roots inside a radicand are reached as well. With onlyWithVariables set, roots
// without variables stay roots.
int MExpression::changeAllRootsToPowersEx(int mode, MSimplificationOptions* options, int onlyWithVariables)
{
    int changed = 0;
    if (type == ETROOT && (!onlyWithVariables || hasAnyVars(1))) {
        // The sign must go before the conversion. Once the exponents are merged, the 2 that made
        // it irrelevant is no longer there to be seen.
        if (children.count() == 2 && children[1])
            dropSignUnderEvenPower(*children[1]);
        if (changeRootToPowerEx(mode, options))
            changed = 1;
    }
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->changeAllRootsToPowersEx(mode, options, onlyWithVariables))
            changed = 1;
    }
    // The recursion reports changes upwards, so each node on the path to a changed one drops its
    // size as well.
    if (changed)
        sizeValid = 0;
    return changed;
}

// Goes from the bottom up, the reverse of changeAllRootsToPowersEx: the base and exponent are
// finished before the power itself is tried.
int MExpression::changeAllPowersToRootsEx()
{
    int changed = 0;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i] && children[i]->changeAllPowersToRootsEx())
            changed = 1;
    }
    if (type == ETPOWER && changePowerToRootEx())
        changed = 1;
    if (changed)
        sizeValid = 0;
    return changed;
}

// Children are combined first, then each power of a product absorbs the factors that match its
// base. Plain factors are not paired with each other: without an existing power, nothing is
// merged. A return of 1 can also mean that the node was destroyed because it has no value, so
// callers have to check for ETILLEGAL, as the loop below does.
int MExpression::combinePowersInAProduct(int mode, MSimplificationOptions* options)
{
    if (type == ETILLEGAL)
        return 0;
    int childChanged = 0;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i] || !children[i]->combinePowersInAProduct(mode, options))
            continue;
        childChanged = 1;
        // 0^0 found below has no value, and neither has anything built on it.
        if (children[i]->type == ETILLEGAL) {
            destroyTree();
            return 1;
        }
    }
    if (childChanged)
        sizeValid = 0;
    if (type != ETPRODUCT)
        return childChanged;
    bool changed = false;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* power = children[i];
        if (!isPower(power))
            continue;
        const MExpression base(*power->children[0]);
        bool exponentChanged = false;
        if (isTermNode(&base)) {
            long added = 0;
            for (int j = 0; j < children.count(); ++j) {
                MExpression* factor = children[j];
                if (!isTermNode(factor))
                    continue;
                // The division is tried on a copy and written back only if it succeeded. In x^n *
                // 3x^2 the base x goes into 3x^2 twice, the factor shrinks to 3 and the exponent
                // becomes n + 2.
                MTerm reduced = factor->term;
                const int times = MTerm::doTermLog(reduced, base.term);
                if (times < 1)
                    continue;
                factor->term = reduced;
                factor->markRewritten();
                added += times;
            }
            if (added >= 1) {
                addToExponent(power, new MExpression(added));
                exponentChanged = true;
            }
        } else {
            // A base that is not a term cannot be divided out, so whole factors have to equal it:
            // (a + b)^n * (a + b) gives the exponent n + 1.
            long found = 0;
            for (int j = 0; j < children.count();) {
                if (j != i && *children[j] == base) {
                    children.deleteAt(j);
                    // Removing a factor in front of the power shifts the power down by one, and i
                    // has to follow it. The index j stays, because the next factor has moved into
                    // its place.
                    if (j < i)
                        --i;
                    ++found;
                } else {
                    ++j;
                }
            }
            if (found >= 1) {
                addToExponent(power, new MExpression(found));
                exponentChanged = true;
            }
        }
        // Starting behind i is enough for powers: an earlier power with this base would already
        // have absorbed this one.
        for (int j = i + 1; j < children.count();) {
            MExpression* later = children[j];
            if (isPower(later) && *later->children[0] == base) {
                // The exponent is detached before the rest of the later power is removed, so x^a *
                // x^b keeps b for the sum a + b.
                addToExponent(power, later->children.replace(1, nullptr));
                children.deleteAt(j);
                exponentChanged = true;
            } else {
                ++j;
            }
        }
        if (!exponentChanged)
            continue;
        changed = true;
        // Simplified once, after the addends have been gathered, because the tests below need the
        // finished value.
        power->children[1]->realSimplifyExpression(mode, options);
        if (power->children[1]->type == ETILLEGAL) {
            destroyTree();
            return 1;
        }
        if (power->children[1]->type == ETTERM && power->children[1]->term == g_TermNum_0) {
            // An exponent of 0 makes the factor 1 and lets it go, except over the base 0, where
            // 0^0 leaves the whole product without a value.
            if (isTermNode(&base) && base.term == g_TermNum_0) {
                destroyTree();
                return 1;
            }
            children.deleteAt(i);
            // The loop's increment then lands on the factor that moved into the freed place.
            --i;
        }
    }
    if (!changed)
        return childChanged;
    markRewritten();
    children.deleteUnitChildren();
    // Every factor may have cancelled, as in x^2 * x^-2 with its exponent 2 - 2 = 0; an empty
    // product has to become 1.
    if (children.count() == 0) {
        MExpression one(1L);
        one.markRewritten();
        becomeExpression(&one);
    } else {
        checkForOnlyChild();
    }
    return 1;
}

// Style 1 replaces negative exponents by denominators, style 2 replaces denominators by negative
// exponents; with another style nothing is moved. Children are visited before the node itself, but
// the parts of a quotient are not descended into.
int MExpression::rearrangePowers(int mode, int style, MSimplificationOptions* options)
{
    if (type == ETILLEGAL)
        return 0;
    int changed = 0;
    if (type != ETQUOTIENT) {
        for (int i = 0; i < children.count(); ++i) {
            MExpression* child = children[i];
            // A power factor of a product is moved by the product itself, into one shared denominator; only
            // the power's own parts are visited here.
            const bool factorOfProduct = type == ETPRODUCT && style == 1 && isPower(child);
            // For x^-2 * y^-3 the product visits x, -2, y and -3 instead of the two powers.
            // Otherwise each power would turn into a fraction of its own before the product could
            // collect them.
            MExpression* visited[] = {factorOfProduct ? child->children[0] : child,
                                      factorOfProduct ? child->children[1] : nullptr};
            for (MExpression* node : visited) {
                if (node && node->rearrangePowers(mode, style, options))
                    changed = 1;
            }
        }
    }
    // The moves below use both parts of a quotient without checking them, so an incomplete one has
    // to stop here.
    if (type == ETQUOTIENT && (children.count() != 2 || !children[0] || !children[1]))
        return changed;
    bool moved = false;
    if (style == 1) {
        if (type == ETPRODUCT) {
            moved = moveProductPowersDown(*this, mode, options);
        } else if (hasNegativeLeadingExponent(this)) {
            negateExponent(this, mode, options);
            // The node's content, with the exponent already negated, moves into a new object that
            // can serve as the denominator: x^-2 becomes 1 / x^2 while the node keeps its place in
            // the tree.
            MExpression* self = new MExpression(std::move(*this));
            becomeOwned(*this, makeQuotient(nullptr, self));
            moved = true;
        } else if (type == ETQUOTIENT) {
            moved = movePowersAcrossBar(*this, mode, options);
        }
    } else if (style == 2 && type == ETQUOTIENT) {
        moved = movePowersIntoNumerator(*this, mode, options);
    }
    if (moved) {
        markRewritten();
        changed = 1;
    }
    return changed;
}

// Goes further than combinePowersInAProduct in that a plain factor can start a power: it counts as
// having exponent 1, so x * x becomes x^2.
int MExpression::writeWithExponents(MSimplificationOptions* options)
{
    if (type == ETILLEGAL)
        return 1;
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->writeWithExponents(options);
    }
    // The type is tested on each pass, because the checks at the end of the loop body can turn the
    // product into something else.
    for (int i = 0; type == ETPRODUCT && i < children.count(); ++i) {
        const MExpression* factor = children[i];
        const bool factorIsPower = isPower(factor);
        // Base and exponent are copies, since the factor at i stays in the tree until its
        // replacement is ready.
        const MExpression base(factorIsPower ? *factor->children[0] : *factor);
        std::unique_ptr<MExpression> exponent(factorIsPower ? new MExpression(*factor->children[1])
                                                            : new MExpression(1L));
        const auto growExponent = [&exponent](MExpression* addend) {
            exponent.reset(new MExpression(ETSUM, exponent.release(), addend));
        };
        const bool baseIsTerm = isTermNode(&base);
        const bool baseIsNumber = baseIsTerm && base.term.isNumber(1, 1);
        const bool baseIsDecimalNumber = baseIsNumber && base.term.getCoef().getType() == MNumber::Decimal;
        // 0 and 1 divide forever; a number below 1 is not a factor anybody writes as a power. A decimal
        // coefficient "divides" by any number until it rounds to 0, so a number never divides one.
        const bool baseDivides = baseIsTerm && !baseIsDecimalNumber && base.term != g_TermNum_0 &&
                                 base.term != g_TermNum_1 &&
                                 (!baseIsNumber || base.term.getCoef() >= g_Num_1);
        bool merged = false;
        for (int j = 0; j < children.count();) {
            MExpression* other = children[j];
            if (j == i) {
                ++j;
                continue;
            }
            bool removed = false;
            if (isPower(other) && *other->children[0] == base) {
                growExponent(other->children.replace(1, nullptr));
                removed = true;
            } else if (*other == base) {
                // An equal factor is worth one more in the exponent: x * x * x grows it to 1 + 1 +
                // 1.
                growExponent(new MExpression(1L));
                removed = true;
            } else if (baseDivides && isTermNode(other) && other->term != g_TermNum_0 &&
                       !((baseIsNumber || other->term.isNumber(1, 1)) &&
                         other->term.getCoef().getType() == MNumber::Decimal)) {
                // The bound is taken from the term before it shrinks. In 2 * 8x the term passes
                // through 4x and 2x to x, three divisions, and the result is 2^4 * x.
                const long bound = divisionBound(other->term, base.term);
                long divisions = 0;
                for (; divisions < bound && dividesEvenly(other->term, base.term); ++divisions) {
                    MTerm quotient;
                    if (!divideEvenly(other->term, base.term, quotient))
                        break;
                    other->term = quotient;
                    other->markRewritten();
                }
                if (divisions > 0) {
                    // One addend for all divisions keeps the exponent a flat sum.
                    growExponent(new MExpression(divisions));
                    merged = true;
                }
            }
            if (removed) {
                children.deleteAt(j);
                // As the base sits at i, removing an earlier factor has to move i along; otherwise
                // the replacement below would overwrite the wrong child.
                if (j < i)
                    --i;
                merged = true;
            } else {
                ++j;
            }
        }
        if (merged) {
            // Both a missing options object and a mode of 0 lead to the basic simplification.
            if (options && options->exponentSimplifyMode)
                exponent->realSimplifyExpression(options->exponentSimplifyMode, nullptr);
            else
                exponent->basicSimplify();
            // Built only after a merge, so a factor without a partner stays x and is not written
            // as x^1.
            MExpression* replacement = new MExpression(ETPOWER, new MExpression(base), exponent.release());
            delete children.replace(i, replacement);
            markRewritten();
            // The replacement may have a different base now, one that matches other factors, so
            // the product is gone through again.
            if (replacement->checkForEvenPowerOfAbs())
                writeWithExponents(options);
        }
        // Dividing can use a factor up: 2 * 4 becomes 2^3 with a 1 left over, which is cleared
        // away before the next pass.
        checkForUnitChild();
        checkForOnlyChild();
    }
    return 1;
}
