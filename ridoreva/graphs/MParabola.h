#pragma once

#include "math/objects/MOrderedPair.h"
#include "ridoreva/graphs/MConicSection.h"

class MBezierFigure;
class MLineSegment;
class MPoint;
class MPointElement;

// The conic with exactly one squared term: vertical (C = 0, opens up or down, y = ax^2 + bx + c) or
// horizontal (A = 0, opens left or right, x = ay^2 + by + c). Adds no data; every property is computed
// from the coefficients on each call. A vertical parabola with E = 0 or a horizontal one with D = 0 has no
// finite curve: it is valid, but the drawing, window and fit operations give null or false for it.
class MParabola : public MConicSection
{
    VN_DECLARE_PERSISTENT(MParabola)

public:
    MParabola();
    MParabola(const MParabola& other) = default;
    MParabola& operator=(const MParabola& other) = default;
    // Reduced coefficients, B = 0.
    MParabola(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
              const MExpression& f);
    MParabola(const MOrderedPair& vertex, MExpression a, int vertical);
    MParabola(MPoint vertex, MExpression a, int vertical);
    MParabola(const MExpression& r1, const MExpression& r2, const MExpression& a, int vertical);
    MParabola(long r1, long r2, const MExpression& a, int vertical);
    explicit MParabola(MExpression quadratic);
    ~MParabola() override;

    // The base record, then version 1.
    void Serialize(CArchive& ar) override;

    // A or C not 0.
    int isValid() override;
    int willFitOnGraph(int n) override;
    CString getConicSectionName() override { return "Parabola"; }
    // The vertex form.
    MEquation getTypicalEquation() override;
    // Always 1.
    MExpression getEccentricity() override;
    using MConicSection::drawOnGraph;
    MRidorevaGraph* drawOnGraph(double size) override;
    // The "Parabola" figure, or null (null graph, invalid, vertex outside the window).
    MShape* drawOnGraph(MRidorevaGraph* graph) override;

    // Builders: each starts from resetAll and returns isValid() of the result; a leading coefficient of 0
    // gives false. vertical non-zero: y = a(x - h)^2 + k, else x = a(y - k)^2 + h.
    int createParabola(const MOrderedPair& vertex, MExpression a, int vertical);
    // a(x - r1)(x - r2), or in y.
    int createParabola(const MExpression& r1, const MExpression& r2, const MExpression& a, int vertical);
    int createParabola(long r1, long r2, const MExpression& a, int vertical);
    // y = quadratic in x, or x = quadratic in y; false for anything but a quadratic in one of the two.
    int createParabola(MExpression quadratic);
    // y = ax^2 + bx + c through three points, with decimal coefficients and E = -1 as computed (no
    // reduction); false, nothing changed, when two points share an x.
    int createParabola(const MPoint& p1, const MPoint& p2, const MPoint& p3);
    // Through the point and its mirror image across the vertical line through the vertex.
    int createParabola(const MPoint& vertex, const MPoint& point);

    int opensUpDown();
    int opensLeftRight();
    int opensUp();
    int opensDown();
    int opensLeft();
    int opensRight();
    // "Up", "Down", "Left", "Right" or "Invalid Parabola".
    CString getDirectionOfOpening();

    // The features give 0, (0, 0) or 0 = 0 for an invalid parabola.
    MOrderedPair getVertex();
    // p, signed.
    MExpression getFocusVertexDistance();
    MOrderedPair getFocus();
    MEquation getAxisOfSymmetry();
    MEquation getDirectrix();
    MExpression getLengthOfLatusRectum();
    MExpression getInterceptOnParallelAxis();
    MExpression getExtremeValue();
    // "Min", "Max"; "Error 703" for an invalid parabola.
    CString nameTypeOfExtreme();
    // The real intercepts on the axis across the axis of symmetry: 0, 1 or 2 of them.
    int getInterceptsOnPerpendicularAxis(MExpression& r1, MExpression& r2);

    MEquation getVertexForm();
    MEquation getFactoredForm();
    MEquation getStandardForm();
    MEquation getTransformationalForm();

    // No validity test; a zero E (or D) gives what the division gives.
    double computeYValue(double x);
    double computeXValue(double y);
    MExpression computeYValue(MExpression x);
    MExpression computeXValue(MExpression y);
    // The number of distinct real solutions; 0 for an invalid parabola.
    int calculateXValues(double y, double& x1, double& x2);
    int calculateYValues(double x, double& y1, double& y2);

    // Dots (and labels when label is set) in the colour; null outside the window.
    MPointElement* addVertexToGraph(MRidorevaGraph* graph, int label, unsigned int colour);
    MPointElement* addFocusToGraph(MRidorevaGraph* graph, int label, unsigned int colour);
    // Dashed lines across the window with arrowheads; null outside the window.
    MLineSegment* addLineOfSymmetryToGraph(MRidorevaGraph* graph, int label, unsigned int colour);
    MLineSegment* addDirectrixToGraph(MRidorevaGraph* graph, int label, unsigned int colour);

    // A wrong answer: sign errors, swapped or shifted vertex, another leading coefficient, and with the flag
    // perhaps the other orientation. May give back the same parabola; callers compare.
    void randomlyAlter(int allowDirectionSwap);
    // offset units from the vertex across the axis of symmetry (-99: a random one from -3..3 without 0);
    // without exactVertex the start may be the vertex coordinate rounded. (0, 0) for an invalid parabola.
    MOrderedPair getPointOnParabola(long offset, int exactVertex);
    // Three points at different offsets; untouched for an invalid parabola.
    void getPointsOnParabola(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3);

    // The leading coefficient a (-A/E or -C/D), simplified.
    MExpression getLeadingCoefficient();

private:
    // The vertex, leading coefficient as numbers and whether the curve is finite (E or D not 0).
    bool numericShape(double& h, double& k, double& a);
    MPointElement* addMarkedPoint(MRidorevaGraph* graph, const MOrderedPair& point, bool isVertex, int label,
                                  unsigned int colour);
    MLineSegment* addMarkedLine(MRidorevaGraph* graph, const MEquation& line, bool isAxis, int label,
                                unsigned int colour);
};

// n: the window -n..n to fit (below 2: no fit test, fixed ranges); verticalPercent: chance of opening up or
// down; vertexAtOrigin; fromIntercepts: built from two whole intercepts (noInterceptsSometimes: one in five
// then misses that axis); plainCoefficients: no leading coefficient num/den with num above 1 nor above 8.
MParabola createRandomParabola(int n, int verticalPercent, int vertexAtOrigin, int fromIntercepts,
                               int noInterceptsSometimes, int plainCoefficients);
