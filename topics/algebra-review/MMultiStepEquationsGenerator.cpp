#include "topics/algebra-review/MMultiStepEquationsGenerator.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"
#include "math/engine/MTerm.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MKitExpressions.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MShownChoices.h"
#include "topics/algebra-review/MMultiStepEquationBuilders.h"
#include "topics/algebra-review/MMultiStepEquationsOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <numeric>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MMultiStepEquationsGenerator, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

namespace {

constexpr int multiStepRangeTableLength = 14;
constexpr int multiStepRanges[multiStepRangeTableLength] = {3, 4, 5, 6, 7, 8, 9, 10, 12, 14, 20, 40, 75, 100};
constexpr int multiStepOutsideTableRange = 13;
// Decimal equations are drawn again when a number has too many places or solving would overflow; these
// caps turn a run of such draws into a failed attempt, which generation counts and retries.
constexpr int maxMultiStepProblemAttempts = 60;
constexpr int maxMultiStepOverflowRedraws = 60;

const char* const multiStepDescriptions[] = {
    "Solving Multi-Step Equations Containing Integers",
    "Solving Multi-Step Equations Containing Fractions",
    "Solving Multi-Step Equations Containing Decimals",
};

MMathList solutionSetList(const MSolutionSet& set)
{
    return MMathList(MMathObject(set));
}

MSolutionSet oneSolutionSet(const MExpression& x)
{
    MSolutionSet set;
    set.append(x);
    return set;
}

// A numeric whole coefficient that a 32-bit int cannot hold; a value that is not whole never counts. The
// whole-number test is the 64-bit one, as the 32-bit one would never see a number beyond its range.
bool coefficientOverflowsInt(const MExpression& coefficient)
{
    double v = 0;
    if (!coefficient.isNumeric() || !coefficient.evaluateAt(0.0, v, 0) || std::isnan(v))
        return false;
    if (std::isinf(v) || std::fabs(v) >= 9.2e18)
        return true;
    if (!isLong(v, 400))
        return false;
    if (v < double(INT_MIN) || v > double(INT_MAX))
        return true;
    return !areEqual(v, double(int(v)), 4);
}

} // namespace

MMultiStepEquationsGenerator::MMultiStepEquationsGenerator()
{
    m_directions = "Solve each equation.";
    m_description = "Solving Multi-Step Equations";
}

MMultiStepEquationsGenerator::~MMultiStepEquationsGenerator() = default;

void MMultiStepEquationsGenerator::AssertValid() const
{
    MGenerator::AssertValid();
}

void MMultiStepEquationsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

int MMultiStepEquationsGenerator::getRange() const
{
    const int index = live().rangeIndex;
    return index >= 0 && index < multiStepRangeTableLength ? multiStepRanges[index]
                                                           : multiStepOutsideTableRange;
}

bool MMultiStepEquationsGenerator::solveWouldOverflow(const MExpression& a, const MExpression& b)
{
    MExpression d = a - b;
    d.simplifyExpression(SISUMOFQUOTIENTS, nullptr, 0);
    return coefficientOverflowsInt(d.getSumOfTerms(0, 0, 0)) ||
           coefficientOverflowsInt(d.getSumOfTerms(1, 0, 0));
}

bool MMultiStepEquationsGenerator::createProblem(const MExpression& variable, MEquation& equation, int* ids)
{
    const Options o = live();
    for (int i = 0; i < 6; ++i)
        ids[i] = 0;
    const int r = getRange();
    const int kind = convertQelNumType(o.numberFormat);
    using Builder = bool (*)(const MExpression&, int, int, int, int, MExpression&, MExpression&, int*);
    const Builder builders[] = {createNoDistEquation, createOneDistEquation, createTwoDistEquation};
    const Builder build = builders[o.complexity];
    MExpression A;
    MExpression B;
    bool built = build(variable, r, kind, o.variableOnBothSides, o.includeSpecialSolutions, A, B, ids);
    for (int redraw = 0; built && kind == 1 && solveWouldOverflow(A, B); ++redraw) {
        if (redraw == maxMultiStepOverflowRedraws)
            return false;
        built = build(variable, r, kind, o.variableOnBothSides, o.includeSpecialSolutions, A, B, ids);
    }
    if (!built)
        return false;
    const bool leftFirst = o.variableSide == 0 || (o.variableSide == 2 && meetsChance(50));
    equation = leftFirst ? MEquation(A, B) : MEquation(B, A);
    return true;
}

