#include "topics/algebra-review/MAddRadicalsGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MRadicalMonomials.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "topics/algebra-review/MAddRadicalsOptions.h"

#include <QtCore/QHash>
#include <QtCore/QRegularExpression>
#include <QtCore/QString>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <optional>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MAddRadicalsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int addRadicalsTableLength = 11;
constexpr int addRadicalsSizes[addRadicalsTableLength] = {2, 3, 4, 5, 6, 8, 10, 15, 25, 50, 100};
constexpr int addRadicalsOutsideTableSize = 13;
// A base number is drawn again while it is a perfect square; 2 never is, so the cap only ends a bad run.
constexpr int maxAddRadicalsBaseDraws = 200;
// The running sum of the wrong answers changes with every attempt; after this many the fallbacks fill.
constexpr int maxAddRadicalsChoiceRounds = 60;
constexpr long addRadicalsFallbackCount = 12;
// Draws of the question's terms again, for wrong sums of the answer's form.
constexpr int addRadicalsRedraws = 240;

int addRadicalsSize(int index)
{
    return index >= 0 && index < addRadicalsTableLength ? addRadicalsSizes[index]
                                                        : addRadicalsOutsideTableSize;
}

int drawNonSquareBase(int size)
{
    for (int draw = 0; draw < maxAddRadicalsBaseDraws; ++draw) {
        const int base = getRand(2, size);
        if (!isPerfectSquare(base))
            return base;
    }
    return 2;
}

// The choice's text with each number written as one mark: a term without a written coefficient shows.
int choiceShape(const MMathList& choice)
{
    static const QRegularExpression number(QStringLiteral("\\d+"));
    return int(qHash(QString(choice.print()).replace(number, QStringLiteral("#"))) & 0x7fffffff);
}

// The sum with one of its terms (by turns, as the attempt goes on) taken more times: a wrong answer of the
// same shape keeps the terms of coefficient 1 the answer has.
MMathList summandMultiplied(const MExpression& e, int attempt)
{
    int count = 0;
    while (e.getType() == ETSUM && count < 64 && e.getChild(count))
        ++count;
    if (count < 2)
        return {};
    MExpression sum(0L);
    for (int i = 0; i < count; ++i)
        sum = sum + (i == attempt % count ? MExpression(long(2 + attempt / count)) * *e.getChild(i)
                                          : *e.getChild(i));
    return expressionList(simplifiedIn(sum, SIQUOTIENTOFSUMS));
}

// A term k·√s of the sum, read from its value, whose square is the whole number k²·s.
struct RadicalTerm
{
    long coefficient = 0;
    long base = 1;
};

bool readRadicalTerm(double value, RadicalTerm& term)
{
    const double square = value * value;
    if (!std::isfinite(square) || square < 0.5 || square > 1e12)
        return false;
    const long whole = std::lround(square);
    if (std::fabs(square - double(whole)) > 1e-6 * square)
        return false;
    const long squareFactor = greatestPowerFactor(whole, 2);
    const long root = std::lround(std::sqrt(double(squareFactor)));
    term.base = whole / squareFactor;
    term.coefficient = value < 0 ? -root : root;
    return true;
}

// The mark of the wrong sum that adds the radicands under one root.
constexpr int radicandsAdded = 9;

// A wrong sum of the question's terms, each taken 1 + shift times: the running sums of added terms, and as
// many below the answer, where a term is dropped or its sign lost.
struct TermShifts
{
    std::array<int, MAddRadicalsGenerator::termCount> shifts{};
    double value = 0;
};

// The shifts of -1 to 2 per term that keep the answer's radicals, none vanishing and none appearing (and,
// without coefficients, none below 1), each sum once, in a shuffled order.
std::vector<TermShifts> sumsOfTheTerms(const RadicalTerm* terms, int count, bool positive, double answer)
{
    std::vector<TermShifts> sums;
    std::vector<std::map<long, long>> seen;
    std::map<long, long> answerCoefficients;
    for (int i = 0; i < count; ++i)
        answerCoefficients[terms[i].base] += terms[i].coefficient;
    int combinations = 1;
    for (int i = 0; i < count; ++i)
        combinations *= 4;
    for (int c = 0; c < combinations; ++c) {
        TermShifts sum;
        std::map<long, long> coefficients;
        for (int i = 0, rest = c; i < count; ++i, rest /= 4) {
            sum.shifts[size_t(i)] = rest % 4 - 1;
            coefficients[terms[i].base] += (1 + sum.shifts[size_t(i)]) * terms[i].coefficient;
        }
        // Every term taken alike makes a multiple of the answer, a pair in a factor's ratio.
        const bool alike = std::all_of(sum.shifts.begin(), sum.shifts.begin() + count,
                                       [&sum](int shift) { return shift == sum.shifts[0]; });
        bool kept = !alike && coefficients != answerCoefficients;
        for (const auto& [base, coefficient] : coefficients) {
            const long wanted = answerCoefficients[base];
            kept =
                kept && (wanted == 0) == (coefficient == 0) && (!positive || coefficient >= 1 || wanted == 0);
            sum.value += double(coefficient) * std::sqrt(double(base));
        }
        if (!kept || areEqual(sum.value, answer) ||
            std::find(seen.begin(), seen.end(), coefficients) != seen.end())
            continue;
        seen.push_back(coefficients);
        sums.push_back(sum);
    }
    for (size_t i = sums.size(); i > 1; --i)
        std::swap(sums[i - 1], sums[size_t(getRand(0, int(i) - 1))]);
    return sums;
}

