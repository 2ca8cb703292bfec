/*
 * Drives the undo window against the document that g holds, with a listener on docChangedSignal
 * that saves an undo state at each announced change. Undo and redo put saved states back into that
 * same document, so the tests read the outcome from the document itself. The opening state is
 * recorded before the listener connects, so the snapshot count starts at zero.
 */
#include "document/MUndoRedoWindow.h"

#include "document/DocumentFileTestSupport.h"
#include "document/MDocument.h"
#include "document/MReadOnlyGenerator.h"
#include "document/VnTestTopics.h"
#include "document/shell/MGlobalObject.h"

#include <gtest/gtest.h>

namespace {

// The main window's listener: every announced change takes a snapshot.
class UndoFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        document().init();
        window.initializeUndoRedoStates();
        m_listener = document().docChangedSignal.connect([this] {
            ++snapshots;
            window.saveUndoState();
        });
    }
    // The listener captures this and g's document lives on after the test, so a connection left
    // behind would call into a destroyed fixture.
    void TearDown() override { document().docChangedSignal.disconnect(m_listener); }

    static MDocument& document() { return *g.document(); }
    void changeStartNum(int start)
    {
        document().setStartNum(start);
        // One call of this helper makes one snapshot: three calls below give a count of 3.
        document().setModifiedFlag(true);
    }

    MUndoRedoWindow window;
    int snapshots = 0;

private:
    std::int64_t m_listener = 0;
};

} // namespace

TEST_F(UndoFixture, TheOpenedStateCannotBeUndone)
{
    EXPECT_FALSE(window.canUndo());
    EXPECT_FALSE(window.canRedo());
    window.onUndo();
    EXPECT_EQ(document().getStartNum(), 1);
}

TEST_F(UndoFixture, ThreeChangesUndoneAndRedoneGiveTheThirdStateBackWithoutNewSnapshots)
{
    changeStartNum(2);
    changeStartNum(3);
    changeStartNum(4);
    ASSERT_EQ(snapshots, 3);
    // Hiding answers is not undone by going back to a state taken while they were shown.
    document().setRevealAnswers(false);

    // The states hold 1, 2, 3 and 4 with 4 current, so three undos show 3, 2 and 1.
    for (const int expected : {3, 2, 1}) {
        window.onUndo();
        EXPECT_EQ(document().getStartNum(), expected);
        EXPECT_FALSE(document().getRevealAnswers());
    }
    EXPECT_FALSE(window.canUndo());
    EXPECT_TRUE(window.canRedo());
    // Going back to the opened state leaves the document marked as modified.
    EXPECT_TRUE(document().isModified());

    for (int i = 0; i < 3; ++i)
        window.onRedo();
    EXPECT_EQ(document().getStartNum(), 4);
    EXPECT_FALSE(window.canRedo());
    EXPECT_FALSE(document().getRevealAnswers());
    // Six restores ran with the listener connected. Had one announced a change, the listener would
    // have saved a state in the middle of an undo or redo.
    EXPECT_EQ(snapshots, 3);
}

TEST_F(UndoFixture, ANewChangeAfterAnUndoDropsTheRedoStates)
{
    changeStartNum(2);
    window.onUndo();
    ASSERT_TRUE(window.canRedo());
    changeStartNum(5);
    EXPECT_FALSE(window.canRedo());
    // The 5 took the place of the undone 2, so the state before it is 1.
    window.onUndo();
    EXPECT_EQ(document().getStartNum(), 1);
}

TEST_F(UndoFixture, UndoingAnOrientationChangeRestoresItSilently)
{
    int pageFormats = 0;
    const auto id = document().pageFormatSignal.connect([&] { ++pageFormats; });
    document().setPageOrientation(QPageLayout::Landscape);
    document().setModifiedFlag(true);
    // Checked without returning: the listener on g's document must go before the test ends.
    EXPECT_EQ(pageFormats, 1);
    window.onUndo();
    EXPECT_EQ(document().getPageOrientation(), QPageLayout::Portrait);
    EXPECT_EQ(pageFormats, 1);
    EXPECT_FALSE(document().pageFormatSignal.blocked);
    EXPECT_FALSE(document().docChangedSignal.blocked);
    // The restored orientation counts as seen: the next change does not announce a page change.
    document().setModifiedFlag(true);
    EXPECT_EQ(pageFormats, 1);
    document().pageFormatSignal.disconnect(id);
}

TEST(MUndoRedoWindowTest, ASnapshotBeforeInitialisationOnlyBecomesTheCurrentState)
{
    g.document()->init();
    MUndoRedoWindow window;
    window.saveUndoState();
    EXPECT_FALSE(window.canUndo());
    // The first save had no earlier state to keep; this one makes that first state the one to go
    // back to.
    window.saveUndoState();
    EXPECT_TRUE(window.canUndo());
}

TEST_F(UndoFixture, UndoingToAStateWithAForeignSetShowsTheReadOnlyNoticeAgain)
{
    LoadObserver observer;
    auto* set = TestTopicGenerator::make(TestTopicGenerator::distinctQuestions);
    set->addQuestion(makeTestQuestion(1, 3));
    MReadOnlyGenerator* foreign = set->copyToReadOnly();
    delete set;
    foreign->m_importedFrom = "Another Program";
    document().generators().AddTail(foreign);
    document().setModifiedFlag(true);
    // A second change is needed so that the undo lands on the state that contains the foreign set,
    // not on the one before it.
    changeStartNum(2);
    ASSERT_EQ(observer.notices, 0);

    window.onUndo();
    EXPECT_EQ(observer.notices, 1);
    EXPECT_TRUE(document().hasAnyReadOnlyGenerators());
    EXPECT_EQ(document().getStartNum(), 1);
    document().removeAll();
}
