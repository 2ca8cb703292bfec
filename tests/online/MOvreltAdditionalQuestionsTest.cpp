/*
 * Tests how extra questions are made for an online assignment: how many are asked for, which are
 * refused as repeats, and what is reported when too few turn up. A fixture pairs a test set with
 * its record and a map from question key to positions. The controller or the record's own routine
 * generates from the set, looks each candidate up in the map and enters the accepted ones there.
 * The map is shared state, so it has to hold the document's questions before generation starts.
 * The set numbers its questions from a static counter, which lets the expected counts be worked
 * out by hand.
 */
#include "online/MOvreltGenerateAdditionalQuestionsDialog.h"
#include "online/MOvreltGenerateAdditionalQuestionsThreadController.h"

#include "customquestions/MCustomQuestionGenerator.h"
#include "document/MPreferences.h"
#include "document/MReadOnlyGenerator.h"
#include "document/shell/MGlobalObject.h"
#include "online/MOvreltExport.h"
#include "online/MOvreltGenerator.h"
#include "online/MOvreltQuestion.h"
#include "online/OnlineAssignmentTestSupport.h"
#include "online/OnlineTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QThreadPool>
#include <QtWidgets/QLabel>

#include <atomic>
#include <memory>

namespace {

// Just the first of the six constants varies, so two records with the same a and the same settings
// get the same question key. With distinct false the question is one that
// getQuestionsWithoutChoices lists.
MOvreltQuestion* recordWithIdentity(int a, bool distinct = true)
{
    auto* question = new MOvreltQuestion;
    question->setIdConsts(a, 2, 3, 4, 5, 6);
    question->hasDistinctChoices = distinct;
    return question;
}

// A set of generated test questions and its record, whose questions are the set's identities.
struct AdditionalFixture
{
    // The document's questions have identities firstId, firstId + 1, ...; generated ones count from 1.
    AdditionalFixture(int count, int cycle, int firstId = 1)
        : set(makePostingSet(count, firstId))
    {
        // The cycle is how many identities the set runs through before it repeats: 3 gives 1, 2,
        // 3, 1 and so on. The tests that pass 0 get new identities for as long as they ask.
        set->m_cycle = cycle;
        set->m_description = CString("Sums");
        record = std::make_unique<MOvreltGenerator>(set.get());
        record->settings = QByteArray("opts");
        for (int i = 0; i < count; ++i)
            record->questions.append(recordWithIdentity(firstId + i));
        int position = 0;
        record->addQuestionsToUniquenessMap(map, position);
        // The counter is static and would otherwise go on from the previous fixture's last
        // question; the expected counts need generation to begin at identity 1.
        PostingTestTopic::s_next = 1;
    }

    // Members are destroyed in reverse order, so the record goes before the set whose raw pointer
    // it was built on. Keep the set declared first.
    std::unique_ptr<PostingTestTopic> set;
    std::unique_ptr<MOvreltGenerator> record;
    QHash<QByteArray, QList<int>> map;
};

// Milliseconds that run fast, so that a set without new questions gives up at once.
qint64 additionalFastClock()
{
    // Each reading moves time on by 400 ms, so time limits run out after a number of readings and
    // not after real waiting. The value is atomic because worker threads may read the clock too,
    // and static, so it keeps rising from one run to the next.
    static std::atomic<qint64> now{0};
    return now += 400;
}

// Runs the dialog over a controller of the fixture's set; returns the dialog's result.
int runAdditionalDialog(AdditionalFixture& fixture, bool different, bool ask,
                        const QList<QMessageBox::StandardButton>& answers, QList<MessageBoxAnswerer::Seen>* seen,
                        QString* status = nullptr)
{
    // The controller is declared before the dialog, which is given a pointer to it, and so is
    // destroyed after it.
    MOvreltGenerateAdditionalQuestionsThreadController controller(&fixture.map, different, ask);
    controller.setClock(&additionalFastClock);
    controller.addOvreltGenerator(fixture.record.get());
    MOvreltGenerateAdditionalQuestionsDialog dialog(nullptr);
    dialog.setThreadController(&controller);
    // exec() blocks in its own event loop, so the answers to message boxes and the timeout both
    // have to be in place before it starts.
    MessageBoxAnswerer answerer(answers);
    QTimer guard;
    guard.setSingleShot(true);
    // Ends a hung run with -1, which is neither Accepted (1) nor Rejected (0), so a hang shows as
    // a wrong result and does not stall the test program.
    QObject::connect(&guard, &QTimer::timeout, &dialog, [&dialog] { dialog.done(-1); });
    guard.start(vnWaitLimitMs);
    const int result = dialog.exec();
    if (seen)
        *seen = answerer.seen;
    if (status)
        *status = dialog.findChild<QLabel*>(QStringLiteral("status"))->text();
    return result;
}

} // namespace

