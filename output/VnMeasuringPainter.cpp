#include "output/VnMeasuringPainter.h"

#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QThread>

#include <memory>
#include <vector>

namespace {

// A thread's idle painters. The main thread's go before the application object (painters and their fonts
// must not outlive it); after that its painters are no longer kept.
struct IdlePainters
{
    std::vector<std::unique_ptr<VnPainter>> painters;
    // The state of a prepared painter, which a painter must have again to be kept.
    QRect window;
    QRect viewport;
    QFont font;
    QPen pen;
    QBrush brush;
    QPainter::RenderHints hints;
    bool open = true;
    IdlePainters();
};

IdlePainters& idlePainters()
{
    thread_local IdlePainters idle;
    return idle;
}

void closeMainThreadPainters()
{
    IdlePainters& idle = idlePainters();
    idle.painters.clear();
    idle.open = false;
}

IdlePainters::IdlePainters()
{
    const QCoreApplication* application = QCoreApplication::instance();
    if (!application) {
        open = false;
        return;
    }
    if (application->thread() == QThread::currentThread())
        qAddPostRoutine(closeMainThreadPainters);
}

} // namespace

VnMeasuringPainter::VnMeasuringPainter()
{
    IdlePainters& idle = idlePainters();
    if (!idle.painters.empty()) {
        m_painter = idle.painters.back().release();
        idle.painters.pop_back();
    } else {
        m_painter = new VnPainter(VnPainter::MeasureTag());
        prepareOutputPD(m_painter, 0, 1.0);
        idle.window = m_painter->window();
        idle.viewport = m_painter->viewport();
        idle.font = m_painter->font();
        idle.pen = m_painter->pen();
        idle.brush = m_painter->brush();
        idle.hints = m_painter->qtPainter()->renderHints();
    }
    m_painter->save();
}

VnMeasuringPainter::~VnMeasuringPainter()
{
    std::unique_ptr<VnPainter> painter(m_painter);
    painter->restore();
    IdlePainters& idle = idlePainters();
    // A borrower that saved more than it restored leaves a state of its own after the restore above.
    const bool asLent = painter->worldTransform().isIdentity() && painter->window() == idle.window &&
                        painter->viewport() == idle.viewport && painter->font() == idle.font &&
                        painter->pen() == idle.pen && painter->brush() == idle.brush &&
                        painter->qtPainter()->renderHints() == idle.hints;
    if (!idle.open || int(idle.painters.size()) >= maxIdle || !asLent)
        return;
    idle.painters.push_back(std::move(painter));
}