// The coefficients of the terms' sum on the radicals `kept` (in that order), or nothing where the sum keeps
// another radical, loses one of them, or a term does not read as one radical.
std::optional<MChoicePoint> coefficientsOn(const std::vector<long>& kept, const MExpression* terms, int count)
{
    MChoicePoint coefficients(kept.size(), 0);
    std::map<long, long long> others;
    for (int i = 0; i < count; ++i) {
        double value = 0;
        RadicalTerm term;
        if (!terms[i].evaluateAt(0.0, value, 0) || !readRadicalTerm(value, term))
            return std::nullopt;
        const auto at = std::find(kept.begin(), kept.end(), term.base);
        if (at == kept.end())
            others[term.base] += term.coefficient;
        else
            coefficients[size_t(at - kept.begin())] += term.coefficient;
    }
    if (std::find(coefficients.begin(), coefficients.end(), 0) != coefficients.end() ||
        std::any_of(others.begin(), others.end(), [](const auto& other) { return other.second != 0; }))
        return std::nullopt;
    return coefficients;
}

// The radicals the sum of the terms keeps, in the order the sum shows them; empty where a term does not
// read as one radical or every radical cancels.
std::vector<long> keptRadicals(const MExpression* terms, int count)
{
    // Added from the left, as the sum is: a radical whose terms cancel leaves its place, and one that comes
    // again later takes the last place.
    std::vector<long> bases;
    std::vector<long long> totals;
    for (int i = 0; i < count; ++i) {
        double value = 0;
        RadicalTerm term;
        if (!terms[i].evaluateAt(0.0, value, 0) || !readRadicalTerm(value, term))
            return {};
        const auto at = std::find(bases.begin(), bases.end(), term.base);
        if (at == bases.end()) {
            bases.push_back(term.base);
            totals.push_back(term.coefficient);
            continue;
        }
        const size_t b = size_t(at - bases.begin());
        totals[b] += term.coefficient;
        if (totals[b] == 0) {
            bases.erase(bases.begin() + long(b));
            totals.erase(totals.begin() + long(b));
        }
    }
    return bases;
}

MMathList sumOnRadicals(const std::vector<long>& kept, const MChoicePoint& coefficients)
{
    MExpression sum(0L);
    for (size_t a = 0; a < coefficients.size() && a < kept.size(); ++a)
        sum = sum + MExpression(long(coefficients[a])) * sqrt(MExpression(kept[a]));
    return expressionList(simplifiedIn(sum, SIQUOTIENTOFSUMS));
}

} // namespace

MAddRadicalsGenerator::MAddRadicalsGenerator()
{
    for (MExpression& term : m_terms)
        term = MExpression(0L);
    m_directions = "Simplify.";
    m_description = "Adding and Subtracting Radicals";
    m_spaceTrailing += 200;
}

MAddRadicalsGenerator::~MAddRadicalsGenerator() = default;

void MAddRadicalsGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MAddRadicalsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MAddRadicalsGenerator::getRange() const
{
    return addRadicalsSize(live().rangeIndex);
}

