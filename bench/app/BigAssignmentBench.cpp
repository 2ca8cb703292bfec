// What a teacher waits on in a long assignment compared with a short one: the same actions in the
// 609-question fixture and in a document of its first sets (about 20 questions), each as the main window
// runs it: the change notice takes an undo snapshot, measures the length for the status line, and the
// assignment screen re-paginates and paints the pages a window of 1280 x 900 shows. Opening paints the
// pages in sight first; once they are painted the window measures the rest a turn at a time, answering in
// between, then gives the other pages their widgets and the status line its length: Open stops at the
// painted pages, OpenToCount goes on to the count and keeps its longest turn. Save saves after a change, as
// a teacher does when the title shows the mark of unsaved changes; SaveUnchanged saves the file as it
// opened. The sets a file opened over are freed untimed, as the main window frees them after the new pages
// are painted.
#include <benchmark/benchmark.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QElapsedTimer>
#include <QtCore/QEvent>
#include <QtCore/QFile>
#include <QtGui/QWindow>
#include <QtWidgets/QScrollArea>
#include <QtWidgets/QScrollBar>

#include "BenchSupport.h"
#include "core/CRuntimeClass.h"
#include "core/VnRandom.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MReadOnlyGenerator.h"
#include "document/MRegenerateThreadController.h"
#include "document/MUndoRedoWindow.h"
#include "document/shell/MGlobalObject.h"
#include "views/MScreenAssignment.h"
#include "views/MScreenPage.h"

#include <algorithm>
#include <memory>

namespace {

constexpr int kSmallQuestions = 20;
constexpr unsigned kSeed = 92;

} // namespace

