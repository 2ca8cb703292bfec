#pragma once

#include "math/objects/MExpVectorBase.h"

class MLineSegment;
class MMathList;
class MPoint;
class MVector;

// A vector of two components. It keeps the drawing points of its tail and tip, which are copied but not
// archived. What needs figures or the kit (the drawn arrow, the direction angle, the plane vector) is
// defined with the figures, above math.
class MExpVector2D : public MExpVectorBase
{
    VN_DECLARE_PERSISTENT(MExpVector2D)

public:
    // Components 0 and 0, both points at the origin.
    MExpVector2D();
    // The tip at the numeric values of the components (the origin where they have none).
    MExpVector2D(const MExpression& a, const MExpression& b);
    ~MExpVector2D() override;

    // Version 1 and the component matrix; read back, both points are at the origin.
    void Serialize(CArchive& ar) override;

    double tipX() const { return m_tipX; }
    double tipY() const { return m_tipY; }

    // (x, y) from the components' numeric values; the zero vector, ok false, when either has none.
    MVector toMVector(bool* ok = nullptr) const;
    // The components over the magnitude, simplified.
    MExpVector2D asUnitVector() const;
    // A new blue arrow named "Vector" (the caller owns it): from p1 to p2, or, when both are the origin,
    // along the vector scaled to lengthFactor x 1000.
    MLineSegment* drawVector(double lengthFactor, MPoint p1, MPoint p2, double thicknessFactor);
    // The direction in degrees from 0 up to 360, to the hundredth, with the degree sign.
    MMathList getAngle() const;

    MExpVector2D operator+(const MExpVector2D& other) const;
    MExpVector2D operator-(const MExpVector2D& other) const;
    MExpVector2D operator*(const MExpression& factor) const;
    MExpVector2D& operator+=(const MExpVector2D& other);
    MExpVector2D& operator*=(const MExpression& factor);

private:
    double m_tipX = 0;
    double m_tipY = 0;
    // The tail is always the origin.
    double m_tailX = 0;
    double m_tailY = 0;
};

MExpVector2D operator*(const MExpression& factor, const MExpVector2D& v);
