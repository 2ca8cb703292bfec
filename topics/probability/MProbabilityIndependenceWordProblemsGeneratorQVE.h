#pragma once

#include "core/CString.h"
#include "document/MRestartGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

class MProbabilityIndependenceWordProblemsOptionsQVE;

// The options of "Probability of Independent and Dependent Events, Word Problems" in archive and dialog
// order.
struct MProbabilityIndependenceWordProblemsOptionBlock
{
    int questionType = 0;
    // 0 independent, 1 dependent, 2 either, drawn for each question.
    int events = 2;
    // 0 two, 1 more than two, 2 either, drawn for each question.
    int numSimpleEvents = 0;
    // 0 independent or dependent, 1 the probability, 2 both.
    int complexity = 0;

    static MOptionTable<MProbabilityIndependenceWordProblemsOptionBlock> table()
    {
        using O = MProbabilityIndependenceWordProblemsOptionBlock;
        // A complexity past 2 left the answer empty, and the question restarted without end.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::events, 0, 2},
            {&O::numSimpleEvents, 0, 2},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Probability of Independent and Dependent Events, Word Problems": everyday scenarios of two or more
// random events; the question asks whether they are independent, for the probability, or both. Wrong
// choices are the answers of fresh problems.
class MProbabilityIndependenceWordProblemsGeneratorQVE
    : public MTopicGenerator<MModernGenerator<MProbabilityIndependenceWordProblemsOptionsQVE>,
                             MProbabilityIndependenceWordProblemsOptionBlock,
                             MProbabilityIndependenceWordProblemsOptionsQVE>
{
    VN_DECLARE_PERSISTENT(MProbabilityIndependenceWordProblemsGeneratorQVE)

public:
    static constexpr int questionCode = 479;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MProbabilityIndependenceWordProblemsOptionBlock;

    // One scenario: its text, its exact probability (unsimplified) and the two counts a question records.
    struct Scenario
    {
        CString text;
        MExpression probability;
        int counts[2] = {0, 0};
    };

    MProbabilityIndependenceWordProblemsGeneratorQVE();
    ~MProbabilityIndependenceWordProblemsGeneratorQVE() override;

    void Serialize(CArchive& ar) override;
    MExpQuestion* generate() override;
    void createProblem(bool forChoice) override;
    void setDirectionsAndDescription() override;

    // The scenarios of a group, numbered from 1; a number draws its own values.
    static int scenarioCount(bool dependent, bool moreThanTwo);
    static Scenario drawScenario(bool dependent, bool moreThanTwo, int number);
};
