#include "topics/algebra-review/MProportionsGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MPolynomialPieces.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "topics/algebra-review/MProportionsOptions.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <utility>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MProportionsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int proportionsTableLength = 9;
constexpr int proportionsRanges[proportionsTableLength] = {4, 6, 8, 10, 12, 14, 20, 50, 100};
constexpr int proportionsOutsideTableRange = 13;
// The smallest r leaves d at least one value apart from b and c, and nearly every proportion solves; the
// caps turn a run of bad luck into a failed attempt that generation counts.
constexpr int maxProportionsPartRedraws = 500;
constexpr int maxProportionsProblemAttempts = 200;
constexpr int maxProportionsChoiceRounds = 200;
constexpr int maxProportionsThinningRounds = 40;
// Far beyond any window round an answer, in the answer's places.
constexpr long long proportionsChoiceReach = 1LL << 40;

MMathList proportionsSetList(const MSolutionSet& set)
{
    return MMathList(MMathObject(set));
}

MSolutionSet proportionsOneSolution(const MExpression& x)
{
    MSolutionSet set;
    set.append(x);
    return set;
}

bool proportionsEqualValues(const MExpression& x, const MExpression& y)
{
    double a = 0;
    double b = 0;
    return x.isNumeric() && y.isNumeric() && x.evaluateAt(0.0, a, 0) && y.evaluateAt(0.0, b, 0) &&
           areEqual(a, b);
}

// How often a product of two numbers drawn evenly from 0 to r over a third comes at v, per unit of v: with
// y = ln(v / r), e^y (1 - 2y) / v below r and e^-y / v above, a peak near 0.6 r and thinning as 1 / v^2.
double proportionsQuotientDensity(double v, double r)
{
    if (!(v > 0) || !(r > 0))
        return 0;
    const double y = std::log(v / r);
    return (y < 0 ? std::exp(y) * (1 - 2 * y) : std::exp(-y)) / v;
}

// How often the answer comes at `value`: the quotient itself with the variable alone, the quotient less a
// constant of -r to r (not 0) with it in a binomial, the quotient of either sign where its side may be
// negated.
double proportionsAnswerDensity(double value, double r, bool binomial, double negatedShare)
{
    const auto quotient = [&](double v) {
        return (1 - negatedShare) * proportionsQuotientDensity(v, r) +
               negatedShare * proportionsQuotientDensity(-v, r);
    };
    // Alone, the answer's side holds the quotient's law whichever sign it takes.
    if (!binomial)
        return proportionsQuotientDensity(std::fabs(value), r);
    double density = 0;
    for (long c = -long(r); c <= long(r); ++c) {
        if (c != 0)
            density += quotient(value + double(c));
    }
    return density;
}

} // namespace

MProportionsGenerator::MProportionsGenerator()
{
    m_directions = "Solve each proportion.";
    m_description = "Solving Proportions";
}

MProportionsGenerator::~MProportionsGenerator() = default;

void MProportionsGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MProportionsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MProportionsGenerator::getRange() const
{
    const int index = live().rangeIndex;
    return index >= 0 && index < proportionsTableLength ? proportionsRanges[index]
                                                        : proportionsOutsideTableRange;
}

bool MProportionsGenerator::getExpressions(MExpression& a, MExpression& b, MExpression& c, MExpression& d,
                                           int* ids)
{
    const Options o = live();
    const int r = getRange();
    const MExpression variable = getRandVarExp(nullptr);
    const int kind = o.numberFormat == 0 ? 3 : 1;
    const MExpression one(1L);
    const auto binomial = [&](int& first, int& second) {
        const int leadingOne = o.allowLeadingCoefficients == 0 || meetsChance(60) ? 1 : 0;
        MExpression c1;
        MExpression c2;
        return createBinomial(variable, one, first, second, c1, c2, -r, r, kind, 1, leadingOne, 1);
    };
    const auto number = [&](int& slot) { return getRandEx(1, r, kind, slot, 1, 1, 0, 0); };

    if (o.complexity == 1 || o.complexity == 3) {
        a = binomial(ids[0], ids[1]);
    } else if (meetsChance(5)) {
        a = simplifiedIn(number(ids[0]) * variable, SIQUOTIENTOFSUMS);
    } else {
        a = variable;
        ids[0] = 1;
    }
    if (o.complexity >= 2)
        b = binomial(ids[2], ids[3]);
    else
        b = number(ids[3]);
    c = number(ids[4]);
    d = number(ids[5]);
    for (int redraw = 0; proportionsEqualValues(d, c) || proportionsEqualValues(d, b); ++redraw) {
        if (redraw == maxProportionsPartRedraws)
            return false;
        d = number(ids[5]);
    }
    return true;
}

