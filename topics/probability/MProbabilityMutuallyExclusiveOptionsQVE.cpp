/*
 * Connects the option block to the controls of the dialog and keeps the rule boxes consistent with
 * the chosen complexity. A change runs through optionsChanged, which lets updateControls adjust
 * the boxes, reads them back into m_options and then refreshes the examples. The three presets
 * change a copy of the current options and pass it to applyPreset.
 */
#include "topics/probability/MProbabilityMutuallyExclusiveOptionsQVE.h"

#include "VnUi_MProbabilityMutuallyExclusiveOptionsQVE.h"
#include "dialogs/exchange/MDataExchange.h"

MProbabilityMutuallyExclusiveOptionsQVE::MProbabilityMutuallyExclusiveOptionsQVE(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MProbabilityMutuallyExclusiveOptionsQVE)
{
    // The widgets must exist before anything exchanges data with them.
    m_form->setupUi(this);
    oneTimeInit();
}

MProbabilityMutuallyExclusiveOptionsQVE::~MProbabilityMutuallyExclusiveOptionsQVE()
{
    delete m_form;
}

void MProbabilityMutuallyExclusiveOptionsQVE::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Runs in both directions. This clamp keeps an out-of-range option from reaching a radio
    // group; the one at the end bounds what was read back, as MFC yields -1 for a group with no
    // button checked.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->radioButtonFormatFractions, m_options.numberFormat);
    DDX_Radio(exchange, m_form->radioButtonNotationWords, m_options.notation);
    DDX_Radio(exchange, m_form->radioButtonDetermineMutex, m_options.complexity);
    DDX_Check(exchange, m_form->checkBoxAdd, m_options.additionRule);
    DDX_Check(exchange, m_form->checkBoxAnd, m_options.andRule);
    DDX_Check(exchange, m_form->checkBoxConditional, m_options.conditionalRule);
    DDX_Check(exchange, m_form->checkBoxAllowComplement, m_options.allowComplement);
    clampFields();
}

void MProbabilityMutuallyExclusiveOptionsQVE::updateControls()
{
    UpdateData(true);
    const bool overlapping = m_options.complexity == 2;
    for (VnCheckBox* rule : {m_form->checkBoxAdd, m_form->checkBoxAnd, m_form->checkBoxConditional}) {
        if (overlapping)
            rule->setChecked(false);
        rule->setEnabled(!overlapping);
    }
    // Coming back from overlapping events finds all three boxes cleared, so the addition rule is
    // switched on again.
    if (!overlapping && m_options.additionRule == 0 && m_options.andRule == 0 &&
        m_options.conditionalRule == 0)
        m_form->checkBoxAdd->setChecked(true);
}

void MProbabilityMutuallyExclusiveOptionsQVE::optionsChanged()
{
    updateControls();
    // updateControls may have changed boxes after its own read, so m_options has to be filled once
    // more before the examples use it.
    UpdateData(true);
    updateExamples();
}

void MProbabilityMutuallyExclusiveOptionsQVE::setEasyOptions()
{
    MProbabilityMutuallyExclusiveOptionBlock preset = m_options;
    preset.complexity = 0;
    preset.allowComplement = 0;
    applyPreset(preset);
}

void MProbabilityMutuallyExclusiveOptionsQVE::setMediumOptions()
{
    MProbabilityMutuallyExclusiveOptionBlock preset = m_options;
    preset.complexity = 1;
    preset.allowComplement = 0;
    applyPreset(preset);
}

void MProbabilityMutuallyExclusiveOptionsQVE::setHardOptions()
{
    MProbabilityMutuallyExclusiveOptionBlock preset = m_options;
    preset.complexity = 2;
    preset.allowComplement = 1;
    applyPreset(preset);
}
