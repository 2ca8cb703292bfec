/*
 * Ties the topic's three option fields and the question quantity to the dialog's controls, and
 * offers three difficulty presets that fill the option block in one step.
 */
#include "topics/parallel-polygon-angles/MExteriorAngleTheoremOptions.h"

#include "VnUi_MExteriorAngleTheoremOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MExteriorAngleTheoremOptions::MExteriorAngleTheoremOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MExteriorAngleTheoremOptions)
{
    // setupUi creates the widgets that m_form points to, so it has to run before any code that
    // reaches a control through m_form.
    m_form->setupUi(this);
    oneTimeInit();
}

MExteriorAngleTheoremOptions::~MExteriorAngleTheoremOptions()
{
    delete m_form;
}

void MExteriorAngleTheoremOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The exchange runs both ways: this clamp acts before the options are written to the controls,
    // the last one after they are read back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.complexity);
    DDX_Check(exchange, m_form->IDC_EXTALINES, m_options.extraLines);
    clampFields();
}

void MExteriorAngleTheoremOptions::optionsChanged()
{
    UpdateData(true);
    UpdateData(true);
    updateExamples();
}

void MExteriorAngleTheoremOptions::setEasyOptions()
{
    applyPreset({0, 0, 0});
}

void MExteriorAngleTheoremOptions::setMediumOptions()
{
    applyPreset({0, 1, 0});
}

void MExteriorAngleTheoremOptions::setHardOptions()
{
    // Values follow the option block's field order: questionType 0, complexity 2 (solve for x,
    // then find a measure), extraLines 1.
    applyPreset({0, 2, 1});
}
