/*
 * Opens the update dialog with fixed version numbers, checks its texts and clicks its buttons from
 * inside its own event loop. It then checks that the box for automatic checks is stored whichever
 * button closes the dialog, and that the details link goes to the updates page of the configured
 * web host.
 */
#include "network/MWinUpdateAvailableDlg.h"

#include "NetworkServicesTestSupport.h"
#include "TestSupport.h"
#include "document/MPreferences.h"
#include "document/shell/VnOpenUrl.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QTimer>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>

TEST(UpdateAvailableDlg, TextsAndTheAutomaticChecksBox)
{
    vnClearTestSettings();
    vnWriteNetworkServicesConfig();
    vnWriteServiceConfig(QStringLiteral("WebHostUrl"), QStringLiteral("https://www.example.org"));
    struct Row
    {
        const char* name;
        bool ticked;
        QDialogButtonBox::StandardButton button;
        int autoCheck;
        int result;
    };
    const Row rows[] = {
        {"ticked, cancelled", true, QDialogButtonBox::Cancel, 0, QDialog::Rejected},
        {"ticked, update now", true, QDialogButtonBox::Ok, 0, QDialog::Accepted},
        {"not ticked, cancelled", false, QDialogButtonBox::Cancel, 1, QDialog::Rejected},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The preference starts as the opposite of what the row expects: a ticked box must turn 1
        // into 0, an unticked one 0 into 1. A dialog that stores nothing fails in each row.
        g.preferences().m_autoCheckForUpdates = row.ticked ? 1 : 0;
        int result = -1;
        {
            MWinUpdateAvailableDlg dialog(nullptr);
            dialog.setNewVersion(QStringLiteral("3.08"));
            EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Update Available"));
            EXPECT_EQ(dialog.currentVersionLabel()->text(), QStringLiteral("You are using version 3.07."));
            EXPECT_EQ(dialog.newVersionLabel()->text(), QStringLiteral("Version 3.08 is now available."));
            EXPECT_EQ(dialog.buttonBox()->button(QDialogButtonBox::Ok)->text(), QStringLiteral("Update Now"));
            dialog.stopAutoChecksBox()->setChecked(row.ticked);
            // exec blocks until the dialog closes, so the click is queued beforehand and runs in
            // the loop that exec starts.
            QTimer::singleShot(0, &dialog, [&] {
                if (row.ticked && row.button == QDialogButtonBox::Cancel) {
                    const QString dir = vnArtefactFolder();
                    dialog.grab().save(dir + QStringLiteral("/MWinUpdateAvailableDlg.png"));
                }
                dialog.buttonBox()->button(row.button)->click();
            });
            result = dialog.exec();
        }
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(g.preferences().m_autoCheckForUpdates, row.autoCheck);
    }

    QList<QUrl> opened;
    vnSetUrlOpener([&](const QUrl& url) { opened.append(url); });
    {
        MWinUpdateAvailableDlg dialog(nullptr);
        Q_EMIT dialog.detailsLabel()->linkActivated(QStringLiteral("1"));
    }
    // The opener refers to the local list and must be removed before the list goes away.
    vnSetUrlOpener(nullptr);
    EXPECT_EQ(opened, (QList<QUrl>{QUrl(QStringLiteral("https://www.example.org/updates/"))}));
    g.preferences().m_autoCheckForUpdates = 1;
    vnClearTestSettings();
}
