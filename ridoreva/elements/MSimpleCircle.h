#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

// A circle outline (never filled) about m_center. Transforms other than scaling move the centre only.
class MSimpleCircle : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MSimpleCircle)

public:
    explicit MSimpleCircle(const CString& name = CString());
    MSimpleCircle(double x, double y, double radius, const CString& name);
    MSimpleCircle(const MPoint& center, double radius, const CString& name);
    MSimpleCircle(const MSimpleCircle& other) = default;
    MSimpleCircle& operator=(const MSimpleCircle& other) = default;

    double getCircumference() const;
    double getArea() const;
    // Where a tangent from the outside point touches; the clockwise one of the two on request. False, touch
    // untouched, for a point not outside.
    bool getPointOfTangency(MPoint p, MPoint& touch, int clockwise) const;

    // Element part, version 1, radius, centre record.
    void Serialize(CArchive& ar) override;
    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    // Never drawn smaller than its own stroke.
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // inked widens the box by half the thickness.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    // The centre snapped to whole units and the rounded radius: x·1710003 + y·913 + r, low 32 bits.
    unsigned int getSignature() const override;

    // Radii exactly equal, centres within tolerance.
    bool operator==(const MSimpleCircle& other) const;
    bool operator!=(const MSimpleCircle& other) const { return !(*this == other); }

    MPoint m_center;
    double m_radius = 0;
};
