#include "topics/circle-measures/MArcsChordsGenerator.h"

#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MGivenNumberChoices.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesGiven.h"
#include "ridoreva/elements/MCircle.h"
#include "topics/circle-measures/MArcsChordsOptions.h"
#include "topics/common/MTopicSupport.h"

#include <algorithm>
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

void MArcsChordsGenerator::offerLengthChoices(MExpQuestion* question, int& next,
                                              const MMathList& questionText)
{
    // Lengths of the answer's form: whole, or tenths ending in a digit other than 0.
    const int places = shownDecimals(m_answerLength, 1);
    const double step = places == 0 ? 1.0 : 0.1;
    const long long key = decimalPlace(m_answerLength, places);
    const std::vector<double> written = numbersShownIn(questionText);
    long long lowest = 1;
    long long highest = std::max(key, decimalPlace(100, places));
    // Places count whole units or tenths; a wrong part stays short of the radius, and a wrong radius or
    // diameter beyond each shorter length written (another radius may be written too).
    if (m_answerBelow > 0)
        highest = std::max(key, std::min(highest, std::llround(std::ceil(m_answerBelow / step - 1e-6)) - 1));
    for (const double number : written) {
        if (m_answerAboveWritten && number < m_answerLength - 1e-9)
            lowest = std::min(key, std::max(lowest, std::llround(std::floor(number / step + 1e-6)) + 1));
    }
    MChoiceRequest request = lineChoiceRequest(key, lowest, highest);
    request.allows = [places, lowest, highest](const MChoicePoint& p) {
        return showsDecimals(p[0], places) && p[0] >= lowest && p[0] <= highest;
    };
    request.value = [step](const MChoicePoint& p) { return double(p[0]) * step; };
    std::vector<MChoicePoint> given;
    for (const double number : written) {
        const long long place = decimalPlace(number, places);
        if (number > 0 && std::fabs(double(place) * step - number) < 1e-9)
            given.push_back({place});
    }
    const auto length = [step](const MChoicePoint& p) { return formatAnswer(double(p[0]) * step); };
    offerShownChoices(question, next, drawBesideGiven(request, given), length);
    // Only bounds too narrow for four others leave slots: steps from the answer, up and then down, fill them.
    for (long long k = 1; next <= 4 && k <= 40; ++k) {
        for (const MChoicePoint& p : {MChoicePoint{key + k}, MChoicePoint{key - k}}) {
            if (next <= 4 && request.allows(p) && question->setChoice(next, length(p), 0))
                ++next;
        }
    }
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
    offerLengthChoices(question, next, questionText);
    finishTopicQuestion(*this, question, o.questionType);
    return question;
}
