/*
 * Builds the dialog's form in code and redraws one figure from a stored model as the sliders are
 * dragged. The constructor prepares the form, the model and the letters before it first fills the
 * figure, because rebuildShapes reads all three. Each slider slot then empties and refills that
 * same figure and asks for a repaint, so the viewer's pointer to it stays valid throughout.
 */
#include "views/MRotateScaleLabelDemo.h"

#include "problemkit/MDiagramLetters.h"
#include "ridoreva/elements/MRhombus.h"
#include "views/MPrintableWidget.h"
#include "views/MPrintableWidgetGroup.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

void Ui_MRotateScaleLabelDemo::setupUi(QDialog* dialog)
{
    dialog->setObjectName(QStringLiteral("MRotateScaleLabelDemo"));
    dialog->resize(668, 462);
    dialog->setWindowTitle(QStringLiteral("Dialog"));
    auto* column = new QVBoxLayout(dialog);

    widgetGroup = new MPrintableWidgetGroup(dialog);
    widgetGroup->setObjectName(QStringLiteral("widgetGroup"));
    widgetGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    column->addWidget(widgetGroup);

    auto* rows = new QFormLayout;
    label = new QLabel(QStringLiteral("Scale"), dialog);
    label->setObjectName(QStringLiteral("label"));
    scaleSlider = new QSlider(Qt::Horizontal, dialog);
    // The object names of the two sliders are part of the wiring: connectSlotsByName pairs
    // "scaleSlider" with on_scaleSlider_sliderMoved. Renaming one without the other silently ends
    // the updates.
    scaleSlider->setObjectName(QStringLiteral("scaleSlider"));
    // The value is a percentage. Starting at 1 keeps the factor at 0.01 or more, so the rhombus
    // cannot be scaled to nothing.
    scaleSlider->setRange(1, 1000);
    scaleSlider->setValue(100);
    rows->addRow(label, scaleSlider);
    label_2 = new QLabel(QStringLiteral("Rotation"), dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    rotationSlider = new QSlider(Qt::Horizontal, dialog);
    rotationSlider->setObjectName(QStringLiteral("rotationSlider"));
    rotationSlider->setRange(-360, 360);
    rotationSlider->setValue(0);
    rows->addRow(label_2, rotationSlider);
    column->addLayout(rows);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    column->addWidget(buttonBox);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

MRotateScaleLabelDemo::MRotateScaleLabelDemo(QWidget* parent)
    : QDialog(parent)
    , m_ui(std::make_unique<Ui_MRotateScaleLabelDemo>())
    , m_figure(std::make_unique<MShape>(CString()))
{
    m_ui->setupUi(this);
    // Must follow setupUi, since it looks for child widgets that already exist and carry their
    // names.
    QMetaObject::connectSlotsByName(this);
    m_model.reset(createRandomRhombus(30, 120, 800, 2000, false, false));
    // The letters are drawn once and kept, so both copies and later rebuilds carry the same ones.
    m_letters = getRandomDiagramLetters(4, CString());
    rebuildShapes();
    MPrintableWidget* widget = m_ui->widgetGroup->getPrintableWidget();
    widget->enableUserDrag();
    widget->enableUserZoom();
    widget->enableUserBoundingBox();
    widget->setObject(m_figure.get());
}

// The widgets are children of the dialog and are deleted by the base class destructor, after the
// members of this class. The viewer therefore outlives m_figure and has to let go of it here.
MRotateScaleLabelDemo::~MRotateScaleLabelDemo()
{
    // The viewer must not paint the figure while it goes.
    m_ui->widgetGroup->getPrintableWidget()->setObject(nullptr);
}

void MRotateScaleLabelDemo::label(MRhombus* rhombus)
{
    rhombus->labelAllAnglesWithMeasures(1, 1);
    rhombus->labelAllPoints(static_cast<const char*>(m_letters), CString(), 9, 30);
}

void MRotateScaleLabelDemo::rotateAndScale(MRhombus* rhombus)
{
    rhombus->rotate(rhombus->getCenter(), m_ui->rotationSlider->value());
    // Dividing by 100.0 keeps the fraction: a slider at 250 scales by 2.5, where integer division
    // would give 2.
    rhombus->scale(m_ui->scaleSlider->value() / 100.0);
}

void MRotateScaleLabelDemo::rebuildShapes()
{
    m_figure->removeAll();
    if (!m_model)
        return;
    // Both copies come from the untouched model, so rotation and scale apply to its original shape
    // and not to the result of the previous drag.
    auto labelledFirst = std::make_unique<MRhombus>(*m_model);
    label(labelledFirst.get());
    rotateAndScale(labelledFirst.get());
    auto labelledAfter = std::make_unique<MRhombus>(*m_model);
    rotateAndScale(labelledAfter.get());
    label(labelledAfter.get());
    MRhombus* left = labelledFirst.release();
    MRhombus* right = labelledAfter.release();
    m_figure->addElement(left);
    m_figure->addElement(right);
    // Placing comes after labelling, rotating and scaling, so that it works on the finished
    // copies. The whole figure is moved last, which keeps the two in their places relative to each
    // other.
    positionSideBySide(*left, *right, 180);
    m_figure->translateToQuadrant(4);
}

void MRotateScaleLabelDemo::repaintViewer()
{
    m_ui->widgetGroup->update();
    m_ui->widgetGroup->getPrintableWidget()->update();
}

// Qt emits sliderMoved while the user drags the handle, not when the value is set from code.
void MRotateScaleLabelDemo::on_scaleSlider_sliderMoved(int)
{
    rebuildShapes();
    repaintViewer();
}

void MRotateScaleLabelDemo::on_rotationSlider_sliderMoved(int)
{
    rebuildShapes();
    repaintViewer();
}
