/*
 * Builds one combinations question at a time: either a listing of the selections from a few items,
 * or an evaluation of C(n, r) that may sit inside a sum, product or quotient. generate clears the
 * state of the previous question, createProblem leaves question, answer and identity in the
 * members, and the wrong choices are added after that. m_range has to be set before createProblem,
 * because both kinds draw their numbers from it. Listing offers its deferred choices, while
 * evaluating derives wrong counts from m_answerValue.
 */
#include "topics/counting/MCombinationsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoiceReach.h"
#include "problemkit/MNumberWords.h"
#include "problemkit/MRandomDraws.h"
#include "problemkit/MShownChoices.h"
#include "topics/counting/MCombinationsOptions.h"
#include "topics/counting/MCountingSupport.h"
#include "topics/counting/MPermutationsGenerator.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MCombinationsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

const int combinationSizes[10] = {4, 5, 6, 7, 8, 9, 10, 15, 20, 25};
constexpr int maxCombinationFormRounds = 100;

} // namespace

MCombinationsGenerator::MCombinationsGenerator() = default;

MCombinationsGenerator::~MCombinationsGenerator() = default;

void MCombinationsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

void MCombinationsGenerator::transferOptionsToDialog()
{
    MTopicGenerator::transferOptionsToDialog();
    placeCountingSlider(getDialog(), m_options);
}

// Listing uses the slider position itself as the range, while evaluating looks the size up, so
// position 3 gives 3 in the first kind and 7 in the second. A position outside the table falls
// back to 12.
int MCombinationsGenerator::getRange() const
{
    const Options o = live();
    if (o.complexity == 0)
        return o.numRange;
    return o.numRange >= 0 && o.numRange <= 9 ? combinationSizes[o.numRange] : 12;
}

CString MCombinationsGenerator::getRangeDescription() const
{
    const Options o = live();
    if (o.complexity == 0) {
        return listingSizeBand(o.numRange);
    }
    return numberToString(getRange(), 1);
}

void MCombinationsGenerator::createProblem()
{
    if (live().complexity == 0)
        createListCombinationsProblem();
    else
        createEvaluateCombinationProblem();
}

void MCombinationsGenerator::setDirectionsAndDescription(MExpQuestion*)
{
    const Options o = live();
    const CString size = getRangeDescription();
    if (o.complexity == 0) {
        m_directions = "List all possible combinations.";
        m_description = "List Combinations (" + size + ")";
        return;
    }
    m_directions = "Evaluate each expression.";
    m_description = "Calculating nCr (Size " + size + ")";
    if (o.andExpressions == 1)
        m_description += " + Expressions of";
}

void MCombinationsGenerator::addMandatoryChoices(int& index, MExpQuestion* question)
{
    addDeferredChoices(index, question, allInOrder, 0);
}

void MCombinationsGenerator::pickItems()
{
    m_identity[1] = pickCountingItems(m_items);
}

void MCombinationsGenerator::listPickNumbers()
{
    // Each pair is {items, chosen}. The weights favour 3 choose 2 in the lowest band (80 against
    // 10 and 10) and make 4 choose 4 the rare one in band 2. A range above 2 keeps 6 choose 2.
    static const int band0[3][2] = {{2, 2}, {3, 2}, {3, 3}};
    static const int band1[2] = {4, 2};
    static const int band2[3][2] = {{4, 3}, {4, 4}, {5, 2}};
    static const int bandTop[2] = {6, 2};
    const int* pair = bandTop;
    if (m_range == 0)
        pair = band0[getRandWithDistribution(10, 80, 10)];
    else if (m_range == 1)
        pair = band1;
    else if (m_range == 2)
        pair = band2[getRandWithDistribution(45, 10, 45)];
    m_numItems = pair[0];
    m_numChosen = pair[1];
    // Both numbers are packed into one slot: 4 items taken 2 at a time give 4002.
    m_identity[2] = int(1000 * m_numItems + m_numChosen);
}

void MCombinationsGenerator::listWriteQuestion()
{
    m_questionMath = writeCountingItems(m_items, int(m_numItems), int(m_numChosen), true);
}

void MCombinationsGenerator::listWriteChoices()
{
    const int n = int(m_numItems);
    for (const MMathList& wrong : wrongListings(m_items, n, int(m_numChosen), false, n == 2 ? 1 : 2))
        addDeferredChoice(wrong);
}

void MCombinationsGenerator::createListCombinationsProblem()
{
    m_identity[0] = 1000;
    // Items and numbers come first, because the question, the answer and the wrong listings are
    // all written from them.
    pickItems();
    listPickNumbers();
    listWriteQuestion();
    m_answerMath = getCombinations(m_items, int(m_numItems), int(m_numChosen));
    listWriteChoices();
}

