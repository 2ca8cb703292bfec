/*
 * Drives the update wizard through its pages with a local server that supplies both the update
 * file and the installer. Without a task the wizard starts by checking for itself; with a finished
 * task it goes straight to the download. The installer is accepted only if its digest matches the
 * one in the update file, and installerPath stays empty on the failing routes. The tests wait for
 * a page id, then look at the texts, the file on disk and the requests made.
 */
#include "network/MWinUpdateWizard.h"

#include "NetworkServicesTestSupport.h"
#include "TestSupport.h"
#include "network/MWinUpdateCheckTask.h"
#include "network/MWinUpdateWizardPageCannotConnect.h"
#include "network/MWinUpdateWizardPageDownload.h"
#include "network/VnNetworkManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtNetwork/QNetworkAccessManager>
#include <QtWidgets/QAbstractButton>
#include <QtWidgets/QLabel>

namespace {

class UpdateWizardTest : public NetworkServicesServerTest
{
protected:
    // An update file for 3.08 whose web path is `path` and whose digest is that of `installer`.
    void serveUpdate(const QString& path, const QByteArray& installer)
    {
        const QByteArray digest = QCryptographicHash::hash(installer, QCryptographicHash::Sha256).toHex();
        // The two empty lines after the path stand for the download paths, so the installer comes
        // from the test server. The digest has to be on line five.
        serve(QStringLiteral("/updates/QVE-M.txt"), "3.08\n" + path.toUtf8() + "\n\n\n" + digest + "\n");
    }

    // Returns a result instead of asserting, so that the ASSERT_TRUE around it can end the test
    // itself and the message names the page waited for.
    static ::testing::AssertionResult reaches(MWinUpdateWizard& wizard, int page)
    {
        return vnWaitUntil([&] { return wizard.currentId() == page; }) << " for page " << page;
    }

    static void saveArtefact(QWidget& widget, const char* name)
    {
        const QString dir = vnArtefactFolder();
        widget.grab().save(dir + QLatin1Char('/') + QLatin1String(name));
    }
};

} // namespace

TEST_F(UpdateWizardTest, ChecksDownloadsAndVerifiesTheInstaller)
{
    const QByteArray installer(100000, 'i');
    serveUpdate(QStringLiteral("/files/Setup-3.08.dmg"), installer);
    serve(QStringLiteral("/files/Setup-3.08.dmg"), installer);
    MWinUpdateWizard wizard(nullptr, nullptr);
    EXPECT_EQ(wizard.startId(), MWinUpdateWizard::CheckPage);
    wizard.show();
    ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::UpdateAvailablePage));
    saveArtefact(wizard, "MWinUpdateWizard-available.png");
    EXPECT_EQ(wizard.buttonText(QWizard::NextButton), QStringLiteral("Download"));
    wizard.next();
    ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::SuccessPage));
    saveArtefact(wizard, "MWinUpdateWizard-success.png");
    ASSERT_FALSE(wizard.installerPath.isEmpty());
    EXPECT_TRUE(wizard.installerPath.endsWith(QStringLiteral("/Setup-3.08.dmg")));
    EXPECT_FALSE(wizard.installerPath.startsWith(QDir::tempPath() + QStringLiteral("/Setup")))
        << "a private folder, not the shared temporary folder";
    // Compares the whole file and not just its size, so lost or reordered blocks would be noticed.
    QFile file(wizard.installerPath);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), installer);
    EXPECT_FALSE(file.permissions() & QFileDevice::ExeOwner) << "nothing downloaded is made runnable";
}

TEST_F(UpdateWizardTest, EndsOnTheCannotConnectPage)
{
    const QByteArray installer(5000, 'i');
    struct Row
    {
        const char* name;
        const char* path;
        QByteArray served;
        bool requested;
    };
    // The first two rows download something whose digest does not match. The last two would
    // deliver the right bytes, but their file name is refused, so no request may be sent.
    const Row rows[] = {
        {"empty download", "/files/Setup.dmg", QByteArray(), true},
        {"other bytes", "/files/Setup.dmg", QByteArray(5000, 'x'), true},
        {"path ending in a slash", "/files/", installer, false},
        {"strange file name", "/files/Set%20up.dmg", installer, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        replies.clear();
        serveUpdate(QLatin1String(row.path), installer);
        serve(QLatin1String(row.path), row.served);
        MWinUpdateCheckTask task;
        task.checkForUpdates();
        ASSERT_TRUE(vnWaitUntil([&] { return task.outcome != MWinUpdateCheckTask::NoResult; }));
        ASSERT_EQ(task.outcome, MWinUpdateCheckTask::UpdateAvailable);
        // Counted after the check has finished, so that only requests made by the wizard add to
        // it.
        const int before = static_cast<int>(server.requests().size());
        MWinUpdateWizard wizard(nullptr, &task);
        EXPECT_EQ(wizard.startId(), MWinUpdateWizard::DownloadPage);
        wizard.show();
        ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::CannotConnectPage));
        EXPECT_EQ(static_cast<int>(server.requests().size()) > before, row.requested);
        EXPECT_TRUE(wizard.installerPath.isEmpty());
        auto* page = static_cast<MWinUpdateWizardPageCannotConnect*>(wizard.page(MWinUpdateWizard::CannotConnectPage));
        // The update is known here although the download failed, so the page can still offer the
        // browser.
        EXPECT_FALSE(page->updateAvailable->isHidden()) << "the browser link is offered";
        EXPECT_TRUE(page->knowNothing->isHidden());
        EXPECT_EQ(wizard.buttonText(QWizard::FinishButton), QStringLiteral("Close"));
        if (QByteArray(row.name) == "other bytes")
            saveArtefact(wizard, "MWinUpdateWizard-cannot-connect.png");
        wizard.reject();
    }
}

TEST_F(UpdateWizardTest, UpToDateAndUnreachable)
{
    serve(QStringLiteral("/updates/QVE-M.txt"), "3.07\n/files/Setup.dmg\n");
    {
        MWinUpdateWizard wizard(nullptr, nullptr);
        wizard.show();
        ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::UpToDatePage));
        EXPECT_EQ(wizard.page(MWinUpdateWizard::UpToDatePage)->title(), QStringLiteral("Latest and Greatest"));
    }
    // With no replies left the update file cannot be fetched. No newer version is known then, so
    // the browser link stays hidden and only the current version is shown.
    replies.clear();
    MWinUpdateWizard wizard(nullptr, nullptr);
    wizard.show();
    ASSERT_TRUE(reaches(wizard, MWinUpdateWizard::CannotConnectPage));
    auto* page = static_cast<MWinUpdateWizardPageCannotConnect*>(wizard.page(MWinUpdateWizard::CannotConnectPage));
    EXPECT_TRUE(page->updateAvailable->isHidden());
    EXPECT_EQ(page->version->text(), QStringLiteral("This is version 3.07."));
}

TEST(UpdateWizardFileName, OnlyPlainNames)
{
    EXPECT_EQ(MWinUpdateWizardPageDownload::installerFileName(QUrl(QStringLiteral("https://h/a/Setup-3.08.dmg"))),
              QStringLiteral("Setup-3.08.dmg"));
    // The three names fail in different ways: nothing after the last slash, a step to the parent
    // folder, and an encoded space. An empty result means that the name is refused.
    for (const char* bad : {"https://h/a/", "https://h/a/..", "https://h/a/sp%20ace"}) {
        SCOPED_TRACE(bad);
        EXPECT_TRUE(MWinUpdateWizardPageDownload::installerFileName(QUrl(QLatin1String(bad))).isEmpty());
    }
}
