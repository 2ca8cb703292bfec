#pragma once

#include "document/MDeferredChoicesGenerator.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

class MCombinationsOptions;
class MExpQuestion;

// The options of "Combinations" in archive and dialog order.
struct MCombinationsOptionBlock
{
    int questionType = 0;
    // The size slider: 0..3 for listing, 0..9 for evaluating.
    int numRange = 4;
    // 0 list the combinations, 1 evaluate C(n, r).
    int complexity = 1;
    int andExpressions = 0;

    static MOptionTable<MCombinationsOptionBlock> table()
    {
        using O = MCombinationsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::numRange, 0, 9},
            {&O::complexity, 0, 1},
            {&O::andExpressions, 0, 1},
        };
        return fields;
    }
};

// "Combinations": list every selection of a few items, or evaluate C(n, r), perhaps inside a small
// expression; the arrangements are the tempting wrong answers.
class MCombinationsGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MCombinationsOptionBlock, MCombinationsOptions>
{
    VN_DECLARE_PERSISTENT(MCombinationsGenerator)

public:
    static constexpr int questionCode = 373;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MCombinationsOptionBlock;

    MCombinationsGenerator();
    ~MCombinationsGenerator() override;

    void Serialize(CArchive& ar) override;
    void transferOptionsToDialog() override;
    // The wrong counts of a count question from slot `next` on.
    void offerCountChoices(MExpQuestion* question, int& next);
    MQuestion* generate() override;

    int getRange() const;
    CString getRangeDescription() const;
    void createProblem();
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& index, MExpQuestion* question);
    MMathList getChoice();

    void createListCombinationsProblem();
    void pickItems();
    void listPickNumbers();
    void listWriteQuestion();
    void listWriteChoices();
    void createEvaluateCombinationProblem();

    // Working members of the current question.
    int m_range = 0;
    int m_identity[6] = {0, 0, 0, 0, 0, 0};
    MMathList m_items[6];
    long long m_numItems = 0;
    long long m_numChosen = 0;
    MMathList m_questionMath;
    MMathList m_answerMath;
    long long m_answerValue = 0;
};
