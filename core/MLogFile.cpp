/*
 * Writes log lines to a text file and limits how many lines that file keeps. add() formats through
 * addV() and addText(), which takes the mutex and calls writeLineLocked(); this appends the entry
 * and then lets enforceMaxFileLengthLocked() cut the oldest lines. Functions with Locked in their
 * name expect the mutex to be held already. Qt's messages enter through vnMessageHandler(), and
 * each thread has its own prefix, kept in a map with a separate mutex.
 */
#include "core/MLogFile.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QFileInfo>
#include <QtCore/QStandardPaths>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <cstdio>

namespace {

const char* const kMarkerLines = "...Beginning has been removed...\n--------------------------------\n";

// The log this thread is writing, so that a Qt message raised by the file work itself (routed back into the
// same log) is refused instead of waiting for the lock this thread already holds.
thread_local const MLogFile* t_logBeingWritten = nullptr;

// Marks a log as being written for as long as the scope lives. The earlier mark comes back on
// every way out, so writing to a second log in between does not lose the first one's mark.
class WritingScope
{
public:
    explicit WritingScope(const MLogFile* log)
        : m_previous(t_logBeingWritten)
    {
        t_logBeingWritten = log;
    }
    ~WritingScope() { t_logBeingWritten = m_previous; }
    WritingScope(const WritingScope&) = delete;
    WritingScope& operator=(const WritingScope&) = delete;

private:
    const MLogFile* m_previous;
};

const char* levelTag(MLogLevel level)
{
    switch (level) {
    case MLogDebug:
        return "(D) ";
    case MLogInfo:
        return "(I) ";
    case MLogWarning:
        return "(W) ";
    case MLogError:
        return "(!) ";
    }
    // As wide as the tags, so the text of a line with an unlisted level still lines up.
    return "    ";
}

QString lastPathComponent(const char* file)
{
    const QString path = QString::fromUtf8(file);
    // The later of the two separators counts, so mixed paths work. With neither, both searches
    // give -1 and mid(0) returns the whole name.
    const qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('/')), path.lastIndexOf(QLatin1Char('\\')));
    return path.mid(cut + 1);
}

bool beginsWithQ(const QString& text)
{
    return text.startsWith(QLatin1Char('Q')) || text.startsWith(QLatin1Char('q'));
}

} // namespace

MLogPrefix& MLogPrefix::operator+=(const CString& text)
{
    // Each thread changes only its own entry, but the map is shared, so the read and the store
    // happen under one lock.
    QMutexLocker lock(&m_mutex);
    setLocked(m_byThread.value(QThread::currentThreadId()) + text);
    return *this;
}

MLogPrefix& MLogPrefix::operator=(const CString& text)
{
    QMutexLocker lock(&m_mutex);
    setLocked(text);
    return *this;
}

CString MLogPrefix::get() const
{
    QMutexLocker lock(&m_mutex);
    return m_byThread.value(QThread::currentThreadId());
}

bool MLogPrefix::IsEmpty() const
{
    return get().IsEmpty();
}

// Changes the prefix only if text is its very end: taking "> " from "--> " leaves "--", while
// taking "--" from it returns false.
bool MLogPrefix::removeFromEnd(const CString& text)
{
    QMutexLocker lock(&m_mutex);
    CString current = m_byThread.value(QThread::currentThreadId());
    if (!current.EndsWith(text))
        return false;
    current.ShortenBy(text.GetLength());
    setLocked(current);
    return true;
}

// The caller holds m_mutex.
void MLogPrefix::setLocked(const CString& text)
{
    // Threads that have no indentation keep no entry, so finished worker threads leave nothing behind.
    if (text.IsEmpty())
        m_byThread.remove(QThread::currentThreadId());
    else
        m_byThread.insert(QThread::currentThreadId(), text);
}

MLogFile::MLogFile(const CString& path, MLogLevel minLevel, int timeStamp, int further)
    : path(path)
    , minLevel(minLevel)
    , timeStamp(timeStamp)
    , further(further)
{
}

MLogFile::~MLogFile() = default;

CString MLogFile::getPath() const
{
    QMutexLocker lock(&mutex);
    return path;
}

void MLogFile::setPath(const CString& newPath)
{
    QMutexLocker lock(&mutex);
    path = newPath;
}

unsigned MLogFile::getMaxNumLines() const
{
    QMutexLocker lock(&mutex);
    return maxNumLines;
}

