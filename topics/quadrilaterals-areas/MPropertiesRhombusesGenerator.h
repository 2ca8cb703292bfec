#pragma once

#include "document/MMeasurementData.h"
#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"
#include "topics/quadrilaterals-areas/MQuadrilateralProperties.h"

#include <cmath>
#include <utility>
#include <vector>

class MExpQuestion;
class MLineSegment;
class MPropertiesRhombusesOptions;
class MRhombus;

// The options of "Properties of Rhombuses" as one block, in archive and dialog order.
struct MPropertiesRhombusesOptionBlock
{
    int questionType = 0;
    // 0 parallelogram properties, 1 rhombus properties, 2 either (per question).
    int propertiesRequired = 1;
    // 0 an angle, 1 a segment, 2 either (per question).
    int measureKind = 2;
    // 0 numeric, 1 solve for x, 2 find the measure after solving for x.
    int questionMode = 0;

    static MOptionTable<MPropertiesRhombusesOptionBlock> table()
    {
        using O = MPropertiesRhombusesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::propertiesRequired, 0, 2},
            {&O::measureKind, 0, 2},
            {&O::questionMode, 0, 2},
        };
        return fields;
    }
};

// "Properties of Rhombuses": one angle or segment of a labelled rhombus, from what every parallelogram has
// (consecutive and opposite angles, alternate interior angles, bisecting diagonals, opposite sides) or
// what rhombuses add (diagonals bisecting the angles and meeting at right angles, equal adjacent sides).
class MPropertiesRhombusesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPropertiesRhombusesOptionBlock,
                             MPropertiesRhombusesOptions>
{
    VN_DECLARE_PERSISTENT(MPropertiesRhombusesGenerator)

public:
    static constexpr int questionCode = 483;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MPropertiesRhombusesOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;

    MPropertiesRhombusesGenerator();
    ~MPropertiesRhombusesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* identity, bool isAngle);
    void drawDiagram(int kind);
    void rotateAndResize(bool axisHorizontal);
    void labelForFindAngleWithRhombusPropertiesBisector();
    void labelForFindAngleWithRhombusPropertiesNinetyDegree();
    void labelForFindAngleWithParallelogramPropertiesInteriorAngles();
    void labelForFindAngleWithParallelogramPropertiesAlternateInterior();
    // True: a side next to the side to find (kind 4); false: the opposite side (kind 6).
    void labelForFindSegmentWithParallelogramOrRhombusProperties_types3_5(bool adjacent);
    void labelForFindSegmentWithParallelogramPropertiesTwoDiagonalsBisect();
    // Releases the figure.
    MMathList formatQuestion();
    MMathList formatAnswer(bool isAngle) const;
    int getNumberForAns() const;
    void setDirectionsAndDescription(MExpQuestion* question);
    CString pts(int i, int j, int k) const;
    CString pts(int i, int j) const;

    int m_numberRange = 12;
    // The attempt's figure; owned, and only while createProblem runs.
    MRhombus* m_rhombus = nullptr;
    MMathList m_targetName;
    double m_answerValue = -99;
    MExpression m_variable;
    int m_xValue = 0;
    // The measures the question gives in x, read once the problem stands.
    std::vector<MMeasurementData> m_givenInX;
    // Where a numeric bisected-diagonal question asks a half or a whole, the lengths beside the given one
    // that a wrong one may take.
    std::pair<double, double> m_askedLengthRoom{-HUGE_VAL, HUGE_VAL};
    // The answer and wrong lengths of a numeric problem whose given lengths are the answer and the first.
    MLengthsBesideAnswer m_lengths;
    int m_activeQuestionMode = 0;
    MMathList m_givenLine1;
    MMathList m_givenLine2;
    CString m_letters;
    int m_redrawNeeded = 0;
    // Owned by the figure.
    MLineSegment* m_diagonal13 = nullptr;
    MLineSegment* m_diagonal24 = nullptr;
    int m_variant = 0;
    // The last problem's kind, kept for checks; not stored.
    int m_kind = 0;
    // The kind asking a half or the whole of a bisected diagonal.
    static constexpr int bisectedDiagonalKind = 5;
    // The relation the last problem's angle labels were written for, in A, B (and C) in the order they
    // are drawn ("A-B", "2*A+B-180" ...); empty when they bear none. Kept for checks; not stored.
    CString m_labelRelation;

private:
    void dropFigure();
    Options m_active;
};
