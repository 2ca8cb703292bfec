#pragma once

#include <QtCore/QObject>

class QWidget;

// Watches a widget and reports when its palette changes (also when the application's does).
class MSystemWatcher : public QObject
{
    Q_OBJECT

public:
    MSystemWatcher(QWidget* widget, QObject* parent);

Q_SIGNALS:
    void paletteChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
