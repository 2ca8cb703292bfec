#pragma once

#include "document/MDeferredChoicesGenerator.h"
#include "topics/common/MTopicGenerator.h"
#include "topics/probability/MProbabilityModel.h"

class MExpQuestion;
class MMathList;
class MProbabilityIndependentDependentOptionsQVE;

// The options of "Probability of Independent and Dependent Events" in archive and dialog order.
struct MProbabilityIndependentDependentOptionBlock
{
    int questionType = 0;
    // 0 fractions, 1 decimals.
    int numberFormat = 0;
    // 0 words, 1 symbols.
    int notation = 0;
    // 0 independent or not, 1 a missing probability of independent events, 2 of dependent events.
    int complexity = 0;
    int multiplicationRule = 1;
    int conditionalRule = 0;
    int allowComplement = 0;
    int allowUnion = 0;

    static MOptionTable<MProbabilityIndependentDependentOptionBlock> table()
    {
        using O = MProbabilityIndependentDependentOptionBlock;
        // A complexity past 2 formed no answer, and the wrong-answer loop never ended.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},    {&O::numberFormat, 0, 1},       {&O::notation, 0, 1},
            {&O::complexity, 0, 2},      {&O::multiplicationRule, 0, 1}, {&O::conditionalRule, 0, 1},
            {&O::allowComplement, 0, 1}, {&O::allowUnion, 0, 1},
        };
        return fields;
    }
};

// "Probability of Independent and Dependent Events": a row of probability statements about events A and
// B; the question asks whether they are independent, or for the one statement shown with "?".
class MProbabilityIndependentDependentGeneratorQVE
    : public MTopicGenerator<MDeferredChoicesGenerator, MProbabilityIndependentDependentOptionBlock,
                             MProbabilityIndependentDependentOptionsQVE>
{
    VN_DECLARE_PERSISTENT(MProbabilityIndependentDependentGeneratorQVE)

public:
    static constexpr int questionCode = 478;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MProbabilityIndependentDependentOptionBlock;

    MProbabilityIndependentDependentGeneratorQVE();
    ~MProbabilityIndependentDependentGeneratorQVE() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;
    void setDirectionsAndDescription(MExpQuestion* question);

    // Appends one problem's statements to question, replaces answer, and writes the six identity numbers
    // when identity is not null. Returns the model's type: Independent or Dependent.
    int createNumericProblem(MMathList& question, MMathList& answer, int* identity);
    // The word for the complexity 0, else the value as a fraction or decimal.
    MMathList formatAnswer(MProbabilityModel::Type type, MExpression value) const;
};
