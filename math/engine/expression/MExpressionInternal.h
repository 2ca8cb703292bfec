#pragma once

#include "math/engine/MExpression.h"

#include <cstdint>
#include <vector>

// What the engine's sources share and no other folder calls.

// Function-node builders over a copy of the argument(s), status unsimplified.
MExpression createUnaryFunctionTree(int type, const MExpression& argument);
MExpression createBinaryFunctionTree(int type, const MExpression& a, const MExpression& b);
// Some outermost function node of one tree has no equal function node of its kind in the other.
bool haveInequalFunctions(MExpression* a, MExpression* b);
// Equal once every top-level coefficient is 1: 3x^2 and -x^2, 2 sin x and sin x.
bool areProbablyLikeExpressions(MExpression a, MExpression b);

// Both factored and divided in place by their common factor.
void cancelGCF(MExpression& a, MExpression& b);
// Long division of polynomials; quotient and remainder are written only when it runs to its end.
bool polynomialDivide(const MExpression& dividend, const MExpression& divisor, MExpression& quotient,
                      MExpression& remainder);
// a*x^2 + b*x + c = (p*x + q)(r*x + s) with integers p, q, r, s; outputs written only on success.
bool getTrinomialCoef(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r, MNumber& s);
bool getTrinomialCoefFast(MNumber a, MNumber b, MNumber c, MNumber& p, MNumber& q, MNumber& r, MNumber& s);
// a*x^3 + b*x^2 + c*x + d = (I*x + J)(K*x^2 + L*x + M) with integers; outputs written only on success.
bool getCubicCoef(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& I, MNumber& J, MNumber& K, MNumber& L,
                  MNumber& M);
bool getCubicCoefFast(MNumber a, MNumber b, MNumber c, MNumber d, MNumber& I, MNumber& J, MNumber& K,
                      MNumber& L, MNumber& M);

