/*
 * Tests where the proxy password lives: in the credential store, in memory for this run, or
 * scrambled in the settings as an older version left it. loadCustomProxy is the reader under test,
 * and its first read also moves the scrambled copy out of the settings. Store, settings and
 * session password are shared by the whole process, so the fixture resets all three around each
 * test, and tests swap the store to see which place an answer came from. The last test watches,
 * through a settings format of its own, what reaches the file when a setting is wiped.
 */
#include "document/shell/MCredentialStore.h"
#include "document/shell/MProxySettings.h"
#include "document/shell/VnSettingsWipe.h"

#include "core/MLogFile.h"
#include "document/VnTestSettings.h"

#include <gtest/gtest.h>

#include <QtCore/QSettings>
#include <QtCore/QTemporaryDir>
#include <QtCore/QVariant>
#include <QtNetwork/QNetworkProxy>

#include <memory>

namespace {

// A store that refuses everything, as the platform's does without a secret service.
class RefusingCredentialStore : public MCredentialStore
{
public:
    // The output string is left untouched, so a caller has to go by the return value.
    bool readSecret(const QString&, QString&) override { return false; }
    bool writeSecret(const QString&, const QString&) override { return false; }
    bool deleteSecret(const QString&) override { return false; }
};

// The scramble of an older version's stored proxy password.
QByteArray scrambleProxyPassword(const QString& password)
{
    QByteArray out;
    unsigned previous = 0;
    for (const char byte : password.toUtf8()) {
        const auto plain = static_cast<unsigned char>(byte);
        // Each byte is mixed with the plain byte before it, and only the low eight bits are kept.
        // For "old" the first byte is 111 * 167 + 0 + 89 = 18626, which gives C2; the next is 108
        // * 167 + 111 + 89 = 18236, which gives 3C.
        out.append(static_cast<char>((plain * 167u + previous + 89u) & 0xFFu));
        previous = plain;
    }
    return out;
}

// What a settings file held at each write: the writes of a custom format, recorded.
QList<QVariant>& recordedWrites()
{
    // QSettings takes plain function pointers for a custom format, so the callbacks have no object
    // to record into and share this list.
    static QList<QVariant> writes;
    return writes;
}

bool readRecordingFormat(QIODevice&, QSettings::SettingsMap&)
{
    // Reports success without filling the map: the tests need the writes, and nothing is ever read
    // back from the file.
    return true;
}

bool writeRecordingFormat(QIODevice&, const QSettings::SettingsMap& map)
{
    // The map holds full key names, group included. The marker tells a removed key from one with
    // an empty value.
    recordedWrites().append(map.contains(QStringLiteral("Ovrelt/token")) ? map.value(QStringLiteral("Ovrelt/token"))
                                                                         : QVariant(QStringLiteral("<absent>")));
    return true;
}

class CredentialStoreTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        setCredentialStore(std::make_unique<MMemoryCredentialStore>());
        forgetSessionProxyPassword();
    }
    void TearDown() override
    {
        // Clears the password kept in memory, which would otherwise be in force in the next test.
        forgetSessionProxyPassword();
        setCredentialStore(nullptr);
        vnClearTestSettings();
    }
};

} // namespace

TEST_F(CredentialStoreTest, MemoryStoreReadsWhatItWroteUntilDeleted)
{
    QString secret;
    EXPECT_FALSE(credentialStore().readSecret(QStringLiteral("OvreltToken"), secret));
    EXPECT_TRUE(credentialStore().writeSecret(QStringLiteral("OvreltToken"), QStringLiteral("a.b.c")));
    EXPECT_TRUE(credentialStore().readSecret(QStringLiteral("OvreltToken"), secret));
    EXPECT_EQ(secret, QStringLiteral("a.b.c"));
    EXPECT_TRUE(credentialStore().deleteSecret(QStringLiteral("OvreltToken")));
    EXPECT_FALSE(credentialStore().readSecret(QStringLiteral("OvreltToken"), secret));
}

TEST_F(CredentialStoreTest, AnOldScrambledProxyPasswordMovesIntoTheStore)
{
    // Seven characters but ten bytes in UTF-8, so the test also shows that the scramble is undone
    // on bytes before the text is decoded.
    const QString password = QStringLiteral("s\u00e9cr\u20acto");
    {
        // The block ends the settings object, which writes its pending changes, before the proxy
        // is loaded.
        QSettings settings;
        settings.setValue(QStringLiteral("Proxy/HostName"), QStringLiteral("proxy.example"));
        settings.setValue(QStringLiteral("Proxy/Port"), 3128);
        settings.setValue(QStringLiteral("Proxy/Type"), 1);
        settings.setValue(QStringLiteral("Proxy/Design"), scrambleProxyPassword(password));
    }
    const QNetworkProxy proxy = loadCustomProxy();
    EXPECT_EQ(proxy.type(), QNetworkProxy::HttpProxy);
    EXPECT_EQ(proxy.port(), 3128);
    EXPECT_EQ(proxy.password(), password);
    QString stored;
    EXPECT_TRUE(credentialStore().readSecret(proxyPasswordKey(), stored));
    EXPECT_EQ(stored, password);
    EXPECT_FALSE(QSettings().contains(QStringLiteral("Proxy/Design")));
    // The store answers from now on.
    EXPECT_EQ(loadCustomProxy().password(), password);
}

