#include "document/shell/MLightBackgroundFrame.h"

#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"

#include <QtWidgets/QApplication>

MLightBackgroundFrame::MLightBackgroundFrame(QWidget* parent, ColorScheme scheme)
    : QFrame(parent)
    , m_backgroundRole(g.isWin11Style() ? QPalette::Base : QPalette::Window)
    , m_desiredColorScheme(scheme)
    , m_watcher(new MSystemWatcher(this, this))
{
    setAutoFillBackground(true);
    updateForLightDarkMode(true);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, [this] { updateForLightDarkMode(false); });
}

void MLightBackgroundFrame::setDesiredColorScheme(ColorScheme scheme)
{
    if (scheme == m_desiredColorScheme)
        return;
    m_desiredColorScheme = scheme;
    updateForLightDarkMode(false);
}

void MLightBackgroundFrame::updateForLightDarkMode(bool force)
{
    const bool dark = g.useDarkTheme();
    const bool light =
        m_desiredColorScheme == StayLight || (m_desiredColorScheme == FollowApplication && !dark);
    if (!force && light == m_lastLight && dark == m_lastDark)
        return;
    m_lastLight = light;
    m_lastDark = dark;
    if (dark && !light) {
        setPalette(QApplication::palette(this));
        return;
    }
    QPalette shade = palette();
    shade.setColor(QPalette::ColorRole(m_backgroundRole), dark ? QColor(240, 240, 240) : QColor(Qt::white));
    setPalette(shade);
}
