/*
 * Drives the proxy dialog without a user: the tests set its fields, call its accept slot directly
 * and then look at the settings, the credential store and the log. Settings, store, log file and
 * session password are shared by the whole process, so the fixture replaces or clears them around
 * each test. The password is followed through all of these places, since it may appear in the
 * credential store or the running session but not in settings or log.
 */
#include "network/MConfigureProxy.h"

#include "TestSupport.h"
#include "core/CString.h"
#include "core/MLogFile.h"
#include "core/VnLog.h"
#include "document/VnTestSettings.h"
#include "document/shell/MCredentialStore.h"
#include "document/shell/MProxySettings.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QRadioButton>

#include <memory>

namespace {

// Gives each test empty settings, a credential store in memory and a log file of its own in a
// temporary folder.
class ConfigureProxyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        setCredentialStore(std::make_unique<MMemoryCredentialStore>());
        // Kept so that TearDown can put back whatever log was in use before.
        m_previousLog = vnLogFile();
        m_log = std::make_unique<MLogFile>(CString(m_folder.filePath(QStringLiteral("debug.log"))), MLogInfo, 0);
        vnSetLogFile(m_log.get());
    }
    void TearDown() override
    {
        // The global log pointer must leave m_log before the fixture destroys it, or later logging
        // would use a dead object.
        vnSetLogFile(m_previousLog);
        setCredentialStore(nullptr);
        // The session password outlives the dialog, so without this the next test could open with
        // it.
        forgetSessionProxyPassword();
        vnClearTestSettings();
    }

    QString log() const
    {
        // Reads the file afresh on each call, so the text includes what was logged so far; a file
        // that can't be opened gives an empty string.
        QFile file(m_folder.filePath(QStringLiteral("debug.log")));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // Declared before m_log because members are destroyed in reverse order: the log object goes
    // first, then the folder that holds its file.
    QTemporaryDir m_folder;
    std::unique_ptr<MLogFile> m_log;
    MLogFile* m_previousLog = nullptr;
};

} // namespace

