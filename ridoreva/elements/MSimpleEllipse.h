#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

// An ellipse held as a closed chain of four cubic Bezier quarters through 13 points: P0 the left end of the
// horizontal axis, P3 the top, P6 the right end, P9 the bottom, P12 back on P0 (clockwise with y up). Every
// transform moves the 13 points, so a turned, skewed or tilted ellipse stays the exact image of the curve.
class MSimpleEllipse : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MSimpleEllipse)

public:
    // All 13 points at (0, 0).
    explicit MSimpleEllipse(const CString& name = CString());
    // The height comes before the width; equal axes give a circle.
    MSimpleEllipse(const MPoint& center, double height, double width, const CString& name);
    MSimpleEllipse(const MSimpleEllipse& other) = default;
    MSimpleEllipse& operator=(const MSimpleEllipse& other) = default;

    // Element part, version 1, the 13 points.
    void Serialize(CArchive& ar) override;
    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    // A native ellipse only while an online export runs and the ellipse is a circle or lies along the
    // axes; otherwise the stroked curve.
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // The sampled box of the four quarters, edges rounded; inked widens by half the thickness.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    // From the centre on the unit grid and the two axes rounded.
    unsigned int getSignature() const override;

    // The lengths of the chords P0-P6 and P3-P9: after a turn the axes, not the box.
    double getWidth() const;
    double getHeight() const;
    // The mean of P0, P3, P6 and P9.
    MPoint getCenter() const;
    // Where a line from p touches quarter 1 (upper right) to 4 (lower right), numbered as the quadrants;
    // another number answers false and leaves the outputs alone.
    bool getPointOfTangency(int quarter, MPoint p, MPoint& touch, double& error) const;
    // Point by point in the same order: the same curve traced from another start is unequal.
    bool operator==(const MSimpleEllipse& other) const;
    bool operator!=(const MSimpleEllipse& other) const { return !(*this == other); }

    static constexpr int pointCount = 13;
    MPoint m_points[pointCount];

private:
    template <class Map>
    void mapPoints(Map map);
};
