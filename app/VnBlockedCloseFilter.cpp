/*
 * Looks at native X events before Qt handles them and, while questions are generated or a job
 * prints, turns a close request for the main window into a queued close().
 * installBlockedCloseFilter looks up the atom and registers the filter. nativeEventFilter returns
 * false on every path, so Qt still handles the event itself.
 */
#include "app/VnBlockedCloseFilter.h"

#include "app/MainWindow.h"
#include "dialogs/MGenerateProgress.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtGui/QGuiApplication>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

VnBlockedCloseFilter::VnBlockedCloseFilter(MainWindow* window, std::uint32_t deleteAtom)
    : m_window(window)
    , m_deleteAtom(deleteAtom)
{
}

bool VnBlockedCloseFilter::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t" || !message || !m_window || m_deleteAtom == XCB_NONE)
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    // The top bit of response_type marks an event sent with SendEvent, as close requests are, so
    // it is masked off first: 161 & 0x7f is 33, XCB_CLIENT_MESSAGE.
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* client = static_cast<const xcb_client_message_event_t*>(message);
    if (client->format != 32 || client->data.data32[0] != m_deleteAtom ||
        client->window != xcb_window_t(m_window->winId()) ||
        !(MGenerateProgress::running() || m_window->isPrinting()))
        return false;
    // Qt drops the request for the blocked window; the window gets it once this event is handled.
    QMetaObject::invokeMethod(m_window, [window = m_window] {
        if (window)
            window->close();
    }, Qt::QueuedConnection);
    return false;
}

void installBlockedCloseFilter(MainWindow* window)
{
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (!connection)
        return;
    const char name[] = "WM_DELETE_WINDOW";
    // The 1 asks for an existing atom only: if there is none, the reply holds XCB_NONE and no
    // filter is installed.
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 1, std::uint16_t(std::strlen(name)), name), nullptr);
    const std::uint32_t atom = reply ? reply->atom : XCB_NONE;
    std::free(reply);
    if (atom == XCB_NONE)
        return;
    // The application keeps just the pointer, so the filter must outlive this call. Being static,
    // it keeps the window and atom of the first call that gets here.
    static VnBlockedCloseFilter filter(window, atom);
    QCoreApplication::instance()->installNativeEventFilter(&filter);
}
