#pragma once

#include "math/objects/MOrderedPair.h"
#include "ridoreva/graphs/MConicAxes.h"
#include "ridoreva/graphs/MConicSection.h"

class MPointElement;

// The ellipse as a conic: A and C non-zero with one sign. a is always the semi-axis along x and b the one
// along y; the major axis is horizontal exactly when a^2 > b^2 (equal counts as vertical). a, a^2, b, b^2,
// c and the centre are cached with a known flag each: even the getters write the cache, so one ellipse is
// never used by two threads at once. Copies carry the cache; loading and resetOptimizations clear it.
class MEllipse : public MConicSection
{
    VN_DECLARE_PERSISTENT(MEllipse)

public:
    MEllipse();
    // Reduced coefficients, B = 0.
    MEllipse(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
             const MExpression& f);
    // createEllipse; an invalid pair of axes leaves an ellipse that is not valid.
    MEllipse(const MOrderedPair& centre, MExpression a, MExpression b);
    MEllipse(const MEllipse& other) = default;
    MEllipse& operator=(const MEllipse& other) = default;
    ~MEllipse() override;

    // The base record, then version 1.
    void Serialize(CArchive& ar) override;

    int isValid() override;
    int willFitOnGraph(int n) override;
    CString getConicSectionName() override { return "Ellipse"; }
    MEquation getTypicalEquation() override;
    // c/a or c/b by the major axis; -1 for an invalid ellipse.
    MExpression getEccentricity() override;
    using MConicSection::drawOnGraph;
    MRidorevaGraph* drawOnGraph(double size) override;
    MShape* drawOnGraph(MRidorevaGraph* graph) override;

    void resetOptimizations();
    // From the centre and the semi-axes along x and y; 1 when the result is a valid ellipse. reset 0 is for
    // a fresh ellipse, whose other cached values the caller knows to be unset.
    int createEllipse(const MOrderedPair& centre, const MExpression& a, const MExpression& b, int reset);
    // From the centre and the denominators a^2 and b^2 of the standard form.
    int createEllipse2(const MOrderedPair& centre, const MExpression& aSquared, const MExpression& bSquared,
                       int reset);

    MExpression getASquared();
    MExpression getBSquared();
    MExpression getA();
    MExpression getB();
    // The distance from the centre to a focus.
    MExpression getC();
    // (0, 0) for an invalid ellipse.
    MOrderedPair getCenter();
    bool majorAxisIsHorizontal();
    // "horizontal" or "vertical"; "Invalid Ellipse" for an invalid one.
    CString getOrientationOfMajorAxis();
    CString getOrientationOfMinorAxis();
    MExpression getLengthOfMajorAxis();
    MExpression getLengthOfMinorAxis();
    // The pairs below leave their outputs untouched for an invalid ellipse.
    void getVertices(MOrderedPair& v1, MOrderedPair& v2);
    void getCovertices(MOrderedPair& v1, MOrderedPair& v2);
    void getFoci(MOrderedPair& f1, MOrderedPair& f2);
    MExpression getLengthOfLatusRectum();
    // (x - h)^2 / a^2 + (y - k)^2 / b^2 = 1 as built; 0 = 0 for an invalid ellipse.
    MEquation getStandardForm();
    MExpression getWidth();
    MExpression getHeight();
    // The semi-major and semi-minor axes.
    MExpression getAConstant();
    MExpression getBConstant();
    MExpression getCConstantSquared();

    // Dots (the int is not used) in the colour; nothing for an invalid ellipse or a null graph.
    void addCenterToGraph(MRidorevaGraph* graph, int unused, unsigned int colour);
    void addVerticesToGraph(MRidorevaGraph* graph, int unused, unsigned int colour);
    void addCoverticesToGraph(MRidorevaGraph* graph, int unused, unsigned int colour);
    void addFociToGraph(MRidorevaGraph* graph, int unused, unsigned int colour);

    // A wrong answer: axes swapped or changed, the centre negated, swapped or shifted. May give back the same
    // ellipse; callers compare.
    void randomlyAlter();

private:
    using PairGetter = void (MEllipse::*)(MOrderedPair&, MOrderedPair&);
    bool numericBox(double& h, double& k, double& a, double& b);
    MExpression squaredAxisNumerator() const;
    void addPairToGraph(MRidorevaGraph* graph, PairGetter getter, unsigned int colour);

    MConicAxes m_axes;
};

// range: the window -range..range the ellipse is meant for (below 4: fixed limits; 4 acts as 5);
// verticalPercent: chance of a vertical major axis; maxCoefficient above 0 caps the coefficients;
// usePythagoreanTriple makes c a whole number.
MEllipse createRandomEllipse(int range, int verticalPercent, int centerAtOrigin, int wholeNumbersOnly,
                             int maxCoefficient, int usePythagoreanTriple);
