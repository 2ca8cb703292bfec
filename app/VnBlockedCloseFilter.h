#pragma once

#include <QtCore/QAbstractNativeEventFilter>
#include <QtCore/QPointer>

#include <cstdint>

class MainWindow;

// The window manager's close request (WM_DELETE_WINDOW) for the main window while a modal dialog blocks it
// is dropped by Qt before the window sees it. While questions are generated or a job prints it is handed
// to the window instead, which closes once the run (cancelled) or the job has ended; under any other modal
// dialog it stays dropped, as the dialog's opener still works on the document.
class VnBlockedCloseFilter : public QAbstractNativeEventFilter
{
public:
    // deleteAtom: the X atom WM_DELETE_WINDOW.
    VnBlockedCloseFilter(MainWindow* window, std::uint32_t deleteAtom);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    QPointer<MainWindow> m_window;
    std::uint32_t m_deleteAtom;
};

// Installs the filter on the application when it runs on an X server; a no-op elsewhere. The filter lives
// as long as the application object.
void installBlockedCloseFilter(MainWindow* window);
