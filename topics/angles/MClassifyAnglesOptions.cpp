#include "topics/angles/MClassifyAnglesOptions.h"

#include "VnUi_MClassifyAnglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MClassifyAnglesOptions::MClassifyAnglesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_form(new VnUi::Ridoreva::MClassifyAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MClassifyAnglesOptions::~MClassifyAnglesOptions()
{
    delete m_form;
}

MClassifyAnglesGenerator::Options MClassifyAnglesOptions::options() const
{
    MClassifyAnglesGenerator::Options o;
    o.questionType = m_questionType;
    o.useAcute = m_useAcute;
    o.useObtuse = m_useObtuse;
    o.useRight = m_useRight;
    o.useStraight = m_useStraight;
    o.complexity = m_complexity;
    return o;
}

void MClassifyAnglesOptions::setOptions(const MClassifyAnglesGenerator::Options& o)
{
    m_questionType = o.questionType;
    m_useAcute = o.useAcute;
    m_useObtuse = o.useObtuse;
    m_useRight = o.useRight;
    m_useStraight = o.useStraight;
    m_complexity = o.complexity;
}

void MClassifyAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    setOptions(MClassifyAnglesGenerator::clamped(options()));
    DDX_Radio(exchange, m_form->freeResponse, m_questionType);
    DDX_Check(exchange, m_form->IDC_CHECK1, m_useAcute);
    DDX_Check(exchange, m_form->IDC_CHECK2, m_useObtuse);
    DDX_Check(exchange, m_form->IDC_CHECK3, m_useRight);
    DDX_Check(exchange, m_form->IDC_CHECK4, m_useStraight);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_complexity);
    setOptions(MClassifyAnglesGenerator::clamped(options()));
}

void MClassifyAnglesOptions::updateControls()
{
    const int count = m_useAcute + m_useObtuse + m_useRight + m_useStraight;
    if (count >= 2)
        return;
    const bool onlyAcute = count == 1 && m_useAcute;
    if (!m_useAcute)
        m_form->IDC_CHECK1->setChecked(true);
    if ((count == 0 || onlyAcute) && !m_useObtuse)
        m_form->IDC_CHECK2->setChecked(true);
}

void MClassifyAnglesOptions::optionsChanged()
{
    UpdateData(true);
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MClassifyAnglesOptions::setEasyOptions()
{
    setOptions({m_questionType, 1, 1, 0, 0, 0});
}

void MClassifyAnglesOptions::setMediumOptions()
{
    setOptions({m_questionType, 1, 1, 1, 1, 1});
}

void MClassifyAnglesOptions::setHardOptions()
{
    setOptions({m_questionType, 1, 1, 1, 1, 2});
}
