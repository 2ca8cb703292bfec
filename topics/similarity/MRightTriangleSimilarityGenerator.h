#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <utility>
#include <vector>

class MExpQuestion;
class MLabel;
class MLineSegment;
class MMathList;
class MRightTriangleSimilarityOptions;
class MTriangle;

// The options of "Right Triangles and Similarity" as one block, in archive and dialog order.
struct MRightTriangleSimilarityOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int sizeIndex = 2;
    // Every length of the figure a whole number.
    int integersOnly = 1;
    // 0 one-step, 1 two-step, 2 three-step.
    int complexity = 1;

    static MOptionTable<MRightTriangleSimilarityOptionBlock> table()
    {
        using O = MRightTriangleSimilarityOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::sizeIndex, INT_MIN, INT_MAX},
            {&O::integersOnly, 0, 1},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Right Triangles and Similarity": a right triangle with the altitude to its hypotenuse; some lengths are
// given, one is x, found through the geometric means of the similar triangles. Answers are exact.
class MRightTriangleSimilarityGenerator
    : public MTopicGenerator<MMeasurementGenerator, MRightTriangleSimilarityOptionBlock,
                             MRightTriangleSimilarityOptions>
{
    VN_DECLARE_PERSISTENT(MRightTriangleSimilarityGenerator)

public:
    static constexpr int questionCode = 471;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MRightTriangleSimilarityOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;
    // Draws of a triangle without whole sides before the fixed 2 : 3 draw stands in.
    static constexpr int maxValueDraws = 1000;
    static constexpr int maxChoiceRounds = 300;
    // Figures drawn for one question before the key's planned rank gives way to one its lengths leave
    // room for.
    static constexpr int maxRankFigures = 40;

    MRightTriangleSimilarityGenerator();
    ~MRightTriangleSimilarityGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // The largest number of the dialog's size position; 13 outside 0 to 9.
    int getRange() const;
    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void pickValues();
    void createOneStepProblem();
    void createTwoStepProblem();
    void createThreeStepProblem();
    // Deletes the figure.
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    void setDirectionsAndDescription(MExpQuestion* question);
    // The shown wrong choices: lengths the asked one can be beside the givens, the answer's rank among them
    // drawn evenly.
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // A length of another triangle of this size.
    MMathList getChoice();
    // Whether the asked length at `value` leaves the figure one a student knows a right triangle with its
    // altitude can be, beside the given lengths: every length above 0, the hypotenuse the sum of its pieces
    // and the longest side, each leg the longest side of the small right triangle over its piece.
    bool askedLengthPossible(double value) const;

    // The figure and its labels.
    void createTriangle();
    void labelSide1(int markX);
    void labelSide2(int markX);
    void labelHyp1(int markX);
    void labelHyp2(int markX);
    void labelAlt(int markX);
    void labelEntireHypotenuse(int markX);
    void labelEntireBottomNumerically();

    int m_rangeMax = 10;
    // Owned, and only while createProblem runs; the altitude is one of its children.
    MTriangle* m_triangle = nullptr;
    MLineSegment* m_altitudeSegment = nullptr;
    MExpression m_answerValue;
    MExpression m_leg1;
    MExpression m_leg2;
    MExpression m_hypSegment1;
    MExpression m_hypSegment2;
    MExpression m_altitude;
    int m_leg1Labelled = 0;
    int m_leg2Labelled = 0;
    int m_hypSegment1Labelled = 0;
    int m_hypSegment2Labelled = 0;
    int m_altitudeLabelled = 0;
    int m_hypotenuseLabelled = 0;
    // The length marked x: 0 leg 1, 1 leg 2, 2 piece 1, 3 piece 2, 4 the altitude, 5 the hypotenuse.
    int m_askedLength = -1;
    // The last problem's lengths (leg 1, leg 2, piece 1, piece 2, altitude), kept for checks: the wrong
    // choices draw over the working ones. Not stored.
    MExpression m_problemLengths[5];

private:
    MExpression hypotenuse() const;
    // The label of a length: x (which then becomes the answer) or its value.
    void markLength(const MExpression& length, int which, int markX, int& flag, MLabel& label);
    // Wrong lengths the asked one can be, at a rank among the shown choices drawn evenly.
    void offerLengthsAtEvenRank(int& next, MExpQuestion* question) const;
    // With radicals: the figure's and other triangles' lengths the asked one can be, below the answer and
    // above it.
    struct OtherLengths
    {
        std::vector<std::pair<double, MMathList>> sides[2];
    };
    OtherLengths otherTrianglesLengths();
    // Those lengths offered with the key at m_plannedRank where they leave it room, else at an even rank
    // they do.
    void offerOtherTrianglesLengths(int& next, MExpQuestion* question);
    // The key's rank among the radical choices, drawn before the figure; -1 for none.
    int m_plannedRank = -1;
    OtherLengths m_otherLengths;
    void dropFigure();
};
