/*
 * Ties the topic's options to the dialog's controls and sets the three difficulty presets. One
 * exchange routine moves the values, clamping the fields before the radio buttons are exchanged
 * and again after, so that an index outside the table's ranges is caught on either side of the
 * transfer.
 */
#include "topics/counting/MCombinatoricsWordProblemsOptions.h"

#include "VnUi_MCombinatoricsWordProblemsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MCombinatoricsWordProblemsOptions::MCombinatoricsWordProblemsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MCombinatoricsWordProblemsOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MCombinatoricsWordProblemsOptions::~MCombinatoricsWordProblemsOptions()
{
    delete m_form;
}

void MCombinatoricsWordProblemsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->state, m_options.complexity);
    DDX_Radio(exchange, m_form->permutations, m_options.permOrComb);
    clampFields();
}

void MCombinatoricsWordProblemsOptions::setEasyOptions()
{
    // Values follow the block's field order: free response, name the kind only, arrangements and
    // selections mixed.
    applyPreset({0, 0, 2});
}

void MCombinatoricsWordProblemsOptions::setMediumOptions()
{
    applyPreset({0, 2, 2});
}

void MCombinatoricsWordProblemsOptions::setHardOptions()
{
    applyPreset({0, 1, 2});
}
