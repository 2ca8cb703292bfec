#include "topics/algebra-review/MDivideRadicalsGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/CString.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MPolynomialPieces.h"
#include "problemkit/MRadicalMonomials.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "topics/algebra-review/MDivideRadicalsOptions.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <numeric>
#include <optional>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MDivideRadicalsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int divideRadicalsTableLength = 11;
constexpr int divideRadicalsSizes[divideRadicalsTableLength] = {3, 4, 5, 6, 7, 8, 10, 12, 14, 20, 100};
constexpr int divideRadicalsExponents[divideRadicalsTableLength] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 6, 33};
constexpr int divideRadicalsOutsideTableSize = 13;
constexpr int divideRadicalsOutsideTableExponent = 4;
// Every drawing loop meets its condition within a few draws for R of 3 or more; the caps turn a run of
// bad luck into a failed attempt that generation counts.
constexpr int maxDivideRadicalsDraws = 2000;
constexpr int maxDivideRadicalsLikeTermRedraws = 400;
// Fresh problems for wrong answers; after this many the fallbacks fill the rest.
constexpr int maxDivideRadicalsChoiceRounds = 60;
// Fresh problems drawn first, kept only where their answer holds as many of the question's numbers.
constexpr int maxDivideRadicalsHoldingRounds = 20;
constexpr long divideRadicalsFallbackCount = 12;
// Problems drawn again for the part a wrong quotient misreads.
constexpr int divideRadicalsRedraws = 60;

// The square-free part of n: n over its greatest square factor.
long squareFreePart(long n)
{
    return n / GPSF(n);
}

// How many of `numbers` are numbers the question shows.
int numbersHeld(const std::vector<double>& numbers, const std::vector<double>& shown)
{
    int held = 0;
    for (const double n : numbers)
        held += std::any_of(shown.begin(), shown.end(), [n](double s) { return std::fabs(n - s) < 1e-9; })
                    ? 1
                    : 0;
    return held;
}

// How many of the numbers a choice shows are numbers the question shows.
int numbersHeld(const MMathList& choice, const std::vector<double>& shown)
{
    return numbersHeld(numbersShownIn(choice), shown);
}

// A sum of whole multiples of the square roots of square-free whole numbers: radicand -> multiple.
using RootSum = std::map<long, long>;
// Every multiple and radicand stays below this, so that a product of two cannot overflow.
constexpr long rootSumLimit = 1L << 30;
constexpr int rootSumDepth = 16;

bool withinRootSumLimit(long n)
{
    return n > -rootSumLimit && n < rootSumLimit;
}

bool addTo(RootSum& sum, long radicand, long multiple)
{
    long& held = sum[radicand];
    if (__builtin_add_overflow(held, multiple, &held) || !withinRootSumLimit(held))
        return false;
    if (held == 0)
        sum.erase(radicand);
    return true;
}

std::optional<RootSum> multiplied(const RootSum& a, const RootSum& b)
{
    RootSum product;
    for (const auto& [r, m] : a) {
        for (const auto& [s, n] : b) {
            // Both radicands are square-free, so their common factor is all that leaves the root.
            const long common = std::gcd(r, s);
            long multiple = 0;
            if (__builtin_mul_overflow(m, n, &multiple) ||
                __builtin_mul_overflow(multiple, common, &multiple))
                return std::nullopt;
            const long radicand = (r / common) * (s / common);
            if (!withinRootSumLimit(radicand) || !addTo(product, radicand, multiple))
                return std::nullopt;
        }
    }
    return product;
}

