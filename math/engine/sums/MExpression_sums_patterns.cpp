#include "math/engine/MExpression.h"

#include "math/engine/MIntegerPolynomial.h"
#include "math/engine/expression/MExpressionInternal.h"
#include "math/engine/sums/MFactoringMemo.h"

#include <numeric>
#include <vector>

// Pattern factoring of sums that are not one-letter integer polynomials: squares, cubes and grouping.

namespace {

// The integer coefficients and variable parts of a sum of count terms (minCount..maxCount). The variable
// parts keep pi, so that a factor pi is carried into the rebuilt factors instead of being lost.
bool readIntegerTerms(const MExpression& node, int minCount, int maxCount, std::vector<MNumber>& coefficients,
                      std::vector<MTerm>& parts)
{
    const int count = node.children.count();
    if (node.getType() != ETSUM || count < minCount || count > maxCount || !node.allChildrenAreTerms())
        return false;
    coefficients.clear();
    parts.clear();
    for (int i = 0; i < count; ++i) {
        const MTerm& term = node.children[i]->term;
        const MNumber coefficient = term.getCoef();
        if (coefficient.getType() != MNumber::Integer)
            return false;
        coefficients.push_back(coefficient);
        parts.push_back(term.getVarPart(0, 0));
    }
    return true;
}

MExpression termNode(const MNumber& coefficient, const MTerm& part)
{
    return MExpression(MTerm(coefficient) * part);
}

// (p*u + q*v)(r*u + s*v)
MExpression productOfLinearForms(const MTerm& u, const MTerm& v, const MNumber& p, const MNumber& q,
                                 const MNumber& r, const MNumber& s)
{
    return (termNode(p, u) + termNode(q, v)) * (termNode(r, u) + termNode(s, v));
}

// The letter of the highest power in the first term, else in the last; 0 when neither has one.
char mainLetter(const MExpression& sum)
{
    const MExpression* first = sum.children[0];
    const MExpression* last = sum.children[sum.children.count() - 1];
    char letter = first->getType() == ETTERM ? first->term.getMaxPower(1) : 0;
    if (!letter && last->getType() == ETTERM)
        letter = last->term.getMaxPower(1);
    return letter;
}

// The rational-root search runs when its lead and constant have no more divisors together than two numbers
// below this: each candidate costs an evaluation of the polynomial, so the divisor counts decide, not size.
constexpr int kRationalRootCoefficientLimit = 10000;

// The value the rational-root search takes its divisors from: a real integer coefficient, else 1 (the
// single candidate value 1).
long long rationalRootBase(MNumber coefficient)
{
    long value = 0;
    return coefficient.asLong(value) && value != 0 ? value : 1;
}

// The values the rational-root search takes from a base: its positive divisors ascending, then (when asked)
// their negatives. Imaginary candidates are left out, since the factors are meant to be over the integers.
std::vector<long> rationalRootDivisors(long long base, bool withNegatives)
{
    const std::vector<long long> positives = positiveDivisors(base);
    std::vector<long> out(positives.begin(), positives.end());
    if (withNegatives) {
        for (long long divisor : positives)
            out.push_back(static_cast<long>(-divisor));
    }
    return out;
}

// The first trial grouping of a sum of four or six terms that has a common factor, into grouped; the sum is
// left as it is.
bool findTrialGrouping(MExpression& sum, MExpression& grouped)
{
    if (sum.children.count() == 4) {
        // (t0 + t1) + (t2 + t3), then (t0 + t2) + (t1 + t3).
        const int pairings[2][4] = {{0, 1, 2, 3}, {0, 2, 1, 3}};
        for (const auto& pairing : pairings) {
            MExpression first = *sum.children[pairing[0]] + *sum.children[pairing[1]];
            MExpression second = *sum.children[pairing[2]] + *sum.children[pairing[3]];
            if (sum.tryGrouping(first, second, grouped))
                return true;
        }
        return false;
    }
    // t0 with each pair tj, tk against the other three terms.
    for (int j = 1; j <= 4; ++j) {
        for (int k = j + 1; k <= 5; ++k) {
            MExpression triple = *sum.children[0] + (*sum.children[j] + *sum.children[k]);
            triple.cursorySimplify();
            MExpression rest(sum);
            rest.children.deleteAt(k);
            rest.children.deleteAt(j);
            rest.children.deleteAt(0);
            if (sum.tryGrouping(triple, rest, grouped))
                return true;
        }
    }
    return false;
}

} // namespace

