#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <vector>

class MExpQuestion;
class MFindTrigRatiosOptions;
class MMathList;

// The options of "Finding Sine, Cosine, and Tangent" as one block, in archive order.
struct MFindTrigRatiosOptionBlock
{
    int questionType = 0;
    // 0 exact fractions, 1 decimals to ten-thousandths.
    int roundFlag = 0;
    int useSine = 1;
    int useCosine = 1;
    int useTangent = 1;
    // 0 the ratio of an angle measure, 1 the ratio of an angle of a lettered right triangle.
    int problemKind = 1;
    int simpleOrientations = 0;

    static MOptionTable<MFindTrigRatiosOptionBlock> table()
    {
        using O = MFindTrigRatiosOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},       {&O::roundFlag, 0, 1},  {&O::useSine, 0, 1},
            {&O::useCosine, 0, 1},          {&O::useTangent, 0, 1}, {&O::problemKind, 0, 1},
            {&O::simpleOrientations, 0, 1},
        };
        return fields;
    }
    // No ratio at all means sine; the ratio of an angle measure is always a rounded decimal.
    static void adjust(MFindTrigRatiosOptionBlock& o)
    {
        if (!o.useSine && !o.useCosine && !o.useTangent)
            o.useSine = 1;
        if (o.problemKind == 0)
            o.roundFlag = 1;
    }
};

// "Finding Sine, Cosine, and Tangent": the sine, cosine or tangent of a whole-degree angle to four decimals,
// or of an acute angle of a lettered right triangle with whole sides, exact or rounded.
class MFindTrigRatiosGenerator
    : public MTopicGenerator<MGenerator, MFindTrigRatiosOptionBlock, MFindTrigRatiosOptions>
{
    VN_DECLARE_PERSISTENT(MFindTrigRatiosGenerator)

public:
    static constexpr int questionCode = 451;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MFindTrigRatiosOptionBlock;
    // Triangles drawn again while their labels collide, and wrong answers drawn, before giving up.
    static constexpr int maxFigureTries = 60;
    // Draws of the question's triangle with the others before a figure try is given up.
    static constexpr int maxTriangleDraws = 200;

    // A right triangle in lowest terms, the shorter leg first.
    struct ReducedTriangle
    {
        long legs[2];
        long hypotenuse;
        bool operator==(const ReducedTriangle& o) const
        {
            return legs[0] == o.legs[0] && legs[1] == o.legs[1] && hypotenuse == o.hypotenuse;
        }
    };
    static ReducedTriangle reducedTriangle(long legA, long legB, long hypotenuse);

    MFindTrigRatiosGenerator();
    ~MFindTrigRatiosGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no triangle with well placed labels came up within the cap.
    MQuestion* generate() override;

    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void createAngleProblem(MMathList& question, MMathList& answer, int* ids);
    // False when the triangle's labels collide.
    bool createTriangleProblem(MMathList& question, MMathList& answer, int* ids);
    // The question's sides and the other triangles, no two of one shape; false when none such came up
    // within the cap.
    bool drawTriangles(int otherCount);
    // The one other triangle of a question's, by weights that make the pair exchangeable; false where the
    // draw's chances allow none such (one shape taking half of them).
    bool drawOtherShape();
    // The wrong values of an angle problem, by the shared construction: the ratio of other angles.
    void offerAngleChoices(MExpQuestion* question, int& next) const;
    // The wrong values of a triangle problem: the key's cofunction or reciprocal and the quotients of the
    // other triangles, in pairs.
    void offerTriangleChoices(MExpQuestion* question, int& next) const;
    // A sine or a cosine is asked: no choice may be above 1.
    bool asksSineOrCosine() const;
    // The quotient written as the answer is: exact in lowest terms or rounded.
    MMathList quotientList(long numerator, long denominator) const;
    void setDirectionsAndDescription(MExpQuestion* question);

    int m_ratioCode = 0;
    int m_angleMeasure = 0;
    int m_oppositeSide = 0;
    int m_adjacentSide = 0;
    int m_hypotenuse = 0;
    // The triangles whose quotients are the wrong values of a triangle problem.
    std::vector<ReducedTriangle> m_otherTriangles;
    // The options the question in hand reads.
    Options m_live;
};
