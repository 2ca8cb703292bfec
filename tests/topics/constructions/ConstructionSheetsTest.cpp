/*
 * Compares the question IDs drawn by eight construction topics with those of an archive copy, then
 * renders sample sheets of every construction. Both parts run from one table that gives each
 * topic's factory, number of constructions and topic code. The copy is compared first, on a set
 * with its default options; the sheets then use sets of their own, with options written in through
 * storeOptions. The table's 55 constructions, each with and without the work, make 110 sheets.
 */
#include "topics/constructions/MConstructAltitudesGenerator.h"
#include "topics/constructions/MConstructAngleBisectorGenerator.h"
#include "topics/constructions/MConstructAnglesGenerator.h"
#include "topics/constructions/MConstructCirclesGenerator.h"
#include "topics/constructions/MConstructLineSegmentsGenerator.h"
#include "topics/constructions/MConstructMediansGenerator.h"
#include "topics/constructions/MConstructPerpBisectorGenerator.h"
#include "topics/constructions/MConstructTrianglesGenerator.h"

#include "topics/constructions/ConstructionTestSupport.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace vn::constructiontest;

// Each topic: a worker's archive copy draws what the set draws, and a sample sheet per construction with
// the answers shown, once with the work and once with the result alone, is kept for a person to look at.
TEST(ConstructionTopics, WorkerCopiesAndSampleSheets)
{
    const struct
    {
        const char* name;
        std::function<MConstructionGenerator*()> make;
        int constructions;
        int code;
    } topics[] = {
        {"medians", [] { return new MConstructMediansGenerator; }, 3, 403},
        {"altitudes", [] { return new MConstructAltitudesGenerator; }, 3, 404},
        {"angle-bisectors", [] { return new MConstructAngleBisectorGenerator; }, 5, 405},
        {"perp-bisectors", [] { return new MConstructPerpBisectorGenerator; }, 5, 409},
        {"angles", [] { return new MConstructAnglesGenerator; }, 9, 419},
        {"circles", [] { return new MConstructCirclesGenerator; }, 7, 420},
        {"line-segments", [] { return new MConstructLineSegmentsGenerator; }, 12, 418},
        {"triangles", [] { return new MConstructTrianglesGenerator; }, 11, 421},
    };
    for (const auto& topic : topics) {
        SCOPED_TRACE(topic.name);
        std::unique_ptr<MConstructionGenerator> set(topic.make());
        // copyObject's result is cast down to the generator type; the check below comes before the
        // copy is dereferenced.
        std::unique_ptr<MGenerator> copy(static_cast<MGenerator*>(copyObject(set.get())));
        ASSERT_NE(copy, nullptr);
        // Both calls ask for the same 5, so the two lists can be compared entry by entry.
        const auto here = questionIdsFromSeeds(*set, 5, false);
        EXPECT_EQ(here, questionIdsFromSeeds(*copy, 5, true));
        // The first number of a question's ID is the topic's code, 403 for medians.
        for (const auto& ids : here)
            EXPECT_EQ(ids[0], topic.code);
        // A sheet per construction, with the answers shown: work on, then off.
        for (int construction = 0; construction < topic.constructions; ++construction) {
            for (int showWork = 1; showWork >= 0; --showWork) {
                // A new set per sheet, so no options carry over from the sheet before.
                MConstructionGenerator* sheet = topic.make();
                // In order: version 1, a 0, diagram size 0, show work, construction.
                storeOptions(*sheet, {1, 0, 0, unsigned(showWork), unsigned(construction)});
                // The first medians construction gives "constructions-medians-0" with the work and
                // "constructions-medians-0-result" without, so the two pictures do not overwrite
                // each other.
                const QImage page = renderTopicSampleSheet(sheet, 1, 11, 6,
                                                           QStringLiteral("constructions-%1-%2%3")
                                                               .arg(topic.name)
                                                               .arg(construction)
                                                               .arg(showWork ? "" : "-result"));
                EXPECT_FALSE(page.isNull());
            }
        }
    }
}
