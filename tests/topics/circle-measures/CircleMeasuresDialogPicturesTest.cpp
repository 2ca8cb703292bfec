/*
 * Builds a generator per row, opens its dialog headless and saves a picture under the row's name,
 * failing when nothing comes back from the save.
 */
#include "topics/circle-measures/MArcSectorOptions.h"
#include "topics/circle-measures/MArcsCentralAnglesOptions.h"
#include "topics/circle-measures/MCirclesOptions.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

// Each dialog as it opens with its topic's defaults, kept as a picture to look at.
TEST(CircleMeasuresDialogs, Pictures)
{
    const std::vector<std::pair<const char*, std::function<MGenerator*()>>> rows = {
        {"MArcsCentralAnglesOptions", [] { return new MArcsCentralAnglesGenerator; }},
        {"MArcSectorOptions", [] { return new MArcSectorGenerator; }},
        {"MCirclesOptions", [] { return new MCirclesGenerator; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        std::unique_ptr<MGenerator> set(row.second());
        auto* dialog = static_cast<MQueryOptions*>(set->m_queryBox);
        // A static cast keeps a null pointer null, so the check can follow it; a failure here ends
        // the test before the later rows.
        ASSERT_NE(dialog, nullptr);
        dialog->openHeadless();
        EXPECT_FALSE(saveDialogPicture(dialog, row.first).isEmpty());
    }
}
