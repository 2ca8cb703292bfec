#include "math/engine/MExpression.h"

#include "core/VnDepthGuard.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <vector>

namespace {

// Multiplying by a conjugate can bring back a root of a quotient, which splits into a new quotient to
// rationalise (a root of negative index does so for ever); deeper attempts are refused.
struct RationalizingNesting : VnDepthLimits
{
    static constexpr int maxDepth = 2;
};
using RationalizingGuard = VnDepthGuard<RationalizingNesting>;

// The node turns into a plain integer term, in place, so that pointers to it stay valid.
void becomeInteger(MExpression& node, long value)
{
    MExpression number(value);
    node.becomeExpression(&number);
    node.markRewritten();
}

bool isTermOfValue(const MExpression* e, long value)
{
    return e && e->type == ETTERM && e->term == MTerm(value);
}

// The children of a product, otherwise the part alone.
std::vector<MExpression*> factorList(MExpression* part)
{
    std::vector<MExpression*> list;
    if (part->type == ETPRODUCT) {
        for (int i = 0; i < part->children.count(); ++i) {
            if (part->children[i])
                list.push_back(part->children[i]);
        }
    } else {
        list.push_back(part);
    }
    return list;
}

bool anyIllegal(const std::vector<MExpression*>& factors)
{
    for (const MExpression* f : factors) {
        if (f->type == ETILLEGAL)
            return true;
    }
    return false;
}

// The part itself when it is a term, else the first term factor of a product; null otherwise.
MExpression* leadingTermOf(MExpression* part)
{
    if (part->type == ETTERM)
        return part;
    if (part->type != ETPRODUCT)
        return nullptr;
    for (int i = 0; i < part->children.count(); ++i) {
        MExpression* child = part->children[i];
        if (child && child->type == ETTERM)
            return child;
    }
    return nullptr;
}

// Following first children through products and quotients, the exponent begins with a term whose
// coefficient is negative.
bool hasNegativeLeadingCoefficient(const MExpression& exponent)
{
    const MExpression* node = &exponent;
    while (node && (node->type == ETPRODUCT || node->type == ETQUOTIENT))
        node = node->children[0];
    return node && node->type == ETTERM && node->term.getCoef().hasNegativeRealValue();
}

MExpression simplifiedCopy(const MExpression& e, MSimplificationOptions* options)
{
    MExpression copy(e);
    copy.markRewritten();
    copy.simplify(options);
    return copy;
}

// Repeated unit-factor removal, then a one-child product collapses.
void tidyPart(MExpression& part)
{
    while (part.checkForUnitChild()) {
    }
    part.checkForOnlyChild();
}

// Roots of equal index among the factors share one radicand: r = radicandN / radicandD goes up, its
// denominator (if any) stays down.
bool combineRootsOfEqualIndex(const std::vector<MExpression*>& n, const std::vector<MExpression*>& d,
                              MSimplificationOptions* options)
{
    bool changed = false;
    for (MExpression* top : n) {
        if (top->type != ETROOT || top->children.count() != 2)
            continue;
        for (MExpression* bottom : d) {
            if (top->type != ETROOT || bottom->type != ETROOT || bottom->children.count() != 2 ||
                !(*top->children[0] == *bottom->children[0]))
                continue;
            MExpression r = *top->children[1] / *bottom->children[1];
            r.simplify(options);
            MExpression* newTop = nullptr;
            MExpression* newBottom = nullptr;
            if (r.type == ETQUOTIENT && r.children.count() == 2) {
                newTop = new MExpression(std::move(*r.children[0]));
                newBottom = new MExpression(std::move(*r.children[1]));
            } else {
                newTop = new MExpression(std::move(r));
                newBottom = new MExpression(1L);
            }
            delete top->children.replace(1, newTop);
            delete bottom->children.replace(1, newBottom);
            // A root of 1, or of a perfect power, is taken at once so that no sqrt(1) is left behind.
            for (MExpression* root : {top, bottom}) {
                root->markRewritten();
                root->simplify(options);
            }
            changed = true;
        }
    }
    return changed;
}

// Copies of the factors simplified without options, up to (not including) the first that is 0.
std::vector<MExpression> simplifiedFactorCopies(const std::vector<MExpression*>& factors)
{
    std::vector<MExpression> copies;
    for (const MExpression* f : factors) {
        MExpression copy = simplifiedCopy(*f, nullptr);
        if (isTermOfValue(&copy, 0))
            break;
        copies.push_back(std::move(copy));
    }
    return copies;
}

// No numerator factor can cancel against a simplified denominator factor: none is a power, and each pair
// differs in value, and in value up to sign, at the sample points.
bool noneCancels(const std::vector<MExpression*>& numerator, const std::vector<MExpression>& denominator)
{
    for (const MExpression& bottom : denominator) {
        if (bottom.type == ETPOWER && bottom.children.count() == 2)
            return false;
    }
    for (const MExpression* top : numerator) {
        for (const MExpression& bottom : denominator) {
            if (!engine::clearlyUnequalUpToSign(*top, bottom))
                return false;
        }
    }
    return true;
}

// The factor takes the value of its rewritten copy, in place.
void replaceFactorBy(MExpression& factor, const MExpression& value)
{
    MExpression copy(value);
    factor.becomeExpression(&copy);
    factor.markRewritten();
}

bool hasIllegalPart(const MExpression& node)
{
    for (int i = 0; i < node.children.count(); ++i) {
        if (!node.children[i] || node.children[i]->type == ETILLEGAL)
            return true;
    }
    return false;
}

// Both parts times the conjugate of the denominator. A denominator that stays irrational (a radicand grown
// beyond what factoring takes back, rationalising cut off further in) makes a nested attempt illegal, so the
// failure reaches the outermost attempt at once; that one leaves the quotient as it was, since its value
// is defined.
int multiplyByConjugateOfDenominator(MExpression& node, int context, MSimplificationOptions* options,
                                     bool outermost)
{
    MExpression conjugate;
    if (!node.children[1]->getConjugate(conjugate, options))
        return 0;
    const bool asPowers = options && options->rationalExponents;
    const MExpression before = asPowers || outermost ? node : MExpression();
    if (asPowers) {
        MExpression powers(conjugate);
        powers.removeAllAbs();
        powers.changeAllRootsToPowers();
        powers.simplifyExpression(SIQUOTIENTOFSUMS, options, 0);
        // The parts' own roots become powers too, or a root would meet its conjugate power and never merge.
        for (int i = 0; i < 2; ++i) {
            node.children[i]->changeAllRootsToPowers();
            *node.children[i] *= powers;
            node.children[i]->simplifyExpression(SIQUOTIENTOFSUMS, options, 0);
        }
    }
    if (!asPowers || !node.children[1]->isRational(1)) {
        // Powers of different bases (4^(1/3) * 16^(1/3)) do not merge where roots of equal index do, so
        // the radical route is the fallback; its result is then written with powers again.
        if (asPowers) {
            MExpression retry(before);
            node.becomeExpression(&retry);
        }
        for (int i = 0; i < 2; ++i) {
            *node.children[i] *= conjugate;
            node.children[i]->simplify(options);
            if (asPowers) {
                node.children[i]->changeAllRootsToPowers();
                node.children[i]->simplifyExpression(SIQUOTIENTOFSUMS, options, 0);
            }
        }
    }
    if (node.type != ETQUOTIENT || node.children.count() != 2 || hasIllegalPart(node) ||
        !node.children[1]->isRational(1)) {
        if (!outermost) {
            node.destroyTree();
            return 1;
        }
        MExpression original(before);
        node.becomeExpression(&original);
        return 0;
    }
    node.markRewritten();
    engine::finishRewrite(node, context, options, 0);
    return 1;
}

} // namespace

