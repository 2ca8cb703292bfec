/*
 * Moves three option indices between the dialog's radio groups and m_options, and greys out
 * combinations of given and written form that don't go together. A change runs through
 * optionsChanged, which has updateControls read the controls and set the buttons before the
 * examples are refreshed. The presets change only the given and the form.
 */
#include "topics/coordinate/MLinearEquationsOptions.h"

#include "VnUi_MLinearEquationsOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"

MLinearEquationsOptions::MLinearEquationsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MLinearEquationsOptions)
{
    // Creates the widgets that DoDataExchange and updateControls reach through m_form, so it must
    // run before either.
    m_form->setupUi(this);
    oneTimeInit();
}

MLinearEquationsOptions::~MLinearEquationsOptions()
{
    delete m_form;
}

void MLinearEquationsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped on both sides of the transfer: here before stored values reach the buttons, below
    // after the buttons have been read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_GRAPH, m_options.given);
    DDX_Radio(exchange, m_form->IDC_STANDARDFORM, m_options.writeForm);
    clampFields();
}

void MLinearEquationsOptions::updateControls()
{
    // Reading the controls applies the form rules (clampFields); the buttons then follow the result.
    UpdateData(true);
    const int given = m_options.given;
    const int form = m_options.writeForm;
    m_form->IDC_POINTSLOPEFORM->setEnabled(MLinearEquationsOptionBlock::pointSlopeAllowed(given));
    m_form->IDC_SLOPEINTERCEPT->setEnabled(given != 3);
    m_form->IDC_STANDARDFORM->setEnabled(given != 2);
    const bool pointSlope = form == 2;
    m_form->IDC_GRAPH->setEnabled(!pointSlope);
    m_form->IDC_SLOPEANDINTERCEPT->setEnabled(true);
    // Standard form as the given leaves only slope-intercept form to write, and the next line is
    // its mirror: with writeForm 0, IDC_STANDARD is off and IDC_SIFORM on.
    m_form->IDC_STANDARD->setEnabled(form == 1);
    m_form->IDC_SIFORM->setEnabled(form == 0);
    m_form->IDC_POINTSLOPE->setEnabled(!pointSlope);
    m_form->IDC_ANY->setEnabled(!pointSlope);
    m_form->IDC_POINTANDSLOPE->setEnabled(true);
    m_form->IDC_TWOPOINTS->setEnabled(true);
    m_form->IDC_POINTPARALLEL->setEnabled(true);
    m_form->IDC_POINTPERP->setEnabled(true);
    vnWriteControls(*this);
}

void MLinearEquationsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MLinearEquationsOptions::setEasyOptions()
{
    // Starting from a copy of the current options keeps questionType as the user set it.
    MLinearEquationsOptionBlock preset = m_options;
    preset.given = 1;
    preset.writeForm = 1;
    applyPreset(preset);
}

void MLinearEquationsOptions::setMediumOptions()
{
    MLinearEquationsOptionBlock preset = m_options;
    preset.given = 6;
    preset.writeForm = 1;
    applyPreset(preset);
}

void MLinearEquationsOptions::setHardOptions()
{
    MLinearEquationsOptionBlock preset = m_options;
    preset.given = 9;
    preset.writeForm = 0;
    applyPreset(preset);
}