bool MProportionsGenerator::createProblem(MEquation& equation, MSolutionSet& answer, double& value, int* ids)
{
    const Options o = live();
    bool accepted = false;
    for (int attempt = 0; attempt < maxProportionsProblemAttempts && !accepted; ++attempt) {
        for (int i = 0; i < 6; ++i)
            ids[i] = 0;
        MExpression a;
        MExpression b;
        MExpression c;
        MExpression d;
        if (!getExpressions(a, b, c, d, ids))
            continue;
        if (meetsChance(50)) {
            std::swap(a, c);
            std::swap(b, d);
        }
        if (meetsChance(50)) {
            std::swap(a, b);
            std::swap(c, d);
        }
        if (meetsChance(50))
            std::swap(b, c);
        if (o.allowNegativeFractions) {
            if (meetsChance(30) && a.getType() != ETSUM) {
                a = simplifiedIn(-a, SIQUOTIENTOFSUMS);
                ids[0] = -ids[0];
            }
            if (meetsChance(30) && c.getType() != ETSUM) {
                c = simplifiedIn(-c, SIQUOTIENTOFSUMS);
                ids[5] = -ids[5];
            }
        }
        equation = MEquation(a / b, c / d);
        answer = MSolutionSet();
        // A set of all reals but some values has no first solution to show, so only listed ones count.
        accepted = equation.solve(answer, nullptr, 1) && answer.getMeaning() == MSolutionSet::listed &&
                   answer.count() >= 1;
    }
    if (!accepted)
        return false;
    MExpression first;
    answer.getNumber(0, first);
    if (!first.evaluateAt(0.0, value, 0) || !std::isfinite(value))
        return false;
    if (o.answerFormat == 1 || o.numberFormat == 1)
        answer = proportionsOneSolution(MExpression(round(value, 100)));
    return true;
}