bool engine::rationalizingInProgress()
{
    return RationalizingGuard::depth() > 0;
}

int engine::rationalizingDepth()
{
    return RationalizingGuard::depth();
}

int engine::simplifyDivision(MExpression& node, MSimplificationOptions* options)
{
    const int context = contextCode(RuleContext::simplifying);
    if (node.type != ETQUOTIENT)
        return 0;
    node.checkSimpleDivision();
    node.checkForCommonFactors(options);
    if (node.type != ETQUOTIENT) {
        node.simplify(options);
        return 1;
    }
    engine::factorChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    node.checkForCommonFactors(options);
    node.checkSimpleDivision();
    if (node.type != ETQUOTIENT) {
        node.simplify(options);
        return 1;
    }
    engine::simplifyChildren(node, options);
    if (node.type == ETILLEGAL)
        return 1;
    node.checkForCommonFactors(options);
    node.checkSimpleDivision();
    node.checkSimpleDivision();
    node.checkForZeroChild();
    node.checkForUnitChild();
    node.checkForDivisionInDenominator(context, options);
    node.checkForDivisionInNumerator(context, options);
    node.checkForQuotientOfPowers(context, options);
    node.rationalizeDenominator(context, options);
    node.makeDenominatorPositive(options);
    node.checkForUnitChild();
    node.checkForOnlyChild();
    return 1;
}

