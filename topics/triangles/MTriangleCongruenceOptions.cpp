/*
 * Moves the option values between the dialog's controls and m_options, and holds three presets.
 * DoDataExchange serves both directions and keeps the values within their rules through
 * clampFields. A change runs through optionsChanged, which reads the controls, lets updateControls
 * put the SSS box right, reads again and then refreshes the examples.
 */
#include "topics/triangles/MTriangleCongruenceOptions.h"

#include "VnUi_MTriangleCongruenceOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTriangleCongruenceOptions::MTriangleCongruenceOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTriangleCongruenceOptions)
{
    // DoDataExchange dereferences these widgets, so they must exist before any exchange runs.
    m_form->setupUi(this);
    oneTimeInit();
}

MTriangleCongruenceOptions::~MTriangleCongruenceOptions()
{
    delete m_form;
}

void MTriangleCongruenceOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamps the values before a write fills the controls; the call at the end clamps what a read
    // has just brought in.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_SSS, m_options.includeSSS);
    DDX_Check(exchange, m_form->IDC_SAS, m_options.includeSAS);
    DDX_Check(exchange, m_form->IDC_AAS, m_options.includeAAS);
    DDX_Check(exchange, m_form->IDC_ASA, m_options.includeASA);
    DDX_Check(exchange, m_form->IDC_HL, m_options.includeHL);
    DDX_Check(exchange, m_form->IDC_LL, m_options.includeLL);
    DDX_Check(exchange, m_form->IDC_HA, m_options.includeHA);
    DDX_Check(exchange, m_form->IDC_LA, m_options.includeLA);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.problemMode);
    clampFields();
}

void MTriangleCongruenceOptions::updateControls()
{
    // Clamping on the read has already turned SSS back on; the box follows it.
    if (m_options.includeSSS && !m_form->IDC_SSS->isChecked())
        m_form->IDC_SSS->setChecked(true);
}

void MTriangleCongruenceOptions::optionsChanged()
{
    UpdateData(true);
    updateControls();
    // Takes in the box updateControls may have checked, before the examples are refreshed.
    UpdateData(true);
    updateExamples();
}

void MTriangleCongruenceOptions::setEasyOptions()
{
    applyPreset({0, 1, 1, 1, 1, 0, 0, 0, 0, 0});
}

void MTriangleCongruenceOptions::setMediumOptions()
{
    // Against easy, the four zeros in the middle become 1; the last value turns 1 only in hard.
    applyPreset({0, 1, 1, 1, 1, 1, 1, 1, 1, 0});
}

void MTriangleCongruenceOptions::setHardOptions()
{
    applyPreset({0, 1, 1, 1, 1, 1, 1, 1, 1, 1});
}
