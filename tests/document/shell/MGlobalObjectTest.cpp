/*
 * Tests the start and end of the program's global object: what init reads, in which order it sets
 * things up, what it writes to the log and what the destructor releases. Most tests build their
 * own MGlobalObject inside a StartupSandbox, store settings first if needed, call init and then
 * read the object or its log file. The class map, the log hook and the application's palette are
 * shared by the process, so a test that ends such an object keeps a ClassMapSnapshot to refill the
 * map. A few tests work on g itself, which the drawing and export code consults.
 */
#include "document/shell/MGlobalObject.h"
#include "document/shell/ShellTestSupport.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MTypesetFonts.h"
#include "output/MMathJax.h"

#include "core/CRuntimeClass.h"
#include "core/MLogFileTestSupport.h"
#include "core/MObjectMap.h"
#include "document/MDocument.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MProxySettings.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtGui/QPalette>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkProxy>
#include <QtWidgets/QApplication>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Registered under its name during static initialisation, which gives the destruction test an
// entry of its own to look up.
CRuntimeClass s_testRecord("MGlobalObjectTestRecord", "CObject", nullptr, 1);

// The class map's entries, kept so that a test that releases the map can put it back for the others.
class ClassMapSnapshot
{
public:
    ClassMapSnapshot()
    {
        // The map may be null if it was released before; the snapshot is then empty and puts
        // nothing back.
        if (!g_pObjectMap)
            return;
        for (const CString& name : g_pObjectMap->getClassNames())
            m_entries.emplace_back(name, globalObjectMapLookup(name));
    }
    // Has to run after the MGlobalObject of the test is gone. Locals are destroyed in reverse
    // order, so the snapshot is declared before the object; the other way round, the object would
    // release the map that was just refilled.
    ~ClassMapSnapshot()
    {
        for (const auto& [name, record] : m_entries)
            globalObjectMapAdd(name, record);
    }
    ClassMapSnapshot(const ClassMapSnapshot&) = delete;
    ClassMapSnapshot& operator=(const ClassMapSnapshot&) = delete;

private:
    // Pointers only: the records are static objects that outlive both the map and the snapshot.
    std::vector<std::pair<CString, CRuntimeClass*>> m_entries;
};

// The line without its time stamp ("MM/dd/yy hh:mm:ss  ").
QByteArray unstamped(const QByteArray& line)
{
    // The stamp takes 8 characters for the date, a space, 8 for the time and two spaces, 19 in
    // all.
    return line.mid(19);
}

TEST(MGlobalObjectTest, ConstructionTouchesNothing)
{
    // The hook is compared with its earlier value rather than with null, as other code may have
    // plugged in a log already.
    MLogFile* const before = vnLogFile();
    ClassMapSnapshot snapshot;
    {
        MGlobalObject object;
        EXPECT_TRUE(object.logFile().getPath().IsEmpty());
        EXPECT_EQ(object.logFile().getMinLevel(), MLogInfo);
        EXPECT_EQ(object.logFile().getTimeStamp(), 1);
        EXPECT_EQ(vnLogFile(), before);
        EXPECT_EQ(object.mainWindow(), nullptr);
        EXPECT_EQ(object.networkAccessManager(), nullptr);
        EXPECT_EQ(object.ovreltInterface(), nullptr);
        EXPECT_FALSE(object.isOnlineExport());
    }
    EXPECT_EQ(vnLogFile(), before);
}