int MExpression::checkSimpleDivision()
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1])
        return 0;
    MExpression* top = leadingTermOf(children[0]);
    MExpression* bottom = leadingTermOf(children[1]);
    if (!top || !bottom)
        return 0;
    cancelGCF(top->term, bottom->term);
    top->markRewritten();
    bottom->markRewritten();
    markRewritten();
    children[0]->basicSimplify();
    children[1]->basicSimplify();
    return 1;
}

int MExpression::checkForCommonFactors(MSimplificationOptions* options)
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1])
        return 0;
    if (children[0]->type == ETTERM || children[1]->type == ETTERM)
        return 0;
    if (options && options->rationalExponents)
        return 0;
    if (!engine::workAllowanceLeft())
        return 0;
    std::vector<MExpression*> n = factorList(children[0]);
    std::vector<MExpression*> d = factorList(children[1]);
    if (n.empty() || d.empty() || anyIllegal(n) || anyIllegal(d))
        return 0;

    if (n.size() == 1 && d.size() == 1) {
        const MExpression e = simplifiedCopy(*children[1], nullptr);
        // Simplifying the numerator is most of the work here, and it nearly always only shows that the
        // numerator is neither the denominator, nor its negation, nor a power of its base: values at sample
        // points show the first two, and a denominator that is no power rules out the third.
        if ((e.type != ETPOWER || e.children.count() != 2) && engine::clearlyUnequalUpToSign(*children[0], e))
            return 0;
        const MExpression q = simplifiedCopy(*children[0], nullptr);
        const bool qIsZero = isTermOfValue(&q, 0);
        if (q == e) {
            if (qIsZero)
                destroyTree();
            else
                becomeInteger(*this, 1);
            return 1;
        }
        if (q == -e) {
            if (qIsZero)
                destroyTree();
            else
                becomeInteger(*this, -1);
            return 1;
        }
        if (q.type != ETPOWER || e.type != ETPOWER || q.children.count() != 2 || e.children.count() != 2 ||
            !(*q.children[0] == *e.children[0]))
            return 0;
    }

    bool changed = false;
    // Exact cancellation; a cancelled denominator slot is not matched twice.
    std::vector<bool> denominatorCancelled(d.size(), false);
    size_t cancelledPairs = 0;
    for (MExpression* top : n) {
        if (isTermOfValue(top, 0))
            continue;
        for (size_t j = 0; j < d.size(); ++j) {
            if (denominatorCancelled[j] || !top->treeEqualExact(*d[j]))
                continue;
            becomeInteger(*top, 1);
            becomeInteger(*d[j], 1);
            denominatorCancelled[j] = true;
            ++cancelledPairs;
            changed = true;
            break;
        }
    }
    if (changed)
        markRewritten();
    if (cancelledPairs == n.size() || cancelledPairs == d.size()) {
        tidyPart(*children[0]);
        tidyPart(*children[1]);
        checkForUnitChild();
        return 1;
    }

    if (children[0]->hasFunction(ETROOT, 0) && children[1]->hasFunction(ETROOT, 0) &&
        combineRootsOfEqualIndex(n, d, options)) {
        markRewritten();
        changed = true;
    }

    // Simplifying the numerator's factors is most of the work left, and it nearly always only shows that none
    // of them is a denominator factor or its negation (values at sample points show it) or a power of its
    // base (a denominator without powers rules that out).
    std::vector<MExpression> dCopies = simplifiedFactorCopies(d);
    if (dCopies.empty() || noneCancels(n, dCopies) || !engine::workAllowanceLeft())
        return changed ? 1 : 0;
    std::vector<MExpression> nCopies = simplifiedFactorCopies(n);
    if (nCopies.empty())
        return changed ? 1 : 0;

    // Equal and opposite factors.
    for (size_t i = 0; i < nCopies.size(); ++i) {
        size_t match = dCopies.size();
        long replacement = 1;
        for (size_t j = 0; j < dCopies.size() && match == dCopies.size(); ++j) {
            if (nCopies[i] == dCopies[j])
                match = j;
        }
        if (match == dCopies.size()) {
            const MExpression negated = simplifiedCopy(nCopies[i] * g_ExpNum_Neg_1, nullptr);
            for (size_t j = 0; j < dCopies.size() && match == dCopies.size(); ++j) {
                if (negated == dCopies[j])
                    match = j;
            }
            replacement = -1;
        }
        if (match == dCopies.size())
            continue;
        becomeInteger(*n[i], replacement);
        becomeInteger(*d[match], 1);
        dCopies[match] = MExpression(1L);
        nCopies[i] = MExpression(1L);
        markRewritten();
        changed = true;
    }

    // Powers of equal base: the difference of the exponents stays on the side where it is not negative.
    for (size_t i = 0; i < nCopies.size(); ++i) {
        MExpression& top = nCopies[i];
        if (top.type != ETPOWER || top.children.count() != 2)
            continue;
        for (size_t j = 0; j < dCopies.size(); ++j) {
            MExpression& bottom = dCopies[j];
            if (bottom.type != ETPOWER || bottom.children.count() != 2 ||
                !(*top.children[0] == *bottom.children[0]))
                continue;
            MExpression r = simplifiedCopy(*top.children[1] - *bottom.children[1], options);
            if (hasNegativeLeadingCoefficient(r)) {
                MExpression reverse = simplifiedCopy(*bottom.children[1] - *top.children[1], options);
                if (hasNegativeLeadingCoefficient(reverse))
                    continue;
                delete bottom.children.replace(1, new MExpression(std::move(reverse)));
                replaceFactorBy(*d[j], bottom);
                bottom = simplifiedCopy(bottom, options);
                becomeInteger(*n[i], 1);
                top = MExpression(1L);
            } else {
                delete top.children.replace(1, new MExpression(std::move(r)));
                replaceFactorBy(*n[i], top);
                top = simplifiedCopy(top, options);
                becomeInteger(*d[j], 1);
                bottom = MExpression(1L);
            }
            markRewritten();
            changed = true;
            break;
        }
    }
    return changed ? 1 : 0;
}

