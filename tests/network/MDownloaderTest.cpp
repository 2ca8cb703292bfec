/*
 * Tests the download dialog in three ways: progress calls made by hand without a reply, quick
 * replies from a local HTTPS server, and a reply that never ends until it is cancelled. Where a
 * reply is used, the dialog wraps one already under way, and exec returns 1 for success and 0 for
 * an error or a cancel. Timers and an event filter watch the dialog from inside exec, which blocks
 * the test.
 */
#include "network/MDownloader.h"

#include "network/MServiceConfig.h"

#include "document/VnTestSettings.h"
#include "document/shell/MGlobalObject.h"
#include "network/VnTestHttpsServer.h"
#include "network/VnTestService.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QEvent>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QTcpServer>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QPushButton>

#include <memory>

namespace {

class DownloaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        ASSERT_FALSE(VnTestHttpsServer::caFile().isEmpty());
        // The test authority has to be trusted before get() sends anything, or the server's
        // certificate would be refused.
        VnTestHttpsServer::trustTestAuthority();
    }
    void TearDown() override { vnClearTestSettings(); }

    // The caller owns the reply. The tests declare it before the dialog, so the dialog is
    // destroyed first and never holds a dead reply; the manager, a fixture member, outlives both.
    std::unique_ptr<QNetworkReply> get(const QUrl& url)
    {
        QNetworkRequest request(url);
        request.setSslConfiguration(MServiceConfig::sslConfiguration());
        return std::unique_ptr<QNetworkReply>(manager.get(request));
    }

    QNetworkAccessManager manager;
};

// Records whether the dialog was ever shown while exec ran: by its show event, which no moment on screen
// escapes, however short.
struct DownloaderShownProbe : QObject
{
    // Create the probe after the dialog and before exec, so that no show event is missed.
    explicit DownloaderShownProbe(MDownloader& dialog) { dialog.installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Once set, the flag stays set even if the dialog is hidden again. Returning false lets
        // the event go on to the dialog.
        shown = shown || event->type() == QEvent::Show;
        return false;
    }
    bool shown = false;
};

} // namespace

TEST_F(DownloaderTest, ProgressTexts)
{
    MDownloader dialog(nullptr, nullptr);
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("Connecting..."));
    EXPECT_TRUE(dialog.detailsLabel()->text().isEmpty());
    EXPECT_TRUE(dialog.okButton()->isHidden());
    // A progress bar whose minimum and maximum are both 0 shows a busy indicator instead of a
    // share.
    EXPECT_EQ(dialog.progressBar()->maximum(), 0);

    dialog.replyUploadProgress(512, 2048);
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("Sending request..."));
    // Sizes count 1024 bytes to the KB: 2048 is 2.0 KB, and 512 of 2048 is 25%.
    EXPECT_EQ(dialog.detailsLabel()->text(), QStringLiteral("512 B / 2.0 KB (25%)"));
    EXPECT_EQ(dialog.progressBar()->maximum(), 2048);
    EXPECT_EQ(dialog.progressBar()->value(), 512);

    dialog.replyDownloadProgress(3000, -1);
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("Downloading..."));
    // 3000 / 1024 is about 2.93, shown as 2.9 KB. With the total given as -1, the total and the
    // percentage are both left out.
    EXPECT_EQ(dialog.detailsLabel()->text(), QStringLiteral("2.9 KB"));
    EXPECT_EQ(dialog.progressBar()->maximum(), 0) << "an unknown total keeps the bar busy";

    dialog.replyDownloadProgress(1, 3);
    // One third is 33.3%, shown without decimals.
    EXPECT_EQ(dialog.detailsLabel()->text(), QStringLiteral("1 B / 3 B (33%)"));
}

TEST_F(DownloaderTest, AQuickReplyNeverShowsTheWindow)
{
    VnTestHttpsServer server;
    ASSERT_TRUE(server.isListening());
    struct Row
    {
        const char* name;
        int status;
        int delayMs;
        int expected;
    };
    // The delay is far beyond any round trip: the reply always finishes first, also on a busy machine.
    const Row rows[] = {{"success within the delay", 200, 600000, 1},
                        {"error within the delay", 404, 600000, 0},
                        {"never shown", 200, -1, 1}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Queued before the request goes out, so the server has its answer ready when the request
        // arrives.
        server.enqueue(VnTestHttpReply::json(row.status, "{}"));
        auto reply = get(QUrl(server.baseUrl().toString() + QStringLiteral("/x")));
        MDownloader dialog(reply.get(), nullptr);
        dialog.showDelayMs = row.delayMs;
        DownloaderShownProbe probe(dialog);
        EXPECT_EQ(dialog.exec(), row.expected);
        EXPECT_FALSE(probe.shown);
        // Tells a reply that really ended from an exec that returned for some other reason.
        EXPECT_TRUE(dialog.isFinished());
    }
}

TEST_F(DownloaderTest, CancelEndsWithTheCancelledError)
{
    // A server that accepts the connection and never answers keeps the reply running until Cancel.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    // No port was given to listen, so the system chose a free one and the address is built from
    // it. Plain http will do, as a QTcpServer speaks no TLS.
    auto reply = get(QUrl(QStringLiteral("http://127.0.0.1:%1/slow").arg(silent.serverPort())));
    MDownloader dialog(reply.get(), nullptr);
    dialog.showDelayMs = 50;
    // Cancel as soon as the window is on screen, however long the delay takes on a busy machine.
    QTimer untilShown;
    QObject::connect(&untilShown, &QTimer::timeout, &dialog, [&] {
        if (dialog.isVisible()) {
            untilShown.stop();
            dialog.cancelButton()->click();
        }
    });
    untilShown.start(10);
    // A way out if the window never shows: the reply would never end, so exec would block for
    // good. An inactive poll timer means that Cancel was already clicked and there is nothing left
    // to do.
    QTimer::singleShot(vnWaitLimitMs, &dialog, [&] {
        if (untilShown.isActive()) {
            ADD_FAILURE() << "waited " << vnWaitLimitMs / 1000 << " s for the download window to show";
            untilShown.stop();
            dialog.reject();
        }
    });
    EXPECT_EQ(dialog.exec(), 0);
    EXPECT_EQ(dialog.statusLabel()->text(), QStringLiteral("Error"));
    EXPECT_EQ(dialog.detailsLabel()->text(), QStringLiteral("Operation canceled"));
    // Error strings carry the server's reason phrase, which must never render as markup.
    EXPECT_EQ(dialog.detailsLabel()->textFormat(), Qt::PlainText);
    // After an error OK takes the place of Cancel, so the user can read the message before closing
    // the window.
    EXPECT_FALSE(dialog.okButton()->isHidden());
    EXPECT_TRUE(dialog.cancelButton()->isHidden());
}
