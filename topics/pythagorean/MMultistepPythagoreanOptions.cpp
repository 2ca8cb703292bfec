/*
 * Moves the quantity, question type, complexity and size between the dialog's controls and
 * m_options, and shows the largest length for the chosen size. A change enters through
 * optionsChanged, which reads the controls, refreshes the label and then the examples, while the
 * presets hand a whole option block to applyPreset.
 */
#include "topics/pythagorean/MMultistepPythagoreanOptions.h"

#include "VnUi_MMultistepPythagoreanOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MMultistepPythagoreanOptions::MMultistepPythagoreanOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MMultistepPythagoreanOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MMultistepPythagoreanOptions::~MMultistepPythagoreanOptions()
{
    delete m_form;
}

void MMultistepPythagoreanOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped on both sides of the exchange: here before options go out to the controls, below
    // after they are read back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    DDX_Slider(exchange, m_form->numRange, m_options.sizeIndex);
    clampFields();
}

void MMultistepPythagoreanOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MMultistepPythagoreanGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
}

void MMultistepPythagoreanOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MMultistepPythagoreanOptions::setEasyOptions()
{
    applyPreset({0, 0, 2});
}

void MMultistepPythagoreanOptions::setMediumOptions()
{
    // Block order is question type, complexity, size: two harder steps at slider position 4.
    applyPreset({0, 1, 4});
}

void MMultistepPythagoreanOptions::setHardOptions()
{
    applyPreset({0, 2, 6});
}
