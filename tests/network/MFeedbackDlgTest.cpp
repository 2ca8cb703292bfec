/*
 * Tests the feedback dialog from typing to the JSON message that reaches a local HTTPS server. The
 * fixture writes a key and the server's address to the service configuration, installs its own
 * network manager and replaces the question about a missing address with a counter and a fixed
 * answer. Most tests then go through send(), which types a text, clicks Send and returns the
 * message that arrived. The others change the configuration, the server or the timing to see what
 * the dialog does when sending fails or is slow.
 */
#include "network/MFeedbackDlg.h"

#include "NetworkServicesTestSupport.h"
#include "TestSupport.h"
#include "dialogs/DialogTestSupport.h"
#include "network/MDownloader.h"
#include "network/VnNetworkManager.h"

#include <QtCore/QDir>
#include <QtCore/QElapsedTimer>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QTcpServer>
#include <QtNetwork/QTcpSocket>
#include <QtWidgets/QApplication>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLayout>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QTextEdit>

#include <functional>

namespace {

class FeedbackDlgTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        vnWriteNetworkServicesConfig();
        // A made-up key of 64 equal bytes, written to the configuration as 128 hex digits.
        QByteArray key(64, '\x5a');
        vnWriteServiceConfig(QStringLiteral("FeedbackKey"), QLatin1String(key.toHex()));
        ASSERT_TRUE(server.isListening());
        // The port is known only once the server listens, so the address is written at run time
        // and after the check above.
        vnWriteServiceConfig(QStringLiteral("FeedbackUrl"), server.baseUrl().toString() + QStringLiteral("/"));
        vnSetNetworkAccessManager(&manager);
        // The lambda holds this fixture and is stored outside it, so TearDown must take it out
        // before the fixture is destroyed.
        MFeedbackDlg::setNoAddressAsker([this](QWidget*) {
            ++questions;
            return answerYes;
        });
    }
    void TearDown() override
    {
        MFeedbackDlg::setNoAddressAsker(nullptr);
        // The manager is a member of the fixture, so the shared pointer to it has to be cleared
        // while it still exists.
        vnSetNetworkAccessManager(nullptr);
        // One test sets this preference to 2 to allow plain http; resetting it here works even if
        // that test stops early.
        g.preferences().m_useHttps = 0;
        vnClearTestSettings();
    }

    // Sends the text and returns the message that reached the server (empty when nothing arrived).
    QString send(MFeedbackDlg& dialog, const QString& text)
    {
        // The number of requests before the click shows afterwards whether a new one came,
        // whatever earlier calls have sent.
        const int before = static_cast<int>(server.requests().size());
        // If nothing is sent, this reply stays in the queue for a later request. That does no harm
        // between calls of this helper, which all queue the same reply.
        server.enqueue(VnTestHttpReply::json(200, "{}"));
        dialog.messageEdit()->setPlainText(text);
        dialog.sendButton()->click();
        // The click returns only when the dialog has finished with the attempt, so the count can
        // be compared at once.
        if (server.requests().size() == before)
            return QString();
        const QJsonObject json = QJsonDocument::fromJson(server.requests().last().body).object();
        EXPECT_EQ(json.value(QStringLiteral("action")).toString(), QStringLiteral("Feedback"));
        EXPECT_EQ(json.value(QStringLiteral("machineId")).toString().size(), 36);
        return json.value(QStringLiteral("message")).toString();
    }

    VnTestHttpsServer server;
    QNetworkAccessManager manager;
    int questions = 0;
    // False stands for No: by default a message without an address isn't sent.
    bool answerYes = false;
};

} // namespace

