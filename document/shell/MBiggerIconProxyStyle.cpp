/*
 * Answers the small icon metric with the chosen size and passes other metrics to the base style;
 * after setAppPointer, a changed colour scheme renews that base.
 */
#include "document/shell/MBiggerIconProxyStyle.h"

#include "document/shell/MColorSchemeService.h"

#include <QtGui/QGuiApplication>

MBiggerIconProxyStyle::MBiggerIconProxyStyle(int iconSize)
    : m_iconSize(iconSize)
{
}

int MBiggerIconProxyStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                                       const QWidget* widget) const
{
    if (metric == PM_SmallIconSize)
        return m_iconSize;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void MBiggerIconProxyStyle::setAppPointer(QGuiApplication* app)
{
    if (m_app || !app)
        return;
    m_app = app;
    MColorSchemeService& service = MColorSchemeService::instance();
    // Recorded before connecting, so that a signal repeating the same scheme does not rebuild the
    // style for nothing.
    m_colorScheme = service.colorScheme();
    connect(&service, &MColorSchemeService::colorSchemeChanged, this, [this](VnColorScheme scheme) {
        if (scheme == m_colorScheme)
            return;
        m_colorScheme = scheme;
        setBaseStyle(nullptr);
    });
}
