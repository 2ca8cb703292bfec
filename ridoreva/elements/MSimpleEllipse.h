#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

// An axis-parallel ellipse outline given by its centre and full width and height. Turning moves the centre
// only.
class MSimpleEllipse : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MSimpleEllipse)

public:
    MSimpleEllipse(const MPoint& centre = MPoint(), double width = 0, double height = 0,
                   const CString& name = CString());
    MSimpleEllipse(const MSimpleEllipse& other) = default;
    MSimpleEllipse& operator=(const MSimpleEllipse& other) = default;

    // Element part, version 1, centre, width, height.
    void Serialize(CArchive& ar) override;
    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // inked widens the box by half the line thickness.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    bool operator==(const MSimpleEllipse& other) const;

    MPoint m_centre;
    double m_width;
    double m_height;
};
