/*
 * Turns a preference number into one light or dark scheme and passes it on to Qt's style hints,
 * the application palette and the listeners. State changes only in applyPreference: it cleans the
 * number, forwards it where Qt can take it, works out the scheme, stores it, switches the palette
 * and emits the signal last. The system's own change signal leads back into the same method while
 * the preference is 0. The two palette functions use none of this state.
 */
#include "document/shell/MColorSchemeService.h"

#include <QtGui/QGuiApplication>
#include <QtGui/QPalette>
#include <QtGui/QStyleHints>
#include <QtWidgets/QApplication>
#include <QtWidgets/QStyle>
#include <QtWidgets/QStyleFactory>

#include <memory>

namespace {

VnColorScheme schemeForPreference(int preference)
{
    // 2 and 1 are settled without asking the system; only 0 reaches the query. An answer other
    // than dark, including Qt's "unknown", ends as light.
    if (preference == 2)
        return VnColorScheme::Dark;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    if (preference != 1 && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        const auto reported = static_cast<VnColorScheme>(QGuiApplication::styleHints()->colorScheme());
        if (reported == VnColorScheme::Dark)
            return reported;
    }
#endif
    return VnColorScheme::Light;
}

} // namespace

MColorSchemeService& MColorSchemeService::instance()
{
    static MColorSchemeService service;
    return service;
}

MColorSchemeService::MColorSchemeService() = default;

void MColorSchemeService::applyPreference(int preference)
{
    // An odd value such as 7 is stored as 0, so the stored number can be cast to Qt::ColorScheme
    // further down and compared with 0 in the system's handler.
    m_preference = (preference == 1 || preference == 2) ? preference : 0;
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // From here on the system's own changes reach whoever follows it.
    if (!m_listensToSystem && qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
        // Later calls find the flag set and do not connect again; otherwise one system change
        // would run the handler once for every preference ever applied.
        m_listensToSystem = true;
        connect(QGuiApplication::styleHints(), &QStyleHints::colorSchemeChanged, this, [this] {
            if (m_preference == 0)
                applyPreference(0);
        });
    }
#endif
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // 0 is Qt's "unknown" and hands the choice back to the system. This has to come before the
    // scheme is worked out: going from 2 to 0, the hints would otherwise still report the forced
    // dark.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        QGuiApplication::styleHints()->setColorScheme(static_cast<Qt::ColorScheme>(m_preference));
#endif
    const VnColorScheme scheme = schemeForPreference(m_preference);
    // Compared while m_scheme still holds the old value. The palette below is set even when
    // nothing changed, so a first call that stays light still installs the light palette.
    const bool changed = scheme != m_scheme;
    // The scheme is stored before the palette changes: widgets ask for it when their palette-change event
    // arrives.
    m_scheme = scheme;
    if (qobject_cast<QApplication*>(QCoreApplication::instance()))
        QApplication::setPalette(scheme == VnColorScheme::Dark ? darkPalette() : lightPalette());
    if (changed)
        Q_EMIT colorSchemeChanged(scheme);
}

VnColorScheme MColorSchemeService::colorScheme() const
{
    return m_scheme;
}

QPalette MColorSchemeService::lightPalette()
{
    // The style is created only to be asked for its palette and is deleted on return; the palette
    // is a value of its own. Without Fusion, Qt derives the palette from one light grey button
    // colour.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    return fusion ? fusion->standardPalette() : QPalette(QColor(239, 239, 239));
}

QPalette MColorSchemeService::darkPalette()
{
    const QColor window(50, 50, 50);
    const QColor text(240, 240, 240);
    const QColor disabledText(127, 127, 127);
    // The constructor takes window text, button, light, dark, mid, text, bright text, base and
    // window, in that order, and fills every colour group. Roles it does not take are set one by
    // one below.
    QPalette palette(text, QColor(60, 60, 60), QColor(80, 80, 80), QColor(30, 30, 30), QColor(42, 42, 42),
                     text, QColor(255, 255, 255), QColor(30, 30, 30), window);
    palette.setColor(QPalette::Midlight, QColor(70, 70, 70));
    palette.setColor(QPalette::Shadow, QColor(0, 0, 0));
    palette.setColor(QPalette::ButtonText, text);
    palette.setColor(QPalette::AlternateBase, QColor(45, 45, 45));
    palette.setColor(QPalette::ToolTipBase, QColor(60, 60, 60));
    palette.setColor(QPalette::ToolTipText, text);
    palette.setColor(QPalette::PlaceholderText, QColor(160, 160, 160));
    palette.setColor(QPalette::Highlight, QColor(42, 130, 218));
    palette.setColor(QPalette::HighlightedText, QColor(255, 255, 255));
    palette.setColor(QPalette::Link, QColor(78, 161, 255));
    palette.setColor(QPalette::LinkVisited, QColor(170, 130, 255));
    // Must follow the calls without a group: those write all groups, so setting ButtonText later
    // would replace the disabled grey with the normal text colour.
    for (QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, disabledText);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(80, 80, 80));
    return palette;
}