bool MExpression::factorBinomial(MSimplificationOptions* options)
{
    std::vector<MNumber> coefficients;
    std::vector<MTerm> parts;
    if (!readIntegerTerms(*this, 2, 2, coefficients, parts) || countVars(1, 1) < 1)
        return false;
    MTerm u;
    MTerm v;
    if (!parts[0].getRoot(2, u) || !parts[1].getRoot(2, v))
        return false;
    MNumber p;
    MNumber q;
    MNumber r;
    MNumber s;
    if (!getTrinomialCoef(coefficients[0], MNumber(0L, 0), coefficients[1], p, q, r, s))
        return false;
    MExpression product = productOfLinearForms(u, v, p, q, r, s);
    becomeExpression(&product);
    factor(options);
    return true;
}

bool MExpression::factorTrinomial(MSimplificationOptions* options)
{
    std::vector<MNumber> coefficients;
    std::vector<MTerm> parts;
    if (!readIntegerTerms(*this, 3, 3, coefficients, parts))
        return false;
    MTerm roots[3];
    bool hasRoot[3];
    for (int i = 0; i < 3; ++i)
        hasRoot[i] = parts[i].getRoot(2, roots[i]);

    // Which two parts are squares u^2, v^2 and which one is the middle u*v; a later match wins.
    struct Match
    {
        int u;
        int v;
        int middle;
    };
    const Match matches[] = {{0, 2, 1}, {1, 2, 0}, {0, 1, 2}};
    const Match* found = nullptr;
    for (const Match& match : matches) {
        if (hasRoot[match.u] && hasRoot[match.v] && parts[match.middle] == roots[match.u] * roots[match.v])
            found = &match;
    }
    if (!found)
        return false;
    MNumber p;
    MNumber q;
    MNumber r;
    MNumber s;
    if (!getTrinomialCoef(coefficients[found->u], coefficients[found->middle], coefficients[found->v], p, q,
                          r, s))
        return false;
    MExpression product = productOfLinearForms(roots[found->u], roots[found->v], p, q, r, s);
    becomeExpression(&product);
    factor(options);
    return true;
}

bool MExpression::factorCubic(MSimplificationOptions* options)
{
    if (type != ETSUM || children.count() < 2 || children.count() > 4 || !allChildrenAreTerms())
        return false;
    MExpression copy(*this);
    const char letter = mainLetter(copy);
    if (!letter)
        return false;
    copy.orderTerms(letter, 501);
    std::vector<MNumber> coefficients;
    std::vector<MTerm> parts;
    if (!readIntegerTerms(copy, 2, 4, coefficients, parts))
        return false;
    const int count = static_cast<int>(parts.size());
    MTerm t;
    MTerm o;
    if (!parts[0].getRoot(3, t) || !parts[count - 1].getRoot(3, o))
        return false;
    const MNumber a = coefficients[0];
    const MNumber d = coefficients[count - 1];
    MNumber b(0L, 0);
    MNumber c(0L, 0);
    const MTerm ttoPart = t * t * o;
    const MTerm tooPart = t * o * o;
    if (count == 4) {
        if (!(parts[1] == ttoPart) || !(parts[2] == tooPart))
            return false;
        b = coefficients[1];
        c = coefficients[2];
    } else if (count == 3) {
        if (parts[1] == ttoPart)
            b = coefficients[1];
        else if (parts[1] == tooPart)
            c = coefficients[1];
        else
            return false;
    }
    MNumber I;
    MNumber J;
    MNumber K;
    MNumber L;
    MNumber M;
    if (!getCubicCoef(a, b, c, d, I, J, K, L, M))
        return false;
    MExpression product =
        (termNode(I, t) + termNode(J, o)) * (termNode(K, t * t) + termNode(L, t * o) + termNode(M, o * o));
    becomeExpression(&product);
    realSimplifyExpression(SIQUOTIENTOFPRODUCTS, options);
    return true;
}

