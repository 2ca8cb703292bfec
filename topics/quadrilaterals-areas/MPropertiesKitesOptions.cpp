/*
 * Moves the four kite options between the dialog's radio groups and its option block. Each change
 * is read back before the examples are refreshed, and the presets replace the whole block.
 */
#include "topics/quadrilaterals-areas/MPropertiesKitesOptions.h"

#include "VnUi_MPropertiesKitesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MPropertiesKitesOptions::MPropertiesKitesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MPropertiesKitesOptions)
{
    // The controls must exist before the one-time setup or any data exchange can use them.
    m_form->setupUi(this);
    oneTimeInit();
}

MPropertiesKitesOptions::~MPropertiesKitesOptions()
{
    delete m_form;
}

void MPropertiesKitesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    // A radio group yields the index of its chosen button, so the order of the buttons has to
    // match the option's values.
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->radioButtonFindAngle, m_options.measureKind);
    DDX_Radio(exchange, m_form->radioButtonDiagonalsYes, m_options.diagonalsChoice);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.questionMode);
    clampFields();
}

void MPropertiesKitesOptions::optionsChanged()
{
    UpdateData(true);
    UpdateData(true);
    updateExamples();
}

// Every preset leaves the diagonals and the measure to chance.
void MPropertiesKitesOptions::setEasyOptions()
{
    // Values follow the block's field order; the presets differ only in the last one, the question
    // mode.
    applyPreset({0, 2, 2, 0});
}

void MPropertiesKitesOptions::setMediumOptions()
{
    applyPreset({0, 2, 2, 1});
}

void MPropertiesKitesOptions::setHardOptions()
{
    applyPreset({0, 2, 2, 2});
}
