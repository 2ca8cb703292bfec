/*
 * Moves the option values between the dialog's widgets and m_options, and keeps the widgets within
 * the rules that tie the other options to the question kind. A change goes through optionsChanged,
 * which has updateControls read and correct the widgets, reads them again and then refreshes the
 * examples.
 */
#include "topics/parallel-polygon-angles/MPolygonBasicsOptions.h"

#include "VnUi_MPolygonBasicsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MPolygonBasicsOptions::MPolygonBasicsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MPolygonBasicsOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MPolygonBasicsOptions::~MPolygonBasicsOptions()
{
    // Frees only the struct of widget pointers; the widgets are children of the dialog, and Qt
    // deletes them with it.
    delete m_form;
}

void MPolygonBasicsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_DIAGRAM, m_options.given);
    DDX_Check(exchange, m_form->IDC_HEPTAGON, m_options.useHeptagon);
    DDX_Check(exchange, m_form->IDC_CHECK3, m_options.useDodecagon);
    DDX_Check(exchange, m_form->IDC_CHECK1, m_options.regularOnly);
    DDX_Radio(exchange, m_form->IDC_RADIO3, m_options.complexity);
    clampFields();
}

void MPolygonBasicsOptions::updateControls()
{
    UpdateData(true);
    const int kind = m_options.complexity;
    // Value and widget are set together, because the next UpdateData(true) reads the widgets again
    // and would bring a stale tick back.
    if (kind == 1 || kind == 2) {
        m_options.regularOnly = 0;
        m_form->IDC_CHECK1->setChecked(false);
        m_form->IDC_CHECK1->setEnabled(false);
    } else if (kind >= 3) {
        m_options.regularOnly = 1;
        m_form->IDC_CHECK1->setChecked(true);
        m_form->IDC_CHECK1->setEnabled(false);
    } else {
        m_form->IDC_CHECK1->setEnabled(true);
    }
    if (kind <= 2) {
        m_options.given = 0;
        m_form->IDC_DIAGRAM->setChecked(true);
        m_form->IDC_NAME->setChecked(false);
    }
    m_form->IDC_DIAGRAM->setEnabled(kind >= 3);
    m_form->IDC_NAME->setEnabled(kind >= 3);
}

void MPolygonBasicsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MPolygonBasicsOptions::setEasyOptions()
{
    applyPreset({0, 0, 0, 0, 1, 0});
}

void MPolygonBasicsOptions::setMediumOptions()
{
    applyPreset({0, 0, 0, 0, 1, 3});
}

void MPolygonBasicsOptions::setHardOptions()
{
    // Values follow the block's field order; given may be 1 here because kind 5 is one of the
    // angle kinds.
    applyPreset({0, 1, 0, 0, 1, 5});
}
