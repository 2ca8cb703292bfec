#pragma once

#include "ridoreva/elements/MBezierFigure.h"

class MVector;

// A piece of an Archimedean spiral about the origin, the radius changing linearly with the angle travelled,
// built from cubic pieces of at most a quarter turn each so that it follows every affine map exactly. Equal
// radii give a circular arc of any sweep. Counter-clockwise when the start angle is below the end angle.
// Only the points are kept: a loaded spiral is not recomputed.
class MSpiral : public MBezierFigure
{
    VN_DECLARE_PERSISTENT(MSpiral)

public:
    explicit MSpiral(const CString& name = CString());
    MSpiral(double startAngle, double endAngle, double startRadius, double endRadius, const CString& name);
    // growth is the radius change per degree; the int only selects this form.
    MSpiral(double startAngle, double endAngle, double startRadius, double growth, int, const CString& name);
    MSpiral(const MSpiral& other) = default;
    MSpiral& operator=(const MSpiral& other) = default;

    // Replaces the curve. A negative radius, equal angles, a value that is not finite or a sweep of more
    // than 100 turns leave it as it was.
    void createSpiral(double startAngle, double endAngle, double startRadius, double endRadius);
    void createSpiral(double startAngle, double endAngle, double startRadius, double growth, int);

    // Shape and curve parts, then version 1.
    void Serialize(CArchive& ar) override;
};

// radius · (cos angle, sin angle), degrees.
MPoint getSpiralPoint(double radius, double angle);
// The direction of travel at the angle on a spiral whose radius changes by k per radian.
MVector getSpiralTangent(double k, double radius, double angle, int clockwise);
