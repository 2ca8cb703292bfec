/*
 * Sorts the summands of a sum, each ordering using its own numeric key per summand. The public
 * orderings first work out a key for each child and refuse before anything moves if the sum
 * doesn't qualify; then one shared selection sort exchanges child contents and keys together. Keys
 * come from the power of one letter, from getDegree, or from getTermDegree, which simplifies a
 * copy and reads exponents, roots, quotients and trigonometric functions through the helpers
 * below. orderSumNicely instead sorts two copies and writes the better one back.
 */
#include "math/engine/MExpression.h"

#include "core/CString.h"
#include "math/engine/MVar.h"

#include <vector>

namespace {

// orderTerms and orderTermsEx refuse an order other than these two values and return 0.
constexpr int ascendingOrder = 500;
constexpr int descendingOrder = 501;
// getTermDegree's letter that means "no letter": the digit character 0.
constexpr char noLetter = '0';
// orderByDegree2 ranks a summand without a key first.
constexpr double keylessSummand = 99999;
// Exponents in the letters a, b and c rank above every number, a above b above c.
constexpr double weightOfA = 100000000;
// Neighbouring weights are a factor of 1000 apart, so the ranking of the letters holds for
// coefficients below 1000: 999b gives 99900000, still under the 100000000 of a.
constexpr double weightOfB = 100000;
constexpr double weightOfC = 100;

// Children objects stay where they are; only their contents move, so outside pointers to them stay valid.
void exchangeContents(MExpression* a, MExpression* b)
{
    // copySelf writes into its argument, so b->copySelf(a) fills a from b. The held copy must be
    // made before a is emptied, or a's old contents would be gone when b needs them.
    MExpression held(*a);
    a->destroyTree();
    b->copySelf(a);
    b->destroyTree();
    held.copySelf(b);
}

// The selection sort all orderings share: for each position, a later child replaces the candidate only
// with a strictly better key, which makes the sort unstable across equal keys.
void selectionSort(MExpression& sum, std::vector<double> keys, bool ascending)
{
    // Expects one key per child, in child order. Descending keys 1, 3, 2 become 3, 1, 2 and then
    // 3, 2, 1. With keys 1, 1, 2 the first child trades places with the third and so ends up
    // behind its equal.
    const int n = sum.children.count();
    for (int i = 0; i + 1 < n; ++i) {
        int best = i;
        for (int j = i + 1; j < n; ++j) {
            if (ascending ? keys[j] < keys[best] : keys[j] > keys[best])
                best = j;
        }
        // Without this a node would be emptied and then copied onto itself.
        if (best == i)
            continue;
        exchangeContents(sum.children[i], sum.children[best]);
        // The keys have to travel with the contents, since later rounds compare keys by position
        // and not by looking at the children again.
        std::swap(keys[i], keys[best]);
    }
    // Reached even when no child moved, so a sum already in order is marked too.
    sum.markRewritten();
}

// The variable of highest power of the first summand, else of the last; 0 when neither has one. Only term
// summands carry a term that means anything.
char mainLetter(const MExpression& sum)
{
    // Needs at least one child, as the index of the last would otherwise be -1; both callers turn
    // away an empty sum first.
    const MExpression* first = sum.children[0];
    const MExpression* last = sum.children[sum.children.count() - 1];
    char letter = first && first->type == ETTERM ? first->term.getMaxPower(1) : 0;
    if (!letter && last && last->type == ETTERM)
        letter = last->term.getMaxPower(1);
    return letter;
}

bool startsWithPositiveTerm(const MExpression& sum)
{
    const MExpression* first = sum.children[0];
    return first && first->type == ETTERM && first->term.getCoef().hasPositiveRealValue();
}

bool valueOf(const MExpression* e, double& out)
{
    // Letter 0 means that no variable is given a value for the evaluation.
    return e && e->asDecimal(out, 0, 0);
}

// The key of a power by its exponent; the base does not count.
bool exponentKey(const MExpression* exponent, double& key)
{
    if (!exponent)
        return false;
    // An exponent 2b gives 200000 and an exponent 3 gives 3; a term in another letter has a key
    // only if it can be evaluated.
    if (exponent->type == ETTERM) {
        const char letter = exponent->getVar();
        long coefficient = 0;
        if (letter == 'a' || letter == 'b' || letter == 'c') {
            exponent->getCoefficient(coefficient);
            const double weight = letter == 'a' ? weightOfA : letter == 'b' ? weightOfB : weightOfC;
            key = static_cast<double>(coefficient) * weight;
            return true;
        }
        return valueOf(exponent, key);
    }
    // An exponent 3/2 gives 1.5. Both parts must have a value, and a zero denominator means no
    // key.
    if (exponent->type == ETQUOTIENT) {
        double numerator = 0;
        double denominator = 0;
        if (!valueOf(exponent->children[0], numerator) || !valueOf(exponent->children[1], denominator) ||
            denominator == 0)
            return false;
        key = numerator / denominator;
        return true;
    }
    return false;
}

bool rootKey(const MExpression& root, double& key)
{
    // Child 0 is the index and child 1 the radicand; the key is the degree of the radicand over
    // the index, so the square root of x^3 gives 1.5.
    const MExpression* index = root.children[0];
    const MExpression* radicand = root.children[1];
    double indexValue = 0;
    if (!index || !radicand || index->type != ETTERM || !valueOf(index, indexValue) || indexValue == 0)
        return false;
    // A power under the root counts by the value of its exponent, whatever its base; without such
    // a value there is no key, and getDegree is not tried instead.
    if (radicand->type == ETPOWER && radicand->children[1] && radicand->children[1]->type == ETTERM) {
        double exponent = 0;
        if (!valueOf(radicand->children[1], exponent))
            return false;
        key = exponent / indexValue;
        return true;
    }
    if (radicand->type != ETTERM)
        return false;
    key = radicand->getDegree(0, 0) / indexValue;
    return true;
}

// Negative keys put trigonometric summands after every polynomial one, in a fixed order of functions.
bool trigKey(const MExpression& e, int trigOrder, double& key)
{
    // Only the presence of a function matters, not its power or the factors beside it, so two
    // summands holding the same functions get equal keys.
    const bool hasSin = e.containsType(ETSIN);
    const bool hasCos = e.containsType(ETCOS);
    const bool hasTan = e.containsType(ETTAN);
    const bool hasSec = e.containsType(ETSEC);
    const bool hasCsc = e.containsType(ETCSC);
    const bool hasCot = e.containsType(ETCOT);
    if (trigOrder == 1) {
        // The first match wins, so the row order is the precedence. A product of sec and tan
        // misses the third row because of the tan and gets -95 from the fifth.
        const struct
        {
            bool matches;
            double key;
        } pairs[] = {{hasCos, -99},           {hasSin, -98}, {hasSec && !hasTan, -97},
                     {hasCsc && hasCot, -96}, {hasSec, -95}, {hasCsc, -94}};
        for (const auto& pair : pairs) {
            if (pair.matches) {
                key = pair.key;
                return true;
            }
        }
    }
    // With trigOrder 1 this is reached only when sin, cos, sec and csc are all absent, which
    // leaves tan at -91 and cot at -88.
    const struct
    {
        bool matches;
        double key;
    } plain[] = {{hasSin, -93}, {hasCos, -92}, {hasTan, -91}, {hasCsc, -90}, {hasSec, -89}, {hasCot, -88}};
    for (const auto& pair : plain) {
        if (pair.matches) {
            key = pair.key;
            return true;
        }
    }
    return false;
}

bool quotientKey(const MExpression& quotient, double& key)
{
    const MExpression* numerator = quotient.children[0];
    const MExpression* denominator = quotient.children[1];
    if (!numerator || !denominator)
        return false;
    // A product over a term is keyed by its numerator alone; the degree of the denominator is not
    // subtracted.
    if (numerator->type == ETPRODUCT && denominator->type == ETTERM)
        return numerator->getTermDegree(key, 0, noLetter);
    // A letter below the line makes the key negative, whatever the numerator: 5/x^2 gives -2.
    if (denominator->type == ETTERM && denominator->getDegree(0, 0) >= 1) {
        key = -denominator->getDegree(0, 0);
        return true;
    }
    // Looks past a leading factor such as the 2 in 2(x+1)^3, so that the power behind it gives the
    // key -3. Only the second factor is examined.
    if (denominator->type == ETPRODUCT && denominator->children[1] &&
        denominator->children[1]->type == ETPOWER)
        denominator = denominator->children[1];
    if (denominator->type == ETPOWER) {
        double exponent = 0;
        if (!valueOf(denominator->children[1], exponent))
            return false;
        key = -exponent;
        return true;
    }
    // A power above the line has a key only when its exponent is itself a quotient: x^(3/2) over 5
    // gives 1.5.
    if (numerator->type == ETPOWER) {
        const MExpression* exponent = numerator->children[1];
        return exponent && exponent->type == ETQUOTIENT && exponentKey(exponent, key);
    }
    if (numerator->type == ETTERM) {
        key = numerator->getDegree(0, 0);
        return true;
    }
    return false;
}

bool factorKey(const MExpression& factor, double& key)
{
    // Nested products and quotients go back through getTermDegree, so each level simplifies its
    // own copy again.
    switch (factor.type) {
    case ETPRODUCT:
    case ETQUOTIENT:
        return factor.getTermDegree(key, 0, noLetter);
    case ETPOWER:
        return exponentKey(factor.children[1], key);
    case ETTERM:
        key = factor.term.getDegree(1);
        return true;
    case ETROOT: {
        double index = 0;
        if (!factor.children[1] || !valueOf(factor.children[0], index) || index == 0)
            return false;
        key = factor.children[1]->getDegree(0, 0) / index;
        return true;
    }
    default:
        return false;
    }
}

} // namespace

