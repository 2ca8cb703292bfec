#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MEquation;
class MExpQuestion;
class MLinearEquation;
class MLinearEquationsOptions;
class MMathList;
class MOrderedPair;

// The options of "Writing Linear Equations" as one block, in archive and dialog order.
struct MLinearEquationsOptionBlock
{
    int questionType = 0;
    // 0 a graph, 1 slope and y-intercept, 2 standard form, 3 slope-intercept form, 4 point-slope form,
    // 5 any equation, 6 a point and the slope, 7 two points, 8 a point and a parallel line, 9 a point and a
    // perpendicular line.
    int given = 0;
    // 0 standard form, 1 slope-intercept form, 2 point-slope form.
    int writeForm = 1;

    static MOptionTable<MLinearEquationsOptionBlock> table()
    {
        using O = MLinearEquationsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::given, 0, 9},
            {&O::writeForm, 0, 2},
        };
        return fields;
    }
    // The dialog's rules: point-slope form only where the givens make a point of the line, never the form
    // the line is given in.
    static void adjust(MLinearEquationsOptionBlock& o);
    static bool pointSlopeAllowed(int given);
};

// "Writing Linear Equations": a line given by a graph, its slope and intercept, an equation, points or a
// parallel or perpendicular line; the answer is its equation in the asked form.
class MLinearEquationsGenerator
    : public MTopicGenerator<MGenerator, MLinearEquationsOptionBlock, MLinearEquationsOptions>
{
    VN_DECLARE_PERSISTENT(MLinearEquationsGenerator)

public:
    static constexpr int questionCode = 444;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MLinearEquationsOptionBlock;
    // Redraws of a line that must meet a condition; past it the attempt fails.
    static constexpr int maxLineDraws = 200;
    // Wrong-answer variants drawn before the fixed fallbacks take over.
    static constexpr int maxVariantDraws = 200;

    MLinearEquationsGenerator();
    ~MLinearEquationsGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // Fills the question text, the answer, the line, both points, the question's prompt, the set's
    // directions and the six identity numbers; false when a redraw loop reached its cap.
    bool createProblem(MMathList& text, MEquation& answer, MLinearEquation& line, MOrderedPair& first,
                       MOrderedPair& second, int& unused, MExpQuestion* question, int* ids);
    // The line in the form: 0 standard, 1 slope-intercept, 2 point-slope through the point.
    static MEquation inForm(const MLinearEquation& line, int form, const MOrderedPair& point);
};
