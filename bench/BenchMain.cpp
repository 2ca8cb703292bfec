#include <benchmark/benchmark.h>

#include <QtCore/QByteArray>
#include <QtGui/QGuiApplication>

// The writer benchmarks lay out text with Qt's fonts, which need a GUI application; without a display it
// runs on the offscreen platform. Engine code is indifferent to it.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