// Different questions ask for three per document question and additional questions for one; the
// shares are added and the sum is raised to at least 5. Ten questions with both options give 30 +
// 10 = 40, one with different questions gives 3 and so 5, and two with both give 6 + 2 = 8.
TEST(MOvreltAdditionalQuestionsTest, EachSetAsksForItsShareButAtLeastFive)
{
    struct Row
    {
        const char* name;
        int questions;
        bool different;
        bool ask;
        int target;
    };
    const Row rows[] = {
        {"10, different questions", 10, true, false, 30},
        {"10, both options", 10, true, true, 40},
        {"10, additional questions", 10, false, true, 10},
        {"1, different questions", 1, true, false, 5},
        {"1, additional questions", 1, false, true, 5},
        {"2, both options", 2, true, true, 8},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdditionalFixture fixture(row.questions, 0);
        MOvreltGenerateAdditionalQuestionsThreadController controller(&fixture.map, row.different, row.ask);
        controller.addOvreltGenerator(fixture.record.get());
        EXPECT_EQ(controller.total(), row.target);
    }
}

TEST(MOvreltAdditionalQuestionsTest, UniquenessMapListsPositionsAcrossSetsAndNoChoiceQuestions)
{
    MOvreltGenerator first(nullptr);
    first.settings = "A";
    first.className = QStringLiteral("MPostingTopic");
    first.questions = {recordWithIdentity(1), recordWithIdentity(2, false), recordWithIdentity(1)};
    MOvreltGenerator construction(nullptr);
    construction.settings = "A";
    construction.className = QStringLiteral("MConstructMediansGenerator");
    construction.questions = {recordWithIdentity(2), recordWithIdentity(9)};

    QHash<QByteArray, QList<int>> map;
    int position = 0;
    first.addQuestionsToUniquenessMap(map, position);
    // The counter runs on from the first record, so this one's questions get positions 4 and 5.
    // Identity 2 is then found at 2 and 4, although the class names differ: the class name is no
    // part of the key.
    construction.addQuestionsToUniquenessMap(map, position);
    EXPECT_EQ(position, 5);
    EXPECT_EQ(map.value(first.questionKey(*first.questions[0])), (QList<int>{1, 3}));
    // Same settings and identity in another set is the same question.
    EXPECT_EQ(map.value(first.questionKey(*first.questions[1])), (QList<int>{2, 4}));
    EXPECT_EQ(map.value(construction.questionKey(*construction.questions[1])), (QList<int>{5}));

    QList<QString> list;
    position = 0;
    first.getQuestionsWithoutChoices(list, position);
    construction.getQuestionsWithoutChoices(list, position);
    // Position 2 is listed because its choices are not distinct. Positions 4 and 5 are listed
    // although theirs are: the class of the construction set is enough to put its questions here.
    EXPECT_EQ(list, (QList<QString>{"2", "4", "5"}));
}