// e as a RootSum where it is built of whole numbers, square roots of them, sums and products alone.
std::optional<RootSum> rootSumOf(const MExpression& e, int depth)
{
    if (depth > rootSumDepth)
        return std::nullopt;
    long n = 0;
    if (e.isInteger(n)) {
        RootSum whole;
        if (!withinRootSumLimit(n) || !addTo(whole, 1, n))
            return std::nullopt;
        return whole;
    }
    const auto child = [&](int i) { return i < 64 ? e.getChild(i) : nullptr; };
    switch (e.getType()) {
    case ETSUM:
    case ETPRODUCT: {
        RootSum result;
        if (e.getType() == ETPRODUCT)
            result[1] = 1;
        for (int i = 0; child(i); ++i) {
            const std::optional<RootSum> part = rootSumOf(*child(i), depth + 1);
            if (!part)
                return std::nullopt;
            if (e.getType() == ETPRODUCT) {
                std::optional<RootSum> product = multiplied(result, *part);
                if (!product)
                    return std::nullopt;
                result = std::move(*product);
            } else {
                for (const auto& [r, m] : *part) {
                    if (!addTo(result, r, m))
                        return std::nullopt;
                }
            }
        }
        return result;
    }
    case ETROOT: {
        long radicand = 0;
        long index = 0;
        if (!child(0) || !child(1) || child(2) || !child(0)->isInteger(index) ||
            !child(1)->isInteger(radicand) || index != 2 || radicand < 0 || radicand >= rootSumLimit)
            return std::nullopt;
        RootSum root;
        if (radicand == 0)
            return root;
        long outside = 1;
        for (long p = 2; p * p <= radicand; ++p) {
            while (radicand % (p * p) == 0) {
                radicand /= p * p;
                outside *= p;
            }
        }
        root[radicand] = outside;
        return root;
    }
    default:
        return std::nullopt;
    }
}

} // namespace

bool MDivideRadicalsGenerator::toldAlike(const std::optional<ToldQuotient>& told, const MMathList& simplified)
{
    if (!told || told->form != choiceTermsAndRadicals(simplified))
        return false;
    std::vector<double> numbers = told->numbers;
    std::vector<double> shown = numbersShownIn(simplified);
    std::sort(numbers.begin(), numbers.end());
    std::sort(shown.begin(), shown.end());
    return numbers == shown;
}

std::optional<MDivideRadicalsGenerator::ToldQuotient>
MDivideRadicalsGenerator::toldQuotient(const MExpression& numerator, const MExpression& denominator)
{
    const std::optional<RootSum> top = rootSumOf(numerator, 0);
    const std::optional<RootSum> bottom = rootSumOf(denominator, 0);
    if (!top || !bottom || bottom->empty() || bottom->size() > 2)
        return std::nullopt;
    // Multiplied by the denominator's conjugate, the denominator is whole.
    RootSum conjugate;
    long whole = 0;
    const auto [r, m] = *bottom->begin();
    if (bottom->size() == 1) {
        conjugate[r] = 1;
        whole = m * r;
    } else {
        const auto [s, n] = *bottom->rbegin();
        conjugate[r] = m;
        conjugate[s] = -n;
        long first = 0;
        long second = 0;
        if (__builtin_mul_overflow(m * m, r, &first) || __builtin_mul_overflow(n * n, s, &second) ||
            __builtin_sub_overflow(first, second, &whole))
            return std::nullopt;
    }
    const std::optional<RootSum> rationalised = multiplied(*top, conjugate);
    if (!rationalised || whole == 0)
        return std::nullopt;
    long common = std::labs(whole);
    for (const auto& term : *rationalised)
        common = std::gcd(common, std::labs(term.second));
    const long shownDenominator = std::labs(whole) / common;
    ToldQuotient told;
    int radicals = 0;
    // The denominator's sign goes to the numerator.
    const long sign = whole < 0 ? -1 : 1;
    for (const auto& [radicand, multiple] : *rationalised) {
        const long shownMultiple = sign * (multiple / common);
        // A root times 1 shows no multiple; times -1 it shows the 1.
        if (radicand == 1 || shownMultiple != 1)
            told.numbers.push_back(double(std::labs(shownMultiple)));
        if (radicand != 1) {
            ++radicals;
            told.numbers.push_back(2);
            told.numbers.push_back(double(radicand));
        }
    }
    if (rationalised->empty())
        told.numbers.push_back(0);
    if (shownDenominator != 1)
        told.numbers.push_back(double(shownDenominator));
    // A whole denominator left after the common factor makes the quotient one term.
    const int terms = rationalised->empty() || shownDenominator != 1 ? 1 : int(rationalised->size());
    told.form = 100 * terms + radicals;
    return told;
}