namespace engine {

// The growth budget: a power of a sum is multiplied out (either way) only when the result can have at most
// this many summands, C(n + m - 1, m - 1) for m summands to the power n, and a product over sums only when it
// gives at most maxDistributedProducts. Worksheet expressions stay far below it (a cube of a trinomial has
// 10; typed text such as a cube of a cube of a five-term sum can reach 2,024); above it the power or product
// stays as typed, just as with expandPowersOfSums off, so that typed text such as (x - 4abs - a)^62 cannot
// ask for tens of thousands of summands.
constexpr long maxExpandedSummands = 2048;
constexpr long maxDistributedProducts = 2048;
// Beside the count of summands, their size: every summand of a multiplied-out power holds powers of up to
// min(n, m) of the base's summands, so a base whose summands hold roots, functions or quotients of sums makes
// a result many times its count. Its nodes are estimated before multiplying out (the summand count times
// min(n, m) summands of the base's average size), and above this many the power stays as typed. Powers of
// sums of plain terms within the count above stay below it (the most, (a + ... + h)^6 or (a + ... + j)^5,
// estimate 12,012), and so does every power of the golden corpus.
constexpr long maxExpandedNodes = 32768;
// A product over sums copies its other factors into each of the sum's summands: at most this many nodes of
// copies, so that a raised sum beside a large factor does not print megabytes.
constexpr long maxDistributedNodes = 49152;
// Beside counts and nodes, the printed length of what a power or product multiplied out makes: its distinct
// summands (those that would combine counted once) with their letters and coefficients, estimated before
// multiplying out (multipliedOutLength). A power of a sum of long summands, or one whose summands hold a
// root whose powers multiply out in turn, printed megabytes within the counts. Above this many characters
// the power or product stays as typed; the most any multiplying out of the golden corpus makes is about
// 37,000.
constexpr long maxExpandedLength = 49152;
// The printed length of e to the given power multiplied out, and of the product a times b multiplied out,
// estimated from their distinct summands; LONG_MAX when they are too many to count, or the power longer than
// limit.
long multipliedOutLength(const MExpression& e, long exponent, long limit);
long multipliedOutLength(const MExpression& a, const MExpression& b);
// The estimates above are kept per thread by a 64-bit hash of the trees (a power or product the budget keeps
// is asked about on every pass), and emptied with the engine's other memos.
void forgetExpandedLengths();
// The printed length of the tree as it stands, estimated.
long printedLengthEstimate(const MExpression& e);
// Factoring's searches (integer polynomials, common factors, patterns, grouping) run only on sums of at most
// this many summands: each search is quadratic or worse in them, and a sum this long that typed text
// multiplied out has no factoring a worksheet would print. Above it the sum is kept as it is.
constexpr int maxFactoredSummands = 256;
// n copies of base multiplied together stay within the growth budget: every sum in it (also inside a product
// or quotient) could be raised to the n-th power.
bool copiesWithinGrowthBudget(const MExpression& base, long n);
// The summands that multiplying out may make in all over one simplification of a typed expression
// (simplifyExpression) on this thread. Each power of a sum or product over sums within the budget above still
// spends from it, and one that would overspend stays as typed (a limit met, as the depth guards count them),
// so that a long text of many such parts cannot multiply out without end. The outermost scope sets it and
// empties the engine's memos of earlier work on the thread, so that what a simplification gives, and what
// it spends, never depends on what ran before it; nested scopes share it. Outside a scope nothing is
// counted. The most any text of the golden corpus spends is 3,603.
class GrowthAllowanceScope
{
public:
    GrowthAllowanceScope();
    // An outermost scope with this work allowance (below) instead of the whole.
    explicit GrowthAllowanceScope(long workNodes);
    ~GrowthAllowanceScope();
    GrowthAllowanceScope(const GrowthAllowanceScope&) = delete;
    GrowthAllowanceScope& operator=(const GrowthAllowanceScope&) = delete;
};
constexpr long growthAllowance = 8192;
// Some simplification of a typed expression on this thread has a scope open.
bool growthAllowanceInScope();
// A typed expression's simplified result prints within this many characters: above it simplifyExpression
// gives the result with powers of sums as typed, or, when that is too long as well, the text as typed,
// tidied only, so that no page or answer key is asked to hold megabytes. Every result of the golden corpus
// prints within 12,100.
constexpr long maxPrintedLength = 102400;
// The estimated printed length (multipliedOutLength) that multiplying out may make in all over one
// simplification, spent beside the summands: a text of many powers each within the bounds above spent
// seconds on them. The most any text of the golden corpus spends is about 196,000.
constexpr long lengthAllowance = 262144;
// Spends the summands and their estimated printed length when they fit in what is left; false, nothing
// spent, when they do not or when the work allowance below is spent.
bool spendGrowth(long summands, long length);
// The work allowance of one simplification of a typed expression, in expression nodes made: what bounds its
// time when the summands stay within the growth budget but the searches over them (factoring, cancelling a
// quotient's common factors, adding like function terms) are many and long. Past it those searches, adding
// quotients over a common denominator, rationalising denominators and multiplying out are refused (a limit
// met) and the expression keeps the form it has, its value unchanged. The most any text of the golden corpus
// makes is 128,603 nodes (about 20 ms in a Release build).
constexpr long workAllowance = 147456;
// The work allowance of the second simplification a typed expression takes when the first gives a result that
// prints past the bound, with powers of sums kept as typed: the two had the whole allowance each, so a text
// that spent it on a result too long to print spent it again. No text of the golden corpus takes it.
constexpr long keptPowersWorkAllowance = workAllowance / 4;
// True outside a scope and while the nodes made in the outermost scope stay within the work allowance.
bool workAllowanceLeft();
// The expression nodes made on this thread so far.
long nodesMadeOnThread();
// The memos of earlier work on this thread, emptied.
void forgetLikeSummands();
void forgetSimplifiedKeys();
// The common-factor extractions in progress on this thread, outermost first, each by a number that no other
// extraction on the thread is given.
const std::vector<long>& extractionSerialsInProgress();

// The steps of comparing two expressions (operator==), for callers that keep simplified copies between
// comparisons. The cheap tests that need no simplification; true when they decided, with the answer in equal.
bool decidedWithoutSimplifying(const MExpression& a, const MExpression& b, bool& equal);
// Both sides are simplified: their structure decides.
bool structurallyEqual(const MExpression& a, const MExpression& b);
// The comparison of two simplified copies: the cheap tests again, then the structure.
bool equalOnceSimplified(const MExpression& left, const MExpression& right);
// A key of a simplified tree that two trees equal by equalOnceSimplified always share, so that a search
// can pass over pairs whose keys differ without comparing them. A part not yet simplified is keyed as the
// simplified copy the comparison would make of it; 0 matches every key.
unsigned equalityKey(const MExpression& e);
// The two trees have clearly different values, and so have a and -b, with every letter put in as a fixed
// sample value (two sets of them): so that no simplified form of one equals the other or its negation.
// False whenever a sample is not sure (a part it does not evaluate, a denominator or radicand near 0).
bool clearlyUnequalUpToSign(const MExpression& a, const MExpression& b);
// The two trees have clearly different values at one of the sample points, so no simplified form of one
// equals the other; false whenever that is not sure.
bool clearlyUnequal(const MExpression& a, const MExpression& b);
// Within this fraction of the sizes, sampled values are not told apart.
constexpr double sampledSlack = 1e-6;
// Two sampled values, each with the bound on the sizes added up to reach it, differ by more than rounding
// and the number tolerance of a comparison could.
inline bool samplesApart(double value, double size, double otherValue, double otherSize)
{
    const double difference = value - otherValue;
    return (difference < 0 ? -difference : difference) > sampledSlack * (size + otherSize);
}
// The values of a tree's form with every top-level coefficient 1 (eliminateAllTopLevelCoefficients) at the
// sample points, each found when first needed, for a tree compared with many (a null tree is never sure).
// The tree must stay as it is while this lives.
class SampledForm
{
public:
    explicit SampledForm(const MExpression* tree)
        : m_tree(tree)
    {
    }
    // What clearlyUnequal gives for the two forms: the first point where both are sure and apart settles
    // it, a point where one is not sure ends it.
    bool clearlyUnequalTo(SampledForm& other)
    {
        for (int point = 0; point < 2; ++point) {
            if (!isSureAt(point) || !other.isSureAt(point))
                return false;
            if (samplesApart(m_value[point], m_size[point], other.m_value[point], other.m_size[point]))
                return true;
        }
        return false;
    }
    // The value at a sample point and the bound on the sizes added up to reach it; false when not sure.
    bool valueAt(int point, double& value, double& size)
    {
        const bool sure = isSureAt(point);
        value = m_value[point];
        size = m_size[point];
        return sure;
    }

private:
    bool isSureAt(int point)
    {
        if (m_state[point] < 0)
            sampleAt(point);
        return m_state[point] == 1;
    }
    void sampleAt(int point);

