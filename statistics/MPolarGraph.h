#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MShape.h"

class MEquation;
class MExpression;
class MLineSegment;
class MPointElement;
class MRealInterval;
class MShape;
class MSimpleLineSegment;
class MSimplePolyLine;

// A polar coordinate grid as a figure: concentric circles at a regular spacing, 24 radii every 15 degrees
// with angle labels, and the radius values along the polar axis. Points (r, θ in degrees), Cartesian
// segments and curves are then placed on it in the same units (twips, y up, centred on the origin). It has
// no class record of its own and archives as a plain shape; the fields are public and not stored.
class MPolarGraph : public MShape
{
public:
    explicit MPolarGraph(const CString& name = CString());
    ~MPolarGraph() override;

    // Computes maxRadius and scale and appends the grid; nothing is drawn (and maxRadius stays 0) for a
    // range below 2 or a spacing wider than half the range.
    void drawGraph();
    // The circle spacing in graph units for halfSize twips across halfRange units; also as an exact tick.
    static double getTickRes(double halfSize, double halfRange, MExpression& tick, int wholeOnly);
    // One styled radius; the caller owns it.
    MLineSegment* createPolarGraphRadius(int length, int angle) const;
    // (r, θ in degrees) to drawing units.
    MPoint convertToRidorevaCoordinates(const MPoint& polar) const;
    MPoint convertToRidorevaCoordinatesXY(const MPoint& xy) const;
    // Take ownership; the point holds (r, θ degrees), the segment Cartesian graph units. Before a grid was
    // drawn they are deleted and null is returned.
    MPointElement* addGraphElement(MPointElement* p);
    MSimpleLineSegment* addGraphElement(MSimpleLineSegment* s);
    bool isDrawn() const { return maxRadius > 0 && scale > 0; }

    // Curves (MPolarGraph_curves.cpp), each a shape "Curve" of polylines "Section 1", "Section 2", ... that the
    // graph owns. A line through the pole for θ = c, tan θ = c or cot θ = c; r = f or r² = f over [1, 360];
    // null for any other left side or before a grid was drawn.
    MShape* addGraphElement(const MEquation& equation, unsigned int colour);
    // With angleLine, f is the angle of a line through the pole. A domain spans at most 3600 degrees.
    MShape* addGraphElement(const MExpression& f, const MRealInterval& domain, bool angleLine, unsigned int colour);
    // Adaptive sections (null when a section fails) and sections sampled every degree; the caller owns them.
    MShape* createGraphElementTovik(MExpression f, const MRealInterval& domain);
    MShape* createGraphElementRenik(MExpression f, const MRealInterval& domain);
    // Section searches in steps of step from from towards to, boundaries narrowed to 0.0001.
    bool nextGraphableValue(double& out, MExpression& f, char variable, double from, double to, double step);
    bool nextUngraphableValue(double& out, MExpression& f, char variable, double from, double to, double step);
    bool lastGraphableValue(double& out, MExpression& f, char variable, double from, double to, double step);
    MSimplePolyLine* adaptiveDrawCurveMinErrorBuild(MExpression f, char variable, double start, double end);

    bool showRadii = true;
    bool showRadiusLabels = true;
    // 90: angle labels in degrees; anything else: multiples of π.
    int angleUnits = 90;
    bool showMagnitudeLabels = true;
    bool showCircles = true;
    bool allowFractionalTicks = false;
    double size = 0;
    int range = 0;
    int maxRadius = 0;
    bool fitToWholeTicks = true;
    double scale = 0;

private:
    bool isGraphable(const MExpression& f, char variable, double theta) const;
    // The boundary within length of candidate, moving towards it by halves while test holds.
    double narrow(double candidate, double length, double direction, const MExpression& f, char variable,
                  bool wantGraphable) const;
    MShape* addPoleLine(double theta, unsigned int colour);
    // The first angle from from on whose graphability is wantGraphable, narrowed back over the last step.
    bool nextValueWhere(bool wantGraphable, double& out, const MExpression& f, char variable, double from,
                        double to, double step) const;
    // The grey of the grid lines by the line-thickness preference, within 0 to 255.
    static int greyLevel();
};
