#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MDistanceOptions;
class MExpQuestion;
class MExpression;
class MOrderedPair;
class MRidorevaGraph;

// The options of "Using the Distance Formula" as one block, in archive and dialog order.
struct MDistanceOptionBlock
{
    int questionType = 0;
    // Index into the table of bounds; outside 0..10 it stands for 13 (14 with fractions above 6).
    int range = 3;
    // 0 integers, 1 fractions, 2 decimals, 3 radicals (only from stored sets).
    int numberFormat = 0;
    // 0 exact value, 1 rounded to the nearest tenth.
    int answerForm = 0;
    // 0 two ordered pairs, 1 a segment on a graph; older records had only the pairs.
    int complexity = 0;

    static MOptionTable<MDistanceOptionBlock> table()
    {
        using O = MDistanceOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::range, INT_MIN, INT_MAX},
            {&O::numberFormat, 0, 3},
            {&O::answerForm, 0, 1},
            {&O::complexity, 0, 1, MOptionField<O>::clampOutside, 3, 0},
        };
        return fields;
    }
};

// "Using the Distance Formula": the distance between two ordered pairs or the ends of a segment on a small
// plane, with wrong answers from the usual slips (unsquared differences, sums for differences).
class MDistanceGenerator : public MTopicGenerator<MGenerator, MDistanceOptionBlock, MDistanceOptions>
{
    VN_DECLARE_PERSISTENT(MDistanceGenerator)

public:
    static constexpr int questionCode = 436;
    static constexpr unsigned int optionsVersion = 3;
    using Options = MDistanceOptionBlock;
    // Redraws of points and of wrong answers before the fallbacks take over.
    static constexpr int maxRedraws = 500;

    MDistanceGenerator();
    ~MDistanceGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The bound of the coordinates for the current size and number format.
    int getRange() const;
    // The largest number an answer may hold: ten times the bound.
    double getLimit() const;
    // forChoice 0: the question's own points (graph mode builds m_pGraph); 1: points for a wrong answer.
    void choosePoints(MOrderedPair& first, MOrderedPair& second, int* ids, int forChoice);
    MExpression formatAnswer(const MExpression& value) const;

    bool m_bAllowSharedCoordinate = false;
    // The question's figure between point choice and the question text; owned.
    MRidorevaGraph* m_pGraph = nullptr;

private:
    void dropGraph();
    // Offers the value at next unless it is zero or holds a number above the limit.
    void offer(MExpQuestion* question, int& next, const MExpression& value) const;
    // Wrong distances of other points drawn as the question's are, from slot `next` on.
    void offerDrawnDistances(MExpQuestion* question, int& next, const MExpression& answer, int wrongCount);
};
