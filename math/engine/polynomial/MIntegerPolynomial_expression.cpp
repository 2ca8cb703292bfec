#include "math/engine/MIntegerPolynomial.h"

#include "math/engine/MCheckedArithmetic.h"
#include "math/engine/MExpression.h"

#include <algorithm>

namespace {

// The degree of a term with a real integer coefficient, or -1 when it is not such a term or its degree is
// negative or beyond what a polynomial may hold.
int polynomialTermDegree(const MExpression* e)
{
    if (!e || e->type != ETTERM)
        return -1;
    const MNumber coefficient = e->term.getCoef();
    if (coefficient.getType() != MNumber::Integer || coefficient.isImaginary())
        return -1;
    // Each power is checked before they are summed, so that a huge power cannot wrap into a small degree.
    const MVariableList& variables = e->term.getVariables();
    for (int i = 0; i < variables.count(); ++i) {
        const long power = variables.at(i).getPower();
        if (power < 0 || power > MIntegerPolynomial::kMaxDegree)
            return -1;
    }
    const int degree = e->term.getDegree(0);
    return degree <= MIntegerPolynomial::kMaxDegree ? degree : -1;
}

} // namespace

MIntegerPolynomial::MIntegerPolynomial(MExpression& e, int minTerms)
{
    const bool sum = e.type == ETSUM;
    if (sum ? e.children.count() < minTerms : e.type != ETTERM || minTerms > 1)
        return;
    if (e.countVars(0, 0) > 1)
        return;
    const int count = sum ? e.children.count() : 1;
    int degree = 0;
    for (int i = 0; i < count; ++i) {
        const int termDegree = polynomialTermDegree(sum ? e.children[i] : &e);
        if (termDegree < 0)
            return;
        degree = std::max(degree, termDegree);
    }
    allocate(degree + 1);
    m_degree = degree;
    for (int i = 0; i < count; ++i) {
        const MExpression* term = sum ? e.children[i] : &e;
        MNumber coefficient = term->term.getCoef();
        long value = 0;
        long total = 0;
        if (!coefficient.asLong(value) ||
            !vn::checked::add(m_coefficients[term->term.getDegree(0)], value, total)) {
            release();
            return;
        }
        m_coefficients[term->term.getDegree(0)] = total;
    }
    // Like terms that cancel must not leave a zero leading coefficient.
    lowerDegreeToHighestNonzero();
}
