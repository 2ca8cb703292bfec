#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>

// Engine code may use Qt's text codecs and per-thread fonts; a core application is enough for it.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
