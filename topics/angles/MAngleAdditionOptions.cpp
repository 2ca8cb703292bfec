#include "topics/angles/MAngleAdditionOptions.h"

#include "VnUi_MAngleAdditionOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MAngleAdditionOptions::MAngleAdditionOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_form(new VnUi::Ridoreva::MAngleAdditionOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MAngleAdditionOptions::~MAngleAdditionOptions()
{
    delete m_form;
}

MAngleAdditionGenerator::Options MAngleAdditionOptions::options() const
{
    return {m_questionType, m_complexity};
}

void MAngleAdditionOptions::setOptions(const MAngleAdditionGenerator::Options& o)
{
    m_questionType = o.questionType;
    m_complexity = o.complexity;
}

void MAngleAdditionOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    setOptions(MAngleAdditionGenerator::clamped(options()));
    DDX_Radio(exchange, m_form->freeResponse, m_questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_complexity);
    setOptions(MAngleAdditionGenerator::clamped(options()));
}

void MAngleAdditionOptions::updateControls()
{
    UpdateData(true);
}

void MAngleAdditionOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

void MAngleAdditionOptions::setEasyOptions()
{
    m_complexity = 0;
}

void MAngleAdditionOptions::setMediumOptions()
{
    m_complexity = 1;
}

void MAngleAdditionOptions::setHardOptions()
{
    m_complexity = 2;
}
