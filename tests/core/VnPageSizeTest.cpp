/*
 * Checks vn::PageSize, a page size looked up by a numeric id, in two ways. The first test walks
 * the whole compiled-in table with Qt's QPageSize as the oracle. The others pin written-out
 * numbers for unit conversion, for ids that name no page and for the conversion to pixels. A size
 * that cannot be given is expected as (-1, -1), whether the id, the unit or the resolution is at
 * fault.
 */
#include "core/VnPageSize.h"

#include <QtCore/QSize>
#include <QtCore/QSizeF>
#include <QtGui/QPageSize>

#include <gtest/gtest.h>

namespace {

using vn::PageSize;

// The compiled-in table must stay Qt's: same ids, units and values in every unit.
TEST(VnPageSize, TableMatchesQt)
{
    // Fatal, because the loop runs up to this count and would otherwise hand Qt ids past its last
    // one.
    ASSERT_EQ(vn::kStandardPageSizeCount, int(QPageSize::LastPageSize) + 1);
    for (int id = 0; id < vn::kStandardPageSizeCount; ++id) {
        SCOPED_TRACE(id);
        const auto qtId = QPageSize::PageSizeId(id);
        const PageSize size(id);
        EXPECT_EQ(vn::kStandardPageSizes[id].id, id);
        EXPECT_EQ(size.definitionUnits(), int(QPageSize::definitionUnits(qtId)));
        const QSize points = QPageSize::sizePoints(qtId);
        EXPECT_EQ(size.sizePoints(), vn::Size(points.width(), points.height()));
        // An id may have a table entry and still be no valid page, as Custom is; only its units
        // and points are compared.
        if (!size.isValid())
            continue;
        // The same integer goes to both libraries, so PageSize's units must keep the order and
        // numbers of QPageSize::Unit.
        for (int unit = PageSize::Millimeter; unit <= PageSize::Cicero; ++unit) {
            SCOPED_TRACE(unit);
            const QSizeF expected = QPageSize::size(qtId, QPageSize::Unit(unit));
            EXPECT_EQ(size.size(unit), vn::SizeF(expected.width(), expected.height()));
        }
    }
}

TEST(VnPageSize, Sizes)
{
    struct Row
    {
        const char* name;
        PageSize page;
        int unit;
        vn::SizeF expected;
    };
    // Letter shows how the units hang together: 8.5 inches are 8.5 * 25.4 = 215.9 mm, or 8.5 * 72
    // = 612 points, which at 12 points to the pica make 51.
    const Row rows[] = {
        {"A4 in millimetres", PageSize(PageSize::A4), PageSize::Millimeter, {210, 297}},
        {"A4 in inches", PageSize(PageSize::A4), PageSize::Inch, {8.27, 11.69}},
        {"A4 in points", PageSize(PageSize::A4), PageSize::Point, {595, 842}},
        {"Letter in inches", PageSize(PageSize::Letter), PageSize::Inch, {8.5, 11}},
        {"Letter in millimetres", PageSize(PageSize::Letter), PageSize::Millimeter, {215.9, 279.4}},
        {"Letter in picas", PageSize(PageSize::Letter), PageSize::Pica, {51, 66}},
        {"Letter in didots", PageSize(PageSize::Letter), PageSize::Didot, {574.2, 743.09}},
        {"Letter in ciceros", PageSize(PageSize::Letter), PageSize::Cicero, {47.85, 61.92}},
        {"unit above 5", PageSize(PageSize::A4), 6, {-1, -1}},
        {"negative unit", PageSize(PageSize::A4), -1, {-1, -1}},
        {"custom", PageSize(PageSize::Custom), PageSize::Point, {-1, -1}},
        {"id 119", PageSize(119), PageSize::Point, {-1, -1}},
        {"negative id", PageSize(-3), PageSize::Millimeter, {-1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.page.size(row.unit), row.expected);
    }
}

TEST(VnPageSize, DefaultAndOutOfRange)
{
    // Ids outside the table are not kept: 119 and -1 both read back as Custom, just like a
    // default-made page.
    for (const PageSize& page : {PageSize(), PageSize(119), PageSize(-1), PageSize(PageSize::Custom)}) {
        EXPECT_FALSE(page.isValid());
        EXPECT_EQ(page.id(), int(PageSize::Custom));
        EXPECT_EQ(page.sizePoints(), vn::Size(-1, -1));
        EXPECT_EQ(page.sizePixels(96), vn::Size(-1, -1));
    }
    EXPECT_EQ(PageSize().definitionUnits(), int(PageSize::Point));
}

TEST(VnPageSize, Pixels)
{
    struct Row
    {
        const char* name;
        int id;
        int dpi;
        vn::Size expected;
    };
    // Pixels come from whole points and are cut, not rounded: A4 is 595 x 842 points, and 842 * 96
    // / 72 = 1122.67 gives 1122.
    const Row rows[] = {
        {"A4 at 96 dpi rounds down", PageSize::A4, 96, {793, 1122}},
        {"A4 at 72 dpi is points", PageSize::A4, 72, {595, 842}},
        {"Letter at 300 dpi", PageSize::Letter, 300, {2550, 3300}},
        {"A10 at 1 dpi", PageSize::A10, 1, {1, 1}},
        {"zero dpi", PageSize::A4, 0, {-1, -1}},
        {"negative dpi", PageSize::A4, -96, {-1, -1}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(PageSize(row.id).sizePixels(row.dpi), row.expected);
    }
}

} // namespace
