#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

class MVector;

// A circular arc running counter-clockwise from m_startAngle to m_endAngle (degrees) about m_center. The
// angles are kept in normal form: start in (-180, 180], end in [start, start + 360); equal angles are an
// arc of no sweep, not a circle.
class MSimpleArc : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MSimpleArc)

public:
    explicit MSimpleArc(const CString& name = CString());
    // With minorArc set, a sweep of more than 180 degrees is replaced by the other arc between the same
    // directions.
    MSimpleArc(const MPoint& center, double radius, double startAngle, double endAngle, const CString& name,
               int minorArc);
    MSimpleArc(const MSimpleArc& other) = default;
    MSimpleArc& operator=(const MSimpleArc& other) = default;

    void getArcEndPoints(MPoint& start, MPoint& end) const;
    MVector getVectorToStart() const;
    MVector getVectorToEnd() const;
    double getLength() const;
    // Of the sector.
    double getArea() const;
    void standardizeArcAngles();
    // The complementary arc of the same circle.
    void swapStartAndEnd();

    // Element part, version 1, radius, start and end angle, centre record; angles are read as stored.
    void Serialize(CArchive& ar) override;
    using MRidorevaElement::translate;
    // The radius too; the angles stay (a negative factor gives a negative radius).
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    // Reverses the sense of travel, so the mirrored end point becomes the start.
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    // The end points are projected; centre and radius stay, the angles point at the projected ends.
    void apply3DTransform(double depth, double angleX, double angleY) override;
    // No circular arc holds an affine image in general: the arc is left as it is.
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    // Not widened to the pen.
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // Sampled at the start direction and every whole degree after it up to the end, each sample rounded.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    // 17·start + 3·end - 19·radius, each rounded, modulo 2^32; the centre takes no part.
    unsigned int getSignature() const override;

    // Same angles exactly, centres within tolerance and the same radius.
    bool operator==(const MSimpleArc& other) const;
    bool operator!=(const MSimpleArc& other) const { return !(*this == other); }

    MPoint m_center;
    double m_radius = 0;
    double m_startAngle = 0;
    double m_endAngle = 0;

private:
    void setAnglesTowards(const MPoint& start, const MPoint& end);
};
