#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <memory>

class MAreaRegularPolygonsOptions;
class MExpQuestion;
class MMathList;
class MPolygon;

// The tangent and the sine of an angle in degrees: exact for 30, 45 and 60 degrees, a decimal otherwise.
MExpression getExactOrApproximateTangentValue(double degrees);
MExpression getExactOrApproximateSineValue(double degrees);

// The options of "Area of Regular Polygons" as one block, in archive order.
struct MAreaRegularPolygonsOptionBlock
{
    int questionType = 0;
    // 0 a diagram, 1 the polygon described in words.
    int descriptionFlag = 0;
    // 0 answers to tenths, 1 exact.
    int exactFlag = 0;
    // 0 apothem and side, 1 apothem, 2 side, 3 radius, 4 any of the last three.
    int givenKind = 0;

    static MOptionTable<MAreaRegularPolygonsOptionBlock> table()
    {
        using O = MAreaRegularPolygonsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::descriptionFlag, 0, 1},
            {&O::exactFlag, 0, 1},
            {&O::givenKind, 0, 4},
        };
        return fields;
    }
};

// "Area of Regular Polygons": the area from the apothem and a side, or from one measure when the special
// right triangle inside the polygon gives the others exactly; drawn or described, rounded or exact.
class MAreaRegularPolygonsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MAreaRegularPolygonsOptionBlock, MAreaRegularPolygonsOptions>
{
    VN_DECLARE_PERSISTENT(MAreaRegularPolygonsGenerator)

public:
    static constexpr int questionCode = 466;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MAreaRegularPolygonsOptionBlock;
    static constexpr int maxChoiceDraws = 300;
    // Turns of the diagram while its labels collide, before the attempt fails.
    static constexpr int maxDiagramTries = 60;

    MAreaRegularPolygonsGenerator();
    ~MAreaRegularPolygonsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no diagram with well placed labels came up within the cap.
    MQuestion* generate() override;

    // False when the diagram's labels kept colliding.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    void chooseLengths();
    // The measures from a base measure for numSides: apothem, half side or radius.
    void chooseLengthsApothem(const MExpression& apothem, const MExpression& tangent, const MExpression& sine);
    void chooseLengthsSide(const MExpression& halfSide, const MExpression& tangent, const MExpression& sine);
    void chooseLengthsRadius(const MExpression& radius, const MExpression& tangent, const MExpression& sine);
    // The area and the rounding of the shown measures, once the three are set.
    void finishLengths(bool scale);
    void drawDiagram();
    MMathList formatQuestion();
    MMathList formatAnswer(MExpression area) const;
    MMathList getChoice();

    int m_maxMeasure = 16;
    int m_numSides = 3;
    int m_questionKind = 0;
    MExpression m_apothem;
    MExpression m_side;
    MExpression m_radius;
    MExpression m_area;
    std::unique_ptr<MPolygon> m_diagram;
    Options m_live;
};
