/*
 * Runs update checks against small text files from a local server and looks at the outcome, the
 * order of the signals and the recorded date. The file is read by line: version, path on the web
 * host, two download paths that may be empty, and a digest. The fixture serves such a file, starts
 * the check and waits until the outcome is set; the tests then ask the task for the best installer
 * address.
 */
#include "network/MWinUpdateCheckTask.h"

#include "core/VnToday.h"
#include "NetworkServicesTestSupport.h"
#include "document/MPreferences.h"
#include "network/VnNetworkManager.h"

#include <QtCore/QDate>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QTcpServer>

#include <string>
#include <vector>

namespace {

class UpdateCheckTaskTest : public NetworkServicesServerTest
{
protected:
    // The base class prepares the server first. The download host differs from the test server, so
    // the host of an address shows which of the two was chosen.
    void SetUp() override
    {
        NetworkServicesServerTest::SetUp();
        vnWriteServiceConfig(QStringLiteral("DownloadHostUrl"), QStringLiteral("https://downloads.example.org"));
        g.preferences().setLastUpdateCheck(QDate());
    }

    // Runs a check against an update file and records the signals in order.
    MWinUpdateCheckTask::Outcome check(MWinUpdateCheckTask& task, int status, const QByteArray& body)
    {
        serve(QStringLiteral("/updates/QVE-M.txt"), body, "text/plain", status);
        // The list belongs to the fixture and is shared by all checks of a test, so each check
        // starts with it empty.
        signals.clear();
        QObject::connect(&task, &MWinUpdateCheckTask::updateAvailable, [this] { signals.push_back("available"); });
        QObject::connect(&task, &MWinUpdateCheckTask::finished, [this](MWinUpdateCheckTask::Outcome) {
            signals.push_back("finished");
        });
        task.checkForUpdates();
        EXPECT_TRUE(vnWaitUntil([&] { return task.outcome != MWinUpdateCheckTask::NoResult; }));
        return task.outcome;
    }

    std::vector<std::string> signals;
};

} // namespace

TEST_F(UpdateCheckTaskTest, ComparesTheVersionAndRecordsTheDate)
{
    {
        // A fixed day: the date recorded is the program's today, whatever day the test runs.
        const VnTodayScope today(QDate(2031, 12, 31));
        MWinUpdateCheckTask task;
        EXPECT_EQ(check(task, 200, "3.08\r\n/files/x.dmg\r\n\r\n\r\n"), MWinUpdateCheckTask::UpdateAvailable);
        EXPECT_EQ(signals, (std::vector<std::string>{"available", "finished"}));
        EXPECT_EQ(server.requests().last().path(), "/updates/QVE-M.txt");
        EXPECT_EQ(server.requests().last().header("User-Agent"), "Updater for Solvenna Ridoreva (v3.07)");
        EXPECT_TRUE(task.version == MVersion(3, 8, 0, 0));
        // The path has 12 characters without its line end, so a carriage return left over from the
        // file would show here.
        EXPECT_EQ(task.webPath.size(), 12);
        // Both download lines are empty, so the address falls back to the web host and the path on
        // line two.
        EXPECT_EQ(task.getBestUpdateURL(), QUrl(server.baseUrl().toString() + QStringLiteral("/files/x.dmg")));
        EXPECT_EQ(g.preferences().m_lastUpdateCheck, QDate(2031, 12, 31));
    }
    struct Row
    {
        const char* name;
        int status;
        QByteArray body;
        MWinUpdateCheckTask::Outcome outcome;
    };
    const Row rows[] = {
        {"same version", 200, "3.07\n/files/x.dmg\n", MWinUpdateCheckTask::UpToDate},
        {"older", 200, "3.06\n/files/x.dmg\n", MWinUpdateCheckTask::UpToDate},
        {"revision newer", 200, "3.7.0.1\n/files/x.dmg\n", MWinUpdateCheckTask::UpdateAvailable},
        {"empty body", 200, "", MWinUpdateCheckTask::CannotConnect},
        {"empty first line", 200, "\n/files/x.dmg\n", MWinUpdateCheckTask::CannotConnect},
        {"zero", 200, "0\n/files/x.dmg\n", MWinUpdateCheckTask::CannotConnect},
        {"not found", 404, "4.00\n/files/x.dmg\n", MWinUpdateCheckTask::CannotConnect},
        {"four-character path", 200, "4.00\n/abc\n", MWinUpdateCheckTask::CannotConnect},
        {"other host", 200, "4.00\n@other/x\n", MWinUpdateCheckTask::CannotConnect},
        {"two slashes", 200, "4.00\n//other/x\n", MWinUpdateCheckTask::CannotConnect},
        {"query", 200, "4.00\n/files/x.dmg?y=1\n", MWinUpdateCheckTask::CannotConnect},
        {"backslash on the download line", 200, "4.00\n/files/x.dmg\n/a\\b/c.dmg\n", MWinUpdateCheckTask::CannotConnect},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        g.preferences().setLastUpdateCheck(QDate());
        MWinUpdateCheckTask task;
        EXPECT_EQ(check(task, row.status, row.body), row.outcome);
        // A date is recorded only after a usable answer, whether or not there is an update; after
        // a failure it stays unset.
        const bool recorded = row.outcome != MWinUpdateCheckTask::CannotConnect;
        EXPECT_EQ(g.preferences().m_lastUpdateCheck.isValid(), recorded);
        EXPECT_EQ(signals.back(), "finished");
    }
}

