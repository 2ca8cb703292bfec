#pragma once

#include "document/MMeasurementGenerator.h"

class MClassifyAnglesOptions;
class MExpQuestion;
class MShape;

// "Classifying Angles": acute, obtuse, right or straight, by appearance or by measure, or draw one described.
class MClassifyAnglesGenerator : public MMeasurementGenerator
{
    VN_DECLARE_PERSISTENT(MClassifyAnglesGenerator)

public:
    static constexpr int questionCode = 432;
    static constexpr unsigned int optionsVersion = 1;

    // The options as one block, in archive and dialog order.
    struct Options
    {
        int questionType = 0;
        int useAcute = 1;
        int useObtuse = 1;
        int useRight = 1;
        int useStraight = 1;
        int complexity = 0;
    };

    MClassifyAnglesGenerator();
    ~MClassifyAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void setType(int type) override;
    MQuestion* generate() override;
    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;

    void createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList formatAnswer(long measure, CString labels);
    MMathList getChoice();
    MMathList formatQuestion();
    // The caller owns the drawing.
    MShape* getDiagram(long measure, CString labels);

    static Options clamped(Options options);
    MClassifyAnglesOptions* getDialog() const;

    Options m_options;
    // The last problem's; not stored.
    long m_measure = 0;
    CString m_angleName;

private:
    Options live() const;
};
