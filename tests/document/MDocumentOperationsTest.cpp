/*
 * Runs the operations that group, merge, shuffle, edit and regenerate a document's question sets,
 * and compares the document with what each should leave behind. A fixture builds the document from
 * small test sets whose question values and options serve as labels, so a test can tell where each
 * question went. Dialogs and the progress window are answered by hooks, which are set through a
 * free function and would outlast a test; the fixture therefore saves them first and puts them
 * back afterwards. The hooks pass data to and from the tests through static locals, which have to
 * be set again before each use.
 */
#include "document/MDocument.h"
#include "document/MDocumentDialogHooks.h"
#include "document/MQuestion.h"
#include "document/MQuestionSetList.h"
#include "document/MReadOnlyGenerator.h"
#include "document/MRegenerateThreadController.h"
#include "document/shell/MGlobalObject.h"

#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"

#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <QtCore/QList>
#include <QtCore/QStringList>

#include <map>
#include <memory>

namespace {

// A topic whose every instance, copies included, has an options dialog; the document tests' hooks stand
// for the dialog, which is never looked into.
class DialogTopic : public TestTopicGenerator
{
    VN_DECLARE_PERSISTENT(DialogTopic)

public:
    // No MQueryOptions lives at this address, so the pointer may be tested or handed on but not
    // read through. A test that reaches the dialog has to install a runOptionsDialog hook that
    // ignores it.
    DialogTopic() { m_queryBox = reinterpret_cast<MQueryOptions*>(&s_dialogStandIn); }

private:
    static int s_dialogStandIn;
};

int DialogTopic::s_dialogStandIn = 0;

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(DialogTopic, CObject, 1, CRuntimeClass::Ownership::ownsDeclared)

class DocumentOperationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before the test can install hooks of its own, so that TearDown restores them even
        // when an ASSERT ends the test early.
        m_savedHooks = documentDialogHooks();
        m_document.init();
    }
    void TearDown() override { setDocumentDialogHooks(m_savedHooks); }

    // A set of the test topic with count questions whose values start at first; option tells sets apart.
    TestTopicGenerator* addSet(const char* directions, int count, int first = 1, int option = 0,
                               TestTopicGenerator* set = nullptr)
    {
        // A caller passes its own set when it needs a subclass, such as DialogTopic.
        if (!set)
            set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
        set->m_directions = directions;
        set->m_option = option;
        // The value becomes the second number of the question's ID: first 10 and count 2 give 10
        // and 11.
        for (int i = 0; i < count; ++i)
            set->addQuestion(makeTestQuestion(1, first + i));
        // The tests keep plain pointers to the sets and delete none of them; from here on the set
        // belongs to the document's list.
        m_document.generators().AddTail(set);
        return set;
    }

    // Gives a new list at each call; one taken before an operation does not follow the changes it
    // makes.
    QList<MGenerator*> sets() const { return questionSetsIn(m_document.generators()); }

    // The active directions are the custom ones where setDirections gave some, otherwise the set's
    // own.
    QStringList activeDirections() const
    {
        QStringList result;
        for (const MGenerator* set : sets())
            result.append(QString::fromUtf8(static_cast<const char*>(set->getActiveDirections())));
        return result;
    }

    // Question value -> the option of the set holding it, and the number of questions.
    std::map<int, int> optionByQuestion() const
    {
        // The map has one entry per value, so a test must give its sets separate ranges. A lost
        // question then shows as a missing key, and one that landed under other options as a
        // changed entry.
        std::map<int, int> result;
        for (const MGenerator* set : sets()) {
            for (int i = 0; i < set->count(); ++i)
                result[set->getQuestion(i)->getID()[1]] =
                    static_cast<const TestTopicGenerator*>(set)->m_option;
        }
        return result;
    }

    MDocument m_document;
    MDocumentDialogHooks m_savedHooks;
};

TEST_F(DocumentOperationsTest, GroupingByOwnDirectionsKeepsTheFirstOfEachGroupInPlace)
{
    MGenerator* a1 = addSet("A", 1);
    MGenerator* b1 = addSet("B", 1);
    MGenerator* a2 = addSet("A", 1);
    MGenerator* d = addSet("D", 1);
    MGenerator* b2 = addSet("B", 1);
    // Custom directions do not count here.
    a2->setDirections("Z");
    // The own directions run A, B, A, D, B, so a2 moves up behind a1, b2 behind b1, and d ends
    // last. Were the custom "Z" counted, a2 would have no partner.
    m_document.organizeGenerators();
    EXPECT_EQ(sets(), (QList<MGenerator*>{a1, a2, b1, b2, d}));
}

