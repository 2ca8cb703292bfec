#pragma once

#include "ridoreva/elements/MShape.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

// What the cylinder and the cone share: a height, a radius and the tilt of the base circle, whose drawn
// ellipse is child 0 ("<name> Base"), and the dashed red radius and diameter measured in it. It has no
// class record: each solid keeps its own. Without a base ellipse (name-only constructor, factory, damaged
// record) nothing is measured and the operations answer null.
class MCircularSolid : public MShape
{
public:
    // The shape record, version 1, height, radius, tiltX.
    void Serialize(CArchive& ar) override;

    double getHeight() const { return m_height; }
    double getRadius() const { return m_radius; }
    double getTiltX() const { return m_tiltX; }
    // Child 0 when it is an ellipse.
    MSimpleEllipse* getBase() const;

    // Centre to right end, left end to right end; "<name> Radius" and "<name> Diameter" when the name is
    // empty.
    MLineSegment* addRadius(CString name);
    MLineSegment* addDiameter(CString name);
    // The segment, and a copy of the label beside it or, when it does not fit inside the base, on a leader.
    MLabel* drawAndLabelRadius(MLabel label);
    MLabel* drawAndLabelDiameter(MLabel label);

protected:
    explicit MCircularSolid(const CString& name);
    // Stores the measures; a tilt of 0 draws one from 50 to 80. Builds nothing.
    MCircularSolid(double height, double radius, double tiltX, const CString& name);
    // The empty name, then assignment.
    MCircularSolid(const MCircularSolid& other);
    MCircularSolid& operator=(const MCircularSolid& other);

    // The base circle about the origin turned by the tilt in perspective, named "<name> Base".
    MSimpleEllipse* newTiltedBase() const;

    double m_height = 0;
    double m_radius = 0;
    double m_tiltX = 0;

private:
    MLabel* drawAndLabelMeasure(bool diameter, const MLabel& label);
};
