#pragma once

#include "ridoreva/elements/MPoint.h"
#include "ridoreva/elements/MRidorevaElement.h"

class MOrderedPair;

// The dot of every figure: a filled disc at a point whose diameter is the style thickness (72 by default),
// without an outline. The line-thickness preference does not apply to dots.
class MPointElement : public MRidorevaElement
{
    VN_DECLARE_PERSISTENT(MPointElement)

public:
    explicit MPointElement(const CString& name = CString());
    MPointElement(double x, double y, const CString& name);
    MPointElement(const MPoint& point, const CString& name);
    // At the pair's decimal values; at (0, 0) when either is not a number.
    MPointElement(const MOrderedPair& pair, const CString& name);
    MPointElement(const MPointElement& other) = default;
    MPointElement& operator=(const MPointElement& other) = default;

    operator MPoint() const { return m_point; }

    // Element part, version 1, the point record.
    void Serialize(CArchive& ar) override;
    using MRidorevaElement::translate;
    void scale(double factor) override;
    void rotate(MPoint centre, double degrees) override;
    void translate(double dx, double dy) override;
    void reflectAcross(const MSimpleLineSegment& mirror) override;
    void apply3DTransform(double depth, double angleX, double angleY) override;
    void applyAffineTransformation(const MVector& u, const MVector& v) override;
    // The size is (w, w) with w = 2·((thickness - 1) / 2) + 1, the box of getOutputExtents.
    CSize PDOutputOrigin(VnPainter* painter, const CPoint& origin, int measureOnly) override;
    // The truncated point ± (thickness - 1) / 2; always true.
    bool getOutputExtents(CPoint origin, int& minX, int& maxX, int& minY, int& maxY,
                          int inked) const override;
    // The point snapped to whole units, x·190000 + y·3, low 32 bits.
    unsigned int getSignature() const override;

    // The points within tolerance; name and style are not compared.
    bool operator==(const MPointElement& other) const { return m_point == other.m_point; }
    bool operator!=(const MPointElement& other) const { return !(*this == other); }

    MPoint m_point;

private:
    void initDotStyle();
};