bool MExpression::getTermDegree(double& degree, int trigOrder, char letter) const
{
    // All rewriting happens on this copy. Pi is replaced by 1 first so that it adds nothing to the
    // degree.
    MExpression copy(*this);
    copy.substitute(static_cast<char>(MVar::PI), g_ExpNum_1, 1);
    copy.basicSimplify();
    // Replacing the other letters by 1 leaves the degree in the wanted letter alone: for letter y,
    // x^2*y^3 shrinks to y^3.
    if (letter != noLetter) {
        const CString others = getVars(1, 0);
        for (int i = 0; i < others.GetLength(); ++i) {
            if (others[i] == letter)
                continue;
            copy.substitute(others[i], g_ExpNum_1, 1);
            copy.basicSimplify();
            copy.setTrigUnits(trigUnits);
        }
    }
    double key = 0;
    // Trigonometric functions are looked for before the type is examined, so one anywhere in the
    // copy overrides the polynomial key.
    if (trigKey(copy, trigOrder, key)) {
        degree = key;
        return true;
    }
    bool found = true;
    switch (copy.type) {
    case ETTERM:
        key = copy.term.getDegree(1);
        break;
    case ETPOWER:
        found = exponentKey(copy.children[1], key);
        break;
    case ETROOT:
        found = rootKey(copy, key);
        break;
    case ETQUOTIENT:
        found = quotientKey(copy, key);
        break;
    case ETPRODUCT:
        // A factor without a key adds nothing; the last factor decides whether there is a key at all.
        for (int i = 0; i < copy.children.count(); ++i) {
            // Factor keys add up: a product left as (x+1)^2 times the square root of x gives 2 +
            // 0.5 = 2.5.
            double part = 0;
            found = copy.children[i] && factorKey(*copy.children[i], part);
            if (found)
                key += part;
        }
        break;
    default:
        // Reports success but leaves degree as the caller set it, so callers have to initialise
        // it; those here start from 0, which ranks a nested sum as a constant.
        return true;
    }
    if (found)
        degree = key;
    return found;
}

