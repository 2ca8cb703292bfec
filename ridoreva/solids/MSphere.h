#pragma once

#include "ridoreva/elements/MShape.h"

class MLabel;
class MLineSegment;
class MPointElement;
class MSimpleEllipse;

// The drawn sphere: child 0 its outline circle ("<name> Outline"), child 1 its equator seen at the tilt, a
// flat dashed grey ellipse ("<name> Ring", no perspective). Radius and diameter segments, leader curves and
// labels are appended after them. A sphere without the ring (name-only constructor, factory, damaged
// record) measures nothing: the operations answer null.
class MSphere : public MShape
{
    VN_DECLARE_PERSISTENT(MSphere)

public:
    explicit MSphere(const CString& name = CString());
    // A tilt of 0 draws one from 50 to 80.
    MSphere(double radius, double tiltX, const CString& name);
    MSphere(const MSphere& other);
    MSphere& operator=(const MSphere& other);

    // The shape record, version 1, radius, tiltX.
    void Serialize(CArchive& ar) override;

    double getRadius() const { return m_radius; }
    double getTiltX() const { return m_tiltX; }
    // Child 1 when it is an ellipse.
    MSimpleEllipse* getRing() const;

    // Dashed red segments in the ring: centre to right end, left end to right end; "<name> Radius" and
    // "<name> Diameter" when the name is empty.
    MLineSegment* addRadius(CString name);
    MLineSegment* addDiameter(CString name);
    // A dot at the ring's centre ("<name> Center Point" when empty), not appended: the caller owns it.
    MPointElement* markCenter(CString name);
    // The segment, and a copy of the label beside it or, when it does not fit inside the ring, on a leader.
    MLabel* drawAndLabelRadius(MLabel label);
    MLabel* drawAndLabelDiameter(MLabel label);

private:
    MLabel* drawAndLabelMeasure(bool diameter, const MLabel& label);

    double m_radius = 0;
    double m_tiltX = 0;
};
