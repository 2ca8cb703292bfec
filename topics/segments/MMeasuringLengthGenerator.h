#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MExpQuestion;
class MMeasuringLengthOptions;

// The options of "Measuring Length" as one block, in archive and dialog order.
struct MMeasuringLengthOptionBlock
{
    int questionType = 0;
    // 0 inches, 1 centimeters, 2 millimeters.
    int units = 2;
    // Index of the rounding unit: 1/8, 1/16, 1/32 inch; 1 cm or 1 mm for the metric units.
    int measureToNearest = 1;
    // 0 half page, 1 whole page.
    int problemSize = 0;
    int stateMaxError = 0;
    int stateMaxPercentError = 0;
    int includeRotated = 1;

    static MOptionTable<MMeasuringLengthOptionBlock> table()
    {
        using O = MMeasuringLengthOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},     {&O::units, 0, 2},         {&O::measureToNearest, 0, 2},
            {&O::problemSize, 0, 1},      {&O::stateMaxError, 0, 1}, {&O::stateMaxPercentError, 0, 1},
            {&O::includeRotated, 0, 1},
        };
        return fields;
    }
    // A metric unit has no third rounding unit: left alone it would divide by zero.
    static void adjust(MMeasuringLengthOptionBlock& o)
    {
        if (o.units != 0 && o.measureToNearest > 1)
            o.measureToNearest = 1;
    }
};

// "Measuring Length": one segment drawn at its true size, measured in inches, centimeters or millimeters
// and rounded to a stated unit, optionally with its maximum error and maximum percent of error.
class MMeasuringLengthGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMeasuringLengthOptionBlock, MMeasuringLengthOptions>
{
    VN_DECLARE_PERSISTENT(MMeasuringLengthGenerator)

public:
    static constexpr int questionCode = 422;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MMeasuringLengthOptionBlock;

    MMeasuringLengthGenerator();
    ~MMeasuringLengthGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // Twips in one unit of the options' units.
    static double twipsPerUnit(int units);

    void createProblem(MMathList& question, MMathList& answer, int* ids);
    // The segment of the current measurement, drawn a little off it, at most a quarter rounding unit.
    MMathList formatQuestion();
    MMathList formatAnswer(double measurement, double error, double percent);
    MExpression formatNumber(double value);
    // One wrong answer, by the draws generation makes for each of its choices.
    MMathList getChoice();
    void addMandatoryChoices(int& next, MExpQuestion* question);
    void setDirectionsAndDescription(MExpQuestion* question);

    // The last problem's; not stored.
    double m_measurement = 0;
    double m_roundingUnit = 1;
    double m_minLength = 4;
    double m_maxLength = 70;
    double m_maxError = 0.5;
    double m_drawnLength = 0;
    // The wrong measurements planned for the question's choices, taken in order as getChoice changes one.
    std::vector<double> m_plannedMeasurements;
    size_t m_plannedUsed = 0;

private:
    // The least and greatest length and the rounding unit of the live options.
    void chooseRange(const Options& o);
};
