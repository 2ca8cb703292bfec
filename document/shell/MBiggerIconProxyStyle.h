#pragma once

#include "document/shell/VnColorScheme.h"

#include <QtWidgets/QProxyStyle>

class QGuiApplication;

// A style over the application's default one that draws menu item icons at a chosen size, and takes a
// fresh default style when the colour scheme changes, so that its colours follow.
class MBiggerIconProxyStyle : public QProxyStyle
{
    Q_OBJECT

public:
    explicit MBiggerIconProxyStyle(int iconSize);

    int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                    const QWidget* widget = nullptr) const override;

    // Starts following the colour scheme; only the first call counts.
    void setAppPointer(QGuiApplication* app);

private:
    int m_iconSize;
    VnColorScheme m_colorScheme = VnColorScheme::Unknown;
    QGuiApplication* m_app = nullptr; // not owned
};
