#pragma once

#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

class QWidget;

// Watches a widget and reports when its palette changes (also when the application's does, or the colour
// scheme) and when its device pixel ratio changes. The widget may go before the watcher; from then on nothing
// is reported.
class MSystemWatcher : public QObject
{
    Q_OBJECT

public:
    MSystemWatcher(QWidget* widget, QObject* parent);

    // Qt 6.4 sends no event when a window moves to a screen of another pixel ratio; the watcher follows
    // the screen changes of the widget's window and calls this, as the event does on a later Qt.
    void checkDevicePixelRatio();

Q_SIGNALS:
    void devicePixelRatioChanged(double dpr);
    void paletteChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void followWindowScreen();

    QPointer<QWidget> m_widget;
    // Defers the pixel-ratio signal, so that several changes before the event loop turns give one.
    QTimer m_timer;
    double m_lastPixelRatio = 1.0;
    QMetaObject::Connection m_screenConnection;
};
