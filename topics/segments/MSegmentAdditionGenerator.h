#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/typeset/MMathList.h"
#include "topics/common/MTopicGenerator.h"

#include <cmath>
#include <utility>
#include <vector>

class MExpQuestion;
class MLineSegment;
class MSegmentAdditionOptions;

// The options of "Segment Addition" as one block, in archive and dialog order.
struct MSegmentAdditionOptionBlock
{
    int questionType = 0;
    // Index into the size table of getRange; a stored value outside it means 13.
    int numberSize = 3;
    // 0 diagram, 1 described in the directions.
    int givenAs = 0;
    // 0 three points, 1 four.
    int morePoints = 0;
    // 0 numeric, 1 solve for x, 2 find a length by first solving for x.
    int problemKind = 1;

    static constexpr int sizeOutsideTable = -1;

    static MOptionTable<MSegmentAdditionOptionBlock> table()
    {
        using O = MSegmentAdditionOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::numberSize, 0, 9, sizeOutsideTable},
            {&O::givenAs, 0, 1},
            {&O::morePoints, 0, 1},
            {&O::problemKind, 0, 2},
        };
        return fields;
    }
};

// "Segment Addition": three points A, B, C (B between) or four A, B, C, D in order on a line, some lengths
// given as numbers or expressions in x, and a length or x asked for. The measures are registered with the
// base, whose writers compose the question; the points are drawn on a labelled segment or described.
class MSegmentAdditionGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSegmentAdditionOptionBlock, MSegmentAdditionOptions>
{
    VN_DECLARE_PERSISTENT(MSegmentAdditionGenerator)

public:
    static constexpr int questionCode = 476;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MSegmentAdditionOptionBlock;

    MSegmentAdditionGenerator();
    ~MSegmentAdditionGenerator() override;

    void Serialize(CArchive& ar) override;
    void AssertValid() const override;
    MQuestion* generate() override;

    // The largest length drawn for AB, BC and CD: 6, 8, 10, 12, 14, 16, 20, 25, 50, 100 by size, else 13.
    static int rangeFor(int numberSize);
    int getRange() const;
    // False when the attempts ran out; generation then counts a failed attempt.
    bool createProblem();
    void setDirectionsAndDescription(MExpQuestion* question);
    // One integer, never empty.
    MMathList getChoice();
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // Whether the given lengths leave wrong values of x room on both sides of the answer.
    bool leavesRoomForX() const;
    // The wrong values of x: the answer's neighbours in a run that keeps the given lengths positive.
    void addValuesOfX(int& next, MExpQuestion* question);
    // The least and greatest value the asked length (measure `target`) can take at largest length m.
    struct LengthRange
    {
        long lowest;
        long highest;
    };
    static LengthRange askedLengthRange(int m, bool morePoints, int target);
    // How often the asked length comes at each value from 0 on, as the parts are drawn: each from 1 to m,
    // drawn again while all are short (below half of m with three points, at most half with more).
    static std::vector<double> askedLengthShares(int m, bool morePoints, int target);
    // The shown wrong lengths, drawn where the asked length can fall.
    void addLengthChoices(int& next, MExpQuestion* question);
    // A length as a choice where the asked one can take it (its range, m_askedRoom), else an empty list.
    MMathList lengthChoice(long length) const;
    // Draws of x and the labels a problem takes at most: several for a length asked after solving for x.
    int labelRedraws() const;
    // Sets m_askedRoom from the problem's `count` labels; whether it holds every length the asked one may
    // take (askedLengthRange), so that the labels cut none of the lengths wrong ones are drawn from (true
    // once a problem has taken many attempts).
    bool askedRoomHoldsItsLengths(const MMeasurementData* records, int count);

    // Problems and diagrams (MSegmentAdditionGenerator_problems.cpp); each sets m_retryProblem when the
    // attempt must be thrown away.
    void createThreePointProblem();
    void createFourPointProblem();
    int pickFourPointSetup(int* parts, int& target, MExpression& relation);
    // Where B stands on the drawn segment: a / (a + b) to the nearest tenth, kept off the ends.
    static double threePointFraction(int a, int b);
    // Where B and C stand on the four-point segment, to the nearest fifth and kept apart; false when the
    // lengths leave B on the far end or C on the near end.
    static bool fourPointFractions(int a, int b, int c, double& t1, double& t2);
    CString segment(int i, int j) const;
    CString segment(int k) const;
    void labelAB(MLineSegment* line, double t, const MExpression& value);
    void labelAB(MLineSegment* line, double t, const CString& text);
    void labelBC(MLineSegment* line, double t, const MExpression& value);
    void labelBC(MLineSegment* line, double t, const CString& text);
    void labelAC(MLineSegment* line, const MExpression& value);
    void labelAC(MLineSegment* line, const CString& text);
    void labelFourPointSegment(MLineSegment* line, double t1, double t2, int which, double& farOffset,
                               MMeasurementData& record);

    // The current question's; not stored.
    int m_maxNumber = 12;
    CString m_pointLetters;
    long long m_xValue = 0;
    // The measures the question gives in x, which wrong values of x keep positive.
    std::vector<MMeasurementData> m_givenInX;
    // A length after solving for x: the lengths a wrong one may take whose x keeps every labelled length
    // above 0 (askedMeasureRoom); else the whole line.
    std::pair<double, double> m_askedRoom{-HUGE_VAL, HUGE_VAL};
    int m_retryProblem = 0;
    // Attempts the last question took.
    int m_attempts = 0;
    MMathList m_question;
    MMathList m_answer;
    int m_ids[6] = {0, 0, 0, 0, 0, 0};
    // The setup of the last four-point problem (1 to 8), the measure asked for (its index; -1 for x), and
    // the interior points of the last diagram.
    int m_setup = 0;
    int m_target = 0;
    double m_t1 = 0;
    double m_t2 = 0;
    // The lengths the last problem drew (c only with four points).
    int m_a = 0;
    int m_b = 0;
    int m_c = 0;
};
