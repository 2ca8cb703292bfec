/*
 * Puts together the viewer window, prints the entries of its sample list and opens viewers on
 * request. The constructor builds the controls, copies the widget's state into them and then
 * connects the two sides both ways. The print button takes a printer from a dialog and hands it,
 * with the chosen list position, to printEntry, which finds the entry by arithmetic on that
 * position. A static initialiser at the end registers openViewer with MPrintable, so the lower
 * layer can open this window without depending on it.
 */
#include "views/MPrintableWidgetGroup.h"

#include "core/CString.h"
#include "output/MPrintable.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MGlobalObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTypesetUnits.h"
#include "output/VnPainter.h"
#include "views/MPrintableWidget.h"
#include "views/VnPrintSamplers.h"
#include "views/VnViewsResources.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGuiApplication>
#include <QPagedPaintDevice>
#include <QPrintDialog>
#include <QPrinter>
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
    , m_printTestCombo(new QComboBox(this))
    , m_printButton(new QToolButton(this))
{
    vnInitViewsResources();
    setObjectName(QStringLiteral("MPrintableWidgetGroup"));
    setWindowTitle(tr("MPrintable Viewer"));
    m_printableWidget->setObjectName(QStringLiteral("printableWidget"));
    m_printableWidget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);

    m_zoom->setObjectName(QStringLiteral("zoom"));
    // The range must be set before the value further down: a new QSpinBox ends at 99, so the
    // widget's initial zoom of 100 would be cut to 99.
    m_zoom->setRange(25, 1000);
    m_zoom->setSingleStep(25);
    m_zoom->setSuffix(QStringLiteral("%"));
    m_zoom->setToolTip(tr("Zoom"));
    m_zoom->setStatusTip(tr("Change the zoom level"));
    m_zoom->setMinimumWidth(60);
    m_copyToClipboard->setObjectName(QStringLiteral("copyToClipboard"));
    m_copyToClipboard->setToolTip(tr("Copy to clipboard as bitmap"));
    m_saveSVG->setObjectName(QStringLiteral("saveSVG"));
    m_saveSVG->setToolTip(tr("Save as SVG"));
    m_boundingBox->setObjectName(QStringLiteral("boundingBox"));
    m_boundingBox->setToolTip(tr("Draw the bounding box"));
    m_boundingBox->setStatusTip(tr("Draw a bounding box around the number's ascent and descent"));
    m_grid->setObjectName(QStringLiteral("grid"));
    m_size->setObjectName(QStringLiteral("size"));
    m_size->setToolTip(tr("Height (ascent / descent) and width"));
    m_size->setStatusTip(tr("Displays the Height (ascent / descent) and width"));
    m_size->setMinimumWidth(100);
    m_printTestCombo->setObjectName(QStringLiteral("printTestCombo"));
    // printEntry recognises entries by position alone, not by text. An entry added, removed or
    // moved here needs the same change in the index arithmetic there.
    m_printTestCombo->addItem(tr("Current view"));
    for (VnSamplerPage const& page : vnSamplerPages())
        m_printTestCombo->addItem(page.entry);
    m_printTestCombo->addItem(tr("MMathList size check"));
    m_printTestCombo->addItem(tr("All tests above"));
    m_printTestCombo->addItem(tr("StyleStrategy sampler"));
    m_printTestCombo->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_printButton->setObjectName(QStringLiteral("printButton"));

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
    auto* printing = new QHBoxLayout;
    printing->addWidget(m_printTestCombo);
    printing->addWidget(m_printButton);
    controls->addLayout(printing);
    controls->addStretch();
    auto* layout = new QHBoxLayout(this);
    // The stretch of 1 gives extra width to the viewer, while the column of controls keeps its
    // own.
    layout->addWidget(m_printableWidget, 1);
    layout->addLayout(controls);
    setTabOrder(m_zoom, m_boundingBox);
    setTabOrder(m_boundingBox, m_printTestCombo);
    setTabOrder(m_printTestCombo, m_printButton);

    // The controls take their first values from the widget before any connection exists, so
    // filling them in does not call the widget's setters.
    m_boundingBox->setChecked(m_printableWidget->drawBoundingBox());
    m_grid->setChecked(m_printableWidget->drawGrid());
    m_zoom->setValue(m_printableWidget->zoom());

    // The connections run in both directions without looping, because Qt's setChecked and setValue
    // emit nothing when the value stays the same. The spin box also limits what it is sent: if
    // zoomChanged brings 10 while the box shows 100, the box becomes 25 and its valueChanged
    // passes 25 back to setZoom.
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
    // Connected by hand, since this class does not call connectSlotsByName. The slot's name fits
    // Qt's automatic pattern, so adding that call would connect it a second time and print twice
    // for one click.
    connect(m_printButton, &QToolButton::clicked, this, &MPrintableWidgetGroup::on_printButton_clicked);
    // The signal connected next reports later changes only, so the icons for the present scheme
    // are set by a direct call.
    applyColorScheme(g.colorScheme());
    connect(&MColorSchemeService::instance(), &MColorSchemeService::colorSchemeChanged, this,
            &MPrintableWidgetGroup::applyColorScheme);
}