TEST(MOvreltAdditionalQuestionsTest, ReadOnlyAndCustomSetsCannotGenerate)
{
    std::unique_ptr<PostingTestTopic> topic(makePostingSet(1, 1));
    std::unique_ptr<MReadOnlyGenerator> readOnly(topic->copyToReadOnly());
    MCustomQuestionGenerator custom;
    EXPECT_TRUE(MOvreltGenerator(topic.get()).capableOfGeneratingQuestions());
    EXPECT_FALSE(MOvreltGenerator(readOnly.get()).capableOfGeneratingQuestions());
    EXPECT_FALSE(MOvreltGenerator(&custom).capableOfGeneratingQuestions());
    QHash<QByteArray, QList<int>> map;
    // Asked anyway, a set that cannot generate answers with a message and not with an empty
    // string, which would mean full success.
    EXPECT_EQ(MOvreltGenerator(&custom).generateAdditionalQuestions(map),
              QStringLiteral("Additional questions are not possible"));
}

// validateQuestion both checks and records. A true result has already put the question into the
// record's additional questions and its key into the map, which is why the second call with
// identity 7 is refused.
TEST(MOvreltAdditionalQuestionsTest, ValidationRefusesRepeatsOfDocumentAndAcceptedQuestions)
{
    AdditionalFixture fixture(2, 0);
    MOvreltGenerateAdditionalQuestionsThreadController controller(&fixture.map, false, true);
    controller.addOvreltGenerator(fixture.record.get());
    MGenerator* set = fixture.set.get();
    EXPECT_FALSE(controller.validateQuestion(set, makePostingQuestion(2))) << "a document question";
    EXPECT_TRUE(controller.validateQuestion(set, makePostingQuestion(7)));
    EXPECT_FALSE(controller.validateQuestion(set, makePostingQuestion(7))) << "an accepted question";
    EXPECT_TRUE(controller.validateQuestion(set, makePostingQuestion(8)));
    ASSERT_EQ(fixture.record->additionalQuestions.size(), 2);
    // Questions accepted through the controller are numbered from 1001, well apart from the
    // document's own positions 1 and 2 in the same map.
    EXPECT_EQ(fixture.map.value(fixture.record->questionKey(*fixture.record->additionalQuestions[0])),
              QList<int>{1001});
    EXPECT_EQ(fixture.map.value(fixture.record->questionKey(*fixture.record->additionalQuestions[1])),
              QList<int>{1002});
    // Two document questions would ask for 2, raised to the minimum of 5; two were accepted, so 3
    // are missing.
    EXPECT_EQ(controller.getWarnings(), QStringList{QStringLiteral("Sums -- Missing 3 of 5")});
}

TEST(MOvreltAdditionalQuestionsTest, AFullRunClosesTheDialogWithoutAQuestion)
{
    for (int threaded : {1, 0}) {
        SCOPED_TRACE(threaded ? "MultiThreaded" : "on the GUI thread");
        const int saved = g.preferences().m_multiThreaded;
        g.preferences().m_multiThreaded = threaded;
        AdditionalFixture fixture(2, 0);
        QList<MessageBoxAnswerer::Seen> seen;
        QString status;
        const int result = runAdditionalDialog(fixture, true, true, {}, &seen, &status);
        // The preference is global to the program, so it is put back right after the run, ahead of
        // the checks.
        g.preferences().m_multiThreaded = saved;
        EXPECT_EQ(result, QDialog::Accepted);
        EXPECT_TRUE(seen.isEmpty());
        // Two document questions with both options ask for 2 * 3 + 2 = 8. Candidates come as 1, 2,
        // 3 and so on, the first two are refused, and 3 to 10 fill the target.
        EXPECT_EQ(fixture.record->additionalQuestions.size(), 8);
        // The document's identities 1 and 2 came up again and were refused.
        for (const MOvreltQuestion* question : fixture.record->additionalQuestions)
            EXPECT_GT(int(quint8(question->idConsts.at(0))), 2);
        EXPECT_EQ(status, QStringLiteral("Generating additional question #8 of 8..."));
    }
}

