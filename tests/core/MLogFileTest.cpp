/*
 * Exercises the log file writer, mostly through real files in a temporary folder: a test writes
 * lines with chosen levels, prefixes, limits or threads and then compares the file's bytes with
 * the expected ones. Many tests switch the time stamp off so that whole lines can be compared
 * exactly. The later ones reach the log by other routes, through the vnLog hook and through Qt's
 * message handler, and need the log plugged in first. That log is a local object, so it must be
 * unplugged before it goes out of scope.
 */
#include "core/MLogFileTestSupport.h"

#include "core/MLogFile.h"
#include "core/VnLog.h"

#include <gtest/gtest.h>

#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFileInfo>
#include <QtCore/QRegularExpression>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

#include <thread>
#include <vector>

namespace {

// Both lines end in a line feed, so the markers make up two lines of the file; the mid(2) in the
// last trimming test depends on that.
const QByteArray kMarkers = "...Beginning has been removed...\n--------------------------------\n";

class MLogFileTest : public ::testing::Test
{
protected:
    QString logPath() const { return m_dir.filePath(QStringLiteral("debug.log")); }

    // WriteOnly truncates, so earlier contents are gone, and the file is closed on return, before
    // a log opens the same path. A failing ASSERT_TRUE leaves only this helper, not the calling
    // test.
    void writeRaw(const QByteArray& bytes) const
    {
        QFile file(logPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QTemporaryDir m_dir;
};

TEST_F(MLogFileTest, LineLayoutPerLevel)
{
    struct Row
    {
        const char* name;
        MLogLevel level;
        const char* text;
        QByteArray expected;
    };
    // The tag takes four characters with its space, and a level without a tag gets four spaces, so
    // the texts stay aligned. Line feeds at the end of a message are dropped before one is added:
    // a, b and two line feeds come out with one, while the feed between a and b stays.
    const Row rows[] = {
        {"debug", MLogDebug, "d", "(D) d\n"},
        {"information", MLogInfo, "i", "(I) i\n"},
        {"warning trimmed of line feeds", MLogWarning, "\nabc\n", "(W) abc\n"},
        {"error", MLogError, "e", "(!) e\n"},
        {"inner line feed kept", MLogInfo, "a\nb\n\n", "(I) a\nb\n"},
        {"level outside the tags", MLogLevel(7), "x", "    x\n"},
        {"empty message", MLogInfo, "", "(I) \n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(logPath());
        MLogFile log(CString(logPath()), MLogDebug, 0);
        EXPECT_TRUE(log.add(row.level, CString(row.text), 1));
        EXPECT_EQ(readLogFile(logPath()), row.expected);
    }
}

TEST_F(MLogFileTest, PrintfFormIsOnlyBuiltForRecordedLevels)
{
    MLogFile log(CString(logPath()), MLogInfo, 0);
    EXPECT_TRUE(log.shouldRecordLine(MLogWarning));
    EXPECT_FALSE(log.shouldRecordLine(MLogDebug));

    // Here true means that nothing went wrong, not that a line was written: one below the minimum
    // level is dropped without creating the file.
    EXPECT_TRUE(log.add(MLogDebug, "hidden %d", 1));
    EXPECT_FALSE(QFile::exists(logPath()));

    EXPECT_TRUE(log.add(MLogWarning, "%s has %d sides", "square", 4));
    EXPECT_EQ(readLogFile(logPath()), "(W) square has 4 sides\n");
}

TEST_F(MLogFileTest, TimeStampLeadsTheLine)
{
    MLogFile log(CString(logPath()), MLogInfo, 1);
    ASSERT_TRUE(log.add(MLogInfo, "stamped"));
    const QByteArray line = readLogFile(logPath());

    static const QRegularExpression pattern(
        QStringLiteral("^(\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d)  \\(I\\) stamped\n$"));
    const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(line));
    ASSERT_TRUE(match.hasMatch()) << line.constData();
    // The pattern checks only the shape and would accept 13/45/24; parsing the captured stamp
    // rejects such a date.
    EXPECT_TRUE(QDateTime::fromString(match.captured(1), QStringLiteral("MM/dd/yy hh:mm:ss")).isValid());
}

TEST_F(MLogFileTest, EmptyPathAcceptsAndDropsLines)
{
    MLogFile log(CString(), MLogInfo, 1);
    EXPECT_TRUE(log.add(MLogError, "nowhere"));
    EXPECT_TRUE(QDir(m_dir.path()).isEmpty());
}

TEST_F(MLogFileTest, PrefixIndentsAndIsRemovedFromTheEnd)
{
    MLogFile log(CString(logPath()), MLogInfo, 0);
    log.prefix += "   ";
    log.add(MLogInfo, "inner");
    EXPECT_TRUE(log.removeFromPrefix("   "));
    log.add(MLogInfo, "outer");
    EXPECT_TRUE(log.removeFromPrefix(""));
    // The prefix is already empty, so the removal fails and is itself logged as a warning.
    // Removing an empty text, as above, succeeds without a line.
    EXPECT_FALSE(log.removeFromPrefix("   "));
    EXPECT_TRUE(log.prefix.IsEmpty());

    log.prefix += ">>";
    EXPECT_FALSE(log.removeFromPrefix("<<"));
    EXPECT_EQ(log.prefix.get(), ">>");

    const QList<QByteArray> expected = {
        "(I)    inner",
        "(I) outer",
        "(W) removeFromPrefix: Unable to find '   ' at end of ''",
        "(W) >>removeFromPrefix: Unable to find '<<' at end of '>>'",
    };
    EXPECT_EQ(readLogLines(logPath()), expected);
}

TEST_F(MLogFileTest, EachThreadHasItsOwnPrefix)
{
    MLogFile log(CString(logPath()), MLogInfo, 0);
    // Belongs to the main thread alone: the worker starts with no prefix, and what it adds does
    // not reach the line logged after the join. Joining first also fixes the order of the lines in
    // the file.
    log.prefix += "   ";
    std::thread worker([&log] {
        log.add(MLogInfo, "worker");
        log.prefix += "..";
        log.add(MLogInfo, "worker nested");
        EXPECT_TRUE(log.removeFromPrefix(".."));
    });
    worker.join();
    log.add(MLogInfo, "main");

    const QList<QByteArray> expected = {"(I) worker", "(I) ..worker nested", "(I)    main"};
    EXPECT_EQ(readLogLines(logPath()), expected);
}

TEST_F(MLogFileTest, TrimsToNewestLinesBehindMarkers)
{
    writeRaw("1\n2\n3\n4\n5\n");
    MLogFile log(CString(logPath()), MLogInfo, 0);
    log.setMaxNumLines(3);

    // Five lines and the new one make six, over the limit of three. The newest three, 4, 5 and
    // six, are kept and the two marker lines go in front, so the file ends up with five lines.
    log.add(MLogInfo, "six");
    EXPECT_EQ(readLogFile(logPath()), kMarkers + "4\n5\n(I) six\n");

    // The markers count at the next check, so the file settles at the limit plus the two markers.
    log.add(MLogInfo, "seven");
    EXPECT_EQ(readLogFile(logPath()), kMarkers + "5\n(I) six\n(I) seven\n");
    log.add(MLogInfo, "eight");
    EXPECT_EQ(readLogFile(logPath()), kMarkers + "(I) six\n(I) seven\n(I) eight\n");
}

TEST_F(MLogFileTest, FileWithinTheLimitIsLeftAlone)
{
    writeRaw("1\n2\n");
    MLogFile log(CString(logPath()), MLogInfo, 0);
    log.setMaxNumLines(3);
    // Two lines and one more make exactly three; the limit is inclusive, so nothing is cut and no
    // markers appear.
    log.add(MLogInfo, "three");
    EXPECT_EQ(readLogFile(logPath()), "1\n2\n(I) three\n");
}

TEST_F(MLogFileTest, ZeroLineLimitBecomes25WithAWarning)
{
    MLogFile log(CString(logPath()), MLogInfo, 0);
    log.setMaxNumLines(0);
    EXPECT_EQ(log.getMaxNumLines(), 25u);
    EXPECT_EQ(readLogFile(logPath()),
              "(W) setMaxNumLines: Attempting to set max log length to zero lines.  Changing max to 25.\n");
}

TEST_F(MLogFileTest, MissingFolderIsMadeWithItsParents)
{
    const QString path = m_dir.filePath(QStringLiteral("a/b/c/debug.log"));
    MLogFile log(CString(path), MLogInfo, 0);
    EXPECT_TRUE(log.add(MLogInfo, "deep"));
    EXPECT_EQ(readLogFile(path), "(I) deep\n");

    // A deleted file is made again by the next line.
    ASSERT_TRUE(QFile::remove(path));
    // On Unix a handle kept open across the removal would go on writing to the unlinked file, so
    // the path has to be opened anew for this line.
    EXPECT_TRUE(log.add(MLogInfo, "again"));
    EXPECT_EQ(readLogFile(path), "(I) again\n");
}

TEST_F(MLogFileTest, UnwritablePathsFailWithoutCrashing)
{
    writeRaw("a plain file\n");
    struct Row
    {
        const char* name;
        QString path;
    };
    // Both paths fail for root too, which missing permissions would not ensure. The first needs a
    // folder beneath debug.log, which writeRaw made a plain file; the second names a folder that
    // already exists.
    const Row rows[] = {
        {"folder is a file", m_dir.filePath(QStringLiteral("debug.log/inner/debug.log"))},
        {"path is a folder", m_dir.path()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MLogFile log(CString(row.path), MLogInfo, 0);
        EXPECT_FALSE(log.add(MLogInfo, "lost"));
        EXPECT_FALSE(log.add(MLogInfo, CString("lost quietly"), 0));
    }
    EXPECT_EQ(readLogFile(logPath()), "a plain file\n");
}

TEST_F(MLogFileTest, FourArgumentFormKeepsItsFlags)
{
    MLogFile log(CString(logPath()), MLogWarning, 1, 1);
    EXPECT_EQ(log.getMinLevel(), MLogWarning);
    EXPECT_EQ(log.getTimeStamp(), 1);
    EXPECT_EQ(log.getFurther(), 1);
    EXPECT_EQ(log.getMaxNumLines(), 10000u);
    EXPECT_EQ(log.getPath(), CString(logPath()));
}

TEST_F(MLogFileTest, HookReachesThePluggedLog)
{
    MLogFile* const previous = vnLogFile();
    vnSetLogFile(nullptr);
    EXPECT_TRUE(vnLog(MLogError, "no log yet"));

    MLogFile log(CString(logPath()), MLogInfo, 0);
    vnSetLogFile(&log);
    EXPECT_TRUE(vnLog(MLogWarning, "%s %i", "through the hook", 1));
    EXPECT_TRUE(vnLog(MLogDebug, "below the minimum"));
    // Must run before log is destroyed at the end of the test, since the hook holds a pointer to
    // it. The checks above are EXPECT; a failing ASSERT there would return early, skip this line
    // and leave the pointer dangling.
    vnSetLogFile(previous);

    EXPECT_EQ(readLogFile(logPath()), "(W) through the hook 1\n");
}

TEST_F(MLogFileTest, LogDirectoryEndsWithASeparator)
{
    const CString folder = MLogFile::getPathToLogDirectory();
    EXPECT_TRUE(folder.EndsWith("/"));
}

TEST_F(MLogFileTest, QtMessagesAreRoutedWithLevelAndSource)
{
    struct Row
    {
        const char* name;
        QtMsgType type;
        const char* file;
        int line;
        QString message;
        QByteArray expected;
    };
    // The file is cut to its base name at either kind of slash, and a line of 0 or below is left
    // out. Debug messages are kept, as information, when they look like Qt's own. A file decides
    // that if there is one: qobject.cpp is kept with the text x, while mine.cpp is dropped even
    // with the text Quiet. Without a file the text decides, so QPainter::begin stays and mine
    // goes.
    const Row rows[] = {
        {"warning with file and line", QtWarningMsg, "/src/widgets/qwidget.cpp", 12,
         QStringLiteral("bad size"), "(W) bad size    (qwidget.cpp:12)\n"},
        {"file without line", QtCriticalMsg, "C:\\src\\main.cpp", 0, QStringLiteral("boom"),
         "(!) boom    (main.cpp)\n"},
        {"line without file", QtInfoMsg, nullptr, 7, QStringLiteral("note"), "(I) note    (line 7)\n"},
        {"message alone", QtWarningMsg, nullptr, -1, QStringLiteral("plain"), "(W) plain\n"},
        {"Qt's own debug message is information", QtDebugMsg, nullptr, 0, QStringLiteral("QPainter::begin"),
         "(I) QPainter::begin\n"},
        {"own debug message is dropped", QtDebugMsg, nullptr, 0, QStringLiteral("mine"), ""},
        {"the file decides whose debug message it is", QtDebugMsg, "mine.cpp", 3, QStringLiteral("Quiet"),
         ""},
        {"debug message from a Qt file", QtDebugMsg, "qobject.cpp", 3, QStringLiteral("x"),
         "(I) x    (qobject.cpp:3)\n"},
        {"placeholders in the message stay", QtWarningMsg, "a.cpp", 1, QStringLiteral("50%2 of %1"),
         "(W) 50%2 of %1    (a.cpp:1)\n"},
        {"UTF-8 text", QtWarningMsg, nullptr, 0, QStringLiteral("caf\u00e9"), "(W) caf\xc3\xa9\n"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(logPath());
        MLogFile log(CString(logPath()), MLogInfo, 0);
        PluggedLog plugged(log);
        vnMessageHandler(row.type, QMessageLogContext(row.file, row.line, nullptr, "default"), row.message);
        EXPECT_EQ(readLogFile(logPath()), row.expected);
    }
}

TEST_F(MLogFileTest, CriticalMessageIsLoggedAndTheProgramGoesOn)
{
    MLogFile log(CString(logPath()), MLogInfo, 0);
    {
        PluggedLog plugged(log);
        qWarning("first %d", 1);
        qCritical("second %s", "critical");
        qWarning("third");
    }
    const QList<QByteArray> lines = readLogLines(logPath());
    ASSERT_EQ(lines.size(), 3);
    // Only the start is compared, because the source file and line follow when Qt's build settings
    // supply them.
    EXPECT_TRUE(lines[0].startsWith("(W) first 1"));
    EXPECT_TRUE(lines[1].startsWith("(!) second critical"));
    EXPECT_TRUE(lines[2].startsWith("(W) third"));
}

TEST_F(MLogFileTest, ConcurrentWritersLoseNoLine)
{
    constexpr int threadCount = 8;
    constexpr int linesPerThread = 60;
    MLogFile log(CString(logPath()), MLogInfo, 1);
    PluggedLog plugged(log);

    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&log, t] {
            for (int i = 0; i < linesPerThread; ++i) {
                // Half through the Qt message route, which must not lose lines either.
                if (i % 2 == 0)
                    log.add(MLogInfo, "t%d-%d", t, i);
                else
                    qWarning("t%d-%d", t, i);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    static const QRegularExpression pattern(
        QStringLiteral("^\\d\\d/\\d\\d/\\d\\d \\d\\d:\\d\\d:\\d\\d  \\((I|W)\\) (t\\d+-\\d+)( .*)?$"));
    QSet<QString> seen;
    for (const QByteArray& line : readLogLines(logPath())) {
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(line));
        ASSERT_TRUE(match.hasMatch()) << line.constData();
        EXPECT_FALSE(seen.contains(match.captured(2))) << line.constData();
        seen.insert(match.captured(2));
    }
    // 8 threads with 60 lines each give 480 distinct texts. A lost line lowers this count, and a
    // repeated one already fails the contains check.
    EXPECT_EQ(seen.size(), threadCount * linesPerThread);
}

TEST_F(MLogFileTest, ConcurrentWritersWithTrimmingKeepTheNewestWholeLines)
{
    constexpr int threadCount = 6;
    constexpr int linesPerThread = 40;
    constexpr unsigned limit = 25;
    MLogFile log(CString(logPath()), MLogInfo, 0);
    log.setMaxNumLines(limit);

    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t) {
        threads.emplace_back([&log, t] {
            for (int i = 0; i < linesPerThread; ++i)
                log.add(MLogInfo, "t%d-%d", t, i);
        });
    }
    for (std::thread& thread : threads)
        thread.join();

    const QByteArray contents = readLogFile(logPath());
    ASSERT_TRUE(contents.startsWith(kMarkers));
    const QList<QByteArray> lines = readLogLines(logPath()).mid(2);
    // Exact, not just an upper bound: 6 threads write 240 lines in all, so the last write trims to
    // 25 again.
    ASSERT_EQ(lines.size(), static_cast<qsizetype>(limit));
    static const QRegularExpression pattern(QStringLiteral("^\\(I\\) t(\\d+)-(\\d+)$"));
    // Each thread's lines come in order, and every thread's last line is among the newest.
    QList<int> lastSeen(threadCount, -1);
    for (const QByteArray& line : lines) {
        const QRegularExpressionMatch match = pattern.match(QString::fromUtf8(line));
        ASSERT_TRUE(match.hasMatch()) << line.constData();
        const int thread = match.captured(1).toInt();
        const int index = match.captured(2).toInt();
        EXPECT_GT(index, lastSeen[thread]);
        lastSeen[thread] = index;
    }
    // The last line in the file must be some thread's final one, with index 39, because a thread
    // that had written a lower index would still have had a line to add after it.
    EXPECT_TRUE(lines.last().endsWith(QByteArray("-") + QByteArray::number(linesPerThread - 1)));
}

TEST(MLogFileDeathTest, FatalMessageIsLoggedBeforeTheProgramEnds)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("debug.log"));
    // The block runs in a child process, so the test survives qFatal and can read the file
    // afterwards. The abort skips destructors and drops data still buffered in the child, so the
    // line has to be written out before the program ends.
    EXPECT_DEATH(
        {
            MLogFile log(CString(path), MLogInfo, 0);
            PluggedLog plugged(log);
            qFatal("fatal %s", "end");
        },
        "");
    EXPECT_TRUE(readLogFile(path).startsWith("(!) fatal end"));
}

} // namespace
