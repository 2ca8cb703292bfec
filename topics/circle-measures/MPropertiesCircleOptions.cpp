/*
 * Ties the controls of the circle-properties dialog to m_options and supplies three presets. A
 * change reads the controls, applies the option rules, greys what no longer applies and writes the
 * result back, then reads once more before the examples are refreshed.
 */
#include "topics/circle-measures/MPropertiesCircleOptions.h"

#include "VnUi_MPropertiesCircleOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"

MPropertiesCircleOptions::MPropertiesCircleOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MPropertiesCircleOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MPropertiesCircleOptions::~MPropertiesCircleOptions()
{
    delete m_form;
}

void MPropertiesCircleOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_STANDARD, m_options.equationForm);
    DDX_Check(exchange, m_form->IDC_ORIGIN, m_options.centerAtOrigin);
    DDX_Check(exchange, m_form->IDC_PROVIDEGAPH, m_options.provideGraph);
    DDX_Check(exchange, m_form->IDC_SKETCH, m_options.sketchGraph);
    DDX_Check(exchange, m_form->IDC_CENTER, m_options.identifyCenter);
    DDX_Check(exchange, m_form->IDC_RADIUS, m_options.identifyRadius);
    DDX_Check(exchange, m_form->IDC_MARKCENTER, m_options.markCenter);
    clampFields();
}

void MPropertiesCircleOptions::updateControls()
{
    // Reading the controls applies the rules (clampFields); writing them back shows what they changed.
    UpdateData(true);
    // Taken after the read, so a Sketch box that the rules checked again counts as on: with
    // Sketch, Center and Radius all cleared, both graph boxes stay enabled.
    const bool sketch = m_options.sketchGraph != 0;
    m_form->IDC_PROVIDEGAPH->setEnabled(sketch);
    m_form->IDC_MARKCENTER->setEnabled(sketch);
    vnWriteControls(*this);
}

void MPropertiesCircleOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MPropertiesCircleOptions::setEasyOptions()
{
    // In table order: standard form, centre at the origin, and a sketch on the provided plane with
    // the centre marked but no property asked for.
    applyPreset({0, 0, 1, 1, 1, 0, 0, 1});
}

void MPropertiesCircleOptions::setMediumOptions()
{
    applyPreset({0, 0, 0, 1, 1, 1, 1, 1});
}

void MPropertiesCircleOptions::setHardOptions()
{
    // Differs from the medium preset only in the second value, which lets equations appear in
    // general form too.
    applyPreset({0, 1, 0, 1, 1, 1, 1, 1});
}