TEST_F(ConfigureProxyTest, OpensOnTheStoredChoice)
{
    struct Row
    {
        const char* name;
        QVariant choice;
        int checked; // 0 none, 1 system, 2 manual
    };
    // A missing key selects the system proxy, while a stored 0 selects none. An unknown number
    // such as 7 opens as manual, the same as 2.
    const Row rows[] = {
        {"nothing stored", QVariant(), 1}, {"none", 0, 0}, {"manual", 2, 2}, {"anything else", 7, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QSettings settings;
        // An invalid QVariant stands for a missing key; the removal also wipes the value that an
        // earlier row may have left.
        if (row.choice.isValid())
            settings.setValue(QStringLiteral("Proxy/ProxyChoice"), row.choice);
        else
            settings.remove(QStringLiteral("Proxy/ProxyChoice"));
        settings.sync();
        MConfigureProxy dialog(nullptr);
        EXPECT_EQ(dialog.noProxyButton()->isChecked(), row.checked == 0);
        EXPECT_EQ(dialog.useSystemButton()->isChecked(), row.checked == 1);
        EXPECT_EQ(dialog.useCustomButton()->isChecked(), row.checked == 2);
        // The host field can be edited only under the manual choice, so this follows the third
        // button.
        EXPECT_EQ(dialog.hostEdit()->isEnabled(), row.checked == 2);
    }
}

TEST_F(ConfigureProxyTest, AManualProxyNeedsAHostAndAUsablePort)
{
    struct Row
    {
        const char* name;
        const char* host;
        const char* port;
        bool hostRed;
        bool portRed;
    };
    // Each row spoils one field and leaves the other usable, so a red border on the wrong field
    // fails too. Ports end at 65535, so 70000 is a number but not a port.
    const Row rows[] = {
        {"no port", "proxy.example", "", false, true},
        {"no host", "", "3128", true, false},
        {"port too large", "proxy.example", "70000", false, true},
        {"port zero", "proxy.example", "0", false, true},
        {"port with a letter", "proxy.example", "31a8", false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MConfigureProxy dialog(nullptr);
        dialog.useCustomButton()->setChecked(true);
        dialog.hostEdit()->setText(QString::fromLatin1(row.host));
        dialog.portEdit()->setText(QString::fromLatin1(row.port));
        dialog.on_buttonBox_accepted();
        // A new QDialog already has the result Rejected, so this shows that the slot didn't accept
        // the input.
        EXPECT_EQ(dialog.result(), QDialog::Rejected);
        EXPECT_EQ(dialog.hostEdit()->styleSheet().contains(QStringLiteral("red")), row.hostRed);
        EXPECT_EQ(dialog.portEdit()->styleSheet().contains(QStringLiteral("red")), row.portRed);
        // The fixture cleared the settings and no row may store anything, so the key must still be
        // missing after each row.
        EXPECT_FALSE(QSettings().contains(QStringLiteral("Proxy/ProxyChoice")));
        // Leaving the manual choice takes the red border away.
        dialog.noProxyButton()->setChecked(true);
        EXPECT_TRUE(dialog.portEdit()->styleSheet().isEmpty());
    }
}

TEST_F(ConfigureProxyTest, StoresTheManualProxyWithItsPasswordOnlyInTheCredentialStore)
{
    // An old key planted beforehand; accepting the dialog has to remove it, which is checked
    // below.
    QSettings().setValue(QStringLiteral("Proxy/Design"), QByteArray("\x12\x34"));
    MConfigureProxy dialog(nullptr);
    dialog.useCustomButton()->setChecked(true);
    dialog.hostEdit()->setText(QStringLiteral("proxy.example"));
    dialog.portEdit()->setText(QStringLiteral("3128"));
    dialog.typeBox()->setCurrentIndex(1);
    dialog.userNameEdit()->setText(QStringLiteral("ann"));
    dialog.passwordEdit()->setText(QStringLiteral("hunter2"));
    // The dialog is never shown here, so it gets its size by hand before the picture is taken.
    dialog.resize(dialog.sizeHint());
    QDir dir(vnArtefactFolder());
    dir.mkpath(QStringLiteral("network-pictures"));
    dialog.grab().save(dir.filePath(QStringLiteral("network-pictures/proxy-dialog.png")));
    dialog.on_buttonBox_accepted();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);

    QSettings settings;
    EXPECT_EQ(settings.value(QStringLiteral("Proxy/ProxyChoice")).toInt(), 2);
    EXPECT_EQ(settings.value(QStringLiteral("Proxy/Port")).toInt(), 3128);
    EXPECT_EQ(settings.value(QStringLiteral("Proxy/Type")).toInt(), 1);
    EXPECT_FALSE(settings.contains(QStringLiteral("Proxy/Design")));
    // Goes through every key instead of the expected ones, so a password stored under any name is
    // found.
    for (const QString& key : settings.allKeys())
        EXPECT_FALSE(settings.value(key).toString().contains(QStringLiteral("hunter2"))) << key.toStdString();
    QString stored;
    EXPECT_TRUE(credentialStore().readSecret(proxyPasswordKey(), stored));
    EXPECT_EQ(stored, QStringLiteral("hunter2"));
    const QString text = log();
    EXPECT_TRUE(text.contains(QStringLiteral("Using a custom proxy"))) << text.toStdString();
    // The log may tell that a password is set, but with stars in place of its text.
    EXPECT_TRUE(text.contains(QStringLiteral("Password: '***'")));
    EXPECT_FALSE(text.contains(QStringLiteral("hunter2")));

    // The dialog opens again on what was stored; an emptied password removes the entry.
    MConfigureProxy again(nullptr);
    // The password can't come from the settings, which were just searched for it, so the new
    // dialog must have fetched it from elsewhere.
    EXPECT_EQ(again.passwordEdit()->text(), QStringLiteral("hunter2"));
    EXPECT_EQ(again.portEdit()->text(), QStringLiteral("3128"));
    again.passwordEdit()->clear();
    again.on_buttonBox_accepted();
    // A false return means that the entry itself is gone, not that it holds an empty password.
    EXPECT_FALSE(credentialStore().readSecret(proxyPasswordKey(), stored));

    // Choosing no proxy keeps the manual settings for later.
    MConfigureProxy none(nullptr);
    none.noProxyButton()->setChecked(true);
    none.on_buttonBox_accepted();
    EXPECT_EQ(QSettings().value(QStringLiteral("Proxy/ProxyChoice")).toInt(), 0);
    EXPECT_EQ(QSettings().value(QStringLiteral("Proxy/HostName")).toString(), QStringLiteral("proxy.example"));
}

namespace {

// Acts as a machine without a keyring: each operation reports failure, and reading leaves the
// caller's string untouched.
class RefusingProxyStore : public MCredentialStore
{
public:
    bool readSecret(const QString&, QString&) override { return false; }
    bool writeSecret(const QString&, const QString&) override { return false; }
    bool deleteSecret(const QString&) override { return false; }
};

} // namespace

TEST_F(ConfigureProxyTest, WithoutAKeyringThePasswordServesThisRunAndTheDialogSaysSo)
{
    // Replaces the fixture's working store; TearDown takes this one out again.
    setCredentialStore(std::make_unique<RefusingProxyStore>());
    // Starts without a session password, so the one found later must come from this dialog.
    forgetSessionProxyPassword();
    MConfigureProxy dialog(nullptr);
    dialog.useCustomButton()->setChecked(true);
    dialog.hostEdit()->setText(QStringLiteral("proxy.example"));
    dialog.portEdit()->setText(QStringLiteral("3128"));
    dialog.passwordEdit()->setText(QStringLiteral("hunter2"));

    QString told;
    // The message box is modal and holds up the accept call until it is closed. The timer keeps
    // firing in the box's own event loop, notes the text and closes it; it must therefore be
    // started before the slot is called.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            told = box->text();
            box->accept();
        }
    });
    poll.start(10);
    dialog.on_buttonBox_accepted();
    poll.stop();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_TRUE(told.contains(QStringLiteral("will not be remembered"))) << told.toStdString();

    // The session's connections use it, and a reopened dialog shows it; no settings key holds it.
    EXPECT_EQ(loadCustomProxy().password(), QStringLiteral("hunter2"));
    MConfigureProxy again(nullptr);
    // The store refuses every read, so this text can only come from the copy kept for the session.
    EXPECT_EQ(again.passwordEdit()->text(), QStringLiteral("hunter2"));
    QSettings settings;
    for (const QString& key : settings.allKeys())
        EXPECT_FALSE(settings.value(key).toString().contains(QStringLiteral("hunter2"))) << key.toStdString();
    forgetSessionProxyPassword();
}
