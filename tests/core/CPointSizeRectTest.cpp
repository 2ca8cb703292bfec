#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"
#include "core/VnPointF.h"
#include "core/VnRectF.h"
#include "core/VnSize.h"

#include <QtCore/QMargins>
#include <QtCore/QPoint>
#include <QtCore/QPointF>
#include <QtCore/QRect>
#include <QtCore/QRectF>
#include <QtCore/QSize>

#include <gtest/gtest.h>

#include <climits>

namespace {

TEST(CPoint, ArithmeticAndConversions)
{
    CPoint p(3, -4);
    EXPECT_EQ(-p, CPoint(-3, 4));
    EXPECT_EQ(p + CPoint(1, 1), CPoint(4, -3));
    EXPECT_EQ(p - CPoint(1, 1), CPoint(2, -5));
    p += CPoint(10, 10);
    EXPECT_EQ(p, CPoint(13, 6));
    p -= CPoint(3, 6);
    EXPECT_EQ(p, CPoint(10, 0));
    p.SetPoint(-7, 8);
    EXPECT_EQ(QPoint(p), QPoint(-7, 8));
    EXPECT_EQ(QPointF(p), QPointF(-7.0, 8.0));
    EXPECT_EQ(vn::PointF(p), vn::PointF(-7.0, 8.0));
    EXPECT_EQ(CPoint(QPoint(5, 6)), CPoint(5, 6));
    EXPECT_EQ(CPoint(), CPoint(0, 0));
}

TEST(CPoint, ArithmeticWrapsAtTheLimits)
{
    EXPECT_EQ(CPoint(INT_MAX, 0) + CPoint(1, 0), CPoint(INT_MIN, 0));
    EXPECT_EQ(CPoint(0, INT_MIN) - CPoint(0, 1), CPoint(0, INT_MAX));
    EXPECT_EQ(-CPoint(INT_MIN, 1), CPoint(INT_MIN, -1));
}

TEST(CSize, Conversions)
{
    CSize s(12240, 15840);
    EXPECT_EQ(QSize(s), QSize(12240, 15840));
    EXPECT_EQ(vn::Size(s), vn::Size(12240, 15840));
    s.SetSize(-1, 2);
    EXPECT_EQ(s.cx, -1);
    EXPECT_EQ(s.cy, 2);
    EXPECT_EQ(CSize(QSize(3, 4)), CSize(3, 4));
    EXPECT_EQ(CSize(), CSize(0, 0));
}

TEST(CRect, PointTests)
{
    struct Row
    {
        const char* name;
        CRect rect;
        CPoint point;
        bool inRect;
        bool inNormalized;
    };
    const Row rows[] = {
        {"corner", CRect(0, 0, 10, 10), CPoint(0, 0), true, true},
        {"last inner point", CRect(0, 0, 10, 10), CPoint(9, 9), true, true},
        {"right edge", CRect(0, 0, 10, 10), CPoint(10, 5), false, false},
        {"bottom edge", CRect(0, 0, 10, 10), CPoint(5, 10), false, false},
        {"left of it", CRect(0, 0, 10, 10), CPoint(-1, 5), false, false},
        {"reversed, low corner", CRect(10, 10, 0, 0), CPoint(0, 0), false, true},
        {"reversed, high corner", CRect(10, 10, 0, 0), CPoint(10, 10), false, false},
        {"reversed on one axis", CRect(0, 10, 10, 0), CPoint(5, 5), false, true},
        {"empty", CRect(3, 3, 3, 8), CPoint(3, 4), false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.rect.PtInRect(row.point), row.inRect);
        const CRect before = row.rect;
        EXPECT_EQ(row.rect.PtInNormalizedRect(row.point), row.inNormalized);
        EXPECT_EQ(row.rect, before);
    }
}

TEST(CRect, Centres)
{
    struct Row
    {
        const char* name;
        int low;
        int high;
        int centre;
    };
    const Row rows[] = {
        {"half up", 0, 5, 3},
        {"half away from zero below zero", -5, 0, -3},
        {"exact", 1, 3, 2},
        {"reversed", 5, 0, 3},
        {"sum beyond 32 bits", INT_MAX, INT_MAX, INT_MAX},
        {"most negative", INT_MIN, INT_MIN, INT_MIN},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CRect(row.low, 0, row.high, 0).xCenter(), row.centre);
        EXPECT_EQ(CRect(0, row.low, 0, row.high).yCenter(), row.centre);
    }
}

TEST(CRect, NormalizeAndOffset)
{
    CRect r(10, 2, 4, 8);
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(4, 2, 10, 8));
    r.SetRect(0, 9, 1, 3);
    r.NormalizeRect();
    EXPECT_EQ(r, CRect(0, 3, 1, 9));
    r.OffsetRect(5, -3);
    EXPECT_EQ(r, CRect(5, 0, 6, 6));
    r.OffsetRect(CPoint(-5, 1));
    EXPECT_EQ(r, CRect(0, 1, 1, 7));
    EXPECT_NE(r, CRect(0, 1, 1, 8));
    EXPECT_EQ(CRect(), CRect(0, 0, 0, 0));
}

TEST(CRect, Conversions)
{
    const CRect r(0, 0, 10, 20);
    const QRect q = r;
    EXPECT_EQ(q.width(), 10);
    EXPECT_EQ(q.height(), 20);
    EXPECT_EQ(q.bottomRight(), QPoint(9, 19));
    EXPECT_EQ(QRectF(r), QRectF(0, 0, 10, 20));
    EXPECT_EQ(vn::RectF(r), vn::RectF(0, 0, 10, 20));
    EXPECT_EQ(QMargins(CRect(1, 2, 3, 4)), QMargins(1, 2, 3, 4));

    EXPECT_EQ(QRect(CRect(5, 5, 5, 9)).width(), 0);
    EXPECT_EQ(QRectF(CRect(8, 1, 2, 0)), QRectF(8, 1, -6, -1));
    // Extents that do not fit in 32 bits are still right as doubles.
    EXPECT_EQ(vn::RectF(CRect(INT_MIN, 0, INT_MAX, 0)).width, 4294967295.0);
}

} // namespace
