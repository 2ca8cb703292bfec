#include "topics/probability/MProbabilitySampleSpaceWordProblemsGeneratorQVE.h"

#include "core/CRuntimeClass.h"
#include "document/MExpQuestion.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MChoices.h"
#include "problemkit/MFactorErrorChoices.h"
#include "problemkit/MNumberWords.h"
#include "problemkit/MShownChoices.h"
#include "problemkit/MShownChoicesRedrawn.h"
#include "topics/probability/MProbabilitySampleSpaceWordProblemsOptionsQVE.h"
#include "topics/probability/MProbabilityWordProblems.h"

#include <algorithm>
#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MProbabilitySampleSpaceWordProblemsGeneratorQVE, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MProbabilitySampleSpaceWordProblemsGeneratorQVE::MProbabilitySampleSpaceWordProblemsGeneratorQVE()
{
    m_questionCode = questionCode;
    m_choiceSource = answerOnly;
    m_spaceTrailing = 1200;
}

MProbabilitySampleSpaceWordProblemsGeneratorQVE::~MProbabilitySampleSpaceWordProblemsGeneratorQVE() = default;

void MProbabilitySampleSpaceWordProblemsGeneratorQVE::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MExpQuestion* MProbabilitySampleSpaceWordProblemsGeneratorQVE::generate()
{
    return MProbabilityWordProblems::withQuestionType(MRestartGenerator::generate(), live().questionType);
}

MMathList MProbabilitySampleSpaceWordProblemsGeneratorQVE::getChoice()
{
    // The problem fills its own choices; the base never asks for one.
    return MMathList(MMathObject("Temporary"));
}

void MProbabilitySampleSpaceWordProblemsGeneratorQVE::setDirectionsAndDescription()
{
    switch (complexity()) {
    case 0:
        m_directions = "Represent the sample space using set notation.";
        m_description = "Representing Sample Spaces";
        break;
    case 1:
        m_directions = "Find the number of possible outcomes in the sample space.";
        m_description = "Fundamental Counting Principle";
        break;
    default:
        break;
    }
}

namespace {

// Counts are written as the counting topics write theirs, with a comma before every group of three digits.
MMathObject sampleSpaceCountText(long count)
{
    return MMathObject(numberToString(count, 1));
}

} // namespace

void MProbabilitySampleSpaceWordProblemsGeneratorQVE::createProblem(bool forChoice)
{
    CString story;
    int scenario = 0;
    MMathList sampleSpace;
    int count = 0;
    int first = 0;
    int second = 0;
    getScenario(story, scenario, sampleSpace, count, first, second);
    if (complexity() != 0) {
        m_answer.append(sampleSpaceCountText(count));
        // A stage or two more or fewer gives a count of the same kind (another power, another product);
        // one more than ten times as far from the answer is no likely slip.
        std::vector<long> sameKind;
        for (int step = -2; stages() == 2 && step <= 2; ++step) {
            const long other =
                step != 0 && first + step >= 1 ? manyStageCount(scenario, first + step, second) : 0;
            if (other > 0 && other != count && other <= 10L * count && 10L * other >= count)
                sameKind.push_back(other);
        }
        fillCountChoices(count, stages(), sameKind);
    } else {
        m_answer.append(sampleSpace);
        fillSampleSpaceChoices(scenario, sampleSpace);
    }
    // No candidate is the answer: the base stores the answer over slot 0's candidate, and an answer index
    // left on that candidate would let the choice count move it over one of the wrong answers first.
    if (m_currentQuestion)
        m_currentQuestion->m_answerIndex = -1;
    MProbabilityWordProblems::setText(m_problem, story, forChoice);
    m_problemValues[0] = scenario;
    m_problemValues[1] = first;
    m_problemValues[2] = second;
}

