#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MExpQuestion;
class MExpression;
class MLinearEquation;
class MMathList;
class MRidorevaGraph;
class MGraphLineOptions;

// The options of "Graphing Lines" as one block, in archive and dialog order.
struct MGraphLineOptionBlock
{
    int questionType = 0;
    // Give each question a blank plane to draw on, with the line as its answer figure.
    int provideGraph = 1;
    // 0 the intercepts, 1 standard form, 2 slope-intercept form, 3 any form.
    int complexity = 1;

    static MOptionTable<MGraphLineOptionBlock> table()
    {
        using O = MGraphLineOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::provideGraph, 0, 1},
            {&O::complexity, 0, 3},
        };
        return fields;
    }
};

// "Graphing Lines": a line given by its intercepts or an equation; the answer is a small plane showing it,
// the wrong choices planes of the line with its coefficients exchanged or negated, or random lines.
class MGraphLineGenerator : public MTopicGenerator<MGenerator, MGraphLineOptionBlock, MGraphLineOptions>
{
    VN_DECLARE_PERSISTENT(MGraphLineGenerator)

public:
    static constexpr int questionCode = 139;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MGraphLineOptionBlock;
    // Space after a question without a work plane.
    static constexpr int spaceAfterQuestion = 2272;
    // Variant and random-line draws for the wrong choices before the fixed fallback lines take over.
    static constexpr int maxWrongDraws = 200;

    MGraphLineGenerator();
    ~MGraphLineGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // Chooses the line and fills the question text, the line, its coefficients A, B, C and the six
    // identity numbers.
    void createProblem(MMathList& text, MLinearEquation& line, MExpression& a, MExpression& b, MExpression& c,
                       int* ids);
    // The small answer-choice plane (window -6..6, 1872 twips) without a line: drawn once per question,
    // since every choice starts from it.
    static void drawBlankChoicePlane(MRidorevaGraph& plane);
    // A copy of the blank choice plane showing the line in blue.
    static MMathList choicePlane(const MRidorevaGraph& blank, const MLinearEquation& line);
    // The line with its coefficients exchanged (a mirror in y = x), C negated (a half-turn) and A negated,
    // each at a 25 percent chance; possibly the line itself.
    static MLinearEquation lineVariant(long a, long b, long c);
    // A variant, now and then a random line instead.
    static MLinearEquation wrongLine(long a, long b, long c);
};
