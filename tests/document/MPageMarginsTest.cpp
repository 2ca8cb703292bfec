/*
 * Checks that page margins stay at 0 or above and leave two inches of Letter paper between them on
 * each axis. offendingSide names the side to blame and clampToPage corrects the margins in place.
 */
#include "document/MPageMargins.h"

#include <gtest/gtest.h>

TEST(MPageMarginsTest, MarginsAreHeldToTheRangeAndTheRoomTheyLeave)
{
    const CSize letter = MPageMargins::paperTwips(QPageSize::Letter, false);
    ASSERT_EQ(letter, CSize(12240, 15840));
    EXPECT_EQ(MPageMargins::paperTwips(QPageSize::Letter, true), CSize(15840, 12240));
    using Side = MPageMargins::Side;
    struct Row
    {
        const char* name;
        CRect margins;
        Side blamed;
        CRect clamped;
    };
    // Sizes are in twips, 1440 to the inch. Letter is 12240 wide, so with 2880 kept free a right
    // margin of 720 leaves at most 8640 for the left, and two equal excesses share 9360 as 4680
    // each.
    const Row rows[] = {
        {"ordinary", CRect(720, 720, 720, 720), Side::none, CRect(720, 720, 720, 720)},
        {"exactly two inches across", CRect(4680, 720, 4680, 720), Side::none, CRect(4680, 720, 4680, 720)},
        {"left 8 in", CRect(11520, 720, 720, 720), Side::left, CRect(8640, 720, 720, 720)},
        {"right wider than left", CRect(720, 720, 9000, 720), Side::right, CRect(720, 720, 8640, 720)},
        {"left and top 9 in", CRect(12960, 12960, 720, 720), Side::left, CRect(8640, 12240, 720, 720)},
        {"top beyond ten inches", CRect(720, 99999999, 720, 720), Side::top, CRect(720, 12240, 720, 720)},
        {"negative", CRect(-5, 720, 720, 720), Side::left, CRect(0, 720, 720, 720)},
        {"bottom alone too tall", CRect(720, 720, 720, 13000), Side::bottom, CRect(720, 720, 720, 12240)},
        {"both sides too wide", CRect(6000, 720, 6000, 720), Side::left, CRect(4680, 720, 4680, 720)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MPageMargins::offendingSide(letter, row.margins), row.blamed);
        CRect margins = row.margins;
        EXPECT_EQ(MPageMargins::clampToPage(margins, letter), row.blamed != Side::none);
        EXPECT_EQ(margins, row.clamped);
        // The clamped margins must themselves pass the rule, so a second clamp would have nothing
        // to do.
        EXPECT_EQ(MPageMargins::offendingSide(letter, margins), Side::none);
    }
}
