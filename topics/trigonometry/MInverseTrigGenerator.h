#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

class MExpQuestion;
class MInverseTrigOptions;
class MMathList;

// The options of "Using Inverse Trig Functions" as one block, in archive order.
struct MInverseTrigOptionBlock
{
    int questionType = 0;
    // 0 all three sides labelled, 1 only the two sides of the ratio.
    int ratioSidesOnly = 1;
    int useSine = 1;
    int useCosine = 1;
    int useTangent = 1;
    int simpleOrientations = 0;
    // 0 the ratio's value is given, 1 a right triangle.
    int problemKind = 1;

    static MOptionTable<MInverseTrigOptionBlock> table()
    {
        using O = MInverseTrigOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::ratioSidesOnly, 0, 1}, {&O::useSine, 0, 1},
            {&O::useCosine, 0, 1},    {&O::useTangent, 0, 1},     {&O::simpleOrientations, 0, 1},
            {&O::problemKind, 0, 1},
        };
        return fields;
    }
    // No ratio at all means sine; a triangle with all three sides labelled may ask any ratio.
    static void adjust(MInverseTrigOptionBlock& o)
    {
        if (!o.useSine && !o.useCosine && !o.useTangent)
            o.useSine = 1;
        if (o.problemKind == 1 && o.ratioSidesOnly == 0)
            o.useSine = o.useCosine = o.useTangent = 1;
    }
};

// "Using Inverse Trig Functions": an angle to the nearest degree from the four-place value of its sine,
// cosine or tangent, or from a right triangle with two or three whole sides labelled.
class MInverseTrigGenerator : public MTopicGenerator<MGenerator, MInverseTrigOptionBlock, MInverseTrigOptions>
{
    VN_DECLARE_PERSISTENT(MInverseTrigGenerator)

public:
    static constexpr int questionCode = 452;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MInverseTrigOptionBlock;
    // Rounds of a side draw, triangles drawn again while labels collide, and wrong answers drawn.
    static constexpr int maxSideDraws = 500;
    static constexpr int maxFigureTries = 60;
    // The longest hypotenuse of a triangle with three whole sides.
    static constexpr int largestTripleSide = 99;

    MInverseTrigGenerator();
    ~MInverseTrigGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no triangle with well placed labels came up within the caps.
    MQuestion* generate() override;

    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void createAngleProblem(MMathList& question, MMathList& answer, int* ids);
    // False when the side draw reached its cap or the labels collide.
    bool createTriangleProblem(MMathList& question, MMathList& answer, int* ids);
    bool drawSides();
    // The wrong angles, drawn by the shared construction.
    void offerAngleChoices(MExpQuestion* question, int& next) const;
    void setDirectionsAndDescription(MExpQuestion* question);

    int m_ratioCode = 0;
    int m_angleMeasure = 0;
    double m_ratioValue = 0;
    double m_oppositeSide = 0;
    double m_adjacentSide = 0;
    double m_hypotenuse = 0;
    Options m_live;
};