    const MExpression* m_tree;
    double m_value[2] = {0, 0};
    double m_size[2] = {0, 0};
    // Per point: -1 not yet sampled, 0 not sure, 1 sure.
    signed char m_state[2] = {-1, -1};
};
// A hash of the tree exactly as it stands, statuses and exact numbers included: equal trees that
// treeEqualExact confirms can share work done on one of them.
std::uint64_t exactHash(const MExpression& e);
// A common factor is being taken out of a sum, or a denominator rationalised, on this thread: rules then
// refuse some nested work, so what a rewrite gives may differ from what it gives outside them.
inline bool extractionInProgress()
{
    return !extractionSerialsInProgress().empty();
}
bool rationalizingInProgress();
// Rationalisations in progress on this thread, one inside another.
int rationalizingDepth();
// The two keys rule out equality.
inline bool keysDiffer(unsigned a, unsigned b)
{
    return a != 0 && b != 0 && a != b;
}

// Two leaf objects, both present and equal.
template <typename T>
bool bothEqual(const T* a, const T* b)
{
    return a && b && *a == *b;
}

inline bool isTermNode(const MExpression* e)
{
    return e && e->type == ETTERM;
}

// Matrices and vectors are brought to products of quotients when factoring, to the default form otherwise.
inline int matrixModeFor(int context)
{
    return context == RuleContext::factoring ? SIQUOTIENTOFPRODUCTS : SIQUOTIENTOFSUMS;
}

// The first child of that kind; -1 when none.
inline int firstChildOfType(const MExpression& e, int kind)
{
    for (int i = 0; i < e.children.count(); ++i) {
        if (e.children[i] && e.children[i]->type == kind)
            return i;
    }
    return -1;
}

// Both pipelines end a greatest-integer node the same way: a value is taken when the argument has one, and
// an argument that is certainly an integer replaces the node.
void finishGreatestInteger(MExpression& e);

// A norm whose argument is a vector becomes the vector's magnitude, not yet simplified or factored; false
// when the argument is no vector.
bool becomeMagnitudeOfVector(MExpression& e);

// The pipelines by node kind that simplify and factor dispatch to, each on a node of its kind. The simplify
// pipelines of sums and products are members (MExpression::simplifyAddition, simplifyMultiplication).
// Simplifies or factors each child in order; an illegal child makes the node illegal and ends the loop.
int simplifyChildren(MExpression& node, MSimplificationOptions* options);
int factorChildren(MExpression& node, MSimplificationOptions* options);
// Finishes a rewritten node: factor in context 800, else simplify; with onlyKnownContexts set, a context
// other than 800 and 801 leaves the node as it is.
int finishRewrite(MExpression& node, int context, MSimplificationOptions* options, int onlyKnownContexts);

// sums/
int factorAddition(MExpression& node, MSimplificationOptions* options);
// Nested sums absorbed, a one-child sum or product replaced by its child.
int factorAdditionBegin(MExpression& node, MSimplificationOptions*);
// The sum pipeline: integer polynomial, common factor, patterns, grouping.
int factorAdditionEnd(MExpression& node, MSimplificationOptions* options);
// products/
int factorMultiplication(MExpression& node, MSimplificationOptions* options);
// quotients/
int simplifyDivision(MExpression& node, MSimplificationOptions* options);
int factorDivision(MExpression& node, MSimplificationOptions* options);
// powers/
int simplifyExponent(MExpression& node, MSimplificationOptions* options);
int factorExponent(MExpression& node, MSimplificationOptions* options);
// The power rules in their fixed order, for both pipelines: simplifying always gives a quotient its exponent
// and multiplies out powers of sums (unless the options say no); factoring gives a quotient its exponent
// only with rational exponents and never multiplies out.
void applyPowerRules(MExpression& node, int context, MSimplificationOptions* options);
int simplifyAbs(MExpression& node, MSimplificationOptions* options);
int factorAbs(MExpression& node, MSimplificationOptions* options);
int simplifyRoot(MExpression& node, MSimplificationOptions* options);
int factorRoot(MExpression& node, MSimplificationOptions* options);
int simplifyLog(MExpression& node, MSimplificationOptions* options);
int factorLog(MExpression& node, MSimplificationOptions* options);
// functions/
int simplifyTrigFunction(MExpression& node, MSimplificationOptions* options);
int factorTrigFunction(MExpression& node, MSimplificationOptions* options);
int simplifyInverseTrigFunction(MExpression& node, MSimplificationOptions* options);
int factorInverseTrigFunction(MExpression& node, MSimplificationOptions* options);
int simplifyCompositionOfFunctions(MExpression& node, MSimplificationOptions* options);
int simplifyDerivativeLagrange(MExpression& node, MSimplificationOptions* options);
int simplifyDerivativeLeibniz(MExpression& node, MSimplificationOptions* options);
int simplifyLimit(MExpression& node, MSimplificationOptions* options);
int simplifyEvaluation(MExpression& node, MSimplificationOptions* options);
int factorEvaluation(MExpression& node, MSimplificationOptions* options);
int simplifyGreatestInteger(MExpression& node, MSimplificationOptions* options);
int factorGreatestInteger(MExpression& node, MSimplificationOptions* options);
int simplifyFactorial(MExpression& node, MSimplificationOptions* options);
int factorFactorial(MExpression& node, MSimplificationOptions* options);
int simplifyPermutation(MExpression& node, MSimplificationOptions* options);
int factorPermutation(MExpression& node, MSimplificationOptions* options);
int simplifyCombination(MExpression& node, MSimplificationOptions* options);
int factorCombination(MExpression& node, MSimplificationOptions* options);
int simplifyVectorNorm(MExpression& node, MSimplificationOptions* options);
int factorVectorNorm(MExpression& node, MSimplificationOptions* options);

// The steps of the parser that build a node from a call text.
// The arguments of the call text become the children; a count outside min..max makes the node illegal.
bool parseFunctionGeneral(MExpression& node, int nodeType, const CString& text, int minArguments,
                          int maxArguments);
// The forms of det, lim, ln, sqrt, eval, integral and vector; name is lower case.
bool parseSpecialFunction(MExpression& node, const CString& name, const CString& text);
// A text in square brackets as a matrix, summation, evaluation or integral leaf; type 8 when none.
bool parseBracketedLeaf(MExpression& node, const CString& text);

// The leaf-object plumbing shared by copying, moving and the archive record.
// The leaf object of node's type copied into dest's (dest's own object reused when it has one).
void copyLeafInto(const MExpression& node, MExpression& dest);
// Moves source's leaf object of source's type into node, deleting node's old one.
void takeLeafFrom(MExpression& node, MExpression& source);
// The leaf object of node's type, made as an empty object of its class when missing; null for types
// without one.
CObject* makeLeafObject(MExpression& node);

} // namespace engine
