/*
 * Runs queryOptions without a real dialog and checks what a set keeps after the user confirms or
 * cancels. The fixture plugs in three hooks that carry directions, quantity and result between the
 * set and a FakeOptionsDialog. A test fills in the user's answers first, calls queryOptions, then
 * reads what the dialog was shown and what became of the set. The hooks are shared state, so those
 * found in SetUp are put back in TearDown.
 */
#include "document/MDocumentDialogHooks.h"
#include "document/MGenerator.h"
#include "document/MQuestion.h"

#include "VnTestTopics.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// Stands in for a set's options dialog: records what the set gave it and answers as the test says.
struct FakeOptionsDialog
{
    // What the dialog was given.
    int quantityShown = -100;
    // The -1 here and in useCustomShown is a value the tests do not expect, so a hook that did not
    // run cannot pass for one that handed over 0 or 1.
    int showContinueButton = -1;
    CString caption;
    CString directionsShown;
    int useCustomShown = -1;
    int runs = 0;
    // What the user does.
    int result = 0;
    int quantity = 0;
    CString directions;
    int useCustom = 0;
    // What the topic's own dialog code does meanwhile, such as a preview that changes the description.
    std::function<void()> whileOpen;
};

// Holds an empty set and the fake dialog it talks to. The hooks capture this fixture, so they must
// not stay plugged in after it is gone.
class QueryOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Taken before the replacement below, as TearDown has nothing else to restore from.
        m_saved = documentDialogHooks();
        MDocumentDialogHooks hooks;
        hooks.directionsToDialog = [this](MQueryOptions*, const CString& directions, int useCustom) {
            m_dialog.directionsShown = directions;
            m_dialog.useCustomShown = useCustom;
        };
        hooks.directionsFromDialog = [this](const MQueryOptions*, CString& directions, int& useCustom) {
            directions = m_dialog.directions;
            useCustom = m_dialog.useCustom;
        };
        hooks.runOptionsDialog = [this](MQueryOptions*, int& quantity, int showContinueButton,
                                        const CString& caption) {
            ++m_dialog.runs;
            // Noted before the reference is overwritten: the same variable brings the proposed
            // quantity in and takes the user's answer out.
            m_dialog.quantityShown = quantity;
            m_dialog.showContinueButton = showContinueButton;
            m_dialog.caption = caption;
            if (m_dialog.whileOpen)
                m_dialog.whileOpen();
            // Written even when the result is 0, so a cancelled dialog still reports a quantity
            // that the set has to ignore.
            quantity = m_dialog.quantity;
            return m_dialog.result;
        };
        setDocumentDialogHooks(hooks);
        m_set.reset(TestTopicGenerator::make(TestTopicGenerator::distinctQuestions));
        m_set->setStartNum(1);
        // Never looked into: the hooks stand for the dialog.
        m_set->m_queryBox = reinterpret_cast<MQueryOptions*>(&m_dialog);
    }
    void TearDown() override { setDocumentDialogHooks(m_saved); }

    // Identities count up from 2000001, so 3 questions get 2000001 to 2000003 and can be told from
    // generated ones by getID()[1]. A failed ASSERT_TRUE leaves only this helper, not the calling
    // test.
    void addOldQuestions(int count, int spacing)
    {
        for (int i = 0; i < count; ++i) {
            MQuestion* question = makeTestQuestion(1, 2000001 + i);
            question->setSpaceTrailing(spacing);
            ASSERT_TRUE(m_set->addQuestion(question));
        }
    }

    MDocumentDialogHooks m_saved;
    FakeOptionsDialog m_dialog;
    std::unique_ptr<TestTopicGenerator> m_set;
};

TEST_F(QueryOptionsTest, NewSetConfirmedWithNoQuantityChangesNothing)
{
    m_dialog.result = 1;
    m_dialog.quantity = 0;
    m_dialog.directions = "Typed directions.";
    m_dialog.useCustom = 1;
    m_dialog.whileOpen = [this] {
        m_set->m_description = "changed by a preview";
        m_set->m_directions = "changed too";
    };
    // The -1 leaves the proposed quantity to the set, which offers its own count: 0 here, 3 in the
    // editing test. An explicit 7 in the cancel test is shown as 7.
    EXPECT_EQ(m_set->queryOptions(0, 1, -1, "Add && Continue"), 0);
    EXPECT_EQ(m_dialog.quantityShown, 0);
    EXPECT_EQ(m_dialog.showContinueButton, 1);
    EXPECT_EQ(m_dialog.caption, "Add && Continue");
    EXPECT_EQ(m_set->m_description, "adding one to numbers");
    EXPECT_EQ(m_set->m_directions, "Answer each question.");
    EXPECT_EQ(m_set->m_useCustomDirections, 0);
    EXPECT_TRUE(m_set->m_customDirections.IsEmpty());
    // Once before the dialog and once more to undo what it showed.
    EXPECT_EQ(m_set->m_toDialogCalls, 2);
    EXPECT_EQ(m_set->m_toGeneratorCalls, 0);
    EXPECT_EQ(m_set->count(), 0);
}

