#pragma once

#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MSimplifyRadicalOptions;

// The options of "Simplifying Radicals" as one block, in archive and dialog order.
struct MSimplifyRadicalOptionBlock
{
    int questionType = 0;
    int numVariables = 0;
    int rangeIndex = 5;
    int haveCoefficients = 0;
    int includeUnsimplified = 0;
    int useAbsoluteValue = 0;

    static MOptionTable<MSimplifyRadicalOptionBlock> table()
    {
        using O = MSimplifyRadicalOptionBlock;
        // A size index outside its table keeps its own meaning (13), so it is not clamped.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},    {&O::numVariables, 0, 3},        {&O::rangeIndex, INT_MIN, INT_MAX},
            {&O::haveCoefficients, 0, 1}, {&O::includeUnsimplified, 0, 1}, {&O::useAbsoluteValue, 0, 1},
        };
        return fields;
    }
};

// "Simplifying Radicals": a square root, with variables and a coefficient by choice, in simplest form.
class MSimplifyRadicalGenerator
    : public MTopicGenerator<MGenerator, MSimplifyRadicalOptionBlock, MSimplifyRadicalOptions>
{
    VN_DECLARE_PERSISTENT(MSimplifyRadicalGenerator)

public:
    static constexpr int questionCode = 447;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MSimplifyRadicalOptionBlock;

    MSimplifyRadicalGenerator();
    ~MSimplifyRadicalGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // The largest number for the size index; 13 outside the table.
    int getRange() const;
    // The number limit of the wrong answers that cannot be simplified.
    int getFallbackRange() const;
    void chooseVariables();

    // 1 where a variable is not used; not stored.
    MExpression m_var1;
    MExpression m_var2;
    MExpression m_var3;
};