TEST_F(FeedbackDlgTest, SendNeedsSixCharacters)
{
    MFeedbackDlg dialog(nullptr);
    EXPECT_FALSE(dialog.sendButton()->isEnabled());
    dialog.messageEdit()->setPlainText(QStringLiteral("abcde"));
    EXPECT_FALSE(dialog.sendButton()->isEnabled());
    dialog.messageEdit()->setPlainText(QStringLiteral("abcdef"));
    EXPECT_TRUE(dialog.sendButton()->isEnabled());
    // Six spaces are enough, so the text is counted as typed and not trimmed first.
    dialog.messageEdit()->setPlainText(QStringLiteral("      "));
    EXPECT_TRUE(dialog.sendButton()->isEnabled());
    EXPECT_TRUE(dialog.extraInfoEdit()->toPlainText().startsWith(QStringLiteral("Solvenna Ridoreva (Version 3.07)")));

    dialog.show();
    // exec blocks, so the picture is taken and the dialog closed from a timer that fires inside
    // its event loop.
    QTimer::singleShot(100, &dialog, [&] {
        const QString dir = vnArtefactFolder();
        dialog.grab().save(dir + QStringLiteral("/MFeedbackDlg.png"));
        dialog.reject();
    });
    dialog.exec();
}

TEST_F(FeedbackDlgTest, AsksOnlyWithoutAnAddress)
{
    struct Row
    {
        const char* name;
        const char* text;
        bool asks;
    };
    // The rows mark out what passes as an address: an at sign between a name and a host, a full
    // stop inside the host, and a name that neither ends in a full stop nor has two in a row. The
    // full stop that ends a sentence isn't held against the address before it. Each asking row
    // breaks one of these points.
    const Row rows[] = {
        {"plain address", "Write to name@mail.org please", false},
        {"full stop at the end", "Write to name@mail.org.", false},
        {"spelt out", "name at mail dot org", true},
        {"lone at sign", "meet me @ noon today", true},
        {"short host", "me@ab is here", true},
        {"host without full stop", "me@mailorg is here", true},
        {"local part ending in full stop", "me.@mail.org is here", true},
        {"two full stops", "m..e@mail.org is here", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The counter belongs to the fixture and runs on across rows, so it starts from zero for
        // each.
        questions = 0;
        answerYes = false;
        MFeedbackDlg dialog(nullptr);
        dialog.includeSysInfoBox()->setChecked(false);
        const QString sent = send(dialog, QLatin1String(row.text));
        EXPECT_EQ(questions, row.asks ? 1 : 0);
        EXPECT_EQ(sent.isEmpty(), row.asks) << "No keeps the dialog open and sends nothing";
        EXPECT_EQ(dialog.messageEdit()->toPlainText(), QLatin1String(row.text));
        // The dialog is never run with exec here; an untouched one has the result Rejected, and
        // only a sent message turns it to Accepted.
        EXPECT_EQ(dialog.result(), row.asks ? QDialog::Rejected : QDialog::Accepted);
    }
    answerYes = true;
    MFeedbackDlg dialog(nullptr);
    // Without the system report the message is the bare text, so it can be compared as a whole.
    // With the answer Yes it goes out unchanged although it has no address.
    dialog.includeSysInfoBox()->setChecked(false);
    EXPECT_EQ(send(dialog, QStringLiteral("no address at all")), QStringLiteral("no address at all"));
}

// The question about a missing address has no default: a Return sends nothing, Cancel goes back to the
// message as it was.
TEST_F(FeedbackDlgTest, TheMissingAddressQuestionTakesNoReturn)
{
    MFeedbackDlg::setNoAddressAsker(nullptr);
    MFeedbackDlg dialog(nullptr);
    dialog.includeSysInfoBox()->setChecked(false);
    bool stayedOpen = false;
    // Must be set up before the click, which blocks while the box is open, and the returned timer
    // must live until send() is done.
    const std::unique_ptr<QTimer> answer = pressReturnThenOnNextBox(QMessageBox::Cancel, stayedOpen);
    EXPECT_EQ(send(dialog, QStringLiteral("no address at all")), QString());
    EXPECT_TRUE(stayedOpen);
    EXPECT_EQ(dialog.messageEdit()->toPlainText(), QStringLiteral("no address at all"));
}

TEST_F(FeedbackDlgTest, ReportsGoBeforeTheMessage)
{
    // Contains an address, so no question comes between the click and the request.
    const QString text = QStringLiteral("It crashed, write to me@mail.org");
    {
        MFeedbackDlg dialog(nullptr);
        const QString sent = send(dialog, text);
        // The report comes first, then a line of 51 hyphens, an empty line and the typed text.
        const QString expected = dialog.getExtraInfo() + QLatin1Char('\n') + QString(51, QLatin1Char('-'))
                                 + QStringLiteral("\n\n") + text;
        EXPECT_EQ(sent, expected);
        EXPECT_TRUE(sent.startsWith(QStringLiteral("Solvenna Ridoreva (Version 3.07)\n")));
        EXPECT_EQ(server.requests().last().header("User-Agent"),
                  "Vorn Software LLC Customer Feedback Agent for Solvenna Ridoreva (v3.07)");
    }
    {
        MFeedbackDlg dialog(nullptr);
        dialog.includeSysInfoBox()->setChecked(false);
        // With no report chosen the line of hyphens is left out as well.
        EXPECT_EQ(send(dialog, text), text);
    }
    {
        MFeedbackDlg dialog(nullptr);
        dialog.includeSysInfoBox()->setChecked(false);
        dialog.includeFontInfoBox()->setChecked(true);
        const QString sent = send(dialog, text);
        EXPECT_TRUE(sent.startsWith(QStringLiteral("Widget Properties\n-----------------\n")));
        EXPECT_TRUE(sent.contains(QStringLiteral("Info For Font 'Arial'")));
        EXPECT_TRUE(sent.contains(QStringLiteral("MEquation('xx+2x+1 = 9'): H:")));
        // This line belongs to the system report, which is switched off here, so just the font
        // report may be in the message.
        EXPECT_FALSE(sent.contains(QStringLiteral("Num screens")));
    }
    {
        MFeedbackDlg dialog(nullptr);
        dialog.includeFontInfoBox()->setChecked(true);
        const QString extra = dialog.getExtraInfo();
        // The system report ends with a line holding a single space, as the SystemReport test
        // checks, and that line separates the two reports.
        EXPECT_TRUE(extra.contains(QStringLiteral("\n \nWidget Properties"))) << "one blank line between";
        EXPECT_FALSE(extra.endsWith(QLatin1Char(' ')));
    }
}

TEST_F(FeedbackDlgTest, SystemReport)
{
    MFeedbackDlg dialog(nullptr);
    const QList<QString> lines = dialog.sysInfo();
    // Fatal, because the fixed positions read below would be out of range in a shorter list.
    ASSERT_GE(lines.size(), 6);
    EXPECT_EQ(lines.at(0), QStringLiteral("Solvenna Ridoreva (Version 3.07)"));
    // Holds only where the test platform offers exactly one screen. The check below expects no
    // "Primary" mark in that case.
    EXPECT_EQ(lines.at(2), QStringLiteral("Num screens: 1"));
    EXPECT_TRUE(lines.at(3).startsWith(QStringLiteral("Screen: "))) << qPrintable(lines.at(3));
    EXPECT_FALSE(lines.at(3).endsWith(QStringLiteral(" Primary")));
    EXPECT_TRUE(lines.at(4).startsWith(QStringLiteral("Default printer: ")));
    EXPECT_EQ(lines.last(), QStringLiteral(" "));
}

TEST_F(FeedbackDlgTest, WithoutTheKeyNothingIsSent)
{
    // Emptied before the dialog is built, so the dialog never sees a key. Clicking a disabled
    // button does nothing, so send() finds no new request and returns an empty string.
    vnWriteServiceConfig(QStringLiteral("FeedbackKey"), QString());
    MFeedbackDlg dialog(nullptr);
    EXPECT_TRUE(send(dialog, QStringLiteral("Hello from me@mail.org")).isEmpty());
    EXPECT_FALSE(dialog.problemLabel()->isHidden());
    EXPECT_TRUE(dialog.problemLabel()->text().contains(QStringLiteral("no key")));
    EXPECT_TRUE(server.requests().isEmpty());
}

// Without the key the dialog says so when it opens and Send stays disabled, whatever is typed.
TEST_F(FeedbackDlgTest, WithoutTheKeyTheDialogSaysSoAtOnce)
{
    vnWriteServiceConfig(QStringLiteral("FeedbackKey"), QString());
    MFeedbackDlg dialog(nullptr);
    EXPECT_FALSE(dialog.problemLabel()->isHidden());
    EXPECT_TRUE(dialog.problemLabel()->text().contains(QStringLiteral("no key")));
    dialog.messageEdit()->setPlainText(QStringLiteral("A long enough message, from me@mail.org"));
    EXPECT_FALSE(dialog.sendButton()->isEnabled());
    EXPECT_TRUE(dialog.cancelButton()->isEnabled());
    // The missing key is reported without the address question ever being asked.
    EXPECT_EQ(questions, 0);
}

// The dialog has a fixed size: the red line appearing later must not make it grow.
TEST_F(FeedbackDlgTest, TheProblemLineDoesNotResizeTheDialog)
{
    MFeedbackDlg dialog(nullptr);
    EXPECT_TRUE(dialog.problemLabel()->isHidden());
    // Layout changes arrive as posted events. The first round delivers those waiting, activate
    // applies the layout at once, and the second round delivers the resizing that follows; without
    // this the size could be read too early.
    const auto settle = [&] {
        QCoreApplication::processEvents();
        dialog.layout()->activate();
        QCoreApplication::processEvents();
    };
    dialog.show();
    settle();
    const QSize before = dialog.size();
    // The key goes away after the dialog was laid out without the red line, so the line has to fit
    // into a window of settled size.
    vnWriteServiceConfig(QStringLiteral("FeedbackKey"), QString());
    dialog.messageEdit()->setPlainText(QStringLiteral("Hello from me@mail.org"));
    dialog.sendButton()->click();
    ASSERT_FALSE(dialog.problemLabel()->isHidden());
    settle();
    EXPECT_EQ(dialog.size(), before);
    // heightForWidth is the height that the wrapped text needs at the label's present width; a
    // lower label would cut the text off.
    EXPECT_GE(dialog.problemLabel()->height(),
              dialog.problemLabel()->heightForWidth(dialog.problemLabel()->width()))
        << "the whole message fits";
    EXPECT_TRUE(server.requests().isEmpty());
    dialog.hide();
}

// A message that does not arrive, refused by the server or never reaching it, keeps the dialog open with its
// text and says so; Send stays ready for another try, which closes the dialog once the message arrives.
TEST_F(FeedbackDlgTest, AFailedSendSaysSoAndKeepsTheMessage)
{
    // Listening for a moment gets a free port from the system. Once closed, nothing answers there
    // and a connection is refused.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost));
    const QString nobodyListens = QStringLiteral("https://127.0.0.1:%1/").arg(closed.serverPort());
    closed.close();
    struct Row
    {
        const char* name;
        // Runs after the dialog is built and right before the click, so the failure meets a dialog
        // that opened in working order.
        std::function<void()> arrange;
    };
    const Row rows[] = {
        {"the server refuses it", [this] { server.enqueue(VnTestHttpReply::json(500, "{}")); }},
        {"nobody listens",
         [&nobodyListens] { vnWriteServiceConfig(QStringLiteral("FeedbackUrl"), nobodyListens); }},
    };
    const QString text = QStringLiteral("Please add more circles, me@mail.org");
    const auto useTheServer = [this] {
        vnWriteServiceConfig(QStringLiteral("FeedbackUrl"), server.baseUrl().toString() + QStringLiteral("/"));
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The row with the dead address leaves it in the configuration, so each row starts by
        // restoring the real one.
        useTheServer();
        MFeedbackDlg dialog(nullptr);
        dialog.includeSysInfoBox()->setChecked(false);
        dialog.messageEdit()->setPlainText(text);
        // In the first row the 500 reply must be in the queue before the click. The good reply
        // that send() queues later then serves the second attempt.
        row.arrange();
        dialog.sendButton()->click();
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        EXPECT_FALSE(dialog.problemLabel()->isHidden());
        EXPECT_TRUE(dialog.problemLabel()->text().contains(QStringLiteral("could not be sent")))
            << dialog.problemLabel()->text().toStdString();
        EXPECT_EQ(dialog.messageEdit()->toPlainText(), text);
        EXPECT_TRUE(dialog.sendButton()->isEnabled());

        // The second attempt uses the same dialog, so it must pick up the restored address without
        // being opened again.
        useTheServer();
        EXPECT_EQ(send(dialog, text), text);
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
}

TEST_F(FeedbackDlgTest, ASlowReplyShowsTheProgressAfterTwoSeconds)
{
    // A plain server (plain http needs "UseHttps" 2) that answers only once the progress window is on
    // screen: the order of events decides, never a window of milliseconds.
    g.preferences().m_useHttps = 2;
    QTcpServer slow;
    ASSERT_TRUE(slow.listen(QHostAddress::LocalHost));
    vnWriteServiceConfig(QStringLiteral("FeedbackUrl"), QStringLiteral("http://127.0.0.1:%1/").arg(slow.serverPort()));
    // Turns null by itself when the socket is deleted, so answer() never writes to a dead one.
    QPointer<QTcpSocket> held;
    bool answered = false;
    // Called by both the probe and the guard, but answers once. Without a connection it returns
    // with the flag still false, so a later tick can try again.
    const auto answer = [&] {
        if (answered || !held)
            return;
        answered = true;
        // The stated length of 2 matches the body {}, so the client knows that the reply is
        // complete.
        held->write("HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
        held->flush();
        held->disconnectFromHost();
    };
    QObject::connect(&slow, &QTcpServer::newConnection, &slow, [&] { held = slow.nextPendingConnection(); });
    MFeedbackDlg dialog(nullptr);
    EXPECT_EQ(dialog.progressDelayMs, 2000);
    int shownDelayMs = -1;
    qint64 shownAfterMs = -1;
    bool shownBeforeTheReply = false;
    QElapsedTimer sinceSend;
    QTimer probe;
    probe.setInterval(20);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        // The progress window is created inside the Send handler and the test has no pointer to
        // it, so the probe looks for it by type among all top-level windows.
        for (QWidget* window : QApplication::topLevelWidgets()) {
            auto* progress = qobject_cast<MDownloader*>(window);
            // Once the reply is out, later ticks are ignored; the recorded times stay those of the
            // tick that answered.
            if (!progress || !progress->isVisible() || answered)
                continue;
            shownBeforeTheReply = true;
            shownDelayMs = progress->showDelayMs;
            shownAfterMs = sinceSend.elapsed();
            answer();
        }
    });
    probe.start();
    // A guard against a window that never shows: the reply goes out anyway, and the test fails.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&] { answer(); });
    // A minute is far more than the delay of 2000 ms, so the guard doesn't cut in before a window
    // that is merely late.
    guard.start(60000);
    // Started right before the click, so the elapsed time covers the whole wait for the window.
    sinceSend.start();
    // The message goes to the slow server and not to the fixture's, whose request count stays the
    // same. send() therefore returns an empty string, which is ignored; the dialog's result tells
    // whether it worked.
    send(dialog, QStringLiteral("Hello from me@mail.org"));
    EXPECT_TRUE(shownBeforeTheReply) << "the progress window never showed while the reply was awaited";
    EXPECT_EQ(shownDelayMs, 2000);
    // Not at once: a busy machine only shows it later, and the timer may fire a little early.
    EXPECT_GE(shownAfterMs, 1800) << "the progress window showed before its delay";
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}
