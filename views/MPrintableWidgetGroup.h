#pragma once

#include <QWidget>

class MPrintableWidget;
class QCheckBox;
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

private:
    MPrintableWidget* m_printableWidget;
    QSpinBox* m_zoom;
    QToolButton* m_copyToClipboard;
    QToolButton* m_saveSVG;
    QCheckBox* m_boundingBox;
    QCheckBox* m_grid;
    QLabel* m_size;
};
