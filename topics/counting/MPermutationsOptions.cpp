/*
 * Moves the Permutations settings between the widgets and m_options and keeps the widgets in step
 * with the chosen complexity. optionsChanged reads the widgets back, rescales the size slider and
 * then enables the groups that the complexity uses. The three difficulty presets write m_options
 * directly and do not touch which widgets are enabled.
 */
#include "topics/counting/MPermutationsOptions.h"

#include "VnUi_MPermutationsOptions.h"
#include "dialogs/exchange/MDataExchange.h"
#include "topics/counting/MCountingSupport.h"

MPermutationsOptions::MPermutationsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MPermutationsOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MPermutationsOptions::~MPermutationsOptions()
{
    delete m_form;
}

void MPermutationsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numRange);
    DDX_Radio(exchange, m_form->listAll, m_options.complexity);
    DDX_Radio(exchange, m_form->never, m_options.lettersRepeat);
    DDX_Check(exchange, m_form->andExpressions, m_options.andExpressions);
    clampFields();
}

// The top is 3 for complexity 0 and 9 otherwise, so m_options.complexity must be current before
// this is called.
void MPermutationsOptions::updateSliderRanges()
{
    rescaleCountingSlider(m_form->numRange, m_options.complexity == 0 ? 3 : 9, m_options.numRange);
}

void MPermutationsOptions::optionsChanged()
{
    // The widgets are read first, since the rescale and the enabling below work from
    // m_options.complexity.
    UpdateData(true);
    updateSliderRanges();
    const int complexity = m_options.complexity;
    m_form->repetition->setEnabled(complexity == 2);
    for (VnWidget* button : {m_form->never, m_form->sometimes, m_form->always})
        button->setEnabled(complexity == 2);
    // Without a generator the range label keeps its old text. The cast is unchecked, so
    // m_generator must be an MPermutationsGenerator whenever it is set.
    if (const auto* set = static_cast<const MPermutationsGenerator*>(m_generator))
        m_form->rangeLabel->setText(QString(set->getRangeDescription()));
    m_form->andExpressions->setEnabled(complexity == 1);
    updateExamples();
}

void MPermutationsOptions::setEasyOptions()
{
    // complexity is set before the rescale, which picks the slider's top by it, and numRange
    // after, so that the preset's value stands. The other presets keep the same order.
    m_options.complexity = 0;
    updateSliderRanges();
    m_options.numRange = 0;
    m_options.lettersRepeat = 0;
    m_options.andExpressions = 0;
}

void MPermutationsOptions::setMediumOptions()
{
    m_options.complexity = 1;
    updateSliderRanges();
    m_options.numRange = 6;
    m_options.lettersRepeat = 1;
    m_options.andExpressions = 1;
}

void MPermutationsOptions::setHardOptions()
{
    m_options.complexity = 2;
    updateSliderRanges();
    m_options.numRange = 9;
    m_options.lettersRepeat = 2;
    m_options.andExpressions = 1;
}
