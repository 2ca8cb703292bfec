#pragma once

#include "document/MMeasurementGenerator.h"
#include "ridoreva/elements/MLabel.h"
#include "topics/common/MTopicGenerator.h"

#include <memory>

class MExpQuestion;
class MMathList;
class MMultistepTrigProblemsOptions;
class MTriangle;

// The options of "Multi-step Trig. Problems" as one block, in archive order.
struct MMultistepTrigProblemsOptionBlock
{
    int questionType = 0;
    int drawAltitude = 1;
    // 0 a side in two steps, 1 the area in three steps, 2 the area in four steps.
    int complexity = 1;

    static MOptionTable<MMultistepTrigProblemsOptionBlock> table()
    {
        using O = MMultistepTrigProblemsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::drawAltitude, 0, 1},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Multi-step Trig. Problems": an oblique triangle split by the altitude from its top into two right
// triangles; a side marked x in two steps, or the area in three or four, every step rounded to tenths.
class MMultistepTrigProblemsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMultistepTrigProblemsOptionBlock, MMultistepTrigProblemsOptions>
{
    VN_DECLARE_PERSISTENT(MMultistepTrigProblemsGenerator)

public:
    static constexpr int questionCode = 426;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MMultistepTrigProblemsOptionBlock;
    // Problems drawn again (four-step bases that disagree, colliding labels) before the attempt fails.
    static constexpr int maxProblemAttempts = 400;
    // Angle pairs drawn for one problem before the round counts as failed.
    static constexpr int maxAngleDraws = 200;
    static constexpr int maxChoiceDraws = 300;

    MMultistepTrigProblemsGenerator();
    ~MMultistepTrigProblemsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no usable problem with well placed labels came up within the caps.
    MQuestion* generate() override;

    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // 1 when the problem is usable; fills the labels, the answer and the variant.
    int completeCalculuations(int& variant);
    void drawDiagram();
    MMathList formatQuestion();
    static MMathList formatAnswer(double value);
    MMathList getChoice();
    void setDirectionsAndDescription(MExpQuestion* question);

    double m_leftBase = 0;
    double m_leftSide = 0;
    double m_rightSide = 0;
    double m_rightBase = 0;
    double m_height = 0;
    double m_givenLength = 0;
    double m_answerValue = 0;
    MLabel m_leftBaseLabel;
    MLabel m_leftSideLabel;
    MLabel m_rightSideLabel;
    MLabel m_rightBaseLabel;
    std::unique_ptr<MTriangle> m_figure;
    long long m_leftAngle = 45;
    long long m_rightAngle = 45;
    Options m_live;
};
