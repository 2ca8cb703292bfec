#pragma once

#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "ridoreva/elements/MAngle.h"

class MAngleRelationshipsOptions;
class MMathObject;
class MShape;
class MLabel;

// "Angle Relationships": two marked angles a and b of a small drawing; name their relationship, find b
// from a, or solve for x when both carry expressions in x.
class MAngleRelationshipsGenerator : public MGenerator
{
    VN_DECLARE_PERSISTENT(MAngleRelationshipsGenerator)

public:
    static constexpr int questionCode = 446;
    static constexpr unsigned int optionsVersion = 2;

    // The options as one block, in archive and dialog order.
    struct Options
    {
        int questionType = 0;
        int numberRange = 2;
        int complexity = 0;
        int simpleDiagrams = 0;
        int useComplementary = 1;
        int useLinearPair = 1;
        int useVertical = 1;
        int useAdjacent = 1;
        int useAltInterior = 1;
        int useCorresponding = 1;
        int useAltExterior = 1;
        int useConsecutiveInterior = 1;
        int consecutiveInteriorTerm = 0;

        int* flags() { return &useComplementary; }
        const int* flags() const { return &useComplementary; }
    };

    MAngleRelationshipsGenerator();
    ~MAngleRelationshipsGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    void setType(int type) override;
    MQuestion* generate() override;
    void transferOptionsToDialog() override;
    void transferOptionsToGenerator() override;

    int getRange() const;
    // False when an attempt cap was reached; generation then counts a failed attempt.
    bool createProblem(MMathObject& answer, int* ids);
    void drawComplementaryAngleDiagram();
    void drawSupplementaryAngleDiagram();
    void drawVerticalAngleDiagram();
    void drawAdjacentAngleDiagram();
    void drawParallelAndTransversalDiagram();
    void finishNameRelationshipQuestion(MMathObject& answer);
    void finishFindMeasureQuestion(MMathObject& answer, int& shown);
    bool finishSolvingQuestion(MMathObject& answer, int& x);
    MMathObject getRelationshipChoice();
    MMathObject getMeasureChoice();
    MMathObject getValueChoice();
    CString termForConsecutiveInterior() const;
    CString relationshipWord(int relationship) const;
    void modifyDiagram();

    static Options clamped(Options options);
    MAngleRelationshipsOptions* getDialog() const;

    // The stored copy.
    Options m_options;

    // The last problem's; not stored.
    double m_diagramSize = 1500;
    int m_relationship = 1;
    int m_relationCode = 0;
    MAngle m_angleA;
    MAngle m_angleB;
    MAngle m_thirdAngle;
    int m_xValue = 0;
    int m_answerMeasure = 0;
    MShape* m_diagram = nullptr;
    // The live options, read once when a problem starts.
    Options m_problemOptions;
    // Complexity 2: the labels of angles a, b and the reflex angle, in x.
    MExpression m_labelA;
    MExpression m_labelB;
    MExpression m_labelReflex;

private:
    Options live() const;
    double labelGap(const MAngle& angle) const;
    void labelMarkedAngles(const MLabel& a, const MLabel& b, double gapA, double gapB);
};