void MLogFile::setMaxNumLines(unsigned n)
{
    {
        // The lock ends with this block because add() below takes the same mutex.
        QMutexLocker lock(&mutex);
        maxNumLines = n == 0 ? 25 : n;
    }
    if (n == 0)
        add(MLogWarning, "%s: Attempting to set max log length to zero lines.  Changing max to 25.",
            "setMaxNumLines");
}

bool MLogFile::add(MLogLevel level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const bool result = addV(level, format, args);
    va_end(args);
    return result;
}

// A level that is filtered out returns true, since leaving out a line is not a failure. The test
// comes before formatting, so such a line costs no FormatV().
bool MLogFile::addV(MLogLevel level, const char* format, va_list args)
{
    if (!shouldRecordLine(level))
        return true;
    CString text;
    text.FormatV(format, args);
    return addText(level, text, 1);
}

bool MLogFile::addText(MLogLevel level, const CString& text, int reportErrors)
{
    if (!shouldRecordLine(level))
        return true;
    if (t_logBeingWritten == this)
        return false;
    WritingScope scope(this);
    QMutexLocker lock(&mutex);
    return writeLineLocked(level, text, reportErrors);
}

// Expects the mutex and a WritingScope to be held. With reportErrors set, a failure is itself
// logged once; that nested call passes 0, which ends the recursion.
bool MLogFile::writeLineLocked(MLogLevel level, const CString& text, int reportErrors)
{
    CString message = text;
    // Line feeds at both ends go, so the entry ends with just the one added below. Those inside
    // stay, and each counts towards the line limit.
    message.Trim('\n');
    CString line = CString(levelTag(level)) + prefix.get() + message + "\n";
    // An empty path means that nothing is written to a file, and this counts as success.
    if (path.IsEmpty())
        return true;

    const QString filePath = path;
    const QString folder = QFileInfo(filePath).absolutePath();
    if (!QDir(folder).exists() && !QDir().mkpath(folder)) {
        if (reportErrors) {
            CString error;
            error.Format("Failed to create path: %s", static_cast<const char*>(CString(folder)));
            writeLineLocked(MLogError, error, 0);
        }
        return false;
    }

    QFile file(filePath);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)) {
        if (reportErrors) {
            CString error;
            error.Format("%s: Error opening file (%s: %s) to record '%s'", "add",
                         static_cast<const char*>(path),
                         static_cast<const char*>(CString(file.errorString())),
                         static_cast<const char*>(CString(line).Trim('\n')));
            writeLineLocked(MLogError, error, 0);
        }
        return false;
    }
    // Put in front of the level tag only now, so the error text above quotes the line without a
    // time.
    if (timeStamp) {
        const QString stamp = QDateTime::currentDateTime().toString(QStringLiteral("MM/dd/yy hh:mm:ss  "));
        line = CString(stamp) + line;
    }
    const qint64 written = file.write(line, line.GetLength());
    // Closed first, because the trimming opens the same path again and may replace the file. A
    // failed trim does not affect the result, which covers only this write.
    file.close();
    enforceMaxFileLengthLocked(reportErrors);
    return written == line.GetLength();
}

void MLogFile::enforceMaxFileLength(int reportErrors)
{
    if (t_logBeingWritten == this)
        return;
    WritingScope scope(this);
    QMutexLocker lock(&mutex);
    enforceMaxFileLengthLocked(reportErrors);
}

