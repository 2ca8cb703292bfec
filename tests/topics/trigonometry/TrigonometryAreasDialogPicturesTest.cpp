/*
 * Builds one generator per topic, opens the options dialog it carries in m_queryBox without a
 * window on screen, and saves a picture of it under the row's name. The table pairs that name with
 * a factory, and one loop treats the rows alike. The check is that a picture was saved, not what
 * it looks like.
 */
#include "topics/quadrilaterals-areas/MAreaRegularPolygonsOptions.h"
#include "topics/quadrilaterals-areas/MIdentifyQuadrilateralsOptions.h"
#include "topics/quadrilaterals-areas/MSimpleAreasOptions.h"
#include "topics/trigonometry/MFindSideTrigOptions.h"
#include "topics/trigonometry/MFindTrigRatiosOptions.h"
#include "topics/trigonometry/MInverseTrigOptions.h"
#include "topics/trigonometry/MMultistepTrigProblemsOptions.h"
#include "topics/trigonometry/MTrigonometryAreaOptions.h"

#include "dialogs/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <memory>

// Each dialog as it opens with its topic's defaults, kept as a picture to look at.
TEST(TrigonometryAreasDialogs, Pictures)
{
    // The rows hold factories, not generators, so each generator is built when its turn comes and
    // destroyed before the next row.
    const std::vector<std::pair<const char*, std::function<MGenerator*()>>> rows = {
        {"MFindTrigRatiosOptions", [] { return new MFindTrigRatiosGenerator; }},
        {"MInverseTrigOptions", [] { return new MInverseTrigGenerator; }},
        {"MFindSideTrigOptions", [] { return new MFindSideTrigGenerator; }},
        {"MMultistepTrigProblemsOptions", [] { return new MMultistepTrigProblemsGenerator; }},
        {"MTrigonometryAreaOptions", [] { return new MTrigonometryAreaGenerator; }},
        {"MAreaRegularPolygonsOptions", [] { return new MAreaRegularPolygonsGenerator; }},
        {"MIdentifyQuadrilateralsOptions", [] { return new MIdentifyQuadrilateralsGenerator; }},
        {"MSimpleAreasOptions", [] { return new MSimpleAreasGenerator; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.first);
        std::unique_ptr<MGenerator> set(row.second());
        auto* dialog = static_cast<MQueryOptions*>(set->m_queryBox);
        // A null dialog ends the whole test here, while a picture that fails to save lets the
        // later rows run.
        ASSERT_NE(dialog, nullptr);
        dialog->openHeadless();
        EXPECT_FALSE(saveDialogPicture(dialog, row.first).isEmpty());
    }
}
