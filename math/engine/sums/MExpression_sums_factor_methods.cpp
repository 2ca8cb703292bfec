#include "math/engine/MExpression.h"

#include "core/CPtrList.h"
#include "core/VnDepthGuard.h"
#include "math/engine/MIntegerPolynomial.h"
#include "math/engine/MSimplificationOptions.h"
#include "math/engine/expression/MExpressionInternal.h"

#include <memory>
#include <utility>
#include <vector>

namespace {

// The sums whose common factor is being taken out on this thread, outermost first. The cofactor is factored
// again inside the extraction, and the simplifier that factoring calls may add it back over a common
// denominator and factor the same sum once more; an extraction asked for a sum already in progress would
// repeat for ever, so it leaves the sum as it is. Sums that come back changed a little each time (a sign, a
// factor i) are stopped by the caps on the nesting depth and on the extractions nested in one outermost
// extraction, which would otherwise grow exponentially with the depth.
struct ExtractionNesting : VnDepthLimits
{
    static constexpr int maxDepth = 12;
    static constexpr long maxEntries = 256;
};

thread_local std::vector<const MExpression*> extractionsInProgress;
// A number for each extraction in progress, never given twice on a thread: results kept with these numbers
// were found under exactly the extractions that are in progress when the numbers match.
thread_local std::vector<long> extractionSerials;
thread_local long lastExtractionSerial = 0;

class ExtractionLevel
{
public:
    explicit ExtractionLevel(const MExpression& sum)
        : m_index(extractionsInProgress.size())
    {
        extractionsInProgress.push_back(&sum);
        extractionSerials.push_back(++lastExtractionSerial);
    }
    ~ExtractionLevel()
    {
        extractionsInProgress.pop_back();
        extractionSerials.pop_back();
    }
    ExtractionLevel(const ExtractionLevel&) = delete;
    ExtractionLevel& operator=(const ExtractionLevel&) = delete;

    // Until the sum changes, the level compares with the sum itself: most extractions find no common factor
    // and leave it as it was, so the copy is made only once it is about to change.
    void keepSumAsItWas()
    {
        m_sum = std::make_unique<MExpression>(*extractionsInProgress[m_index]);
        extractionsInProgress[m_index] = m_sum.get();
    }

    static bool refuses(const MExpression& sum)
    {
        if (VnDepthGuard<ExtractionNesting>::wouldPassLimit())
            return true;
        for (const MExpression* earlier : extractionsInProgress) {
            if (earlier->treeEqualExact(sum))
                return true;
        }
        return false;
    }

private:
    const VnDepthGuard<ExtractionNesting> m_nesting;
    const std::size_t m_index;
    std::unique_ptr<const MExpression> m_sum;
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
            summand.markRewritten();
        } else if (summand.type == ETQUOTIENT && unit == 1) {
            summand.becomeChild(0);
        } else {
            return;
        }
    }
}

// The one variable of a sum of terms, pi and e included (the letter lists leave pi out, and a polynomial in
// pi rebuilt in another letter would change its value). False for a subscripted variable, which factors
// rebuilt from a letter alone would lose; such a sum is left to the other methods.
bool polynomialLetter(const MExpression& sum, char& letter)
{
    const int count = sum.type == ETSUM ? sum.children.count() : 1;
    for (int i = 0; i < count; ++i) {
        const MExpression* part = sum.type == ETSUM ? sum.children[i] : &sum;
        if (!part || part->type != ETTERM || part->term.getVariables().count() == 0)
            continue;
        const MVar& variable = part->term.getVariables().at(0);
        if (variable.getSubscript())
            return false;
        letter = variable.getLetter();
        return true;
    }
    return true;
}

} // namespace

const std::vector<long>& engine::extractionSerialsInProgress()
{
    return extractionSerials;
}

bool MExpression::factorUsingIntegerPolynomial(int limit, MSimplificationOptions* options)
{
    if (hasAnyFunction() || isImaginary() || !isObviousPolynomialHelper())
        return false;
    MIntegerPolynomial rest(*this, 2);
    char letter = 'x';
    if (!rest.isValid() || !polynomialLetter(*this, letter))
        return false;
    CPtrList factors;
    // The limit is there to keep the divisor searches short; large coefficients with few divisors do not
    // make them long, so such a polynomial is searched in full.
    const int coefficientLimit = rest.divisorSearchesWithin(limit) ? 0 : limit;
    rest.factor(&factors, coefficientLimit, options ? options->polynomialFactorMode : 1);
    if (factors.isEmpty())
        return true;
    const int ascending = isSumOfTermsWithAscendingDegree() ? 1 : 0;
    // A constant cofactor other than 1 is a factor too: leaving it out would change the value.
    const bool keepRest = rest.getDegree() != 0 || rest[0] != 1;
    if (keepRest)
        factors.AddTail(&rest);
    beautifyFactorList(&factors, ascending);
    destroyTree();
    type = ETPRODUCT;
    markRewritten();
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
    if (type != ETSUM || children.count() < 2 || ExtractionLevel::refuses(*this))
        return 0;
    for (int i = 0; i < children.count(); ++i) {
        if (!children[i] || children[i]->isValueUnsimplified(1))
            return 0;
    }
    ExtractionLevel level(*this);
    MExpression common(*children[0]);
    for (int i = 1; i < children.count(); ++i) {
        common = GCF(common, *children[i]);
        if (common.isValueUnsimplified(1) || !engine::workAllowanceLeft())
            return 0;
    }
    level.keepSumAsItWas();
    for (int i = 0; i < children.count(); ++i) {
        MExpression* summand = children[i];
        // The summand moves into its quotient rather than being copied: the sum is spent.
        MExpression quotient(ETQUOTIENT, new MExpression(std::move(*summand)), new MExpression(common));
        summand->becomeExpression(&quotient);
        summand->checkSimpleDivision();
        summand->recombinePowersInAQuotient(SIQUOTIENTOFSUMS, 1, nullptr);
        summand->checkForCommonFactors(options);
        dropUnitParts(*summand);
    }
    markRewritten();
    MExpression product(ETPRODUCT, new MExpression(std::move(common)), new MExpression(std::move(*this)));
    becomeExpression(&product);
    basicSimplify();
    factor(options);
    return 1;
}
