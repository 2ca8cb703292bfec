/*
 * Passes callables that return or throw to VornApplication::deliverCatchingExceptions, with a log
 * file plugged in. A normal return value must come through unchanged, while an exception must turn
 * into false and one line in the log.
 */
#include "app/VornApplication.h"

#include "core/MLogFileTestSupport.h"

#include <gtest/gtest.h>

#include <QtCore/QTemporaryDir>

#include <stdexcept>

namespace {

TEST(VornApplicationTest, ExceptionsEscapingADeliveryAreLoggedAndTheEventIsUnhandled)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("debug.log"));
    MLogFile log(CString(path), MLogInfo, 0);
    // Declared after the log, so it is destroyed before the log it refers to.
    PluggedLog plugged(log);

    struct Row
    {
        const char* name;
        std::function<bool()> deliver;
        bool result;
        QByteArray logged;
    };
    const Row rows[] = {
        {"handled", [] { return true; }, true, ""},
        {"not handled", [] { return false; }, false, ""},
        {"standard exception", []() -> bool { throw std::runtime_error("bad state"); }, false,
         "(!) Unhandled exception in event handler: bad state"},
        {"other exception", []() -> bool { throw 42; }, false,
         "(!) Unhandled (unknown) exception in event handler"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row starts without a log file, so the text and the line count below belong to that
        // row alone.
        QFile::remove(path);
        EXPECT_EQ(VornApplication::deliverCatchingExceptions(row.deliver), row.result);
        const QByteArray contents = readLogFile(path);
        if (row.logged.isEmpty()) {
            EXPECT_TRUE(contents.isEmpty());
        } else {
            EXPECT_TRUE(contents.startsWith(row.logged)) << contents.constData();
            EXPECT_EQ(contents.count('\n'), 1);
        }
    }
}

} // namespace