void MAddRadicalsGenerator::createProblem(MExpression& question, MExpression& answer, int* identity)
{
    const Options o = live();
    const int size = getRange();
    const int half = size / 2;
    int bases[3];
    for (int& base : bases)
        base = drawNonSquareBase(size);

    const int termBases[termCount] = {bases[0], bases[0], bases[1], bases[2]};
    int ids[termCount][2];
    for (int t = 0; t < termCount; ++t) {
        const int likeAtOnce = o.likeRadicals || meetsChance(40) ? 1 : 0;
        m_terms[t] = createRadicalMonomial(ids[t][0], ids[t][1], 0, o.haveCoefficients, half, 0, likeAtOnce,
                                           termBases[t]);
    }
    std::copy(termBases, termBases + termCount, m_termBases);
    const auto swapTerms = [&](int a, int b) {
        std::swap(m_terms[a], m_terms[b]);
        std::swap(m_termBases[a], m_termBases[b]);
        std::swap(ids[a], ids[b]);
    };

    if (o.complexity == 0) {
        question = m_terms[0] + m_terms[1];
        const int shown[6] = {ids[0][0], ids[0][1], ids[1][0], ids[1][1], 0, 0};
        std::copy(shown, shown + 6, identity);
    } else {
        if (o.complexity == 1) {
            if (meetsChance(66)) {
                if (meetsChance(50))
                    swapTerms(0, 2);
                else
                    swapTerms(1, 2);
            }
            question = (m_terms[0] + m_terms[1]) + m_terms[2];
        } else {
            if (meetsChance(75)) {
                if (meetsChance(33))
                    swapTerms(1, 3);
                else if (meetsChance(50))
                    swapTerms(1, 2);
                else
                    swapTerms(0, 3);
            }
            question = ((m_terms[0] + m_terms[1]) + m_terms[2]) + m_terms[3];
        }
        const int shown[6] = {ids[0][0], ids[0][1], ids[1][0], ids[1][1], ids[2][0], ids[2][1]};
        std::copy(shown, shown + 6, identity);
    }
    answer = simplifiedIn(question, SIQUOTIENTOFSUMS);
}

MQuestion* MAddRadicalsGenerator::generate()
{
    const Options o = live();
    MExpression problem;
    MExpression answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    createProblem(problem, answer, ids);

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids,
                                              expressionList(problem), expressionList(answer));
    question->m_directions = "Simplify: ";

    MExpression simplifiedTerms[termCount];
    for (int t = 0; t < termCount; ++t)
        simplifiedTerms[t] = simplifiedIn(m_terms[t], SIQUOTIENTOFSUMS);
    int next = 1;
    const int shownTerms = std::clamp(o.complexity + 2, 2, termCount);
    // The answer's coefficients come mostly small, far from even on any scale: a wrong sum is the question's
    // terms drawn again on their base numbers (a radical simplified wrongly), kept where it has the answer's
    // radicals and the sign of each coefficient, so that the answer is one of those draws alike.
    const std::vector<long> kept = keptRadicals(simplifiedTerms, shownTerms);
    const std::optional<MChoicePoint> key = coefficientsOn(kept, simplifiedTerms, shownTerms);
    // Wrong sums are written in the answer's order of radicals, or not drawn.
    if (key && sumOnRadicals(kept, *key).print() == expressionList(answer).print()) {
        const auto redraw = [&]() -> std::optional<MChoicePoint> {
            MExpression terms[termCount];
            for (int t = 0; t < shownTerms; ++t) {
                int identity = 0, report = 0;
                const int likeAtOnce = o.likeRadicals || meetsChance(40) ? 1 : 0;
                terms[t] = createRadicalMonomial(identity, report, 0, o.haveCoefficients, getRange() / 2, 0,
                                                 likeAtOnce, m_termBases[t]);
            }
            std::optional<MChoicePoint> p = coefficientsOn(kept, terms, shownTerms);
            for (size_t a = 0; p && a < p->size(); ++a) {
                if (((*p)[a] > 0) != ((*key)[a] > 0))
                    return std::nullopt;
            }
            return p;
        };
        const int wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
        offerShownChoices(question, next, drawRedrawnChoices(*key, redraw, wrongCount, addRadicalsRedraws),
                          [&kept](const MChoicePoint& p) { return sumOnRadicals(kept, p); });
    }
    // Terms that cancel, or draws that give too few other sums (like radicals without coefficients): sums
    // of the question's terms taken more or fewer times.
    addRankedSums(question, next, answer, simplifiedTerms);
    // Each attempt adds one of the question's own terms to the running sum, accepted or not.
    MExpression running = answer;
    fillWrongChoices(
        question, next, maxAddRadicalsChoiceRounds,
        [&] {
            const int picked = getRand(1, o.complexity + 2);
            running = simplifiedIn(running + simplifiedTerms[picked - 1], SIQUOTIENTOFSUMS);
            return expressionList(running);
        },
        1, addRadicalsFallbackCount,
        [&](long n) {
            return expressionList(
                simplifiedIn(answer + MExpression(n) * simplifiedTerms[0], SIQUOTIENTOFSUMS));
        });
    // Cancelled terms leave an answer with fewer terms than the running sums: a wrong choice of its form
    // joins them.
    offerAnswerForm(question, choiceTermsAndRadicals,
                    [&answer](int times) { return firstTermMultiplied(answer, times); });
    offerAnswerForm(question, choiceShape,
                    [&answer](int attempt) { return summandMultiplied(answer, attempt); });
    // Terms that cancel leave a whole number: the wrong choice of that kind multiplies two like terms
    // instead of adding them.
    offerAnswerForm(question, choiceWholeNumbers, [&](int attempt) {
        const int first = (attempt - 1) % shownTerms;
        const int second = (first + 1 + (attempt - 1) / shownTerms) % shownTerms;
        return first == second ? MMathList()
                               : expressionList(simplifiedIn(simplifiedTerms[first] * simplifiedTerms[second],
                                                             SIQUOTIENTOFSUMS));
    });
    question->scrambleChoices(1);
    question->setSpaceTrailing(m_spaceTrailing);
    return question;
}

