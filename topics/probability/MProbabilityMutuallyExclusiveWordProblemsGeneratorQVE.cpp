/*
 * Turns a drawn everyday scenario into a word problem with its answer and the numbers that
 * identify it. generate() runs the restart generator and applies the question type to its result,
 * while createProblem picks the kind of scenario, simplifies its probability and fills the
 * problem, answer, choice count and recorded values.
 */
#include "topics/probability/MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "topics/probability/MProbabilityMutuallyExclusiveWordProblemsOptionsQVE.h"
#include "topics/probability/MProbabilityRows.h"
#include "topics/probability/MProbabilityWordProblems.h"

#include <algorithm>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE, CObject, 1,
                                  CRuntimeClass::Ownership::ownsDeclared)

MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE()
{
    m_questionCode = questionCode;
    m_choiceSource = choicesFromNewProblems;
    m_spaceTrailing = 800;
}

MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::
    ~MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE() = default;

void MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::Serialize(CArchive& ar)
{
    serializeTopic(ar, optionsVersion);
}

MExpQuestion* MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::generate()
{
    return MProbabilityWordProblems::withQuestionType(MRestartGenerator::generate(), live().questionType);
}

int MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::countDistinctQuestions() const
{
    // With events at 2 the count is 11 + 18 = 29. At other complexities the drawn counts are
    // recorded too, and 0 is returned.
    const Options o = live();
    if (o.complexity != 0)
        return 0;
    const int exclusive = o.events != 1 ? mutuallyExclusiveScenarioNumbers : 0;
    return exclusive + (o.events != 0 ? overlappingScenarioNumbers : 0);
}

void MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::setDirectionsAndDescription()
{
    static const char* const texts[3][2] = {
        {"Determine if the scenario involves mutually exclusive events.",
         "Determining Mutual Exclusivity, Word Problems"},
        {"Find the probability.", "Probability and Mutual Exclusivity, Word Problems"},
        {"Determine if the scenario involves mutually exclusive events.  Then find the probability.",
         "Probability and Mutual Exclusivity, Word Problems"},
    };
    MProbabilityRows::setTexts(*this, live().complexity, texts);
}

void MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE::createProblem(bool forChoice)
{
    const Options o = live();
    bool overlapping = false;
    // A wrong choice ignores the events option and may come from either kind. Were it tied to the
    // option, a verdict question limited to one kind could never meet the opposite verdict.
    if (forChoice)
        overlapping = !meetsChance(50);
    else if (o.events == 0)
        overlapping = false;
    else if (o.events == 2)
        overlapping = !meetsChance(50);
    else
        overlapping = true;
    Scenario scenario = overlapping ? drawOverlapping() : drawMutuallyExclusive();
    // Scenarios carry plain ratios such as 4/6, which have to become 2/3 before they are shown as
    // an answer.
    scenario.probability.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);

    MProbabilityWordProblems::setText(m_problem, scenario.text, forChoice);
    m_answer = MProbabilityWordProblems::answer(
        o.complexity, overlapping ? "Not mutually exclusive" : "Mutually exclusive", scenario.probability);
    // A verdict has only two possible answers.
    m_numChoices = o.complexity == 0 ? 2 : 5;
    // At complexity 0 the four values are recorded as zeros, so the same scenario with other
    // counts is the same question, as countDistinctQuestions assumes.
    const bool recorded = o.complexity != 0;
    m_problemValues[0] = overlapping ? 1 : 0;
    m_problemValues[1] = scenario.number;
    for (int i = 0; i < 4; ++i)
        m_problemValues[2 + i] = recorded ? scenario.values[i] : 0;
}
