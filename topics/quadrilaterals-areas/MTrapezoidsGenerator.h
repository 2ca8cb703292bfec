#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MExpQuestion;
class MLabel;
class MLineSegment;
class MTrapezoid;
class MTrapezoidsOptions;

// The options of "Trapezoids" as one block, in archive and dialog order.
struct MTrapezoidsOptionBlock
{
    int questionType = 0;
    // 0 the segment is called "median", 1 "midsegment" (texts only).
    int useMidsegmentTerm = 0;
    // 0 the median, 1 a base, 2 angles of an isosceles trapezoid, 3 angles of any trapezoid, 4 diagonals of
    // an isosceles trapezoid.
    int problemKind = 0;
    // 0 numeric, 1 solve for x, 2 find the measure after solving for x.
    int questionMode = 0;

    static MOptionTable<MTrapezoidsOptionBlock> table()
    {
        using O = MTrapezoidsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::useMidsegmentTerm, 0, 1},
            {&O::problemKind, 0, 4},
            {&O::questionMode, 0, 2},
        };
        return fields;
    }
};

// "Trapezoids": the median (half the sum of the bases), a base, an angle (supplementary along a leg, equal
// base angles of an isosceles trapezoid) or a diagonal (equal in an isosceles trapezoid) of a lettered
// trapezoid; numeric, solve for x, or the measure after solving for x.
class MTrapezoidsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTrapezoidsOptionBlock, MTrapezoidsOptions>
{
    VN_DECLARE_PERSISTENT(MTrapezoidsGenerator)

public:
    static constexpr int questionCode = 463;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTrapezoidsOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;

    MTrapezoidsGenerator();
    ~MTrapezoidsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    void drawDiagram();
    void drawDiagramFindMedian();
    void drawDiagramFindBase();
    void drawDiagramFindAngles();
    void drawDiagramFindDiagonals();
    // Bases and median in proportion to the drawn bases; the median is half their sum.
    void getLengths(double& longBase, double& shortBase, double& median) const;
    // Releases the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    void setDirectionsAndDescription(MExpQuestion* question);
    CString pts(int i, int j) const;

    int m_numberRange = 24;
    // The attempt's figure; owned, and only while createProblem runs.
    MTrapezoid* m_figure = nullptr;
    // Owned by the figure.
    MLineSegment* m_midsegment = nullptr;
    MMathList m_findText;
    double m_answerValue = -99;
    MExpression m_variable;
    int m_xValue = 0;
    // The measures the question gives in x, which wrong values of x keep positive.
    std::vector<MMeasurementData> m_givenInX;
    int m_currentMode = 0;
    int m_currentKind = 0;
    MMathList m_givenLine1;
    MMathList m_givenLine2;
    CString m_letters;
    int m_rejectFigure = 0;
    // The relation the last problem's angle labels were written for, A and B in the order they are drawn
    // ("A-B", "A+B-180"); empty when they bear none. Kept for checks; not stored.
    CString m_labelRelation;

private:
    void dropFigure();
    // The midsegment label at fraction 0.5 on the given side of the midsegment.
    void labelMidsegment(const MLabel& label, int side);
    // Short base on the top, long base at the bottom and the median, in x where not kept (selectors of
    // assembleAlgebraicParts); a relation that lost x rejects the figure.
    void labelBasesAndMedianInX(int shortBase, int longBase, int median, int keep, int keep2);
    Options m_active;
};
