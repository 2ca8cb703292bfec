#pragma once

#include "document/MMeasurementGenerator.h"

class MExpQuestion;
class MNamingAnglesOptions;
class MShape;

// "Basic Angle Terminology": vertex and sides, four names of an angle, every angle at V, and where a point
// lies.
class MNamingAnglesGenerator : public MMeasurementGenerator
{
    VN_DECLARE_PERSISTENT(MNamingAnglesGenerator)

public:
    static constexpr int questionCode = 431;
    static constexpr unsigned int optionsVersion = 1;
    // Drawings tried before the attempt fails; generation counts a failed attempt and tries again.
    static constexpr int maxDiagramRedraws = 200;

    // The options as one block, in archive and dialog order.
    struct Options
    {
        int questionType = 0;
        int includeFourSides = 0;
        int complexity = 1;
    };

    MNamingAnglesGenerator();
    ~MNamingAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void setType(int type) override;
    // Null when no drawing with well placed labels was found within the cap.
    MQuestion* generate() override;
    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;

    // False when no drawing with well placed labels was found.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // Empty when no drawing passed.
    MMathList formatQuestion();
    MMathList formatAnswer(CString letters);
    void createDiagram();
    MMathList getChoice();

    static Options clamped(Options options);
    MNamingAnglesOptions* getDialog() const;

    Options m_options;
    // The last problem's; not stored.
    CString m_diagramLetters;
    int m_numRays = 2;
    int m_pointLocation = 0;
    int m_firstAngleNumber = 1;
    MShape* m_diagram = nullptr;
    // Where P was put (complexity 3), before the drawing's turn; kept for checks of the drawing.
    int m_pointDirection = 0;

private:
    Options live() const;
};