int MExpression::checkForDivisionInDenominator(int context, MSimplificationOptions* options)
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[1] || children[1]->type != ETQUOTIENT ||
        children[1]->children.count() != 2)
        return 0;
    MExpression* inner = children[1];
    MExpression* b = inner->children.replace(0, nullptr);
    MExpression* c = inner->children.replace(1, b);
    inner->children.replace(0, c);
    inner->markRewritten();
    type = ETPRODUCT;
    markRewritten();
    engine::finishRewrite(*this, context, options, 1);
    return 1;
}

int MExpression::checkForDivisionInNumerator(int context, MSimplificationOptions* options)
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || children[0]->type != ETQUOTIENT ||
        children[0]->children.count() != 2)
        return 0;
    MExpression* inner = children[0];
    MExpression* c = children[1];
    children.emptyList();
    MExpression* b = inner->children.replace(1, nullptr);
    inner->children.replace(1, new MExpression(ETPRODUCT, b, c));
    becomeExpression(inner);
    delete inner;
    markRewritten();
    engine::finishRewrite(*this, context, options, 1);
    return 1;
}

int MExpression::checkForQuotientOfPowers(int context, MSimplificationOptions* options)
{
    if (!options || !options->rationalExponents || type != ETQUOTIENT || children.count() != 2 ||
        !children[0] || !children[1])
        return 0;
    if (children[0]->type == ETTERM && children[1]->type == ETTERM)
        return 0;
    children[0]->writeWithExponents(options);
    children[1]->writeWithExponents(options);
    auto takesPart = [](const MExpression* part) {
        return part->type == ETPRODUCT || part->type == ETPOWER || part->type == ETTERM;
    };
    if (!takesPart(children[0]) || !takesPart(children[1]))
        return 0;
    if (!applyQuotientProperty(children[0], children[1]))
        return 0;
    markRewritten();
    engine::finishRewrite(*this, context, options, 0);
    return 1;
}

int MExpression::rationalizeDenominator(int context, MSimplificationOptions* options)
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1])
        return 0;
    if (options && !options->rationalizeDenominators)
        return 0;
    if (children[1]->isRational(1) || RationalizingGuard::wouldPassLimit() || !engine::workAllowanceLeft())
        return 0;
    const bool outermost = RationalizingGuard::depth() == 0;
    const RationalizingGuard nesting;
    return multiplyByConjugateOfDenominator(*this, context, options, outermost);
}

int MExpression::makeDenominatorPositive(MSimplificationOptions* options)
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1] ||
        children[1]->type != ETTERM)
        return 0;
    const MNumber coefficient = children[1]->term.getCoef();
    // An imaginary coefficient has no sign to fix; flipping it would only flip it back on the next pass.
    if (coefficient.isImaginary() || !(coefficient.isZero() || coefficient.hasNegativeRealValue()))
        return 0;
    for (int i = 0; i < 2; ++i) {
        *children[i] *= g_ExpNum_Neg_1;
        children[i]->simplify(options);
    }
    markRewritten();
    return 1;
}