TEST(MGlobalObjectTest, InitPointsTheLogAtTheDataFolderAndWritesTheStartupLines)
{
    // Declared first and so destroyed last: the object still has its data folder while its
    // destructor runs.
    StartupSandbox sandbox;
    ClassMapSnapshot snapshot;
    MGlobalObject object;
    object.init();
    // The program logs the network diagnostics once its window shows.
    object.logNetworkingInfo();

    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Vorn Software"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Solvenna Ridoreva"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    // Stops the test if the data folder is not the sandbox's, before a log outside it is read.
    ASSERT_TRUE(folder.startsWith(sandbox.dataHome()));
    const QString path = folder + QStringLiteral("/debug.log");
    EXPECT_EQ(QString(object.logFile().getPath()), path);
    EXPECT_EQ(vnLogFile(), &object.logFile());
    EXPECT_EQ(object.programInfo().getVersion(), MVersion(3, 7, 0, 0));

    // One message through Qt's handler and one through the program's own hook; both must end up in
    // the same file, as its last two lines.
    qWarning("routed %d", 1);
    vnLog(MLogError, "through %s", "the hook");

    const QList<QByteArray> lines = readLogLines(path);
    // Guards the fixed indexes below, which reach up to 9.
    ASSERT_GE(lines.size(), 11);
    EXPECT_EQ(unstamped(lines[0]), "(I)  ");
    EXPECT_EQ(unstamped(lines[1]), "(I)  ");
    EXPECT_EQ(unstamped(lines[2]), "(I) " + QByteArray(75, '-'));
    EXPECT_EQ(unstamped(lines[3]), "(I) Solvenna Ridoreva - v3.07");
    EXPECT_EQ(unstamped(lines[4]), "(I) " + getOSVersionName().toUtf8());
    EXPECT_TRUE(unstamped(lines[5]).startsWith("(I) Built with Qt " QT_VERSION_STR " ("));
    EXPECT_EQ(unstamped(lines[6]), QByteArray("(I) Running on Qt ") + qVersion());
    EXPECT_TRUE(unstamped(lines[7]).startsWith("(I) Build architecture: "));
    EXPECT_TRUE(unstamped(lines[8]).startsWith("(I) Current CPU architecture: "));
    // The network set-up follows: the proxy (the system's by default), then the back-ends.
    EXPECT_TRUE(unstamped(lines[9]) == "(I) No system proxy detected.  Not using a proxy" ||
                unstamped(lines[9]) == "(I) Using the system proxy")
        << lines[9].constData();
    // The number of lines about the proxy depends on the machine, so the back-end line is searched
    // for instead of expected at an index.
    int backends = 0;
    // The bound is tested first, so a log without that line ends the search at its size instead of
    // reading past the end.
    while (backends < lines.size() &&
           !unstamped(lines[backends]).startsWith("(I) Available network backends: "))
        ++backends;
    ASSERT_LT(backends, lines.size() - 2);
    if (unstamped(lines[backends + 1]) == "(W) SSL is not supported") {
        // Counted from the back-end line: that line, the SSL warning and the two messages of this
        // test make 4.
        EXPECT_EQ(backends + 4, lines.size());
    } else {
        // That line, three lines about SSL and the two messages of this test make 6.
        ASSERT_EQ(backends + 6, lines.size());
        EXPECT_TRUE(unstamped(lines[backends + 1]).startsWith("(I) Using SSL library = "));
        EXPECT_TRUE(unstamped(lines[backends + 2]).startsWith("(I) Qt SSL built with = "));
        EXPECT_TRUE(unstamped(lines[backends + 3]).startsWith("(I) SSL available backends: "));
    }
    EXPECT_TRUE(unstamped(lines[lines.size() - 2]).startsWith("(W) routed 1"));
    EXPECT_EQ(unstamped(lines.last()), "(!) through the hook");
}

TEST(MGlobalObjectTest, InitPlugsInTheTypesettingData)
{
    StartupSandbox sandbox;
    ClassMapSnapshot snapshot;
    MGlobalObject object;
    object.init();

    EXPECT_FALSE(MMathJax::g_AsciiMathCommandsSorted.isEmpty());
    // Set on g and not on the local object, because isOnlineExportActive answers for g. It is
    // switched off again below, as later tests share g.
    g.setOnlineExport(true);
    EXPECT_TRUE(isOnlineExportActive());
    g.setOnlineExport(false);
    EXPECT_FALSE(isOnlineExportActive());

    // The drawing reads the live preference record of g.
    const int previous = g.preferences().m_greatIntStyle;
    g.preferences().m_greatIntStyle = MGreatestIntStyle::hollowBracket;
    EXPECT_EQ(getDrawingPreferences().greatIntStyle, MGreatestIntStyle::hollowBracket);
    g.preferences().m_greatIntStyle = previous;
}