void MProbabilitySampleSpaceWordProblemsGeneratorQVE::fillCountChoices(int count, int stageCount,
                                                                       std::vector<long> sameKind)
{
    MExpQuestion* question = m_currentQuestion;
    if (!question)
        return;
    // Slot 0 gives way to the answer; its count there keeps the wrong counts from repeating it.
    question->setChoice(0, sampleSpaceCountText(count), 0);
    int next = 1;
    if (stageCount != 2) {
        // The shown counts lie from 1 to the most outcomes a story of these stages has, the answer's rank
        // among them drawn as the answers come: a run of counts round answers mostly 2 or 3 left the answer
        // at its low end.
        MChoiceRequest request;
        request.key = {count};
        request.axes = {MChoiceAxis{1, largestWrittenCount(stageCount)}};
        request.wrongCount = std::clamp(question->getNumChoices(), 2, 5) - 1;
        for (const MChoicePoint& place : drawLineByRanks(request, [stageCount](long long value) {
                 return writtenCountShare(stageCount, long(value));
             })) {
            if (next <= 4 && question->setChoice(next, sampleSpaceCountText(long(place[0])), 0))
                ++next;
        }
    } else {
        // Counts changed within the same reach as ever, but on the sides a plan drawn first gives them, so
        // that the answer is not the middle count; a count in a factor's ratio to the answer (a stage more
        // or fewer of a power) comes with a pair of wrong counts in that ratio.
        const long reach = std::max(10L, std::lround(count / 2.0));
        const auto near = [&](bool below) {
            if (below && count <= 1)
                return 0.0;
            return double(below ? count - getRandom(1, int(std::min<long>(reach, count - 1)))
                                : count + getRandom(1, int(reach)));
        };
        std::vector<double> named;
        for (size_t i = sameKind.size(); i > 0; --i) {
            const size_t pick = size_t(getRandom(0, int(i) - 1));
            named.push_back(double(sameKind[pick]));
            sameKind.erase(sameKind.begin() + long(pick));
        }
        offerRankedFactorErrorChoices(
            question, next, double(count), named, count - 1, near,
            [](double value) { return MMathList(sampleSpaceCountText(long(std::lround(value)))); }, 1,
            maxSlotAttempts,
            [&](double value) { return value >= 1 && std::fabs(value - double(count)) <= double(reach); });
    }
    // The slots not shown take changed counts.
    for (int slot = next; slot <= 4; ++slot) {
        bool filled = false;
        for (int attempt = 0; attempt < maxSlotAttempts && !filled; ++attempt) {
            MExpression changed(count);
            if (stageCount == 2)
                changed.randomlyAlterValuesByPercent(50, 10, 40, 1);
            else
                changed.randomlyAlterValues(5, 40, 1, 0);
            double value = 0;
            changed.asDecimal(value, 0, 0);
            filled = std::lround(value) != count &&
                     question->setChoice(slot, sampleSpaceCountText(std::lround(value)), 0);
        }
        // Counts just above the answer are always new.
        for (long above = 1; !filled && above <= 5; ++above)
            filled = question->setChoice(slot, sampleSpaceCountText(long(count) + above), 0);
    }
}

void MProbabilitySampleSpaceWordProblemsGeneratorQVE::fillSampleSpaceChoices(int scenario,
                                                                             const MMathList& sampleSpace)
{
    MExpQuestion* question = m_currentQuestion;
    if (!question)
        return;
    int next = 0;
    if (stages() == 0)
        fillOneStageSets(scenario, sampleSpace, next);
    int k = -1;
    int fallback = 0;
    for (int slot = next; slot <= 4; ++slot) {
        bool filled = false;
        for (int attempt = 0; attempt < maxSlotAttempts && !filled; ++attempt) {
            MMathList scratch;
            ++k;
            getDistractorSampleSpace(k, scenario, scratch);
            filled =
                scratch.count() > 0 && !(scratch == sampleSpace) && question->setChoice(slot, scratch, 0);
        }
        // Tuples of one fixed number differ from every sample space and from each other.
        while (!filled && fallback < 20) {
            ++fallback;
            MMathList tuple;
            tuple.appendToLine(0, MMathObject("{("));
            tuple.appendToLine(0, MMathObject(MExpression(fallback), 1));
            tuple.appendToLine(0, MMathObject(")}"));
            filled = question->setChoice(slot, tuple, 0);
        }
    }
}