void MCombinationsGenerator::createEvaluateCombinationProblem()
{
    m_questionMath.removeAll();
    m_answerMath.removeAll();
    // The window asked of drawCountingPair follows from the size: size 8 gives C(24, 4) = 10626 as
    // the top and 1062 as the bottom. The halving drops the odd unit, so sizes 4 and 5 share C(24,
    // 2) = 276.
    const long high = numberCombinations(24, m_range / 2);
    const long low = std::max(1L, high / 10);
    long n = 0;
    long r = 0;
    drawCountingPair(numberCombinations, low, high, 25, 4, n, r);
    m_numItems = n;
    m_numChosen = r;
    m_identity[0] = int(n);
    m_identity[1] = int(r);
    const long value = numberCombinations(n, r);
    // The arrangements counted for the choices, 0 when they leave the 64-bit range; then no wrong answer is
    // made from them. Past a thousand times the answer they give way to the choices of one fewer.
    long arrangements = numberPermutations(n, r);
    // Arrangements exceed the combinations by the factor r!, so C(10, 3) = 120 stands against 720.
    // With r = 7 the factor is already 5040, and the count moves to C(n, 6).
    if (!withinReachOfAnswer(arrangements, value))
        arrangements = r > 1 ? numberCombinations(n, r - 1) : 0;
    m_answerValue = value;

    const MExpression c = combination(MExpression(n), MExpression(r));
    MExpression question = c;
    if (live().andExpressions == 1 && meetsChance(50)) {
        bool built = false;
        // Only the quotient can leave built false; the next round then draws a form anew. If the
        // cap is reached, the plain C(n, r) stays as the question.
        for (int round = 0; round < maxCombinationFormRounds && !built; ++round) {
            const int form = getRandWithDistribution(40, 30, 30);
            m_identity[2] = form;
            if (form == 0) {
                const long t = getRandom(-m_range, m_range, 1);
                m_answerValue = value + t;
                question = meetsChance(50) ? c + MExpression(t) : MExpression(t) + c;
                // Zero stands for no usable count, so it yields no choice, and neither does a sum
                // that falls below 1.
                if (arrangements >= 1 && arrangements + t >= 1)
                    addDeferredChoice(countingNumberText(arrangements + t));
                built = true;
            } else if (form == 1) {
                const long k = getRandom(2, 5);
                if (k * value > 0) {
                    m_answerValue = k * value;
                    question = MExpression(k) * c;
                    long product = 0;
                    // The builtin returns true when the product leaves the range of long; the
                    // choice is then dropped instead of showing a wrapped number.
                    if (arrangements >= 1 && !__builtin_mul_overflow(k, arrangements, &product))
                        addDeferredChoice(countingNumberText(product));
                }
                built = true;
            } else {
                // The divisor must go into the value without remainder to keep the answer whole:
                // for 120 a draw of 8 gives 15, while a draw of 7 is passed over.
                for (int draw = 0; draw < 40 && !built; ++draw) {
                    const long k = getRandom(2, 12);
                    if (value % k != 0)
                        continue;
                    m_answerValue = value / k;
                    question = c / MExpression(k);
                    if (arrangements >= 1)
                        addDeferredChoice(countingNumberText(arrangements / k));
                    built = true;
                }
            }
        }
        if (!built)
            m_identity[2] = 0;
    }
    m_questionMath = MMathList(MMathObject(question, 0));
    m_identity[3] = int(m_answerValue);
    m_answerMath = countingNumberText(m_answerValue);
    if (arrangements >= 1)
        addDeferredChoice(countingNumberText(arrangements));
}

MMathList MCombinationsGenerator::getChoice()
{
    return countingNumberText(countingWrongCount(m_answerValue, m_range, 5));
}

void MCombinationsGenerator::offerCountChoices(MExpQuestion* question, int& next)
{
    // Wrong counts of the answer's number of digits, none above the largest count the size draws. Two
    // chosen counted as arrangements is twice the count, a pair with the answer at either end; other
    // arrangement counts lie beyond the window and are left out.
    std::vector<MChoiceSlip> slips;
    if (m_numChosen == 2 && m_identity[2] == 0)
        slips.push_back(ratioSlip(2, 1));
    // The ceiling leaves room for the largest factor, 5, and for the largest added term: 5 * 10626
    // + 8 = 53138 for size 8.
    offerShownCounts(question, next, m_answerValue, 5LL * numberCombinations(24, m_range / 2) + m_range,
                     slips);
}

MQuestion* MCombinationsGenerator::generate()
{
    const Options o = live();
    m_range = getRange();
    // The members outlive a question, so identity slots and deferred choices left by the last one
    // are cleared before the new one fills them.
    std::fill(m_identity, m_identity + 6, 0);
    removeAllDeferredChoices();
    createProblem();

    MExpQuestion* question =
        newTopicQuestion(*this, o.questionType, questionCode, m_identity, m_questionMath, m_answerMath);
    setDirectionsAndDescription(question);
    int next = 1;
    if (o.complexity == 0)
        addMandatoryChoices(next, question);
    else
        offerCountChoices(question, next);
    finishCountingQuestion(*this, question, next, o.complexity == 0, o.questionType,
                           o.complexity == 0 ? 2000 : 1300, m_answerValue, [this] { return getChoice(); });
    return question;
}
