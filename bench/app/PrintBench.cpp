// Printing the 610-question fixture with three versions (new questions and scrambled choices each time) to
// a PDF, as Print to PDF runs it from the main window. "longest stall ms" is the longest the window's event
// loop went unserved while the job printed, as a timer due every 5 ms sees it: what a repaint or a turn of
// the wheel waits on.
#include <benchmark/benchmark.h>

#include <QtCore/QElapsedTimer>
#include <QtCore/QFile>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>

#include "BenchSupport.h"
#include "app/MainWindow.h"
#include "app/VnStartup.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"

#include <algorithm>

namespace {

// The longest time between two turns of the event loop from start to finish.
class StallWatch
{
public:
    StallWatch()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [this] { turn(); });
        m_clock.start();
        m_timer.start(5);
    }
    double finish()
    {
        turn();
        m_timer.stop();
        return m_longest;
    }

private:
    void turn()
    {
        const double now = double(m_clock.nsecsElapsed()) / 1e6;
        m_longest = std::max(m_longest, now - m_last);
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    double m_last = 0;
    double m_longest = 0;
};

struct PrintSession
{
    QTemporaryDir folder;
    MainWindow* window = nullptr;
    bool ready = false;

    PrintSession()
    {
        // The window keeps its settings; a benchmark must not change the user's.
        QStandardPaths::setTestModeEnabled(true);
        initApplicationServices();
        g.document()->init();
        window = new MainWindow;
        g.setMainWindow(window);
        installMainWindowServices();
        const QString copy = folder.filePath(QStringLiteral("big.vn-qv"));
        QFile::copy(benchSourceDir() + QStringLiteral("/tests/document/data/big-610-questions.vn-qv"), copy);
        ready = window->loadDoc(copy);
    }
};

PrintSession& printSession()
{
    static auto* session = new PrintSession;
    return *session;
}

void PrintThreeVersionsToPdf(benchmark::State& state)
{
    PrintSession& session = printSession();
    if (!session.ready) {
        state.SkipWithError("the fixture did not open");
        return;
    }
    const QString pdf = session.folder.filePath(QStringLiteral("big.pdf"));
    double longest = 0;
    for (auto _ : state) {
        StallWatch watch;
        if (!session.window->printJobToPdf(pdf, 3, MAnswerFormat::answerSheet, true, false, 1 | 2)) {
            state.SkipWithError("the PDF was not written");
            return;
        }
        longest = std::max(longest, watch.finish());
    }
    state.counters["longest stall ms"] = longest;
    state.counters["PDF KB"] = double(QFile(pdf).size()) / 1024;
}
BENCHMARK(PrintThreeVersionsToPdf)->Unit(benchmark::kMillisecond)->Iterations(2)->UseRealTime();

} // namespace
