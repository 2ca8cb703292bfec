/*
 * Moves the midpoint options between their block and the dialog's controls, and keeps the
 * combinations consistent. A change goes through optionsChanged, which has updateControls read the
 * controls and force dependent options, then reads them once more before the examples are redrawn.
 * The presets replace the whole block at once.
 */
#include "topics/coordinate/MMidpointOptions.h"

#include "VnUi_MMidpointOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"

MMidpointOptions::MMidpointOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MMidpointOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 10);
    oneTimeInit();
}

MMidpointOptions::~MMidpointOptions()
{
    delete m_form;
}

void MMidpointOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so the controls receive values they can show, and again after it
    // so values read back are in range too.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.range);
    DDX_Radio(exchange, m_form->IDC_INTEGERS, m_options.numberFormat);
    DDX_Radio(exchange, m_form->IDC_EXACT, m_options.answerForm);
    DDX_Radio(exchange, m_form->IDC_ORDEREDPAIRS, m_options.complexity);
    clampFields();
}

void MMidpointOptions::updateControls()
{
    UpdateData(true);
    auto* set = static_cast<MMidpointGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString("±%1").arg(set ? set->getRange() : 0));
    const bool graph = m_options.complexity == 1;
    if (graph) {
        m_options.numberFormat = 0;
        m_form->IDC_INTEGERS->setChecked(true);
        m_form->IDC_FRACTIONS->setChecked(false);
        m_form->IDC_DECIMALS->setChecked(false);
    }
    // The range stays: on a graph it still bounds the random wrong answers.
    m_form->IDC_INTEGERS->setEnabled(!graph);
    m_form->IDC_FRACTIONS->setEnabled(!graph);
    m_form->IDC_DECIMALS->setEnabled(!graph);
    // Runs after the graph case, which has already turned decimals into integers. The block alone
    // changed here, so the controls are rewritten; otherwise the next UpdateData(true) would read
    // the old answer form back.
    if (m_options.numberFormat == 2) {
        m_options.answerForm = 1;
        vnWriteControls(*this);
    }
    m_form->IDC_EXACT->setEnabled(m_options.numberFormat != 2);
    m_form->IDC_DECIMAL->setEnabled(m_options.numberFormat != 2);
}

void MMidpointOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MMidpointOptions::setEasyOptions()
{
    // Values follow the block's field order: here range index 1, integers, decimal answers, a
    // graph.
    applyPreset({0, 1, 0, 1, 1});
}

void MMidpointOptions::setMediumOptions()
{
    applyPreset({0, 4, 2, 1, 0});
}

void MMidpointOptions::setHardOptions()
{
    applyPreset({0, 2, 1, 0, 2});
}
