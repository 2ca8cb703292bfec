/*
 * Fills, shuffles and checks the five choice slots of a question and keeps the answer index
 * pointing at the right one. The setters differ in what they count as a repeat, then hand over to
 * storeChoice, which writes the slot and drops the kept sizes. Slots are meant to be filled in
 * order from 0 to 4, because repeat tests look only at lower slots and the fit to the page runs on
 * slot 4. The remaining methods search the content for equal values, illegal expressions or other
 * traits.
 */
#include "document/MExpQuestion.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathObject.h"

#include <utility>

namespace {

bool isPlaceholderChoice(const MMathList& choice)
{
    const MExpression* expression = choice.getIfJustOneExpression();
    return expression && expression->isValueUnsimplified(0);
}

// 1 when the question text, a choice, a figure (the planes are not asked) or the special answer reports it.
template <typename ListTest, typename FigureTest>
int reportedByContent(const MExpQuestion& question, ListTest listTest, FigureTest figureTest)
{
    if (listTest(question.m_question))
        return 1;
    for (const MMathList& choice : question.m_choices) {
        if (listTest(choice))
            return 1;
    }
    for (const MMathFigure* figure :
         {question.getWorkShape(), question.getAnswerShape(), question.getMultipleChoiceShape()}) {
        if (figure && figureTest(*figure))
            return 1;
    }
    return listTest(question.m_specialFreeResponseAnswer) ? 1 : 0;
}

bool validChoiceIndex(int i)
{
    return i >= 0 && i <= 4;
}

} // namespace

// Expects i to be checked already. A zero isAnswer leaves m_answerIndex as it was instead of
// clearing it.
int MExpQuestion::storeChoice(int i, MMathList choice, int isAnswer, bool fitToPage)
{
    m_choices[i] = std::move(choice);
    if (isAnswer)
        m_answerIndex = i;
    resetSizeData();
    // The fit measures the choices, so it waits for the last slot and for the size reset above. It
    // may lower the number of choices and, through setNumChoices, move the answer to another slot.
    if (fitToPage && i == 4)
        removeChoicesToFitPageHeight();
    return 1;
}

bool MExpQuestion::repeatsEarlierChoice(int i, const MMathList& choice) const
{
    for (int earlier = 0; earlier < i; ++earlier) {
        if (m_choices[earlier] == choice)
            return true;
    }
    return false;
}

int MExpQuestion::setChoice(int i, const MMathList& choice, int isAnswer)
{
    // The range test has to come first, since the repeat test indexes m_choices up to i. A refusal
    // returns 0 and changes nothing.
    if (!validChoiceIndex(i) || repeatsEarlierChoice(i, choice))
        return 0;
    return storeChoice(i, choice, isAnswer, true);
}

// The choice is moved from only once it is accepted; after a 0 the caller's list is still intact.
int MExpQuestion::setChoice(int i, MMathList&& choice, int isAnswer)
{
    if (!validChoiceIndex(i) || repeatsEarlierChoice(i, choice))
        return 0;
    return storeChoice(i, std::move(choice), isAnswer, true);
}

int MExpQuestion::setChoice(int i, const MMathObject& choice, int isAnswer)
{
    return setChoice(i, MMathList(choice), isAnswer);
}

// Compares signatures instead of contents, so lists that differ but share a signature count as
// repeats.
int MExpQuestion::setChoice2(int i, const MMathList& choice, int isAnswer)
{
    if (!validChoiceIndex(i))
        return 0;
    const int signature = choice.getSignature();
    for (int earlier = 0; earlier < i; ++earlier) {
        if (m_choices[earlier].getSignature() == signature)
            return 0;
    }
    return storeChoice(i, choice, isAnswer, true);
}

int MExpQuestion::setChoice2(int i, const MMathObject& choice, int isAnswer)
{
    return setChoice2(i, MMathList(choice), isAnswer);
}

int MExpQuestion::setChoiceWithShape(int i, const MMathList& choice, int isAnswer)
{
    const MMathFigure* figure = choice.getIfJustOneShape();
    if (!validChoiceIndex(i) || !figure)
        return 0;
    for (int earlier = 0; earlier < i; ++earlier) {
        // An earlier slot that is not a lone figure refuses the choice too, so all lower slots
        // must hold figures first.
        const MMathFigure* other = m_choices[earlier].getIfJustOneShape();
        // Figures have no fingerprint of their own here: equal figures are the repeat.
        if (!other || other->equalsFigure(*figure))
            return 0;
    }
    return storeChoice(i, choice, isAnswer, true);
}

// Accepts repeats; only the index is checked.
int MExpQuestion::setChoice3(int i, const MMathList& choice, int isAnswer)
{
    if (!validChoiceIndex(i))
        return 0;
    return storeChoice(i, choice, isAnswer, true);
}

// Like setChoice, but slot 4 does not trigger the fit to the page, so no choices are dropped here.
int MExpQuestion::setChoice4(int i, const MMathList& choice, int isAnswer)
{
    if (!validChoiceIndex(i) || repeatsEarlierChoice(i, choice))
        return 0;
    return storeChoice(i, choice, isAnswer, false);
}

