/*
 * Carries the multi-step options between the controls and m_options. The altitude box depends on
 * the number of steps, so updateControls settles it before optionsChanged reads the controls again
 * and refreshes the examples.
 */
#include "topics/trigonometry/MMultistepTrigProblemsOptions.h"

#include "VnUi_MMultistepTrigProblemsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MMultistepTrigProblemsOptions::MMultistepTrigProblemsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MMultistepTrigProblemsOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MMultistepTrigProblemsOptions::~MMultistepTrigProblemsOptions()
{
    delete m_form;
}

void MMultistepTrigProblemsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_DRAWALTITUDE, m_options.drawAltitude);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    // Clamps what was just read; the earlier call does so before the options meet the controls.
    clampFields();
}

void MMultistepTrigProblemsOptions::updateControls()
{
    UpdateData(true);
    if (m_options.complexity == 1) {
        m_options.drawAltitude = 1;
        // The box must follow the option, or the next read would turn the altitude off again.
        m_form->IDC_DRAWALTITUDE->setChecked(true);
    }
    m_form->IDC_DRAWALTITUDE->setEnabled(m_options.complexity != 1);
}

void MMultistepTrigProblemsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MMultistepTrigProblemsOptions::setEasyOptions()
{
    applyPreset({0, 1, 0});
}

void MMultistepTrigProblemsOptions::setMediumOptions()
{
    applyPreset({0, 1, 1});
}

void MMultistepTrigProblemsOptions::setHardOptions()
{
    // Four steps with no altitude drawn, so the student has to add it.
    applyPreset({0, 0, 2});
}
