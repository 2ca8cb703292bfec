#include "topics/circle-measures/MArcsChordsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenNumberChoices.h"
#include "ridoreva/elements/MCircle.h"
#include "topics/circle-measures/MArcsChordsOptions.h"
#include "topics/common/MTopicSupport.h"

#include <cmath>
#include <vector>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MArcsChordsGenerator, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

MArcsChordsGenerator::MArcsChordsGenerator() = default;

MArcsChordsGenerator::~MArcsChordsGenerator()
{
    dropFigure();
}

void MArcsChordsGenerator::dropFigure()
{
    delete m_circle;
    m_circle = nullptr;
}

void MArcsChordsGenerator::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

bool MArcsChordsGenerator::createProblem(MMathList& question, MMathList& answer, int* ids)
{
    const bool made = drawProblemWithin(maxProblemAttempts, ids, [this] {
        resetQuestionData();
        dropFigure();
        getDiagram();
        return !m_circle->labelsPoorlyPlaced(0, 0);
    });
    if (!made) {
        dropFigure();
        return false;
    }
    question = formatQuestion();
    answer = formatAnswer(m_answerLength);
    ids[0] = live().complexity;
    ids[1] = roundToInt(m_answerLength * 1000);
    ids[2] = roundToInt(m_halfAngle);
    return true;
}

void MArcsChordsGenerator::setDirectionsAndDescription(MExpQuestion* question)
{
    static const char* const descriptions[] = {"Arcs and Chords: Zero Steps", "Arcs and Chords: One Step",
                                               "Arcs and Chords: Pythagorean Theorem Required",
                                               "Arcs and Chords: Pythagorean Theorem + One Step"};
    m_directions =
        "Find the length of the segment indicated.  Round your answer to the nearest tenth if necessary.";
    const int complexity = live().complexity;
    if (complexity >= 0 && complexity <= 3)
        m_description = descriptions[complexity];
    if (question)
        question->m_directions = questionDirectionsFrom(m_directions);
}

void MArcsChordsGenerator::addMandatoryChoices(int& next, MExpQuestion* question)
{
    addDeferredChoices(next, question, 1, 0);
}

MMathList MArcsChordsGenerator::getChoice()
{
    return formatAnswer(createGenericChoice(m_answerLength, 0.1, 0.5, 2, 100, 0, 0, 4));
}

MMathList MArcsChordsGenerator::formatQuestion()
{
    MMathList list;
    if (m_circle)
        list.append(MMathObject(*m_circle));
    dropFigure();
    return list;
}

MMathList MArcsChordsGenerator::formatAnswer(double value)
{
    // Every answer is a multiple of a tenth; rounding drops the binary noise of sums such as 12.5 - 4.8.
    return expressionList(MExpression(round(value, 10)));
}

MQuestion* MArcsChordsGenerator::generate()
{
    const Options o = live();
    resetQuestionData();
    m_maxMeasure = 20;
    MMathList questionText;
    MMathList answer;
    int ids[6] = {0, 0, 0, 0, 0, 0};
    if (!createProblem(questionText, answer, ids))
        return nullptr;
    MExpQuestion* question = newTopicQuestion(*this, o.questionType, questionCode, ids, questionText, answer);
    setDirectionsAndDescription(question);
    int next = 1;
    addMandatoryChoices(next, question);
    // Another length the figure gives, read for the one asked: always where the answer repeats a given
    // length (the other half of the chord, the other radius), else half the time.
    offerGivenNumberChoice(
        question, next, [](double value) { return formatAnswer(value); },
        [](double value) { return value > 0; }, 50);
    // Lengths are laid round the answer so that its place in their spread tells nothing. Tenths above the
    // answer never repeat it and stay within the choice range's spirit.
    const std::vector<double> lengths = createRankedChoices(m_answerLength, 5 - next, 0.1, 0.5, 2, 100, 0);
    size_t used = 0;
    fillWrongChoices(
        question, next, maxChoiceRounds,
        [&] { return used < lengths.size() ? formatAnswer(lengths[used++]) : getChoice(); }, 1, 40,
        [this](long k) { return formatAnswer(m_answerLength + 0.1 * double(k)); });
    // A whole length among lengths in tenths would be the one whole choice: a whole length drawn round it
    // joins it (whole neighbours past those).
    const std::vector<double> wholes = createRankedChoices(std::round(m_answerLength), 4, 1, 0.5, 1, 100, 0);
    offerAnswerForm(question, choiceWholeNumbers, [this, &wholes](int k) {
        if (k <= int(wholes.size()))
            return formatAnswer(wholes[size_t(k - 1)]);
        return formatAnswer(std::round(m_answerLength) + (k % 2 ? 1 : -1) * double((k + 1) / 2));
    });
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
