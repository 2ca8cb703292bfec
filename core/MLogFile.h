#pragma once

#include "core/CString.h"
#include "core/VnLog.h"

#include <QtCore/QHash>
#include <QtCore/QMutex>
#include <QtCore/qlogging.h>

#include <cstdarg>
#include <type_traits>

class QString;

// The indentation put between a line's tag and its message. Each thread has its own, so that nested work on a
// worker thread never indents (or corrupts) the lines of another thread.
class MLogPrefix
{
public:
    MLogPrefix& operator+=(const CString& text);
    MLogPrefix& operator=(const CString& text);

    // The calling thread's prefix.
    CString get() const;
    operator CString() const { return get(); }
    bool IsEmpty() const;

    // Deletes the text from the end of the calling thread's prefix when it ends with it; false otherwise.
    bool removeFromEnd(const CString& text);

private:
    void setLocked(const CString& text);

    mutable QMutex m_mutex;
    QHash<Qt::HANDLE, CString> m_byThread;
};

// The diagnostic log "debug.log": one line per add, tagged with its level, indented by the prefix and stamped
// with the local time. The file is opened and closed for every line and keeps its newest lines only.
// Safe to use from any thread: one lock covers writing a line and trimming the file, so no line is lost.
class MLogFile
{
public:
    // An empty path accepts lines and drops them. The fourth flag is kept for callers that pass it;
    // no behaviour depends on it.
    MLogFile(const CString& path, MLogLevel minLevel, int timeStamp, int further = 0);
    ~MLogFile();
    MLogFile(const MLogFile&) = delete;
    MLogFile& operator=(const MLogFile&) = delete;

    CString getPath() const;
    void setPath(const CString& path);
    MLogLevel getMinLevel() const { return minLevel; }
    int getTimeStamp() const { return timeStamp; }
    int getFurther() const { return further; }

    bool shouldRecordLine(MLogLevel level) const { return level >= minLevel; }

    unsigned getMaxNumLines() const;
    // Zero is refused with a warning; the limit then becomes 25.
    void setMaxNumLines(unsigned n);

    // Builds the line printf-style, only when its level is recorded. Text from outside belongs in an
    // argument ("%s"), never in the format.
    bool add(MLogLevel level, const char* format, ...) VN_PRINTF_FORMAT(3, 4);
    bool addV(MLogLevel level, const char* format, va_list args) VN_PRINTF_FORMAT(3, 0);

    // Appends one prepared line. True when written, or dropped on purpose (level, empty path); false when
    // the file could not be written. With reportErrors set, such a failure is logged in its turn.
    // (A template so that a string literal with arguments never reaches this overload.)
    template <typename Text, std::enable_if_t<std::is_same_v<Text, CString>, int> = 0>
    bool add(MLogLevel level, const Text& text, int reportErrors)
    {
        return addText(level, text, reportErrors);
    }

    // Cuts the file to its newest lines behind two marker lines when it holds more than the limit.
    void enforceMaxFileLength(int reportErrors);

    // An empty text succeeds without change; a text the prefix does not end with is logged as a warning.
    bool removeFromPrefix(const CString& text);

    // Routes Qt's messages into the one log (see vnLogFile).
    void installQtMessageHandler() const;

    // The writable application-local data folder, ending in a separator; "./" when the platform gives none.
    static CString getPathToLogDirectory();
    static void showInApplicationOutput(const char* text);

    // Appended to by callers that start nested work and removed with removeFromPrefix when it ends.
    MLogPrefix prefix;

private:
    bool addText(MLogLevel level, const CString& text, int reportErrors);
    bool writeLineLocked(MLogLevel level, const CString& text, int reportErrors);
    void enforceMaxFileLengthLocked(int reportErrors);

    CString path;
    MLogLevel minLevel;
    unsigned maxNumLines = 10000;
    int timeStamp;
    int further;
    // Guards the path, the limit and the file: one writer at a time, from the write to the trim.
    mutable QMutex mutex;
};

// Qt's message handler: logs every Qt message into the one log. Critical messages are logged as errors and
// the program goes on; after a fatal one Qt ends the program.
void vnMessageHandler(QtMsgType type, const QMessageLogContext& context, const QString& message);
