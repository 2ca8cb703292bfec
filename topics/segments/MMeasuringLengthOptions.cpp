/*
 * Moves the option block between the dialog's controls and m_options, and keeps the rounding
 * radios in step with the chosen unit. A change runs optionsChanged, which relabels the radios
 * through updateControls, reads the controls back and then refreshes the examples. The presets
 * edit a copy of m_options and hand it to applyPreset.
 */
#include "topics/segments/MMeasuringLengthOptions.h"

#include "VnUi_MMeasuringLengthOptions.h"
#include "dialogs/exchange/MDataExchange.h"

#include <QtCore/QCoreApplication>

MMeasuringLengthOptions::MMeasuringLengthOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MMeasuringLengthOptions)
{
    // setupUi has to run first, as it creates the widgets that the data exchange and
    // updateControls reach through m_form.
    m_form->setupUi(this);
    oneTimeInit();
}

MMeasuringLengthOptions::~MMeasuringLengthOptions()
{
    delete m_form;
}

void MMeasuringLengthOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the radios and check boxes are exchanged, so values on their way to the
    // controls are in range; the second call does the same for values just read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_INCHES, m_options.units);
    DDX_Radio(exchange, m_form->IDC_OPTION1, m_options.measureToNearest);
    DDX_Radio(exchange, m_form->IDC_HALF, m_options.problemSize);
    DDX_Check(exchange, m_form->IDC_ERRORAmount, m_options.stateMaxError);
    DDX_Check(exchange, m_form->IDC_ERRORPERCENT, m_options.stateMaxPercentError);
    DDX_Check(exchange, m_form->IDC_ROTATE, m_options.includeRotated);
    clampFields();
}

void MMeasuringLengthOptions::updateControls()
{
    // Reads the unit just clicked into m_options; without this the branch below would go by the
    // previous unit.
    UpdateData(true);
    const char* context = "MMeasuringLengthOptions";
    if (m_options.units != 0) {
        // Reading the controls already moved a metric 1/32 to 1 mm; the radios follow.
        if (m_form->IDC_OPTION3->isChecked()) {
            m_form->IDC_OPTION3->setChecked(false);
            m_form->IDC_OPTION2->setChecked(true);
        }
        m_form->IDC_OPTION3->setEnabled(true);
        m_form->IDC_OPTION3->setVisible(false);
        m_form->IDC_OPTION1->setText(QCoreApplication::translate(context, "1 cm"));
        m_form->IDC_OPTION2->setText(QCoreApplication::translate(context, "1 mm"));
        return;
    }
    m_form->IDC_OPTION3->setEnabled(true);
    m_form->IDC_OPTION3->setVisible(true);
    m_form->IDC_OPTION1->setText(QCoreApplication::translate(context, "1/8 inch"));
    m_form->IDC_OPTION2->setText(QCoreApplication::translate(context, "1/16 inch"));
    m_form->IDC_OPTION3->setText(QCoreApplication::translate(context, "1/32 inch"));
}

void MMeasuringLengthOptions::optionsChanged()
{
    updateControls();
    // Read again because updateControls may have moved the rounding radio, and the examples must
    // match what is shown.
    UpdateData(true);
    updateExamples();
}

void MMeasuringLengthOptions::setEasyOptions()
{
    // Starting from the current options lets questionType and includeRotated keep their values.
    MMeasuringLengthOptionBlock preset = m_options;
    preset.units = 1;
    preset.measureToNearest = 0;
    preset.problemSize = 0;
    preset.stateMaxError = 0;
    preset.stateMaxPercentError = 0;
    applyPreset(preset);
}

void MMeasuringLengthOptions::setMediumOptions()
{
    MMeasuringLengthOptionBlock preset = m_options;
    preset.units = 2;
    preset.measureToNearest = 1;
    preset.problemSize = 0;
    preset.stateMaxError = 1;
    preset.stateMaxPercentError = 1;
    applyPreset(preset);
}

void MMeasuringLengthOptions::setHardOptions()
{
    MMeasuringLengthOptionBlock preset = m_options;
    preset.units = 0;
    // Rounding index 2 is 1/32 inch, which goes with inches (units 0) alone.
    preset.measureToNearest = 2;
    preset.problemSize = 1;
    preset.stateMaxError = 1;
    preset.stateMaxPercentError = 1;
    applyPreset(preset);
}
