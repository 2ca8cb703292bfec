/*
 * Links the dialog's controls to the option block and shows the largest given side beside the
 * slider. optionsChanged leads through updateControls, which reads the controls, refreshes that
 * label and keeps one ratio checked, then reads once more before the examples are refreshed.
 */
#include "topics/trigonometry/MFindSideTrigOptions.h"

#include "VnUi_MFindSideTrigOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MFindSideTrigOptions::MFindSideTrigOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MFindSideTrigOptions)
{
    m_form->setupUi(this);
    // Matches the ten entries of the generator's side length table; a change to one needs the
    // other.
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MFindSideTrigOptions::~MFindSideTrigOptions()
{
    delete m_form;
}

void MFindSideTrigOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Check(exchange, m_form->IDC_SINE, m_options.useSine);
    DDX_Check(exchange, m_form->IDC_COSINE, m_options.useCosine);
    DDX_Check(exchange, m_form->IDC_TANGENT, m_options.useTangent);
    DDX_Check(exchange, m_form->IDC_SIMPLE, m_options.simpleOrientations);
    // Applies the rule that some ratio is on to the boxes just read.
    clampFields();
}

void MFindSideTrigOptions::updateControls()
{
    UpdateData(true);
    // The cast is unchecked, so m_generator must be of this type or null; null shows 13.
    const auto* set = static_cast<const MFindSideTrigGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
    // Reading the controls already turned sine on when none is checked; the box follows.
    if (!m_form->IDC_SINE->isChecked() && !m_form->IDC_COSINE->isChecked() && !m_form->IDC_TANGENT->isChecked()) {
        // Member and box are set together so that they agree.
        m_options.useSine = 1;
        m_form->IDC_SINE->setChecked(true);
    }
}

void MFindSideTrigOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MFindSideTrigOptions::setEasyOptions()
{
    // Values follow the block's field order: size position 1 is a largest side of 12, and the
    // final 1 asks for simple orientations.
    applyPreset({0, 1, 1, 1, 1, 1});
}

void MFindSideTrigOptions::setMediumOptions()
{
    // Position 3 raises the largest side to 20 and simple orientations go off.
    applyPreset({0, 3, 1, 1, 1, 0});
}

void MFindSideTrigOptions::setHardOptions()
{
    // Differs from medium only in size: position 5 is 40.
    applyPreset({0, 5, 1, 1, 1, 0});
}
