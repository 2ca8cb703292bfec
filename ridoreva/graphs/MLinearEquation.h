#pragma once

#include "core/CObject.h"
#include "core/CString.h"

class MEquation;
class MExpression;
class MOrderedPair;
class MRidorevaGraph;

// The line Ax + By = C with integer coefficients.
class MLinearEquation : public CObject
{
    VN_DECLARE_PERSISTENT(MLinearEquation)

public:
    // 0x + 0y = 0.
    MLinearEquation();
    // With standardize set, the common factor is divided out and A made non-negative (see standardize).
    MLinearEquation(long a, long b, long c, int standardize);
    // Three rational constants, brought to whole numbers; anything else leaves 0x + 0y = 0.
    MLinearEquation(const MExpression& a, const MExpression& b, const MExpression& c);
    // The left side of lhs = 0 by its x, y and constant coefficients; 0x + 0y = 0 when one cannot be taken.
    explicit MLinearEquation(const MExpression& lhs);
    // y = slope x + yIntercept; an undefined slope gives x = 0.
    MLinearEquation(const MExpression& slope, const MExpression& yIntercept);
    // Through the point with the slope; an undefined slope gives the vertical line through it.
    MLinearEquation(const MOrderedPair& point, const MExpression& slope);
    // Through both points; equal x coordinates give the vertical line x = x1.
    MLinearEquation(const MOrderedPair& p1, const MOrderedPair& p2);
    MLinearEquation(const MLinearEquation& other);
    MLinearEquation& operator=(const MLinearEquation& other);
    ~MLinearEquation() override;

    void setDefaultValues();
    // Lines without an x and a y term are equal whatever their constants.
    bool operator==(const MLinearEquation& other) const;
    bool operator!=(const MLinearEquation& other) const { return !(*this == other); }
    // The same line whatever the factor: -3x = 0 and x = 0, -y = 5 and y = -5.
    bool isSameLine(const MLinearEquation& other) const;
    // Divided by the common factor of all three, the first non-zero coefficient positive.
    MLinearEquation lowestTerms() const;

    void getConstants(int& a, int& b, int& c) const;
    // -A/B; not valid for a vertical line.
    MExpression getSlope() const;
    MExpression getXIntercept() const;
    MExpression getYIntercept() const;
    // Whole degrees with the x-axis: 90 vertical, 0 horizontal, else -89 to 89 truncated.
    int getAngle() const;

    // Ax + By = C.
    MEquation getStandardForm() const;
    // y = mx + b in the variable (null: x); a vertical line gives x = C/A.
    MEquation getSlopeInterceptForm(MExpression* variable) const;
    // y - y0 = m(x - x0) at the point, which need not lie on the line.
    MEquation getPointSlopeForm(const MOrderedPair& point) const;
    // An equivalent equation with terms moved, scaled and reordered, for rewriting questions.
    MEquation getScrambledForm() const;
    // A normalised line as a typical wrong answer; mode non-zero keeps to the common mistakes.
    MLinearEquation getVariant(int mode) const;

    // A new plane (the caller's) with the window, height and width, the four drawing options and the name,
    // showing the line in the colour; a line without an x and a y term leaves the plane empty.
    MRidorevaGraph* getGraphEx(double height, double width, unsigned int colour, int xMin, int xMax, int yMin,
                               int yMax, int labelAxes, int drawGrid, int squareAspectRatio, int labelScale,
                               CString name) const;

    // Version 1, A, B, C as 32-bit values.
    void Serialize(CArchive& ar) override;

    long m_a = 0;
    long m_b = 0;
    long m_c = 0;

protected:
    // Divides out the common factor and makes A non-negative; true when the coefficients were negated.
    bool standardize();
    // Rational constants brought to whole numbers over their common denominator, then standardize().
    void standardize(const MExpression& a, const MExpression& b, const MExpression& c);
};

void swap(MLinearEquation& a, MLinearEquation& b);
// 0 to 90 degrees between the lines.
int angleBetween(const MLinearEquation& a, const MLinearEquation& b);

// A random line through two lattice points with coordinates from -range to range (range below 1 counts as
// 1), handed back in p1 and p2. axisChance is the percent chance of a horizontal or vertical line; with
// yIntercept set the first point lies on the y-axis.
MLinearEquation createRandomLine(MOrderedPair& p1, MOrderedPair& p2, int axisChance, int yIntercept, int range);
MLinearEquation createRandomLine(int axisChance, int yIntercept, int range);
// A non-zero quotient of whole numbers from -5 to 5, or with the percent chance 0 or the undefined 1/0.
MExpression getRandSlope(int specialChance);

enum MSystemKind {
    systemOneSolution = 25,
    systemSameLine = 30,
    systemNoSolution = 35,
};
// A random system of two lines with its kind (25, 30 or 35) and, for one solution, the solution point.
// The range is raised to 2 (3 with yIntercept) and the least angle kept within 0 to 90.
void createSystemOfEquations(MLinearEquation& line1, MLinearEquation& line2, int& kind, MOrderedPair& solution,
                             int noSolutionChance, int sameLineChance, int axisChance, int yIntercept, int range,
                             int leastAngle);
