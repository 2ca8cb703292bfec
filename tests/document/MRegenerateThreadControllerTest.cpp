/*
 * Runs regeneration on sets that already hold questions and checks which questions remain and
 * whose options they carry. Old questions are given values, spacing and types that new ones would
 * not have by themselves, so both replacement and take-over can be seen in the result. A run is
 * prepared with a clock and a set, driven until it finishes, and then completed by
 * setQuestionOptions; the sets are inspected only after that. The cases differ in how many
 * distinct questions the set can make and in the flag given to the controller.
 */
#include "document/MRegenerateThreadController.h"
#include "document/MQuestion.h"

#include "GenerationTestSupport.h"
#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

constexpr int kOldValue = 2000001;

// Old questions with values 2000001.. so that no new question repeats one; spacing 100, 200, ... and
// alternating types, so that what the new questions take over is visible.
void fillWithOldQuestions(MGenerator& set, int count)
{
    // For a count of 3 this gives values 2000001 to 2000003, spacing 100, 200, 300 and types 8, 9,
    // 8. A failed assertion leaves only this helper, so the calling test would go on with fewer
    // questions.
    for (int i = 0; i < count; ++i) {
        MQuestion* question = makeTestQuestion(1, kOldValue + i);
        question->setSpaceTrailing(100 * (i + 1));
        question->setType(i % 2 == 0 ? 8 : 9);
        ASSERT_TRUE(set.addQuestion(question));
    }
}

GenerationRun regenerate(MRegenerateThreadController& controller, MGenerator& set, int count)
{
    TestClock clock(1);
    controller.setClock(clock.clock());
    controller.addGenerator(&set, count);
    GenerationRun run = runUntilFinished(controller, [&] { controller.start(); });
    controller.setQuestionOptions();
    return run;
}

TEST(MRegenerateThreadController, ShortfallKeepsDistinctNewQuestionsWithTheOldOptions)
{
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::fewDistinct, 6));
    // Differs from all the spacings expected below, so a question that took the set's spacing
    // instead of its predecessor's would be noticed.
    set->m_spaceTrailing = 777;
    set->setStartNum(1);
    fillWithOldQuestions(*set, 10);
    MRegenerateThreadController controller(true);
    const GenerationRun run = regenerate(controller, *set, 10);
    ASSERT_TRUE(run.finished);
    // Ten questions are asked for but only six distinct ones exist; the total still reports the
    // request.
    EXPECT_EQ(run.generated, 6);
    EXPECT_EQ(run.total, 10);

    ASSERT_EQ(set->count(), 6);
    std::set<int> values;
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const MQuestion* question = set->getQuestion(i);
        values.insert(question->getID()[1]);
        EXPECT_EQ(question->getQuestionNum(), set->getStartNum() + i);
        // Options pass by position: the third new question gets spacing 300 and type 8 from the
        // third old one. Old questions 7 to 10 have no successor, so their options are dropped.
        EXPECT_EQ(question->getSpaceTrailing(), 100 * (i + 1));
        EXPECT_EQ(question->getType(), i % 2 == 0 ? 8 : 9);
    }
    EXPECT_EQ(values, (std::set<int>{1, 2, 3, 4, 5, 6}));
}

// The old questions outnumber the distinct new ones: they must not end the run before it starts, and the
// new ones end it as soon as all are in, long before the give-up limit.
TEST(MRegenerateThreadController, CountedSetStopsOnItsNewQuestionsOnly)
{
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::countedDistinct, 4));
    fillWithOldQuestions(*set, 8);
    MRegenerateThreadController controller(true);
    TestClock clock;
    controller.setClock(clock.clock());
    controller.addGenerator(set.get(), 8);
    const GenerationRun run = runUntilFinished(controller, [&] { controller.startSync(); });
    controller.setQuestionOptions();
    ASSERT_TRUE(run.finished);
    EXPECT_EQ(run.generated, 4);
    EXPECT_EQ(run.total, 8);
    EXPECT_EQ(set->count(), 4);
}

TEST(MRegenerateThreadController, SpacingOfNewQuestionsFollowsTheFlag)
{
    struct Row
    {
        const char* name;
        bool keep;
        int oldCount;
        int newCount;
        std::vector<int> spacing;
    };
    // In the first row the fifth and sixth questions have no old one at their position and get
    // 480, as do all questions when the flag is false or the set was empty.
    const Row rows[] = {
        {"scaled up keeping the options", true, 4, 6, {100, 200, 300, 400, 480, 480}},
        {"options changed", false, 4, 4, {480, 480, 480, 480}},
        {"new set", true, 0, 3, {480, 480, 480}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        fillWithOldQuestions(*set, row.oldCount);
        MRegenerateThreadController controller(row.keep);
        EXPECT_EQ(regenerate(controller, *set, row.newCount).generated, row.newCount);
        ASSERT_EQ(set->count(), row.newCount);
        for (int i = 0; i < row.newCount; ++i) {
            EXPECT_EQ(set->getQuestion(i)->getSpaceTrailing(), row.spacing[i]) << i;
            // New questions count up from small values, so one at or above kOldValue would be an
            // old question left in the set.
            EXPECT_LT(set->getQuestion(i)->getID()[1], kOldValue) << i;
        }
    }
}

TEST(MRegenerateThreadController, SetWithoutAnyQuestionKeepsItsOldOnes)
{
    std::unique_ptr<MGenerator> set(TestTopicGenerator::make(TestTopicGenerator::nullAfterLimit, 0));
    fillWithOldQuestions(*set, 3);
    // With the flag false, spacing is not carried over to new questions, so finding 100, 200 and
    // 300 afterwards shows that the old questions themselves stayed when nothing was generated.
    MRegenerateThreadController controller(false);
    const GenerationRun run = regenerate(controller, *set, 3);
    EXPECT_EQ(run.generated, 0);
    ASSERT_EQ(set->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(set->getQuestion(i)->getSpaceTrailing(), 100 * (i + 1));
}

} // namespace
