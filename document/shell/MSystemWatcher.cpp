#include "document/shell/MSystemWatcher.h"

#include "document/shell/MColorSchemeService.h"

#include <QtCore/QEvent>
#include <QtGui/QScreen>
#include <QtGui/QWindow>
#include <QtWidgets/QWidget>

MSystemWatcher::MSystemWatcher(QWidget* widget, QObject* parent)
    : QObject(parent)
    , m_widget(widget)
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    if (widget) {
        widget->installEventFilter(this);
        m_lastPixelRatio = widget->devicePixelRatioF();
        followWindowScreen();
    }
    // A new scheme counts as a palette change even where Qt sends no event for it (before the event loop
    // runs, or for a scheme this Qt does not know).
    connect(&MColorSchemeService::instance(), &MColorSchemeService::colorSchemeChanged, this, [this] {
        if (m_widget)
            Q_EMIT paletteChanged();
    });
    connect(&m_timer, &QTimer::timeout, this, [this] {
        if (!m_widget)
            return;
        m_lastPixelRatio = m_widget->devicePixelRatioF();
        Q_EMIT devicePixelRatioChanged(m_lastPixelRatio);
    });
}

void MSystemWatcher::checkDevicePixelRatio()
{
    if (m_widget && !qFuzzyCompare(m_widget->devicePixelRatioF(), m_lastPixelRatio))
        m_timer.start();
}

void MSystemWatcher::followWindowScreen()
{
    QWindow* window = m_widget ? m_widget->window()->windowHandle() : nullptr;
    disconnect(m_screenConnection);
    if (window)
        m_screenConnection =
            connect(window, &QWindow::screenChanged, this, [this] { checkDevicePixelRatio(); });
}

bool MSystemWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (!m_widget || watched != m_widget)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::ApplicationPaletteChange:
        Q_EMIT paletteChanged();
        break;
    case QEvent::Show:
    case QEvent::ParentChange:
        // The window handle exists from the first show on, and a new parent may mean another window.
        followWindowScreen();
        break;
    case QEvent::ScreenChangeInternal:
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    case QEvent::DevicePixelRatioChange:
#endif
        checkDevicePixelRatio();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
