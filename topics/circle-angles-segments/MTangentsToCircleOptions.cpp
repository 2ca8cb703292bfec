/*
 * Carries the dialog's settings between its controls and m_options: a change reads the controls
 * through DoDataExchange and then refreshes the examples, while the three difficulty presets each
 * supply a whole option set.
 */
#include "topics/circle-angles-segments/MTangentsToCircleOptions.h"

#include "VnUi_MTangentsToCircleOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTangentsToCircleOptions::MTangentsToCircleOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTangentsToCircleOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MTangentsToCircleOptions::~MTangentsToCircleOptions()
{
    delete m_form;
}

void MTangentsToCircleOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_QUADRATIC, m_options.pseudoQuadratic);
    // The stored number is the button's zero-based place in the group that starts at IDC_RADIO1,
    // so reordering the buttons changes which problem kind a value means.
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.problemKind);
    clampFields();
}

void MTangentsToCircleOptions::optionsChanged()
{
    UpdateData(true);
    UpdateData(true);
    updateExamples();
}

void MTangentsToCircleOptions::setEasyOptions()
{
    applyPreset({0, 0, 0});
}

void MTangentsToCircleOptions::setMediumOptions()
{
    applyPreset({0, 0, 2});
}

void MTangentsToCircleOptions::setHardOptions()
{
    applyPreset({0, 1, 4});
}
