#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MEquation;
class MExpression;
class MMultiStepEquationsOptions;

// The options of "Solving Multi-Step Equations" as one block, in archive order (the number format last).
struct MMultiStepEquationsOptionBlock
{
    int questionType = 0;
    int rangeIndex = 5;
    int variableSide = 2;
    int complexity = 1;
    int variableOnBothSides = 0;
    int includeSpecialSolutions = 1;
    int numberFormat = 0;

    static MOptionTable<MMultiStepEquationsOptionBlock> table()
    {
        using O = MMultiStepEquationsOptionBlock;
        // A size index outside its table keeps its own meaning (r = 13), so it is not clamped.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},        {&O::rangeIndex, INT_MIN, INT_MAX},
            {&O::variableSide, 0, 2},        {&O::complexity, 0, 2},
            {&O::variableOnBothSides, 0, 1}, {&O::includeSpecialSolutions, 0, 1},
            {&O::numberFormat, 0, 2},
        };
        return fields;
    }
};

// "Solving Multi-Step Equations": like terms, one or two distributions, the variable on one or both sides.
class MMultiStepEquationsGenerator
    : public MTopicGenerator<MGenerator, MMultiStepEquationsOptionBlock, MMultiStepEquationsOptions>
{
    VN_DECLARE_PERSISTENT(MMultiStepEquationsGenerator)

public:
    static constexpr int questionCode = 467;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MMultiStepEquationsOptionBlock;

    MMultiStepEquationsGenerator();
    ~MMultiStepEquationsGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // r for the size index; 13 outside the table.
    int getRange() const;
    // False when the builder's draws kept failing.
    bool createProblem(const MExpression& variable, MEquation& equation, int* ids);
    // Solving a = b would need a whole number beyond 32 bits.
    static bool solveWouldOverflow(const MExpression& a, const MExpression& b);
};
