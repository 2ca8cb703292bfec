#pragma once

#include "document/MDeferredChoicesGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>

class MExpQuestion;
class MInequalitiesOneTriangleOptions;
class MMathList;
class MTriangle;

// The options of "Inequalities in One Triangle" as one block, in archive and dialog order.
struct MInequalitiesOneTriangleOptionBlock
{
    int questionType = 0;
    // Index into the table of maxima; outside 0..9 it stands for 13.
    int numberSize = 3;
    // 0 integers, 1 fractions (mixed numbers), 2 decimals.
    int numberFormat = 0;
    // 0 diagram, 1 description.
    int givenAs = 0;
    int useUnits = 0;
    int omitAngle = 0;
    // 0 examine the angles (side lengths given), 1 examine the sides (angle measures given).
    int examine = 1;
    // 0 the largest and the smallest, 1 all three in order.
    int orderMode = 1;

    static MOptionTable<MInequalitiesOneTriangleOptionBlock> table()
    {
        using O = MInequalitiesOneTriangleOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1}, {&O::numberSize, INT_MIN, INT_MAX},
            {&O::numberFormat, 0, 2}, {&O::givenAs, 0, 1},
            {&O::useUnits, 0, 1},     {&O::omitAngle, 0, 1},
            {&O::examine, 0, 1},      {&O::orderMode, 0, 1},
        };
        return fields;
    }
};

// "Inequalities in One Triangle": from the side lengths name or order the angles, or from the angle measures
// name or order the sides; the larger angle lies opposite the longer side.
class MInequalitiesOneTriangleGenerator
    : public MTopicGenerator<MDeferredChoicesGenerator, MInequalitiesOneTriangleOptionBlock,
                             MInequalitiesOneTriangleOptions>
{
    VN_DECLARE_PERSISTENT(MInequalitiesOneTriangleGenerator)

public:
    static constexpr int questionCode = 408;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MInequalitiesOneTriangleOptionBlock;
    // Figures tried before the attempt fails; the isosceles wish lapses after 99.
    static constexpr int maxFigureTries = 400;

    MInequalitiesOneTriangleGenerator();
    ~MInequalitiesOneTriangleGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // The table maximum for the current size of numbers.
    int getRange() const;
    // False when no figure passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    bool createDiagram();
    MMathList formatQuestion();
    MMathList formatAnswer() const;
    void setDirectionsAndDescription(MExpQuestion* question);
    void addMandatoryChoices(int& next, MExpQuestion* question);

    int m_rangeMax = 25;
    CString m_vertexLetters;
    // The sides opposite vertices 1, 2 and 3.
    CString m_sideNames[3];
    CString m_unitText;
    long m_angleMeasures[3] = {0, 0, 0};
    MExpression m_sideLengths[3];
    double m_sideValues[3] = {0, 0, 0};
    // Owned while createProblem runs.
    MTriangle* m_figure = nullptr;

private:
    void dropFigure();
    bool isIsosceles() const;
};
