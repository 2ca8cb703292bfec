/*
 * Carries the quantity, question type and complexity between the form's controls and the dialog's
 * fields, and provides three presets that differ in complexity alone.
 */
#include "topics/circle-measures/MArcsChordsOptions.h"

#include "VnUi_MArcsChordsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MArcsChordsOptions::MArcsChordsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MArcsChordsOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MArcsChordsOptions::~MArcsChordsOptions()
{
    delete m_form;
}

void MArcsChordsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped on both sides of the radio exchange: first the values about to be shown, then those
    // just read, where DDX_Radio yields -1 if no button is chosen.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MArcsChordsOptions::updateControls()
{
    UpdateData(true);
}

void MArcsChordsOptions::optionsChanged()
{
    UpdateData(true);
    UpdateData(true);
    updateExamples();
}

void MArcsChordsOptions::setEasyOptions()
{
    // Values follow the option block's order, questionType then complexity.
    applyPreset({0, 0});
}

void MArcsChordsOptions::setMediumOptions()
{
    applyPreset({0, 2});
}

void MArcsChordsOptions::setHardOptions()
{
    applyPreset({0, 3});
}