TEST_F(CredentialStoreTest, NoClearCopyOfTheProxyPasswordOutlivesItsFirstRead)
{
    struct Row
    {
        const char* name;
        bool storeWorks;
        QString alreadyStored; // in the credential store before the read
        QString expected;      // the password in force afterwards
    };
    const Row rows[] = {
        {"moved into the store", true, QString(), QStringLiteral("old")},
        {"the store already holds one", true, QStringLiteral("new"), QStringLiteral("new")},
        // The password serves this run; the next asks again rather than read a clear copy.
        {"no store", false, QString(), QStringLiteral("old")},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Without this the password of the previous row could answer for this one.
        forgetSessionProxyPassword();
        if (row.storeWorks)
            setCredentialStore(std::make_unique<MMemoryCredentialStore>());
        else
            setCredentialStore(std::make_unique<RefusingCredentialStore>());
        if (!row.alreadyStored.isEmpty())
            credentialStore().writeSecret(proxyPasswordKey(), row.alreadyStored);
        QSettings().setValue(QStringLiteral("Proxy/Design"), scrambleProxyPassword(QStringLiteral("old")));

        // A password already in the store wins over the scrambled one: the second row expects
        // "new" although the settings hold "old".
        EXPECT_EQ(loadCustomProxy().password(), row.expected);
        EXPECT_FALSE(QSettings().contains(QStringLiteral("Proxy/Design")));
        // The scrambled copy is gone by now, so this answer comes from the store or, in the last
        // row, from memory.
        EXPECT_EQ(loadCustomProxy().password(), row.expected);
        QString stored;
        EXPECT_EQ(credentialStore().readSecret(proxyPasswordKey(), stored), row.storeWorks);
    }
    forgetSessionProxyPassword();
    // The last row left a store that refuses, the setting is removed and the memory copy is now
    // dropped, so no source is left.
    EXPECT_EQ(loadCustomProxy().password(), QString());
}

TEST_F(CredentialStoreTest, WithoutAStoreTheProxyPasswordIsKeptForThisRunOnly)
{
    setCredentialStore(std::make_unique<RefusingCredentialStore>());
    // False says that nothing was stored for later runs; the password is in force all the same.
    EXPECT_FALSE(storeProxyPassword(QStringLiteral("pw")));
    EXPECT_EQ(loadCustomProxy().password(), QStringLiteral("pw"));
    EXPECT_TRUE(QSettings().allKeys().filter(QStringLiteral("Proxy")).isEmpty());
    // A store that works takes over, and the copy in memory goes.
    setCredentialStore(std::make_unique<MMemoryCredentialStore>());
    EXPECT_TRUE(storeProxyPassword(QStringLiteral("pw2")));
    EXPECT_EQ(loadCustomProxy().password(), QStringLiteral("pw2"));
    // With a store that refuses again, only a copy in memory could answer. The empty result shows
    // that "pw" was dropped when "pw2" was stored.
    setCredentialStore(std::make_unique<RefusingCredentialStore>());
    EXPECT_EQ(loadCustomProxy().password(), QString());
}

TEST_F(CredentialStoreTest, WipingASettingOverwritesItTwiceBeforeRemovingIt)
{
    const QSettings::Format format =
        QSettings::registerFormat(QStringLiteral("vnrecord"), &readRecordingFormat, &writeRecordingFormat);
    QTemporaryDir folder;
    QSettings settings(folder.filePath(QStringLiteral("wipe.vnrecord")), format);
    settings.setValue(QStringLiteral("Ovrelt/token"), QStringLiteral("secret"));
    settings.sync();
    // Forgets the write of the secret itself, so that the list holds only the writes of the wipe.
    recordedWrites().clear();
    settings.beginGroup(QStringLiteral("Ovrelt"));
    wipeSetting(settings, QStringLiteral("token"));
    // Three separate writes have to reach the file: the filler, the empty value and the removal.
    // QSettings gathers changes in memory, so without a sync after each step only the last state
    // would be recorded.
    ASSERT_EQ(recordedWrites().size(), 3);
    const QString filler = recordedWrites()[0].toString();
    EXPECT_EQ(filler.size(), 142);
    EXPECT_TRUE(filler.startsWith(QStringLiteral("onfadbaiuglralkmoujpfdgmst-08")));
    // An empty string here means the key was present with an empty value, as a removed key would
    // show the marker.
    EXPECT_EQ(recordedWrites()[1].toString(), QString());
    EXPECT_EQ(recordedWrites()[2].toString(), QStringLiteral("<absent>"));
    EXPECT_FALSE(settings.contains(QStringLiteral("token")));
}
