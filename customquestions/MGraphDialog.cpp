/*
 * Runs a window in which a graph is put together from a list of element rows and a set of graph
 * settings, with a live preview. The form's events are offered to the settings first and then to
 * the rows; when either reports a change by the user, the whole graph is built anew and handed to
 * the preview. The constructor links controls, rows and settings before it connects these signals,
 * then draws once itself. The size units are loaded when the window is made and stored when it
 * goes.
 */
#include "customquestions/MGraphDialog.h"

#include "VnUi_MGraphDialog.h"
#include "customquestions/MGraphWindowSupport.h"
#include "customquestions/MUserGraphElementListWidget.h"
#include "customquestions/MUserGraphElementWidget.h"
#include "dialogs/MMathListWidget.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MHelpDlg.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <QtGui/QAction>
#include <QtGui/QKeyEvent>

#include <memory>

MGraphDialog::MGraphDialog(QWidget* parent)
    : QMainWindow(parent)
    , m_form(new VnUi::Common::MGraphDialog)
    , m_printIcon(QStringLiteral(":/res/Toolbar/Print.svg"))
    , m_printDarkIcon(QStringLiteral(":/res/Toolbar/Print Dark.svg"))
    , m_printManyIcon(QStringLiteral(":/res/Toolbar/Print Many.svg"))
    , m_printManyDarkIcon(QStringLiteral(":/res/Toolbar/Print Many Dark.svg"))
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_form->setupUi(this);
    m_rows = vnFindOrMakeChild<MUserGraphElementListWidget>(this, "graphElements");
    m_preview = vnFindOrMakeChild<MMathListWidget>(this, "graphPreview");
    m_rows->vnAttach(m_form->form.find(QStringLiteral("graphElements")));
    vnSetUpGraphPreview(m_preview);
    MGraphSettings::loadStoredSizeUnits(m_form->physicalUnits);
    m_settings.setDefaultPhysicalSize(4, 4);
    linkGraphControlsToSettings();
    m_settings.setPhysicalSize(5760, 5760);
    m_settings.setLogicalSize(-10, 10, -10, 10);

    // Rows the teacher adds are red; the three first rows blue, green and purple.
    m_rows->m_currentColor = 0x0505f0;
    m_rows->addElementWidget();
    // The red part is in the lowest byte and the blue part in the highest: 0xaa0000 is blue,
    // 0x00aa00 green.
    const unsigned int firstColours[] = {0xaa0000, 0x00aa00, 0xbf197f};
    // Bounded by the rows that exist, so a shorter list is coloured as far as it goes.
    for (int i = 0; i < 3 && i < m_rows->rows().size(); ++i)
        m_rows->rows()[i]->setColor(MUserGraphElementWidget::toQColor(firstColours[i]));

    MColorSchemeService& scheme = MColorSchemeService::instance();
    // The signal connected next reports only later changes, so the current scheme is applied by
    // hand.
    updateForDarkLightMode(scheme.colorScheme());
    connect(&scheme, &MColorSchemeService::colorSchemeChanged, this, &MGraphDialog::updateForDarkLightMode);
    connect(&m_settings, &MGraphSettings::changedByUser, this, &MGraphDialog::redrawPreview);
    connect(m_rows, &MUserGraphElementListWidget::changedByUser, this, &MGraphDialog::redrawPreview);
    m_settings.updateControls();
    m_rows->setFocus(Qt::OtherFocusReason);
    redrawPreview();
}

MGraphDialog::~MGraphDialog()
{
    // Reads the unit from the form's control, so it must come before the form is deleted.
    MGraphSettings::storeSizeUnits(m_form->physicalUnits);
    delete m_form;
}

QList<MMathListWidget*> MGraphDialog::vnPreviews() const
{
    return {m_preview};
}

void MGraphDialog::linkGraphControlsToSettings()
{
    m_settings.linkToControls(graphSettingsControlsOf(*m_form));
}

MMathList MGraphDialog::graphList()
{
    // The pointer owns the graph until release passes it to the math object, so it is freed if
    // adding the elements throws.
    std::unique_ptr<MRidorevaGraph> graph(m_settings.createGraph());
    m_rows->elementList().addAllToGraph(*graph);
    return MMathList(MMathObject(static_cast<MMathFigure*>(graph.release())));
}

void MGraphDialog::redrawPreview()
{
    m_preview->setList(graphList());
    m_rows->updateControls();
}

void MGraphDialog::updateForDarkLightMode(VnColorScheme scheme)
{
    const bool dark = scheme == VnColorScheme::Dark;
    // The actions are found by object name; one that is absent is skipped.
    if (auto* one = findChild<QAction*>(QStringLiteral("actionPrint_one_graph")))
        one->setIcon(dark ? m_printDarkIcon : m_printIcon);
    if (auto* many = findChild<QAction*>(QStringLiteral("actionPrint_as_many_as_possible")))
        many->setIcon(dark ? m_printManyDarkIcon : m_printManyIcon);
}

void MGraphDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        // Escape ends here and does not reach the base class.
        return;
    }
    QMainWindow::keyPressEvent(event);
}

void MGraphDialog::on_actionHelp_triggered()
{
    launchHelp(MHelpDlg::graph);
}

void MGraphDialog::on_actionPrint_one_graph_triggered()
{
    printGraphs(false);
}

void MGraphDialog::on_actionPrint_as_many_as_possible_triggered()
{
    printGraphs(true);
}

void MGraphDialog::vnWidgetChanged(VnWidget* node, bool clicked)
{
    // The rows see a change only when the settings did not take it; a null node is ignored.
    if (node && !m_settings.vnHandleWidgetChanged(node))
        m_rows->vnWidgetChanged(node, clicked);
}

bool MGraphDialog::vnMenuTriggered(VnWidget* node, int index)
{
    return m_settings.vnHandleMenu(node, index);
}
