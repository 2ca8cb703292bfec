/*
 * Recolours tool buttons and refreshes label links, once at set-up or whenever the scheme or
 * palette changes. darkModePatch makes the connections, with the widget as their context, so they
 * end when it is destroyed.
 */
#include "document/shell/MDarkModePatch.h"

#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"
#include "core/VnWidgetHelpers.h"

#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <QtWidgets/QToolButton>

QPalette::ColorRole toolButtonToggledRole()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 6, 0)
    return QPalette::Accent;
#else
    return QPalette::Highlight;
#endif
}

void updateToolButtonToggledColor(QWidget* widget)
{
    if (!widget)
        return;
    const QList<QToolButton*> buttons = widget->findChildren<QToolButton*>();
    if (buttons.isEmpty())
        return;
    // Starts from the push buttons' palette on every run, not from the tool buttons' own, so
    // repeated changes do not add up. With a dark button grey of 60, lighter(150) gives 90.
    QPalette palette = QApplication::palette("QPushButton");
    const QColor button = palette.color(QPalette::Button);
    const QColor toggled = g.useDarkTheme() ? button.lighter(150) : button.darker(114);
    for (int group = 0; group < QPalette::NColorGroups; ++group)
        palette.setColor(QPalette::ColorGroup(group), toolButtonToggledRole(), toggled);
    for (QToolButton* toolButton : buttons)
        toolButton->setPalette(palette);
}

void darkModePatch(QWidget* widget)
{
    if (!widget)
        return;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QObject::connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, widget,
                     [widget] { forceQLabelRefreshAllChildren(widget); });
#else
    // Before Qt reported scheme changes, a new scheme arrived as a new palette.
    auto* labels = new MSystemWatcher(widget, widget);
    QObject::connect(labels, &MSystemWatcher::paletteChanged, widget,
                     [widget] { forceQLabelRefreshAllChildren(widget); });
#endif
    // The style is checked only here, so a later change of style adds or removes nothing. The
    // buttons are searched for again at each palette change, which includes those added since.
    if (!g.isWin11Style())
        return;
    updateToolButtonToggledColor(widget);
    auto* watcher = new MSystemWatcher(widget, widget);
    QObject::connect(watcher, &MSystemWatcher::paletteChanged, widget,
                     [widget] { updateToolButtonToggledColor(widget); });
}
