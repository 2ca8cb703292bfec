/*
 * Moves the topic's settings between the dialog's controls and m_options, and keeps the dependent
 * controls in step. DoDataExchange does the transfer in both directions, and updateControls reads
 * the controls through UpdateData(true) before deriving the range label and the outside-angles box
 * from the fields.
 */
#include "topics/triangles/MIsoscelesEquilateralTrianglesOptions.h"

#include "VnUi_MIsoscelesEquilateralTrianglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MIsoscelesEquilateralTrianglesOptions::MIsoscelesEquilateralTrianglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MIsoscelesEquilateralTrianglesOptions)
{
    // Creates the widgets, so it must come before any use of m_form's members.
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MIsoscelesEquilateralTrianglesOptions::~MIsoscelesEquilateralTrianglesOptions()
{
    // Needs the complete form type, which the header only forward-declares; the widgets themselves
    // belong to their Qt parent.
    delete m_form;
}

// The dialog's own order: the slider and the two-triangle box before extra lines, the kind radios before
// the outside-angles box. The block is shared with the generator by field, not by position.
void MIsoscelesEquilateralTrianglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    // Checks the control exchanged just before it, so it must directly follow the quantity's
    // DDX_Text.
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Check(exchange, m_form->IDC_MANY, m_options.multipleTriangles);
    // Stores the zero-based position in the radio group: IDC_FINDSIDE gives 0, the next button 1.
    DDX_Radio(exchange, m_form->IDC_FINDSIDE, m_options.findAngle);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.solveForX);
    DDX_Check(exchange, m_form->IDC_EXTA, m_options.extraLines);
    DDX_Check(exchange, m_form->IDC_FANCYANGLES, m_options.exteriorAngles);
    // Repeated because the exchanges above may have just overwritten the fields from the controls.
    clampFields();
}

void MIsoscelesEquilateralTrianglesOptions::updateControls()
{
    UpdateData(true);
    m_form->rangeLabel->setText(
        QString::asprintf("%i", MIsoscelesEquilateralTrianglesGenerator::rangeFor(m_options.numberSize)));
    // Disabling keeps the tick, so exteriorAngles can stay 1 while findAngle is 0.
    m_form->IDC_FANCYANGLES->setEnabled(m_options.findAngle == 1);
}

void MIsoscelesEquilateralTrianglesOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MIsoscelesEquilateralTrianglesOptions::setEasyOptions()
{
    applyPreset({0, 2, 0, 0, 0, 0, 0});
}

void MIsoscelesEquilateralTrianglesOptions::setMediumOptions()
{
    applyPreset({0, 4, 1, 1, 0, 1, 1});
}

void MIsoscelesEquilateralTrianglesOptions::setHardOptions()
{
    // Values go by position; only the second and fifth differ from the medium preset.
    applyPreset({0, 5, 1, 1, 1, 1, 1});
}
