/*
 * Carries the choices of the dialog between its controls and m_options, and ties the given group
 * to the asked one while complexity is 0. A change runs through optionsChanged, which settles the
 * buttons first, reads them back and only then renews the examples.
 */
#include "topics/circle-measures/MArcsCentralAnglesOptions.h"

#include "VnUi_MArcsCentralAnglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MArcsCentralAnglesOptions::MArcsCentralAnglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MArcsCentralAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MArcsCentralAnglesOptions::~MArcsCentralAnglesOptions()
{
    delete m_form;
}

void MArcsCentralAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The fields are clamped before the exchange with the buttons and again after it.
    // updateControls uses findKind as an index into a table of three, so it has to stay within 0
    // to 2.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.givenKind);
    DDX_Radio(exchange, m_form->IDC_THREE, m_options.angleCountChoice);
    DDX_Check(exchange, m_form->IDC_BIGANGLES, m_options.useBigAngles);
    DDX_Check(exchange, m_form->IDC_MARKS, m_options.useMarks);
    DDX_Radio(exchange, m_form->IDC_FINDANGLE, m_options.findKind);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.complexity);
    clampFields();
}

void MArcsCentralAnglesOptions::updateControls()
{
    UpdateData(true);
    VnRadioButton* given[3] = {m_form->IDC_RADIO1, m_form->IDC_RADIO2, m_form->IDC_RADIO3};
    const bool locked = m_options.complexity == 0;
    if (locked) {
        // Asked angles are given by their arcs and asked arcs by their angles; checking one button of the
        // exclusive group clears the others.
        static const int opposite[3] = {1, 0, 2};
        given[opposite[m_options.findKind]]->setChecked(true);
    }
    for (VnRadioButton* button : given)
        button->setEnabled(!locked);
}

void MArcsCentralAnglesOptions::optionsChanged()
{
    // updateControls may check another given button after its own read, so the second UpdateData
    // is needed to bring that choice into m_options before the examples are made.
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MArcsCentralAnglesOptions::setEasyOptions()
{
    applyPreset({0, 0, 0, 0, 1, 0, 0});
}

void MArcsCentralAnglesOptions::setMediumOptions()
{
    applyPreset({0, 2, 3, 1, 2, 1, 1});
}

void MArcsCentralAnglesOptions::setHardOptions()
{
    applyPreset({0, 2, 2, 1, 2, 3, 1});
}
