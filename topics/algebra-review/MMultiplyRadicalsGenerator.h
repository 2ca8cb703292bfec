#pragma once

#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <vector>

class MExpQuestion;
class MMathList;
class MMultiplyRadicalsOptions;

// The options of "Multiplying Radical Expressions" in dialog order; the record stores the complexity last.
struct MMultiplyRadicalsOptionBlock
{
    int questionType = 0;
    int rangeIndex = 2;
    int coefficientFrequency = 1;
    int complexity = 1;
    int useVariables = 0;
    int useAbsoluteValue = 0;

    static MOptionTable<MMultiplyRadicalsOptionBlock> table()
    {
        using O = MMultiplyRadicalsOptionBlock;
        // Record order. A size index outside its table keeps its own meaning (13), so it is not clamped.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::rangeIndex, INT_MIN, INT_MAX}, {&O::coefficientFrequency, 0, 2},
            {&O::useVariables, 0, 1}, {&O::useAbsoluteValue, 0, 1},       {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Multiplying Radical Expressions": monomial times monomial, monomial times binomial, binomial times
// binomial.
class MMultiplyRadicalsGenerator
    : public MTopicGenerator<MGenerator, MMultiplyRadicalsOptionBlock, MMultiplyRadicalsOptions>
{
    VN_DECLARE_PERSISTENT(MMultiplyRadicalsGenerator)

public:
    static constexpr int questionCode = 449;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MMultiplyRadicalsOptionBlock;

    MMultiplyRadicalsGenerator();
    ~MMultiplyRadicalsGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // R for the size index; 13 outside the table.
    int getRange() const;
    // The product, its simplified value and id[0] to id[5]; false when the drawing loops reached their cap.
    bool createProblem(MExpression& problem, MExpression& answer, int* id);
    bool createMonomialMonomial(MExpression& problem, int* id);
    bool createMonomialBinomial(MExpression& problem, int* id);
    bool createBinomialBinomial(MExpression& problem, int* id);

    // One letter or 1; rebuilt for every problem, not stored.
    MExpression m_variable;
    // The problem's own wrong answers A to D, the number 0 when empty; not stored.
    MExpression m_slots[4];
    // The chance of a coefficient on each radical: 0, 40 or 100.
    int m_coefficientPercent = 40;
    // The problem's factors as drawn, in the order its shape (by complexity) multiplies them; not stored.
    std::vector<MExpression> m_pieces;

private:
    // The product of the pieces in the shape of the problem.
    MExpression productOf(const std::vector<MExpression>& pieces) const;
    // Wrong products of the question's factors, one of them drawn again, from slot `next` on.
    void offerRedrawnProducts(MExpQuestion* question, int& next, const MMathList& answer);
    // c sqrt(f g v^k) with the coefficient flag drawn from the percentage; f 0 lets the kit choose.
    MExpression radical(int first, int second, int maxExponent, int percentSquareFree, int& id1,
                        int& id2) const;
    MExpression radical(int first, int second, int maxExponent, int percentSquareFree) const;
};
