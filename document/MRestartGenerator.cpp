/*
 * Builds a question by trial: generate makes a problem, copies it into the current question with
 * the answer as choice 0, fills the wrong choices, and takes another problem when that fails. The
 * steps share the problem, answer and restart members, which a new attempt clears, and the current
 * question, which is owned here until generate lets go of it.
 */
#include "document/MRestartGenerator.h"

#include "core/VnRandom.h"
#include "document/MExpQuestion.h"
#include "document/MGenerationStop.h"
#include "document/MQueryOptionsHooks.h"
#include "document/shell/MGlobalObject.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include <algorithm>

MRestartGenerator::~MRestartGenerator()
{
    delete m_currentQuestion;
}

MMathList MRestartGenerator::getChoice()
{
    return MMathList(MMathObject(MExpression(getRandom(1, 10, 0)), 0));
}

void MRestartGenerator::dropCurrentQuestion()
{
    delete m_currentQuestion;
    m_currentQuestion = nullptr;
}

// Also deletes the question being built, so a caller that still needs it must put it aside first,
// as answerOfNewProblem does.
void MRestartGenerator::resetProblem()
{
    m_problem.removeAll();
    m_problem.resetStyle();
    m_answer.removeAll();
    m_answer.resetStyle();
    removeAllDeferredChoices();
    std::fill(std::begin(m_problemValues), std::end(m_problemValues), 0);
    dropCurrentQuestion();
}

bool MRestartGenerator::getQuestionAndAnswer(bool forChoice)
{
    for (int attempt = 0; attempt < maxProblemAttempts && !MGenerationStop::requested(); ++attempt) {
        resetProblem();
        // resetProblem leaves this flag alone; left set by one attempt, it would refuse the next
        // ones too.
        m_restart = false;
        m_currentQuestion = new MExpQuestion;
        createProblem(forChoice);
        if (!m_restart && !m_problem.containsIllegalExpression() && !m_answer.containsIllegalExpression())
            return true;
    }
    resetProblem();
    return false;
}

void MRestartGenerator::setupQuestionBasics()
{
    MExpQuestion* question = m_currentQuestion;
    if (!question)
        return;
    const MQueryOptionsHooks& hooks = queryOptionsHooks();
    const int typeChoice = m_queryBox && hooks.questionTypeChoice ? hooks.questionTypeChoice(m_queryBox) : -1;
    // Without a dialog or a hook the choice is -1, which gives type 9, as 0 does.
    question->setType(typeChoice > 0 ? 8 : 9);
    question->setID(m_questionCode, m_problemValues[0], m_problemValues[1], m_problemValues[2],
                    m_problemValues[3], m_problemValues[4], m_problemValues[5]);
    question->m_answersShown = m_answersShown;
    // With m_numChoices 4 and a preference of 5, the maximum and the number of choices both become
    // 4.
    if (m_numChoices <= 4)
        question->setMaxNumChoices(m_numChoices);
    question->setNumChoices(std::min(g.preferences().m_numChoices, m_numChoices));
    question->setQuestion(m_problem);
    question->setChoice(0, m_answer, 1);
    question->setSpaceTrailing(m_spaceTrailing);
}

bool MRestartGenerator::answerOfNewProblem(MMathList& answer)
{
    // getQuestionAndAnswer deletes whatever this member points to, so the question being built is
    // hidden meanwhile. The problem, answer and deferred choices are not put back:
    // setupQuestionBasics and addDeferredChoices have to use them before this runs.
    MExpQuestion* kept = m_currentQuestion;
    m_currentQuestion = nullptr;
    const bool made = getQuestionAndAnswer(true);
    if (made)
        answer = m_answer;
    dropCurrentQuestion();
    m_currentQuestion = kept;
    return made;
}

MMathList MRestartGenerator::getChoiceFromNewProblem()
{
    MMathList answer;
    answerOfNewProblem(answer);
    return answer;
}

bool MRestartGenerator::addAllRemainingChoices()
{
    if (m_choiceSource == answerOnly)
        return true;
    if (!m_currentQuestion)
        return false;
    int next = 1;
    addDeferredChoices(next, m_currentQuestion, m_deferredChoiceMode, m_deferredChoicePercent);
    // Position 0 holds the answer. A count of 3 allows positions 1 and 2, and 4 is the last
    // position however large the count.
    while (next < m_numChoices && next <= 4) {
        int refused = 0;
        for (;;) {
            // Without the cap, a topic with too few acceptable candidates would loop here for
            // ever. Dropping the question sends generate on to its next problem.
            if (refused >= maxRefusedCandidates || MGenerationStop::requested()) {
                dropCurrentQuestion();
                return false;
            }
            MMathList candidate;
            if (m_choiceSource == choicesFromGetChoice) {
                candidate = getChoice();
                // getChoice can reject the whole problem by setting the flag.
                if (m_restart) {
                    dropCurrentQuestion();
                    return false;
                }
            } else if (!answerOfNewProblem(candidate)) {
                dropCurrentQuestion();
                return false;
            }
            if (m_currentQuestion->setChoice(next, candidate, 0)) {
                ++next;
                break;
            }
            ++refused;
        }
    }
    return true;
}

MExpQuestion* MRestartGenerator::generate()
{
    // The previous question belongs to whoever it was handed to.
    m_currentQuestion = nullptr;
    for (int attempt = 0; attempt < maxQuestionAttempts && !MGenerationStop::requested(); ++attempt) {
        // Not tried again: the problem cap is already used up or a stop was requested.
        if (!getQuestionAndAnswer(false))
            return nullptr;
        setupQuestionBasics();
        setDirectionsAndDescription();
        if (addAllRemainingChoices() && m_currentQuestion) {
            MExpQuestion* question = m_currentQuestion;
            // Forgotten here so that neither the destructor nor a later reset deletes the caller's
            // question.
            m_currentQuestion = nullptr;
            // Shuffling comes last, since the filling above relies on the answer being at position
            // 0.
            question->scrambleChoices(1);
            return question;
        }
    }
    resetProblem();
    return nullptr;
}
