// Undo and redo in the long assignment kept from a teacher: a step reads back only the sets that differ, and
// every state it reaches saves to the very bytes that state saved to when it was made. Sets read from the
// file or by a step make their options dialogs only when first wanted.
#include "AppTestSupport.h"
#include "BigFixtureTestSupport.h"
#include "TestSupport.h"
#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "dialogs/MQueryOptions.h"
#include "document/MDocumentState.h"
#include "document/MQuestionSetList.h"
#include "document/MReadOnlyGenerator.h"
#include "document/MRegenerateThreadController.h"
#include "document/MUndoRedoWindow.h"

#include <QtCore/QFile>

#include <memory>
#include <random>

namespace {

MGenerator* setAt(MDocument& document, int index)
{
    return static_cast<MGenerator*>(document.generators().GetAt(document.generators().FindIndex(index)));
}

// A set at or after index that can make questions.
MGenerator* generatingSetFrom(MDocument& document, int index)
{
    const int count = document.countGenerators();
    for (int offset = 0; offset < count; ++offset) {
        MGenerator* set = setAt(document, (index + offset) % count);
        if (set->count() > 0 && !dynamic_cast<MReadOnlyGenerator*>(set))
            return set;
    }
    return nullptr;
}

void regenerateSet(MGenerator* set, int count, unsigned seed)
{
    vnSrand(seed);
    MRegenerateThreadController controller;
    controller.addGenerator(set, count);
    controller.runWithProgress(false);
}

// The fixture open in the main window's part of undo: every announced change takes a snapshot.
class BigAssignmentUndoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnStartAppServicesOnce();
        ASSERT_TRUE(document.open(vnBigFixture()));
        window.initializeUndoRedoStates();
        m_listener = document.docChangedSignal.connect([this] { window.saveUndoState(); });
    }
    void TearDown() override
    {
        document.docChangedSignal.disconnect(m_listener);
        window.resetUndoRedoStates();
        document.init();
    }

    MDocument& document = *g.document();
    MUndoRedoWindow window;

private:
    std::int64_t m_listener = 0;
};

} // namespace

TEST_F(BigAssignmentUndoTest, RandomChangesUndoneAndRedoneSaveAsTheirStatesDid)
{
    // The saved bytes of every state on the way, as an undo stack of its own.
    QList<QByteArray> states{document.saveForOvrelt()};
    qsizetype at = 0;
    std::mt19937 random(92);
    auto pick = [&random](int count) { return int(random() % unsigned(count)); };
    for (int step = 0; step < 24; ++step) {
        const int action = pick(6);
        const int sets = document.countGenerators();
        SCOPED_TRACE(testing::Message() << "step " << step << ", action " << action);
        if (action <= 3) {
            if (action == 0) {
                MGenerator* set = generatingSetFrom(document, pick(sets));
                ASSERT_NE(set, nullptr);
                regenerateSet(set, qMin(set->count(), 3), 92 + step);
            } else if (action == 1) {
                MGenerator* model = generatingSetFrom(document, pick(sets));
                ASSERT_NE(model, nullptr);
                auto* added = dynamic_cast<MGenerator*>(model->GetRuntimeClass()->Create());
                ASSERT_NE(added, nullptr);
                regenerateSet(added, 2, 92 + step);
                // As the window adds a set: it follows the document's answers switch, which undo keeps.
                added->setRevealAns(document.getRevealAnswers());
                document.generators().InsertBefore(document.generators().FindIndex(pick(sets)), added);
            } else if (action == 2) {
                const auto position = document.generators().FindIndex(pick(sets));
                delete static_cast<MGenerator*>(document.generators().GetAt(position));
                document.generators().RemoveAt(position);
            } else {
                // The heading is a setting: every set is read back when it is undone.
                MHeading heading = document.getHeading();
                heading.m_title = CString(QStringLiteral("Unit review %1").arg(step));
                document.setHeading(heading);
            }
            document.renumberGenerators();
            document.setModifiedFlag(true);
            states.resize(at + 1);
            states.append(document.saveForOvrelt());
            ++at;
        } else if (action == 4 && window.canUndo()) {
            window.onUndo();
            --at;
            EXPECT_TRUE(document.saveForOvrelt() == states[at]) << "undone to state " << at;
        } else if (action == 5 && window.canRedo()) {
            window.onRedo();
            ++at;
            EXPECT_TRUE(document.saveForOvrelt() == states[at]) << "redone to state " << at;
        }
    }
    // All the way back and forth again.
    while (window.canUndo()) {
        window.onUndo();
        --at;
    }
    ASSERT_EQ(at, 0);
    EXPECT_TRUE(document.saveForOvrelt() == states[0]);
    while (window.canRedo()) {
        window.onRedo();
        ++at;
        EXPECT_TRUE(document.saveForOvrelt() == states[at]) << "redone to state " << at;
    }
}

