/*
 * Carries the angle relationship options between the form's widgets and m_options, with one
 * exchange routine for both directions. A change runs updateControls, which reads the widgets,
 * refreshes the range label and restores a relationship if none is ticked; a second read then
 * precedes the new examples. The presets write m_options only.
 */
#include "topics/angles/MAngleRelationshipsOptions.h"

#include "VnUi_MAngleRelationshipsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

#include <cstring>

MAngleRelationshipsOptions::MAngleRelationshipsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MAngleRelationshipsOptions)
{
    m_form->setupUi(this);
    // Same 0 to 9 limits as numberRange in the option table.
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MAngleRelationshipsOptions::~MAngleRelationshipsOptions()
{
    delete m_form;
}

void MAngleRelationshipsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberRange);
    DDX_Radio(exchange, m_form->IDC_NAME, m_options.complexity);
    DDX_Check(exchange, m_form->IDC_SIMPLE, m_options.simpleDiagrams);
    DDX_Check(exchange, m_form->IDC_COMPLEMENTARY, m_options.useComplementary);
    DDX_Check(exchange, m_form->IDC_SUPPLEMENTARY, m_options.useLinearPair);
    DDX_Check(exchange, m_form->IDC_VERTICAL, m_options.useVertical);
    DDX_Check(exchange, m_form->IDC_ADJACENT, m_options.useAdjacent);
    DDX_Check(exchange, m_form->IDC_ALTINTERIOR, m_options.useAltInterior);
    DDX_Check(exchange, m_form->IDC_CORRESPONDING, m_options.useCorresponding);
    DDX_Check(exchange, m_form->IDC_ALTEXTERIOR, m_options.useAltExterior);
    DDX_Check(exchange, m_form->consecutiveInterior, m_options.useConsecutiveInterior);
    DDX_CBIndex(exchange, m_form->consecIntChoices, m_options.consecutiveInteriorTerm);
}

void MAngleRelationshipsOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MAngleRelationshipsGenerator*>(m_generator);
    // Without a set the label falls back to 13; with one, the cast relies on the dialog being
    // attached to an MAngleRelationshipsGenerator.
    m_form->rangeLabel->setText(QString::asprintf("\u00B1%i", set ? set->getRange() : 13));
    const MAngleRelationshipsGenerator::Options o = options();
    bool any = false;
    // flags() starts at useComplementary, so indexes 0 to 7 follow the block's declaration order
    // up to useConsecutiveInterior; a field inserted among them would shift the test.
    for (int i = 0; i < 8; ++i)
        any = any || o.flags()[i];
    if (!any) {
        m_form->IDC_COMPLEMENTARY->setChecked(true);
        m_options.useComplementary = 1;
    }
    m_form->consecIntChoices->setEnabled(m_options.useConsecutiveInterior != 0);
}

void MAngleRelationshipsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

// The first value goes to the first four flags and the second to the last four, so (1, 0) leaves
// out every parallel-line relationship. The term choice returns to 0 each time.
void MAngleRelationshipsOptions::setRelationships(int basic, int parallel)
{
    m_options.useComplementary = m_options.useLinearPair = m_options.useVertical = m_options.useAdjacent =
        basic;
    m_options.useAltInterior = m_options.useCorresponding = m_options.useAltExterior =
        m_options.useConsecutiveInterior = parallel;
    m_options.consecutiveInteriorTerm = 0;
}

void MAngleRelationshipsOptions::setEasyOptions()
{
    m_options.complexity = 0;
    m_options.simpleDiagrams = 1;
    setRelationships(1, 0);
}

void MAngleRelationshipsOptions::setMediumOptions()
{
    m_options.complexity = 1;
    m_options.simpleDiagrams = 0;
    setRelationships(1, 1);
}

// Only this preset resets numberRange; the other two keep the current value, and none of the three
// touches questionType.
void MAngleRelationshipsOptions::setHardOptions()
{
    m_options.numberRange = 2;
    m_options.complexity = 2;
    m_options.simpleDiagrams = 0;
    setRelationships(1, 1);
}
