/*
 * Carries the options between the form's controls and m_options, and ties the four-ray box to
 * complexity 2. A change is read in first, then the box is cleared and disabled where it does not
 * apply, and the examples are updated from the result.
 */
#include "topics/angles/MNamingAnglesOptions.h"

#include "VnUi_MNamingAnglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MNamingAnglesOptions::MNamingAnglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MNamingAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MNamingAnglesOptions::~MNamingAnglesOptions()
{
    delete m_form;
}

void MNamingAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so the controls get values in range, and again after it for what
    // was read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_FOUR, m_options.includeFourSides);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MNamingAnglesOptions::applyFourSidesRule()
{
    const bool nameAll = m_options.complexity == 2;
    if (!nameAll)
        m_form->IDC_FOUR->setChecked(false);
    m_form->IDC_FOUR->setEnabled(nameAll);
}

void MNamingAnglesOptions::updateControls()
{
    UpdateData(true);
    applyFourSidesRule();
}

void MNamingAnglesOptions::optionsChanged()
{
    UpdateData(true);
    applyFourSidesRule();
    // The rule may have cleared the box on the form alone; this second read brings m_options into
    // line before the examples use it.
    UpdateData(true);
    updateExamples();
}

void MNamingAnglesOptions::setEasyOptions()
{
    m_options.includeFourSides = 0;
    m_options.complexity = 0;
}

void MNamingAnglesOptions::setMediumOptions()
{
    m_options.includeFourSides = 0;
    m_options.complexity = 1;
}

void MNamingAnglesOptions::setHardOptions()
{
    m_options.includeFourSides = 1;
    m_options.complexity = 2;
}
