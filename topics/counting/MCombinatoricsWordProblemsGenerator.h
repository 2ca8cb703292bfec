#pragma once

#include "core/CString.h"
#include "document/MDeferredChoicesGenerator.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MCombinatoricsWordProblemsOptions;
class MExpQuestion;

// The options of "Combinations vs Permutations" in archive and dialog order.
struct MCombinatoricsWordProblemsOptionBlock
{
    int questionType = 0;
    // 0 state permutation or combination, 1 state it and count, 2 only count.
    int complexity = 1;
    // 0 arrangements only, 1 selections only, 2 both.
    int permOrComb = 2;

    static MOptionTable<MCombinatoricsWordProblemsOptionBlock> table()
    {
        using O = MCombinatoricsWordProblemsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::complexity, 0, 2},
            {&O::permOrComb, 0, 2},
        };
        return fields;
    }
};

// "Combinations vs Permutations": short scenarios in which order counts (nPr) or does not (nCr); the
// student names the kind, counts, or both.
class MCombinatoricsWordProblemsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MCombinatoricsWordProblemsOptionBlock,
                             MCombinatoricsWordProblemsOptions>
{
    VN_DECLARE_PERSISTENT(MCombinatoricsWordProblemsGenerator)

public:
    static constexpr int questionCode = 374;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MCombinatoricsWordProblemsOptionBlock;

    enum class Type
    {
        Permutation = 0,
        Combination = 1
    };

    MCombinatoricsWordProblemsGenerator();
    ~MCombinatoricsWordProblemsGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    void createProblem();
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& index, MExpQuestion* question);
    MMathList getChoice();
    // The word (complexities 0 and 1), then the count with separators (complexities 1 and 2).
    MMathList formatAnswer(Type type, long long count) const;
    void pickScenarioPermutation();
    void pickScenarioCombination();

    // The current problem.
    long long m_numItems = 0;
    long long m_numChosen = 0;
    int m_isCombination = 0;
    long long m_answerCount = 0;
    // The scenario counted the other way, offered as a wrong count; 0 for none.
    long long m_otherCount = 0;
    CString m_scenarioText;
    MMathList m_questionMath;
    MMathList m_answerMath;
    int m_idNumbers[6] = {0, 0, 0, 0, 0, 0};
};