void MProportionsGenerator::offerProportionsChoices(MExpQuestion* question, int& next, double value,
                                                    bool decimals, bool mayNegate)
{
    // Wrong solutions in the answer's form: decimals of its places, or fractions of its denominator in
    // lowest terms (whole numbers for a whole answer); on its side of zero unless negatives may be shown.
    long long denominator = 1;
    int places = 0;
    if (decimals) {
        places = shownDecimals(value, 2);
        denominator = places == 0 ? 1 : places == 1 ? 10 : 100;
    } else {
        while (denominator < 10000 &&
               std::fabs(value * double(denominator) - std::round(value * double(denominator))) > 1e-7)
            ++denominator;
        if (denominator >= 10000)
            return;
    }
    const long long key = std::llround(value * double(denominator));
    // No bound from the range or the answer on the far side: an answer beyond twice the range would set it
    // and always be the largest shown. The windows keep wrong solutions within a fraction of the answer.
    const long long reach = std::max(std::llabs(key), proportionsChoiceReach);
    MChoiceRequest request =
        lineChoiceRequest(key, mayNegate || key < 0 ? -reach : 1, mayNegate || key > 0 ? reach : -1);
    request.axes[0].spread = 0.25;
    request.allows = [decimals, places, denominator](const MChoicePoint& p) {
        if (p[0] == 0)
            return false;
        return decimals ? showsDecimals(p[0], places) : std::gcd(std::llabs(p[0]), denominator) == 1;
    };
    request.value = [denominator](const MChoicePoint& p) { return double(p[0]) / double(denominator); };
    const auto solution = [decimals, denominator](const MChoicePoint& p) {
        const MExpression x =
            decimals
                ? MExpression(round(double(p[0]) / double(denominator), 100))
                : simplifiedIn(MExpression(long(p[0])) / MExpression(long(denominator)), SIQUOTIENTOFSUMS);
        return proportionsSetList(proportionsOneSolution(x));
    };
    // The variable alone or in one binomial: the answer is a quotient of drawn numbers, which comes far from
    // evenly on the windows' scale, so wrong solutions come from a window round it as solutions come there
    // (on the answer's side of 0, as the quotient's law is one side's).
    const Options o = live();
    std::vector<MChoicePoint> drawn;
    if (o.complexity == 0 || (o.complexity == 1 && o.allowLeadingCoefficients == 0)) {
        const double r = getRange();
        const bool binomial = o.complexity == 1;
        const double negatedShare = o.allowNegativeFractions ? 0.3 : 0;
        if (key > 0)
            request.axes[0].lowest = 1;
        else
            request.axes[0].highest = -1;
        drawn = drawWindowByShares(request, [=](long long place) {
            return proportionsAnswerDensity(double(place) / double(denominator), r, binomial, negatedShare);
        });
        offerShownChoices(question, next, drawn, solution);
        return;
    }
    // Solutions of drawn proportions within twice the range thin out as they grow (a product over a drawn
    // number) faster than the windows' draws do: a set is kept about as often as its wrong members come as
    // solutions, so that the answer is not mostly the one nearest zero. Beyond, the draws stand as drawn,
    // so that a rare large answer is not mostly the farthest from zero.
    const double least = std::max(1.0, 0.55 * double(std::llabs(key)));
    const int rounds = std::fabs(value) <= 2.0 * getRange() ? maxProportionsThinningRounds : 1;
    for (int round = 0; round < rounds; ++round) {
        drawn = drawShownChoices(request);
        if (rounds == 1)
            break;
        double kept = 1;
        for (const MChoicePoint& p : drawn)
            kept *= std::sqrt(std::min(1.0, least / std::max(1.0, double(std::llabs(p[0])))));
        if (double(vnRand()) / double(VN_RAND_MAX) < kept)
            break;
    }
    offerShownChoices(question, next, drawn, solution);
}

MQuestion* MProportionsGenerator::generate()
{
    const Options o = live();
    const int r = getRange();
    MEquation equation;
    MSolutionSet answer;
    double value = 0;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(equation, answer, value, ids))
        return nullptr;

    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids,
                                              MMathList(MMathObject(equation)), proportionsSetList(answer));
    question->m_directions = "Solve: ";

    const bool mayNegate = o.complexity > 0 || o.allowNegativeFractions;
    int next = 1;
    if (answer.count() == 1)
        offerProportionsChoices(question, next, value, o.answerFormat == 1 || o.numberFormat == 1, mayNegate);
    // Only a set of two solutions, or bounds too narrow, leave slots: drawn values and whole numbers fill
    // them, on the answer's side of zero.
    const long low = value >= 0 ? 1 : -r;
    const long high = value >= 0 ? r : -1;
    const int fractionKind = o.answerFormat == 1 ? 1 : kRandomFraction;
    const long width = std::clamp(std::lround(std::fabs(value)) + 1, 2L, 2L * r);
    const MChoiceWindow window = drawChoiceWindow(value, width, mayNegate || value < 0 ? -2L * r : 0L,
                                                  mayNegate || value >= 0 ? 2L * r : 0L);
    const auto drawWrong = [&] {
        MExpression x = meetsChance(30) ? MExpression(long(getRand(int(low), int(high))))
                                        : getRand(low, high, fractionKind, 0, 0, 0, 0);
        if (mayNegate && meetsChance(40))
            x = simplifiedIn(-x, SIQUOTIENTOFSUMS);
        x = movedIntoWindow(x, window);
        return x.isValue(0) ? MMathList() : proportionsSetList(proportionsOneSolution(x));
    };
    const long sign = value >= 0 ? 1 : -1;
    fillWrongChoices(
        question, next, next <= 4 ? maxProportionsChoiceRounds : 0, drawWrong, 1, long(r) + 8,
        [&](long n) { return proportionsSetList(proportionsOneSolution(MExpression(sign * n))); });
    question->scrambleChoices(1);
    return question;
}
