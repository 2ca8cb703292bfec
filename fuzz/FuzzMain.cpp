// The libFuzzer entry of one fuzz binary; VN_FUZZ_TARGET names the target (fuzz/CMakeLists.txt).

#include "fuzz/VnFuzzTargets.h"

#include "app/VnStartup.h"
#include "core/CString.h"
#include "core/MLogFile.h"
#include "core/VnLog.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QEvent>
#include <QtWidgets/QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

const vn::fuzz::Target* g_target = nullptr;

// Qt's warnings (a font size it will not take) are no findings, and would drown the fuzzer's log.
void quietMessages(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    g_target = vn::fuzz::findTarget(VN_FUZZ_TARGET);
    if (!g_target) {
        std::fprintf(stderr, "unknown fuzz target %s\n", VN_FUZZ_TARGET);
        std::exit(2);
    }
    // Measuring text needs a GUI application, and the topics' question sets make their options dialogs;
    // there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static QApplication* application = new QApplication(*argc, *argv);
    (void)application;
    installReadingAndDrawingServices();
    // VN_FUZZ_LOG=FILE: the readers' log lines, to see by hand why an input goes where it goes.
    if (!qEnvironmentVariableIsEmpty("VN_FUZZ_LOG")) {
        static MLogFile log(CString(qgetenv("VN_FUZZ_LOG").constData()), MLogDebug, 0, 0);
        vnSetLogFile(&log);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_target->run(data, size);
    // Objects released with deleteLater (the topics' options dialogs) go now, as the program's event loop
    // would take them; otherwise every input would look like a leak.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return 0;
}
