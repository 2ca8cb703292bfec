#pragma once

#include "document/MMeasurementData.h"
#include "document/MMeasurementGenerator.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MPoint.h"
#include "topics/common/MTopicGenerator.h"

#include <utility>
#include <vector>

class MCircle;
class MExpQuestion;
class MLabel;
class MLineSegment;
class MTangentsToCircleOptions;
class MVector;

// The options of "Tangents to a Circle" as one block, in archive and dialog order.
struct MTangentsToCircleOptionBlock
{
    int questionType = 0;
    // The Pythagorean (pseudo-quadratic) form of solve for x may be drawn.
    int pseudoQuadratic = 0;
    // 0 is AB tangent, 1 a missing segment, 2 the perimeter of a circumscribed polygon, 3 an angle, 4 solve
    // for x.
    int problemKind = 2;

    static MOptionTable<MTangentsToCircleOptionBlock> table()
    {
        using O = MTangentsToCircleOptionBlock;
        static const MOptionField<O> fields[] = {
            {&O::questionType, 0, 1},
            {&O::pseudoQuadratic, 0, 1},
            {&O::problemKind, 0, 4},
        };
        return fields;
    }
};

// "Tangents to a Circle": a circle with tangent segments from an outside point or a circumscribed polygon;
// is AB tangent, a missing length of the radius-tangent right triangle, the perimeter, an angle, or x from
// equal tangents or the Pythagorean relation. Figures in _figures.cpp.
class MTangentsToCircleGenerator
    : public MTopicGenerator<MMeasurementGenerator, MTangentsToCircleOptionBlock, MTangentsToCircleOptions>
{
    VN_DECLARE_PERSISTENT(MTangentsToCircleGenerator)

public:
    static constexpr int questionCode = 457;
    static constexpr unsigned int optionsVersion = 1;
    using Options = MTangentsToCircleOptionBlock;
    // Attempts at one problem (labels colliding, expressions without x) before the attempt fails.
    static constexpr int maxProblemAttempts = 300;

    // An angle shown on the figure (vertex y), with its value; the asked one carries the answer.
    struct AngleRecord
    {
        MPoint x;
        MPoint y;
        MPoint z;
        double value = 0;
        bool asked = false;
    };

    MTangentsToCircleGenerator();
    ~MTangentsToCircleGenerator() override;

    void Serialize(CArchive& ar) override;
    // Null when no figure passed within the cap.
    MQuestion* generate() override;

    // False when no attempt passed within the cap.
    bool createProblem(MMathList& question, MMathList& answer, int* identity);
    void offerWrongChoices(MExpQuestion* question, int& next);
    // A perimeter question's ratios of the perimeter to the sum of the lengths shown, one per labelling
    // its figure could have had, with their chances.
    std::vector<std::pair<double, double>> perimeterRatios() const;
    // How many x from 1 to 12 keep every labelled length above 0.
    int valuesKeepingLengths() const;
    // The builder of the problem kind.
    void drawDiagram();
    // The figure as the question; deletes it.
    MMathList formatQuestion();
    // Adds the held-back choices (this topic holds none back).
    void addMandatoryChoices(int& next, MExpQuestion* question);
    // The tangent situation becomes the figure's named points.
    void copyPointsToNiceVars();
    MMathList formatAnswer() const;
    void setDirectionsAndDescription(MExpQuestion* question);

    // Figures (MTangentsToCircleGenerator_figures.cpp).
    void drawIsTangentDiagram();
    void drawFindMissingSegment();
    void drawFindPerimeter();
    void drawAngleDiagram();
    void drawAlgebraicProblem();
    void drawDiagramGivenTriangleRadius(double angle);
    void drawDiagramGivenTriangleDiameter(double angle);
    void drawWedgeDiagram(double angle);
    void drawCircumscribedTriangle();
    void drawCircumscribedQuadrilateral();
    void labelSidePart(int side, int part, const MLabel& label);
    static void alterValue(double& value, int allIntegers);
    void labelDB(const MLabel& label, MLineSegment* s);
    void labelFB(const MLabel& label, MLineSegment* s);
    void pickAnsSetLabels(MLabel& first, MLabel& second, double angle1, double angle2);
    // The angles of the radius figure with the chord from the point of tangency T to the near point Q, for
    // the angle w at the outside point P: TPO, TQO, PTQ, TQP.
    static void tangentChordAngles(double w, double* angles);
    // a < b < c of a right triangle at most 20, whole, tenths or halves; c at most 2.5 a.
    static void drawRightTriangleLengths(double& a, double& b, double& c, int firstBandPercent);

    // Working members; they describe the question being made only.
    MPoint m_situation[8];
    MPoint m_figurePoints[8];
    // Owned while the question is made.
    MCircle* m_figure = nullptr;
    // Owned by the figure.
    MLineSegment* m_figureSides[4] = {nullptr, nullptr, nullptr, nullptr};
    int m_diagramCode = 0;
    int m_valueCode = 0;
    int m_rejected = 0;
    long m_xValue = 0;
    MExpression m_xExpression;
    double m_answerValue = 0;
    int m_isTangent = 0;
    // Kept for checks: the three lengths shown (kinds 0, 1 and the Pythagorean form of 4), the rounded
    // tangent lengths of a perimeter, the angles shown, the two expressions of equal tangents and their
    // value.
    double m_shownLengths[3] = {0, 0, 0};
    std::vector<double> m_tangentLengths;
    std::vector<AngleRecord> m_angles;
    MExpression m_equalTangents[2];
    int m_equalTangentsValue = 0;
    int m_figureKind = 0;
    // Solving for x: the labelled lengths in x.
    std::vector<MMeasurementData> m_givenInX;

private:
    void dropFigure();
    void startFigure(double angle);
    void addDot(const MPoint& point);
    void labelAt(MLineSegment* s, const MLabel& label, double t);
    void labelDimension(MLineSegment* s, const MLabel& label, double position);
    void labelInside(const MLabel& label, const MPoint& x, const MPoint& y, const MPoint& z);
    void labelWithArcAndArrow(const MLabel& label, const MPoint& x, const MPoint& y, const MPoint& z,
                              double k, const MPoint* end, const MVector& fromStart);
    // |PQ| / |S1|: the part of S1 outside the circle.
    double outerFraction() const;
};
