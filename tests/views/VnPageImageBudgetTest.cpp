/*
 * Runs a table of cases through vnPageImagesToRelease, each giving the held page images, the range
 * of pages to keep and a budget, and compares the returned page numbers with the expected list.
 */
#include "views/VnPageImageBudget.h"

#include <gtest/gtest.h>

namespace {

struct PageImageBudgetRow
{
    const char* name;
    // Each entry reads page number, image size, then when it was last shown: a higher value is
    // more recent and 0 means never.
    QList<VnHeldPageImage> held;
    // The kept range includes both ends; a first above the last, as in 1 to 0, keeps nothing.
    int firstKept;
    int lastKept;
    std::int64_t budget;
    // Order counts, since the lists are compared element by element: the first page to go comes
    // first.
    QList<int> released;
};

} // namespace

TEST(VnPageImageBudgetTest, TheLeastRecentlyShownPagesOutsideTheKeptOnesGoFirstUntilTheRestFits)
{
    // In the second row 50 is held against a budget of 30, so releasing pages 2 and 3 leaves
    // exactly 30, which fits. In the tie row, pages 12 and 1 lie 7 and 4 away from kept page 5, so
    // they go before 2 and 8, both 3 away.
    const QList<PageImageBudgetRow> rows = {
        {"within the budget nothing goes", {{1, 10, 1}, {2, 10, 2}, {3, 10, 3}}, 2, 2, 30, {}},
        {"the least recently shown go first, only until the rest fits",
         {{1, 10, 5}, {2, 10, 1}, {3, 10, 2}, {4, 10, 6}, {5, 10, 7}},
         5,
         5,
         30,
         {2, 3}},
        {"the pages kept stay, the budget spent or not",
         {{1, 10, 1}, {2, 10, 2}, {3, 50, 3}, {4, 50, 4}},
         3,
         4,
         20,
         {1, 2}},
        {"with nothing kept every page may go", {{1, 10, 3}, {2, 10, 2}, {3, 10, 1}}, 1, 0, 15, {3, 2}},
        {"a page never shown goes before any shown", {{1, 10, 4}, {7, 10, 0}, {2, 10, 3}}, 1, 1, 10, {7, 2}},
        {"of pages shown at once the one further from those kept goes first",
         {{1, 10, 2}, {2, 10, 2}, {5, 10, 9}, {8, 10, 2}, {12, 10, 2}},
         5,
         5,
         30,
         {12, 1}},
        {"pages holding no image are passed over", {{1, 0, 1}, {2, 10, 2}, {3, 10, 3}}, 3, 3, 5, {2}},
        {"a budget of nothing lets every page outside the kept ones go",
         {{1, 10, 1}, {2, 10, 2}, {3, 10, 3}},
         2,
         2,
         0,
         {1, 3}},
    };
    for (const PageImageBudgetRow& row : rows) {
        // Names the row in a failure message, as all rows share one expectation.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(vnPageImagesToRelease(row.held, row.firstKept, row.lastKept, row.budget), row.released);
    }
}
