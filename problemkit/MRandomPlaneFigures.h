#pragma once

#include "core/CString.h"

class MAngle;
class MCircle;
class MPoint;
class MPolygon;
class MRectangle;
class MShape;
class MSimpleCircle;
class MSquare;
class MTriangle;

// Random and stock plane figures that generators build their diagrams from. Every figure is new and the
// caller's. Sizes come from one draw: step * s, s from minimum / step to maximum / step (a step below 2 is
// 1), never 0; no draw when that range is a single value. The makers that retry stop after
// maxPlaneFigureTries rounds and return null, so that impossible limits fail instead of hanging.
constexpr int maxPlaneFigureTries = 2000;

// Two rays from the origin: name + " Angle Start Ray" along the x axis and name + " Angle End Ray" turned
// counter-clockwise by measure degrees, both of the given length.
MShape* createAngle(double measure, double length, CString name);
// Side 3 the base along the x axis; no angle below margin or above 180 - margin.
MTriangle* createRandomTriangle(int minimum, int maximum, int step, CString name, double margin);
// Height first, then width.
MRectangle* createRandomRectangle(int minimum, int maximum, int step, CString name);
MSquare* createRandomSquare(int minimum, int maximum, int step, CString name);
// Side 1 runs up the y axis with length a; b, c and d follow and the figure closes at the origin. Null
// when one side exceeds the sum of the others or after 100 tries.
MPolygon* createRandQuadrilateral(double a, double b, double c, double d, CString name);
MPolygon* createRandQuadrilateral(int minimum, int maximum, int step, CString name);
// n vertices (at least 3) traced clockwise from the origin, sides never crossing, angles 15 to 165.
MPolygon* createRandomPolygon(int n, int minimum, int maximum, int step, CString name);
MPolygon* createRandomPolygonConvex(int n, int minimum, int maximum, int step, CString name);
MPolygon* createRandomPolygonConcave(int n, int minimum, int maximum, int step, CString name);
// The points where two circles meet: 0 (outputs untouched), 1 (both outputs the touching point) or 2.
int doIntersect(double x1, double y1, double r1, double x2, double y2, double r2, MPoint& first,
                MPoint& second);
int doIntersect(const MSimpleCircle& a, const MSimpleCircle& b, MPoint& first, MPoint& second);
int doIntersect(const MCircle& a, const MCircle& b, MPoint& first, MPoint& second);
// The largest of the angles that count rays from the vertex make around it; empty below two rays.
MAngle getLargestAngle(MPoint vertex, MPoint* points, int count);
