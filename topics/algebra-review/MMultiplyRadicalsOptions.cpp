/*
 * Moves the option block between the dialog's controls and m_options, and keeps the size label in
 * step with the slider. DoDataExchange serves both directions; a changed option reads the
 * controls, rewrites the label and then refreshes the examples. The presets hand whole blocks to
 * applyPreset.
 */
#include "topics/algebra-review/MMultiplyRadicalsOptions.h"

#include "VnUi_MMultiplyRadicalsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MMultiplyRadicalsOptions::MMultiplyRadicalsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MMultiplyRadicalsOptions)
{
    // Starts at size index 3, although the block's own default is 2.
    m_options = {0, 3, 1, 1, 0, 0};
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 10);
    oneTimeInit();
}

MMultiplyRadicalsOptions::~MMultiplyRadicalsOptions()
{
    delete m_form;
}

void MMultiplyRadicalsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Runs before the controls are filled and again after they are read; rangeIndex has no
    // narrower bounds than int in the table.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.rangeIndex);
    exchangeRadioOrNone(exchange, m_form->IDC_NEVER, m_options.coefficientFrequency);
    exchangeRadioOrNone(exchange, m_form->IDC_MONMON, m_options.complexity);
    clampFields();
}

void MMultiplyRadicalsOptions::updateControls()
{
    // Reads the slider into m_options before the label is built.
    UpdateData(true);
    const auto* set = static_cast<const MMultiplyRadicalsGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("\u00B1%i", set ? set->getRange() : 13));
}

void MMultiplyRadicalsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

// Presets in block order: type, size index, coefficients, complexity, variables, absolute value.
void MMultiplyRadicalsOptions::setEasyOptions()
{
    applyPreset({0, 2, 0, 0, 0, 0});
}

void MMultiplyRadicalsOptions::setMediumOptions()
{
    applyPreset({0, 2, 1, 1, 0, 0});
}

void MMultiplyRadicalsOptions::setHardOptions()
{
    // Differs from medium only in size index (4, not 2) and coefficient frequency (2, not 1).
    applyPreset({0, 4, 2, 1, 0, 0});
}
