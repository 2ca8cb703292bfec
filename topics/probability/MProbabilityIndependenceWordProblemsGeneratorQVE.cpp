/*
 * Builds word problems about independent and dependent events, asking for the kind of events, a
 * probability or both. Each problem first settles whether its events are dependent and whether
 * there are more than two, then draws a numbered scenario from that group. The scenario supplies
 * the text, the answer and the values recorded as the problem's identity.
 */
#include "topics/probability/MProbabilityIndependenceWordProblemsGeneratorQVE.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MMathObject.h"
#include "problemkit/MMeasureFormatting.h"
#include "topics/probability/MProbabilityIndependenceWordProblemsOptionsQVE.h"
#include "topics/probability/MProbabilityRows.h"
#include "topics/probability/MProbabilityWordProblems.h"

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MProbabilityIndependenceWordProblemsGeneratorQVE, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MProbabilityIndependenceWordProblemsGeneratorQVE::MProbabilityIndependenceWordProblemsGeneratorQVE()
{
    m_questionCode = questionCode;
    m_choiceSource = choicesFromNewProblems;
    m_spaceTrailing = 800;
}

MProbabilityIndependenceWordProblemsGeneratorQVE::~MProbabilityIndependenceWordProblemsGeneratorQVE() =
    default;

void MProbabilityIndependenceWordProblemsGeneratorQVE::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MExpQuestion* MProbabilityIndependenceWordProblemsGeneratorQVE::generate()
{
    return MProbabilityWordProblems::withQuestionType(MRestartGenerator::generate(), live().questionType);
}

void MProbabilityIndependenceWordProblemsGeneratorQVE::setDirectionsAndDescription()
{
    // Rows are indexed by complexity: 0 asks for the kind, 1 for the probability, 2 for both.
    static const char* const texts[3][2] = {
        {"Determine whether the scenario involves independent or dependent events.",
         "Determining Independence, Word Problems"},
        {"Find the probability.", "Probability and Independence, Word Problems"},
        {"Determine whether the scenario involves independent or dependent events.  Then find the "
         "probability.",
         "Probability and Independence, Word Problems"},
    };
    MProbabilityRows::setTexts(*this, live().complexity, texts);
}

void MProbabilityIndependenceWordProblemsGeneratorQVE::createProblem(bool forChoice)
{
    const Options o = live();
    bool dependent = false;
    // A problem drawn for a choice ignores the events option; otherwise, with events at 0, no draw
    // could yield "Dependent" as an alternative.
    if (forChoice)
        dependent = !meetsChance(50);
    else if (o.events == 0)
        dependent = false;
    else if (o.events == 2)
        dependent = !meetsChance(50);
    else
        dependent = true;
    bool moreThanTwo = o.numSimpleEvents != 0;
    if (o.numSimpleEvents == 2)
        moreThanTwo = !meetsChance(50);
    // Both flags must be settled first, since the range of numbers depends on them.
    const int number = getRandom(1, scenarioCount(dependent, moreThanTwo), 0);
    Scenario scenario = drawScenario(dependent, moreThanTwo, number);
    scenario.probability.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);

    MProbabilityWordProblems::setText(m_problem, scenario.text, forChoice);
    m_numChoices = 5;
    const char* word = dependent ? "Dependent" : "Independent";
    m_answer = MProbabilityWordProblems::answer(o.complexity, word, scenario.probability);
    // Naming the kind allows just two answers, so five choices could not all differ.
    if (o.complexity == 0)
        m_numChoices = 2;
    // Counts don't affect an answer that only names the kind, so they are recorded as 0 there.
    // Dependent scenario 3 with option 0 and counts 4 and 6 gives {1, 3, 0, 0, 0, 0} at complexity
    // 0, but {1, 3, 0, 4, 6, 0} at 1 or 2.
    const bool counted = o.complexity != 0;
    const int identity[6] = {dependent ? 1 : 0,
                             number,
                             o.numSimpleEvents,
                             counted ? scenario.counts[0] : 0,
                             counted ? scenario.counts[1] : 0,
                             0};
    std::copy(identity, identity + 6, m_problemValues);
}
