#pragma once

#include "core/CString.h"

#include <QDialog>

#include <memory>

class MRhombus;
class MShape;
class QDialogButtonBox;
class QLabel;
class QSlider;
class MPrintableWidgetGroup;

// The widgets of the demo, named as a designer form would name them.
struct Ui_MRotateScaleLabelDemo
{
    MPrintableWidgetGroup* widgetGroup = nullptr;
    QLabel* label = nullptr;
    QSlider* scaleSlider = nullptr;
    QLabel* label_2 = nullptr;
    QSlider* rotationSlider = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
};

// A developer's dialog: one random rhombus drawn twice side by side, the left copy labelled before it is
// rotated and scaled (its labels carried along), the right copy after (its labels placed afresh). Both
// copies are rebuilt from the same model while a slider is dragged, so nothing accumulates.
class MRotateScaleLabelDemo : public QDialog
{
    Q_OBJECT

public:
    explicit MRotateScaleLabelDemo(QWidget* parent = nullptr);
    ~MRotateScaleLabelDemo() override;

    void rebuildShapes();
    void label(MRhombus* rhombus);
    void rotateAndScale(MRhombus* rhombus);

    const Ui_MRotateScaleLabelDemo& form() const { return *m_ui; }
    // The figure shown: the two copies, left then right.
    const MShape& figure() const { return *m_figure; }
    const CString& letters() const { return m_letters; }

public Q_SLOTS:
    void on_scaleSlider_sliderMoved(int);
    void on_rotationSlider_sliderMoved(int);

private:
    void repaintViewer();

    std::unique_ptr<Ui_MRotateScaleLabelDemo> m_ui;
    std::unique_ptr<MShape> m_figure;
    CString m_letters;
    // Null when no rhombus could be made; the figure then stays empty.
    std::unique_ptr<MRhombus> m_model;
};