bool MExpression::orderByDegree()
{
    if (type != ETSUM)
        return false;
    std::vector<double> keys;
    for (int i = 0; i < children.count(); ++i)
        keys.push_back(children[i] ? children[i]->getDegree(0, 0) : -1);
    selectionSort(*this, keys, false);
    return true;
}

bool MExpression::orderByDegree2()
{
    if (type != ETSUM)
        return false;
    std::vector<double> keys;
    for (int i = 0; i < children.count(); ++i) {
        double key = 0;
        // Exponents in a or b can still outrank such a summand: x^b has the key 100000.
        if (!children[i] || !children[i]->getTermDegree(key, 0, noLetter))
            key = keylessSummand;
        keys.push_back(key);
    }
    selectionSort(*this, keys, false);
    return true;
}

bool MExpression::orderSumNicely()
{
    if (type != ETSUM || children.count() == 0)
        return false;
    // If there is no main letter, or orderTerms refuses because some summand is not a term, both
    // copies keep the present order.
    MExpression descending(*this);
    MExpression ascending(*this);
    if (const char letter = mainLetter(*this)) {
        descending.orderTerms(letter, descendingOrder);
        ascending.orderTerms(letter, ascendingOrder);
    }
    // Descending is preferred, and ascending is taken only when it alone begins with a positive
    // term: -x^2 + 3 becomes 3 - x^2.
    const MExpression& chosen =
        startsWithPositiveTerm(descending) || !startsWithPositiveTerm(ascending) ? descending : ascending;
    for (int i = 0; i < children.count(); ++i) {
        children[i]->destroyTree();
        chosen.children[i]->copySelf(children[i]);
    }
    markRewritten();
    return true;
}

int MExpression::orderTerms(char letter, int order)
{
    if (!letter || (order != ascendingOrder && order != descendingOrder) || type != ETSUM)
        return 0;
    std::vector<double> keys;
    for (int i = 0; i < children.count(); ++i) {
        MExpression* child = children[i];
        // One summand that is not a term stops the ordering before anything has moved.
        if (!child || child->type != ETTERM)
            return 0;
        keys.push_back(static_cast<double>(child->term.getPower(letter)));
    }
    selectionSort(*this, keys, order == ascendingOrder);
    return 1;
}

int MExpression::orderTermsEx(int order)
{
    if ((order != ascendingOrder && order != descendingOrder) || type != ETSUM)
        return 0;
    std::vector<double> keys;
    for (int i = 0; i < children.count(); ++i) {
        const int degree = children[i] ? children[i]->getDegree(0, 0) : -1;
        // Takes summands of other types than orderTerms does, but a single negative degree refuses
        // the whole sum.
        if (degree < 0)
            return 0;
        keys.push_back(degree);
    }
    selectionSort(*this, keys, order == ascendingOrder);
    return 1;
}

int MExpression::orderByMaxLeadOrEndingTerm(int order)
{
    if (type != ETSUM || children.count() == 0)
        return 0;
    const char letter = mainLetter(*this);
    if (!letter)
        return 0;
    // The result of orderTerms is not passed on: 1 tells that a main letter was found, not that
    // the summands were sorted.
    orderTerms(letter, order);
    return 1;
}
