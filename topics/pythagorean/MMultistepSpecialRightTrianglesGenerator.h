#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <optional>
#include <vector>

class MExpQuestion;
class MMathList;
class MMultistepSpecialRightTrianglesOptions;

// The options of "Multi-step Special Right Triangles Problems" as one block, in archive and dialog order.
// All three kind flags off still means two 45-45-90 triangles; the dialog checks the first box again.
struct MMultistepSpecialRightTrianglesOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int sizeIndex = 3;
    int useTwo454590 = 0;
    int useTwo306090 = 0;
    int useOneOfEach = 1;
    int radicalsInGiven = 1;

    static MOptionTable<MMultistepSpecialRightTrianglesOptionBlock> table()
    {
        using O = MMultistepSpecialRightTrianglesOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::sizeIndex, INT_MIN, INT_MAX}, {&O::useTwo454590, 0, 1},
            {&O::useTwo306090, 0, 1}, {&O::useOneOfEach, 0, 1},          {&O::radicalsInGiven, 0, 1},
        };
        return fields;
    }
};

// "Multi-step Special Right Triangles Problems": two special right triangles joined along a side, a length
// given on the first and x asked on the second, found exactly through the shared side.
class MMultistepSpecialRightTrianglesGenerator
    : public MTopicGenerator<MMeasurementGenerator, MMultistepSpecialRightTrianglesOptionBlock,
                             MMultistepSpecialRightTrianglesOptions>
{
    VN_DECLARE_PERSISTENT(MMultistepSpecialRightTrianglesGenerator)

public:
    static constexpr int questionCode = 428;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MMultistepSpecialRightTrianglesOptionBlock;
    // Redraws while labels collide, draws of a wrong choice other than the given length, wrong candidates
    // offered before the fallback, and sets drawn for a partner of an answer repeating a given number.
    static constexpr int maxRedraws = 100;
    static constexpr int maxAlterDraws = 20;
    static constexpr int maxChoiceRounds = 200;
    static constexpr int maxPartnerRounds = 30;

    MMultistepSpecialRightTrianglesGenerator();
    ~MMultistepSpecialRightTrianglesGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The largest whole number of the given length for the dialog's size position.
    int getRange() const;
    // False when every redraw left colliding labels.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    MMathList getChoice() const;
    // A wrong length from the given one through two of the triangles' ratios; none after capped draws that
    // all gave the given length back.
    std::optional<MExpression> drawChoiceValue() const;
    // The wrong lengths shown from slot `next` on, the given one through the triangles' ratios as the
    // answer is, the answer at any rank alike, no two of the set in a factor's ratio.
    void offerWrongValues(MExpQuestion* question, int& next) const;
    MExpression pickGivenValue() const;
    void setupSituation();
    MExpression calculateAnswer() const;
    // Sets m_redrawDiagram; the list stays empty when the labels collide.
    MMathList formatQuestion();
    MMathList formatAnswer(const MExpression& e) const;
    MExpression alterByFactor(MExpression e) const;

    int m_rangeMax = 10;
    MExpression m_givenValue;
    MExpression m_answerValue;
    // 0 45-45-90, 1 30-60-90. Side 1 is the hypotenuse; in a 30-60-90 triangle side 2 is the long leg.
    int m_firstKind = 0;
    int m_secondKind = 0;
    int m_firstJoinSide = 1;
    int m_secondJoinSide = 1;
    int m_givenSide = 1;
    int m_unknownSide = 1;
    int m_redrawDiagram = 0;
};
