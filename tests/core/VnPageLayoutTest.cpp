/*
 * Tests page geometry: full and paint rectangles, margin limits, and conversion of margins between
 * units and to pixels. Layouts are built from a page size, an orientation, margins, their unit and
 * minimum margins, then read back in several units. Qt's QPageLayout serves as a reference in the
 * layout's own unit, while converted values come from tables because the rounding differs. Layouts
 * without a valid page size are checked to give default rectangles and margins.
 */
#include "core/VnPageLayout.h"

#include <QtCore/QMarginsF>
#include <QtCore/QRectF>
#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

#include <gtest/gtest.h>

namespace {

using vn::MarginsF;
using vn::PageLayout;
using vn::PageSize;

// Margins and minimum are both in the given unit; by default they are millimetres with no lower
// limit.
PageLayout a4(int orientation, const MarginsF& margins, int units = PageSize::Millimeter,
              const MarginsF& minimum = MarginsF())
{
    return PageLayout(PageSize(PageSize::A4), orientation, margins, units, minimum);
}

TEST(VnPageLayout, Default)
{
    const PageLayout layout;
    EXPECT_FALSE(layout.isValid());
    EXPECT_EQ(layout.units(), int(PageSize::Point));
    EXPECT_EQ(layout.orientation(), PageLayout::Portrait);
    // The private accessor exposes the raw size of -1 by -1, while the public fullRect returns a
    // default rectangle for an invalid layout.
    EXPECT_EQ(layout.fullRectPrivate(), vn::RectF(0, 0, -1, -1));
    EXPECT_EQ(layout.fullRect(), vn::RectF());
    EXPECT_EQ(layout.paintRect(), vn::RectF());
    EXPECT_EQ(layout.margins(), MarginsF());
    EXPECT_EQ(layout.fullRectPixels(96), vn::Rect());
    EXPECT_EQ(layout.paintRectPixels(96), vn::Rect());
}

TEST(VnPageLayout, Rectangles)
{
    struct Row
    {
        const char* name;
        PageLayout layout;
        vn::RectF full;
        vn::RectF paint;
        vn::RectF paintPoints;
        vn::RectF paintInches;
    };
    // Each unit starts from its own page size, and margins are rounded to hundredths before they
    // are subtracted. A4 is 595 points wide and 10 mm become 28.35, so 595 - 2 * 28.35 = 538.3. In
    // inches 8.27 - 2 * 0.39 = 7.49, where converting the 190 mm directly would give 7.48.
    const Row rows[] = {
        {"A4 portrait, 10 mm",
         a4(PageLayout::Portrait, {10, 10, 10, 10}),
         {0, 0, 210, 297},
         {10, 10, 190, 277},
         {28.35, 28.35, 538.3, 785.3},
         {0.39, 0.39, 7.49, 10.91}},
        {"A4 landscape, 10 mm",
         a4(PageLayout::Landscape, {10, 10, 10, 10}),
         {0, 0, 297, 210},
         {10, 10, 277, 190},
         {28.35, 28.35, 785.3, 538.3},
         {0.39, 0.39, 10.91, 7.49}},
        {"uneven margins",
         a4(PageLayout::Portrait, {5, 20, 15, 30}),
         {0, 0, 210, 297},
         {5, 20, 190, 247},
         {14.18, 56.7, 538.3, 700.26},
         {0.2, 0.79, 7.48, 9.72}},
        {"Letter in inches, 1 inch",
         PageLayout(PageSize(PageSize::Letter), PageLayout::Portrait, {1, 1, 1, 1}, PageSize::Inch, {}),
         {0, 0, 8.5, 11},
         {1, 1, 6.5, 9},
         {72, 72, 468, 648},
         {1, 1, 6.5, 9}},
        {"no margins in points",
         PageLayout(PageSize(PageSize::A5), PageLayout::Portrait, {}, PageSize::Point, {}),
         {0, 0, 420, 595},
         {0, 0, 420, 595},
         {0, 0, 420, 595},
         {0, 0, 5.83, 8.27}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.layout.fullRect(), row.full);
        EXPECT_EQ(row.layout.fullRect(row.layout.units()), row.full);
        EXPECT_EQ(row.layout.paintRect(), row.paint);
        const vn::RectF points = row.layout.paintRect(PageSize::Point);
        const vn::RectF inches = row.layout.paintRect(PageSize::Inch);
        // The converted coordinates come from decimal subtractions that may differ from the
        // literals in the last bits, so they are compared one by one with a tolerance.
        EXPECT_DOUBLE_EQ(points.x, row.paintPoints.x);
        EXPECT_DOUBLE_EQ(points.y, row.paintPoints.y);
        EXPECT_DOUBLE_EQ(points.width, row.paintPoints.width);
        EXPECT_DOUBLE_EQ(points.height, row.paintPoints.height);
        EXPECT_DOUBLE_EQ(inches.x, row.paintInches.x);
        EXPECT_DOUBLE_EQ(inches.y, row.paintInches.y);
        EXPECT_DOUBLE_EQ(inches.width, row.paintInches.width);
        EXPECT_DOUBLE_EQ(inches.height, row.paintInches.height);
    }
}

// Qt's own layout class agrees on the rectangles and margins in the layout's unit (it converts margins
// to points in whole points, where these keep hundredths).
TEST(VnPageLayout, AgreesWithQtLayout)
{
    struct Row
    {
        const char* name;
        int id;
        int orientation;
        int units;
        MarginsF margins;
        MarginsF minimum;
    };
    // The last two rows ask for margins outside the limits, so both classes must clamp on
    // construction and arrive at the same values.
    const Row rows[] = {
        {"A4 mm", PageSize::A4, PageLayout::Portrait, PageSize::Millimeter, {10, 12.5, 7, 30}, {}},
        {"A4 mm landscape", PageSize::A4, PageLayout::Landscape, PageSize::Millimeter, {10, 12.5, 7, 30}, {}},
        {"Letter inch", PageSize::Letter, PageLayout::Portrait, PageSize::Inch, {0.5, 1, 0.75, 1.25}, {}},
        {"Legal point", PageSize::Legal, PageLayout::Landscape, PageSize::Point, {36, 36, 72, 18}, {}},
        {"B5 pica", PageSize::B5, PageLayout::Portrait, PageSize::Pica, {3, 4, 3, 4}, {}},
        {"A3 cicero", PageSize::A3, PageLayout::Portrait, PageSize::Cicero, {2, 2, 2, 2}, {}},
        {"clamped to minimum",
         PageSize::A4,
         PageLayout::Portrait,
         PageSize::Millimeter,
         {1, 1, 1, 1},
         {5, 6, 7, 8}},
        {"clamped to maximum",
         PageSize::A4,
         PageLayout::Portrait,
         PageSize::Millimeter,
         {300, 400, 300, 400},
         {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const PageLayout ours(PageSize(row.id), row.orientation, row.margins, row.units, row.minimum);
        // The casts pass the same integers to Qt, so the page size, orientation and unit enums
        // must keep Qt's numbering.
        const QPageLayout theirs(
            QPageSize(QPageSize::PageSizeId(row.id)), QPageLayout::Orientation(row.orientation),
            QMarginsF(row.margins.left, row.margins.top, row.margins.right, row.margins.bottom),
            QPageLayout::Unit(row.units),
            QMarginsF(row.minimum.left, row.minimum.top, row.minimum.right, row.minimum.bottom));
        const QRectF full = theirs.fullRect();
        EXPECT_EQ(ours.fullRect(), vn::RectF(full.x(), full.y(), full.width(), full.height()));
        const QRectF paint = theirs.paintRect();
        EXPECT_EQ(ours.paintRect(), vn::RectF(paint.x(), paint.y(), paint.width(), paint.height()));
        const QMarginsF margins = theirs.margins();
        EXPECT_EQ(ours.margins(), MarginsF(margins.left(), margins.top(), margins.right(), margins.bottom()));
        // The maximum depends on page size, orientation and minimum margins, so it is compared
        // separately from the clamped margins.
        const QMarginsF maximum = theirs.maximumMargins();
        EXPECT_EQ(ours.maximumMargins(),
                  MarginsF(maximum.left(), maximum.top(), maximum.right(), maximum.bottom()));
    }
}

TEST(VnPageLayout, Clamping)
{
    // 300 mm is more than the page allows: the maximum left margin is the full width less a zero minimum.
    const PageLayout wide = a4(PageLayout::Portrait, {300, 10, 10, 10});
    EXPECT_EQ(wide.margins().left, 210);
    EXPECT_EQ(wide.maximumMargins(), MarginsF(210, 297, 210, 297));

    const PageLayout limited = a4(PageLayout::Portrait, {1, 1, 500, 500}, PageSize::Millimeter, {5, 6, 7, 8});
    // Each maximum is the full length less the minimum of the opposite side: right is 210 - 5 =
    // 205 and bottom is 297 - 6 = 291.
    EXPECT_EQ(limited.margins(), MarginsF(5, 6, 205, 291));
    // Sides are clamped one by one: -1 rises to the minimum 5, 400 falls to 297 - 8 = 289, and the
    // two values of 8 already lie within their limits.
    EXPECT_EQ(limited.clampMargins({-1, 400, 8, 8}), MarginsF(5, 289, 8, 8));

    // Minimum margins wider than the page: the minimum wins over the maximum it leaves.
    const PageLayout crowded = a4(PageLayout::Portrait, {0, 0, 0, 0}, PageSize::Millimeter, {250, 0, 250, 0});
    // 210 - 250 is negative, so the maximum stops at 0. The margin still becomes 250, which means
    // the lower limit has to be applied last.
    EXPECT_EQ(crowded.maximumMargins().left, 0);
    EXPECT_EQ(crowded.margins().left, 250);
}

TEST(VnPageLayout, MarginConversions)
{
    struct Row
    {
        const char* name;
        MarginsF margins;
        int from, to;
        MarginsF expected;
    };
    // Points round up at the second decimal: 1 mm is 2.8346 points and becomes 2.84. Equal units
    // skip the rounding, so 1.23456 keeps its digits. Margins within about 1e-13 of zero count as
    // zero and come back as they were, even when the units differ.
    const Row rows[] = {
        {"25.4 mm is an inch", {25.4, 25.4, 25.4, 25.4}, PageSize::Millimeter, PageSize::Inch, {1, 1, 1, 1}},
        {"to points rounds up",
         {10, 1, 0.5, 100},
         PageSize::Millimeter,
         PageSize::Point,
         {28.35, 2.84, 1.42, 283.47}},
        {"same unit unchanged",
         {1.23456, 0, 0, 0},
         PageSize::Millimeter,
         PageSize::Millimeter,
         {1.23456, 0, 0, 0}},
        {"zero unchanged",
         {1e-13, 0, -1e-13, 0},
         PageSize::Inch,
         PageSize::Millimeter,
         {1e-13, 0, -1e-13, 0}},
        {"points to inches", {36, 72, 18, 100}, PageSize::Point, PageSize::Inch, {0.5, 1, 0.25, 1.39}},
        {"inches to picas", {1, 0.5, 0, 2}, PageSize::Inch, PageSize::Pica, {6, 3, 0, 12}},
        {"unknown unit counts as points", {10, 0, 0, 0}, 9, PageSize::Inch, {0.14, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MarginsF actual = vn::vnConvertMargins(row.margins, row.from, row.to);
        EXPECT_DOUBLE_EQ(actual.left, row.expected.left);
        EXPECT_DOUBLE_EQ(actual.top, row.expected.top);
        EXPECT_DOUBLE_EQ(actual.right, row.expected.right);
        EXPECT_DOUBLE_EQ(actual.bottom, row.expected.bottom);
    }
}

TEST(VnPageLayout, Pixels)
{
    const PageLayout portrait = a4(PageLayout::Portrait, {10, 20, 10, 20});
    // Whole points are rounded to the nearest: 10 mm is 28.35 and gives 28, 20 mm is 56.69 and
    // gives 57.
    EXPECT_EQ(portrait.marginsPoints(), vn::Margins(28, 57, 28, 57));
    // At 96 pixels per inch 10 mm is 37.8 pixels and 20 mm is 75.6, hence 38 and 76.
    EXPECT_EQ(portrait.marginsPixels(96), vn::Margins(38, 76, 38, 76));
    // The page size drops its fraction instead: 595 * 96 / 72 = 793.33 gives 793, and 842 points
    // make 1122.67 but give 1122.
    EXPECT_EQ(portrait.fullRectPixels(96), vn::Rect(0, 0, 793, 1122));
    // The paint size is the pixel page less the pixel margins: 793 - 2 * 38 = 717 and 1122 - 2 *
    // 76 = 970.
    EXPECT_EQ(portrait.paintRectPixels(96), vn::Rect(38, 76, 717, 970));
    EXPECT_EQ(portrait.fullRectPixels(0), vn::Rect(0, 0, -1, -1));
    // Without a resolution the margins count one pixel per point.
    EXPECT_EQ(portrait.marginsPixels(0), vn::Margins(28, 57, 28, 57));
    // The page has size -1 by -1 without a usable resolution, and the margins are still
    // subtracted: -1 - 2 * 28 = -57 and -1 - 2 * 57 = -115. Callers must therefore expect negative
    // sizes.
    EXPECT_EQ(portrait.paintRectPixels(-1), vn::Rect(28, 57, -57, -115));

    const PageLayout landscape = a4(PageLayout::Landscape, {10, 20, 10, 20});
    EXPECT_EQ(landscape.fullRectPixels(96), vn::Rect(0, 0, 1122, 793));
    // Landscape swaps the page sides but not the margins, so left stays 38 and the width is 1122 -
    // 76 = 1046.
    EXPECT_EQ(landscape.paintRectPixels(96), vn::Rect(38, 76, 1046, 641));
    EXPECT_EQ(landscape.fullSizeUnits(PageSize::Point), vn::SizeF(842, 595));
    EXPECT_EQ(landscape.fullRect(PageSize::Point), vn::RectF(0, 0, 842, 595));

    // With a default page size the margins of 10 passed here do not show: in points, inches or
    // pixels the layout reports default margins.
    const PageLayout invalid(PageSize(), PageLayout::Portrait, {10, 10, 10, 10}, PageSize::Point, {});
    EXPECT_EQ(invalid.margins(), MarginsF());
    EXPECT_EQ(invalid.margins(PageSize::Inch), MarginsF());
    EXPECT_EQ(invalid.marginsPixels(96), vn::Margins());
    EXPECT_EQ(invalid.fullRect(PageSize::Inch), vn::RectF());
    EXPECT_EQ(invalid.paintRect(PageSize::Inch), vn::RectF());
}

} // namespace