TEST_F(DocumentOperationsTest, RegroupingMovesEachSetBehindItsLastEarlierMatch)
{
    // Three sets share the own directions "X", so that grouping by those instead of the active
    // ones would give another order.
    MGenerator* a1 = addSet("X", 1);
    MGenerator* b1 = addSet("X", 1);
    MGenerator* a2 = addSet("X", 1);
    MGenerator* d = addSet("D", 1);
    MGenerator* b2 = addSet("B", 1);
    // Active directions A, B, A, D, B.
    a1->setDirections("A");
    b1->setDirections("B");
    a2->setDirections("A");
    EXPECT_TRUE(m_document.regroupByDirections());
    EXPECT_EQ(sets(), (QList<MGenerator*>{a1, a2, b1, b2, d}));
    EXPECT_EQ(activeDirections(), (QStringList{"A", "A", "B", "B", "D"}));
    // Each set holds one question, so the start numbers 1 to 5 match the new positions only if
    // regrouping also renumbers.
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(sets()[i]->getStartNum(), i + 1);
    // The result tells whether the order changed: the sets are already grouped now.
    EXPECT_FALSE(m_document.regroupByDirections());

    // The same answer is due at a first call on sets that stand together from the start. The
    // pointers above are not used after this.
    m_document.removeAll();
    addSet("A", 1);
    addSet("A", 1);
    addSet("B", 1);
    EXPECT_FALSE(m_document.regroupByDirections());
}

TEST_F(DocumentOperationsTest, SetsWithTheSameOptionsMergeIntoTheFirst)
{
    MGenerator* first = addSet("A", 3, 1);
    // Differs from its neighbours in the option alone. It must stay separate, and must not keep
    // the third set from merging into the first across it.
    MGenerator* other = addSet("A", 1, 50, 7);
    addSet("A", 2, 10);
    EXPECT_TRUE(m_document.consolidateByQuestionSet());
    ASSERT_EQ(sets(), (QList<MGenerator*>{first, other}));
    ASSERT_EQ(first->count(), 5);
    const int expected[] = {1, 2, 3, 10, 11};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(first->getQuestion(i)->getID()[1], expected[i]);
    EXPECT_FALSE(m_document.consolidateByQuestionSet());
}

TEST_F(DocumentOperationsTest, ScramblingAcrossTheAssignmentKeepsEveryQuestionWithItsOptions)
{
    // With no question, or with a single one, there is nothing to shuffle, and the result is
    // false.
    EXPECT_FALSE(m_document.scrambleAll());
    MGenerator* only = addSet("A", 1);
    EXPECT_FALSE(m_document.scrambleAll());
    EXPECT_EQ(sets(), QList<MGenerator*>{only});

    only->removeAll();
    for (int i = 0; i < 5; ++i)
        only->addQuestion(makeTestQuestion(1, 1 + i));
    // All five questions share their options, so they end up in one set again, and it has to be
    // the same object.
    EXPECT_TRUE(m_document.scrambleAll());
    ASSERT_EQ(sets(), QList<MGenerator*>{only});
    EXPECT_EQ(only->count(), 5);

    m_document.removeAll();
    // The first two sets share their directions and differ only in the option, so a question that
    // slips from one to the other is noticed through the map.
    addSet("A", 4, 1, 1);
    addSet("A", 4, 100, 2);
    addSet("B", 4, 200, 3);
    const std::map<int, int> before = optionByQuestion();
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        // Seeding each round anew lets a failing shuffle be repeated from the seed in its trace.
        vnSrand(seed);
        EXPECT_TRUE(m_document.scrambleAll());
        EXPECT_EQ(optionByQuestion(), before);
        const QList<MGenerator*> now = sets();
        for (int i = 0; i < now.size(); ++i) {
            EXPECT_GT(now[i]->count(), 0);
            if (i > 0) {
                // Compares addresses: one set must not stand in the list twice in a row.
                EXPECT_NE(now[i], now[i - 1]);
            }
        }
    }
}

