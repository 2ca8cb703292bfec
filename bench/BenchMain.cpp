#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "app/VnStartup.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

QString benchSourceDir()
{
    if (qEnvironmentVariableIsSet("VN_SOURCE_DIR"))
        return qEnvironmentVariable("VN_SOURCE_DIR");
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/vn-source-dir"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

// The writer benchmarks lay out text with Qt's fonts and topics may make their option dialogs, which need
// an application object; without a display it runs on the offscreen platform. Engine code is indifferent to it.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Topics draw with the writers the program installs at start-up; without them some make no question.
    installReadingAndDrawingServices();
    registerTypedMathBenchmarks();
    registerGenerationBenchmarks();
    registerBigAssignmentBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
