/*
 * Ties the controls of the arc-naming dialog to m_options and supplies three presets.
 * DoDataExchange moves values in either direction, and a change passes through updateControls
 * first, so the controls show the corrected options before the examples are refreshed.
 */
#include "topics/circle-measures/MNameArcsCentralAnglesOptions.h"

#include "VnUi_MNameArcsCentralAnglesOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"

MNameArcsCentralAnglesOptions::MNameArcsCentralAnglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MNameArcsCentralAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MNameArcsCentralAnglesOptions::~MNameArcsCentralAnglesOptions()
{
    delete m_form;
}

void MNameArcsCentralAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Brings the fields into range before the radio and check exchanges use them; the second call,
    // after them, applies the rule across fields to what was just read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_NUMBERS, m_options.angleNaming);
    DDX_Check(exchange, m_form->IDC_TWO, m_options.twoRadii);
    DDX_Check(exchange, m_form->IDC_THREE, m_options.threeRadii);
    DDX_Check(exchange, m_form->IDC_FOUR, m_options.fourRadii);
    DDX_Check(exchange, m_form->IDC_FIVE, m_options.fiveRadii);
    DDX_Check(exchange, m_form->IDC_MAJOR, m_options.includeMajorArcs);
    DDX_Radio(exchange, m_form->IDC_ARC, m_options.complexity);
    clampFields();
}

void MNameArcsCentralAnglesOptions::updateControls()
{
    // Reading the controls applies the rule (clampFields); writing them back checks "2" when it acted.
    UpdateData(true);
    vnWriteControls(*this);
}

void MNameArcsCentralAnglesOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MNameArcsCentralAnglesOptions::setEasyOptions()
{
    applyPreset({0, 0, 1, 0, 0, 0, 0, 0});
}

void MNameArcsCentralAnglesOptions::setMediumOptions()
{
    // The values follow the block's table order: free response, naming by number, three or four
    // radii, major arcs included, and questions in either direction.
    applyPreset({0, 0, 0, 1, 1, 0, 1, 2});
}

void MNameArcsCentralAnglesOptions::setHardOptions()
{
    applyPreset({0, 1, 0, 0, 0, 1, 1, 2});
}