namespace {

// A number as the solver writes answers: a mixed number as its improper fraction.
MExpression multiStepImproper(MExpression value)
{
    if (value.isMixedNumber()) {
        const MNumber mixed = value.term.getCoef();
        const long numerator = int(mixed.getNumerator());
        const long denominator = int(mixed.getDenominator());
        value = MExpression(MTerm(MNumber(numerator, denominator, 0, 0)));
    }
    return value;
}

// A solution's place on the grid of its form: steps of its last decimal, or of its denominator in lowest
// terms (1 for a whole number); false where it is no number the grid holds.
bool multiStepPlace(double value, bool decimals, int places, long long& place, long long& denominator)
{
    denominator = 1;
    if (decimals) {
        for (int i = 0; i < places; ++i)
            denominator *= 10;
    } else {
        while (denominator < 10000 &&
               std::fabs(value * double(denominator) - std::round(value * double(denominator))) > 1e-7)
            ++denominator;
    }
    place = std::llround(value * double(denominator));
    return denominator < 10000 && std::fabs(value) < 1e9;
}

// Wrong solutions from the shared construction, in the answer's form and from the answer's own range,
// whose whole part lies within `range` (r, or 2r for two distributions on both sides): wrong ones reaching
// further left the answer the choice nearest 0 of its sign, and a bound at the answer would leave it the
// farthest. The windows are the construction's own, a share of the size round a hidden centre, not the whole
// range: answers with the variable on both sides are fractions of large terms near 0, which wrong ones
// drawn over the range would leave the shortest and the nearest 0. A set that lists no one number (no
// solution, all reals) stands beside a drawn number of the kind, shown with the wrong ones.
void offerMultiStepSolutions(MExpQuestion* question, int& next, const MSolutionSet& solutions, bool decimals,
                             int kind, int r, int range)
{
    MExpression x;
    double value = 0;
    int places = solutions.maxNumDecimalPlaces();
    const bool listed = solutions.getMeaning() == MSolutionSet::listed && solutions.count() == 1 &&
                        solutions.getNumber(0, x) && x.evaluateAt(0.0, value, 0) && std::isfinite(value);
    if (!listed) {
        const MExpression standIn = multiStepImproper(getRandom(-r, r, kind, 0, 0, 0, decimals ? 1 : 0));
        if (!standIn.evaluateAt(0.0, value, 0) || !std::isfinite(value))
            return;
        places = shownDecimals(value, 3);
        if (question->setChoice(next, solutionSetList(oneSolutionSet(standIn)), 0))
            ++next;
    }
    long long key = 0;
    long long denominator = 1;
    if (!multiStepPlace(value, decimals, places, key, denominator))
        return;
    const long long whole = (long long)range * denominator;
    const long long reach = std::max(std::llabs(key), denominator == 1 ? whole : whole + denominator - 1);
    MChoiceRequest request = lineChoiceRequest(key, -reach, reach);
    request.allows = [decimals, places, denominator](const MChoicePoint& p) {
        return decimals ? showsDecimals(p[0], places) : std::gcd(std::llabs(p[0]), denominator) == 1;
    };
    const auto solution = [decimals, denominator](const MChoicePoint& p) {
        const MExpression number =
            denominator == 1 ? MExpression(long(p[0]))
            : decimals
                ? MExpression(round(double(p[0]) / double(denominator), int(denominator)))
                : simplifiedIn(MExpression(long(p[0])) / MExpression(long(denominator)), SIQUOTIENTOFSUMS);
        return solutionSetList(oneSolutionSet(number));
    };
    offerShownChoices(question, next, drawShownChoices(request), solution);
}

} // namespace

MQuestion* MMultiStepEquationsGenerator::generate()
{
    const Options o = live();
    const int r = getRange();
    const int kind = convertQelNumType(o.numberFormat);
    const bool decimals = kind == 1;
    const MExpression variable = getRandVarExp(nullptr);
    const int allowedPlaces = getRandWithDistribution(95, 5) + 2;

    MEquation equation;
    MSolutionSet solutions;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    bool accepted = false;
    for (int attempt = 0; attempt < maxMultiStepProblemAttempts && !accepted; ++attempt) {
        if (!createProblem(variable, equation, ids))
            continue;
        if (decimals && equation.maxNumDecimalPlaces() > allowedPlaces)
            continue;
        solutions = MSolutionSet();
        equation.solve(solutions, nullptr, 1);
        if (decimals) {
            solutions.toDecimals();
            if (solutions.maxNumDecimalPlaces() > allowedPlaces)
                continue;
        }
        accepted = true;
    }
    if (!accepted)
        return nullptr;

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    question->m_directions = "Solve: ";
    m_description = multiStepDescriptions[o.numberFormat];
    question->setQuestion(MMathList(MMathObject(equation)));
    question->setChoice(0, solutionSetList(solutions), 1);

    int next = 1;
    if (meetsChance(20) && question->setChoice(next, solutionSetList(MSolutionSet()), 0))
        ++next;
    if (meetsChance(20)) {
        MSolutionSet all;
        all.setMeaning(MSolutionSet::allReals);
        if (question->setChoice(next, solutionSetList(all), 0))
            ++next;
    }
    offerMultiStepSolutions(question, next, solutions, decimals, kind, r,
                            o.complexity == 2 && o.variableOnBothSides ? 2 * r : r);
    // Deterministic fill: whole numbers past the drawn range, each a different wrong answer.
    for (long n = 2L * r + 1; next <= 4 && n < 2L * r + 20; ++n) {
        if (question->setChoice(next, solutionSetList(oneSolutionSet(MExpression(n))), 0))
            ++next;
    }
    question->scrambleChoices(1);
    return question;
}
