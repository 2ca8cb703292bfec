#include "math/engine/MExpression.h"

#include "core/CPtrList.h"
#include "math/engine/MIntegerPolynomial.h"
#include "math/engine/MSimplificationOptions.h"

#include <memory>

namespace {

constexpr int quotientOfSumsMode = 600;

// Common-factor extractions under way on this thread. The cofactor is factored again inside the extraction;
// should a quotient rule fail to cancel the common factor, the cofactor would hand it back to a new
// extraction for ever, so nesting beyond this leaves the sum as it is.
constexpr int maxNestedExtractions = 24;
thread_local int nestedExtractions = 0;

struct ExtractionLevel
{
    ExtractionLevel() { ++nestedExtractions; }
    ~ExtractionLevel() { --nestedExtractions; }
    ExtractionLevel(const ExtractionLevel&) = delete;
    ExtractionLevel& operator=(const ExtractionLevel&) = delete;
};

// Drops the factors 1 that dividing a summand by the common factor left behind.
void dropUnitParts(MExpression& summand)
{
    for (;;) {
        summand.checkSimpleDivision();
        int unit = -1;
        for (int i = summand.children.count() - 1; i >= 0; --i) {
            const MExpression* child = summand.children[i];
            if (child && child->isValueUnsimplified(1)) {
                unit = i;
                break;
            }
        }
        if (unit < 0)
            return;
        if (summand.type == ETPRODUCT && summand.children.count() >= 2) {
            summand.children.deleteAt(unit);
            summand.status = ESUNSIMPLIFIED;
        } else if (summand.type == ETQUOTIENT && unit == 1) {
            summand.becomeChild(0);
        } else {
            return;
        }
    }
}

} // namespace

bool MExpression::factorUsingIntegerPolynomial(int limit, MSimplificationOptions* options)
{
    if (hasAnyFunction() || isImaginary() || !isObviousPolynomialHelper())
        return false;
    MIntegerPolynomial rest(*this, 2);
    if (!rest.isValid())
        return false;
    CPtrList factors;
    rest.factor(&factors, limit, options ? options->polynomialFactorMode : 1);
    if (factors.isEmpty())
        return true;
    const CString letters = getVars(0, 0);
    const char letter = letters.IsEmpty() ? 'x' : letters[0];
    const int ascending = isSumOfTermsWithAscendingDegree() ? 1 : 0;
    // A constant cofactor other than 1 is a factor too: leaving it out would change the value.
    const bool keepRest = rest.getDegree() != 0 || rest[0] != 1;
    if (keepRest)
        factors.AddTail(&rest);
    beautifyFactorList(&factors, ascending);
    destroyTree();
    type = ETPRODUCT;
    status = ESUNSIMPLIFIED;
    while (!factors.isEmpty()) {
        auto* polynomial = static_cast<MIntegerPolynomial*>(factors.RemoveHead());
        children.append(new MExpression(*polynomial, letter, ascending));
        if (polynomial != &rest)
            delete polynomial;
    }
    checkForOnlyChild();
    return true;
}

int MExpression::factorOutGCF(MSimplificationOptions* options)
{
    if (type != ETSUM || children.count() < 2 || nestedExtractions >= maxNestedExtractions)
        return 0;
    const ExtractionLevel level;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i] || children[i]->isValueUnsimplified(1))
            return 0;
    }
    MExpression common(*children[0]);
    for (int i = 1; i < children.count(); ++i) {
        common = GCF(common, *children[i]);
        if (common.isValueUnsimplified(1))
            return 0;
    }
    for (int i = 0; i < children.count(); ++i) {
        MExpression* summand = children[i];
        MExpression quotient = *summand / common;
        summand->becomeExpression(&quotient);
        summand->checkSimpleDivision();
        summand->recombinePowersInAQuotient(quotientOfSumsMode, 1, nullptr);
        summand->checkForCommonFactors(options);
        dropUnitParts(*summand);
    }
    status = ESUNSIMPLIFIED;
    MExpression product = common * *this;
    becomeExpression(&product);
    basicSimplify();
    factor(options);
    return 1;
}
