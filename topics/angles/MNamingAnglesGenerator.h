#pragma once

#include "document/MMeasurementGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MExpQuestion;
class MNamingAnglesOptions;
class MShape;

// The options as one block, in archive and dialog order.
struct MNamingAnglesOptionBlock
{
    int questionType = 0;
    int includeFourSides = 0;
    int complexity = 1;

    static MOptionTable<MNamingAnglesOptionBlock> table()
    {
        using O = MNamingAnglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::includeFourSides, 0, 1},
            {&O::complexity, 0, 3},
        };
        return fields;
    }
};

// "Basic Angle Terminology": vertex and sides, four names of an angle, every angle at V, and where a point
// lies.
class MNamingAnglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MNamingAnglesOptionBlock, MNamingAnglesOptions>
{
    VN_DECLARE_PERSISTENT(MNamingAnglesGenerator)

public:
    static constexpr int questionCode = 431;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MNamingAnglesOptionBlock;
    // Drawings tried before the attempt fails; generation counts a failed attempt and tries again.
    static constexpr int maxDiagramRedraws = 200;

    MNamingAnglesGenerator();
    ~MNamingAnglesGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    // Null when no drawing with well placed labels was found within the cap.
    MQuestion* generate() override;

    // False when no drawing with well placed labels was found.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // Empty when no drawing passed.
    MMathList formatQuestion();
    MMathList formatAnswer(CString letters);
    void createDiagram();
    MMathList getChoice();

    // The last problem's; not stored.
    CString m_diagramLetters;
    int m_numRays = 2;
    int m_pointLocation = 0;
    int m_firstAngleNumber = 1;
    MShape* m_diagram = nullptr;
    // Where P was put (complexity 3), before the drawing's turn; kept for checks of the drawing.
    int m_pointDirection = 0;
};
