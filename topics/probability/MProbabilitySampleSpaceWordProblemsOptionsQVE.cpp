/*
 * Carries the dialog's choices between its widgets and m_options through DoDataExchange(). A
 * change of option reads the widgets, adjusts the task to the number of stages, reads them again
 * and refreshes the examples, while the three presets all go through applyPreset().
 */
#include "topics/probability/MProbabilitySampleSpaceWordProblemsOptionsQVE.h"

#include "VnUi_MProbabilitySampleSpaceWordProblemsOptionsQVE.h"
#include "dialogs/exchange/MDataExchange.h"

MProbabilitySampleSpaceWordProblemsOptionsQVE::MProbabilitySampleSpaceWordProblemsOptionsQVE(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MProbabilitySampleSpaceWordProblemsOptionsQVE)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MProbabilitySampleSpaceWordProblemsOptionsQVE::~MProbabilitySampleSpaceWordProblemsOptionsQVE()
{
    delete m_form;
}

void MProbabilitySampleSpaceWordProblemsOptionsQVE::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->oneStage, m_options.m_nStages);
    DDX_Radio(exchange, m_form->complexityRepresentSampleSpace, m_options.m_nComplexity);
    clampFields();
}

void MProbabilitySampleSpaceWordProblemsOptionsQVE::optionsChanged()
{
    UpdateData(true);
    // Stage choice 2 leaves counting as the only task, so its button is checked before the other
    // one is disabled.
    if (m_options.m_nStages == 2)
        m_form->complexityFindNumberOfOutcomesInSampleSpace->setChecked(true);
    m_form->complexityRepresentSampleSpace->setEnabled(m_options.m_nStages != 2);
    // Checking the button changed only the widget; without this second read m_options would keep
    // the old task and updateExamples() would use it.
    UpdateData(true);
    updateExamples();
}

void MProbabilitySampleSpaceWordProblemsOptionsQVE::setEasyOptions()
{
    applyPreset({0, 0, 0});
}

void MProbabilitySampleSpaceWordProblemsOptionsQVE::setMediumOptions()
{
    applyPreset({0, 1, 0});
}

void MProbabilitySampleSpaceWordProblemsOptionsQVE::setHardOptions()
{
    applyPreset({0, 2, 1});
}
