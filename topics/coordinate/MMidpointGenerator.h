#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MExpQuestion;
class MExpression;
class MMathList;
class MMidpointOptions;
class MOrderedPair;

// The options of "Using the Midpoint Formula" as one block, in archive and dialog order.
struct MMidpointOptionBlock
{
    int questionType = 0;
    // Index into the table of bounds; outside 0..10 it stands for 13.
    int range = 3;
    // 0 integers, 1 fractions, 2 decimals.
    int numberFormat = 0;
    // 0 exact value, 1 a decimal.
    int answerForm = 0;
    // 0 midpoint of two pairs, 1 midpoint of a segment on a graph, 2 the other endpoint.
    int complexity = 0;

    static MOptionTable<MMidpointOptionBlock> table()
    {
        using O = MMidpointOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::range, INT_MIN, INT_MAX}, {&O::numberFormat, 0, 2},
            {&O::answerForm, 0, 1},   {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Using the Midpoint Formula": the midpoint of two ordered pairs or of a segment drawn on a small plane, or
// the other endpoint from one endpoint and the midpoint.
class MMidpointGenerator : public MTopicGenerator<MGenerator, MMidpointOptionBlock, MMidpointOptions>
{
    VN_DECLARE_PERSISTENT(MMidpointGenerator)

public:
    static constexpr int questionCode = 429;
    static constexpr unsigned int optionsVersion = 1;
    static constexpr int spaceAfterQuestion = 900;
    using Options = MMidpointOptionBlock;
    // Redraws of the graph's points and of the random wrong answers before the fallbacks take over.
    static constexpr int maxRedraws = 500;

    MMidpointGenerator();
    ~MMidpointGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The bound of the coordinates for the current size of numbers.
    int getRange() const;
    void createProblem(MMathList& text, MOrderedPair& answer, MOrderedPair& a, MOrderedPair& b, int* ids);
    void addChoices(MExpQuestion* question, const MOrderedPair& a, const MOrderedPair& b);
    // The wrong other endpoints: points of the key's form (whole, its count of decimals, or its denominator
    // in lowest terms) that such data can give, none a given point, the two ends of the segment taken for
    // each other and the step from the endpoint to the midpoint taken for the answer shown as pairs. False
    // for data it cannot place.
    bool offerEndpointChoices(MExpQuestion* question, const MOrderedPair& a, const MOrderedPair& b);
    // The wrong midpoints of data within `bound`: points of the key's form (on each axis a whole number of
    // the data's unit, a last decimal or a common denominator, or a half of one, as the key), none a given
    // point, half the difference shown as a pair with the key, the other slips where a wrong point could
    // stand. False for data it cannot place.
    bool offerMidpointChoices(MExpQuestion* question, const MOrderedPair& a, const MOrderedPair& b,
                              long bound);
    // Simplified, as decimals to thousandths under "A decimal", quotients as mixed numbers.
    MOrderedPair inAnswerForm(MExpression x, MExpression y) const;
};
