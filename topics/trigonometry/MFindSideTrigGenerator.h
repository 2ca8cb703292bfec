#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <utility>

class MFindSideTrigOptions;
class MMathList;

// The options of "Using Trig to Find Missing Sides of Triangles" as one block, in archive order.
struct MFindSideTrigOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest side 13).
    int numberSize = 3;
    int useSine = 1;
    int useCosine = 1;
    int useTangent = 1;
    int simpleOrientations = 0;

    static MOptionTable<MFindSideTrigOptionBlock> table()
    {
        using O = MFindSideTrigOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::numberSize, INT_MIN, INT_MAX}, {&O::useSine, 0, 1},
            {&O::useCosine, 0, 1},    {&O::useTangent, 0, 1},             {&O::simpleOrientations, 0, 1},
        };
        return fields;
    }
    // No ratio at all means sine.
    static void adjust(MFindSideTrigOptionBlock& o)
    {
        if (!o.useSine && !o.useCosine && !o.useTangent)
            o.useSine = 1;
    }
};

// "Using Trig to Find Missing Sides of Triangles": a right triangle with an acute angle, one whole side and
// x on another; x to the nearest tenth by the sine, cosine or tangent of the angle.
class MFindSideTrigGenerator : public MTopicGenerator<MGenerator, MFindSideTrigOptionBlock, MFindSideTrigOptions>
{
    VN_DECLARE_PERSISTENT(MFindSideTrigGenerator)

public:
    static constexpr int questionCode = 453;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MFindSideTrigOptionBlock;
    static constexpr int maxFigureTries = 60;
    static constexpr int maxChoiceDraws = 300;

    MFindSideTrigGenerator();
    ~MFindSideTrigGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no triangle with well placed labels came up within the cap.
    MQuestion* generate() override;

    // The largest given side of the dialog's size position.
    int getRange() const;
    // False when the labels collide.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    // The problem of the ratio, angle, given length and row (the first row of the kind when set).
    bool createProblemOf(int ratio, int angle, int given, bool firstRow, MMathList& question, MMathList& answer,
                         int* ids);

    int m_ratioKind = 0;
    // Sides 1 opposite the angle, 2 adjacent to it, 3 the hypotenuse.
    int m_givenSide = 3;
    int m_unknownSide = 1;
    int m_givenLength = 0;
    // The other of sine and cosine at the angle times or over the given side, as the key's operation.
    double m_cofunctionValue = 0;
    double m_answerValue = 0;
    double m_swappedOperationValue = 0;
    Options m_live;

private:
    // The tenths a side in x's place may show: a leg below the given hypotenuse, a hypotenuse above the
    // given leg; two legs bound each other by nothing a student sees.
    std::pair<long long, long long> possibleTenths() const;
    // The wrong sides from slot `next` on, each one the figure can have. The ratio's swapped operation,
    // where it gives such a side, is among them as a slip, and the cosine taken for the sine (or the other
    // way) as a named value.
    void offerSideChoices(MExpQuestion* question, int& next) const;
};
