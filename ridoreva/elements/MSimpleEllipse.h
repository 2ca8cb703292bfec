#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

// An axis-parallel ellipse outline given by its centre and full width and height.
class MSimpleEllipse : public MRidorevaElement
{
public:
    MSimpleEllipse(const MPoint& centre, double width, double height, const CString& name)
        : MRidorevaElement(name)
        , m_centre(centre)
        , m_width(width)
        , m_height(height)
    {
    }

    void translate(double dx, double dy) override;
    MRidorevaElement* clone() const override { return new MSimpleEllipse(*this); }
    Kind kind() const override { return Kind::ellipse; }
    void draw(VnPainter* painter) override;
    CRect getOutputRect() const override;
    bool equals(const MRidorevaElement& other) const override;
    void serializeFields(CArchive& ar) override;

    MPoint m_centre;
    double m_width;
    double m_height;
};
