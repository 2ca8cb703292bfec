#pragma once

#include "core/CString.h"
#include "document/MDeferredChoicesGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MCombinatoricsProbabilityOptionsQVE;
class MExpQuestion;
class MExpression;

// The options of "Probability with Combinatorics" in archive and dialog order.
struct MCombinatoricsProbabilityOptionBlock
{
    int questionType = 0;
    // 0 the one correct possibility, 1 a 50/50 trial exactly k times, 2 at least or at most k times,
    // 3 k of a kind drawn without replacement, 4 at least or at most k of a kind, 5 any of them.
    int complexity = 0;

    static MOptionTable<MCombinatoricsProbabilityOptionBlock> table()
    {
        using O = MCombinatoricsProbabilityOptionBlock;
        // A kind past 5 had no scenario and only the wrong answer 0: the choice loop never ended.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::complexity, 0, 5},
        };
        return fields;
    }
};

// "Probability with Combinatorics": stories whose equally likely outcomes are counted with permutations
// and combinations; the answer is the exact fraction with its percentage.
class MCombinatoricsProbabilityGeneratorQVE
    : public MTopicGenerator<MDeferredChoicesGenerator, MCombinatoricsProbabilityOptionBlock,
                             MCombinatoricsProbabilityOptionsQVE>
{
    VN_DECLARE_PERSISTENT(MCombinatoricsProbabilityGeneratorQVE)

public:
    static constexpr int questionCode = 477;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MCombinatoricsProbabilityOptionBlock;

    MCombinatoricsProbabilityGeneratorQVE();
    ~MCombinatoricsProbabilityGeneratorQVE() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;
    void setDirectionsAndDescription(MExpQuestion* question);

    // Each draws one scenario: the text, the exact probability and the six identity numbers.
    static void pickScenarioChooseOrdered(CString& text, MExpression& answer, int* ids);
    static void pickScenarioChooseAll(CString& text, MExpression& answer, int* ids);
    // mode 0 "exactly", 1 "at least", 2 "at most".
    static void pickScenarioFiftyFifty(int mode, CString& text, MExpression& answer, int* ids);
    static void pickScenarioChooseNumber(int mode, CString& text, MExpression& answer, int* ids);
    // A random wrong probability of the kind's form, independent of the question.
    static MExpression getIncorrectChoice(int kind);

    // The kind the last question was drawn as (complexity 5 draws one per question).
    int m_lastKind = 0;
};
