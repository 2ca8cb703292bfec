#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <vector>

// A polygon, filled with its style colour when fill is set.
class MSimplePolygon : public MRidorevaElement
{
public:
    MSimplePolygon(int fill, const CString& name)
        : MRidorevaElement(name)
        , m_fill(fill)
    {
    }

    void addPoint(const MPoint& point) { m_points.push_back(point); }
    int count() const { return int(m_points.size()); }

    void translate(double dx, double dy) override;
    MRidorevaElement* clone() const override { return new MSimplePolygon(*this); }
    Kind kind() const override { return Kind::polygon; }
    void draw(VnPainter* painter) override;
    CRect getOutputRect() const override;
    bool equals(const MRidorevaElement& other) const override;
    void serializeFields(CArchive& ar) override;

    int m_fill;
    std::vector<MPoint> m_points;
};
