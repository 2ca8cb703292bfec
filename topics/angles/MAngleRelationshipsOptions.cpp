#include "topics/angles/MAngleRelationshipsOptions.h"

#include "VnUi_MAngleRelationshipsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

#include <cstring>

MAngleRelationshipsOptions::MAngleRelationshipsOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_form(new VnUi::Ridoreva::MAngleRelationshipsOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MAngleRelationshipsOptions::~MAngleRelationshipsOptions()
{
    delete m_form;
}

MAngleRelationshipsGenerator::Options MAngleRelationshipsOptions::options() const
{
    MAngleRelationshipsGenerator::Options o;
    std::memcpy(&o, &m_questionType, sizeof o);
    return o;
}

void MAngleRelationshipsOptions::setOptions(const MAngleRelationshipsGenerator::Options& o)
{
    static_assert(sizeof(MAngleRelationshipsGenerator::Options) == 13 * sizeof(int), "one block of 13 options");
    std::memcpy(&m_questionType, &o, sizeof o);
}

void MAngleRelationshipsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    DDX_Radio(exchange, m_form->freeResponse, m_questionType);
    DDX_Slider(exchange, m_form->numRange, m_numberRange);
    DDX_Radio(exchange, m_form->IDC_NAME, m_complexity);
    DDX_Check(exchange, m_form->IDC_SIMPLE, m_simpleDiagrams);
    DDX_Check(exchange, m_form->IDC_COMPLEMENTARY, m_useComplementary);
    DDX_Check(exchange, m_form->IDC_SUPPLEMENTARY, m_useLinearPair);
    DDX_Check(exchange, m_form->IDC_VERTICAL, m_useVertical);
    DDX_Check(exchange, m_form->IDC_ADJACENT, m_useAdjacent);
    DDX_Check(exchange, m_form->IDC_ALTINTERIOR, m_useAltInterior);
    DDX_Check(exchange, m_form->IDC_CORRESPONDING, m_useCorresponding);
    DDX_Check(exchange, m_form->IDC_ALTEXTERIOR, m_useAltExterior);
    DDX_Check(exchange, m_form->consecutiveInterior, m_useConsecutiveInterior);
    DDX_CBIndex(exchange, m_form->consecIntChoices, m_consecutiveInteriorTerm);
}

void MAngleRelationshipsOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MAngleRelationshipsGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("\u00B1%i", set ? set->getRange() : 13));
    const MAngleRelationshipsGenerator::Options o = options();
    bool any = false;
    for (int i = 0; i < 8; ++i)
        any = any || o.flags()[i];
    if (!any) {
        m_form->IDC_COMPLEMENTARY->setChecked(true);
        m_useComplementary = 1;
    }
    m_form->consecIntChoices->setEnabled(m_useConsecutiveInterior != 0);
}

void MAngleRelationshipsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MAngleRelationshipsOptions::setRelationships(int basic, int parallel)
{
    m_useComplementary = m_useLinearPair = m_useVertical = m_useAdjacent = basic;
    m_useAltInterior = m_useCorresponding = m_useAltExterior = m_useConsecutiveInterior = parallel;
    m_consecutiveInteriorTerm = 0;
}

void MAngleRelationshipsOptions::setEasyOptions()
{
    m_complexity = 0;
    m_simpleDiagrams = 1;
    setRelationships(1, 0);
}

void MAngleRelationshipsOptions::setMediumOptions()
{
    m_complexity = 1;
    m_simpleDiagrams = 0;
    setRelationships(1, 1);
}

void MAngleRelationshipsOptions::setHardOptions()
{
    m_numberRange = 2;
    m_complexity = 2;
    m_simpleDiagrams = 0;
    setRelationships(1, 1);
}
