#pragma once

#include "document/MMeasurementGenerator.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <cstdint>
#include <vector>

class MExpQuestion;
class MMathList;
class MMultistepPythagoreanOptions;
class MTriangle;

// The options of "Multi-step Pythagorean Theorem Problems" as one block, in archive and dialog order.
struct MMultistepPythagoreanOptionBlock
{
    int questionType = 0;
    // 0 two steps, 1 two harder steps, 2 three steps, 3 any of these.
    int complexity = 1;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int sizeIndex = 3;

    static MOptionTable<MMultistepPythagoreanOptionBlock> table()
    {
        using O = MMultistepPythagoreanOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::complexity, 0, 3},
            {&O::sizeIndex, INT_MIN, INT_MAX},
        };
        return fields;
    }
};

// "Multi-step Pythagorean Theorem Problems": the area of one labelled triangle, after one or two missing
// lengths are found with the Pythagorean theorem, every intermediate value rounded to tenths.
class MMultistepPythagoreanGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMultistepPythagoreanOptionBlock,
                             MMultistepPythagoreanOptions>
{
    VN_DECLARE_PERSISTENT(MMultistepPythagoreanGenerator)

public:
    static constexpr int questionCode = 427;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MMultistepPythagoreanOptionBlock;
    // Attempts of one problem (each a new figure), draws of the base angles and of the legs of a right
    // triangle.
    static constexpr int maxProblemAttempts = 200;
    static constexpr int maxAngleDraws = 200;
    static constexpr int maxLegDraws = 200;

    MMultistepPythagoreanGenerator();
    ~MMultistepPythagoreanGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The largest whole length drawn for the dialog's size position.
    int getRange() const;
    // False when no attempt succeeded within the caps.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // One attempt at the values and labels of the problem kind; nonzero when usable.
    int completeCalculuations();
    void drawDiagram();
    void setDirectionsAndDescription(MExpQuestion* question);
    // The wrong areas, drawn by the shared construction.
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList formatQuestion();
    MMathList formatAnswer(double value) const;

    int m_maxLength = 12;
    double m_leftBase = 0;
    double m_leftSide = 0;
    double m_rightSide = 0;
    double m_rightBase = 0;
    double m_height = 0;
    double m_area = 0;
    // The modelled wrong areas of the problem being built, each to the tenth.
    std::vector<double> m_wrongAreas;
    MLabel m_leftBaseLabel;
    MLabel m_leftSideLabel;
    MLabel m_rightSideLabel;
    MLabel m_rightBaseLabel;
    MLabel m_heightLabel;
    // The figure of the problem being built; owned until it is copied into the question.
    MTriangle* m_figure = nullptr;
    std::int64_t m_leftBaseAngle = 0;
    std::int64_t m_rightBaseAngle = 0;
    // The kind of the current question, 0 to 2.
    int m_problemKind = 0;
    // The base label at the middle of the whole base rather than of the piece at vertex 3.
    int m_wholeBaseLabel = 0;
    int m_drawHeight = 0;

private:
    bool drawBaseAngles();
    int rightTriangleCase();
    int isoscelesCase();
    int altitudeCase();
    int threeStepCase();
    void mirror();
    void dropFigure();
};
