#pragma once

#include "document/MGenerator.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/graphs/MConicCircle.h"
#include "topics/common/MTopicGenerator.h"

#include <cstdint>

class MExpQuestion;
class MEquationsCircleOptions;

// The options of "Equations of Circles" as one block, in archive and dialog order.
struct MEquationsCircleOptionBlock
{
    int questionType = 0;
    // Index of the "Given" list, 0 to 9.
    int givenKind = 1;
    // Whole centres, and whole radii where the radius is drawn directly.
    int niceNumbers = 0;
    int centerAtOrigin = 0;

    static constexpr int quadrantAndTangentLines = 6;

    static MOptionTable<MEquationsCircleOptionBlock> table()
    {
        using O = MEquationsCircleOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::givenKind, 0, 9},
            {&O::niceNumbers, 0, 1},
            {&O::centerAtOrigin, 0, 1},
        };
        return fields;
    }
    // Tangent lines and a quadrant need a centre away from the origin.
    static void adjust(MEquationsCircleOptionBlock& o)
    {
        if (o.givenKind == quadrantAndTangentLines)
            o.centerAtOrigin = 0;
    }
};

// "Equations of Circles": the standard-form equation of a circle given by a translated equation, its
// centre with the radius, area, circumference, a point or a tangent line, its quadrant and tangent lines,
// the ends of a diameter, three points, or its graph.
class MEquationsCircleGenerator
    : public MTopicGenerator<MGenerator, MEquationsCircleOptionBlock, MEquationsCircleOptions>
{
    VN_DECLARE_PERSISTENT(MEquationsCircleGenerator)

public:
    static constexpr int questionCode = 413;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MEquationsCircleOptionBlock;
    // Circles drawn for kinds 11 and 13 before the attempt fails, draws of one wrong choice, and wrong
    // choices drawn before the fallbacks.
    static constexpr int maxCircleDraws = 500;
    static constexpr int maxAlterations = 100;
    static constexpr int maxChoiceRounds = 200;
    static constexpr int spaceAfterQuestion = 1300;

    MEquationsCircleGenerator();
    ~MEquationsCircleGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // False when no usable circle was drawn within the caps.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    bool pickCircle();
    MMathList formatQuestion();
    // The standard form of c, moved by the question's translation (with a student's sign errors for a wrong
    // choice).
    MMathList formatAnswer(MConicCircle c, int isAnswer);
    // The circle as an equation shows it: a wrong one (isAnswer 0) with the translation's signs or order
    // mistaken.
    MConicCircle shownCircle(MConicCircle c, int isAnswer) const;
    // Whether a shown circle drops the same terms as the answer (a centre coordinate of 0).
    bool keepsZeroTerms(MConicCircle shown) const;
    CString nameTranslation() const;
    MMathList getChoice();
    // The first wrong choices, crossed from two wrong centres and two wrong radii (for a translation, two
    // wrong x and two wrong y coordinates of the moved centre), so that no part's most common value shows
    // the answer.
    void addCrossedCircleChoices(MExpQuestion* question, int& next);
    // The wrong choices of circles of the answer's centre, where its square is whole; false elsewhere.
    bool offerSquareChoices(MExpQuestion* question, int& next);
    // Kind 11: whether the circle can be given by its quadrant and tangent lines; fills m_tangentText.
    bool canUseForTangencyProblem();

    MConicCircle m_circle;
    int m_problemKind = 6;
    MOrderedPair m_circlePointA, m_circlePointB, m_circlePointC;
    MOrderedPair m_diameterEndA, m_diameterEndB;
    std::int64_t m_shiftX = 0;
    std::int64_t m_shiftY = 0;
    MMathList m_tangentText;
};
