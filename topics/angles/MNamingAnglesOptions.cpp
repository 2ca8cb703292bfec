#include "topics/angles/MNamingAnglesOptions.h"

#include "VnUi_MNamingAnglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MNamingAnglesOptions::MNamingAnglesOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_form(new VnUi::Ridoreva::MNamingAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MNamingAnglesOptions::~MNamingAnglesOptions()
{
    delete m_form;
}

MNamingAnglesGenerator::Options MNamingAnglesOptions::options() const
{
    return {m_questionType, m_includeFourSides, m_complexity};
}

void MNamingAnglesOptions::setOptions(const MNamingAnglesGenerator::Options& o)
{
    m_questionType = o.questionType;
    m_includeFourSides = o.includeFourSides;
    m_complexity = o.complexity;
}

void MNamingAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    setOptions(MNamingAnglesGenerator::clamped(options()));
    DDX_Radio(exchange, m_form->freeResponse, m_questionType);
    DDX_Check(exchange, m_form->IDC_FOUR, m_includeFourSides);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_complexity);
    setOptions(MNamingAnglesGenerator::clamped(options()));
}

void MNamingAnglesOptions::applyFourSidesRule()
{
    const bool nameAll = m_complexity == 2;
    if (!nameAll)
        m_form->IDC_FOUR->setChecked(false);
    m_form->IDC_FOUR->setEnabled(nameAll);
}

void MNamingAnglesOptions::updateControls()
{
    UpdateData(true);
    applyFourSidesRule();
}

void MNamingAnglesOptions::optionsChanged()
{
    UpdateData(true);
    applyFourSidesRule();
    UpdateData(true);
    updateExamples();
}

void MNamingAnglesOptions::setEasyOptions()
{
    m_includeFourSides = 0;
    m_complexity = 0;
}

void MNamingAnglesOptions::setMediumOptions()
{
    m_includeFourSides = 0;
    m_complexity = 1;
}

void MNamingAnglesOptions::setHardOptions()
{
    m_includeFourSides = 1;
    m_complexity = 2;
}