MDivideRadicalsGenerator::MDivideRadicalsGenerator()
    : m_var1(1L)
    , m_var2(1L)
    , m_var3(1L)
{
    m_directions = "Simplify.";
    m_description = "Dividing Radical Expressions";
}

MDivideRadicalsGenerator::~MDivideRadicalsGenerator() = default;

void MDivideRadicalsGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MDivideRadicalsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MDivideRadicalsGenerator::getRange() const
{
    const int index = live().rangeIndex;
    return index >= 0 && index < divideRadicalsTableLength ? divideRadicalsSizes[index]
                                                           : divideRadicalsOutsideTableSize;
}

int MDivideRadicalsGenerator::getExponentRange() const
{
    const int index = live().rangeIndex;
    return index >= 0 && index < divideRadicalsTableLength ? divideRadicalsExponents[index]
                                                           : divideRadicalsOutsideTableExponent;
}

bool MDivideRadicalsGenerator::shouldHaveCoef() const
{
    const int frequency = live().coefficientFrequency;
    return frequency == 2 || (frequency == 1 && meetsChance(50));
}

MExpression MDivideRadicalsGenerator::radical(int first, int second, bool withCoefficient, int positive,
                                              int& id1, int& id2) const
{
    return createRadicalMonomial(m_var1, m_var2, m_var3, id1, id2, 0, withCoefficient ? 1 : 0, getRange(),
                                 getExponentRange(), first, second, positive);
}

MExpression MDivideRadicalsGenerator::plainMonomial(int fromZero, int& value) const
{
    const int R = getRange();
    MExpression coefficient;
    return createMonomial(m_var1, m_var2, value, coefficient, -R, R, 3, fromZero, 0, getExponentRange());
}

bool MDivideRadicalsGenerator::createProblem(MExpression& numerator, MExpression& denominator,
                                             MExpression& problem, MExpression& answer, int* id,
                                             int withVariables, bool simplified)
{
    const Options o = live();
    m_var3 = MExpression(1L);
    if (withVariables != 2)
        m_var1 = m_var2 = MExpression(1L);
    if (withVariables == 1 && o.useVariables) {
        if (meetsChance(o.complexity == 0 ? 30 : 5))
            getRandVarPair(m_var1, m_var2, nullptr);
        else
            m_var1 = getRandVarExp(nullptr);
    }
    for (int i = 0; i < 6; ++i)
        id[i] = 0;
    m_otherSign[0] = m_otherSign[1] = std::nullopt;
    bool built = false;
    switch (o.complexity) {
    case 0:
        built = createMonomialMonomial(numerator, denominator, id);
        break;
    case 1:
        built = createBinomialMonomial(numerator, denominator, id);
        break;
    case 2:
        built = createMonomialBinomial(numerator, denominator, id);
        break;
    default:
        built = createBinomialBinomial(numerator, denominator, id);
        break;
    }
    if (!built)
        return false;
    problem = numerator / denominator;
    answer = problem;
    if (simplified)
        simplifyRadicalAnswer(answer, o.useAbsoluteValue);
    return true;
}

bool MDivideRadicalsGenerator::createMonomialMonomial(MExpression& numerator, MExpression& denominator,
                                                      int* id)
{
    const int R = getRange();
    const bool numeratorCoefficient = shouldHaveCoef();
    const bool denominatorCoefficient = shouldHaveCoef();
    long l = 0;
    long f = 0;
    long g = 0;
    long j = 0;
    bool found = false;
    if (live().mustMultiply) {
        f = meetsChance(30) ? getRand(2, R) : 1;
        for (int draw = 0; draw < maxDivideRadicalsDraws && !found; ++draw) {
            g = getRand(2, R);
            l = getRand(1, R);
            found = (f * l) % squareFreePart(f * g) != 0;
        }
        j = f;
    } else {
        for (int draw = 0; draw < maxDivideRadicalsDraws && !found; ++draw) {
            if (meetsChance(40)) {
                const long k = getRand(2, R);
                g = k * k;
                j = 1;
                if (meetsChance(35)) {
                    long m = getRand(2, R);
                    for (int redraw = 0; m * m == g && redraw < maxDivideRadicalsDraws; ++redraw)
                        m = getRand(2, R);
                    l = m * m;
                    f = 1;
                    found = l != g;
                } else {
                    for (int redraw = 0; redraw < maxDivideRadicalsDraws && !found; ++redraw) {
                        l = getRand(1, R);
                        f = getRand(2, R);
                        found = l != f && l * f != g;
                    }
                }
            } else {
                f = getRand(2, R);
                const long m = getRand(1, R);
                g = m * m;
                j = f;
                if (g != 1 && meetsChance(40)) {
                    l = 1;
                    found = true;
                } else {
                    for (int attempt = 0; attempt < 50 && !found; ++attempt) {
                        l = getRand(2, R);
                        found = g % l != 0 && !isPerfectSquare(f * l);
                    }
                }
            }
        }
    }
    if (!found)
        return false;
    if (l * f == 1) {
        numerator = plainMonomial(meetsChance(50) ? 1 : 0, id[0]);
        id[1] = 0;
    } else {
        numerator = radical(int(l), int(f), numeratorCoefficient, 1, id[0], id[1]);
    }
    denominator = radical(int(g), int(j), denominatorCoefficient, 1, id[2], id[3]);
    return true;
}