// Runs after each entry that is written, and reads the whole file to count its lines.
void MLogFile::enforceMaxFileLengthLocked(int reportErrors)
{
    if (path.IsEmpty())
        return;
    const QString filePath = path;
    QFile file(filePath);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        if (reportErrors) {
            CString error;
            error.Format("%s: Error opening file to count number of lines (%s: %s)", "enforceMaxFileLength",
                         static_cast<const char*>(path),
                         static_cast<const char*>(CString(file.errorString())));
            writeLineLocked(MLogError, error, 0);
        }
        return;
    }
    const QByteArray contents = file.readAll();
    file.close();

    // With a limit of 25 and 26 lines in the file, 1 is dropped and the 2 marker lines go in
    // front, making 27. The next one-line entry makes 28, so 3 are dropped: both old markers and
    // the oldest remaining line. Markers therefore do not pile up.
    const qsizetype lineCount = contents.count('\n');
    if (lineCount <= static_cast<qsizetype>(maxNumLines))
        return;

    // Skip the oldest lines: everything up to and including the e-th line feed.
    qsizetype excess = lineCount - static_cast<qsizetype>(maxNumLines);
    qsizetype keepFrom = 0;
    while (excess-- > 0)
        keepFrom = contents.indexOf('\n', keepFrom) + 1;

    // Written aside and renamed over the log, so a failure leaves the old file whole. Not synced to the
    // disk, as a save file is: once the log is full every line rewrites it, and a line is worth no wait.
    const QString aside = filePath + QStringLiteral(".cut");
    QFile rewrite(aside);
    bool saved = rewrite.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text);
    if (saved) {
        const qint64 kept = contents.size() - keepFrom;
        // flush() belongs to the test because buffered bytes may fail only when they are handed to
        // the system; a short write must not replace the log.
        saved = rewrite.write(kMarkerLines) == qint64(qstrlen(kMarkerLines)) &&
                rewrite.write(contents.constData() + keepFrom, kept) == kept && rewrite.flush();
        rewrite.close();
        saved = saved && std::rename(QFile::encodeName(aside).constData(),
                                     QFile::encodeName(filePath).constData()) == 0;
        if (!saved)
            QFile::remove(aside);
    }
    if (!saved && reportErrors) {
        CString error;
        error.Format("%s: Error opening file to rewrite with fewer lines (%s: %s)", "enforceMaxFileLength",
                     static_cast<const char*>(path),
                     static_cast<const char*>(CString(rewrite.errorString())));
        writeLineLocked(MLogError, error, 0);
    }
}

// Empty text counts as removed. If text is not at the end, the prefix stays as it is and a warning
// shows both strings.
bool MLogFile::removeFromPrefix(const CString& text)
{
    if (text.IsEmpty() || prefix.removeFromEnd(text))
        return true;
    add(MLogWarning, "%s: Unable to find '%s' at end of '%s'", "removeFromPrefix",
        static_cast<const char*>(text), static_cast<const char*>(prefix.get()));
    return false;
}

// The handler applies to the whole process and finds its log through vnLogFile(), not through this
// object.
void MLogFile::installQtMessageHandler() const
{
    qInstallMessageHandler(vnMessageHandler);
}

// The result ends in a separator, so a file name can be appended directly; the current directory
// serves when Qt has no location to offer.
CString MLogFile::getPathToLogDirectory()
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation);
    if (folder.isEmpty())
        return CString("./");
    if (!folder.endsWith(QLatin1Char('/')) && !folder.endsWith(QLatin1Char('\\')))
        folder += QLatin1Char('/');
    return CString(folder);
}

// fputs adds no line feed, so the caller has to supply it.
void MLogFile::showInApplicationOutput(const char* text)
{
    std::fputs(text, stderr);
    std::fflush(stderr);
}

void vnMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    const QString fileName = context.file ? lastPathComponent(context.file) : QString();
    const int line = context.line;

    // One arg() call with all values, so that placeholders inside the message are left alone.
    QString entry;
    if (fileName.isEmpty() && line <= 0)
        entry = message;
    else if (line <= 0)
        entry = QStringLiteral("%1    (%2)").arg(message, fileName);
    else if (fileName.isEmpty())
        entry = QStringLiteral("%1    (line %2)").arg(message, QString::number(line));
    else
        entry = QStringLiteral("%1    (%2:%3)").arg(message, fileName, QString::number(line));

    // The file name decides if there is one; otherwise the message does, as with one that begins
    // "QObject::connect".
    const bool fromQt = !fileName.isEmpty() ? beginsWithQ(fileName) : beginsWithQ(message);

    MLogLevel level = MLogInfo;
    switch (type) {
    case QtDebugMsg:
        // A debug message from qwidget.cpp is logged as MLogInfo, one from main.cpp as MLogDebug.
        level = fromQt ? MLogInfo : MLogDebug;
        break;
    case QtWarningMsg:
        level = MLogWarning;
        break;
    case QtCriticalMsg:
    case QtFatalMsg:
        level = MLogError;
        break;
    case QtInfoMsg:
        level = MLogInfo;
        break;
    }

    // Critical messages are only logged: the program goes on. Qt itself ends it after a fatal one.
    if (MLogFile* log = vnLogFile())
        log->add(level, CString(entry), 0);
    else
        MLogFile::showInApplicationOutput(CString(entry + QLatin1Char('\n')));
}
