#pragma once

#include "document/MGenerator.h"

class MAngleMeasureOptions;
class MMathObject;
class MShape;

// "Drawing and Measuring Angles": draw an angle of a given measure, or measure a printed one.
class MAngleMeasureGenerator : public MGenerator
{
    VN_DECLARE_PERSISTENT(MAngleMeasureGenerator)

public:
    static constexpr int questionCode = 445;
    static constexpr unsigned int optionsVersion = 1;
    static constexpr int numOptions = 5;

    // The options as one block, in archive and dialog order.
    struct Options
    {
        int questionType = 0;
        int angleMultiple = 2;
        int rayLength = 2;
        int angleTypes = 2;
        int complexity = 0;
    };

    MAngleMeasureGenerator();
    ~MAngleMeasureGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void setType(int type) override;
    MQuestion* generate() override;
    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;

    void createProblem(MMathObject& question, MMathObject& answer, MShape& workFigure, MShape& answerFigure,
                       int* ids);
    MMathObject getAnswerFormat(int degrees) const;
    void setMeasure();

    // Every option brought into its range.
    static Options clamped(Options options);
    // The printed ray for the index; any index outside 0..4 counts as 3600, 4 (no ray) as 0.
    static double rayLengthTwips(int index);
    MAngleMeasureOptions* getDialog() const;

    // The stored copy.
    Options m_options;
    // The last problem's measure in degrees; not stored.
    int m_measure = 0;

private:
    // The dialog's live copy where there is a dialog (a set copied on a worker has none), else the stored.
    Options live() const;
};
