/*
 * Drives two online commands of the main window, posting an assignment and signing out, and checks
 * the text of the message boxes they show. Both commands block in a modal box, so whatever answers
 * it, a timer or a ModalAnswers, is set up before the command is called. The sign-out test swaps
 * the program's credential store for one whose deletes can be made to fail, and puts a plain
 * memory store back at the end.
 */
#include "app/AppTestSupport.h"

#include "document/shell/MCredentialStore.h"
#include "online/MOvreltAssignment.h"
#include "online/MOvreltInterface.h"
#include "online/VnTandrel.h"

#include <QtCore/QDateTime>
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
    // The slot is called directly, which a disabled action does not prevent, so the slot itself
    // has to refuse while there is nothing to post.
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
        // Read while the box is still up: the posting must count as running and the action must be
        // disabled at the same moment.
        busyDuringPosting = MOvreltAssignment::postingInProgress() && !post->isEnabled();
        // The bar separates text from details, so the expected string ending in a bar also says
        // that the box has no detailed text.
        texts.append(box->text() + QLatin1Char('|') + box->detailedText());
        box->button(QMessageBox::Ok)->click();
    });
    poller.start(10);
    EXPECT_FALSE(window->on_actionOvreltPostAssignment_triggered());
    EXPECT_TRUE(busyDuringPosting);
    EXPECT_EQ(texts, QStringList{QStringLiteral("Posting to Tandrel is not available in this copy of the program: "
                                                "the online service is not set up.|")});
    EXPECT_FALSE(g.isOnlineExport());
    // Objects given to deleteLater go when their DeferredDelete events are delivered. No event
    // loop runs here to do that, so the events are sent by hand before the checks that the posting
    // has ended.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(MOvreltAssignment::postingInProgress());
    EXPECT_TRUE(post->isEnabled());
}

namespace {

// A store whose deletes fail while it refuses them, as a keyring behind a dismissed prompt.
class MainWindowPostRefusingStore : public MCredentialStore
{
public:
    bool readSecret(const QString& key, QString& secret) override { return entries.readSecret(key, secret); }
    bool writeSecret(const QString& key, const QString& secret) override
    {
        return entries.writeSecret(key, secret);
    }
    // While deletes are refused, the && stops before entries is touched, so the secret stays
    // readable there.
    bool deleteSecret(const QString& key) override { return !refusesDeletes && entries.deleteSecret(key); }

    MMemoryCredentialStore entries;
    bool refusesDeletes = false;
};

} // namespace

TEST_F(MainWindowPostTest, ASignOutThatLeavesTheStoredSignInBehindSaysSo)
{
    MOvreltInterface* client = g.ovreltInterface();
    ASSERT_NE(client, nullptr);
    const QByteArray payload =
        "{\"exp\":" + QByteArray::number(QDateTime::currentSecsSinceEpoch() + 3600) + ",\"sub\":\"teacher\"}";
    const QString token = tandrelBase64Url("{\"alg\":\"HS256\",\"typ\":\"JWT\"}") + QLatin1Char('.') +
                          tandrelBase64Url(payload) + QStringLiteral(".c2lnbmF0dXJl");
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "the delete is refused" : "the delete succeeds");
        auto owned = std::make_unique<MainWindowPostRefusingStore>();
        // The reference is taken before the pointer is moved away; it lets the test reach the
        // store once setCredentialStore has it.
        MainWindowPostRefusingStore& store = *owned;
        store.entries.writeSecret(QStringLiteral("OvreltToken"), token);
        setCredentialStore(std::move(owned));
        client->loadData();
        ASSERT_TRUE(client->isSignedIn());

        // Refusal starts after the sign-in has loaded, so it bears on the sign-out alone.
        store.refusesDeletes = refused;
        ModalAnswers answers({ModalAnswers::press(QMessageBox::Ok)});
        window->on_actionOvreltSignOut_triggered();
        EXPECT_FALSE(client->isSignedIn());
        QString left;
        // With refused true the token is still found and one box is expected; with refused false
        // the read fails and no box may come.
        EXPECT_EQ(store.entries.readSecret(QStringLiteral("OvreltToken"), left), refused);
        ASSERT_EQ(answers.texts.size(), refused ? 1 : 0);
        if (refused)
            EXPECT_TRUE(
                answers.texts[0].startsWith(QStringLiteral("You are signed out, but the sign-in saved on "
                                                           "this computer could not be removed")));
    }
    setCredentialStore(std::make_unique<MMemoryCredentialStore>());
    client->loadData();
}
