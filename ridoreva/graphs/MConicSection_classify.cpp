// Deciding a conic's kind from its second-degree equation.

#include "ridoreva/graphs/MConicSection.h"

#include "math/engine/MExpressionArithmetic.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MSorts.h"
#include "ridoreva/graphs/MConicCircle.h"
#include "ridoreva/graphs/MEllipse.h"
#include "ridoreva/graphs/MHyperbola.h"
#include "ridoreva/graphs/MParabola.h"

#include <memory>

// The tests run from the most special kind to the least, so the equality test and the sign test
// see two nonzero squared coefficients. For 4x^2 + 9y^2 - 36 = 0, A = 4 and C = 9 differ but share
// a sign, which gives an ellipse.
MConicSection* createConicSection(const MExpression& a, const MExpression& d, const MExpression& c,
                                  const MExpression& e, const MExpression& f)
{
    const bool noXSquared = a == g_ExpNum_0;
    const bool noYSquared = c == g_ExpNum_0;
    if (noXSquared && noYSquared)
        return nullptr;
    std::unique_ptr<MConicSection> conic;
    if (noXSquared || noYSquared)
        conic = std::make_unique<MParabola>(a, d, c, e, f);
    else if (a == c)
        conic = std::make_unique<MConicCircle>(a, d, c, e, f);
    else if (haveSameSign(a, c))
        conic = std::make_unique<MEllipse>(a, d, c, e, f);
    else
        conic = std::make_unique<MHyperbola>(a, d, c, e, f);
    // The choice above looks at A and C alone; the other terms can still rule the curve out. 4x^2
    // + 9y^2 + 36 = 0 is built as an ellipse, but its squared semi-axis comes to -9.
    if (!conic->isValid())
        return nullptr;
    return conic.release();
}

MConicSection* createConicSection(MExpression lhs)
{
    MExpression coefficients[5];
    const char* factors[5] = {"xx", "x", "yy", "y", "1"};
    for (int i = 0; i < 5; ++i) {
        if (!lhs.getSumOfTerms(MExpression(factors[i]), coefficients[i]))
            return nullptr;
    }
    const MExpression x("x");
    const MExpression y("y");
    const MExpression rebuilt = coefficients[0] * x * x + coefficients[1] * x + coefficients[2] * y * y +
                                coefficients[3] * y + coefficients[4];
    // A term outside the five kinds is missing from the rebuilt sum, so the comparison exposes it.
    if (rebuilt != lhs)
        return nullptr;
    return createConicSection(coefficients[0], coefficients[1], coefficients[2], coefficients[3],
                              coefficients[4]);
}
