#include "document/shell/MGlobalObject.h"
#include "output/MMathJax.h"
#include "math/typeset/MDrawingPreferences.h"
#include "math/typeset/MTypesetFonts.h"

#include "core/CRuntimeClass.h"
#include "core/MLogFileTestSupport.h"
#include "core/MObjectMap.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>

#include <memory>
#include <utility>
#include <vector>

namespace {

CRuntimeClass s_testRecord("MGlobalObjectTestRecord", "CObject", nullptr, 1);

// The class map's entries, kept so that a test that releases the map can put it back for the others.
class ClassMapSnapshot
{
public:
    ClassMapSnapshot()
    {
        if (!g_pObjectMap)
            return;
        for (const CString& name : g_pObjectMap->getClassNames())
            m_entries.emplace_back(name, globalObjectMapLookup(name));
    }
    ~ClassMapSnapshot()
    {
        for (const auto& [name, record] : m_entries)
            globalObjectMapAdd(name, record);
    }
    ClassMapSnapshot(const ClassMapSnapshot&) = delete;
    ClassMapSnapshot& operator=(const ClassMapSnapshot&) = delete;

private:
    std::vector<std::pair<CString, CRuntimeClass*>> m_entries;
};

// Sends the application-local data folder into a temporary folder, and puts back the one log and Qt's
// message handler that a start-up replaces.
class StartupSandbox
{
public:
    StartupSandbox()
        : m_previousDataHome(qgetenv("XDG_DATA_HOME"))
        , m_previousLog(vnLogFile())
        , m_previousHandler(qInstallMessageHandler(nullptr))
    {
        qInstallMessageHandler(m_previousHandler);
        qputenv("XDG_DATA_HOME", m_dataHome.path().toUtf8());
    }
    ~StartupSandbox()
    {
        if (m_previousDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", m_previousDataHome);
        qInstallMessageHandler(m_previousHandler);
        vnSetLogFile(m_previousLog);
    }
    StartupSandbox(const StartupSandbox&) = delete;
    StartupSandbox& operator=(const StartupSandbox&) = delete;

    QString dataHome() const { return m_dataHome.path(); }

private:
    QTemporaryDir m_dataHome;
    QByteArray m_previousDataHome;
    MLogFile* m_previousLog;
    QtMessageHandler m_previousHandler;
};

// The line without its time stamp ("MM/dd/yy hh:mm:ss  ").
QByteArray unstamped(const QByteArray& line)
{
    return line.mid(19);
}

TEST(MGlobalObjectTest, ConstructionTouchesNothing)
{
    MLogFile* const before = vnLogFile();
    ClassMapSnapshot snapshot;
    {
        MGlobalObject object;
        EXPECT_TRUE(object.logFile().getPath().IsEmpty());
        EXPECT_EQ(object.logFile().getMinLevel(), MLogInfo);
        EXPECT_EQ(object.logFile().getTimeStamp(), 1);
        EXPECT_EQ(vnLogFile(), before);
        EXPECT_EQ(object.mainWindow(), nullptr);
    }
    EXPECT_EQ(vnLogFile(), before);
}

TEST(MGlobalObjectTest, InitPointsTheLogAtTheDataFolderAndWritesTheStartupLines)
{
    StartupSandbox sandbox;
    ClassMapSnapshot snapshot;
    MGlobalObject object;
    object.init();

    EXPECT_EQ(QCoreApplication::organizationName(), QStringLiteral("Vorn Software"));
    EXPECT_EQ(QCoreApplication::applicationName(), QStringLiteral("Solvenna Ridoreva"));
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    ASSERT_TRUE(folder.startsWith(sandbox.dataHome()));
    const QString path = folder + QStringLiteral("/debug.log");
    EXPECT_EQ(QString(object.logFile().getPath()), path);
    EXPECT_EQ(vnLogFile(), &object.logFile());
    EXPECT_EQ(object.programInfo().getVersion(), MVersion(3, 7, 0, 0));

    qWarning("routed %d", 1);
    vnLog(MLogError, "through %s", "the hook");

    const QList<QByteArray> lines = readLogLines(path);
    ASSERT_EQ(lines.size(), 11);
    EXPECT_EQ(unstamped(lines[0]), "(I)  ");
    EXPECT_EQ(unstamped(lines[1]), "(I)  ");
    EXPECT_EQ(unstamped(lines[2]), "(I) " + QByteArray(75, '-'));
    EXPECT_EQ(unstamped(lines[3]), "(I) Solvenna Ridoreva - v3.07");
    EXPECT_EQ(unstamped(lines[4]), "(I) " + getOSVersionName().toUtf8());
    EXPECT_TRUE(unstamped(lines[5]).startsWith("(I) Built with Qt " QT_VERSION_STR " ("));
    EXPECT_EQ(unstamped(lines[6]), QByteArray("(I) Running on Qt ") + qVersion());
    EXPECT_TRUE(unstamped(lines[7]).startsWith("(I) Build architecture: "));
    EXPECT_TRUE(unstamped(lines[8]).startsWith("(I) Current CPU architecture: "));
    EXPECT_TRUE(unstamped(lines[9]).startsWith("(W) routed 1"));
    EXPECT_EQ(unstamped(lines[10]), "(!) through the hook");
}

TEST(MGlobalObjectTest, InitPlugsInTheTypesettingData)
{
    StartupSandbox sandbox;
    ClassMapSnapshot snapshot;
    MGlobalObject object;
    object.init();

    EXPECT_FALSE(MMathJax::g_AsciiMathCommandsSorted.isEmpty());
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
    ASSERT_EQ(globalObjectMapLookup("MGlobalObjectTestRecord"), &s_testRecord);
    {
        MGlobalObject object;
        object.init();
        ASSERT_EQ(vnLogFile(), &object.logFile());
    }
    EXPECT_EQ(g_pObjectMap, nullptr);
    EXPECT_EQ(globalObjectMapLookup("MGlobalObjectTestRecord"), nullptr);
    EXPECT_EQ(vnLogFile(), nullptr);
    // Messages now go to the standard error stream, not to the destroyed log.
    qWarning("after the global object");
    // The records themselves are untouched.
    EXPECT_EQ(s_testRecord.GetClassName(), "MGlobalObjectTestRecord");
}

} // namespace
