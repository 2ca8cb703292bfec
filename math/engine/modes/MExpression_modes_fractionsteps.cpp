/*
 * Folds numbers and fractions among the factors of a product into fewer factors. Each step returns
 * false at once for a node that is not a product, so the steps can run in a row even after an
 * earlier one has collapsed the product. arithmeticSimplify runs them in its middle part, and two
 * of them call it back on the fraction they have just changed to reduce it. Steps keep hold of
 * nodes by pointer where a deletion may shift the indexes.
 */
#include "math/engine/MExpression.h"

namespace {

// A plain real number: no variables at all (pi and e count as variables) and not imaginary.
bool isNumericTerm(const MExpression* e)
{
    return e && e->isRealNumber();
}

bool isTermWithVariables(const MExpression* e)
{
    return e && e->type == ETTERM && e->term.getVariables().count() > 0;
}

// The index of the only term child with variables, or -1 when there is none or more than one.
int onlyTermWithVariables(const MExpression& product)
{
    int found = -1;
    for (int i = 0; i < product.children.count(); ++i) {
        if (!isTermWithVariables(product.children[i]))
            continue;
        if (found >= 0)
            return -1;
        found = i;
    }
    return found;
}

int firstChildWhere(const MExpression& node, int from, bool (*test)(const MExpression*))
{
    // The test is also called for empty child slots, so it has to accept null.
    for (int i = from; i < node.children.count(); ++i) {
        if (test(node.children[i]))
            return i;
    }
    return -1;
}

bool isFractionOfReals(const MExpression* e)
{
    return e && e->isFractionOfRealNumbers();
}

bool isQuotientOverNumericNumerator(const MExpression* e)
{
    // The denominator can be of any type, so 3 / (x + 1) qualifies.
    return e && e->type == ETQUOTIENT && e->children.count() == 2 && isNumericTerm(e->children[0]);
}

bool isQuotientOfTerms(const MExpression* e)
{
    return e && e->type == ETQUOTIENT && e->children.count() == 2 && e->children[0] && e->children[1] &&
           e->children[0]->type == ETTERM && e->children[1]->type == ETTERM;
}

void multiplyTermOf(MExpression& node, const MTerm& factor)
{
    node.term *= factor;
    node.markRewritten();
}

// A fraction that arithmetic reduced to a whole number is written over 1 again, so more fractions can fold
// in.
void keepAsQuotient(MExpression& fraction)
{
    if (fraction.type != ETTERM)
        return;
    // The value is copied into the new numerator before the node's own term is reset to 1,
    // otherwise it would be lost.
    auto* numerator = new MExpression(fraction.term);
    fraction.term = MTerm(1L);
    fraction.type = ETQUOTIENT;
    fraction.children.append(numerator);
    fraction.children.append(new MExpression(1L));
    fraction.markRewritten();
}

bool endProductStep(MExpression& node, bool changed)
{
    // The result tells whether factors were multiplied, not whether the node has become its only
    // child, so a caller that goes on must check the type again.
    if (changed)
        node.markRewritten();
    node.checkForOnlyChild();
    return changed;
}

} // namespace

bool MExpression::multiplyNumericChildren()
{
    if (type != ETPRODUCT)
        return false;
    int anchor = firstChildWhere(*this, 0, isNumericTerm);
    if (anchor < 0)
        return false;
    // A leading -1 is a sign the reader sees; it stays in front.
    if (anchor == 0 && children[0]->term == MTerm(-1L)) {
        // If that -1 is the only number, nothing is folded and -1 * x stays as it is.
        anchor = firstChildWhere(*this, 1, isNumericTerm);
        if (anchor < 0)
            return false;
    }
    MExpression* target = children[anchor];
    bool changed = false;
    // After a deletion the index stays, because the next child has moved into the same place.
    for (int i = anchor + 1; i < children.count();) {
        if (!isNumericTerm(children[i])) {
            ++i;
            continue;
        }
        multiplyTermOf(*target, children[i]->term);
        children.deleteAt(i);
        changed = true;
    }
    // Looked up after the deletions, since they shift positions. By now -1 * 2 * 3 * x has become
    // -1 * 6 * x, and it ends as -1 * 6x. With both x and y as factors the 6 stays on its own.
    const int absorber = onlyTermWithVariables(*this);
    if (absorber >= 0) {
        multiplyTermOf(*children[absorber], target->term);
        children.deleteAt(anchor);
        changed = true;
    }
    return endProductStep(*this, changed);
}

