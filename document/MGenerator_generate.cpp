#include "document/MGenerator.h"

#include "core/VnRandom.h"
#include "document/MPreferenceTypes.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"

#include <memory>

namespace {

// generate is called at most this many times for one question; the last result goes unchecked.
constexpr int kGenerateCalls = 6;
// Tries of regenerate to find a question unlike every question of the set.
constexpr int kRegenerateTries = 5;

} // namespace

MQuestion* MGenerator::safeGenerate()
{
    // A topic reads its live options from its dialog where it has one: a set read from a file makes it
    // first, so that it generates as it would have with the dialog made at once.
    queryBox();
    const auto generateOnce = [this]() {
        MQuestion* question = generate();
        m_description = enforceDescriptionCapitalization(m_description);
        return question;
    };
    std::unique_ptr<MQuestion> question(generateOnce());
    if (!question)
        return nullptr;
    const int freeResponseOnly = questionsAreFreeResponseOnly() ? 1 : 0;
    for (int call = 2; call <= kGenerateCalls && question->containsError(freeResponseOnly); ++call) {
        question.reset(generateOnce());
        if (!question)
            return nullptr;
    }
    if (isCustomQuestionSet())
        return question.release();
    const int noneOfThese = g.preferences().m_noneOfThese;
    if (noneOfThese == MUseNoneOfThese::always ||
        (noneOfThese == MUseNoneOfThese::sometimes && meetsChance(50)))
        question->useNoneOfTheseIndex();
    return question.release();
}

MQuestion* MGenerator::regenerate(MQuestion* oldQuestion)
{
    const CPtrList::Position position = m_questionList.Find(oldQuestion);
    if (!position)
        return oldQuestion;
    transferOptionsToDialog();
    std::unique_ptr<MQuestion> candidate;
    for (int attempt = 0; attempt < kRegenerateTries && !candidate; ++attempt) {
        candidate.reset(safeGenerate());
        if (candidate && (isInList(candidate.get()) || asksTooOften(*candidate)))
            candidate.reset();
    }
    if (!candidate)
        return oldQuestion;

    MQuestion* replacement = candidate.release();
    replacement->setQuestionNum(oldQuestion->getQuestionNum());
    replacement->m_answersShown = oldQuestion->m_answersShown;
    replacement->setType(oldQuestion->getType());
    replacement->setSpaceTrailing(oldQuestion->getSpaceTrailing());
    replacement->m_outputLocation.m_topLeft = oldQuestion->m_outputLocation.m_topLeft;
    replacement->m_outputLocation.m_page = oldQuestion->m_outputLocation.m_page;
    char letters[5];
    oldQuestion->getChoiceLetters(letters);
    const char terminated[6] = {letters[0], letters[1], letters[2], letters[3], letters[4], '\0'};
    replacement->setChoiceLetters(terminated);
    m_questionList.SetAt(position, replacement);
    delete oldQuestion;
    return replacement;
}