QByteArray bigAssignmentFixture()
{
    QFile file(benchSourceDir() + QStringLiteral("/tests/document/data/big-610-questions.vn-qv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray firstSetsOf(const QByteArray& big, int questions, int* kept)
{
    MDocument document;
    if (!document.open(big))
        return QByteArray();
    int keptQuestions = 0;
    CObList& sets = document.generators();
    CObList keptSets;
    while (!sets.isEmpty()) {
        auto* set = static_cast<MGenerator*>(sets.RemoveHead());
        if (keptQuestions < questions) {
            keptQuestions += set->count();
            keptSets.AddTail(set);
        } else {
            delete set;
        }
    }
    sets.AddTail(&keptSets);
    keptSets.RemoveAll();
    if (kept)
        *kept = keptQuestions;
    document.renumberGenerators();
    QByteArray bytes;
    return document.saveToBuffer(bytes) ? bytes : QByteArray();
}

namespace {

const QByteArray& documentBytes(bool big)
{
    static const QByteArray bigBytes = bigAssignmentFixture();
    static const QByteArray small = firstSetsOf(bigBytes, kSmallQuestions);
    return big ? bigBytes : small;
}

// The main window's part of a change, around the document and the assignment screen.
class Session : public MUndoRedoWindow
{
public:
    Session()
    {
        // As the program sets the document up before its window: pages made now get the paper's size.
        g.document()->init();
        auto* area = new QScrollArea(this);
        m_view = new MScreenAssignment;
        area->setWidget(m_view);
        area->setWidgetResizable(true);
        setCentralWidget(area);
        m_area = area;
        resize(1280, 900);
        show();
        // Painting needs the window on screen; until then a repaint draws nothing.
        for (int turn = 0; turn < 1000 && !(windowHandle() && windowHandle()->isExposed()); ++turn)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        m_listener = g.document()->docChangedSignal.connect([this] { refresh(true); });
    }
    ~Session() override { g.document()->docChangedSignal.disconnect(m_listener); }

    void refresh(bool snapshot)
    {
        if (snapshot)
            saveUndoState();
        benchmark::DoNotOptimize(g.document()->currentLength(false));
    }
    // What a teacher sees: the visible pages painted now, where the window's layout puts them (the event
    // loop places new pages before it paints).
    void paint()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        m_area->viewport()->repaint();
    }

    bool open(const QByteArray& bytes)
    {
        MDocument* document = g.document();
        if (!document->open(bytes))
            return false;
        document->docChangedSignal.blocked = true;
        document->setModifiedFlag(false);
        document->docChangedSignal.blocked = false;
        initializeUndoRedoStates();
        m_view->purgeDeletedQuestions();
        m_view->clearSelectedQuestions();
        m_view->documentOpened();
        paint();
        return true;
    }
    // After the pages opened are painted, as the window goes on a turn at a time: the rest measured, then
    // the page count and the status line. The longest turn, in ms: what a click could wait on.
    double settle()
    {
        double longest = 0;
        for (int turn = 0; turn < 10000; ++turn) {
            QElapsedTimer timer;
            timer.start();
            const bool counted = m_view->measureMoreAfterOpening();
            if (counted) {
                refresh(false);
                paint();
            }
            longest = std::max(longest, double(timer.nsecsElapsed()) / 1e6);
            if (counted) {
                g.document()->startPreparingFirstSave();
                break;
            }
        }
        return longest;
    }
    bool openAndSettle(const QByteArray& bytes)
    {
        if (!open(bytes))
            return false;
        settle();
        return true;
    }
    void undo()
    {
        onUndo();
        refresh(false);
        m_view->purgeDeletedQuestions();
        m_view->clearSelectedQuestions();
        m_view->docChanged();
        paint();
    }
    // Saving clears the modified mark without the change notice: nothing is laid out again.
    void saved()
    {
        MDocument* document = g.document();
        document->docChangedSignal.blocked = true;
        document->setModifiedFlag(false);
        document->docChangedSignal.blocked = false;
        paint();
    }
    MScreenAssignment* view() const { return m_view; }
    QScrollArea* area() const { return m_area; }

private:
    MScreenAssignment* m_view = nullptr;
    QScrollArea* m_area = nullptr;
    std::int64_t m_listener = 0;
};

Session& session()
{
    static Session* shared = new Session;
    return *shared;
}

// The set in the middle of the document that is not read-only: a change there moves every page after it.
MGenerator* middleSet()
{
    CObList& sets = g.document()->generators();
    const int count = sets.count();
    for (int offset = 0; offset < count; ++offset) {
        auto* set = static_cast<MGenerator*>(sets.GetAt(sets.FindIndex((count / 2 + offset) % count)));
        if (set && set->count() > 0 && !dynamic_cast<MReadOnlyGenerator*>(set))
            return set;
    }
    return nullptr;
}

void regenerate(MGenerator* set, int count)
{
    vnSrand(kSeed);
    MRegenerateThreadController controller;
    controller.addGenerator(set, count);
    controller.runWithProgress(false);
}

// What a program pays once, whatever the assignment, stays out of the times: the window, the fixture's bytes
// and the first opening (the topics' shared resources).
void warmUp()
{
    static const bool warm = [] {
        documentBytes(true);
        return session().openAndSettle(documentBytes(false));
    }();
    (void)warm;
}

// Every action starts from the freshly opened document; the reopening is not timed. A teacher acts on a
// document some time after it opened: the deflate for the first save, which the window starts once the pages
// are counted, has finished, as it has on screen long before anyone can click Save.
bool reopen(benchmark::State& state, bool big)
{
    state.PauseTiming();
    const bool opened = session().openAndSettle(documentBytes(big));
    g.document()->releaseRetiredSets();
    g.document()->finishPreparingFirstSave();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state.ResumeTiming();
    if (!opened)
        state.SkipWithError("the fixture did not open");
    return opened;
}

// Opening until the pages in sight are painted, with the step after them timed too when toCount.
void timeOpening(benchmark::State& state, bool toCount)
{
    const bool big = state.range(0) != 0;
    warmUp();
    double longest = 0;
    for (auto _ : state) {
        if (!session().open(documentBytes(big))) {
            state.SkipWithError("the fixture did not open");
            return;
        }
        if (!toCount)
            state.PauseTiming();
        longest = std::max(longest, session().settle());
        if (toCount)
            state.PauseTiming();
        g.document()->releaseRetiredSets();
        state.ResumeTiming();
    }
    if (toCount)
        state.counters["longest turn ms"] = longest;
}

void BigAssignmentOpen(benchmark::State& state)
{
    timeOpening(state, false);
}

void BigAssignmentOpenToCount(benchmark::State& state)
{
    timeOpening(state, true);
}

void BigAssignmentAddSet(benchmark::State& state)
{
    const bool big = state.range(0) != 0;
    warmUp();
    for (auto _ : state) {
        if (!reopen(state, big))
            return;
        MGenerator* model = middleSet();
        if (!model) {
            state.SkipWithError("no set to copy");
            return;
        }
        auto* set = dynamic_cast<MGenerator*>(model->GetRuntimeClass()->Create());
        regenerate(set, 10);
        MDocument* document = g.document();
        document->generators().AddTail(set);
        document->renumberGenerators();
        document->setModifiedFlag(true);
        session().paint();
    }
}

// New questions for the set in the middle, announced and painted as the window does.
void regenerateMiddleSet()
{
    MGenerator* set = middleSet();
    regenerate(set, set->count());
    g.document()->renumberGenerators();
    g.document()->setModifiedFlag(true);
    session().paint();
}

void BigAssignmentRegenerateSet(benchmark::State& state)
{
    const bool big = state.range(0) != 0;
    warmUp();
    for (auto _ : state) {
        if (!reopen(state, big))
            return;
        regenerateMiddleSet();
    }
}

void BigAssignmentUndo(benchmark::State& state)
{
    const bool big = state.range(0) != 0;
    warmUp();
    for (auto _ : state) {
        if (!reopen(state, big))
            return;
        state.PauseTiming();
        regenerateMiddleSet();
        state.ResumeTiming();
        session().undo();
    }
}

// Saving to bytes, as a teacher saves: after a change (one set regenerated, untimed), or with nothing changed
// since the file opened.
void timeSaving(benchmark::State& state, bool changed)
{
    const bool big = state.range(0) != 0;
    warmUp();
    for (auto _ : state) {
        if (!reopen(state, big))
            return;
        if (changed) {
            state.PauseTiming();
            regenerateMiddleSet();
            state.ResumeTiming();
        }
        QByteArray bytes;
        if (!g.document()->saveToBuffer(bytes)) {
            state.SkipWithError("not saved");
            return;
        }
        session().saved();
        benchmark::DoNotOptimize(bytes.size());
    }
}

void BigAssignmentSave(benchmark::State& state)
{
    timeSaving(state, true);
}

void BigAssignmentSaveUnchanged(benchmark::State& state)
{
    timeSaving(state, false);
}

// A change notice with nothing changed: re-paginating and painting what the window shows.
void BigAssignmentLayOut(benchmark::State& state)
{
    const bool big = state.range(0) != 0;
    warmUp();
    if (!session().openAndSettle(documentBytes(big))) {
        state.SkipWithError("the fixture did not open");
        return;
    }
    // As for the other actions: a teacher acts after the first save's deflate is done.
    g.document()->finishPreparingFirstSave();
    MScreenAssignment* view = session().view();
    auto renders = [view] {
        int total = 0;
        for (int page = 1; page <= view->pageCount(); ++page)
            total += view->page(page)->renderCount();
        return total;
    };
    const int before = renders();
    for (auto _ : state) {
        view->docChanged();
        session().paint();
    }
    // The pages a change renders: those in sight, however long the assignment.
    state.counters["pages rendered"] = double(renders() - before) / double(state.iterations());
}

// The process's resident memory, in MB (0 where /proc does not tell).
double residentMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine()) {
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toDouble() / 1024.0;
    }
    return 0;
}

// Paging through the whole fixture at a zoom, a page at a time from the first to the last, as a teacher
// reads it through, then back to the top half a window at a time. Runs alone in its process
// (scripts/bench.sh --memory), so that the resident memory is this document's: after opening, after paging
// down and after paging back, and the longest paint on the way back, where a page let go is drawn again.
void PagingResidentMemory(benchmark::State& state)
{
    const int zoom = int(state.range(0));
    for (auto _ : state) {
        if (!session().openAndSettle(documentBytes(true))) {
            state.SkipWithError("the fixture did not open");
            return;
        }
        MScreenAssignment* view = session().view();
        view->setZoom(zoom);
        session().paint();
        state.counters["openedMB"] = residentMegabytes();
        QScrollBar* bar = session().area()->verticalScrollBar();
        for (int page = 1; page <= view->pageCount(); ++page) {
            bar->setValue(view->page(page)->y());
            session().paint();
        }
        state.counters["pagedMB"] = residentMegabytes();
        const int step = std::max(1, session().area()->viewport()->height() / 2);
        double longest = 0;
        for (int turn = 0; turn < 100000 && bar->value() > 0; ++turn) {
            bar->setValue(bar->value() - step);
            QElapsedTimer timer;
            timer.start();
            session().paint();
            longest = std::max(longest, double(timer.nsecsElapsed()) / 1e6);
        }
        state.counters["backMB"] = residentMegabytes();
        state.counters["longestPaintBackMs"] = longest;
        view->setZoom(100);
    }
}

} // namespace

void registerBigAssignmentBenchmarks()
{
    const struct
    {
        const char* name;
        void (*function)(benchmark::State&);
    } rows[] = {{"BigAssignmentOpen", BigAssignmentOpen},
                {"BigAssignmentOpenToCount", BigAssignmentOpenToCount},
                {"BigAssignmentAddSet", BigAssignmentAddSet},
                {"BigAssignmentRegenerateSet", BigAssignmentRegenerateSet},
                {"BigAssignmentUndo", BigAssignmentUndo},
                {"BigAssignmentSave", BigAssignmentSave},
                {"BigAssignmentSaveUnchanged", BigAssignmentSaveUnchanged},
                {"BigAssignmentLayOut", BigAssignmentLayOut}};
    for (const auto& row : rows) {
        benchmark::RegisterBenchmark(row.name, row.function)
            ->ArgName("big")
            ->Arg(1)
            ->Arg(0)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1);
    }
    benchmark::RegisterBenchmark("PagingResidentMemory", PagingResidentMemory)
        ->ArgName("zoom")
        ->Arg(100)
        ->Arg(200)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
}
