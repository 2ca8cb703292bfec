#pragma once

#include "document/MDeferredChoicesGenerator.h"
#include "topics/common/MTopicGenerator.h"
#include "topics/probability/MProbabilityModel.h"

class MExpQuestion;
class MMathList;
class MProbabilityMutuallyExclusiveOptionsQVE;

// The options of "Probability of Mutually Exclusive Events" in archive and dialog order.
struct MProbabilityMutuallyExclusiveOptionBlock
{
    int questionType = 0;
    // 0 fractions, 1 decimals.
    int numberFormat = 0;
    // 0 words, 1 symbols.
    int notation = 0;
    // 0 mutually exclusive or not, 1 a missing probability of mutually exclusive events, 2 of overlapping
    // ones.
    int complexity = 0;
    int additionRule = 1;
    int andRule = 0;
    int conditionalRule = 0;
    int allowComplement = 0;

    static MOptionTable<MProbabilityMutuallyExclusiveOptionBlock> table()
    {
        using O = MProbabilityMutuallyExclusiveOptionBlock;
        // A complexity past 2 has no problem form: no answer, and a wrong-answer loop without end.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},    {&O::numberFormat, 0, 1},    {&O::notation, 0, 1},
            {&O::complexity, 0, 2},      {&O::additionRule, 0, 1},    {&O::andRule, 0, 1},
            {&O::conditionalRule, 0, 1}, {&O::allowComplement, 0, 1},
        };
        return fields;
    }
};

// "Probability of Mutually Exclusive Events": a row of probability statements about events A and B; the
// question asks whether they are mutually exclusive, or for the one statement shown with "?".
class MProbabilityMutuallyExclusiveGeneratorQVE
    : public MTopicGenerator<MDeferredChoicesGenerator, MProbabilityMutuallyExclusiveOptionBlock,
                             MProbabilityMutuallyExclusiveOptionsQVE>
{
    VN_DECLARE_PERSISTENT(MProbabilityMutuallyExclusiveGeneratorQVE)

public:
    static constexpr int questionCode = 480;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MProbabilityMutuallyExclusiveOptionBlock;

    MProbabilityMutuallyExclusiveGeneratorQVE();
    ~MProbabilityMutuallyExclusiveGeneratorQVE() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;
    void setDirectionsAndDescription(MExpQuestion* question);

    // Appends one problem's statements to question, replaces answer, and writes the six identity numbers
    // when identity is not null. Returns the model's type: MutuallyExclusive or NotMutuallyExclusive.
    int createNumericProblem(MMathList& question, MMathList& answer, int* identity);
    // The verdict for the complexity 0, else the value as a fraction or decimal.
    MMathList formatAnswer(MProbabilityModel::Type type, MExpression value) const;
};
