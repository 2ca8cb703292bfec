// The libFuzzer entry of one fuzz binary; VN_FUZZ_TARGET names the target (fuzz/CMakeLists.txt).

#include "fuzz/VnFuzzTargets.h"

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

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
    // Measuring text needs a GUI application; there is no display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(quietMessages);
    static QGuiApplication* application = new QGuiApplication(*argc, *argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    g_target->run(data, size);
    return 0;
}
