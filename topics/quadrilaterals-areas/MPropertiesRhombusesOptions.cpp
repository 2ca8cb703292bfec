/*
 * Moves the four option fields and the question quantity between the dialog's controls and its
 * members, and supplies three presets that differ only in question mode.
 */
#include "topics/quadrilaterals-areas/MPropertiesRhombusesOptions.h"

#include "VnUi_MPropertiesRhombusesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MPropertiesRhombusesOptions::MPropertiesRhombusesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MPropertiesRhombusesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MPropertiesRhombusesOptions::~MPropertiesRhombusesOptions()
{
    delete m_form;
}

void MPropertiesRhombusesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Runs before the radio transfers so that a stored index outside its group does not reach the
    // buttons.
    clampFields();
    // Each radio field is the zero-based position of the checked button, counted from the one
    // named here, so button order must match the option codes.
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->radioButtonParallelogramProperties, m_options.propertiesRequired);
    DDX_Radio(exchange, m_form->radioButtonFindAngle, m_options.measureKind);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.questionMode);
    // Covers values just read back, such as the -1 DDX_Radio gives when no button is checked.
    clampFields();
}

void MPropertiesRhombusesOptions::optionsChanged()
{
    UpdateData(true);
    UpdateData(true);
    updateExamples();
}

// Every preset asks for rhombus properties and either measure.
void MPropertiesRhombusesOptions::setEasyOptions()
{
    // Values follow the block's field order: {0, 1, 2, 0} sets propertiesRequired 1, measureKind 2
    // and questionMode 0, numeric.
    applyPreset({0, 1, 2, 0});
}

void MPropertiesRhombusesOptions::setMediumOptions()
{
    applyPreset({0, 1, 2, 1});
}

void MPropertiesRhombusesOptions::setHardOptions()
{
    applyPreset({0, 1, 2, 2});
}
