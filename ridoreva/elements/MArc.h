#pragma once

#include "ridoreva/elements/MShape.h"

class MLineSegment;

// The arc as a figure: child 0 is the simple arc, followed by its arrowheads and radii. A figure built for
// the name N is the shape "N Group" and its parts take that name as prefix.
class MArc : public MShape
{
    VN_DECLARE_PERSISTENT(MArc)

public:
    // With a default simple arc.
    explicit MArc(const CString& name = CString());
    MArc(const MPoint& centre, double radius, double start, double end, int minor, const CString& name);
    explicit MArc(const MSimpleArc& arc);
    MArc(const MArc& other);
    MArc& operator=(const MArc& other);

    // The shape record, then version 1; child 0 of a loaded figure must be a simple arc.
    void Serialize(CArchive& ar) override;

    bool isValid() const;
    // Child 0 when it is the primitive; null when none is (a construction's work took it away, leaving the
    // marks). Looked up each time, so removing children never leaves it dangling.
    MSimpleArc* getBasicShape() const;
    // Tips on the ends, pointing out of the arc along its tangents; null without an arc.
    MSimplePolygon* addOutwardArrowAtStart(double size);
    MSimplePolygon* addOutwardArrowAtEnd(double size);
    // The radii to the ends.
    MLineSegment* addSegmentToStart();
    MLineSegment* addSegmentToEnd();
};
