#include "topics/triangles/MCongruenceAndTrianglesOptions.h"

#include "VnUi_MCongruenceAndTrianglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MCongruenceAndTrianglesOptions::MCongruenceAndTrianglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MCongruenceAndTrianglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MCongruenceAndTrianglesOptions::~MCongruenceAndTrianglesOptions()
{
    delete m_form;
}

void MCongruenceAndTrianglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO4, m_options.diagramGiven);
    DDX_Check(exchange, m_form->IDC_COMMON, m_options.allowCommonPoints);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MCongruenceAndTrianglesOptions::updateControls()
{
    UpdateData(true);
    const bool naming = m_options.complexity == 0;
    if (!naming) {
        m_options.diagramGiven = m_options.complexity == 1 ? 1 : 2;
        m_form->IDC_RADIO4->setChecked(false);
        m_form->IDC_RADIO5->setChecked(m_options.diagramGiven == 1);
        m_form->IDC_RADIO6->setChecked(m_options.diagramGiven == 2);
    }
    m_form->IDC_RADIO4->setEnabled(naming);
    m_form->IDC_RADIO5->setEnabled(naming);
    m_form->IDC_RADIO6->setEnabled(naming);
}

void MCongruenceAndTrianglesOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MCongruenceAndTrianglesOptions::setEasyOptions()
{
    applyPreset({0, 2, 0, 0});
}

void MCongruenceAndTrianglesOptions::setMediumOptions()
{
    applyPreset({0, 2, 1, 1});
}

void MCongruenceAndTrianglesOptions::setHardOptions()
{
    applyPreset({0, 0, 1, 2});
}
