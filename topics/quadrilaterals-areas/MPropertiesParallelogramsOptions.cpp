/*
 * Moves the question count and the option block between the dialog's controls and its members,
 * refreshes the examples after a change, and fills in three presets.
 */
#include "topics/quadrilaterals-areas/MPropertiesParallelogramsOptions.h"

#include "VnUi_MPropertiesParallelogramsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MPropertiesParallelogramsOptions::MPropertiesParallelogramsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MPropertiesParallelogramsOptions)
{
    // Replaces the block's own default of 0, and does so before oneTimeInit runs.
    m_options.involveDiagonals = 1;
    m_form->setupUi(this);
    oneTimeInit();
}

MPropertiesParallelogramsOptions::~MPropertiesParallelogramsOptions()
{
    delete m_form;
}

void MPropertiesParallelogramsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before and after the exchange, so that neither the values the controls start from
    // nor those read back leave the option ranges.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_DIAGONALS, m_options.involveDiagonals);
    DDX_Radio(exchange, m_form->IDC_ANGLE, m_options.measureKind);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.questionMode);
    clampFields();
}

void MPropertiesParallelogramsOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

// Presets leave the kept record value as it is.
void MPropertiesParallelogramsOptions::setEasyOptions()
{
    // The values follow the block's field order: type, diagonals, kept value, measure, mode. Here
    // that means angles, no diagonals, numeric.
    applyPreset({0, 0, m_options.reservedOption, 0, 0});
}

void MPropertiesParallelogramsOptions::setMediumOptions()
{
    applyPreset({0, 1, m_options.reservedOption, 0, 1});
}

void MPropertiesParallelogramsOptions::setHardOptions()
{
    applyPreset({0, 1, m_options.reservedOption, 2, 2});
}
