#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MExpQuestion;
class MExpression;
class MSlopeOptions;

// The options of "Finding Slope" as one block, in archive and dialog order.
struct MSlopeOptionBlock
{
    int questionType = 0;
    // 0 standard form, 1 slope-intercept form, 2 any form; for the equation complexities only.
    int equationForm = 1;
    // Mark the two defining points on the graph of complexity 0.
    int drawPoints = 1;
    // 0 a graph, 1 two points, 2 the equation, 3 a parallel line's equation, 4 a perpendicular line's.
    int complexity = 0;

    static MOptionTable<MSlopeOptionBlock> table()
    {
        using O = MSlopeOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::equationForm, 0, 2},
            {&O::drawPoints, 0, 1},
            {&O::complexity, 0, 4},
        };
        return fields;
    }
};

// "Finding Slope": the slope of a line drawn on a small plane, through two points, or given by its equation
// or that of a parallel or perpendicular line; "Undefined" for a vertical line.
class MSlopeGenerator : public MTopicGenerator<MGenerator, MSlopeOptionBlock, MSlopeOptions>
{
    VN_DECLARE_PERSISTENT(MSlopeGenerator)

public:
    static constexpr int questionCode = 442;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MSlopeOptionBlock;
    // Random wrong slopes drawn before the fixed ones take over.
    static constexpr int maxRandomSlopes = 200;

    MSlopeGenerator();
    ~MSlopeGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // Each fills the question and the six identity numbers for its own complexity (0, 1, 2 to 4) only.
    void generateWithGraph(MExpQuestion* question, int* ids);
    void generateWithPoints(MExpQuestion* question, int* ids);
    void generateWithEquation(MExpQuestion* question, int* ids);
    // The answer (the slope, or "Undefined" when it is not valid) and four distinct wrong choices.
    void addChoices(MExpQuestion* question, MExpression slope);

private:
    // The set's directions and description and the question's prompt for the complexity.
    void setTexts(MExpQuestion* question, int complexity, int form, int drawPoints);
};
