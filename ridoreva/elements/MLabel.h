#pragma once

#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"
#include "ridoreva/elements/MVector.h"

class MMathObject;

// The text of a diagram: a math list placed relative to an anchor. The alignment flags say where the anchor
// lies on the text: 1 left end, 2 right end, 4 horizontal centre, 8 top, 16 baseline, 32 bottom, 64 vertical
// middle; 68 centres the text on the anchor, and 128 alone is flow mode, in which the text box is centred on
// the flow centre worked out from the alignment vector. A label can be turned about its anchor and locked to
// a point, so that scaling keeps its distance from that point.
class MLabel : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MLabel)

public:
    // Empty, at (0, 0), flags 68.
    MLabel();
    MLabel(MPoint anchor, int flags, const CString& name);
    // Plain 8-point Arial text.
    MLabel(const char* text, MPoint anchor, int flags, const CString& name);
    MLabel(const CString& text, MPoint anchor, int flags, const CString& name);
    MLabel(const MMathObject& object, MPoint anchor, int flags, const CString& name);
    MLabel(const MMathList& list, MPoint anchor, int flags, const CString& name);
    // The flags chosen from the direction from the anchor towards the text.
    MLabel(const MMathObject& object, MPoint anchor, const MVector& direction, const CString& name);
    MLabel(const MMathList& list, MPoint anchor, const MVector& direction, const CString& name);
    MLabel(const MLabel& other) = default;
    MLabel& operator=(const MLabel& other) = default;

    // Element part, version (3 with a rotation, else 2), flags, flow centre, anchor, content, vector,
    // locked, lock point, rotation.
    void Serialize(CArchive& ar) override;
    CString vnDescribe(int flag) const override;
    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // inked: the box of the inked pixels where the text is drawn (placed by the typeset size).
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    // The anchor snapped to the unit grid, x·321010 + y, exclusive-or the content's signature.
    unsigned int getSignature() const override;
    QList<MExpression*> collectExpressions() const override;

    // Sets the flags and clears the alignment vector.
    void setTextAlign(int flags);
    // Chooses the flags from the direction (in flow mode only moves the flow centre).
    void setTextAlign(double angle);
    void setAlignmentVector(const MVector& v);
    void recalcFlowCenter(double angle);
    // Along the unit alignment vector; nothing without a vector.
    void moveAwayFromOutputPoint(double distance);
    // Placed off a point along the unit direction u by a mode character: '2' keeps the alignment, anchors
    // at distance kept and points the alignment vector along u; '-' centres the box (flags 68) at distance
    // centred plus the half diagonal; any other mode flows (flags 128) from distance flowing along u.
    void placeByMode(const MPoint& from, const MVector& u, int mode, double kept, double centred,
                     double flowing);
    // Half the diagonal of the box.
    double getHalfDiagonal() const;
    void lockToPoint(MPoint p);
    void lockToPoint() { lockToPoint(m_anchor); }

    // The left end of the baseline for content of that size.
    MPoint getLeftBaselinePosition(const MTextSize& size) const;
    bool isRoughlySquare() const;
    // To the nearest of the box's corners and edge midpoints.
    double getDistanceTo(MPoint p) const;
    // Whether the segment crosses an edge of the box; a segment wholly inside does not count.
    bool intersects(const MSimpleLineSegment* segment, int inked) const;

    // Recolours the text (0x00BBGGRR): fancy runs, vertical lists and every other object.
    void passDownColor(unsigned int colour);
    bool containsIllegalExpression() const { return m_content.containsIllegalExpression(); }
    bool getMaxValue(double& value) const { return m_content.getMaxValue(value); }
    void resetSizeData() { m_content.resetSizeData(1); }

    // Anchors within tolerance and equal contents.
    bool operator==(const MLabel& other) const;
    bool operator!=(const MLabel& other) const { return !(*this == other); }

    // Measuring caches sizes inside the list.
    mutable MMathList m_content;
    MPoint m_anchor;
    MPoint m_flowCenter;
    int m_textAlign = 68;
    MPoint m_lockPoint;
    int m_locked = 0;
    int m_rotation = 0;
    MVector m_alignmentVector;

private:
    MTextSize contentSize() const;
    MPoint turningCentre() const;
};

void swap(MLabel& a, MLabel& b);
