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
#include "problemkit/MRandomDraws.h"
#include "problemkit/MRandomVariables.h"
#include "topics/algebra-review/MMultiStepEquationBuilders.h"
#include "topics/algebra-review/MMultiStepEquationsOptions.h"

#include <algorithm>
#include <climits>
#include <cmath>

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
constexpr int maxMultiStepChoiceAttempts = 200;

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

// A wrong solution written as the solver writes answers: a mixed number as its improper fraction, a decimal
// to no more places than the answer has (at least one), so that no choice stands out by its form. It is
// moved by a whole number into the window round the answer, so that the answer is no likelier than a wrong
// solution to stand in the middle of the choices.
MExpression multiStepWrongSolution(int range, int kind, int answerPlaces, const MChoiceWindow& window)
{
    const int places = kind == 1 ? std::max(answerPlaces, 1) : 0;
    MExpression value = movedIntoWindow(getRandom(-2 * range, 2 * range, kind, 0, 0, 0, places), window);
    if (value.isMixedNumber()) {
        const MNumber mixed = value.term.getCoef();
        const long numerator = int(mixed.getNumerator());
        const long denominator = int(mixed.getDenominator());
        value = MExpression(MTerm(MNumber(numerator, denominator, 0, 0)));
    }
    return value;
}

// The answer's value for placing the window: the one solution, else the middle of the drawn range.
double multiStepAnswerValue(const MSolutionSet& solutions)
{
    MExpression first;
    double value = 0;
    if (solutions.getMeaning() == MSolutionSet::listed && solutions.count() == 1 &&
        solutions.getNumber(0, first) && first.evaluateAt(0.0, value, 0) && std::isfinite(value))
        return value;
    return 0;
}

// The form a student reads off a solution set: the set itself where it is special, else whether the one
// solution is whole, and with decimals how many places it shows.
int multiStepSolutionForm(const MSolutionSet& solutions, bool decimals)
{
    MExpression x;
    if (solutions.getMeaning() != MSolutionSet::listed || solutions.count() != 1 ||
        !solutions.getNumber(0, x))
        return -1;
    if (decimals)
        return solutions.maxNumDecimalPlaces();
    double v = 0;
    return x.evaluateAt(0.0, v, 0) && std::isfinite(v) && v == std::floor(v) ? 0 : 1;
}

} // namespace

bool MMultiStepEquationsGenerator::drawSolvedProblem(const MExpression& variable, bool decimals,
                                                     int allowedPlaces, MEquation& equation,
                                                     MSolutionSet& solutions, int* ids)
{
    if (!createProblem(variable, equation, ids))
        return false;
    if (decimals && equation.maxNumDecimalPlaces() > allowedPlaces)
        return false;
    solutions = MSolutionSet();
    equation.solve(solutions, nullptr, 1);
    if (decimals) {
        solutions.toDecimals();
        if (solutions.maxNumDecimalPlaces() > allowedPlaces)
            return false;
    }
    return true;
}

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
    for (int attempt = 0; attempt < maxMultiStepProblemAttempts && !accepted; ++attempt)
        accepted = drawSolvedProblem(variable, decimals, allowedPlaces, equation, solutions, ids);
    if (!accepted)
        return nullptr;

    auto* question = new MExpQuestion;
    setupTopicQuestion(question, *this, o.questionType);
    question->setID(questionCode, ids[0], ids[1], ids[2], ids[3], ids[4], ids[5]);
    question->m_directions = "Solve: ";
    m_description = multiStepDescriptions[o.numberFormat];
    question->setQuestion(MMathList(MMathObject(equation)));
    question->setChoice(0, solutionSetList(solutions), 1);

    const int answerPlaces = solutions.maxNumDecimalPlaces();
    int next = 1;
    if (meetsChance(20) && question->setChoice(next, solutionSetList(MSolutionSet()), 0))
        ++next;
    if (meetsChance(20)) {
        MSolutionSet all;
        all.setMeaning(MSolutionSet::allReals);
        if (question->setChoice(next, solutionSetList(all), 0))
            ++next;
    }
    // Drawn numbers in the answer's form: a whole answer among fractions or decimals takes whole ones.
    const int form = multiStepSolutionForm(solutions, decimals);
    const int wrongKind = form == 0 ? 3 : kind;
    const MChoiceWindow window = drawChoiceWindow(multiStepAnswerValue(solutions), 2L * r, -2L * r, 2L * r);
    for (int attempt = 0; next <= 4 && attempt < maxMultiStepChoiceAttempts; ++attempt) {
        const MSolutionSet wrong = oneSolutionSet(multiStepWrongSolution(r, wrongKind, answerPlaces, window));
        if ((form < 0 || multiStepSolutionForm(wrong, decimals) == form) &&
            question->setChoice(next, solutionSetList(wrong), 0))
            ++next;
    }
    // Deterministic fill: whole numbers past the drawn range, each a different wrong answer.
    for (long n = 2L * r + 1; next <= 4 && n < 2L * r + 20; ++n) {
        if (question->setChoice(next, solutionSetList(oneSolutionSet(MExpression(n))), 0))
            ++next;
    }
    question->scrambleChoices(1);
    return question;
}
