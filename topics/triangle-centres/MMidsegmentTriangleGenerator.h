#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "problemkit/MShownChoicesStretch.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <cmath>
#include <memory>
#include <utility>
#include <vector>

class MExpQuestion;
class MMidsegmentTriangleOptions;
class MTriangle;

// The options of "Midsegment of a Triangle" as one block, in archive and dialog order.
struct MMidsegmentTriangleOptionBlock
{
    int questionType = 0;
    // Index into the table of largest side lengths; outside 0..9 it stands for 13.
    int numberSize = 3;
    // 0 name a parallel segment, 1 numeric length, 2 solve for x, 3 a length after solving for x.
    int complexity = 2;
    // Lengths of the two other sides as well (kinds 1-3).
    int extraInfo = 0;

    static MOptionTable<MMidsegmentTriangleOptionBlock> table()
    {
        using O = MMidsegmentTriangleOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::numberSize, INT_MIN, INT_MAX},
            {&O::complexity, 0, 3},
            {&O::extraInfo, 0, 1},
        };
        return fields;
    }
};

// "Midsegment of a Triangle": the segment joining the midpoints of two sides is parallel to the third side
// and half as long. Name the parallel segment, find a length, or solve for x from 2A = B.
class MMidsegmentTriangleGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMidsegmentTriangleOptionBlock, MMidsegmentTriangleOptions>
{
    VN_DECLARE_PERSISTENT(MMidsegmentTriangleGenerator)

public:
    static constexpr int questionCode = 475;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MMidsegmentTriangleOptionBlock;
    // Diagrams tried before the attempt fails.
    static constexpr int maxAttempts = 400;

    MMidsegmentTriangleGenerator();
    ~MMidsegmentTriangleGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no diagram passed within the cap.
    MQuestion* generate() override;

    int getRange() const;
    // False when no diagram passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void drawDiagram(MMathList& question, MMathList& answer, int* ids);
    void drawDiagramNameParallelSide(MMathList& question, MMathList& answer, int* ids);
    void drawDiagramNumeric(int* ids);
    void drawAlgebraicDiagram(int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    // The deferred names of kind 0, else the wrong values of x or the wrong lengths.
    void addMandatoryChoices(int& next, MExpQuestion* question);

    int m_rangeMax = 12;
    std::unique_ptr<MTriangle> m_triangle;
    int m_sideLength1 = 0;
    int m_sideLength2 = 0;
    int m_sideLength3 = 0;
    CString m_vertexLetters;
    CString m_midpointLetters;
    MExpression m_answerValue;
    MExpression m_givenValue;
    MMathList m_findTarget;
    // For the tests: the expressions on the midsegment (A) and on the parallel side (B), and x.
    MExpression m_partA;
    MExpression m_partB;
    long m_xValue = 0;
    // The lengths the figure labels in x.
    std::vector<MExpression> m_lengthsInX;
    // A length after solving for x: whether the midsegment is asked (else the parallel side), and the
    // lengths a wrong one may take whose x keeps every labelled length above 0; else the whole line.
    bool m_findsMidsegment = false;
    std::pair<double, double> m_askedRoom{-HUGE_VAL, HUGE_VAL};
    // The asked length's slope in x where the labels are made gentle, else 0 (drawn).
    long m_askedSlope = 0;
    int m_redrawNeeded = 0;

private:
    // The extra lengths of sides 1 and 2: d from the draw, labels by `label(side, whole)` (whole: the
    // length 2s on a dimension line, else s beside a half).
    int addExtraInfo(MExpression* extra, bool algebraic);
    void addCommonMidsegment();
    long askedLength() const;
    // Whether m_askedRoom holds every length wrong ones come from (1 to twice the range, or the key).
    bool askedRoomHoldsItsLengths() const;
    // The least slope of the asked length beside which every other length has a slope that keeps it above 0
    // wherever the asked one is from 1 to twice the range.
    long gentleAskedSlope() const;
    // slope·x + c worth `value` at x.
    MExpression lengthInX(long slope, long value) const;
    // A length worth `value` whose slope, below m_askedSlope and not half of `avoidHalfOf`, keeps it above 0
    // wherever the asked length is from 1 up.
    MExpression gentleLength(long value, long avoidHalfOf) const;
    // Whether x is not 0 and every length labelled in x is above 0 at it.
    bool lengthsPossibleAt(long long x) const;
    // The values of x wrong values may take, on the answer's side of 0 within four times the range, and
    // those of them that keep every length labelled in x above 0.
    MWholeStretch xRange() const;
    MWholeStretch xKeepingLengths() const;
    // Whether those leave x room for wrong values either side of the answer.
    bool roomForWrongX() const;
    void offerXChoices(MExpQuestion* question, int& next) const;
    void offerLengthChoices(MExpQuestion* question, int& next) const;
    // The choice of fallback `step` (from 1) where the set left slots.
    MMathList fallbackChoice(long step) const;
};