TEST(MGlobalObjectTest, DestructionReleasesTheClassMapAndUnplugsTheLog)
{
    StartupSandbox sandbox;
    ClassMapSnapshot snapshot;
    // Makes sure the record is in the map beforehand; otherwise the failed lookup after the
    // destruction would prove nothing.
    ASSERT_EQ(globalObjectMapLookup("MGlobalObjectTestRecord"), &s_testRecord);
    {
        MGlobalObject object;
        object.init();
        ASSERT_EQ(vnLogFile(), &object.logFile());
    }
    EXPECT_EQ(g_pObjectMap, nullptr);
    // A lookup without a map gives null rather than failing.
    EXPECT_EQ(globalObjectMapLookup("MGlobalObjectTestRecord"), nullptr);
    EXPECT_EQ(vnLogFile(), nullptr);
    // Messages now go to the standard error stream, not to the destroyed log.
    qWarning("after the global object");
    // The records themselves are untouched.
    EXPECT_EQ(s_testRecord.GetClassName(), "MGlobalObjectTestRecord");
}

} // namespace

namespace {

// Names the application as init does, so that a test can store settings before it runs.
void storeSetting(const QString& key, const QVariant& value)
{
    // A QSettings made without arguments finds its store by the organisation and application
    // names, so these must be set first or the value would land where init does not look.
    MProgramInfo().init();
    QSettings settings;
    settings.setValue(key, value);
}

QString logOf(const MGlobalObject& object)
{
    // The const is cast away only because logFile() is not a const method; the object is not
    // changed.
    return QString::fromUtf8(readLogFile(QString(const_cast<MGlobalObject&>(object).logFile().getPath())));
}

TEST(MGlobalObjectTest, StoredColorSchemeIsAppliedAtStartAndBadValuesFallBackToTheSystem)
{
    struct Row
    {
        const char* name;
        // An invalid variant stands for a key that is not stored at all, which differs from a
        // stored 0.
        QVariant stored;
        bool dark;
        const char* warning; // the stored value as the log shows it, or null
    };
    const Row rows[] = {
        {"absent", QVariant(), false, nullptr},
        {"follow the system", 0, false, nullptr},
        {"light", 1, false, nullptr},
        {"dark", 2, true, nullptr},
        {"out of range", 9, false, "\"ColorScheme\" holds 9, out of its range; using 0"},
        {"negative", -1, false, "\"ColorScheme\" holds -1, out of its range; using 0"},
        {"not a number", QStringLiteral("dark"), false, "\"ColorScheme\" holds no whole number; using 0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh sandbox for each row, so that the scheme stored by one row is not seen by the
        // next.
        StartupSandbox sandbox;
        ClassMapSnapshot snapshot;
        if (row.stored.isValid())
            storeSetting(QStringLiteral("Defaults/ColorScheme"), row.stored);
        MGlobalObject object;
        object.init();

        EXPECT_EQ(object.useDarkTheme(), row.dark);
        EXPECT_EQ(object.colorScheme(), row.dark ? VnColorScheme::Dark : VnColorScheme::Light);
        const QPalette expected =
            row.dark ? MColorSchemeService::darkPalette() : MColorSchemeService::lightPalette();
        // The palette is compared through the application, which shows that init put the scheme in
        // force and did not just record it.
        EXPECT_EQ(QApplication::palette().color(QPalette::Window), expected.color(QPalette::Window));
        const QString log = logOf(object);
        if (row.warning) {
            // Once, although the log opens after the preferences are read.
            EXPECT_EQ(log.count(QStringLiteral("(W) Preferences - ") + QString::fromUtf8(row.warning)), 1)
                << log.toStdString();
            // The warning is the only place in the log that names the setting.
            EXPECT_EQ(log.count(QStringLiteral("ColorScheme")), 1) << log.toStdString();
        } else {
            // A usable or absent value is taken without a word in the log.
            EXPECT_FALSE(log.contains(QStringLiteral("ColorScheme"))) << log.toStdString();
        }
    }
}

TEST(MGlobalObjectTest, ColorSchemeChangesAtOnceAndIsAnnounced)
{
    StartupSandbox sandbox;
    std::vector<VnColorScheme> announced;
    const QMetaObject::Connection connection =
        QObject::connect(&MColorSchemeService::instance(), &MColorSchemeService::colorSchemeChanged,
                         [&announced](VnColorScheme scheme) { announced.push_back(scheme); });
    g.applyColorSchemePreference(2);
    EXPECT_TRUE(g.useDarkTheme());
    // Choosing the scheme already in force announces nothing, which is why the list below holds
    // one Dark and not two.
    g.applyColorSchemePreference(2);
    g.applyColorSchemePreference(1);
    EXPECT_FALSE(g.useDarkTheme());
    g.applyColorSchemePreference(0); // the system's scheme, light here: no change
    g.applyColorSchemePreference(7);
    // The 7 is outside the known choices 0 to 2 and leaves the preference at 0.
    EXPECT_EQ(MColorSchemeService::instance().preference(), 0);
    // The service outlives this test while the list is a local, so the connection has to go before
    // the test returns.
    QObject::disconnect(connection);
    // Five calls give two announcements: 2 turns the scheme dark and 1 turns it light; the
    // repeated 2, the 0 and the 7 change nothing.
    EXPECT_EQ(announced, (std::vector<VnColorScheme>{VnColorScheme::Dark, VnColorScheme::Light}));
}

TEST(MGlobalObjectTest, StartupStepsAboveTheDocumentRunInOrderAfterThePreferences)
{
    StartupSandbox sandbox;
    ClassMapSnapshot snapshot;
    // Both values differ from a light start, so the first hook can tell loaded preferences from
    // ones not read yet.
    storeSetting(QStringLiteral("Defaults/ColorScheme"), 2);
    storeSetting(QStringLiteral("Defaults/GreatIntStyle"), 2);
    MGlobalObject object;
    std::vector<std::string> steps;
    MStartupHooks hooks;
    hooks.initOnlineClient = [&] {
        // The document is set up from loaded preferences under the chosen scheme, before the log opens.
        EXPECT_EQ(object.preferences().m_greatIntStyle, 2);
        EXPECT_TRUE(object.useDarkTheme());
        // An empty path means the log has not been opened yet at this step.
        EXPECT_TRUE(object.logFile().getPath().IsEmpty());
        EXPECT_EQ(object.document()->getStartNum(), 1);
        steps.push_back("online client");
    };
    hooks.initOnlineExportData = [&] {
        // The command table must be filled before this hook runs, so that the hook can build on
        // it.
        EXPECT_FALSE(MMathJax::g_AsciiMathCommandsSorted.isEmpty());
        steps.push_back("export tables");
    };
    // Has to come before init, which is what runs the hooks.
    object.setStartupHooks(hooks);
    object.init();

    // Comparing the whole list checks the order and also that each hook ran exactly once.
    EXPECT_EQ(steps, (std::vector<std::string>{"online client", "export tables"}));
    ASSERT_NE(object.networkAccessManager(), nullptr);
    // As a child of the application object, the manager is deleted with the application at the
    // latest.
    EXPECT_EQ(object.networkAccessManager()->parent(), QCoreApplication::instance());
    EXPECT_EQ(object.platformName(), QStringLiteral("Mac"));
    // Setting up the document from the preferences does not count as a change by the user.
    EXPECT_FALSE(object.document()->isModified());
    EXPECT_FALSE(object.isWin10Style());
}

// The scramble of an old stored proxy password, as the program reads it back.
QByteArray scramble(const QString& password)
{
    QByteArray out;
    unsigned previous = 0;
    for (const char byte : password.toUtf8()) {
        const auto plain = static_cast<unsigned char>(byte);
        // The sum is cut to its low eight bits. For "s" it is 115 * 167 + 0 + 89 = 19294, which
        // gives 5E; the next byte, C3, makes 195 * 167 + 115 + 89 = 32769, which gives 01.
        out.append(static_cast<char>((plain * 167u + previous + 89u) & 0xFFu));
        previous = plain;
    }
    return out;
}

TEST(MGlobalObjectTest, ProxyChoiceIsAppliedAndLoggedWithoutThePassword)
{
    struct Row
    {
        const char* name;
        QVariant choice;
        int type;                          // "Type" of the manual proxy
        QVariant port;                     // "Port" of the manual proxy
        // DefaultProxy is a marker in this table and is not itself compared with the proxy in use.
        QNetworkProxy::ProxyType expected; // DefaultProxy: the system's, whatever it is
        // Pieces of text that the log must contain; some are only part of a line.
        QStringList logged;
    };
    const QString password = QStringLiteral("s\u00e9cr\u20acto");
    const Row rows[] = {
        {"none", 0, 0, 3128, QNetworkProxy::NoProxy, {QStringLiteral("(I) Proxy selection: None")}},
        {"manual HTTP",
         2,
         3,
         3128,
         QNetworkProxy::HttpProxy,
         {QStringLiteral("(I) Using a custom proxy"),
          QStringLiteral("(I) Host: 'proxy.example'  /  Port: 3128  /  Type: HTTP  /  User Name: 'ann'  /  "
                         "Password: '***'")}},
        {"manual SOCKS5",
         2,
         0,
         3128,
         QNetworkProxy::Socks5Proxy,
         {QStringLiteral("Type: SOCKS5  /  User Name: 'ann'  /  Password: '***'")}},
        // A port past 16 bits is refused, never cut to 4464.
        {"manual port out of range",
         2,
         3,
         70000,
         QNetworkProxy::DefaultProxy,
         {QStringLiteral("(W) The manual proxy's port is not between 1 and 65535: using the system proxy")}},
        {"manual port not a number", 2, 3, QStringLiteral("80a"), QNetworkProxy::DefaultProxy,
         {QStringLiteral("(W) The manual proxy's port is not between 1 and 65535")}},
        {"out of range",
         5,
         0,
         3128,
         QNetworkProxy::DefaultProxy,
         {QStringLiteral(
             "(W) Setting Proxy/ProxyChoice holds the unusable value '5'; the default 1 is used")}},
        {"not a number",
         QStringLiteral("custom"),
         0,
         3128,
         QNetworkProxy::DefaultProxy,
         {QStringLiteral(
             "(W) Setting Proxy/ProxyChoice holds the unusable value 'custom'; the default 1 is used")}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        StartupSandbox sandbox;
        ClassMapSnapshot snapshot;
        // Each row stores a full manual proxy, even where the choice is none or the system's, so a
        // row that wrongly used it would show.
        storeSetting(QStringLiteral("Proxy/ProxyChoice"), row.choice);
        storeSetting(QStringLiteral("Proxy/HostName"), QStringLiteral("proxy.example"));
        storeSetting(QStringLiteral("Proxy/Port"), row.port);
        storeSetting(QStringLiteral("Proxy/Type"), row.type);
        storeSetting(QStringLiteral("Proxy/UserName"), QStringLiteral("ann"));
        storeSetting(QStringLiteral("Proxy/Design"), scramble(password));
        MGlobalObject object;
        object.init();

        // Read from the access manager, the place where requests take their proxy from, and not
        // from the settings.
        const QNetworkProxy proxy = object.networkAccessManager()->proxy();
        if (row.expected == QNetworkProxy::DefaultProxy) {
            // The system's proxy depends on the machine, so the expected type is asked for at run
            // time.
            EXPECT_EQ(proxy.type(), pickSystemProxy().type());
        } else {
            EXPECT_EQ(proxy.type(), row.expected);
        }
        // Host, port and user are known only for the two manual rows that are accepted; the
        // refused ports fall under the system's proxy above.
        if (row.expected == QNetworkProxy::HttpProxy || row.expected == QNetworkProxy::Socks5Proxy) {
            EXPECT_EQ(proxy.hostName(), QStringLiteral("proxy.example"));
            EXPECT_EQ(proxy.port(), row.port.toInt());
            EXPECT_EQ(proxy.user(), QStringLiteral("ann"));
            // The scrambled setting comes back as the full text, accents and euro sign included.
            EXPECT_EQ(proxy.password(), password);
        }
        const QString log = logOf(object);
        for (const QString& line : row.logged)
            EXPECT_TRUE(log.contains(line)) << line.toStdString() << "\n" << log.toStdString();
        // Looks for three characters from the middle of the password, so that a partly masked copy
        // would be found as well.
        EXPECT_FALSE(log.contains(QStringLiteral("cr\u20ac"))) << "the password reached the log";
    }
}

} // namespace
