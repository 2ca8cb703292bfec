/*
 * Moves the inverse-trig options between the dialog's controls and m_options and keeps the two
 * consistent. A change goes through optionsChanged, which first settles the dependent boxes in
 * updateControls, then reads the controls again and refreshes the examples. The presets hand
 * applyPreset a whole option block, written in the block's field order.
 */
#include "topics/trigonometry/MInverseTrigOptions.h"

#include "VnUi_MInverseTrigOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MInverseTrigOptions::MInverseTrigOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MInverseTrigOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MInverseTrigOptions::~MInverseTrigOptions()
{
    delete m_form;
}

void MInverseTrigOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the options meet the controls, and once more at the end for the values just
    // read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_ALL, m_options.ratioSidesOnly);
    DDX_Check(exchange, m_form->IDC_SINE, m_options.useSine);
    DDX_Check(exchange, m_form->IDC_COSINE, m_options.useCosine);
    DDX_Check(exchange, m_form->IDC_TANGENT, m_options.useTangent);
    DDX_Check(exchange, m_form->IDC_SIMPLE, m_options.simpleOrientations);
    DDX_Radio(exchange, m_form->IDC_ANGLE, m_options.problemKind);
    clampFields();
}

void MInverseTrigOptions::updateControls()
{
    UpdateData(true);
    // Reading the controls already turned sine on when none is checked; the box follows.
    if (!m_form->IDC_SINE->isChecked() && !m_form->IDC_COSINE->isChecked() && !m_form->IDC_TANGENT->isChecked()) {
        m_options.useSine = 1;
        m_form->IDC_SINE->setChecked(true);
    }
    const bool triangles = m_options.problemKind != 0;
    m_form->IDC_ALL->setEnabled(triangles);
    m_form->IDC_FEW->setEnabled(triangles);
    m_form->IDC_SIMPLE->setEnabled(triangles);
    const bool allSides = triangles && m_options.ratioSidesOnly == 0;
    // On a triangle, ratioSidesOnly 0 makes adjust switch on every ratio, so options and boxes are
    // set alike here; otherwise the dialog would show fewer ratios than are in use.
    if (allSides) {
        m_options.useSine = m_options.useCosine = m_options.useTangent = 1;
        m_form->IDC_SINE->setChecked(true);
        m_form->IDC_COSINE->setChecked(true);
        m_form->IDC_TANGENT->setChecked(true);
    }
    m_form->groupBox_Ratios_to_use->setEnabled(!allSides);
}

void MInverseTrigOptions::optionsChanged()
{
    updateControls();
    // updateControls may have ticked boxes after its own read.
    UpdateData(true);
    updateExamples();
}

void MInverseTrigOptions::setEasyOptions()
{
    // The last 0 gives the ratio's value, so no triangle is drawn.
    applyPreset({0, 0, 1, 1, 1, 1, 0});
}

void MInverseTrigOptions::setMediumOptions()
{
    applyPreset({0, 0, 1, 1, 1, 1, 1});
}

void MInverseTrigOptions::setHardOptions()
{
    applyPreset({0, 1, 1, 1, 1, 0, 1});
}
