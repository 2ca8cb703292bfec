/*
 * Moves the quantity and radio choices between the form's widgets and the option fields through
 * one two-way exchange, and offers three presets that differ only in their last value.
 */
#include "topics/pythagorean/MRhombusesKitesWithRightTrianglesOptions.h"

#include "VnUi_MRhombusesKitesWithRightTrianglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MRhombusesKitesWithRightTrianglesOptions::MRhombusesKitesWithRightTrianglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MRhombusesKitesWithRightTrianglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MRhombusesKitesWithRightTrianglesOptions::~MRhombusesKitesWithRightTrianglesOptions()
{
    // The constructor allocated the form, so a pointer obtained from form() dies with the dialog.
    delete m_form;
}

void MRhombusesKitesWithRightTrianglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the radios so that writing to the widgets uses clamped fields; the second
    // call covers indices just read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->radioButtonShapeRhombus, m_options.shapeKind);
    DDX_Radio(exchange, m_form->radioButtonPythagoreanTheorem, m_options.complexity);
    clampFields();
}

void MRhombusesKitesWithRightTrianglesOptions::optionsChanged()
{
    // Passing true reads the widgets into the fields, which must happen before the examples are
    // rebuilt from them.
    UpdateData(true);
    updateExamples();
}

void MRhombusesKitesWithRightTrianglesOptions::setEasyOptions()
{
    applyPreset({0, 3, 0});
}

void MRhombusesKitesWithRightTrianglesOptions::setMediumOptions()
{
    applyPreset({0, 3, 1});
}

void MRhombusesKitesWithRightTrianglesOptions::setHardOptions()
{
    applyPreset({0, 3, 2});
}
