/*
 * Moves the Pythagorean topic's settings between the dialog's controls and the option block the
 * generator draws from. Each change reads the controls, refreshes the label for the largest
 * number, then redraws the examples; the three presets fill the whole block at once.
 */
#include "topics/pythagorean/MPythagoreanTheoremOptions.h"

#include "VnUi_MPythagoreanTheoremOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MPythagoreanTheoremOptions::MPythagoreanTheoremOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MPythagoreanTheoremOptions)
{
    m_form->setupUi(this);
    // Ten positions, matching the ten sizes in getRange(); the widget exists only after setupUi.
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MPythagoreanTheoremOptions::~MPythagoreanTheoremOptions()
{
    delete m_form;
}

void MPythagoreanTheoremOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Called before and after the option exchange, so it covers values going out to the controls
    // as well as values just read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.sizeIndex);
    DDX_Radio(exchange, m_form->IDC_INTEGERS, m_options.numberFormat);
    DDX_Radio(exchange, m_form->IDC_DIAGRAM, m_options.given);
    DDX_Check(exchange, m_form->IDC_UNITS, m_options.useUnits);
    DDX_Radio(exchange, m_form->IDC_SIDE, m_options.complexity);
    clampFields();
}

void MPythagoreanTheoremOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MPythagoreanTheoremGenerator*>(m_generator);
    // Without a generator the label shows 13, the same number getRange() gives for a position
    // outside 0 to 9.
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
}

void MPythagoreanTheoremOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MPythagoreanTheoremOptions::setEasyOptions()
{
    applyPreset({0, 2, 0, 0, 0, 0});
}

void MPythagoreanTheoremOptions::setMediumOptions()
{
    applyPreset({0, 4, 2, 0, 1, 0});
}

void MPythagoreanTheoremOptions::setHardOptions()
{
    // In block order: position 8 gives lengths up to 100, then radicals, lengths as text, units,
    // and acute, obtuse or right.
    applyPreset({0, 8, 2, 1, 1, 2});
}
