/*
 * Keeps the dialog's controls and m_options in step and corrects combinations of choices that the
 * figures cannot honour. When an option changes, updateControls reads the controls and adjusts
 * them together with m_options; the controls are then read once more before the examples are
 * updated. The presets bypass the controls and hand a full set of values to applyPreset.
 */
#include "topics/circle-angles-segments/MCircleSegmentsOptions.h"

#include "VnUi_MCircleSegmentsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MCircleSegmentsOptions::MCircleSegmentsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MCircleSegmentsOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MCircleSegmentsOptions::~MCircleSegmentsOptions()
{
    // The header only forward-declares the form class, so the delete has to stay in this file,
    // where the type is complete. Pointers handed out by form() end here.
    delete m_form;
}

void MCircleSegmentsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    // A DDV check has to follow the transfer of its own field directly, because a failure is
    // reported on the control exchanged last.
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_TYPE1, m_options.useSecantTangent);
    DDX_Check(exchange, m_form->IDC_TYPE2, m_options.useSecantSecantInside);
    DDX_Check(exchange, m_form->IDC_TYPE3, m_options.useSecantSecantOutside);
    DDX_Check(exchange, m_form->IDC_PSEUDO, m_options.allowPseudoQuadratic);
    DDX_Radio(exchange, m_form->IDC_LINEAR, m_options.complexityChoice);
    // A radio group travels as the zero-based index of its checked button: 0 is IDC_ONE, 1 is
    // IDC_TWO and 2 is IDC_ANY. updateControls relies on this numbering.
    DDX_Radio(exchange, m_form->IDC_ONE, m_options.xExpressionsChoice);
    DDX_Radio(exchange, m_form->IDC_SOLVE, m_options.solveOrMeasure);
    clampFields();
}

void MCircleSegmentsOptions::updateControls()
{
    UpdateData(true);
    MCircleSegmentsOptionBlock& o = m_options;
    // With no figure kind ticked there is nothing to draw, so the tangent kind is switched on in
    // both m_options and its box.
    if (!o.useSecantTangent && !o.useSecantSecantInside && !o.useSecantSecantOutside) {
        o.useSecantTangent = 1;
        m_form->IDC_TYPE1->setChecked(true);
    }
    const bool chordsOnly = o.useSecantSecantInside && !o.useSecantTangent && !o.useSecantSecantOutside;
    // Crossing chords have a quadratic form with x in both pieces of one chord only.
    const bool countFixed = chordsOnly && o.complexityChoice == 1;
    if (countFixed) {
        o.xExpressionsChoice = 1;
        m_form->IDC_TWO->setChecked(true);
        m_form->IDC_ONE->setChecked(false);
        m_form->IDC_ANY->setChecked(false);
    }
    for (auto* button : {m_form->IDC_ONE, m_form->IDC_TWO, m_form->IDC_ANY})
        button->setEnabled(!countFixed);

    const bool tangentOnly = o.useSecantTangent && !o.useSecantSecantInside && !o.useSecantSecantOutside;
    if (tangentOnly && o.xExpressionsChoice == 1) {
        // The tangent figure has no linear form with x in two pieces but a pseudo-quadratic one.
        o.allowPseudoQuadratic = 1;
        m_form->IDC_PSEUDO->setChecked(true);
        m_form->IDC_PSEUDO->setEnabled(false);
    } else if (o.xExpressionsChoice != 0 && o.complexityChoice != 1 &&
               (o.useSecantSecantOutside || (o.useSecantTangent && o.xExpressionsChoice == 2))) {
        m_form->IDC_PSEUDO->setEnabled(true);
    } else {
        // A fixed count also ends here, since complexityChoice is 1 then: the box is cleared and
        // locked.
        o.allowPseudoQuadratic = 0;
        m_form->IDC_PSEUDO->setChecked(false);
        m_form->IDC_PSEUDO->setEnabled(false);
    }
}

void MCircleSegmentsOptions::optionsChanged()
{
    updateControls();
    // Picks up the buttons updateControls has just changed, so the examples follow the corrected
    // choices.
    UpdateData(true);
    updateExamples();
}

void MCircleSegmentsOptions::setEasyOptions()
{
    applyPreset({0, 0, 1, 0, 0, 0, 0, 0});
}

void MCircleSegmentsOptions::setMediumOptions()
{
    applyPreset({0, 1, 1, 1, 0, 0, 2, 1});
}

void MCircleSegmentsOptions::setHardOptions()
{
    applyPreset({0, 1, 1, 1, 1, 1, 1, 1});
}
