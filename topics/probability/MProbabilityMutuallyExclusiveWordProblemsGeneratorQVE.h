#pragma once

#include "core/CString.h"
#include "document/MRestartGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

class MProbabilityMutuallyExclusiveWordProblemsOptionsQVE;

// The options of "Probability of Mutually Exclusive Events, Word Problems" in archive and dialog order.
struct MProbabilityMutuallyExclusiveWordProblemsOptionBlock
{
    int questionType = 0;
    // 0 mutually exclusive, 1 overlapping, 2 either, drawn for each question.
    int events = 2;
    // 0 mutually exclusive or not, 1 the probability, 2 both.
    int complexity = 0;

    static MOptionTable<MProbabilityMutuallyExclusiveWordProblemsOptionBlock> table()
    {
        using O = MProbabilityMutuallyExclusiveWordProblemsOptionBlock;
        // A complexity past 2 left the answer empty, and the question restarted without end.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::events, 0, 2},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Probability of Mutually Exclusive Events, Word Problems": everyday scenarios of one random pick that
// asks for one event or another; the question asks whether the two are mutually exclusive, for the
// probability, or both. Wrong choices are the answers of fresh problems.
class MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE
    : public MTopicGenerator<MModernGenerator<MProbabilityMutuallyExclusiveWordProblemsOptionsQVE>,
                             MProbabilityMutuallyExclusiveWordProblemsOptionBlock,
                             MProbabilityMutuallyExclusiveWordProblemsOptionsQVE>
{
    VN_DECLARE_PERSISTENT(MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE)

public:
    static constexpr int questionCode = 481;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MProbabilityMutuallyExclusiveWordProblemsOptionBlock;

    // One drawn scenario: the text, the exact probability (unsimplified), the scenario number and the four
    // numbers a question records.
    struct Scenario
    {
        CString text;
        MExpression probability;
        int number = 0;
        int values[4] = {0, 0, 0, 0};
    };

    MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE();
    ~MProbabilityMutuallyExclusiveWordProblemsGeneratorQVE() override;

    void Serialize(CArchive& ar) override;
    MExpQuestion* generate() override;
    void createProblem(bool forChoice) override;
    void setDirectionsAndDescription() override;
    // Only when the question records no counts (complexity 0): then it is its kind and scenario number.
    int countDistinctQuestions() const override;

    // A scenario of the kind, drawn with its own values; the numbers of distinct scenario numbers each
    // kind draws.
    static Scenario drawMutuallyExclusive();
    static Scenario drawOverlapping();
    static constexpr int mutuallyExclusiveScenarioNumbers = 11;
    static constexpr int overlappingScenarioNumbers = 18;
};
