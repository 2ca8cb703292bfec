/*
 * Moves the settings between the dialog's controls and m_options, and keeps the two rule boxes in
 * step with the chosen complexity. A change passes through optionsChanged, which adjusts the
 * boxes, reads the controls again and then refreshes the examples. The presets replace only the
 * complexity and the complement and union flags.
 */
#include "topics/probability/MProbabilityIndependentDependentOptionsQVE.h"

#include "VnUi_MProbabilityIndependentDependentOptionsQVE.h"
#include "dialogs/exchange/MDataExchange.h"

MProbabilityIndependentDependentOptionsQVE::MProbabilityIndependentDependentOptionsQVE(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MProbabilityIndependentDependentOptionsQVE)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MProbabilityIndependentDependentOptionsQVE::~MProbabilityIndependentDependentOptionsQVE()
{
    delete m_form;
}

void MProbabilityIndependentDependentOptionsQVE::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->radioButtonFormatFractions, m_options.numberFormat);
    DDX_Radio(exchange, m_form->radioButtonNotationWords, m_options.notation);
    DDX_Radio(exchange, m_form->radioButtonDetermineIndependent, m_options.complexity);
    DDX_Check(exchange, m_form->checkBoxMultiplication, m_options.multiplicationRule);
    DDX_Check(exchange, m_form->checkBoxConditional, m_options.conditionalRule);
    DDX_Check(exchange, m_form->checkBoxAllowComplement, m_options.allowComplement);
    DDX_Check(exchange, m_form->checkBoxAllowUnion, m_options.allowUnion);
    clampFields();
}

void MProbabilityIndependentDependentOptionsQVE::updateControls()
{
    // The test below needs the complexity just chosen, so the controls are read into m_options
    // first.
    UpdateData(true);
    if (m_options.complexity == 2) {
        m_form->checkBoxMultiplication->setChecked(false);
        m_form->checkBoxMultiplication->setEnabled(false);
        m_form->checkBoxConditional->setChecked(false);
        m_form->checkBoxConditional->setEnabled(false);
        return;
    }
    m_form->checkBoxMultiplication->setEnabled(true);
    m_form->checkBoxConditional->setEnabled(true);
    // Coming back from complexity 2 finds both boxes clear, and createNumericProblem needs a rule
    // to choose a form by.
    if (m_options.multiplicationRule == 0 && m_options.conditionalRule == 0)
        m_form->checkBoxMultiplication->setChecked(true);
}

void MProbabilityIndependentDependentOptionsQVE::optionsChanged()
{
    updateControls();
    // updateControls changes the boxes after its own read, so m_options still has the old rule
    // flags. After a switch to complexity 2, a multiplicationRule of 1 becomes 0 with this second
    // read.
    UpdateData(true);
    updateExamples();
}

void MProbabilityIndependentDependentOptionsQVE::setEasyOptions()
{
    // Starting from m_options keeps the question type, number format, notation and rule flags the
    // user has chosen.
    MProbabilityIndependentDependentOptionBlock preset = m_options;
    preset.complexity = 0;
    preset.allowComplement = 0;
    preset.allowUnion = 0;
    applyPreset(preset);
}

void MProbabilityIndependentDependentOptionsQVE::setMediumOptions()
{
    MProbabilityIndependentDependentOptionBlock preset = m_options;
    preset.complexity = 1;
    preset.allowComplement = 0;
    preset.allowUnion = 0;
    applyPreset(preset);
}

void MProbabilityIndependentDependentOptionsQVE::setHardOptions()
{
    MProbabilityIndependentDependentOptionBlock preset = m_options;
    // The rule flags need no change here, as createNumericProblem does not read them for
    // complexity 2.
    preset.complexity = 2;
    preset.allowComplement = 1;
    preset.allowUnion = 1;
    applyPreset(preset);
}
