/*
 * Carries the option block between the dialog's controls and m_options, refreshes the range label
 * and the examples after a change, and supplies three presets.
 */
#include "topics/similarity/MRightTriangleSimilarityOptions.h"

#include "VnUi_MRightTriangleSimilarityOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MRightTriangleSimilarityOptions::MRightTriangleSimilarityOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MRightTriangleSimilarityOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MRightTriangleSimilarityOptions::~MRightTriangleSimilarityOptions()
{
    delete m_form;
}

void MRightTriangleSimilarityOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Runs before and after the option controls are exchanged, so it covers the stored values on
    // their way to the controls as well as those just read back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.sizeIndex);
    DDX_Check(exchange, m_form->IDC_INTEGERS, m_options.integersOnly);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MRightTriangleSimilarityOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MRightTriangleSimilarityGenerator*>(m_generator);
    // With no generator set the label shows 13, the number getRange also gives for positions
    // outside 0 to 9.
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
}

void MRightTriangleSimilarityOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MRightTriangleSimilarityOptions::setEasyOptions()
{
    // Values go by position in the block: question type, size position, whole lengths, steps.
    // Reordering the block's fields would change all three presets.
    applyPreset({0, 1, 1, 0});
}

void MRightTriangleSimilarityOptions::setMediumOptions()
{
    applyPreset({0, 2, 1, 1});
}

void MRightTriangleSimilarityOptions::setHardOptions()
{
    applyPreset({0, 7, 0, 2});
}
