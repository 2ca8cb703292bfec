#pragma once

#include "ridoreva/elements/MShape.h"

class MLineSegment;

// The circle as a figure: child 0 is the simple circle, followed by points, radii, diameters, tangents and
// labels. A figure built for the name N is the shape "N Group" and its parts take that name as prefix.
class MCircle : public MShape
{
    VN_DECLARE_PERSISTENT(MCircle)

public:
    // With a default simple circle.
    explicit MCircle(const CString& name = CString());
    MCircle(double x, double y, double radius, const CString& name);
    MCircle(const MPoint& centre, double radius, const CString& name);
    explicit MCircle(const MSimpleCircle& circle);
    MCircle(const MCircle& other);
    MCircle& operator=(const MCircle& other);

    // The shape record, then version 1; child 0 of a loaded figure must be a simple circle.
    void Serialize(CArchive& ar) override;

    bool isValid() const;
    // Child 0 when it is the primitive; null when none is (a construction's work took it away, leaving the
    // marks). Looked up each time, so removing children never leaves it dangling.
    MSimpleCircle* getBasicShape() const;
    // Without a circle the centre counts as (0, 0) and the radius as 0.
    MPoint getCirclePoint(double angle) const;
    // The clockwise tangency (as seen from the point) when which is non-zero; false from inside or on it.
    bool getPointOfTangency(MPoint from, MPoint& out, int which) const;
    // An empty name becomes "<figure> Left Tangency Line" (which non-zero) or "... Right Tangency Line".
    MLineSegment* addTangentLineFrom(const MPoint& from, int which, CString name);
    // An empty name becomes "<figure> Center".
    MPointElement* addPointAtCenter(CString name);
    MPointElement* addPointAt(double angle, CString name);
    MLineSegment* addRadiusSegment(double angle, CString name);
    // From the opposite point to the point at the angle.
    MLineSegment* addDiameterSegment(double angle, CString name);
    MLabel* labelCenter(const MLabel& label, MVector offset);
    // Beyond the circle point along the radius, or inside the circle.
    MLabel* labelCirclePoint(const MLabel& label, double angle, double distance, int mode, CString name);
    MLabel* labelOnInsideCirclePoint(const MLabel& label, double angle, double distance, int mode,
                                     CString name);
    // The circle point in the direction of toward as seen from the centre.
    MLabel* labelCirclePoint(const MLabel& label, MPoint toward, double distance, int mode, CString name);

private:
    MPoint centre() const;
};
