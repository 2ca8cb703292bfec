#include "views/MPrintableWidgetGroup.h"

#include "core/CString.h"
#include "output/MPrintable.h"
#include "views/MPrintableWidget.h"

#include <QCheckBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>

MPrintableWidgetGroup::MPrintableWidgetGroup(QWidget* parent)
    : QWidget(parent)
    , m_printableWidget(new MPrintableWidget(this))
    , m_zoom(new QSpinBox(this))
    , m_copyToClipboard(new QToolButton(this))
    , m_saveSVG(new QToolButton(this))
    , m_boundingBox(new QCheckBox(tr("Bounding box"), this))
    , m_grid(new QCheckBox(tr("Grid"), this))
    , m_size(new QLabel(this))
{
    setObjectName(QStringLiteral("MPrintableWidgetGroup"));
    setWindowTitle(tr("MPrintable Viewer"));
    m_printableWidget->setObjectName(QStringLiteral("printableWidget"));
    m_printableWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_zoom->setObjectName(QStringLiteral("zoom"));
    m_zoom->setRange(25, 1000);
    m_zoom->setSingleStep(25);
    m_zoom->setSuffix(QStringLiteral("%"));
    m_zoom->setToolTip(tr("Zoom"));
    m_zoom->setStatusTip(tr("Change the zoom level"));
    m_zoom->setMinimumWidth(60);
    m_copyToClipboard->setObjectName(QStringLiteral("copyToClipboard"));
    m_copyToClipboard->setText(tr("Copy"));
    m_copyToClipboard->setToolTip(tr("Copy to clipboard as bitmap"));
    m_saveSVG->setObjectName(QStringLiteral("saveSVG"));
    m_saveSVG->setText(tr("Save SVG"));
    m_saveSVG->setToolTip(tr("Save as SVG"));
    m_boundingBox->setObjectName(QStringLiteral("boundingBox"));
    m_boundingBox->setToolTip(tr("Draw the bounding box"));
    m_boundingBox->setStatusTip(tr("Draw a bounding box around the number's ascent and descent"));
    m_grid->setObjectName(QStringLiteral("grid"));
    m_size->setObjectName(QStringLiteral("size"));
    m_size->setToolTip(tr("Height (ascent / descent) and width"));
    m_size->setStatusTip(tr("Displays the Height (ascent / descent) and width"));
    m_size->setMinimumWidth(100);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_zoom);
    buttons->addWidget(m_copyToClipboard);
    buttons->addWidget(m_saveSVG);
    buttons->addStretch();
    auto* checks = new QHBoxLayout;
    checks->addWidget(m_boundingBox);
    checks->addWidget(m_grid);
    auto* controls = new QVBoxLayout;
    controls->addLayout(buttons);
    controls->addLayout(checks);
    controls->addWidget(m_size);
    controls->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_printableWidget, 1);
    layout->addLayout(controls);
    setTabOrder(m_zoom, m_boundingBox);

    m_boundingBox->setChecked(m_printableWidget->drawBoundingBox());
    m_grid->setChecked(m_printableWidget->drawGrid());
    m_zoom->setValue(m_printableWidget->zoom());

    connect(m_boundingBox, &QCheckBox::toggled, m_printableWidget, &MPrintableWidget::setDrawBoundingBox);
    connect(m_grid, &QCheckBox::toggled, m_printableWidget, &MPrintableWidget::setDrawGrid);
    connect(m_zoom, &QSpinBox::valueChanged, m_printableWidget, &MPrintableWidget::setZoom);
    connect(m_copyToClipboard, &QToolButton::clicked, m_printableWidget, &MPrintableWidget::copyToClipboard);
    connect(m_saveSVG, &QToolButton::clicked, m_printableWidget, &MPrintableWidget::saveSVG);
    connect(m_printableWidget, &MPrintableWidget::sizeChanged, m_size, &QLabel::setText);
    connect(m_printableWidget, &MPrintableWidget::zoomChanged, m_zoom, &QSpinBox::setValue);
    connect(m_printableWidget, &MPrintableWidget::drawBoundingBoxChanged, m_boundingBox,
            &QCheckBox::setChecked);
    connect(m_printableWidget, &MPrintableWidget::drawGridChanged, m_grid, &QCheckBox::setChecked);
}

namespace {

void openViewer(MPrintable* object, int zoomPercent, bool modal, CString const& title)
{
    auto* group = new MPrintableWidgetGroup;
    MPrintableWidget* widget = group->getPrintableWidget();
    widget->enableUserDrag();
    widget->enableUserZoom();
    widget->enableUserBoundingBox();
    widget->setZoom(zoomPercent);
    widget->setObject(object);
    group->resize(group->sizeHint());
    if (!modal) {
        // Closing the window ends it, so that looking at many objects does not pile up hidden windows.
        group->setAttribute(Qt::WA_DeleteOnClose);
        group->show();
        return;
    }
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(group);
    if (!title.IsEmpty())
        dialog.setWindowTitle(QString(title));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.exec();
}

// The printable interface sits below this layer and learns of the viewer through its opener hook.
bool const g_openerInstalled = (MPrintable::setViewerOpener(&openViewer), true);

} // namespace
