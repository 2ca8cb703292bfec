/*
 * Exchanges the quantity, question type and complexity with the dialog's widgets and refreshes the
 * examples after a change. Neither option limits the other, so no widget is enabled or disabled
 * here.
 */
#include "topics/parallel-polygon-angles/MQuadrilateralAnglesOptions.h"

#include "VnUi_MQuadrilateralAnglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MQuadrilateralAnglesOptions::MQuadrilateralAnglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MQuadrilateralAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MQuadrilateralAnglesOptions::~MQuadrilateralAnglesOptions()
{
    delete m_form;
}

void MQuadrilateralAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    // The index within the radio group is what gets stored, so the button order must match the
    // complexity codes 0 to 2.
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.complexity);
    clampFields();
}

void MQuadrilateralAnglesOptions::optionsChanged()
{
    UpdateData(true);
    UpdateData(true);
    updateExamples();
}

void MQuadrilateralAnglesOptions::setEasyOptions()
{
    applyPreset({0, 0});
}

void MQuadrilateralAnglesOptions::setMediumOptions()
{
    applyPreset({0, 1});
}

void MQuadrilateralAnglesOptions::setHardOptions()
{
    // Question type comes first, then complexity: 2 asks for a measure after solving for x.
    applyPreset({0, 2});
}
