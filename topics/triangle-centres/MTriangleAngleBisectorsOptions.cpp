/*
 * Runs the settings dialog for angle bisector questions, keeping its widgets and the option block
 * in step. Each change goes through optionsChanged, which lets updateControls read the widgets and
 * relabel, hide or enable them, then reads them again and redraws the examples. The presets skip
 * the widgets and hand a whole option block to applyPreset.
 */
#include "topics/triangle-centres/MTriangleAngleBisectorsOptions.h"

#include "VnUi_MTriangleAngleBisectorsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTriangleAngleBisectorsOptions::MTriangleAngleBisectorsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTriangleAngleBisectorsOptions)
{
    // The widgets exist only after setupUi, so the slider range and oneTimeInit must follow it.
    // The range 0 to 9 matches the valid indices of the size table.
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MTriangleAngleBisectorsOptions::~MTriangleAngleBisectorsOptions()
{
    delete m_form;
}

void MTriangleAngleBisectorsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so that the controls are given values they can show, and again
    // at the end so that values just read from them obey the same limits.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Radio(exchange, m_form->IDC_ANGLE, m_options.targetKind);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.complexity);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.accuracy);
    clampFields();
}

void MTriangleAngleBisectorsOptions::updateControls()
{
    UpdateData(true);
    auto* set = static_cast<MTriangleAngleBisectorsGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::number(set ? set->getRange() : 0));
    const bool segments = m_options.targetKind != 0;
    if (segments) {
        m_form->IDC_NUMERIC->setText(tr("Pythagorean Theorem not required"));
        m_form->IDC_ALGEBRAIC->setText(tr("Pythagorean Theorem required"));
        m_form->IDC_TWOSTEP->setVisible(false);
        // The exchange has already brought the complexity into the segments' range; the controls follow.
        if (m_form->IDC_TWOSTEP->isChecked()) {
            m_options.complexity = 1;
            m_form->IDC_TWOSTEP->setChecked(false);
            m_form->IDC_ALGEBRAIC->setChecked(true);
        }
    } else {
        m_form->IDC_NUMERIC->setText(tr("Completely numeric"));
        m_form->IDC_ALGEBRAIC->setText(tr("Solve for x"));
        m_form->IDC_TWOSTEP->setVisible(true);
    }
    const bool accuracy = segments && m_options.complexity == 1;
    m_form->IDC_RADIO1->setEnabled(accuracy);
    m_form->IDC_RADIO2->setEnabled(accuracy);
    m_form->IDC_RADIO3->setEnabled(accuracy);
    const bool sized = segments || m_options.complexity > 0;
    m_form->numRange->setEnabled(sized);
    m_form->rangeLabel->setEnabled(sized);
}

void MTriangleAngleBisectorsOptions::optionsChanged()
{
    updateControls();
    // Read again because updateControls may have moved the check from the hidden third button to
    // the second.
    UpdateData(true);
    updateExamples();
}

// The presets keep the accuracy as well as the question type.
void MTriangleAngleBisectorsOptions::setEasyOptions()
{
    // Values follow the field order of the block: question type, size, target, complexity,
    // accuracy. Easy is therefore a numeric angle problem, medium solves for x, and hard is a
    // Pythagorean segment.
    applyPreset({0, 0, 0, 0, m_options.accuracy});
}

void MTriangleAngleBisectorsOptions::setMediumOptions()
{
    applyPreset({0, 2, 0, 1, m_options.accuracy});
}

void MTriangleAngleBisectorsOptions::setHardOptions()
{
    applyPreset({0, 4, 1, 1, m_options.accuracy});
}
