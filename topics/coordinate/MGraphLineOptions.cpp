/*
 * Connects the line-graphing options with the controls of their form. Each change is read into
 * m_options before the examples are refreshed, and the presets pass a complete option block to
 * applyPreset.
 */
#include "topics/coordinate/MGraphLineOptions.h"

#include "VnUi_MGraphLineOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MGraphLineOptions::MGraphLineOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MGraphLineOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MGraphLineOptions::~MGraphLineOptions()
{
    delete m_form;
}

void MGraphLineOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_PROVIDEGRAPH, m_options.provideGraph);
    DDX_Radio(exchange, m_form->IDC_INTERCEPTS, m_options.complexity);
    clampFields();
}

void MGraphLineOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

void MGraphLineOptions::setEasyOptions()
{
    // Starting from the current options keeps the question type and the work-plane setting; the
    // three presets differ only in complexity: 0 intercepts, 2 slope-intercept form, 3 any form.
    MGraphLineOptionBlock preset = m_options;
    preset.complexity = 0;
    applyPreset(preset);
}

void MGraphLineOptions::setMediumOptions()
{
    MGraphLineOptionBlock preset = m_options;
    preset.complexity = 2;
    applyPreset(preset);
}

void MGraphLineOptions::setHardOptions()
{
    MGraphLineOptionBlock preset = m_options;
    preset.complexity = 3;
    applyPreset(preset);
}
