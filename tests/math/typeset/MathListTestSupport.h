/*
 * Test figures for the math list tests: one has a size set by hand, and its subclass also counts
 * how often it is measured. Both go through the same outputFigure, which always returns the size
 * and draws or moves the origin only when it isn't merely measuring.
 */
#pragma once

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "math/typeset/MMathFigure.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "output/VnPainter.h"

// A picture of fixed size standing in for the figures, planes and number lines of the layers above.
class FakeFigure : public MMathFigure
{
public:
    FakeFigure(int type, long width, long height)
        : m_type(type)
        , m_width(width)
        , m_height(height)
    {
    }
    int mathObjectType() const override { return m_type; }
    MMathFigure* cloneFigure() const override { return new FakeFigure(*this); }
    bool equalsFigure(const MMathFigure& other) const override
    {
        // The cast gives null for a figure of another class, which then compares unequal. Type and
        // red mark are left out of the comparison.
        const auto* fake = dynamic_cast<const FakeFigure*>(&other);
        return fake && fake->m_width == m_width && fake->m_height == m_height;
    }
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override
    {
        if (!measureOnly) {
            painter->drawRect(QRect(origin.x, origin.y, int(m_width), -int(m_height)));
            // Just the shape type moves the origin on, by its own width; with other types the
            // origin stays put.
            if (m_type == MMathObject::shapeType)
                origin.x += int(m_width);
        }
        // The third value is a quarter of the height in whole numbers: 100 gives 25.
        return MTextSize(m_width, m_height, m_height / 4);
    }
    void Serialize(CArchive& ar) override
    {
        // The type isn't archived, so a figure must be built with its type before it is loaded.
        if (ar.IsStoring())
            ar << m_width << m_height;
        else
            ar >> m_width >> m_height;
    }
    void changeToRed() override { m_red = true; }

    int m_type;
    long m_width;
    long m_height;
    bool m_red = false;
};

inline MMathFigure* makeFakeFigure(int type)
{
    return new FakeFigure(type, 0, 0);
}

// Counts the objects a list measures: the measure test needs to see that a cached size touches none.
class CountingFigure : public FakeFigure
{
public:
    // Clones share this counter, so it must outlive them all.
    explicit CountingFigure(int* calls)
        : FakeFigure(MMathObject::shapeType, 100, 100)
        , m_calls(calls)
    {
    }
    MMathFigure* cloneFigure() const override { return new CountingFigure(*this); }
    MTextSize outputFigure(VnPainter* painter, CPoint& origin, int measureOnly) override
    {
        ++*m_calls;
        return FakeFigure::outputFigure(painter, origin, measureOnly);
    }

private:
    int* m_calls;
};
