/*
 * Moves the option block between the dialog's controls and m_options, and keeps the controls to
 * combinations the generator accepts. A change reads the controls, corrects and enables them,
 * reads them again and then refreshes the examples. The presets fill the same block in one call.
 */
#include "topics/trigonometry/MFindTrigRatiosOptions.h"

#include "VnUi_MFindTrigRatiosOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MFindTrigRatiosOptions::MFindTrigRatiosOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MFindTrigRatiosOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MFindTrigRatiosOptions::~MFindTrigRatiosOptions()
{
    // The header only forward-declares the form class, so the delete belongs here, where the type
    // is complete.
    delete m_form;
}

void MFindTrigRatiosOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Runs before the radios and boxes are exchanged, and again afterwards because reading them
    // can bring in new values.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_NOROUND, m_options.roundFlag);
    DDX_Check(exchange, m_form->IDC_SINE, m_options.useSine);
    DDX_Check(exchange, m_form->IDC_COSINE, m_options.useCosine);
    DDX_Check(exchange, m_form->IDC_TANGENT, m_options.useTangent);
    DDX_Radio(exchange, m_form->IDC_ANGLE, m_options.problemKind);
    DDX_Check(exchange, m_form->IDC_SIMPLE, m_options.simpleOrientations);
    clampFields();
}

void MFindTrigRatiosOptions::updateControls()
{
    UpdateData(true);
    // Reading the controls already turned sine on when none is checked; the box follows.
    if (!m_form->IDC_SINE->isChecked() && !m_form->IDC_COSINE->isChecked() && !m_form->IDC_TANGENT->isChecked()) {
        m_options.useSine = 1;
        m_form->IDC_SINE->setChecked(true);
    }
    const bool triangles = m_options.problemKind != 0;
    if (!triangles) {
        m_options.roundFlag = 1;
        m_form->IDC_NOROUND->setChecked(false);
        m_form->IDC_ROUND->setChecked(true);
    }
    m_form->IDC_NOROUND->setEnabled(triangles);
    m_form->IDC_ROUND->setEnabled(triangles);
    m_form->IDC_SIMPLE->setEnabled(triangles);
}

void MFindTrigRatiosOptions::optionsChanged()
{
    updateControls();
    // updateControls may have changed boxes after its own read, so m_options is read again before
    // the examples use it.
    UpdateData(true);
    updateExamples();
}

void MFindTrigRatiosOptions::setEasyOptions()
{
    // Values follow the block's field order: here rounded answers, all three ratios, angle
    // measures (problemKind 0).
    applyPreset({0, 1, 1, 1, 1, 0, 1});
}

void MFindTrigRatiosOptions::setMediumOptions()
{
    applyPreset({0, 1, 1, 1, 1, 1, 1});
}

void MFindTrigRatiosOptions::setHardOptions()
{
    // Unlike medium, roundFlag 0 asks for exact fractions and simpleOrientations is off.
    applyPreset({0, 0, 1, 1, 1, 1, 0});
}
