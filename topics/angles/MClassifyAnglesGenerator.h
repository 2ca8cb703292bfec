#pragma once

#include "document/MMeasurementGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MClassifyAnglesOptions;
class MExpQuestion;
class MShape;

// The options of "Classifying Angles" as one block, in archive and dialog order.
struct MClassifyAnglesOptionBlock
{
    int questionType = 0;
    int useAcute = 1;
    int useObtuse = 1;
    int useRight = 1;
    int useStraight = 1;
    int complexity = 0;

    static MOptionTable<MClassifyAnglesOptionBlock> table()
    {
        using O = MClassifyAnglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::useAcute, 0, 1},    {&O::useObtuse, 0, 1},
            {&O::useRight, 0, 1},     {&O::useStraight, 0, 1}, {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Classifying Angles": acute, obtuse, right or straight, by appearance or by measure, or draw one described.
class MClassifyAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MClassifyAnglesOptionBlock, MClassifyAnglesOptions>
{
    VN_DECLARE_PERSISTENT(MClassifyAnglesGenerator)

public:
    static constexpr int questionCode = 432;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MClassifyAnglesOptionBlock;

    MClassifyAnglesGenerator();
    ~MClassifyAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    void createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList formatAnswer(long measure, CString labels);
    MMathList getChoice();
    MMathList formatQuestion();
    // The caller owns the drawing.
    MShape* getDiagram(long measure, CString labels);

    // The last problem's; not stored.
    long m_measure = 0;
    CString m_angleName;
};
