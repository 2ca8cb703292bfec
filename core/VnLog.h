#pragma once

#include "core/CString.h"

class MLogFile;

// Levels of the log; each has its own tag in "debug.log".
enum MLogLevel : int
{
    MLogDebug = 0,
    MLogInfo = 1,
    MLogWarning = 2,
    MLogError = 3
};

// The one log of the process. It belongs to the application's global object, which plugs it in at start-up;
// core code reaches it here so that it never depends on the application layer. Null until then.
MLogFile* vnLogFile();

// Plugs in the log (not owned); null unplugs it.
void vnSetLogFile(MLogFile* log);

// Adds a printf-style line to the one log. Text from outside belongs in an argument ("%s"), never in the
// format. True when the line was written or dropped on purpose (level below the minimum, no log yet).
bool vnLog(MLogLevel level, const char* format, ...) VN_PRINTF_FORMAT(2, 3);
