/*
 * Carries the question count and two radio choices between form and m_options, and sets presets
 * that differ in complexity alone. On a change the controls are read before the examples are
 * updated.
 */
#include "topics/angles/MAngleAdditionOptions.h"

#include "VnUi_MAngleAdditionOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MAngleAdditionOptions::MAngleAdditionOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MAngleAdditionOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MAngleAdditionOptions::~MAngleAdditionOptions()
{
    delete m_form;
}

void MAngleAdditionOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the radio exchange so that a stored value outside 0..1 or 0..2 picks no
    // missing button, and again afterwards for what was read back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MAngleAdditionOptions::updateControls()
{
    UpdateData(true);
}

void MAngleAdditionOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

void MAngleAdditionOptions::setEasyOptions()
{
    m_options.complexity = 0;
}

void MAngleAdditionOptions::setMediumOptions()
{
    m_options.complexity = 1;
}

void MAngleAdditionOptions::setHardOptions()
{
    m_options.complexity = 2;
}
