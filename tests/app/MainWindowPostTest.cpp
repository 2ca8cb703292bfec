#include "app/AppTestSupport.h"

#include "online/MOvreltAssignment.h"

#include <QtCore/QPointer>
#include <QtWidgets/QAbstractButton>

namespace {

using MainWindowPostTest = MainWindowFixture;

} // namespace

TEST_F(MainWindowPostTest, PostAssignmentRunsWhileNoOtherPostingDoes)
{
    QAction* post = window->findChild<QAction*>(QStringLiteral("actionOvreltPostAssignment"));
    ASSERT_NE(post, nullptr);
    EXPECT_EQ(post->text(), QStringLiteral("Post assignment..."));
    EXPECT_FALSE(post->isEnabled());
    EXPECT_FALSE(window->on_actionOvreltPostAssignment_triggered());
    addTestSet(3);
    EXPECT_TRUE(post->isEnabled());

    // This suite has no service configured: the posting says at once that it is not available, before
    // the assignment is prepared or checked. The message box is answered as it comes up.
    QStringList texts;
    bool busyDuringPosting = false;
    QTimer poller;
    QObject::connect(&poller, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        busyDuringPosting = MOvreltAssignment::postingInProgress() && !post->isEnabled();
        texts.append(box->text() + QLatin1Char('|') + box->detailedText());
        box->button(QMessageBox::Ok)->click();
    });
    poller.start(10);
    EXPECT_FALSE(window->on_actionOvreltPostAssignment_triggered());
    EXPECT_TRUE(busyDuringPosting);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Posting to Tandrel is not available in this copy of the program: "
                                                "the online service is not set up.|")});
    EXPECT_FALSE(g.isOnlineExport());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(MOvreltAssignment::postingInProgress());
    EXPECT_TRUE(post->isEnabled());
}
