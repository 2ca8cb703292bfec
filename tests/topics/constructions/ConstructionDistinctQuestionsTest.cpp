// A construction whose given figure never changes makes one question however often it is drawn; the set
// must say so, so that asking for more ends at once with the "possibilities exhausted" notice.
#include "core/VnRandom.h"
#include "document/MQuestion.h"
#include "topics/constructions/MConstructAltitudesGenerator.h"
#include "topics/constructions/MConstructAngleBisectorGenerator.h"
#include "topics/constructions/MConstructAnglesGenerator.h"
#include "topics/constructions/MConstructCentroidGenerator.h"
#include "topics/constructions/MConstructCirclesGenerator.h"
#include "topics/constructions/MConstructCircumcenterGenerator.h"
#include "topics/constructions/MConstructIncenterGenerator.h"
#include "topics/constructions/MConstructLineSegmentsGenerator.h"
#include "topics/constructions/MConstructMediansGenerator.h"
#include "topics/constructions/MConstructOrthocenterGenerator.h"
#include "topics/constructions/MConstructPerpBisectorGenerator.h"
#include "topics/constructions/MConstructTrianglesGenerator.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <set>

namespace {

// Three draws tell a fixed figure from a random one and keep twelve topics affordable under the sanitizers.
constexpr int kDistinctConstructionDraws = 3;

// Draws each construction of one topic from seeds 1 to 3 and compares the number of different
// question IDs with what countDistinctQuestions declares. A failed ASSERT leaves this function
// only, so the caller's next topics still run.
template <class Topic>
void constructionCountsMatchTheDraws(const char* name)
{
    for (int construction = 0; construction < Topic::Options::constructionCount; ++construction) {
        SCOPED_TRACE(testing::Message() << name << " construction " << construction);
        // A new set for each construction, so nothing drawn for one is carried into the next.
        Topic topic;
        topic.m_options.construction = construction;
        topic.transferOptionsToDialog();
        std::set<std::array<int, 7>> identities;
        for (int seed = 1; seed <= kDistinctConstructionDraws; ++seed) {
            // Fixed seeds make every run repeat the same draws.
            vnSrand(unsigned(seed));
            std::unique_ptr<MQuestion> question(topic.generate());
            ASSERT_NE(question, nullptr);
            // The ID is copied out because the question is destroyed at the end of the pass.
            // std::array brings the ordering that std::set needs to drop duplicates.
            std::array<int, 7> id{};
            for (int i = 0; i < 7; ++i)
                id[i] = question->getID()[i];
            identities.insert(id);
        }
        const int declared = topic.countDistinctQuestions();
        // A count of 0 or less is taken as "no count given" and not compared. A positive one must
        // be met exactly, so with three draws a declared 4 would fail.
        if (declared > 0)
            EXPECT_EQ(int(identities.size()), declared);
        // The other direction: three equal IDs with a declared count of 0 get past the check above
        // and fail here.
        if (identities.size() == 1)
            EXPECT_EQ(declared, 1) << "a fixed figure that the set does not count";
    }
}

} // namespace

// A new construction topic has to be added here by hand; the constructions within a topic follow
// from its Options::constructionCount.
TEST(ConstructionDistinctQuestions, FixedFiguresAreCountedAsOneQuestion)
{
    constructionCountsMatchTheDraws<MConstructAltitudesGenerator>("altitudes");
    constructionCountsMatchTheDraws<MConstructAngleBisectorGenerator>("angle bisectors");
    constructionCountsMatchTheDraws<MConstructAnglesGenerator>("angles");
    constructionCountsMatchTheDraws<MConstructCentroidGenerator>("centroid");
    constructionCountsMatchTheDraws<MConstructCirclesGenerator>("circles");
    constructionCountsMatchTheDraws<MConstructCircumcenterGenerator>("circumcenter");
    constructionCountsMatchTheDraws<MConstructIncenterGenerator>("incenter");
    constructionCountsMatchTheDraws<MConstructLineSegmentsGenerator>("line segments");
    constructionCountsMatchTheDraws<MConstructMediansGenerator>("medians");
    constructionCountsMatchTheDraws<MConstructOrthocenterGenerator>("orthocenter");
    constructionCountsMatchTheDraws<MConstructPerpBisectorGenerator>("perpendicular bisectors");
    constructionCountsMatchTheDraws<MConstructTrianglesGenerator>("triangles");
}
