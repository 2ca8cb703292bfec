#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

#include <cmath>
#include <utility>
#include <vector>

class MExpQuestion;
class MLineSegment;
class MParallelogram;
class MPropertiesParallelogramsOptions;

// The options of "Properties of Parallelograms" as one block, in archive and dialog order.
struct MPropertiesParallelogramsOptionBlock
{
    int questionType = 0;
    int involveDiagonals = 0;
    // Kept in the record; nothing shows or uses it.
    int reservedOption = 0;
    // 0 an angle, 1 a segment, 2 either (per question).
    int measureKind = 0;
    // 0 numeric, 1 solve for x, 2 find the measure after solving for x.
    int questionMode = 1;

    static MOptionTable<MPropertiesParallelogramsOptionBlock> table()
    {
        using O = MPropertiesParallelogramsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::involveDiagonals, 0, 1}, {&O::reservedOption, 0, 1},
            {&O::measureKind, 0, 2},  {&O::questionMode, 0, 2},
        };
        return fields;
    }
};

// "Properties of Parallelograms": one angle or segment of a labelled parallelogram from its opposite
// angles and sides, consecutive angles, the triangle a diagonal cuts off, or the diagonals bisecting each
// other; numeric, solve for x, or the measure after solving for x.
class MPropertiesParallelogramsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPropertiesParallelogramsOptionBlock,
                             MPropertiesParallelogramsOptions>
{
    VN_DECLARE_PERSISTENT(MPropertiesParallelogramsGenerator)

public:
    static constexpr int questionCode = 462;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MPropertiesParallelogramsOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;

    MPropertiesParallelogramsGenerator();
    ~MPropertiesParallelogramsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    void drawDiagram();
    void rotateAndResize();
    void labelForAngleProblem();
    void labelForSegmentProblem();
    // Releases the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    double getNumberForAns() const;
    void setDirectionsAndDescription(MExpQuestion* question);
    // The letters at those places of the diagram letters (0 to 3 the vertices, 4 the diagonals' crossing).
    CString pts(int i, int j, int k) const;
    CString pts(int i, int j) const;

    int m_numberRange = 12;
    // The attempt's figure; owned, and only while createProblem runs.
    MParallelogram* m_parallelogram = nullptr;
    MMathList m_targetName;
    double m_answerValue = -99;
    MExpression m_variable;
    MExpression m_xValueExpression;
    int m_xValue = 0;
    // The measures the question gives in x, which wrong values of x keep positive.
    std::vector<MMeasurementData> m_givenInX;
    // Where a numeric bisected-diagonal question asks a half or a whole, the lengths beside the given one
    // that a wrong one may take.
    std::pair<double, double> m_askedLengthRoom{-HUGE_VAL, HUGE_VAL};
    int m_activeQuestionMode = 0;
    int m_activeMeasureKind = 0;
    MMathList m_givenLine1;
    MMathList m_givenLine2;
    CString m_letters;
    int m_redrawNeeded = 0;
    // Owned by the figure.
    MLineSegment* m_diagonal13 = nullptr;
    MLineSegment* m_diagonal24 = nullptr;
    // The last problem's angles at V1 and V2 in whole degrees, kept for checks; not stored.
    int m_angleAtV1 = 0;
    int m_angleAtV2 = 0;
    // The relation the last problem's angle labels were written for, in A, B (and C) in the order they
    // are drawn ("A-B", "A+B-180", "A+B+C-180"); empty when they bear none. Kept for checks; not stored.
    CString m_labelRelation;

private:
    void dropFigure();
    Options m_active;
};
