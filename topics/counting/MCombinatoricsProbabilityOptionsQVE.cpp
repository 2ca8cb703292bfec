/*
 * Moves the question count, answer format and problem kind between the dialog's controls and the
 * option fields, and offers three presets that differ only in the problem kind: 0, 1 and 3.
 */
#include "topics/counting/MCombinatoricsProbabilityOptionsQVE.h"

#include "VnUi_MCombinatoricsProbabilityOptionsQVE.h"
#include "dialogs/exchange/MDataExchange.h"

MCombinatoricsProbabilityOptionsQVE::MCombinatoricsProbabilityOptionsQVE(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MCombinatoricsProbabilityOptionsQVE)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MCombinatoricsProbabilityOptionsQVE::~MCombinatoricsProbabilityOptionsQVE()
{
    delete m_form;
}

void MCombinatoricsProbabilityOptionsQVE::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamping comes before the radio exchange for values on their way to the buttons, and again
    // after it for values read back, since DDX_Radio stores -1 when no button is selected.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->radioButtonPermutations, m_options.complexity);
    clampFields();
}

void MCombinatoricsProbabilityOptionsQVE::setEasyOptions()
{
    applyPreset({0, 0});
}

void MCombinatoricsProbabilityOptionsQVE::setMediumOptions()
{
    applyPreset({0, 1});
}

void MCombinatoricsProbabilityOptionsQVE::setHardOptions()
{
    applyPreset({0, 3});
}
