/*
 * Holds the settings dialog for proportion questions. DoDataExchange ties m_options to the
 * controls, and updateControls reads them, applies the rules between options and writes the result
 * back. optionsChanged runs that pass before it refreshes the examples, and the three presets go
 * through applyProportionsPreset.
 */
#include "topics/algebra-review/MProportionsOptions.h"

#include "VnUi_MProportionsOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"

MProportionsOptions::MProportionsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MProportionsOptions)
{
    m_options = {0, 3, 0, 1, 0, 0, 0};
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 8);
    oneTimeInit();
}

MProportionsOptions::~MProportionsOptions()
{
    // The form is held by a raw pointer and only forward-declared in the header, so it is deleted
    // here, where its full type is included.
    delete m_form;
}

void MProportionsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped on both sides of the exchange: first the values about to go to the controls, then
    // those just read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.rangeIndex);
    DDX_Radio(exchange, m_form->IDC_INTEGERS, m_options.numberFormat);
    DDX_Radio(exchange, m_form->IDC_ANSFRACTION, m_options.answerFormat);
    DDX_Check(exchange, m_form->IDC_ALLOWNEG, m_options.allowNegativeFractions);
    DDX_Radio(exchange, m_form->IDC_ONEMONOMIAL, m_options.complexity);
    DDX_Check(exchange, m_form->IDC_COEFNOT1, m_options.allowLeadingCoefficients);
    clampFields();
}

void MProportionsOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MProportionsGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("\u00B1%i", set ? set->getRange() : 13));
    m_form->IDC_COEFNOT1->setEnabled(m_options.complexity > 0);
    const bool decimals = m_options.numberFormat == 1;
    m_form->IDC_ANSFRACTION->setEnabled(!decimals);
    m_form->IDC_ANSDECIMAL->setEnabled(!decimals);
    // Changed only in m_options, so the controls must be written afterwards; otherwise the next
    // UpdateData(true) would read the old radio button back over it.
    if (decimals)
        m_options.answerFormat = 1;
    vnWriteControls(*this);
}

void MProportionsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

// Presets in block order: type, size index, number format, answer format, complexity, negative fractions,
// leading coefficients (the teacher's choice stays).
void MProportionsOptions::applyProportionsPreset(Options preset)
{
    // The last value of a preset is therefore only a placeholder: its 0 becomes 1 when the current
    // options have 1.
    preset.allowLeadingCoefficients = m_options.allowLeadingCoefficients;
    applyPreset(preset);
}

void MProportionsOptions::setEasyOptions()
{
    applyProportionsPreset({0, 2, 0, 1, 0, 0, 0});
}

void MProportionsOptions::setMediumOptions()
{
    applyProportionsPreset({0, 4, 0, 1, 0, 1, 0});
}

void MProportionsOptions::setHardOptions()
{
    // Same size index as medium; the difference is complexity 3, one of the values above 0 for
    // which updateControls enables the leading coefficient box.
    applyProportionsPreset({0, 4, 0, 1, 3, 1, 0});
}