bool MDivideRadicalsGenerator::createBinomialMonomial(MExpression& numerator, MExpression& denominator,
                                                      int* id)
{
    MExpression otherSign;
    if (!createBinomial(numerator, otherSign, id[0], id[1], id[2]))
        return false;
    m_otherSign[0] = otherSign;
    const int R = getRange();
    long radicand = 0;
    if (live().mustMultiply) {
        radicand = getRand(2, 4 * R);
        for (int draw = 0; isPerfectSquare(radicand) && draw < maxDivideRadicalsDraws; ++draw)
            radicand = getRand(2, 4 * R);
        if (isPerfectSquare(radicand))
            return false;
    } else {
        const long k = getRand(2, R);
        radicand = k * k;
    }
    denominator = radical(int(radicand), 1, shouldHaveCoef(), 1, id[3], id[4]);
    return true;
}

bool MDivideRadicalsGenerator::createMonomialBinomial(MExpression& numerator, MExpression& denominator,
                                                      int* id)
{
    if (meetsChance(20)) {
        const int s = getRandNoPSF(2, getRange());
        const bool withCoefficient = shouldHaveCoef();
        numerator = radical(1, s, withCoefficient, meetsChance(50) ? 1 : 0, id[0], id[1]);
    } else {
        numerator = plainMonomial(meetsChance(80) ? 1 : 0, id[0]);
        id[1] = 0;
    }
    MExpression otherSign;
    if (!createBinomial(denominator, otherSign, id[2], id[3], id[4]))
        return false;
    m_otherSign[1] = otherSign;
    return true;
}

bool MDivideRadicalsGenerator::createBinomialBinomial(MExpression& numerator, MExpression& denominator,
                                                      int* id)
{
    MExpression numeratorOtherSign;
    MExpression denominatorOtherSign;
    if (!createBinomial(numerator, numeratorOtherSign, id[0], id[1], id[2]) ||
        !createBinomial(denominator, denominatorOtherSign, id[3], id[4], id[5]))
        return false;
    m_otherSign[0] = numeratorOtherSign;
    m_otherSign[1] = denominatorOtherSign;
    return true;
}

MExpression MDivideRadicalsGenerator::createBinomialPart(int& id1, int& id2)
{
    if (live().useVariables && meetsChance(20))
        return radical(1, 1, shouldHaveCoef(), 1, id1, id2);
    const int s = getRandNoPSF(2, getRange());
    return radical(1, s, shouldHaveCoef(), 1, id1, id2);
}