// onProgress takes the number of questions finished, while the text names the one being worked on:
// 0 shows as #1 and 12 as #13. At 30 of 30 there is no next one, so the number is held at the
// total.
TEST(MOvreltAdditionalQuestionsTest, TheStatusCountsFromOneAndNeverPastTheTotal)
{
    MOvreltGenerateAdditionalQuestionsDialog dialog(nullptr);
    auto* status = dialog.findChild<QLabel*>(QStringLiteral("status"));
    EXPECT_EQ(dialog.size(), QSize(304, 64));
    EXPECT_EQ(status->text(), QStringLiteral("Generating additional question #1..."));
    dialog.onProgress(0, 30);
    EXPECT_EQ(status->text(), QStringLiteral("Generating additional question #1 of 30..."));
    dialog.onProgress(12, 30);
    saveTestPicture(dialog, "additional-questions-progress");
    dialog.onProgress(30, 30);
    EXPECT_EQ(status->text(), QStringLiteral("Generating additional question #30 of 30..."));
    // No controller was ever set on this dialog, so rejecting it has to work without one.
    dialog.reject();
    EXPECT_TRUE(dialog.isHidden() || dialog.result() == 0);
}

// The target is 5, and one question can be found. Retry runs the generation again, but identity 3
// is by then in the map as well, so nothing is added and the box comes up a second time: two
// boxes, still one question.
TEST(MOvreltAdditionalQuestionsTest, AShortfallAsksOkRetryOrCancel)
{
    struct Row
    {
        const char* name;
        QList<QMessageBox::StandardButton> answers;
        int result;
        int questions;
    };
    const Row rows[] = {
        {"OK goes on", {QMessageBox::Ok}, QDialog::Accepted, 1},
        {"Cancel abandons", {QMessageBox::Cancel}, QDialog::Rejected, 1},
        {"Retry, then OK", {QMessageBox::Retry, QMessageBox::Ok}, QDialog::Accepted, 2},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Identities 1 to 3: 1 and 2 are the document's, so only 3 is new.
        AdditionalFixture fixture(2, 3);
        QList<MessageBoxAnswerer::Seen> seen;
        const int result = runAdditionalDialog(fixture, false, true, row.answers, &seen);
        EXPECT_EQ(result, row.result);
        ASSERT_EQ(seen.size(), row.questions);
        EXPECT_EQ(seen[0].title, QStringLiteral("Tandrel"));
        EXPECT_EQ(seen[0].text, QStringLiteral("Couldn't generate as many additional questions as intended."));
        EXPECT_EQ(seen[0].informative, QStringLiteral("Generated 1 of 5."));
        EXPECT_EQ(seen[0].detailed, QStringLiteral("Sums -- Missing 4 of 5"));
        EXPECT_EQ(fixture.record->additionalQuestions.size(), 1);
    }
}

// Each message depends on how much of the target was reached: 0 of 5, 1 of 5, 4 of 10, 8 of 10,
// and an empty string for all of it. In the first row the cycle of 1 yields identity 1 every time,
// which the document already has; the rows starting at 101 keep the document's identities out of
// the way of the generated ones.
TEST(MOvreltAdditionalQuestionsTest, ThePerSetRoutineSaysHowFarItGot)
{
    struct Row
    {
        const char* name;
        int questions;
        int cycle;
        int firstId;
        QString message;
        int made;
    };
    const Row rows[] = {
        {"every attempt a repeat", 3, 1, 1, QStringLiteral("Could not generate any additional questions"), 0},
        {"four of ten", 10, 4, 101, QStringLiteral("Generated about half of desired number of additional questions"),
         4},
        {"one of five", 1, 1, 101, QStringLiteral("Could only generate a few additional questions"), 1},
        {"eight of ten", 10, 8, 101, QStringLiteral("Generated most but not all additional questions"), 8},
        {"all of five", 2, 0, 101, QString(), 5},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        AdditionalFixture fixture(row.questions, row.cycle, row.firstId);
        EXPECT_EQ(fixture.record->generateAdditionalQuestions(fixture.map), row.message);
        ASSERT_EQ(fixture.record->additionalQuestions.size(), row.made);
        // This routine numbers its questions from 901, unlike the controller, which starts at
        // 1001.
        for (int k = 0; k < row.made; ++k)
            EXPECT_EQ(fixture.map.value(fixture.record->questionKey(*fixture.record->additionalQuestions[k])),
                      QList<int>{901 + k});
    }
}
