#pragma once

#include "core/CObject.h"

class MPoint;

// A displacement in drawing units. Components compare within the shared tolerance.
class MVector : public CObject
{
    VN_DECLARE_PERSISTENT(MVector)

public:
    MVector() = default;
    MVector(double x, double y)
        : x(x)
        , y(y)
    {
    }
    explicit MVector(const MPoint& point);
    MVector(const MVector& other) = default;
    // From a to b.
    MVector(const MPoint& a, const MPoint& b);
    // The unit vector in the direction, degrees counter-clockwise; 90 and -90 are exact. Explicit so that a
    // colour or a count can never silently become a direction.
    explicit MVector(double degrees);
    MVector& operator=(const MVector& other) = default;

    void setVector(double newX, double newY)
    {
        x = newX;
        y = newY;
    }
    bool operator==(const MVector& other) const;
    bool operator!=(const MVector& other) const { return !(*this == other); }
    MVector operator+(const MVector& v) const { return MVector(x + v.x, y + v.y); }
    MVector operator-(const MVector& v) const { return MVector(x - v.x, y - v.y); }
    MVector operator*(double k) const { return MVector(x * k, y * k); }
    MVector operator-() const { return MVector(-x, -y); }
    // Dividing by (tolerantly) zero leaves the vector as it is.
    MVector operator/(double k) const;
    MVector& operator+=(const MVector& v);
    MVector& operator-=(const MVector& v);
    MVector& operator*=(double k);
    MVector& operator/=(double k);

    double norm() const;
    // Degrees in [-180, 180]; 0 for the zero vector.
    double getAngle() const;
    // The zero vector for a vector of (tolerantly) zero length.
    MVector asUnitVector() const;
    // A copy turned counter-clockwise about the origin.
    MVector rotate(double degrees) const;

    // Version 1, x, y, as points are stored.
    void Serialize(CArchive& ar) override;

    double x = 0;
    double y = 0;
};

// The unsigned smaller angle between the two directions, 0 to 180 degrees.
double angleBetween(const MVector& u, const MVector& v);