void MPrintableWidgetGroup::applyColorScheme(VnColorScheme scheme)
{
    // The suffix begins with a space that belongs to the file name: Dark gives "Print Dark.svg",
    // any other scheme "Print.svg". A new icon needs both files in the resources.
    const QString dark = scheme == VnColorScheme::Dark ? QStringLiteral(" Dark") : QString();
    m_printButton->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Print%1.svg").arg(dark)));
    m_copyToClipboard->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Copy%1.svg").arg(dark)));
    m_saveSVG->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Save SVG%1.svg").arg(dark)));
}

void MPrintableWidgetGroup::on_printButton_clicked()
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog stores the user's choices in the printer it is given, so the same object goes on
    // to printEntry. Cancelling returns before a painter is opened on it.
    QPrintDialog dialog(&printer);
    if (dialog.exec() != QDialog::Accepted)
        return;
    printEntry(&printer, m_printTestCombo->currentIndex());
}

int MPrintableWidgetGroup::printEntry(QPagedPaintDevice* device, int index)
{
    QList<VnSamplerPage> const& pages = vnSamplerPages();
    // With 4 sample pages the positions are 0 for the current view, 1 to 4 for the samples, 5 for
    // the size check, 6 for all tests and 7 for the style strategies.
    const int mathListEntry = pages.size() + 1;
    const int allEntry = pages.size() + 2;
    const int strategyEntry = pages.size() + 3;
    VnPainter painter(device);
    // The current view is handled before prepareOutputPD because drawTo sets its own scale.
    // Passing true keeps the panning the user sees on screen.
    if (index == 0) {
        m_printableWidget->drawTo(&painter, true, nullptr);
        return 1;
    }
    prepareOutputPD(&painter, 0, 1.0);
    if (index >= 1 && index <= pages.size()) {
        // Position 0 is the current view, so the samples are shifted by one: position 1 prints
        // pages[0].
        pages[index - 1].print(&painter);
        return 1;
    }
    if (index == mathListEntry)
        return 0;
    if (index == allEntry) {
        for (int i = 0; i < pages.size(); ++i) {
            // The device starts with its first page open, so a new one is begun only between
            // samples: 4 samples take 3 calls of newPage and return 4.
            if (i > 0)
                device->newPage();
            pages[i].print(&painter);
        }
        return pages.size();
    }
    if (index != strategyEntry)
        return 0;
    const QFont::StyleStrategy strategies[] = {
        QFont::PreferDefault,   QFont::PreferBitmap,   QFont::PreferDevice,        QFont::PreferOutline,
        QFont::ForceOutline,    QFont::NoAntialias,    QFont::NoSubpixelAntialias, QFont::PreferAntialias,
        QFont::NoFontMerging,   QFont::PreferNoShaping, QFont::PreferMatch,        QFont::PreferQuality};
    QFont* base = setBaseFont();
    int printed = 0;
    for (QFont::StyleStrategy strategy : strategies) {
        // The counter serves two purposes. The first pass compares 0 and stays on the page already
        // open, later passes begin a new one, and after the 12 strategies it holds the page count
        // to return.
        if (printed++ > 0)
            device->newPage();
        // The strategy is set through the pointer on the base font itself, before the test page is
        // drawn. The caption below reads it back from the same font.
        base->setStyleStrategy(strategy);
        expressionPrintTestBasic(&painter);
        CPoint at(6000, -720);
        appendToPD(&painter, *base,
                   QStringLiteral("Font Style Strategy: ") + styleStrategyToString(base->styleStrategy()), at, 0);
    }
    return printed;
}

namespace {

// The object is not taken over. A modal call returns after the viewer has closed, so the object
// need only last through the call; otherwise it must live until the user closes the window. The
// title is used for the modal dialog only, and the other window keeps the one set by the group's
// constructor.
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
    // Adding the group to the layout makes it a child of the dialog, which deletes it on leaving
    // this function. That is why the modal path does not set WA_DeleteOnClose.
    layout->addWidget(group);
    if (!title.IsEmpty())
        dialog.setWindowTitle(QString(title));
    dialog.setWindowFlags(dialog.windowFlags() & ~Qt::WindowContextHelpButtonHint);
    dialog.exec();
}

// The printable interface sits below this layer and learns of the viewer through its opener hook.
bool const g_openerInstalled = (MPrintable::setViewerOpener(&openViewer), true);

} // namespace
