/*
 * Moves the options of "Parallel Lines" between their block and the dialog's controls, and keeps
 * the boxes in step with the block's rules. A change handled by optionsChanged is read, corrected
 * on screen and read again before the examples are updated. The three presets each replace the
 * whole block through applyPreset.
 */
#include "topics/parallel-polygon-angles/MParallelLinesOptions.h"

#include "VnUi_MParallelLinesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MParallelLinesOptions::MParallelLinesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MParallelLinesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MParallelLinesOptions::~MParallelLinesOptions()
{
    delete m_form;
}

void MParallelLinesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped on both sides of the exchange: before it, so that a radio index going to the
    // controls is in range, and after it, so that values just read obey the block's rules.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_CONSECUTIVE, m_options.terminology);
    DDX_Check(exchange, m_form->IDC_CORRESPONDING, m_options.useCorresponding);
    DDX_Check(exchange, m_form->IDC_ALTINT, m_options.useAlternateInterior);
    DDX_Check(exchange, m_form->IDC_ALTEXT, m_options.useAlternateExterior);
    DDX_Check(exchange, m_form->IDC_CONSECINT, m_options.useConsecutiveInterior);
    DDX_Check(exchange, m_form->IDC_VERTICAL, m_options.useVertical);
    DDX_Check(exchange, m_form->IDC_ADJACENT, m_options.useAdjacent);
    DDX_Check(exchange, m_form->IDC_DISTRACTORS, m_options.simpleDiagramsOnly);
    DDX_Radio(exchange, m_form->IDC_RADIO11, m_options.complexity);
    clampFields();
}

void MParallelLinesOptions::updateControls()
{
    UpdateData(true);
    static const char* const terms[] = {"Consecutive interior", "Same-side interior", "Co-interior"};
    if (m_options.terminology >= 0 && m_options.terminology <= 2)
        m_form->IDC_CONSECINT->setText(QString::fromLatin1(terms[m_options.terminology]));
    const bool proving = m_options.complexity >= 4;
    if (proving) {
        m_options.useVertical = 0;
        m_options.useAdjacent = 0;
        m_form->IDC_VERTICAL->setChecked(false);
        m_form->IDC_ADJACENT->setChecked(false);
    }
    m_form->IDC_VERTICAL->setEnabled(!proving);
    m_form->IDC_ADJACENT->setEnabled(!proving);
    // The block's own rule keeps enough relationships (reading the controls applies it); the boxes show it.
    m_options = clampOptions(m_options);
    // The rule can switch on only these two boxes: naming with alternate exterior alone counts 1
    // of the 2 needed, so corresponding comes on.
    m_form->IDC_CORRESPONDING->setChecked(m_options.useCorresponding != 0);
    m_form->IDC_ALTINT->setChecked(m_options.useAlternateInterior != 0);
}

void MParallelLinesOptions::optionsChanged()
{
    updateControls();
    // Reads again, since updateControls may have changed boxes after its own read.
    UpdateData(true);
    updateExamples();
}

void MParallelLinesOptions::setEasyOptions()
{
    // In the block's field order: question type, term, the six relationships, simple diagrams,
    // complexity.
    applyPreset({0, 0, 1, 1, 1, 1, 0, 0, 1, 0});
}

void MParallelLinesOptions::setMediumOptions()
{
    applyPreset({0, 0, 1, 1, 1, 1, 1, 1, 1, 2});
}

void MParallelLinesOptions::setHardOptions()
{
    applyPreset({0, 0, 1, 1, 1, 1, 1, 1, 0, 3});
}
