#pragma once

#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MAddRadicalsOptions;
class MExpQuestion;

// The options of "Adding and Subtracting Radicals" as one block, in archive and dialog order.
struct MAddRadicalsOptionBlock
{
    int questionType = 0;
    int rangeIndex = 4;
    int complexity = 1;
    int haveCoefficients = 1;
    int likeRadicals = 0;

    static MOptionTable<MAddRadicalsOptionBlock> table()
    {
        using O = MAddRadicalsOptionBlock;
        // A size index outside its table keeps its own meaning (13), so it is not clamped; any complexity
        // outside 0..2 always meant four terms.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},     {&O::rangeIndex, INT_MIN, INT_MAX}, {&O::complexity, 0, 2, 2},
            {&O::haveCoefficients, 0, 1}, {&O::likeRadicals, 0, 1},
        };
        return fields;
    }
};

// "Adding and Subtracting Radicals": two to four square roots, like at once or after simplifying.
class MAddRadicalsGenerator : public MTopicGenerator<MGenerator, MAddRadicalsOptionBlock, MAddRadicalsOptions>
{
    VN_DECLARE_PERSISTENT(MAddRadicalsGenerator)

public:
    static constexpr int questionCode = 448;
    static constexpr unsigned int optionsVersion = 1;
    static constexpr int termCount = 4;
    using Options = MAddRadicalsOptionBlock;

    MAddRadicalsGenerator();
    ~MAddRadicalsGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // The largest base number for the size index; 13 outside the table.
    int getRange() const;
    // The sum to simplify, its simplified value and the six identity numbers; the terms stay in m_terms.
    void createProblem(MExpression& question, MExpression& answer, int* identity);
    // The shown wrong choices from slot `next`: sums of the question's terms, each taken more or fewer
    // times, on sides of the answer drawn so that its rank tells nothing.
    void addRankedSums(MExpQuestion* question, int& next, const MExpression& answer,
                       const MExpression* simplifiedTerms) const;

    // The last problem's terms in the order shown (the fourth is made even when unused); not stored.
    MExpression m_terms[termCount];
    // The base number each of those terms was drawn on, in the same order; not stored.
    int m_termBases[termCount] = {2, 2, 2, 2};
};
