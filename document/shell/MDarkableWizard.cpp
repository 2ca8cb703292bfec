/*
 * Refreshes the wizard's labels when a palette change also flips the scheme between light and
 * dark; other palette changes stop at the comparison with the last scheme seen.
 */
#include "document/shell/MDarkableWizard.h"

#include "core/VnWidgetHelpers.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"

MDarkableWizard::MDarkableWizard(QWidget* parent)
    : QWizard(parent)
    , m_watcher(new MSystemWatcher(this, this))
{
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, [this] { setColors(false); });
}

void MDarkableWizard::setColors(bool force)
{
    const bool dark = g.useDarkTheme();
    if (!force && dark == m_darkColors)
        return;
    m_darkColors = dark;
    forceQLabelRefreshAllChildren(this);
}
