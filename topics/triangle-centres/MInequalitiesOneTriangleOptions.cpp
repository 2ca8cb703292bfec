/*
 * Runs the options dialog for the triangle inequality questions, moving values between the form
 * and the option block. A change on the form first adjusts which controls are usable, then reads
 * the form again and refreshes the examples. The three difficulty presets replace the whole block
 * at once.
 */
#include "topics/triangle-centres/MInequalitiesOneTriangleOptions.h"

#include "VnUi_MInequalitiesOneTriangleOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MInequalitiesOneTriangleOptions::MInequalitiesOneTriangleOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MInequalitiesOneTriangleOptions)
{
    m_form->setupUi(this);
    // The slider's positions are the ten indices of the generator's range table.
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MInequalitiesOneTriangleOptions::~MInequalitiesOneTriangleOptions()
{
    delete m_form;
}

void MInequalitiesOneTriangleOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so the controls are given values they can show, and again
    // afterwards for what was read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Radio(exchange, m_form->IDC_INTEGERS, m_options.numberFormat);
    DDX_Radio(exchange, m_form->IDC_DIAGRAM, m_options.givenAs);
    DDX_Check(exchange, m_form->IDC_CHECK1, m_options.useUnits);
    DDX_Check(exchange, m_form->IDC_CHECK2, m_options.omitAngle);
    DDX_Radio(exchange, m_form->IDC_ANGLES, m_options.examine);
    DDX_Radio(exchange, m_form->IDC_MINMAX, m_options.orderMode);
    clampFields();
}

void MInequalitiesOneTriangleOptions::updateControls()
{
    UpdateData(true);
    auto* set = static_cast<MInequalitiesOneTriangleGenerator*>(m_generator);
    m_form->IDC_RANGE->setText(QString::number(set ? set->getRange() : 0));
    const bool examineAngles = m_options.examine == 0;
    m_form->IDC_CHECK1->setEnabled(examineAngles);
    m_form->IDC_RANGE->setEnabled(examineAngles);
    m_form->numRange->setEnabled(examineAngles);
    m_form->IDC_CHECK2->setEnabled(!examineAngles);
    m_form->IDC_INTEGERS->setEnabled(examineAngles);
    m_form->IDC_FRACTIONS->setEnabled(examineAngles);
    m_form->IDC_DECIMALS->setEnabled(examineAngles);
    // The radio button is set along with the option; otherwise the next read of the form would
    // bring the old format back.
    if (!examineAngles) {
        m_options.numberFormat = 0;
        m_form->IDC_INTEGERS->setChecked(true);
    }
}

void MInequalitiesOneTriangleOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MInequalitiesOneTriangleOptions::setEasyOptions()
{
    // Values go by position in the option block: here size 3, a maximum of 25, with whole lengths
    // on a diagram, asking for the largest and smallest angle.
    applyPreset({0, 3, 0, 0, 0, 0, 0, 0});
}

void MInequalitiesOneTriangleOptions::setMediumOptions()
{
    applyPreset({0, 3, 0, 0, 0, 0, 1, 1});
}

void MInequalitiesOneTriangleOptions::setHardOptions()
{
    // Size 0 limits lengths to 10, but they are fractions, given in words, and all three angles
    // must be ordered.
    applyPreset({0, 0, 1, 1, 0, 0, 0, 1});
}