TEST_F(DocumentOperationsTest, ScramblingByDirectionsNeverCrossesAChangeOfDirections)
{
    addSet("A", 3, 1, 1);
    addSet("A", 3, 100, 2);
    addSet("B", 3, 200, 3);
    // Has the directions of the first two sets but stands behind B, so it forms a run of its own
    // and must not mix with them.
    addSet("A", 3, 300, 4);
    const std::map<int, int> before = optionByQuestion();
    for (unsigned seed = 1; seed <= 30; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        ASSERT_TRUE(m_document.scrambleByDirections());
        EXPECT_EQ(optionByQuestion(), before);
        // The first run holds exactly questions 1..3 and 100..102, then B, then the last A.
        int index = 0;
        for (const MGenerator* set : sets()) {
            // The index counts on across the sets, since shuffling may cut a run into more sets
            // than were added.
            for (int i = 0; i < set->count(); ++i, ++index) {
                const int value = set->getQuestion(i)->getID()[1];
                if (index < 6)
                    EXPECT_LT(value, 200);
                else if (index < 9)
                    EXPECT_TRUE(value >= 200 && value < 300);
                else
                    EXPECT_GE(value, 300);
            }
        }
    }
}

TEST_F(DocumentOperationsTest, SharedDirectionsFollowTheTargetWithConsent)
{
    struct Row
    {
        const char* name;
        bool yes;
        bool secondDiffers;
        QStringList expected;
    };
    // The change spreads from the target only over the sets directly behind it that still have the
    // old directions. In the broken run "Else" stops it at once, so the third set stays "Old" and
    // no question is asked, although the answer would be yes.
    const Row rows[] = {
        {"yes", true, false, {"New", "New", "New", "Other"}},
        {"no", false, false, {"New", "Old", "Old", "Other"}},
        {"broken run", true, true, {"New", "Else", "Old", "Other"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        m_document.removeAll();
        MGenerator* target = addSet("Old", 1);
        addSet(row.secondDiffers ? "Else" : "Old", 1);
        addSet("Old", 1);
        addSet("Other", 1);
        // A lambda without captures can still use static locals. They keep their values between
        // rows, hence the reset below.
        static int questions = 0;
        static bool answer = false;
        questions = 0;
        answer = row.yes;
        MDocumentDialogHooks hooks;
        hooks.askYesNo = [](const QString& title, const QString&) {
            ++questions;
            EXPECT_EQ(title, QStringLiteral("Shared Directions"));
            return answer;
        };
        setDocumentDialogHooks(hooks);
        // True even when the answer is no, because the target itself changes in any case.
        EXPECT_TRUE(m_document.changeGeneratorDirections(target, "Old", "New", false));
        EXPECT_EQ(activeDirections(), row.expected);
        EXPECT_EQ(questions, row.secondDiffers ? 0 : 1);
    }
    EXPECT_FALSE(m_document.changeGeneratorDirections(sets().first(), "Same", "Same", false));
}

TEST_F(DocumentOperationsTest, AddAndContinueInsertsTheNewSetsAfterTheEditedOne)
{
    addSet("A", 1);
    auto* edited = static_cast<DialogTopic*>(addSet("B", 2, 1, 0, new DialogTopic));
    MGenerator* last = addSet("C", 1);
    static QList<int> results;
    static QList<int> quantities;
    // Each 909 adds a set and opens the dialog again, and the 1 ends the round: three dialogs, two
    // new sets, five sets in all. A further dialog would call takeFirst on an empty list.
    results = {909, 909, 1};
    quantities.clear();
    MDocumentDialogHooks hooks;
    hooks.runOptionsDialog = [](MQueryOptions*, int& quantity, int, const CString&) {
        quantities.append(quantity);
        return results.takeFirst();
    };
    setDocumentDialogHooks(hooks);
    EXPECT_TRUE(m_document.queryForAndMakeChanges(edited));
    // The hook leaves the quantity as it was offered, so each dialog shows the 2 questions of the
    // edited set and each new set gets 2 as well.
    EXPECT_EQ(quantities, (QList<int>{2, 2, 2}));
    const QList<MGenerator*> now = sets();
    ASSERT_EQ(now.size(), 5);
    EXPECT_EQ(now[1], edited);
    EXPECT_EQ(now[4], last);
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(now[i]->GetRuntimeClass(), VN_RUNTIME_CLASS(DialogTopic));
        EXPECT_EQ(now[i]->count(), 2);
    }

    results = {0};
    EXPECT_FALSE(m_document.queryForAndMakeChanges(edited));
    // The list of results is empty by now, so a null set has to be turned down before a dialog
    // opens.
    EXPECT_FALSE(m_document.queryForAndMakeChanges(nullptr));
}

TEST_F(DocumentOperationsTest, RegeneratingLeavesReadOnlySetsAlone)
{
    static int progressRuns = 0;
    progressRuns = 0;
    MDocumentDialogHooks hooks;
    // The hook does the work of the progress window: it has to start the controller and then set
    // the question options before it returns, as the results are read straight after regenerate.
    hooks.runGenerateProgress = [](MRegenerateThreadController* controller, bool) {
        ++progressRuns;
        controller->startSync();
        controller->setQuestionOptions();
    };
    setDocumentDialogHooks(hooks);

    std::unique_ptr<MGenerator> source(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
    source->addQuestion(makeTestQuestion(1, 2000001));
    // The document gets the read-only copy, while the source stays with its unique_ptr.
    m_document.generators().AddTail(source->copyToReadOnly());
    EXPECT_FALSE(m_document.regenerate(true));
    EXPECT_EQ(progressRuns, 0);

    MGenerator* set = addSet("A", 3, 2000002);
    EXPECT_TRUE(m_document.regenerate(true));
    EXPECT_EQ(progressRuns, 1);
    EXPECT_EQ(sets().first()->getQuestion(0)->getID()[1], 2000001);
    ASSERT_EQ(set->count(), 3);
    // Old questions start at 2000002 and the topic's own values lie below 2000001, so the value
    // alone tells new from old.
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(set->getQuestion(i)->getID()[1], 2000001);
}

// A new version's old questions stay until they are freed a part at a time, so that the window printing
// the versions answers in between (the sanitizers see one freed twice or never).
TEST_F(DocumentOperationsTest, VariationRetiresTheRegeneratedQuestionsUntilTheyAreFreed)
{
    MGenerator* set = addSet("A", 3, 3000001);
    m_document.applyVariation(1);
    ASSERT_EQ(set->count(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(set->getQuestion(i)->getID()[1], 3000001);
    // Three old questions at one per call: the result turns true with the call that frees the
    // last.
    EXPECT_FALSE(m_document.releaseSomeRetiredSets(1));
    EXPECT_FALSE(m_document.releaseSomeRetiredSets(1));
    EXPECT_TRUE(m_document.releaseSomeRetiredSets(1));
    // A regeneration of its own frees them at once; those of a variation never released go with the
    // document.
    m_document.regenerate(false);
    // A limit of 0 frees nothing, so true means that nothing was waiting.
    EXPECT_TRUE(m_document.releaseSomeRetiredSets(0));
    m_document.applyVariation(1);
}

TEST_F(DocumentOperationsTest, VariationLetsTheWindowAnswerAfterEachStep)
{
    MGenerator* set = addSet("A", 3, 3000001);
    addSet("B", 2, 10);
    // At each turn: whether the first set's questions are new by then.
    QList<bool> regenerated;
    const auto turn = [&] {
        bool all = true;
        for (int i = 0; i < set->count(); ++i)
            all = all && set->getQuestion(i)->getID()[1] < 3000001;
        regenerated.append(all);
    };
    m_document.applyVariation(1 | 2 | 16, turn);
    // One turn after the regeneration and one after each shuffle, and none before the new questions.
    EXPECT_EQ(regenerated, (QList<bool>{true, true, true}));
    regenerated.clear();
    m_document.applyVariation(0, turn);
    EXPECT_TRUE(regenerated.isEmpty());
    m_document.releaseRetiredSets();
}

TEST_F(DocumentOperationsTest, VariationWithoutFlagsOnlyRenumbers)
{
    MGenerator* first = addSet("A", 2, 1);
    MGenerator* second = addSet("B", 3, 10);
    m_document.setStartNum(5);
    m_document.applyVariation(0);
    // Numbering starts at 5 and the first set takes 5 and 6, so the second starts at 7. The values
    // 1 and 12 show that the questions kept their content and order.
    EXPECT_EQ(first->getStartNum(), 5);
    EXPECT_EQ(second->getStartNum(), 7);
    EXPECT_EQ(second->getQuestion(0)->getQuestionNum(), 7);
    EXPECT_EQ(first->getQuestion(0)->getID()[1], 1);
    EXPECT_EQ(second->getQuestion(2)->getID()[1], 12);
}

} // namespace
