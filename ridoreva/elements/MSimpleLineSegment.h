#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

// A named straight segment.
class MSimpleLineSegment : public MRidorevaElement
{
public:
    MSimpleLineSegment(const MPoint& from, const MPoint& to, const CString& name)
        : MRidorevaElement(name)
        , m_p1(from)
        , m_p2(to)
    {
    }
    MSimpleLineSegment(double x1, double y1, double x2, double y2, const CString& name)
        : MSimpleLineSegment(MPoint(x1, y1), MPoint(x2, y2), name)
    {
    }

    void translate(double dx, double dy) override;
    MRidorevaElement* clone() const override { return new MSimpleLineSegment(*this); }
    Kind kind() const override { return Kind::segment; }
    void draw(VnPainter* painter) override;
    CRect getOutputRect() const override;
    bool equals(const MRidorevaElement& other) const override;
    void serializeFields(CArchive& ar) override;

    MPoint m_p1;
    MPoint m_p2;
};
