#pragma once

#include "ridoreva/solids/MCircularSolid.h"

class MLabel;
class MLineSegment;
class MSimpleEllipse;

// The drawn right circular cone: child 0 the base ellipse ("<name> Base", the circle tilted in
// perspective), child 1 the left outline ("<name> Left Side") from the base's left silhouette point up to
// the projected apex, child 2 the right outline ("<name> Right Side") from the apex down to its mirror
// point. Measures, leaders and labels are appended after them. A cone without those children (name-only
// constructor, factory, damaged record) measures nothing: its adding and labelling operations answer null.
class MCone : public MCircularSolid
{
    VN_DECLARE_PERSISTENT(MCone)

public:
    explicit MCone(const CString& name = CString());
    // A tilt of 0 draws one from 50 to 80.
    MCone(double height, double radius, double tiltX, const CString& name);
    MCone(const MCone& other) = default;
    MCone& operator=(const MCone& other) = default;

    // The apex (the end of the left outline) and the base's centre; the origin when missing.
    MPoint getTop() const;
    MPoint getFoot() const;
    // A dashed red segment from the foot to the apex ("<name> Altitude" when the name is empty), with a
    // right-angle bracket laid into the base's plane ("<altitude name> Bracket") when asked.
    MLineSegment* addAltitude(int withBracket, double bracketSize, CString name);
    // The apex falls within the base's box: seen so steeply that the drawing misleads.
    bool topIsVisible() const;
    // Outside the left outline, 0.4 of the way up.
    MLabel* labelSlantHeight(const MLabel& label);
    // The altitude with its bracket, the label on a leader to its right.
    MLabel* drawAndLabelAltitude(const MLabel& label);

    // A new net the caller owns: the sector of radius s (the slant height) and angle 360 r / s about (s, 0),
    // symmetric about the -x direction with its arc through the origin, and the base circle touching the
    // arc's middle from outside (placement 1: a random point of the arc). outline, when given, receives an
    // unlabelled copy. Null, outline untouched, without a positive slant height and radius.
    MShape* drawNet(MLabel radiusLabel, MLabel diameterLabel, MLabel slantHeightLabel, int placement,
                    MShape** outline) const;
};
