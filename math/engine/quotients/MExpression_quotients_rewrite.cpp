/*
 * Rewrites quotient nodes of an expression tree in place, or copies and moves parts of them out to
 * the caller. Nodes are held by raw pointer, so most rewrites first detach children with
 * emptyList, which drops pointers without deleting, and then hang them elsewhere or delete the
 * emptied shell. Extracting a quotient's factors and reconstructing it form a pair: between the
 * two calls the caller's lists hold the factors and the node is a childless quotient.
 */
#include "math/engine/MExpression.h"

namespace {

// The factors of a part go into the list: the children of a product (whose shell is deleted), else the part.
void appendFactorsOf(MExpression* part, MChildList& factors)
{
    if (!part)
        return;
    // A product's children are moved out before its shell is deleted, or the listed factors would
    // die with it. Nested products are not flattened further.
    if (part->type == ETPRODUCT) {
        factors.append(part->children);
        part->children.emptyList();
        delete part;
    } else {
        factors.append(part);
    }
}

// Compares node addresses, not values, because the question is who owns the node.
bool listHolds(const MChildList& list, const MExpression* e)
{
    for (int i = 0; i < list.count(); ++i) {
        if (list[i] == e)
            return true;
    }
    return false;
}

} // namespace

// Hands out copies and leaves this node intact. Anything but a complete quotient e comes back as e
// over 1.
void MExpression::separateQuotient(MExpression& numerator, MExpression& denominator) const
{
    if (type == ETQUOTIENT && children.count() == 2 && children[0] && children[1]) {
        numerator = *children[0];
        denominator = *children[1];
    } else {
        numerator = *this;
        denominator = MExpression(1L);
    }
}

bool MExpression::removeDenominator()
{
    if (type != ETQUOTIENT || !children[0])
        return false;
    becomeChild(0);
    markRewritten();
    return true;
}

bool MExpression::removeQuotientFromSumOrProduct(MExpression& out)
{
    if (type != ETSUM && type != ETPRODUCT)
        return false;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children[i];
        if (!child || child->type != ETQUOTIENT)
            continue;
        // The child leaves the list before its content is moved out, so the shell can be deleted.
        // The sum or product is not collapsed, even if one operand remains.
        children.remove(i);
        out = std::move(*child);
        delete child;
        markRewritten();
        return true;
    }
    return false;
}

bool MExpression::makeDivisionIntoMultiplicationByInverse()
{
    if (type != ETQUOTIENT || children.count() != 2 || !children[0] || !children[1])
        return false;
    MExpression* numerator = children[0];
    if (numerator->type == ETPRODUCT && numerator->children.count() > 0 && numerator->children[0] &&
        numerator->children[0]->type == ETTERM) {
        MExpression* denominator = children[1];
        // Both parts are detached first, since the new quotient takes over the denominator and the
        // numerator replaces this node. With 2*x over y, the factor 2 becomes 2/y and the result
        // is (2/y)*x.
        children.emptyList();
        auto* scaled = new MExpression(ETQUOTIENT, numerator->children[0], denominator);
        numerator->children.replace(0, scaled);
        scaled->makeFractionsIntoCoefficients(0);
        becomeExpression(numerator);
        delete numerator;
        markRewritten();
        return true;
    }
    if (numerator->type == ETTERM) {
        makeFractionsIntoCoefficients(0);
        return true;
    }
    MExpression product = (g_ExpNum_1 / *children[1]) * *numerator;
    becomeExpression(&product);
    absorbSameOperation();
    return true;
}

// Collects the constant part of this expression divided by the divisor: (x + 6) / 3 splits into
// x/3 + 2 and gives 2. A sum without constant terms still returns true, with out at 0.
bool MExpression::getSumOfTerms(const MExpression& divisor, MExpression& out) const
{
    MExpression q = *this / divisor;
    // The sum split over its divisor, so that each constant term stands alone.
    q.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    out = MExpression(0L);
    if (q.type == ETTERM && q.getDegree(0, 0) == 0) {
        out = MExpression(MTerm(q.term.getCoef()));
        out.markRewritten();
        return true;
    }
    if (q.type != ETSUM)
        return false;
    for (int i = 0; i < q.children.count(); ++i) {
        const MExpression* child = q.children[i];
        if (!child || child->getDegree(0, 0) != 0)
            continue;
        MExpression constant(*child);
        constant.removeAllVariables(1, 0);
        out = out + constant;
    }
    return true;
}

bool MExpression::formatComplexNumber()
{
    if (type != ETSUM || children.count() != 2 || !children[0] || !children[1])
        return false;
    // Only an imaginary part standing before a non-imaginary one is swapped, so 3i + 2 becomes 2 +
    // 3i and a second call changes nothing.
    if (!children[0]->isImaginary() || children[1]->isImaginary())
        return false;
    children.promoteToHead(1);
    markRewritten();
    return true;
}

void MExpression::extractFactorsFromQuotient(MChildList& numeratorFactors, MChildList& denominatorFactors)
{
    if (type != ETQUOTIENT)
        return;
    MExpression* numerator = children[0];
    MExpression* denominator = children[1];
    children.emptyList();
    appendFactorsOf(numerator, numeratorFactors);
    appendFactorsOf(denominator, denominatorFactors);
    markRewritten();
}

void MExpression::reconstructQuotientFromFactors(MChildList& numeratorFactors, MChildList& denominatorFactors)
{
    // Whatever is still hanging below the shell and is not being handed back would otherwise leak.
    for (int i = 0; i < children.count(); ++i) {
        if (!listHolds(numeratorFactors, children[i]) && !listHolds(denominatorFactors, children[i]))
            delete children[i];
    }
    children.emptyList();
    // No factors at all means 1. A denominator factor forces a quotient; otherwise a single
    // numerator factor replaces the node and several form a product.
    if (numeratorFactors.count() == 0 && denominatorFactors.count() == 0) {
        MExpression one(1L);
        becomeExpression(&one);
    } else if (numeratorFactors.count() == 0 || denominatorFactors.count() != 0) {
        type = ETQUOTIENT;
        children.append(numeratorFactors.constructProduct());
        children.append(denominatorFactors.constructProduct());
    } else if (numeratorFactors.count() == 1) {
        MExpression* only = numeratorFactors[0];
        becomeExpression(only);
        delete only;
    } else {
        type = ETPRODUCT;
        children.append(numeratorFactors);
    }
    // The factors now belong to this tree, so the caller's lists must let go of them.
    numeratorFactors.emptyList();
    denominatorFactors.emptyList();
    markRewritten();
}

bool MExpression::combineProductsWithDivision()
{
    // Children are handled before their parent, so a product sees operands already rewritten. The
    // result is true even when nothing changed.
    for (int i = 0; i < children.count(); ++i) {
        if (children[i])
            children[i]->combineProductsWithDivision();
    }
    if (type == ETPRODUCT) {
        forceFactorsIntoNumerator(0, nullptr);
        basicSimplify();
    }
    return true;
}
