#pragma once

#include "document/shell/VnColorScheme.h"

#include <QWidget>

class MPrintableWidget;
class QCheckBox;
class QComboBox;
class QPagedPaintDevice;
class QLabel;
class QSpinBox;
class QToolButton;

// The viewer window of one printable object: the object in an MPrintableWidget beside its controls
// (zoom, size-box outline, grid, copy as bitmap, save as SVG and a readout of the measured size). The
// controls and the widget follow each other whichever side changes.
class MPrintableWidgetGroup : public QWidget
{
    Q_OBJECT

public:
    explicit MPrintableWidgetGroup(QWidget* parent = nullptr);

    // Owned by the group.
    MPrintableWidget* getPrintableWidget() const { return m_printableWidget; }
    QComboBox* printTestCombo() const { return m_printTestCombo; }
    // Prints the entry of the sample list onto the device; returns the number of pages begun, 0 when the
    // entry prints nothing.
    int printEntry(QPagedPaintDevice* device, int index);

public Q_SLOTS:
    void on_printButton_clicked();
    // Qt 6.4 has no Qt::ColorScheme: the scheme comes from the colour-scheme service.
    void applyColorScheme(VnColorScheme scheme);

private:
    MPrintableWidget* m_printableWidget;
    QSpinBox* m_zoom;
    QToolButton* m_copyToClipboard;
    QToolButton* m_saveSVG;
    QCheckBox* m_boundingBox;
    QCheckBox* m_grid;
    QLabel* m_size;
    QComboBox* m_printTestCombo;
    QToolButton* m_printButton;
};