// Both marked indices follow their choices. Neither i nor j is range checked, and kept sizes are
// left to the caller to reset.
void MExpQuestion::swapChoices(int i, int j)
{
    if (i == j)
        return;
    std::swap(m_choices[i], m_choices[j]);
    if (m_answerIndex == i)
        m_answerIndex = j;
    else if (m_answerIndex == j)
        m_answerIndex = i;
    if (m_noneOfTheseIndex == i)
        m_noneOfTheseIndex = j;
    else if (m_noneOfTheseIndex == j)
        m_noneOfTheseIndex = i;
}

int MExpQuestion::setNumChoices(int n)
{
    if (!MQuestion::setNumChoices(n))
        return 0;
    // The answer must land among the choices still shown. With the answer in slot 4, three choices
    // left and place 1, slots 1 and 4 trade contents and m_answerIndex becomes 1.
    const int place = getRand(0, m_numChoices - 1);
    if (validChoiceIndex(m_answerIndex)) {
        std::swap(m_choices[place], m_choices[m_answerIndex]);
        m_answerIndex = place;
    }
    return 1;
}

void MExpQuestion::scrambleChoices(int allowSamePlace)
{
    const int n = m_numChoices < 5 ? m_numChoices : 5;
    // With a single choice the answer could never leave its slot, and the loop below would not end
    // when a move is required.
    if (n >= 2) {
        const int before = m_answerIndex;
        // An answer outside the choices shown (a question read from a file may hold one) cannot move: asking
        // for it would never end.
        const bool mustMove = g.preferences().m_scramble && !allowSamePlace && m_answerIndex < n;
        do {
            // Slot i trades with a random slot from i to n - 1: for n = 5 and i = 3 that is slot 3
            // or 4. If the answer ends where it began and must move, the whole shuffle runs again.
            for (int i = 0; i < n - 1; ++i)
                swapChoices(i, i + vnRand() % (n - i));
        } while (mustMove && m_answerIndex == before);
    }
    resetSizeData();
}

int MExpQuestion::seemsToOnlySupportFreeResponse() const
{
    if (m_maxNumChoices < 3)
        return 0;
    const int shown = m_maxNumChoices < 5 ? m_maxNumChoices : 5;
    int real = 0;
    for (int i = 0; i < shown; ++i) {
        if (!isPlaceholderChoice(m_choices[i]))
            ++real;
    }
    // Choices 12, 0, 0, 0, 0 give one real choice and return 1. An answer that is itself 0 counts
    // as a placeholder, so the count may also be zero.
    return real <= 1 ? 1 : 0;
}

// Compares decimal values, so 1/2 and 0.5 are reported although the lists differ. Choices without
// a numeric value are skipped, and -1 means m_maxNumChoices.
int MExpQuestion::hasEquivalentChoices(int n) const
{
    if (n == -1)
        n = m_maxNumChoices;
    if (n > 5)
        n = 5;
    double values[5];
    int found = 0;
    for (int i = 0; i < n; ++i) {
        const MExpression* expression = m_choices[i].getIfJustOneExpression();
        double value = 0;
        if (!expression || !expression->isNumeric() || !expression->asDecimal(value, 0, 0))
            continue;
        for (int earlier = 0; earlier < found; ++earlier) {
            if (areEqual(value, values[earlier], 4))
                return 1;
        }
        values[found++] = value;
    }
    return 0;
}

int MExpQuestion::containsError(int freeResponseOnly)
{
    // Placeholder zeros equal one another and would otherwise be reported as equivalent choices.
    if (freeResponseOnly || seemsToOnlySupportFreeResponse())
        return 0;
    return hasEquivalentChoices(-1);
}

int MExpQuestion::containsIllegalExpression()
{
    return reportedByContent(
        *this, [](const MMathList& list) { return list.containsIllegalExpression(); },
        [](const MMathFigure& figure) { return figure.containsIllegalExpression(); });
}

int MExpQuestion::containsExpressionType(int kind)
{
    return reportedByContent(
        *this, [kind](const MMathList& list) { return list.containsExpressionType(kind); },
        [kind](const MMathFigure& figure) { return figure.containsExpressionType(kind); });
}

int MExpQuestion::changesWithLineThicknessPreference()
{
    return reportedByContent(
        *this, [](const MMathList& list) { return list.changesWithLineThicknessPreference(); },
        [](const MMathFigure& figure) { return figure.changesWithLineThicknessPreference(); });
}

void MExpQuestion::resetSizeData()
{
    m_question.resetSizeData(1);
    for (MMathList& choice : m_choices)
        choice.resetSizeData(1);
    for (MMathFigure* figure : {m_workShape, m_answerShape, m_multipleChoiceShape}) {
        if (figure)
            figure->resetSizeData();
    }
    m_specialFreeResponseAnswer.resetSizeData(1);
    // DCOutputAnswer reuses this size while the entry's text and answer index match, which would
    // not reveal changed answer content.
    m_answerKeySize.valid = false;
    MQuestion::resetSizeData();
}
