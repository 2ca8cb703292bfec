#pragma once

#include "document/MGenerator.h"
#include "document/MMeasurementData.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <memory>
#include <vector>

class MExpQuestion;
class MMathList;
class MShape;
class MTriangleMediansOptions;

// The options of "Medians of a Triangle" as one block, in archive and dialog order.
struct MTriangleMediansOptionBlock
{
    int questionType = 0;
    // Index into the table of largest numbers; outside 0..9 it stands for 13.
    int sizeIndex = 3;
    // 0 a side or part of one, 1 a median or part of one, 2 either, drawn per question.
    int segmentKind = 2;
    // 0 numeric, 1 solve for x, 2 solve for x and then find a length.
    int complexity = 1;

    static MOptionTable<MTriangleMediansOptionBlock> table()
    {
        using O = MTriangleMediansOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::sizeIndex, INT_MIN, INT_MAX},
            {&O::segmentKind, 0, 2},
            {&O::complexity, 0, 2},
        };
        return fields;
    }
};

// "Medians of a Triangle": a median halves its side and the centroid divides it 2 : 1. One length is given
// and another asked, or two lengths are written in x and x or a length is asked.
class MTriangleMediansGenerator
    : public MTopicGenerator<MGenerator, MTriangleMediansOptionBlock, MTriangleMediansOptions>
{
    VN_DECLARE_PERSISTENT(MTriangleMediansGenerator)

public:
    static constexpr int questionCode = 401;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTriangleMediansOptionBlock;
    // Passes of pickGiven, redraws of a length and of the figure before the attempt fails.
    static constexpr int maxPasses = 400;
    // Passes that try one value of x before another is drawn.
    static constexpr int passesPerValueOfX = 40;
    static constexpr int maxLengthDraws = 100;
    static constexpr int maxFigureTries = 400;

    MTriangleMediansGenerator();
    ~MTriangleMediansGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no lengths or no figure passed within the caps.
    MQuestion* generate() override;

    int getRange() const;
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);
    bool pickGiven();
    bool createDiagram(int minMedians);
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    MExpression getRandomLength(int roundToStep);
    bool assembleAlgebraicParts(MExpression p, MExpression q, MExpression ratio);

    int m_kindInUse = 0;
    int m_caseIndex = -1;
    int m_finalIndex = 0;
    int m_rangeMax = 12;
    MExpression m_answerValue;
    MExpression m_givenValue1;
    MExpression m_givenValue2;
    std::unique_ptr<MShape> m_diagram;
    CString m_askedName;
    CString m_givenName1;
    CString m_givenName2;
    CString m_vertexLetters;
    CString m_midpointLetters;
    CString m_centroidLetter;
    MExpression m_variableX;
    MExpression m_xValue;
    // The lengths the question gives in x, which no wrong x may make 0 or less.
    std::vector<MMeasurementData> m_givenInX;
    // The lengths of the subject median's roles: half side, whole side, centroid part, vertex part, median.
    MExpression m_half;
    MExpression m_side;
    MExpression m_centroidPart;
    MExpression m_vertexPart;
    MExpression m_median;
    // The vertex the subject median starts from, and the number of medians drawn.
    int m_subjectVertex = 1;
    int m_medianCount = 1;
};
