#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MExpQuestion;
class MAngleMeasureOptions;
class MMathObject;
class MShape;

// The options as one block, in archive and dialog order.
struct MAngleMeasureOptionBlock
{
    int questionType = 0;
    int angleMultiple = 2;
    int rayLength = 2;
    int angleTypes = 2;
    int complexity = 0;

    static MOptionTable<MAngleMeasureOptionBlock> table()
    {
        using O = MAngleMeasureOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::angleMultiple, 0, 3},
            // Any value: outside 0..4 it stands for the longest ray.
            {&O::rayLength, INT_MIN, INT_MAX},
            {&O::angleTypes, 0, 2},
            {&O::complexity, 0, 1},
        };
        return fields;
    }
};

// "Drawing and Measuring Angles": draw an angle of a given measure, or measure a printed one.
class MAngleMeasureGenerator
    : public MTopicGenerator<MGenerator, MAngleMeasureOptionBlock, MAngleMeasureOptions>
{
    VN_DECLARE_PERSISTENT(MAngleMeasureGenerator)

public:
    static constexpr int questionCode = 445;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MAngleMeasureOptionBlock;
    static constexpr int numOptions = 5;

    MAngleMeasureGenerator();
    ~MAngleMeasureGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    void createProblem(MMathObject& question, MMathObject& answer, MShape& workFigure, MShape& answerFigure,
                       int* ids);
    MMathObject getAnswerFormat(int degrees) const;
    // Measuring: the wrong measures by the shared construction.
    void offerMeasuredChoices(MExpQuestion* question, int& next) const;
    void setMeasure();

    // Every option brought into its range.
    // The printed ray for the index; any index outside 0..4 counts as 3600, 4 (no ray) as 0.
    static double rayLengthTwips(int index);

    // The last problem's measure in degrees; not stored.
    int m_measure = 0;

private:
    // The dialog's live copy where there is a dialog (a set copied on a worker has none), else the stored.
};
