/*
 * Moves the question count and three radio choices between the dialog's controls and its members,
 * and keeps the complexity buttons in step with the problem kind. Change handlers read the
 * controls before acting on the members.
 */
#include "topics/circle-angles-segments/MInscribedAnglesOptions.h"

#include "VnUi_MInscribedAnglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MInscribedAnglesOptions::MInscribedAnglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MInscribedAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MInscribedAnglesOptions::~MInscribedAnglesOptions()
{
    // The form is held by a raw pointer created in the constructor, so it is released here.
    delete m_form;
}

void MInscribedAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamping runs before the radio exchange and again after it, covering values headed for the
    // buttons as well as values read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_STATE, m_options.problemKind);
    DDX_Radio(exchange, m_form->IDC_ONESTEP, m_options.complexity);
    clampFields();
}

// Problem kind 0 has no complexity choice, so all five buttons are disabled.
void MInscribedAnglesOptions::enableComplexity()
{
    const bool applies = m_options.problemKind != 0;
    for (auto* button : {m_form->IDC_ONESTEP, m_form->IDC_TWOSTEP, m_form->IDC_SOLVEX, m_form->IDC_XTWOSTEP,
                         m_form->IDC_SYSTEM})
        button->setEnabled(applies);
}

void MInscribedAnglesOptions::updateControls()
{
    // Must come first, because enableComplexity looks at m_options, not at the buttons.
    UpdateData(true);
    enableComplexity();
}

void MInscribedAnglesOptions::optionsChanged()
{
    UpdateData(true);
    enableComplexity();
    UpdateData(true);
    updateExamples();
}

void MInscribedAnglesOptions::setEasyOptions()
{
    applyPreset({0, 0, 0});
}

void MInscribedAnglesOptions::setMediumOptions()
{
    applyPreset({0, 3, 1});
}

void MInscribedAnglesOptions::setHardOptions()
{
    applyPreset({0, 3, 4});
}
