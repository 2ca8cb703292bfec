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
class MPropertiesKitesOptions;
class MKite;

// The options of "Properties of Kites" as one block, in archive and dialog order (the record keeps the
// measure before the diagonals).
struct MPropertiesKitesOptionBlock
{
    int questionType = 0;
    // 0 an angle, 1 a segment, 2 either (per question).
    int measureKind = 2;
    // 0 problems with the diagonals, 1 without, 2 either.
    int diagonalsChoice = 2;
    // 0 numeric, 1 solve for x, 2 find the measure after solving for x.
    int questionMode = 0;

    static MOptionTable<MPropertiesKitesOptionBlock> table()
    {
        using O = MPropertiesKitesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::measureKind, 0, 2},
            {&O::diagonalsChoice, 0, 2},
            {&O::questionMode, 0, 2},
        };
        return fields;
    }
};

// "Properties of Kites": an angle or segment of a lettered kite from the equal angles between the unequal
// sides, the symmetry diagonal bisecting its end angles and the other diagonal, the right angle where the
// diagonals cross, or the equal adjacent sides.
class MPropertiesKitesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MPropertiesKitesOptionBlock, MPropertiesKitesOptions>
{
    VN_DECLARE_PERSISTENT(MPropertiesKitesGenerator)

public:
    static constexpr int questionCode = 484;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MPropertiesKitesOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;

    MPropertiesKitesGenerator();
    ~MPropertiesKitesGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* identity, bool isAngle);
    void drawDiagram(int kind);
    void rotateAndResize(bool axisHorizontal);
    void labelForFindAngleGivenTwoAngles();
    void labelForFindBisectedAngle();
    void labelForFindSegmentIdenticalBecauseOfSymmetry();
    void labelForFindBisectedSegment();
    void labelForFindAngleWhereDiagonalsIntersect();
    void labelForFindAngleGivenSameAngle();
    // Releases the figure.
    MMathList formatQuestion();
    MMathList formatAnswer(bool isAngle) const;
    int getNumberForAns() const;
    void setDirectionsAndDescription(MExpQuestion* question);
    CString pts(int i, int j, int k) const;
    CString pts(int i, int j) const;

    int m_numberRange = 12;
    // The attempt's figure; owned, and only while createProblem runs.
    MKite* m_kite = nullptr;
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
    // The last problem's kind, kept for checks; not stored.
    int m_kind = 0;
    // The kind asking a half or the whole of a bisected diagonal.
    static constexpr int bisectedDiagonalKind = 3;
    // The relation the last problem's angle labels keep, in A, B and C in the order they are drawn
    // ("A-B", "A+2*B+C-360" ...); empty when they bear none. Kept for checks; not stored.
    CString m_labelRelation;

private:
    void dropFigure();
    Options m_active;
};