bool MDivideRadicalsGenerator::createBinomial(MExpression& binomial, MExpression& otherSign, int& id1,
                                              int& id2, int& id3)
{
    const Options o = live();
    MExpression t1;
    MExpression t2;
    bool twoTerms = false;
    if (meetsChance(20)) {
        t1 = createBinomialPart(id1, id2);
        for (int draw = 0; draw < maxDivideRadicalsLikeTermRedraws && !twoTerms; ++draw) {
            int unused = 0;
            t2 = createBinomialPart(id3, unused);
            twoTerms = simplifiedIn(t1 + t2, SIQUOTIENTOFSUMS).getType() == ETSUM;
        }
    } else {
        for (int draw = 0; draw < maxDivideRadicalsLikeTermRedraws && !twoTerms; ++draw) {
            t2 = createBinomialPart(id1, id2);
            t1 = plainMonomial(meetsChance(50) ? 1 : 0, id3);
            MExpression sum = t1 + t2;
            simplifyRadicalAnswer(sum, o.useAbsoluteValue);
            twoTerms = sum.getType() == ETSUM;
        }
        if (twoTerms && meetsChance(15) && id3 > 0)
            std::swap(t1, t2);
    }
    if (!twoTerms)
        return false;
    const bool plus = meetsChance(50);
    binomial = plus ? t1 + t2 : t1 - t2;
    otherSign = plus ? t1 - t2 : t1 + t2;
    return true;
}

MQuestion* MDivideRadicalsGenerator::generate()
{
    const Options o = live();
    MExpression numerator;
    MExpression denominator;
    MExpression problem;
    MExpression answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(numerator, denominator, problem, answer, ids, 1))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids,
                                              expressionList(problem), expressionList(answer));
    question->m_directions = "Simplify: ";

    // The quotient turned over is no slip shown: the answers lean below 1, so in a pair of reciprocals the
    // smaller end would mostly be the key.
    // Every wrong choice holds as many of the question's numbers as the answer does: the answer is made of
    // both parts of the question, a quotient with one part misread mostly of the other alone.
    const std::vector<double> shown = numbersShownIn(question->getQuestion());
    const int held = numbersHeld(expressionList(answer), shown);
    // Most wrong quotients are refused for their form or the numbers they show; where the parts tell those
    // (and tell the answer's own right), they are refused before the costly simplification.
    const bool told = toldAlike(toldQuotient(numerator, denominator), expressionList(answer));
    const auto refusedUnsimplified = [&](const MExpression& n, const MExpression& d, int form) {
        if (!told)
            return false;
        const std::optional<ToldQuotient> quotient = toldQuotient(n, d);
        return quotient &&
               ((form && quotient->form != form) || numbersHeld(quotient->numbers, shown) != held);
    };
    int next = 1;
    offerMisreadQuotients(question, next, {numerator, denominator}, {m_otherSign[0], m_otherSign[1]},
                          expressionList(answer), shown, held, refusedUnsimplified);
    // Fresh problems fill a short set, those holding as many of the question's numbers first.
    const auto freshWrong = [&](bool holding) {
        MExpression n;
        MExpression d;
        MExpression p;
        MExpression a;
        int unused[6];
        if (!createProblem(n, d, p, a, unused, 2, false) || (holding && refusedUnsimplified(n, d, 0)))
            return MMathList();
        a = p;
        simplifyRadicalAnswer(a, o.useAbsoluteValue);
        MMathList wrong = expressionList(a);
        return !holding || numbersHeld(wrong, shown) == held ? wrong : MMathList();
    };
    const auto answerPlus = [&](long n) {
        return expressionList(simplifiedIn(answer + MExpression(n), SIQUOTIENTOFSUMS));
    };
    fillWrongChoices(
        question, next, maxDivideRadicalsHoldingRounds, [&] { return freshWrong(true); }, 1, 0, answerPlus);
    fillWrongChoices(
        question, next, maxDivideRadicalsChoiceRounds, [&] { return freshWrong(false); }, 1,
        divideRadicalsFallbackCount, answerPlus);
    question->scrambleChoices(1);
    return question;
}

