#pragma once

#include "core/CObject.h"
#include "core/CString.h"
#include "math/engine/MExpression.h"

class MEquation;
class MOrderedPair;
class MPointElement;
class MRidorevaGraph;
class MShape;

// The general second-degree equation A x^2 + B xy + C y^2 + D x + E y + F = 0 with six exact coefficients,
// the common base of the circle, the ellipse and the other conics. Coefficients are kept, archived and
// reduced in the order A, D, C, E, F, B. The base has no class record: each subclass registers itself with
// the family name "MConicSection".
class MConicSection : public CObject
{
public:
    // All six coefficients 0.
    MConicSection();
    // B becomes 0 and the six coefficients are reduced, so a conic built from coefficients is normalised.
    MConicSection(const MExpression& a, const MExpression& d, const MExpression& c, const MExpression& e,
                  const MExpression& f);
    // Copies keep the coefficients as they are, reduced or not.
    MConicSection(const MConicSection& other) = default;
    MConicSection& operator=(const MConicSection& other) = default;
    ~MConicSection() override;

    // Version 2, then A, D, C, E, F and B; a version-1 record has no B.
    void Serialize(CArchive& ar) override;

    // A duplicate check from the numeric values of A, D, C, E and F; parts without a value count as 0 and
    // each part saturates at the int range.
    virtual void getSignature(int& s1, int& s2, int& s3);
    virtual int isValid() = 0;
    // Whether the conic with a margin of 1 lies in the window -n..n on both axes.
    virtual int willFitOnGraph(int n) = 0;
    virtual CString getConicSectionName() = 0;
    virtual MEquation getTypicalEquation() = 0;
    virtual MExpression getEccentricity() = 0;
    // A new plane (the caller's) with a window around the conic, or null.
    virtual MRidorevaGraph* drawOnGraph(double size) = 0;
    // The shape added to the graph (the graph owns it), or null when nothing was added.
    virtual MShape* drawOnGraph(MRidorevaGraph* graph) = 0;
    // A new plane with the window and size, drawing options o1-o4, showing the conic; null (and no plane)
    // when the conic was not drawn on it.
    MRidorevaGraph* drawOnGraph(int xMin, int xMax, int yMin, int yMax, double height, double width, int o1,
                                int o2, int o3, int o4);
    // The square window -n..n with every drawing option on.
    MRidorevaGraph* drawOnGraph(int n, double size);

    void resetAll();
    // Clears fractions and divides out the common factor (see reduceCoefficients).
    void simplify();
    void getCoefficients(MExpression& a, MExpression& d, MExpression& c, MExpression& e,
                         MExpression& f) const;
    // The xy coefficient, which getCoefficients does not give out.
    const MExpression& getXYCoefficient() const { return m_b; }
    // The largest of |A|, |D|, |C|, |E|, |F| as numbers; a part without a value counts as 0.
    double getLargestAbsoluteValueCoefficient() const;
    // B^2 - 4AC, simplified.
    MExpression getDescriminant() const;
    // The same curve in axes turned counter-clockwise by the angle, reduced. False, with nothing changed,
    // for an angle whose cosine and sine have no exact form.
    bool rotate(double angleDegrees);

    // The equation forms; the right side is 0 unless said otherwise.
    MEquation getGeneralConicEquation() const;
    // x terms together, then y terms.
    MEquation getGroupedConicEquation() const;
    // A x^2 + B xy + C y^2 + D x + E y + F in constant form; in u and v when useUV is set.
    MEquation getPrecalcGeneralConicEquation(int useUV) const;
    // The five terms without B scattered at random over both sides.
    MEquation getRandomConicEquation() const;

protected:
    // The base record, then the subclass's own version word; a version above knownVersion is refused.
    void serializeWithVersion(CArchive& ar, unsigned knownVersion);

    // Shared by the conics drawn as an axis-aligned ellipse with centre (h, k) and semi-axes rx along x
    // and ry along y (MConicSection_graph.cpp).
    // Whether the box with a margin of 1 lies in -n..n on both axes; false for values that are not finite.
    static bool boxFitsWindow(double h, double k, double rx, double ry, int n);
    // A plane whose window holds the box with a margin of 1, evened out by adjustGraphExtents; null when the
    // window would leave the int range.
    MRidorevaGraph* drawAroundBox(double h, double k, double rx, double ry, double size);
    // A plane on the window from the floors of the lows to the ceilings of the highs, evened out by
    // adjustGraphExtents, showing the conic; null for ends that are not finite or would leave the int range.
    MRidorevaGraph* drawOnWindowAround(double xLow, double xHigh, double yLow, double yHigh, double size);
    // The curve in blue at thickness 20, wrapped in an unnamed shape added to the graph; null when the box
    // crosses the window's edge.
    static MShape* addEllipseCurve(MRidorevaGraph* graph, double h, double k, double rx, double ry);
    // The dot at the pair's values in the colour (0x00BBGGRR), added to the graph; null when a coordinate
    // has no value.
    static MPointElement* addDot(MRidorevaGraph* graph, const MOrderedPair& point, unsigned int colour);

    // The point moved by the distance both ways along x (alongX) or y; the moved coordinates simplified.
    static void pairAroundPoint(const MOrderedPair& point, bool alongX, const MExpression& distance,
                                MOrderedPair& p1, MOrderedPair& p2);

    MExpression m_a;
    MExpression m_d;
    MExpression m_c;
    MExpression m_e;
    MExpression m_f;
    MExpression m_b;
};

// Clears fractions by the least common denominator, then divides out the greatest common factor, which is
// sought only when A is not 0. The six are passed in storage order and simplified.
void reduceCoefficients(MExpression& a, MExpression& d, MExpression& c, MExpression& e, MExpression& f,
                        MExpression& b);

// Shared by the random conics: a centre coordinate from -margin..margin, whole or in halves.
MExpression randomConicCentreCoordinate(int margin, bool whole);
// A wrong semi-axis: a whole number at least 1 away from the value, or false when the draw is not.
bool changedConicAxisLength(double value, MExpression& axis);

// The conic of the right kind for A x^2 + D x + C y^2 + E y + F = 0: a parabola (one square), a circle
// (A = C), an ellipse (A and C of one sign) or a hyperbola, with its coefficients reduced; new, owned by the
// caller. Null for no squared term or a conic that is not valid (x^2 + y^2 + 1 = 0).
MConicSection* createConicSection(const MExpression& a, const MExpression& d, const MExpression& c,
                                  const MExpression& e, const MExpression& f);
// The same for the left side of lhs = 0; null when lhs holds any other term (an xy term, a cube, a letter
// in a denominator).
MConicSection* createConicSection(MExpression lhs);
