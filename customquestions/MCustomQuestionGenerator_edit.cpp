/*
 * Lets a finished expression question be changed by hand. Its texts become a custom question set,
 * the set's editor is run on them, and the first question of the set is copied back. edit() runs
 * this whole path and writes to the question only after the editor returns nonzero.
 */
#include "customquestions/MCustomQuestionGenerator.h"

#include "document/MExpQuestion.h"
#include "math/typeset/MMathList.h"

#include <memory>

bool MCustomQuestionGenerator::canEdit(const MQuestion* question)
{
    const auto* expression = dynamic_cast<const MExpQuestion*>(question);
    return expression && expression->canManualEdit();
}

MCustomQuestionGenerator* MCustomQuestionGenerator::createEditGenerator(MQuestion* question)
{
    if (!canEdit(question))
        return nullptr;
    const auto* expression = static_cast<const MExpQuestion*>(question);
    auto set = std::make_unique<MCustomQuestionGenerator>();
    set->questionText = expression->getManualEditFormatQuestion();
    const int answer = expression->getAnswerIndex();
    set->answerText = expression->getManualEditFormatChoice(answer);
    // An answer index of 2 sends choices 0, 1, 3 and 4 to the four wrong slots. Without the range
    // check no choice would be skipped, and a fifth text would go past the end of the array.
    if (answer >= 0 && answer <= wrongChoiceCount) {
        int next = 0;
        for (int i = 0; i <= wrongChoiceCount; ++i) {
            if (i != answer)
                set->wrongChoiceTexts[std::size_t(next++)] = expression->getManualEditFormatChoice(i);
        }
    }
    // setType takes 8 only when a wrong choice is present, so the wrong texts must be in place
    // first.
    set->setType(expression->getType());
    set->lastModified = expression->m_lastModified;
    set->editQuestionMode = 1;
    set->transferOptionsToDialog();
    return set.release();
}

bool MCustomQuestionGenerator::applyEditedQuestion(MQuestion* question, MCustomQuestionGenerator* editSet)
{
    auto* target = dynamic_cast<MExpQuestion*>(question);
    // The count is tested before getQuestion(0) asks for the first question.
    if (!target || !editSet || editSet->count() < 1)
        return false;
    const auto* edited = dynamic_cast<const MExpQuestion*>(editSet->getQuestion(0));
    if (!edited)
        return false;
    target->setType(edited->getType());
    target->setQuestion(edited->getQuestion());
    target->setMaxNumChoices(edited->getMaxNumChoices());
    target->setNumChoices(edited->getNumChoices());
    for (int i = 0; i <= wrongChoiceCount; ++i) {
        MMathList choice;
        if (edited->getChoice(i, choice))
            target->setChoice(i, choice, i == edited->getAnswerIndex() ? 1 : 0);
    }
    return true;
}

bool MCustomQuestionGenerator::edit(MQuestion* question)
{
    std::unique_ptr<MCustomQuestionGenerator> editSet(createEditGenerator(question));
    if (!editSet)
        return false;
    const int result = editSet->queryOptions(0, 0, -1, "Add && Continue");
    return result != 0 && applyEditedQuestion(question, editSet.get());
}
