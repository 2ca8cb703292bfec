#pragma once

#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "topics/common/MTopicGenerator.h"

#include <climits>
#include <vector>

class MExpQuestion;
class MLabel;
class MMathList;
class MPolygon;
class MShape;
class MSimilarPolygonsOptions;

// The options of "Similar Polygons" as one block, in archive and dialog order.
struct MSimilarPolygonsOptionBlock
{
    int questionType = 0;
    // A slider position; positions outside 0 to 9 keep their meaning (largest number 13).
    int numberSize = 3;
    int sameOrientation = 1;
    // Only for the missing side and solve for x.
    int provideScaleFactor = 0;
    // 0 similar or not, 1 the scale factor, 2 the missing side, 3 solve for x.
    int complexity = 2;

    static MOptionTable<MSimilarPolygonsOptionBlock> table()
    {
        using O = MSimilarPolygonsOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},    {&O::numberSize, INT_MIN, INT_MAX},
            {&O::sameOrientation, 0, 1}, {&O::provideScaleFactor, 0, 1},
            {&O::complexity, 0, 3},
        };
        return fields;
    }
    // The scale factor is never stated when it is asked, nor for the similar-or-not question.
    static void adjust(MSimilarPolygonsOptionBlock& o)
    {
        if (o.complexity <= 1)
            o.provideScaleFactor = 0;
    }
};

// "Similar Polygons": two polygons side by side or stacked; similar or not, the scale factor of the smaller
// to the larger, a missing side, or x in a side written with x.
class MSimilarPolygonsGenerator
    : public MTopicGenerator<MMeasurementGenerator, MSimilarPolygonsOptionBlock, MSimilarPolygonsOptions>
{
    VN_DECLARE_PERSISTENT(MSimilarPolygonsGenerator)

public:
    static constexpr int questionCode = 469;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MSimilarPolygonsOptionBlock;
    // Attempts at one problem before the attempt fails and generation counts it.
    static constexpr int maxProblemAttempts = 300;
    // Redraws of a square, an angle near 90 degrees or trapezoid bases, and the search for a whole side.
    static constexpr int maxFigureRedraws = 200;
    static constexpr int maxSidePairTries = 49;
    static constexpr int maxChoiceRounds = 300;

    MSimilarPolygonsGenerator();
    ~MSimilarPolygonsGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no diagram passed within the cap.
    MQuestion* generate() override;

    // The largest number of the dialog's size position; 13 outside 0 to 9.
    int getRange() const;
    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* ids);
    void setDirectionsAndDescription(MExpQuestion* question);
    MMathList getChoice();
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // Deletes the diagram.
    MMathList formatQuestion();
    MMathList formatAnswer() const;

    // The diagrams (MSimilarPolygonsGenerator_diagrams.cpp).
    void drawDiagram();
    void getSimilarFigures();
    void getDissimilarFigures();
    void getFigures();
    void findScaleProblem();
    void findSideProblem();
    void labelAllSides();
    bool sideHasIntegerLength(int i) const;
    // 1 A only, 2 both, 3 B only; the last label made.
    MLabel* labelSide(int i, int which);
    double getSideLength(int i, int which) const;

    // Owned by m_diagram once it is built; until then by the generator.
    MPolygon* m_figureA = nullptr;
    MPolygon* m_figureB = nullptr;
    MShape* m_diagram = nullptr;
    int m_rangeMax = 12;
    long long m_scaleNumerator = 1;
    long long m_scaleDenominator = 2;
    MExpression m_variable;
    long long m_xValue = 0;
    MExpression m_xValueExpression;
    // The lengths the question gives in x, which wrong values of x keep positive.
    std::vector<MMeasurementData> m_givenInX;
    long long m_missingSide = 0;
    int m_pairIsSimilar = 0;
    double m_unitLength = 200;
    int m_redraw = 0;
    // The kind of figure drawn last (checks only; not stored).
    int m_kind = 0;

private:
    // A's side i in length units, to a tenth.
    double baseLength(int i) const;
    int largestSide() const;
    // Scales A to the diagram's size and sets the unit length; returns the scale applied.
    double normalise();
    // Marks of the complexity-0 kinds on both figures.
    void markFigures(int kind);
    void dropFigures();
};
