#include <benchmark/benchmark.h>

#include "BenchSupport.h"
#include "app/VnStartup.h"

#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtCore/QFile>
#include <QtWidgets/QApplication>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

QString benchSourceDir()
{
    if (qEnvironmentVariableIsSet("VN_SOURCE_DIR"))
        return qEnvironmentVariable("VN_SOURCE_DIR");
    QFile file(QCoreApplication::applicationDirPath() + QStringLiteral("/vn-source-dir"));
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(file.readAll()).trimmed();
}

namespace {

// `vn_bench --write-first-sets QUESTIONS FILE` writes the fixture's first sets as an assignment file, for
// the start-up probe's shorter file, made from the fixture at run time.
int writeFirstSets(const char* questions, const char* path)
{
    int kept = 0;
    const QByteArray bytes =
        firstSetsOf(bigAssignmentFixture(), std::clamp(std::atoi(questions), 1, 100000), &kept);
    QFile file(QString::fromLocal8Bit(path));
    if (bytes.isEmpty() || !file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "vn_bench: could not write the first sets to %s\n", path);
        return 1;
    }
    std::printf("wrote %d questions to %s\n", kept, path);
    return 0;
}

} // namespace

// The writer benchmarks lay out text with Qt's fonts and topics may make their option dialogs, which need
// an application object; without a display it runs on the offscreen platform. Engine code is indifferent to it.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Topics draw with the writers the program installs at start-up; without them some make no question.
    installReadingAndDrawingServices();
    if (argc == 4 && std::strcmp(argv[1], "--write-first-sets") == 0)
        return writeFirstSets(argv[2], argv[3]);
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