void MDivideRadicalsGenerator::offerMisreadQuotients(MExpQuestion* question, int& next,
                                                     const std::vector<MExpression>& given,
                                                     const std::vector<std::optional<MExpression>>& otherSign,
                                                     const MMathList& answer,
                                                     const std::vector<double>& shown, int held,
                                                     const RefusedUnsimplified& refusedUnsimplified)
{
    // A wrong answer is the quotient with the numerator or the denominator misread as another draw of it, in
    // the answer's form, each weighed so that the answer is any of the set alike: wrong answers of fresh
    // problems would hold fewer of the question's numbers than the answer does.
    const Options o = live();
    MRedrawnLists kept(answer);
    const int form = choiceTermsAndRadicals(answer);
    // One part, the same for every choice, so that no part is held by most wrong choices and the answer
    // alone: a binomial where there is one, since it may also be read with the other sign between its terms.
    // That keeps every number the question shows, as the answer does; the question's sign is drawn either
    // way alike, so the answer is as often that slip's image as its source.
    std::vector<size_t> binomials;
    for (size_t part = 0; part < otherSign.size() && part < given.size(); ++part) {
        if (otherSign[part])
            binomials.push_back(part);
    }
    const size_t misread =
        binomials.empty() ? size_t(getRand(0, 1)) : binomials[size_t(getRand(0, int(binomials.size()) - 1))];
    const auto placeOf = [&](const std::vector<MExpression>& pieces) -> std::optional<MChoicePoint> {
        if (refusedUnsimplified(pieces[0], pieces[1], form))
            return std::nullopt;
        MExpression wrong = pieces[0] / pieces[1];
        simplifyRadicalAnswer(wrong, o.useAbsoluteValue);
        const MMathList list = expressionList(wrong);
        if (choiceTermsAndRadicals(list) != form || numbersHeld(list, shown) != held)
            return std::nullopt;
        return kept.placeOf(list);
    };
    // The key's own sign slip.
    std::optional<MChoicePoint> otherSigned;
    if (!binomials.empty()) {
        std::vector<MExpression> pieces = given;
        pieces[misread] = *otherSign[misread];
        otherSigned = placeOf(pieces);
    }
    // The misread binomial drawn again, and the quotient with its other sign.
    const auto redrawBinomial =
        [&](std::optional<MChoicePoint>* otherSignOfIt) -> std::optional<MChoicePoint> {
        std::vector<MExpression> pieces = given;
        int scratch[3];
        MExpression redrawnOtherSign;
        if (!createBinomial(pieces[misread], redrawnOtherSign, scratch[0], scratch[1], scratch[2]))
            return std::nullopt;
        const std::optional<MChoicePoint> place = placeOf(pieces);
        if (otherSignOfIt && place) {
            pieces[misread] = redrawnOtherSign;
            *otherSignOfIt = placeOf(pieces);
        }
        return place;
    };
    const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
    // The sign slip's pair, two quotients alike but for the sign between the binomial's terms, holds the key
    // as often as any two members hold it: always the key and its other sign made the key the one choice
    // sharing the most with the others. Otherwise a redrawn binomial makes the pair.
    std::vector<MChoicePoint> pair;
    if (!binomials.empty() && wrongCount >= 2) {
        if (getRand(1, wrongCount + 1) <= 2) {
            if (otherSigned)
                pair.push_back(*otherSigned);
        } else {
            for (int draw = 0; draw < divideRadicalsRedraws && pair.empty(); ++draw) {
                std::optional<MChoicePoint> other;
                const std::optional<MChoicePoint> place = redrawBinomial(&other);
                if (place && other && *place != *other && (*place)[0] != 0 && (*other)[0] != 0)
                    pair = {*place, *other};
            }
        }
    }
    const auto redraw = [&]() -> std::optional<MChoicePoint> {
        std::vector<MExpression> pieces = given;
        int scratch[6];
        if (!binomials.empty())
            return redrawBinomial(nullptr);
        std::vector<MExpression> parts(2);
        MExpression problem;
        MExpression unusedAnswer;
        if (!createProblem(parts[0], parts[1], problem, unusedAnswer, scratch, 2, false))
            return std::nullopt;
        pieces[misread] = parts[misread];
        return placeOf(pieces);
    };
    std::vector<MChoicePoint> wrongs = pair;
    for (const MChoicePoint& place :
         drawRedrawnChoices(MChoicePoint{0}, redraw, wrongCount, divideRadicalsRedraws)) {
        if (int(wrongs.size()) < wrongCount && std::find(wrongs.begin(), wrongs.end(), place) == wrongs.end())
            wrongs.push_back(place);
    }
    // A short set is filled from fresh problems.
    kept.offer(question, next, wrongs);
}
