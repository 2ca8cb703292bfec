#pragma once

#include "math/objects/MOrderedPair.h"
#include "ridoreva/graphs/MConicSection.h"

class MPointElement;

// The circle as a conic: A = C, not 0, and a positive radius squared. The radius, radius squared and centre
// are cached with a known flag each: even the reading operations write the cache, so one circle is never
// used by two threads at once. Copies carry the cache; loading and resetOptimizations clear it.
class MConicCircle : public MConicSection
{
    VN_DECLARE_PERSISTENT(MConicCircle)

public:
    MConicCircle();
    // Reduced coefficients, B = 0.
    MConicCircle(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                 const MExpression& f);
    MConicCircle(const MOrderedPair& centre, const MExpression& radiusSquared);
    MConicCircle(const MConicCircle& other);
    MConicCircle& operator=(const MConicCircle& other);
    ~MConicCircle() override;

    // The base record, then version 1.
    void Serialize(CArchive& ar) override;

    int isValid() override;
    // False for a circle without a numeric centre and radius.
    int willFitOnGraph(int n) override;
    CString getConicSectionName() override { return "Circle"; }
    MEquation getTypicalEquation() override;
    MExpression getEccentricity() override { return MExpression(0); }
    using MConicSection::drawOnGraph;
    // A plane whose window surrounds the circle with a unit to spare, evened out; null for an invalid
    // circle.
    MRidorevaGraph* drawOnGraph(double size) override;
    // Null unless the circle lies inside the window (touching the edge counts as inside).
    MShape* drawOnGraph(MRidorevaGraph* graph) override;

    void resetOptimizations();
    void createCircle2(const MOrderedPair& centre, const MExpression& radiusSquared);
    // The circle through three points; 0, and all coefficients 0, when they are collinear or coincide.
    int createCircle(const MOrderedPair& p1, const MOrderedPair& p2, const MOrderedPair& p3);
    // Moves the centre and keeps the radius; false, with nothing changed, for an invalid circle.
    bool translate(MExpression dx, MExpression dy);

    MExpression getRadiusSquared();
    MExpression getRadius();
    // (0, 0) for an invalid circle.
    MOrderedPair getCenter();
    // The next three give 0 for an invalid circle.
    MExpression getDiameter();
    MExpression getArea();
    MExpression getCircumference();
    // (x - h)^2 + (y - k)^2 = r^2 with the squares unexpanded; 0 = 0 for an invalid circle.
    MEquation getStandardForm();
    // The phrase after "Center lies ": "at the origin", "in the first quadrant" and so on.
    CString getQuadrantOfCenter();
    // left set: x = h - r, else x = h + r.
    MEquation getVerticalTangentLine(int left);
    // upper set: y = k + r, else y = k - r.
    MEquation getHorizontalTangentLine(int upper);
    // Three points at standard angles; a non-negative angle replaces the random one. 0, outputs untouched,
    // for an invalid circle.
    int getPointsOnCircle(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3, int angle1, int angle2,
                          int angle3);
    MOrderedPair getPointOnCircle();
    // Two opposite points, the first at 0, 30, 45 or 60 degrees.
    int getEndpointsOfDiameter(MOrderedPair& e1, MOrderedPair& e2);
    // The centre as a dot in the colour (0x00BBGGRR); null for an invalid circle, a null graph or a centre
    // outside the window.
    MPointElement* addCenterToGraph(MRidorevaGraph* graph, unsigned int colour);

    // A wrong answer: the centre negated, swapped or shifted and/or the radius changed (always valid).
    void randomlyAlter();
    // The same errors made only to the centre, or only to the radius.
    void randomlyAlterCenter() { alter(true, false); }
    void randomlyAlterRadius() { alter(false, true); }

private:
    void alter(bool centre, bool radius);
    // The numeric centre and radius; false when one has no value.
    bool numericCenterAndRadius(double& h, double& k, double& r);

    MExpression m_radius;
    MExpression m_radiusSquared;
    MOrderedPair m_center;
    int m_radiusKnown = 0;
    int m_radiusSquaredKnown = 0;
    int m_centerKnown = 0;
};

// By centre and radius: window number n (M = 19 below 3, else n - 1), centre at the origin, whole centre,
// whole radius, coefficient cap (0: none), square-root centre allowed.
MConicCircle createRandomConicCircle(int n, int centerAtOrigin, int wholeCenter, int wholeRadius,
                                     int maxCoefficient, int rootCenter);
// Through a random point, handed back.
MConicCircle createRandomConicCircle(MOrderedPair& point, int n, int centerAtOrigin, int wholeCenter,
                                     int maxCoefficient, int rootCenter);
// By the endpoints of a diameter, handed back as whole points.
MConicCircle createRandomConicCircle(MOrderedPair& end1, MOrderedPair& end2, int n, int centerAtOrigin,
                                     int wholeCenter, int maxCoefficient);
// Through three points, handed back; with pythagorean set the radius is a whole number.
MConicCircle createRandomConicCircle(MOrderedPair& p1, MOrderedPair& p2, MOrderedPair& p3, int n,
                                     int centerAtOrigin, int wholeCenter, int pythagorean, int maxCoefficient);
// Two more points as far from the origin as (a, b) or (c, d), by sign changes and swaps: both differ from
// (a, b) and from each other.
void createVariationsOnCoordinates(long a, long b, long c, long d, long& x1, long& y1, long& x2, long& y2);
