#pragma once

#include "document/MExpQuestion.h"
#include "document/MStandardGenerator.h"
#include "math/typeset/MMathList.h"

// The generator that builds a whole problem, then fills the choices, and starts over when either fails.
// A topic on it supplies createProblem, setDirectionsAndDescription and, if it wishes, getChoice, and gets
// generate.
//
// It never retries for ever: making a problem and completing a question each have an attempt cap, and
// both give up when the generation worker running them is told to stop (MGenerationStop); generate then
// returns null, a failed attempt for every caller.
class MRestartGenerator : public MStandardGenerator
{
public:
    // Problems getQuestionAndAnswer makes before it gives up.
    static constexpr int maxProblemAttempts = 1000;
    // Problems generate tries to complete into a question before it gives up.
    static constexpr int maxQuestionAttempts = 100;
    // Candidates refused at one choice position before the problem is started over.
    static constexpr int maxRefusedCandidates = 200;

    // Where the wrong choices come from.
    enum ChoiceSource
    {
        choicesFromGetChoice = 0,
        choicesFromNewProblems = 1,
        answerOnly = 2
    };

    MRestartGenerator() = default;
    ~MRestartGenerator() override;

    // Fills the problem text, answer, problem values and, if it wishes, deferred choices of a new problem;
    // sets the restart flag when the problem is unusable. forChoice: only its answer is wanted.
    virtual void createProblem(bool forChoice) = 0;
    virtual void setDirectionsAndDescription() = 0;
    // One wrong choice: here a random integer from 1 to 10.
    virtual MMathList getChoice();

    // A question with shuffled choices, owned by the caller; null after the attempt caps or a stop.
    MExpQuestion* generate() override;

    void resetProblem();
    // Makes one usable problem with a new empty current question; false after the cap or a stop, with no
    // current question.
    bool getQuestionAndAnswer(bool forChoice);
    void setupQuestionBasics();
    // The answer of a freshly made problem; empty when none could be made. The current question is kept.
    MMathList getChoiceFromNewProblem();
    // Fills choices 1 .. number of choices - 1; false, with the current question deleted, when the problem
    // has to be started over.
    bool addAllRemainingChoices();

    MMathList m_problem;
    MMathList m_answer;
    int m_problemValues[6] = {0, 0, 0, 0, 0, 0};
    int m_questionCode = 0;
    int m_numChoices = 5;
    bool m_restart = false;
    // The question being built; generate hands it over and forgets it.
    MExpQuestion* m_currentQuestion = nullptr;
    int m_deferredChoiceMode = allInOrder;
    int m_deferredChoicePercent = 50;
    int m_choiceSource = choicesFromGetChoice;

private:
    bool answerOfNewProblem(MMathList& answer);
    void dropCurrentQuestion();
};

// A topic on the restart base with its options dialog as its own class.
template <typename Dialog>
class MModernGenerator : public MRestartGenerator
{
protected:
    // The topic's options dialog; null until the topic's constructor makes it.
    Dialog* getDialog() const { return static_cast<Dialog*>(m_queryBox); }
};
