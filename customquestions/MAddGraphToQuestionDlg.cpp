/*
 * Edits a question's graph in m_graph, a copy filled by setQuestionGraphSettings and handed back
 * by getQuestionGraphSettings. The radios write their fields through takeChoice, while the two
 * command lists stay in their row widgets until the record is fetched. The question preview shows
 * the question's commands, and the answer preview shows those with the answer's on top. Both
 * previews read the radios themselves and not the record, so the radios must be right before a
 * redraw.
 */
#include "customquestions/MAddGraphToQuestionDlg.h"

#include "VnUi_MAddGraphToQuestionDlg.h"
#include "customquestions/MGraphWindowSupport.h"
#include "customquestions/MUserGraphElementListWidget.h"
#include "dialogs/MMathListWidget.h"
#include "document/shell/MHelpDlg.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/graphs/MRidorevaGraph.h"

#include <QtWidgets/QRadioButton>

#include <memory>

MAddGraphToQuestionDlg::MAddGraphToQuestionDlg(QWidget* parent)
    : QDialog(parent)
    , m_form(new VnUi::Common::MAddGraphToQuestionDlg)
{
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    m_form->setupUi(this);
    m_questionRows = vnFindOrMakeChild<MUserGraphElementListWidget>(this, "questionElements");
    m_answerRows = vnFindOrMakeChild<MUserGraphElementListWidget>(this, "answerElements");
    m_questionPreview = vnFindOrMakeChild<MMathListWidget>(this, "questionPartPreview");
    m_answerPreview = vnFindOrMakeChild<MMathListWidget>(this, "answerPartPreview");
    m_questionRows->vnAttach(m_form->form.find(QStringLiteral("questionElements")));
    m_answerRows->vnAttach(m_form->form.find(QStringLiteral("answerElements")));
    for (MMathListWidget* preview : vnPreviews())
        vnSetUpGraphPreview(preview);

    auto* workShape = qobject_cast<QRadioButton*>(m_form->workShape->boundWidget());
    // These links let Qt enable the dependent controls as a radio toggles: workShape governs the
    // two display options, partOfQuestion the two placements. They act on a change alone, so
    // syncDependentEnables below sets the first state. Without a bound radio button they are left
    // out.
    if (workShape) {
        for (VnWidget* node : {m_form->freeResponseOnly, m_form->always}) {
            if (QWidget* widget = node->boundWidget())
                connect(workShape, &QRadioButton::toggled, widget, &QWidget::setEnabled);
        }
        if (auto* partOfQuestion = qobject_cast<QRadioButton*>(m_form->partOfQuestion->boundWidget())) {
            for (VnWidget* node : {m_form->above, m_form->below}) {
                if (QWidget* widget = node->boundWidget())
                    connect(partOfQuestion, &QRadioButton::toggled, widget, &QWidget::setEnabled);
            }
        }
    }
    MGraphSettings::loadStoredSizeUnits(m_form->physicalUnits);
    m_graph.graphSettings.setDefaultPhysicalSize(2, 2);
    linkGraphControlsToSettings();
    m_questionRows->setCurrentColor(0xaa0000);
    m_answerRows->setCurrentColor(0x0000ff);
    // Settings and question commands show in both previews, so either change redraws both; the
    // answer's commands show in the answer preview alone.
    connect(&m_graph.graphSettings, &MGraphSettings::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(m_questionRows, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawBothPreviews);
    connect(m_answerRows, &MUserGraphElementListWidget::changedByUser, this,
            &MAddGraphToQuestionDlg::redrawAnswerPreview);
    if (workShape) {
        connect(workShape, &QRadioButton::toggled, m_answerRows, &QWidget::setEnabled);
        if (QWidget* label = m_form->answerElementsLabel->boundWidget())
            connect(workShape, &QRadioButton::toggled, label, &QWidget::setEnabled);
    }
    m_graph.graphSettings.updateControls();
    checkRadiosFromRecord();
    syncDependentEnables();
    m_questionRows->setFocus();
    redrawQuestionPreview();
    redrawAnswerPreview();
}

MAddGraphToQuestionDlg::~MAddGraphToQuestionDlg()
{
    MGraphSettings::storeSizeUnits(m_form->physicalUnits);
    delete m_form;
}

QList<MMathListWidget*> MAddGraphToQuestionDlg::vnPreviews() const
{
    return {m_questionPreview, m_answerPreview};
}

void MAddGraphToQuestionDlg::linkGraphControlsToSettings()
{
    m_graph.graphSettings.linkToControls(graphSettingsControlsOf(*m_form));
}

// A mode of 0 checks workShape and any other value partOfQuestion. A toggled slot that runs
// because of this stores the choice just read from the record, since takeChoice passes over the
// radio going off.
void MAddGraphToQuestionDlg::checkRadiosFromRecord()
{
    (m_graph.mode ? m_form->partOfQuestion : m_form->workShape)->setChecked(true);
    (m_graph.placeBelow ? m_form->below : m_form->above)->setChecked(true);
    (m_graph.alwaysShowWorkShape ? m_form->always : m_form->freeResponseOnly)->setChecked(true);
}

void MAddGraphToQuestionDlg::updateControls()
{
    m_graph.graphSettings.updateControls();
    checkRadiosFromRecord();
    syncDependentEnables();
}

void MAddGraphToQuestionDlg::setQuestionGraphSettings(const MUserQuestionGraph& graph)
{
    // Rows and radios are filled before the redraws, which read the commands from the rows and the
    // layout from the radios.
    m_graph = graph;
    m_questionRows->setElementList(m_graph.questionElements);
    m_answerRows->setElementList(m_graph.answerElements);
    updateControls();
    redrawQuestionPreview();
    redrawAnswerPreview();
}

MUserQuestionGraph MAddGraphToQuestionDlg::getQuestionGraphSettings()
{
    // The rows hold the current commands; m_graph has had just those of the last set or fetch
    // until now.
    m_graph.questionElements = m_questionRows->elementList();
    m_graph.answerElements = m_answerRows->elementList();
    return m_graph;
}

void MAddGraphToQuestionDlg::syncDependentEnables()
{
    // The display options and the answer's commands matter only when the answer goes on the graph,
    // and above or below only when the graph is a picture. Disabled radios keep their choice, so
    // it is there again when the mode is switched back.
    const bool onGraph = m_form->workShape->isChecked();
    m_form->freeResponseOnly->setEnabled(onGraph);
    m_form->always->setEnabled(onGraph);
    m_form->answerElementsLabel->setEnabled(onGraph);
    m_answerRows->setEnabled(onGraph);
    // The answer list is both a widget and a node of the form; the two are set alike so that they
    // agree.
    if (VnWidget* node = m_form->form.find(QStringLiteral("answerElements")))
        node->setEnabled(onGraph);
    const bool part = m_form->partOfQuestion->isChecked();
    m_form->above->setEnabled(part);
    m_form->below->setEnabled(part);
}

void MAddGraphToQuestionDlg::redrawQuestionPreview()
{
    std::unique_ptr<MRidorevaGraph> graph(m_graph.graphSettings.createGraph());
    m_questionRows->elementList().addAllToGraph(*graph);
    // With workShape the text comes first whatever the placement says: if above is still checked
    // there, the value passed is still 1. Otherwise below alone decides.
    const bool textFirst = m_form->workShape->isChecked() || m_form->below->isChecked();
    m_questionPreview->setList(vnGraphPreviewList(tr("<Question Text>"), graph.release(), textFirst ? 1 : 0));
    m_questionRows->updateControls();
}

void MAddGraphToQuestionDlg::redrawAnswerPreview()
{
    // A graph that is only a picture has no answer drawn on it, so a blank replaces the preview
    // and the answer rows are left as they are.
    if (!m_form->workShape->isChecked()) {
        m_answerPreview->setList(MMathList(MMathObject(" ")));
        return;
    }
    // A graph of its own is built, as the question preview has given its graph away. The
    // question's commands go in before the answer's.
    std::unique_ptr<MRidorevaGraph> graph(m_graph.graphSettings.createGraph());
    m_questionRows->elementList().addAllToGraph(*graph);
    m_answerRows->elementList().addAllToGraph(*graph);
    // Ownership is released only once all commands are in, so an exception while adding them still
    // frees the graph.
    m_answerPreview->setList(MMathList(MMathObject(static_cast<MMathFigure*>(graph.release()))));
    m_answerRows->updateControls();
}

void MAddGraphToQuestionDlg::redrawBothPreviews()
{
    redrawQuestionPreview();
    redrawAnswerPreview();
}

// Switching a pair of radios toggles both, one off and one on. Only the one going on counts: from
// workShape to partOfQuestion, the call with false returns at once and the other stores 1, so the
// field is written and the previews drawn once.
void MAddGraphToQuestionDlg::takeChoice(bool checked, int& field, int value)
{
    if (!checked)
        return;
    field = value;
    redrawBothPreviews();
}

void MAddGraphToQuestionDlg::on_workShape_toggled(bool checked)
{
    takeChoice(checked, m_graph.mode, 0);
}

void MAddGraphToQuestionDlg::on_partOfQuestion_toggled(bool checked)
{
    takeChoice(checked, m_graph.mode, 1);
}

void MAddGraphToQuestionDlg::on_freeResponseOnly_toggled(bool checked)
{
    takeChoice(checked, m_graph.alwaysShowWorkShape, 0);
}

void MAddGraphToQuestionDlg::on_always_toggled(bool checked)
{
    takeChoice(checked, m_graph.alwaysShowWorkShape, 1);
}

void MAddGraphToQuestionDlg::on_above_toggled(bool checked)
{
    takeChoice(checked, m_graph.placeBelow, 0);
}

void MAddGraphToQuestionDlg::on_below_toggled(bool checked)
{
    takeChoice(checked, m_graph.placeBelow, 1);
}

void MAddGraphToQuestionDlg::on_buttonBox_helpRequested()
{
    launchHelp(MHelpDlg::questionGraph);
}

void MAddGraphToQuestionDlg::vnWidgetChanged(VnWidget* widget, bool clicked)
{
    // The settings panel, the question rows and the answer rows are asked in turn; the first to
    // answer true ends the handling.
    if (!widget || m_graph.graphSettings.vnHandleWidgetChanged(widget) ||
        m_questionRows->vnWidgetChanged(widget, clicked) || m_answerRows->vnWidgetChanged(widget, clicked))
        return;
    if (widget == m_form->workShape || widget == m_form->partOfQuestion) {
        syncDependentEnables();
        // Whichever radio of the pair reported the change, both are asked and the checked one
        // writes. With partOfQuestion checked, the first call does nothing and the second stores
        // 1. The pairs below work the same way.
        takeChoice(m_form->workShape->isChecked(), m_graph.mode, 0);
        takeChoice(m_form->partOfQuestion->isChecked(), m_graph.mode, 1);
    } else if (widget == m_form->freeResponseOnly || widget == m_form->always) {
        takeChoice(m_form->freeResponseOnly->isChecked(), m_graph.alwaysShowWorkShape, 0);
        takeChoice(m_form->always->isChecked(), m_graph.alwaysShowWorkShape, 1);
    } else if (widget == m_form->above || widget == m_form->below) {
        takeChoice(m_form->above->isChecked(), m_graph.placeBelow, 0);
        takeChoice(m_form->below->isChecked(), m_graph.placeBelow, 1);
    }
}

bool MAddGraphToQuestionDlg::vnMenuTriggered(VnWidget* widget, int index)
{
    return m_graph.graphSettings.vnHandleMenu(widget, index);
}