TEST_F(UpdateCheckTaskTest, PicksTheDownloadHostAndKeepsTheDigest)
{
    MWinUpdateCheckTask task;
    // 64 hex digits make the 32 bytes of a SHA-256 digest.
    const QByteArray digest(64, 'a');
    EXPECT_EQ(check(task, 200, "3.10\n/files/x.dmg\n/cdn/x.dmg\n/cdn/x-arm.dmg\n" + digest + "\n"),
              MWinUpdateCheckTask::UpdateAvailable);
    EXPECT_EQ(task.installerSha256, QByteArray::fromHex(digest));
    const QUrl best = task.getBestUpdateURL();
    EXPECT_EQ(best.scheme(), QStringLiteral("https"));
    EXPECT_EQ(best.host(), QStringLiteral("downloads.example.org"));
    // Either download path is accepted, as the choice between them is not fixed here.
    EXPECT_TRUE(best.path() == QStringLiteral("/cdn/x.dmg") || best.path() == QStringLiteral("/cdn/x-arm.dmg"));
    // The data stays the same and only the flag changes, so the empty address can come from
    // nothing else.
    task.cameOverHttps = false;
    EXPECT_TRUE(task.getBestUpdateURL().isEmpty()) << "an unencrypted update file never offers an installer";
}

TEST_F(UpdateCheckTaskTest, CancelAndMissingHost)
{
    // This server listens but never answers, so the request is still open when it is cancelled.
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    g.preferences().m_useHttps = 2;
    vnWriteServiceConfig(QStringLiteral("WebHostUrl"), QStringLiteral("http://127.0.0.1:%1").arg(silent.serverPort()));
    MWinUpdateCheckTask task;
    task.checkForUpdates();
    ASSERT_TRUE(task.reply);
    task.cancel();
    EXPECT_TRUE(vnWaitUntil([&] { return task.outcome != MWinUpdateCheckTask::NoResult; }));
    EXPECT_EQ(task.outcome, MWinUpdateCheckTask::Cancelled);
    // A second cancel must leave the finished outcome as it is.
    task.cancel();
    EXPECT_EQ(task.outcome, MWinUpdateCheckTask::Cancelled);
    g.preferences().m_useHttps = 0;

    vnWriteServiceConfig(QStringLiteral("WebHostUrl"), QString());
    MWinUpdateCheckTask unconfigured;
    unconfigured.checkForUpdates();
    EXPECT_EQ(unconfigured.outcome, MWinUpdateCheckTask::CannotConnect) << "decided before checkForUpdates returns";
}