bool MExpression::moveSimpleNumericIntoSimpleFraction()
{
    if (type != ETPRODUCT)
        return false;
    // A fraction of two real numbers is preferred; a quotient with just a numeric numerator is the
    // second choice.
    int fractionIndex = firstChildWhere(*this, 0, isFractionOfReals);
    if (fractionIndex < 0)
        fractionIndex = firstChildWhere(*this, 0, isQuotientOverNumericNumerator);
    if (fractionIndex < 0)
        return false;
    MExpression* fraction = children[fractionIndex];
    const int numberIndex = firstChildWhere(*this, 0, isNumericTerm);
    if (numberIndex >= 0) {
        // For 2 * (3/4) the numerator becomes 6, and the fraction 6/4 is then reduced. A leading
        // -1 is taken in here too, unlike in multiplyNumericChildren.
        multiplyTermOf(*fraction->children[0], children[numberIndex]->term);
        children.deleteAt(numberIndex);
        fraction->markRewritten();
        markRewritten();
        fraction->arithmeticSimplify(0);
        checkForOnlyChild();
        return true;
    }
    // With no free number left, the coefficient of the single variable term moves instead: 4x *
    // (2/3) leaves x and 8/3 as the factors.
    const int termIndex = onlyTermWithVariables(*this);
    if (termIndex < 0)
        return false;
    MExpression* withVariables = children[termIndex];
    MNumber moved = withVariables->term.getCoef();
    if (moved.isImaginary()) {
        // The i stays with the term, so 4ix gives up the 4 and remains as ix.
        moved.makeReal();
        withVariables->term.setCoef(MNumber(1L, 1));
    } else {
        withVariables->term.setCoef(MNumber(1L, 0));
    }
    withVariables->markRewritten();
    multiplyTermOf(*fraction->children[0], MTerm(moved));
    fraction->markRewritten();
    markRewritten();
    fraction->arithmeticSimplify(0);
    return true;
}

bool MExpression::multiplyAllFractionsOfRealNumbers()
{
    if (type != ETPRODUCT)
        return false;
    const int first = firstChildWhere(*this, 0, isFractionOfReals);
    if (first < 0)
        return false;
    MExpression* fraction = children[first];
    bool changed = false;
    for (int i = first + 1; i < children.count();) {
        MExpression* other = children[i];
        if (!isFractionOfReals(other)) {
            ++i;
            continue;
        }
        // In 2/3 * 3/2 * 1/5 the first two reduce to 1, which is written as 1/1 here so that 1/5
        // can be folded in. This happens only when another fraction follows, so a whole number at
        // the end stays whole.
        keepAsQuotient(*fraction);
        if (!isFractionOfReals(fraction))
            break;
        multiplyTermOf(*fraction->children[0], other->children[0]->term);
        multiplyTermOf(*fraction->children[1], other->children[1]->term);
        children.deleteAt(i);
        fraction->markRewritten();
        // Reducing after every multiplication keeps the numbers small for the next one.
        fraction->arithmeticSimplify(0);
        changed = true;
    }
    return endProductStep(*this, changed);
}

bool MExpression::multiplyRealFractionByTermFraction()
{
    if (type != ETPRODUCT)
        return false;
    int fractionIndex = -1;
    int termQuotientIndex = -1;
    for (int i = 0; i < children.count(); ++i) {
        // Exactly one fraction of real numbers and one other quotient of terms are needed; a
        // second of either kind ends the step before anything has changed.
        if (isFractionOfReals(children[i])) {
            if (fractionIndex >= 0)
                return false;
            fractionIndex = i;
        } else if (isQuotientOfTerms(children[i])) {
            if (termQuotientIndex >= 0)
                return false;
            termQuotientIndex = i;
        }
    }
    if (fractionIndex < 0 || termQuotientIndex < 0)
        return false;
    MExpression* fraction = children[fractionIndex];
    MExpression* termQuotient = children[termQuotientIndex];
    // Cancelled crosswise before multiplying, each numerator against the other denominator. For
    // 2/3 * (9x / 4) this leaves 1/1 and 3x / 2, so the result is 3x / 2.
    cancelGCF(fraction->children[0]->term, termQuotient->children[1]->term);
    cancelGCF(fraction->children[1]->term, termQuotient->children[0]->term);
    multiplyTermOf(*termQuotient->children[0], fraction->children[0]->term);
    multiplyTermOf(*termQuotient->children[1], fraction->children[1]->term);
    termQuotient->markRewritten();
    // The term quotient now contains the value of the real fraction, which would count twice if it
    // stayed.
    children.deleteAt(fractionIndex);
    markRewritten();
    checkForOnlyChild();
    return true;
}

bool MExpression::putQuotientsFirst()
{
    if (type != ETPRODUCT)
        return false;
    // The result is true for every product, moved or not; moveChildrenToFront marks the node if
    // the order changed.
    moveChildrenToFront(ETQUOTIENT);
    return true;
}
