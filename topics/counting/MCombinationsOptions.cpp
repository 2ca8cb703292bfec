/*
 * Exchanges the combinations options with their dialog and keeps the size slider, its label and
 * the expressions box in step with the chosen kind. optionsChanged reads the controls first, since
 * the slider's range, the label and the box all depend on complexity. The presets go through
 * applyCountingPreset, which sets the fields directly.
 */
#include "topics/counting/MCombinationsOptions.h"

#include "VnUi_MCombinationsOptions.h"
#include "dialogs/exchange/MDataExchange.h"
#include "topics/counting/MCountingSupport.h"

MCombinationsOptions::MCombinationsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MCombinationsOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MCombinationsOptions::~MCombinationsOptions()
{
    delete m_form;
}

void MCombinationsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numRange);
    DDX_Radio(exchange, m_form->listAll, m_options.complexity);
    DDX_Check(exchange, m_form->andExpressions, m_options.andExpressions);
    clampFields();
}

void MCombinationsOptions::updateSliderRanges()
{
    rescaleCountingSlider(m_form->numRange, m_options.complexity == 0 ? 3 : 9, m_options.numRange);
}

void MCombinationsOptions::optionsChanged()
{
    UpdateData(true);
    updateSliderRanges();
    // Without a generator the label keeps the text it has.
    if (const auto* set = static_cast<const MCombinationsGenerator*>(m_generator))
        m_form->rangeLabel->setText(QString(set->getRangeDescription()));
    m_form->andExpressions->setEnabled(m_options.complexity == 1);
    updateExamples();
}

void MCombinationsOptions::applyCountingPreset(int complexity, int numRange, int andExpressions)
{
    m_options.complexity = complexity;
    // complexity is set first because it picks the range, 0 to 3 or 0 to 9; numRange is stored
    // afterwards, so the rescaling can't alter the preset's position.
    updateSliderRanges();
    m_options.numRange = numRange;
    m_options.andExpressions = andExpressions;
}

void MCombinationsOptions::setEasyOptions()
{
    applyCountingPreset(0, 1, 0);
}

void MCombinationsOptions::setMediumOptions()
{
    // Position 6 is size 10 in the generator's table; the hard preset's 9 is size 25.
    applyCountingPreset(1, 6, 0);
}

void MCombinationsOptions::setHardOptions()
{
    applyCountingPreset(1, 9, 1);
}