TEST_F(QueryOptionsTest, ConfirmedNewSetIsGeneratedWithTheDialogsDirections)
{
    m_set->m_customDirections = "Old custom.";
    m_set->m_useCustomDirections = 0;
    // A confirming result need not be 1: this one is handed back to the caller unchanged.
    m_dialog.result = 909;
    m_dialog.quantity = 4;
    m_dialog.directions = "Typed directions.";
    m_dialog.useCustom = 1;
    m_dialog.whileOpen = [this] { m_set->m_description = "kept after confirmation"; };
    EXPECT_EQ(m_set->queryOptions(0, 1, -1, "Add && Continue"), 909);
    // The stored custom text is shown although its use flag is 0.
    EXPECT_EQ(m_dialog.directionsShown, "Old custom.");
    EXPECT_EQ(m_dialog.useCustomShown, 0);
    EXPECT_EQ(m_set->m_customDirections, "Typed directions.");
    EXPECT_EQ(m_set->m_useCustomDirections, 1);
    EXPECT_EQ(m_set->getActiveDirections(), "Typed directions.");
    EXPECT_EQ(m_set->m_description, "kept after confirmation");
    EXPECT_EQ(m_set->m_toGeneratorCalls, 1);
    // Fatal, because the loop below dereferences the questions and a missing one would be a null
    // pointer.
    ASSERT_EQ(m_set->count(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(m_set->getQuestion(i)->getSpaceTrailing(), m_set->m_spaceTrailing);
}

TEST_F(QueryOptionsTest, EditingRegeneratesEveryQuestionWithTheDefaultSpacing)
{
    // The spacing of 100 differs from the 480 expected below, so an old question that survived, or
    // passed its spacing on, would show.
    addOldQuestions(3, 100);
    m_dialog.result = 1;
    m_dialog.quantity = 3;
    EXPECT_EQ(m_set->queryOptions(1, 1, -1, "Edit && Continue"), 1);
    EXPECT_EQ(m_dialog.quantityShown, 3);
    EXPECT_EQ(m_dialog.caption, "Edit && Continue");
    ASSERT_EQ(m_set->count(), 3);
    for (int i = 0; i < 3; ++i) {
        // Below the first old identity, so this question was newly generated.
        EXPECT_LT(m_set->getQuestion(i)->getID()[1], 2000001) << i;
        EXPECT_EQ(m_set->getQuestion(i)->getSpaceTrailing(), 480) << i;
        EXPECT_EQ(m_set->getQuestion(i)->getQuestionNum(), i + 1);
    }
}

TEST_F(QueryOptionsTest, CancelKeepsQuestionsAndCustomDirections)
{
    addOldQuestions(2, 100);
    m_set->m_customDirections = "Mine.";
    m_set->m_useCustomDirections = 1;
    m_dialog.result = 0;
    // Confirming would apply this quantity and the typed text; the count of 2 and "Mine." below
    // show that neither got through.
    m_dialog.quantity = 5;
    m_dialog.directions = "Typed but cancelled.";
    EXPECT_EQ(m_set->queryOptions(1, 1, 7, "Edit && Continue"), 0);
    EXPECT_EQ(m_dialog.quantityShown, 7);
    EXPECT_EQ(m_set->m_customDirections, "Mine.");
    EXPECT_EQ(m_set->count(), 2);
    EXPECT_EQ(m_set->getQuestion(0)->getID()[1], 2000001);
}

TEST_F(QueryOptionsTest, NoDialogMeansNothingToConfirm)
{
    // Without a box the dialog is not run, so the waiting answer of 1 with 3 questions has no
    // effect.
    m_set->m_queryBox = nullptr;
    m_dialog.result = 1;
    m_dialog.quantity = 3;
    EXPECT_EQ(m_set->queryOptions(0, 1, -1, "Add && Continue"), 0);
    EXPECT_EQ(m_dialog.runs, 0);
    EXPECT_EQ(m_set->count(), 0);
}

} // namespace
