/*
 * Moves the slope options between the dialog's widgets and m_options, greys out the controls that
 * the chosen complexity does not use and offers three presets. On a change, updateControls runs
 * before the examples are refreshed.
 */
#include "topics/coordinate/MSlopeOptions.h"

#include "VnUi_MSlopeOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSlopeOptions::MSlopeOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSlopeOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MSlopeOptions::~MSlopeOptions()
{
    delete m_form;
}

void MSlopeOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped on both sides of the transfer, since the exchange can run towards the widgets or
    // from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_STANDARDFORM, m_options.equationForm);
    DDX_Check(exchange, m_form->IDC_DRAWPOINTS, m_options.drawPoints);
    DDX_Radio(exchange, m_form->IDC_GRAPH, m_options.complexity);
    clampFields();
}

void MSlopeOptions::updateControls()
{
    // The complexity must be current before it decides which controls are enabled.
    UpdateData(true);
    m_form->IDC_DRAWPOINTS->setEnabled(m_options.complexity == 0);
    const bool equation = m_options.complexity != 0 && m_options.complexity != 1;
    m_form->IDC_STANDARDFORM->setEnabled(equation);
    m_form->IDC_SLOPEINTERCEPT->setEnabled(equation);
    m_form->IDC_RANDOM->setEnabled(equation);
}

void MSlopeOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MSlopeOptions::setEasyOptions()
{
    // The preset starts from the present options, so the question type and drawPoints stay as the
    // user set them.
    MSlopeOptionBlock preset = m_options;
    preset.equationForm = 1;
    preset.complexity = 2;
    applyPreset(preset);
}

void MSlopeOptions::setMediumOptions()
{
    MSlopeOptionBlock preset = m_options;
    preset.drawPoints = 0;
    preset.complexity = 0;
    applyPreset(preset);
}

void MSlopeOptions::setHardOptions()
{
    MSlopeOptionBlock preset = m_options;
    preset.equationForm = 2;
    preset.complexity = 4;
    applyPreset(preset);
}
