#pragma once

#include "document/MGenerator.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MExpQuestion;
class MMathList;
class MTriangleInequalityOptions;

// The options of "The Triangle Inequality Theorem" as one block, in archive and dialog order.
struct MTriangleInequalityOptionBlock
{
    int questionType = 0;
    // Index into the table of largest side lengths; outside 0..9 it stands for 13.
    int sizeIndex = 3;
    // 0 can three lengths form a triangle, 1 the range of the third side.
    int complexity = 0;

    static MOptionTable<MTriangleInequalityOptionBlock> table()
    {
        using O = MTriangleInequalityOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::sizeIndex, INT_MIN, INT_MAX},
            {&O::complexity, 0, 1},
        };
        return fields;
    }
};

// "The Triangle Inequality Theorem": whether three lengths can be the sides of a triangle, or the range of
// the third side from two.
class MTriangleInequalityGenerator
    : public MTopicGenerator<MGenerator, MTriangleInequalityOptionBlock, MTriangleInequalityOptions>
{
    VN_DECLARE_PERSISTENT(MTriangleInequalityGenerator)

public:
    static constexpr int questionCode = 407;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTriangleInequalityOptionBlock;

    MTriangleInequalityGenerator();
    ~MTriangleInequalityGenerator() override;

    void Serialize(CArchive& ar) override;
    MQuestion* generate() override;

    // The largest side length for the current size of numbers.
    int getRange() const;
    void createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // The wrong ranges, drawn by the shared construction.
    void offerRangeChoices(MExpQuestion* question, int& next) const;
    MMathList formatQuestion() const;
    // The range lo < x < hi (both 0: the answer's bounds), or "Yes"/"No" for three lengths.
    MMathList formatAnswer(long lo, long hi) const;
    bool isRangeQuestion() const { return live().complexity != 0; }

    int m_rangeMax = 12;
    long long m_sideA = 0;
    long long m_sideB = 0;
    // -1 in range questions.
    long long m_sideC = -1;
    long long m_lowerBound = 0;
    long long m_upperBound = 0;
};
