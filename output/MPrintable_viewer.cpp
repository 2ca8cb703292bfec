/*
 * Passes the object to an opener installed at run time, on the application's thread only; with
 * none installed the request is dropped.
 */
#include "output/MPrintable.h"

#include <QCoreApplication>
#include <QThread>

#include <atomic>

namespace {

std::atomic<MPrintable::ViewerOpener> g_viewerOpener{nullptr};

} // namespace

void MPrintable::setViewerOpener(ViewerOpener opener)
{
    g_viewerOpener.store(opener);
}

void MPrintable::showInNewWindow(int zoomPercent, bool modal, CString const& title)
{
    QCoreApplication const* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread())
        return;
    // Loaded once, so the pointer tested is the one called.
    if (ViewerOpener const opener = g_viewerOpener.load())
        opener(this, zoomPercent, modal, title);
}