bool MExpression::factorByGrouping()
{
    if (type != ETSUM || (children.count() != 4 && children.count() != 6) || !allChildrenAreTerms() ||
        countVars(0, 0) < 2)
        return false;
    // Almost every trial grouping fails, each after factoring both of its groups, and the same sum comes
    // back here from each road and rewrite of the expressions around it.
    const MExpression* kept = nullptr;
    if (MFactoringMemo::find(MFactoringMemo::Step::grouping, *this, nullptr, kept)) {
        if (!kept)
            return false;
        MExpression grouped(*kept);
        becomeExpression(&grouped);
        return true;
    }
    MExpression grouped;
    const bool found = findTrialGrouping(*this, grouped);
    MFactoringMemo::keep(MFactoringMemo::Step::grouping, *this, nullptr, nullptr, found ? &grouped : nullptr);
    if (found)
        becomeExpression(&grouped);
    return found;
}

bool MExpression::factorByRationalRoots(int degree, MSimplificationOptions* options)
{
    if (degree < 4 || type != ETSUM)
        return false;
    MExpression reduced(*this);
    if (reduced.countVars(1, 1) != 1 || !reduced.isPolynomial())
        return false;
    char letter = reduced.getVar();
    if (!letter)
        return false;
    reduced.changeDivByTermToSum(options);
    if (reduced.type == ETSUM) {
        if (const char main = mainLetter(reduced))
            reduced.orderTerms(main, 501);
    }
    const int count = reduced.children.count();
    if (count < 2 || reduced.children[0]->type != ETTERM || reduced.children[count - 1]->type != ETTERM)
        return false;
    const long long lead = rationalRootBase(reduced.children[0]->term.getCoef());
    const long long constant = rationalRootBase(reduced.children[count - 1]->term.getCoef());
    if (!rationalRootSearchIsShort(lead, constant, kRationalRootCoefficientLimit))
        return false;
    // Denominators stay positive: a negative one, or one sharing a divisor with the numerator, repeats a
    // candidate already tried, whose roots are all divided out by then.
    const std::vector<long> leadDivisors = rationalRootDivisors(lead, false);
    const std::vector<long> constantDivisors = rationalRootDivisors(constant, true);

    MExpression accumulated(1);
    bool found = false;
    // A polynomial has no more roots than its degree, so the divisions are bounded whatever isRoot says.
    int divisionsLeft = degree < MIntegerPolynomial::kMaxDegree ? degree : MIntegerPolynomial::kMaxDegree;
    for (long q : leadDivisors) {
        for (long p : constantDivisors) {
            if (std::gcd(p, q) != 1)
                continue;
            MNumber candidate(p, q, 0, 0);
            candidate.simplify();
            while (divisionsLeft > 0 && reduced.isRoot(candidate, &letter, 1)) {
                --divisionsLeft;
                MExpression divisor = MExpression(MTerm(letter, 1)) + MExpression(MTerm(-candidate));
                MExpression quotient;
                MExpression remainder;
                if (!polynomialDivide(reduced, divisor, quotient, remainder) || !(remainder == g_ExpNum_0))
                    return false;
                if (found)
                    accumulated = accumulated * divisor;
                else
                    accumulated = divisor;
                reduced = quotient;
                found = true;
            }
        }
    }
    if (found) {
        MExpression product = accumulated * reduced;
        becomeExpression(&product);
        realSimplifyExpression(SIQUOTIENTOFPRODUCTS, options);
    }
    return true;
}
