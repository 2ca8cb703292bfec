#pragma once

class MExpQuestion;

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MEquation;
class MExpression;
class MProportionsOptions;
class MSolutionSet;

// The options of "Solving Proportions" in dialog order; the record stores the negative fractions before the
// complexity.
struct MProportionsOptionBlock
{
    int questionType = 0;
    int rangeIndex = 3;
    int numberFormat = 0;
    int answerFormat = 1;
    int complexity = 0;
    int allowNegativeFractions = 0;
    int allowLeadingCoefficients = 0;

    static MOptionTable<MProportionsOptionBlock> table()
    {
        using O = MProportionsOptionBlock;
        // Record order. A size index outside its table keeps its own meaning (r = 13), so it is not clamped.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::rangeIndex, INT_MIN, INT_MAX},
            {&O::numberFormat, 0, 1},
            {&O::answerFormat, 0, 1},
            {&O::allowNegativeFractions, 0, 1},
            {&O::complexity, 0, 3},
            {&O::allowLeadingCoefficients, 0, 1},
        };
        return fields;
    }
};

// "Solving Proportions": a/b = c/d with the variable in one or two places, alone, with a coefficient or in
// a binomial; the answer exact or rounded to hundredths.
class MProportionsGenerator : public MTopicGenerator<MGenerator, MProportionsOptionBlock, MProportionsOptions>
{
    VN_DECLARE_PERSISTENT(MProportionsGenerator)

public:
    static constexpr int questionCode = 468;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MProportionsOptionBlock;

    MProportionsGenerator();
    ~MProportionsGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    // The wrong solutions of a one-solution answer from slot `next` on.
    void offerProportionsChoices(MExpQuestion* question, int& next, double value, bool decimals,
                                 bool mayNegate);
    MQuestion* generate() override;

    // r for the size index; 13 outside the table.
    int getRange() const;
    // The proportion, its answer set (rounded to hundredths for decimals) and the unrounded value; false when
    // no solvable proportion came within the cap.
    bool createProblem(MEquation& equation, MSolutionSet& answer, double& value, int* ids);
    // The four parts of a/b = c/d and the six identity numbers; false when d found no value apart from b and
    // c within the cap.
    bool getExpressions(MExpression& a, MExpression& b, MExpression& c, MExpression& d, int* ids);
};
