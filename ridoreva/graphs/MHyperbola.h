#pragma once

#include "math/objects/MOrderedPair.h"
#include "ridoreva/graphs/MConicAxes.h"
#include "ridoreva/graphs/MConicSection.h"

class MBezierFigure;
class MPoint;
class MRectangle;
class MVector;

// The hyperbola with axes parallel to the coordinate axes: A and C non-zero with opposite signs. a is the
// semi-axis along x and b the one along y whatever the opening; a valid hyperbola opening left/right has
// A > 0 > C, one opening up/down A < 0 < C (the coefficient constructor normalises the signs, the drawing
// relies on them). a, a^2, b, b^2, c and the centre are cached with a known flag each: even the getters
// write the cache, so one hyperbola is never used by two threads at once. Copies carry the cache; loading
// and resetOptimizations clear it.
class MHyperbola : public MConicSection
{
    VN_DECLARE_PERSISTENT(MHyperbola)

public:
    MHyperbola();
    // Reduced coefficients, B = 0, signs normalised.
    MHyperbola(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
               const MExpression& f);
    // createHyperbola; axes that give no hyperbola leave one that is not valid.
    MHyperbola(const MOrderedPair& centre, MExpression a, MExpression b, int leftRight);
    MHyperbola(const MHyperbola& other) = default;
    MHyperbola& operator=(const MHyperbola& other) = default;
    ~MHyperbola() override;

    // The base record, then version 1.
    void Serialize(CArchive& ar) override;

    // From a^2 and b^2 (as numbers) and the centre: 10000 a^2 + 10 b^2, 1000 h + 10 k, opensLeftRight.
    void getSignature(int& s1, int& s2, int& s3) override;
    int isValid() override;
    // The central rectangle with a margin of 2 strictly inside -n..n; no validity test.
    int willFitOnGraph(int n) override;
    CString getConicSectionName() override { return "Hyperbola"; }
    MEquation getTypicalEquation() override;
    // c/a or c/b by the opening; -1 for an invalid hyperbola.
    MExpression getEccentricity() override;
    using MConicSection::drawOnGraph;
    MRidorevaGraph* drawOnGraph(double size) override;
    // An unnamed shape holding the two lobes, or null (both vertices must lie strictly inside the window).
    MShape* drawOnGraph(MRidorevaGraph* graph) override;

    void resetOptimizations();
    // From the centre and the semi-axes; 1 when the result is a valid hyperbola. reset 0 is for a fresh
    // hyperbola whose other cached values the caller knows to be unset.
    int createHyperbola(const MOrderedPair& centre, MExpression a, MExpression b, int leftRight, int reset);
    // From the centre and the denominators a^2 and b^2 of the standard form.
    int createHyperbola2(const MOrderedPair& centre, MExpression aSquared, MExpression bSquared,
                         int leftRight, int reset);

    int opensLeftRight();
    int opensUpDown();
    // "left/right", "up/down"; "Error 6691" when not valid.
    CString getDirectionOfOpening();
    // "horizontal" or "vertical"; "Error 6692" and "Error 6693" when not valid.
    CString getOrientationOfTransverseAxis();
    CString getOrientationOfConjugateAxis();

    // No validity test in these five.
    MExpression getASquared();
    MExpression getBSquared();
    MExpression getA();
    MExpression getB();
    MExpression getC();
    // (0, 0) for an invalid hyperbola.
    MOrderedPair getCenter();
    // The pairs below leave their outputs untouched for an invalid hyperbola.
    void getVertices(MOrderedPair& v1, MOrderedPair& v2);
    void getEndpointsOfConjugateAxis(MOrderedPair& p1, MOrderedPair& p2);
    void getFoci(MOrderedPair& f1, MOrderedPair& f2);
    MExpression getLengthOfTransverseAxis();
    MExpression getLengthOfConjugateAxis();
    MExpression getDifferenceInDistanceToTheFoci();
    MExpression getLengthOfLatusRectum();
    MExpression getWidthOfCentralRectangle();
    MExpression getHeightOfCentralRectangle();
    MExpression getPerimeterOfCentralRectangle();
    // y = (b/a)(x - h) + k and y = -(b/a)(x - h) + k, written with fraction coefficients.
    void getAsymptotes(MEquation& first, MEquation& second);
    // (x - h)^2/a^2 - (y - k)^2/b^2 = 1 or its up/down twin, as built; 0 = 0 when not valid.
    MEquation getStandardForm();

    // A wrong answer: the other opening (with the flag), swapped axes, a changed centre or axis length. May
    // give back the same hyperbola; callers compare.
    void randomlyAlter(int allowDirectionSwap);

    // Marks on a plane in graph units (the int is not used).
    void addAsymptotesToGraph(MRidorevaGraph* graph, int unused, unsigned int colour);
    void addFociToGraph(MRidorevaGraph* graph, int unused, unsigned int colour);
    void addVerticesToGraph(MRidorevaGraph* graph, int unused, unsigned int colour);
    MRectangle* addCentralRectangleToGraph(MRidorevaGraph* graph, unsigned int colour);

    // The points of the curve on the line x = x (or y = y): the count of distinct real roots, y1 from + root.
    int computeYValues(double x, double& y1, double& y2);
    int computeXValues(double y, double& x1, double& x2);
    // A tangent direction at a point of the curve: the gradient turned a quarter clockwise.
    MVector computeDerivative(double x, double y);
    // One lobe of a left/right (horizontal) or up/down (vertical) hyperbola between the two ends and through
    // the vertex level; first: the left or upper lobe. New, owned by the caller; null when a point of it
    // has no finite value.
    MBezierFigure* createHorizontalLobe(double y1, double yv, double y2, int first, int limit);
    MBezierFigure* createVerticalLobe(double x1, double xv, double x2, int first, int limit);
    // Appends the cubic pieces of one arc, halving the span down to the depth limit.
    void subdivideHorizontal(MPoint p0, MVector t0, MVector t1, MPoint p1, MBezierFigure* figure, int depth,
                             int limit, int first);
    void subdivideVertical(MPoint p0, MVector t0, MVector t1, MPoint p1, MBezierFigure* figure, int depth,
                           int limit, int first);

private:
    // N = D^2 C + A E^2 - 4ACF.
    MExpression axisNumerator() const;
    bool numericBox(double& h, double& k, double& a, double& b);
    void normaliseSigns();
    // The root of the quadratic in x at y (or in y at x): the smaller or the larger.
    double xOnCurve(double y, bool smaller);
    double yOnCurve(double x, bool larger);
    // The point of the lobe at that y (horizontal) or x.
    MPoint lobePoint(bool horizontal, double along, int first);
    MBezierFigure* createLobe(bool horizontal, double end1, double middle, double end2, int first, int limit);
    void subdivide(bool horizontal, MPoint p0, MVector t0, MVector t1, MPoint p1, MBezierFigure* figure,
                   int depth, int limit, int first);

    MConicAxes m_axes;
};

// range: the window -range..range the hyperbola is meant for (below 4: fixed limits; 4 with Pythagorean
// sides acts as 5); verticalPercent: chance of opening up/down; maxCoefficient above 0 caps the
// coefficients (an unreachable cap ends at a redraw limit with the last hyperbola, logged);
// usePythagoreanTriple makes c a whole number.
MHyperbola createRandomHyperbola(int range, int verticalPercent, int centerAtOrigin, int wholeNumbersOnly,
                                 int maxCoefficient, int usePythagoreanTriple);
