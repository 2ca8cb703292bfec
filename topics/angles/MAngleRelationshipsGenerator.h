#pragma once

#include "document/MGenerator.h"
#include "math/engine/MExpression.h"
#include "ridoreva/elements/MAngle.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MAngleRelationshipsOptions;
class MExpQuestion;
class MMathObject;
class MShape;
class MLabel;
class MLineSegment;
class MParallelAndTransversal;

// The options as one block, in archive and dialog order.
struct MAngleRelationshipsOptionBlock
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

    static MOptionTable<MAngleRelationshipsOptionBlock> table()
    {
        using O = MAngleRelationshipsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::numberRange, 0, 9},
            {&O::complexity, 0, 2},
            {&O::simpleDiagrams, 0, 1},
            {&O::useComplementary, 0, 1},
            {&O::useLinearPair, 0, 1},
            {&O::useVertical, 0, 1},
            {&O::useAdjacent, 0, 1},
            {&O::useAltInterior, 0, 1},
            {&O::useCorresponding, 0, 1},
            {&O::useAltExterior, 0, 1},
            // Version 1 had no consecutive interior angles.
            {&O::useConsecutiveInterior, 0, 1, MOptionField<O>::clampOutside, 2, 0},
            {&O::consecutiveInteriorTerm, 0, 2, MOptionField<O>::clampOutside, 2, 0},
        };
        return fields;
    }

    // As the dialog rule: a set always keeps one relationship.
    static void adjust(MAngleRelationshipsOptionBlock& o)
    {
        const int* f = o.flags();
        if (!(f[0] || f[1] || f[2] || f[3] || f[4] || f[5] || f[6] || f[7]))
            o.useComplementary = 1;
    }
};

// "Angle Relationships": two marked angles a and b of a small drawing; name their relationship, find b
// from a, or solve for x when both carry expressions in x.
class MAngleRelationshipsGenerator
    : public MTopicGenerator<MGenerator, MAngleRelationshipsOptionBlock, MAngleRelationshipsOptions>
{
    VN_DECLARE_PERSISTENT(MAngleRelationshipsGenerator)

public:
    static constexpr int questionCode = 446;
    static constexpr unsigned int optionsVersion = 2;
    using Options = MAngleRelationshipsOptionBlock;

    MAngleRelationshipsGenerator();
    ~MAngleRelationshipsGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    int getRange() const;
    // False when an attempt cap was reached; generation then counts a failed attempt.
    bool createProblem(MMathObject& answer, int* ids);
    void drawComplementaryAngleDiagram();
    void drawSupplementaryAngleDiagram();
    void drawVerticalAngleDiagram();
    void drawAdjacentAngleDiagram();
    void drawParallelAndTransversalDiagram();
    // Equal angles found among choices: a figure showing four measures, each one a choice.
    bool showsMeasuresAround() const;
    // Whether the key and the other measures shown are four, no two alike.
    bool shownMeasuresApart() const;
    void drawVerticalFanDiagram();
    MParallelAndTransversal* addTwoTransversals(MLineSegment*& second);
    void finishNameRelationshipQuestion(MMathObject& answer);
    void finishFindMeasureQuestion(MMathObject& answer, int& shown);
    bool finishSolvingQuestion(MMathObject& answer, int& x);
    MMathObject getRelationshipChoice();
    // Which measures a wrong x may give the labelled angles: on the side of 90 each is drawn, or any.
    enum LabelFit
    {
        drawnSide,
        anyMeasure
    };
    bool labelsFitAt(long long x, LabelFit fit) const;
    // The count of values of x round the answer that fit, and their bounds.
    long long fittingValueRun(LabelFit fit, long long* lowest = nullptr, long long* highest = nullptr) const;
    // The wrong choices of complexity 1 (`given` the measure shown) and of complexity 2.
    void offerMeasureChoices(MExpQuestion* question, int& next, int given);
    void offerValueChoices(MExpQuestion* question, int& next);
    CString termForConsecutiveInterior() const;
    CString relationshipWord(int relationship) const;
    // Whether a problem may be of this relationship (1 to 8).
    bool namesRelationship(int relationship) const;
    void modifyDiagram();

    // The last problem's; not stored.
    double m_diagramSize = 1500;
    int m_relationship = 1;
    int m_relationCode = 0;
    MAngle m_angleA;
    MAngle m_angleB;
    MAngle m_thirdAngle;
    int m_xValue = 0;
    int m_answerMeasure = 0;
    // Complexity 1 in multiple choice, equal angles: the other measures the figure shows, and the angles
    // they are shown in (the fan's eight wedges in turn, or the supplement of a and the second transversal's
    // two angles).
    std::vector<int> m_shownBeside;
    std::vector<MAngle> m_fanWedges;
    std::vector<MAngle> m_secondAngles;
    MShape* m_diagram = nullptr;
    // The live options, read once when a problem starts.
    Options m_problemOptions;
    // Complexity 2: the labels of angles a, b and the reflex angle, in x.
    MExpression m_labelA;
    MExpression m_labelB;
    MExpression m_labelReflex;
    // The draws that fix the last problem's measures, in order, and the next one a drawing replays.
    std::vector<int> m_heldDraws;
    size_t m_heldNext = 0;
    bool m_holdDraws = false;

private:
    // A draw from low to high, replayed where draws are held (complexity 1 in multiple choice).
    int heldDraw(int low, int high);
    double labelGap(const MAngle& angle) const;
    void labelMarkedAngles(const MLabel& a, const MLabel& b, double gapA, double gapB);
};
