#pragma once

#include "math/typeset/MMathList.h"
#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

class MMathObject;

// Typeset content placed at an anchor. The flags place the content's box relative to the anchor: 8 the
// anchor at the top, 0x20 at the bottom, 0x40 at the vertical centre, else at the baseline; 2 at the
// right, 4 at the horizontal centre, else at the left.
class MLabel : public MRidorevaElement
{
public:
    MLabel(const MMathList& content, MPoint anchor, int alignFlags, const CString& name);
    MLabel(const MMathObject& content, MPoint anchor, int alignFlags, const CString& name);

    void translate(double dx, double dy) override;
    MRidorevaElement* clone() const override { return new MLabel(*this); }
    Kind kind() const override { return Kind::label; }
    void draw(VnPainter* painter) override;
    CRect getOutputRect() const override;
    bool equals(const MRidorevaElement& other) const override;
    void serializeFields(CArchive& ar) override;
    CString vnDescribe(int level) const override;
    void passDownColor(unsigned colour, const unsigned* exceptColour, int keepAlpha) override;

    // The left end of the content's baseline.
    MPoint baselineStart() const;

    // Measuring caches the size inside the list.
    mutable MMathList m_content;
    MPoint m_anchor;
    int m_alignFlags;
};