TEST_F(BigAssignmentUndoTest, UndoingAChangeToOneSetKeepsEveryOtherSetAsItIs)
{
    const QByteArray before = document.saveForOvrelt();
    MGenerator* middle = generatingSetFrom(document, document.countGenerators() / 2);
    ASSERT_NE(middle, nullptr);
    regenerateSet(middle, middle->count(), 92);
    document.setModifiedFlag(true);
    const QList<MGenerator*> changed = questionSetsIn(document.generators());

    window.onUndo();
    EXPECT_TRUE(document.saveForOvrelt() == before);
    const QList<MGenerator*> undone = questionSetsIn(document.generators());
    ASSERT_EQ(undone.size(), changed.size());
    for (qsizetype index = 0; index < undone.size(); ++index) {
        SCOPED_TRACE(index);
        EXPECT_EQ(undone[index] == changed[index], changed[index] != middle);
    }
}

TEST_F(BigAssignmentUndoTest, SetsReadBackMakeTheirDialogWhenFirstWantedAndGenerateAsBefore)
{
    MGenerator* opened = generatingSetFrom(document, document.countGenerators() / 2);
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->m_queryBox, nullptr) << "opening makes no dialog";
    // A twin read outside a file makes its dialog at once, as a set the teacher adds does.
    std::unique_ptr<MGenerator> twin(
        dynamic_cast<MGenerator*>(CObject::fromBytes(opened->toBytes(false, 0), false)));
    ASSERT_NE(twin, nullptr);
    ASSERT_NE(twin->m_queryBox, nullptr);
    for (const unsigned seed : {3u, 92u, 2026u}) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        std::unique_ptr<MQuestion> fromOpened(opened->safeGenerate());
        vnSrand(seed);
        std::unique_ptr<MQuestion> fromTwin(twin->safeGenerate());
        ASSERT_TRUE(fromOpened && fromTwin);
        EXPECT_TRUE(fromOpened->toBytes(false, 0) == fromTwin->toBytes(false, 0));
    }
    MQueryOptions* dialog = opened->m_queryBox;
    ASSERT_NE(dialog, nullptr) << "generating on the GUI thread made it";
    EXPECT_EQ(dialog->m_generator, opened);
    EXPECT_EQ(opened->queryBox(), dialog) << "made once";

    // A set an undo step reads back makes its dialog when first wanted too.
    regenerateSet(opened, opened->count(), 92);
    document.setModifiedFlag(true);
    window.onUndo();
    MGenerator* restored = generatingSetFrom(document, document.countGenerators() / 2);
    ASSERT_NE(restored, nullptr);
    ASSERT_NE(restored, opened);
    EXPECT_EQ(restored->m_queryBox, nullptr);
    ASSERT_NE(restored->queryBox(), nullptr);
    EXPECT_EQ(restored->queryBox()->m_generator, restored);
}

// A long document's snapshot writes its sets on several threads: each record is the one the set writes on
// its own, right after opening and once sets have made their dialogs and new questions.
TEST_F(BigAssignmentUndoTest, SnapshotHoldsTheRecordEachSetWritesOnItsOwn)
{
    const auto expectRecordsOfEachSet = [this] {
        const MDocumentState state = MDocumentState::capture(document, nullptr);
        const QList<MGenerator*> sets = questionSetsIn(document.generators());
        ASSERT_EQ(state.sets().size(), sets.size());
        for (qsizetype index = 0; index < sets.size(); ++index) {
            SCOPED_TRACE(index);
            QByteArray alone;
            CArchive ar(&alone, CArchive::store);
            ar.WriteObject(sets[index]);
            ar.Close();
            EXPECT_TRUE(state.sets()[index] == alone);
        }
    };
    expectRecordsOfEachSet();
    for (const int index : {0, document.countGenerators() / 2, document.countGenerators() - 1}) {
        MGenerator* set = generatingSetFrom(document, index);
        ASSERT_NE(set, nullptr);
        ASSERT_NE(set->queryBox(), nullptr);
        regenerateSet(set, set->count(), 7);
    }
    document.setModifiedFlag(true);
    expectRecordsOfEachSet();
}
