/*
 * Lets the user edit a choice's graph in m_graph, a copy that the caller puts in with
 * setChoiceGraphSettings and takes back with getChoiceGraphSettings. The settings live in m_graph
 * all along, while the commands live in the rows until the record is fetched. Changes in the
 * settings or the rows arrive as changedByUser and lead to redrawPreview, which builds a new graph
 * from both.
 */
#include "customquestions/MAddGraphToChoiceDlg.h"

#include "VnUi_MAddGraphToChoiceDlg.h"
#include "customquestions/MGraphWindowSupport.h"
#include "customquestions/MUserGraphElementListWidget.h"
#include "dialogs/MMathListWidget.h"
#include "document/shell/MHelpDlg.h"
#include "math/typeset/MMathList.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <memory>

MAddGraphToChoiceDlg::MAddGraphToChoiceDlg(QWidget* parent)
    : QDialog(parent)
    , m_form(new VnUi::Common::MAddGraphToChoiceDlg)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_form->setupUi(this);
    m_rows = vnFindOrMakeChild<MUserGraphElementListWidget>(this, "graphElements");
    m_preview = vnFindOrMakeChild<MMathListWidget>(this, "preview");
    m_rows->vnAttach(m_form->form.find(QStringLiteral("graphElements")));
    vnSetUpGraphPreview(m_preview);
    MGraphSettings::loadStoredSizeUnits(m_form->physicalUnits);
    m_graph.graphSettings.setDefaultPhysicalSize(1.3, 1.3);
    linkGraphControlsToSettings();
    m_rows->setCurrentColor(0xaa0000);
    // Later records are assigned into m_graph, so the settings object stays the same one and this
    // connection holds.
    connect(&m_graph.graphSettings, &MGraphSettings::changedByUser, this,
            &MAddGraphToChoiceDlg::redrawPreview);
    connect(m_rows, &MUserGraphElementListWidget::changedByUser, this, &MAddGraphToChoiceDlg::redrawPreview);
    updateControls();
    m_rows->setFocus();
    redrawPreview();
}

MAddGraphToChoiceDlg::~MAddGraphToChoiceDlg()
{
    // Reads the unit from the form, so it must come before the delete.
    MGraphSettings::storeSizeUnits(m_form->physicalUnits);
    delete m_form;
}

QList<MMathListWidget*> MAddGraphToChoiceDlg::vnPreviews() const
{
    return {m_preview};
}

void MAddGraphToChoiceDlg::linkGraphControlsToSettings()
{
    m_graph.graphSettings.linkToControls(graphSettingsControlsOf(*m_form));
}

void MAddGraphToChoiceDlg::updateControls()
{
    m_graph.graphSettings.updateControls();
    (m_graph.placeBelow ? m_form->below : m_form->above)->setChecked(true);
}

void MAddGraphToChoiceDlg::setChoiceGraphSettings(const MUserChoiceGraph& graph)
{
    // The preview takes settings from m_graph and commands from the rows, so both must hold the
    // new graph before it is drawn.
    m_graph = graph;
    m_rows->setElementList(m_graph.elements);
    updateControls();
    redrawPreview();
}

MUserChoiceGraph MAddGraphToChoiceDlg::getChoiceGraphSettings()
{
    // Edits in the rows are not written to m_graph as they happen; until this call its elements
    // are those last set or fetched.
    m_graph.elements = m_rows->elementList();
    return m_graph;
}

void MAddGraphToChoiceDlg::redrawPreview()
{
    // Held here while the commands are added, so that an exception frees it; release() then gives
    // it up to the preview's list.
    std::unique_ptr<MRidorevaGraph> graph(m_graph.graphSettings.createGraph());
    m_rows->elementList().addAllToGraph(*graph);
    m_preview->setList(vnGraphPreviewList(tr("<Choice Text>"), graph.release(), m_graph.placeBelow));
    m_rows->updateControls();
}

void MAddGraphToChoiceDlg::takePlacement(int placeBelow)
{
    m_graph.placeBelow = placeBelow;
    redrawPreview();
}

void MAddGraphToChoiceDlg::on_above_clicked(bool checked)
{
    if (checked)
        takePlacement(0);
}

void MAddGraphToChoiceDlg::on_below_clicked(bool checked)
{
    if (checked)
        takePlacement(1);
}

void MAddGraphToChoiceDlg::on_buttonBox_helpRequested()
{
    launchHelp(MHelpDlg::choiceGraph);
}

void MAddGraphToChoiceDlg::vnWidgetChanged(VnWidget* widget, bool clicked)
{
    // The settings panel is asked first, then the rows; the first to answer true ends the
    // handling, and just the placement radios are left.
    if (!widget || m_graph.graphSettings.vnHandleWidgetChanged(widget) ||
        m_rows->vnWidgetChanged(widget, clicked))
        return;
    if (widget == m_form->above && widget->isChecked())
        takePlacement(0);
    else if (widget == m_form->below && widget->isChecked())
        takePlacement(1);
}

bool MAddGraphToChoiceDlg::vnMenuTriggered(VnWidget* widget, int index)
{
    return m_graph.graphSettings.vnHandleMenu(widget, index);
}
