#pragma once

// A point in drawing units (twips, x to the right, y up).
class MPoint
{
public:
    MPoint() = default;
    MPoint(double x, double y)
        : x(x)
        , y(y)
    {
    }

    double x = 0;
    double y = 0;
};

// The Euclidean distance.
double dist(const MPoint& p, const MPoint& q);

// Heron's formula on the three side lengths; 0 for a degenerate triangle.
double getTriangleArea(const MPoint& p, const MPoint& q, const MPoint& r);
