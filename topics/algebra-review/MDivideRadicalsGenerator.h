#pragma once

#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <functional>
#include <optional>
#include <vector>

class MDivideRadicalsOptions;
class MExpQuestion;
class MMathList;

// The options of "Dividing Radical Expressions" in dialog order; the record has its own order, and
// `mustMultiply` came with its second version.
struct MDivideRadicalsOptionBlock
{
    int questionType = 0;
    int rangeIndex = 2;
    int complexity = 0;
    int coefficientFrequency = 1;
    int useVariables = 0;
    int useAbsoluteValue = 0;
    int mustMultiply = 0;

    static MOptionTable<MDivideRadicalsOptionBlock> table()
    {
        using O = MDivideRadicalsOptionBlock;
        // Record order. A size index outside its table keeps its own meaning (R 13, E 4), so it is not
        // clamped; a first-version record meant no multiplying.
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::rangeIndex, INT_MIN, INT_MAX},
            {&O::useVariables, 0, 1},
            {&O::useAbsoluteValue, 0, 1},
            {&O::complexity, 0, 3},
            {&O::coefficientFrequency, 0, 2},
            {&O::mustMultiply, 0, 1, MOptionField<O>::clampOutside, 2, 0},
        };
        return fields;
    }
};

// "Dividing Radical Expressions": quotients of radical monomials and binomials, rationalised in the answer.
class MDivideRadicalsGenerator
    : public MTopicGenerator<MGenerator, MDivideRadicalsOptionBlock, MDivideRadicalsOptions>
{
    VN_DECLARE_PERSISTENT(MDivideRadicalsGenerator)

public:
    static constexpr int questionCode = 450;
    static constexpr unsigned int optionsVersion = 2;
    using Options = MDivideRadicalsOptionBlock;

    MDivideRadicalsGenerator();
    ~MDivideRadicalsGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // R and E for the size index; 13 and 4 outside the table.
    int getRange() const;
    int getExponentRange() const;
    // One draw of the coefficient rule.
    bool shouldHaveCoef() const;

    // The quotient, its simplified value (unless `simplified` is false: the parts alone are wanted) and id[0]
    // to id[5]; without variables when withVariables is 0, in the last problem's variables when it is 2.
    // False when a drawing loop reached its cap.
    bool createProblem(MExpression& numerator, MExpression& denominator, MExpression& problem,
                       MExpression& answer, int* id, int withVariables, bool simplified = true);
    bool createMonomialMonomial(MExpression& numerator, MExpression& denominator, int* id);
    bool createBinomialMonomial(MExpression& numerator, MExpression& denominator, int* id);
    bool createMonomialBinomial(MExpression& numerator, MExpression& denominator, int* id);
    bool createBinomialBinomial(MExpression& numerator, MExpression& denominator, int* id);
    // T1 + T2 or T1 - T2 that stays two terms, and in `otherSign` the same terms with the other sign; false
    // at the cap.
    bool createBinomial(MExpression& binomial, MExpression& otherSign, int& id1, int& id2, int& id3);
    MExpression createBinomialPart(int& id1, int& id2);
    // What numerator / denominator shows once simplified, told from the parts alone where both are sums of
    // whole numbers and their square roots and the denominator has at most two terms; nothing otherwise.
    struct ToldQuotient
    {
        // 100 times the terms plus the radicals.
        int form = 0;
        // The numbers its text shows, in no order.
        std::vector<double> numbers;
    };
    static std::optional<ToldQuotient> toldQuotient(const MExpression& numerator,
                                                    const MExpression& denominator);
    // Whether `told` is what `simplified` shows.
    static bool toldAlike(const std::optional<ToldQuotient>& told, const MMathList& simplified);

    // One letter or 1 each; the third is always 1. Set for every problem, not stored.
    MExpression m_var1;
    MExpression m_var2;
    MExpression m_var3;
    // The numerator and the denominator of the last problem with the other sign between their terms, where
    // they are binomials.
    std::optional<MExpression> m_otherSign[2];

private:
    MExpression radical(int first, int second, bool withCoefficient, int positive, int& id1, int& id2) const;
    MExpression plainMonomial(int fromZero, int& value) const;
    // True for a quotient of numerator and denominator that is refused without simplifying it: one whose
    // form (where not 0) or whose count of the question's numbers differs from the answer's.
    using RefusedUnsimplified = std::function<bool(const MExpression&, const MExpression&, int form)>;
    // Wrong quotients of the question's numerator and denominator, one of them drawn again, from slot `next`
    // on, each holding `held` of the numbers `shown` in the question.
    // A binomial part may also be misread with the other sign between its terms (`otherSign`).
    void offerMisreadQuotients(MExpQuestion* question, int& next, const std::vector<MExpression>& given,
                               const std::vector<std::optional<MExpression>>& otherSign,
                               const MMathList& answer, const std::vector<double>& shown, int held,
                               const RefusedUnsimplified& refusedUnsimplified);
};
