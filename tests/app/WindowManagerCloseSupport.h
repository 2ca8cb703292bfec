#pragma once

#include "app/VnBlockedCloseFilter.h"

#include <QtWidgets/QWidget>

#include <cstdint>
#include <xcb/xcb.h>

// The atom the tests' close filters take for the window manager's delete request.
constexpr std::uint32_t vnTestDeleteAtom = 77;

// Hands the filter the window manager's close request as X delivers it; true when the filter keeps it from Qt.
inline bool vnSendWindowManagerClose(VnBlockedCloseFilter& filter, QWidget& window)
{
    xcb_client_message_event_t request{};
    request.response_type = XCB_CLIENT_MESSAGE;
    request.format = 32;
    request.window = xcb_window_t(window.winId());
    request.data.data32[0] = vnTestDeleteAtom;
    return filter.nativeEventFilter("xcb_generic_event_t", &request, nullptr);
}