void MAddRadicalsGenerator::addRankedSums(MExpQuestion* question, int& next, const MExpression& answer,
                                          const MExpression* simplifiedTerms) const
{
    // Added terms alone make every wrong sum larger than the answer where no term is negative: the shown
    // wrong sums take sides planned at random, with terms dropped below the answer.
    const Options o = live();
    const int count = std::clamp(o.complexity + 2, 2, termCount);
    RadicalTerm terms[termCount];
    double answerValue = 0;
    if (!answer.evaluateAt(0.0, answerValue, 0))
        return;
    for (int i = 0; i < count; ++i) {
        double value = 0;
        if (!simplifiedTerms[i].evaluateAt(0.0, value, 0) || !readRadicalTerm(value, terms[i]))
            return;
    }
    std::vector<TermShifts> sums = sumsOfTheTerms(terms, count, !o.haveCoefficients, answerValue);
    // Without coefficients the radicands added under one root, the classic slip, lies below the answer too;
    // it is marked by a first shift of 9.
    long radicands = 0;
    for (int i = 0; i < count; ++i)
        radicands += terms[i].coefficient * terms[i].coefficient * terms[i].base;
    if (!o.haveCoefficients && !areEqual(std::sqrt(double(radicands)), answerValue)) {
        TermShifts underOneRoot;
        underOneRoot.shifts[0] = radicandsAdded;
        underOneRoot.value = std::sqrt(double(radicands));
        sums.insert(sums.begin() + getRand(0, int(sums.size())), underOneRoot);
    }
    const auto below = std::count_if(
        sums.begin(), sums.end(), [answerValue](const TermShifts& sum) { return sum.value < answerValue; });
    const int last = std::clamp(question->getNumChoices(), 2, 5) - 1;
    MChoiceRanks ranks(answerValue, last - next + 1, int(below), int(sums.size() - size_t(below)));
    // Neighbours of the answer in value first, from a run that holds it at a place drawn uniformly, so that
    // it is not the one nearest the middle either; the others where a side is left short.
    std::stable_sort(sums.begin(), sums.end(),
                     [](const TermShifts& a, const TermShifts& b) { return a.value < b.value; });
    const MChoiceWindow run = drawChoiceWindow(double(below), 2L * (last - next + 1), 0L, long(sums.size()));
    std::vector<TermShifts> ordered;
    for (const bool inside : {true, false}) {
        const size_t first = ordered.size();
        for (size_t i = 0; i < sums.size(); ++i) {
            // Place i + 1 above the answer's place `below` for the sums above it.
            const long place = long(i) + (sums[i].value < answerValue ? 0 : 1);
            if ((place >= run.low && place <= run.high) == inside)
                ordered.push_back(sums[i]);
        }
        for (size_t i = ordered.size(); i > first + 1; --i)
            std::swap(ordered[i - 1], ordered[first + size_t(getRand(0, int(i - first) - 1))]);
    }
    for (const TermShifts& sum : ordered) {
        if (next > last || ranks.full())
            break;
        if (!ranks.wants(sum.value))
            continue;
        MExpression wrong = answer;
        for (int i = 0; i < count && sum.shifts[0] != radicandsAdded; ++i) {
            if (sum.shifts[size_t(i)] != 0)
                wrong = wrong + MExpression(long(sum.shifts[size_t(i)])) * simplifiedTerms[i];
        }
        if (sum.shifts[0] == radicandsAdded)
            wrong = sqrt(MExpression(radicands));
        if (question->setChoice(next, expressionList(simplifiedIn(wrong, SIQUOTIENTOFSUMS)), 0)) {
            ranks.take(sum.value);
            ++next;
        }
    }
}
