/*
 * Moves the arc and sector settings between the controls and m_options, with a user's change read
 * back before the examples are refreshed.
 */
#include "topics/circle-measures/MArcSectorOptions.h"

#include "VnUi_MArcSectorOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MArcSectorOptions::MArcSectorOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MArcSectorOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MArcSectorOptions::~MArcSectorOptions()
{
    delete m_form;
}

void MArcSectorOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_DIAGRAM, m_options.provideText);
    DDX_Radio(exchange, m_form->IDC_NOROUND, m_options.roundAnswers);
    // Picking the button after IDC_ARC stores 1, which the generator reads as sector area, so the
    // group's button order has to match the option values.
    DDX_Radio(exchange, m_form->IDC_ARC, m_options.findSectorArea);
    clampFields();
}

void MArcSectorOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

void MArcSectorOptions::setEasyOptions()
{
    applyPreset({0, 0, 0, 1, 0});
}

// Medium and Hard are the same.
void MArcSectorOptions::setMediumOptions()
{
    applyPreset({0, 0, 0, 0, 1});
}

void MArcSectorOptions::setHardOptions()
{
    // Read in the option block's field order, these ask for a sector area left in terms of pi,
    // from a drawn figure.
    applyPreset({0, 0, 0, 0, 1});
}
