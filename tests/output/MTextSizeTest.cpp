/*
 * Checks the size of a text box, held as width, height and descent, with the ascent being height
 * less descent. The tests cover joining boxes on a common baseline, the setters, conversion,
 * comparison within a tolerance and the limits on extreme values. Expected values are small enough
 * to work out by hand.
 */
#include "output/MTextSize.h"

#include "core/CSize.h"
#include "core/CString.h"

#include <gtest/gtest.h>

namespace {

TEST(MTextSize, JoinsBoxesOnTheirBaseline)
{
    MTextSize box(100, 300, 60);
    // Widths add up, while ascent and descent each take the larger value: 240 against 100 and 60
    // against 100. The height is their sum, 340, more than either box had.
    box += MTextSize(50, 200, 100);
    EXPECT_EQ(box.width(), 150);
    EXPECT_EQ(box.ascent(), 240);
    EXPECT_EQ(box.descent(), 100);
    EXPECT_EQ(box.height(), 340);

    MTextSize appended(100, 300, 60);
    appended.appendBlock(MTextSize(50, 200, 100));
    EXPECT_EQ(appended, box);
    EXPECT_EQ(MTextSize(100, 300, 60) + MTextSize(50, 200, 100), box);
    // Joining is symmetric in extent.
    EXPECT_EQ(MTextSize(50, 200, 100) + MTextSize(100, 300, 60), box);
    // A default size is empty and leaves the other operand unchanged, so a row can start from it.
    EXPECT_EQ(MTextSize() + box, box);
}

TEST(MTextSize, SettersKeepTheOtherMembers)
{
    MTextSize box(10, 300, 60);
    // The descent of 60 stays, so the height becomes 200 + 60. Setting the descent next keeps that
    // height instead, and the ascent gives way: 260 - 100 = 160.
    box.setAscent(200);
    EXPECT_EQ(box, MTextSize(10, 260, 60));
    box.setDescent(100);
    EXPECT_EQ(box.ascent(), 160);
    EXPECT_EQ(box.height(), 260);
    box.setHeight(500);
    box.setWidth(7);
    EXPECT_EQ(box, MTextSize(7, 500, 100));
    box.changeSize(3, -100, -50);
    EXPECT_EQ(box, MTextSize(10, 400, 50));
    EXPECT_NE(box, MTextSize(10, 400, 51));
    EXPECT_EQ(MTextSize(), MTextSize(0, 0, 0));
}

TEST(MTextSize, PrintsAndConverts)
{
    EXPECT_EQ(MTextSize(150, 340, 100).print(), CString("H:340 (240/100)  W:150"));
    // The conversion keeps width and full height; the descent is lost.
    CSize const size = MTextSize(150, 340, 100);
    EXPECT_EQ(size, CSize(150, 340));
}

TEST(MTextSize, SimilarWithinPercentTolerance)
{
    struct Row
    {
        char const* name;
        MTextSize a, b;
        int tolerance;
        bool similar;
    };
    // The difference is measured against the larger value, so 40 / 1040 is within 5 % and 70 /
    // 1070 is not. Width, height and descent must each pass: a descent of 40 against 60 differs by
    // 33 % and fails even at 20. Two zeros match, but negative widths fail although they are just
    // 4 apart.
    Row const rows[] = {
        {"40 of 1040 is 3 %", {1000, 300, 60}, {1040, 300, 60}, 5, true},
        {"70 of 1070 is 6 %", {1000, 300, 60}, {1070, 300, 60}, 5, false},
        {"order does not matter", {1070, 300, 60}, {1000, 300, 60}, 5, false},
        {"height counts", {1000, 300, 60}, {1000, 330, 60}, 5, false},
        {"descent counts", {1000, 300, 60}, {1000, 300, 40}, 20, false},
        {"zero tolerance, equal", {1000, 300, 60}, {1000, 300, 60}, 0, true},
        {"both without descent", {1000, 300, 0}, {1000, 300, 0}, 5, true},
        {"zero against positive", {1000, 300, 0}, {1000, 300, 10}, 5, false},
        {"negative components", {-100, 300, 0}, {-104, 300, 0}, 5, false},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MTextSize::similar(row.a, row.b, row.tolerance), row.similar);
    }
}

} // namespace

// A damaged document can hold a figure or a font as large as int allows; layout adds such sizes to
// int cursors, so every size stays within the bound however it is built.
TEST(MTextSize, SizesFromADamagedDocumentStayBounded)
{
    // The largest 32-bit int, which also fits where long has 32 bits.
    const long huge = 2147483647L;
    MTextSize box(huge, huge, -huge);
    EXPECT_EQ(box.width(), MTextSize::maxExtent);
    EXPECT_EQ(box.height(), MTextSize::maxExtent);
    EXPECT_EQ(box.descent(), -MTextSize::maxExtent);

    MTextSize row;
    // The bound must hold after each addition, since the next one starts from the previous result.
    for (int i = 0; i < 1000; ++i)
        row += MTextSize(huge, huge, huge / 2);
    EXPECT_EQ(row.width(), MTextSize::maxExtent);
    EXPECT_LE(row.height(), MTextSize::maxExtent);

    row.changeSize(huge, huge, huge);
    // Ascent and descent are bounded together here, because their sum is the height.
    row.setAscent(huge);
    EXPECT_LE(row.width(), MTextSize::maxExtent);
    EXPECT_LE(row.height(), MTextSize::maxExtent);
    EXPECT_LE(row.descent(), MTextSize::maxExtent);

    // Real material is untouched.
    EXPECT_EQ(MTextSize(12000, 300, 60) + MTextSize(500, 400, 100), MTextSize(12500, 400, 100));
}
