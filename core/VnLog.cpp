#include "core/VnLog.h"

#include "core/MLogFile.h"

#include <atomic>

namespace {

// Read by worker threads while the GUI thread plugs the log in at start-up.
std::atomic<MLogFile*> s_logFile{nullptr};

} // namespace

MLogFile* vnLogFile()
{
    return s_logFile.load(std::memory_order_acquire);
}

void vnSetLogFile(MLogFile* log)
{
    s_logFile.store(log, std::memory_order_release);
}

bool vnLog(MLogLevel level, const char* format, ...)
{
    MLogFile* log = vnLogFile();
    if (!log)
        return true;
    va_list args;
    va_start(args, format);
    const bool result = log->addV(level, format, args);
    va_end(args);
    return result;
}
