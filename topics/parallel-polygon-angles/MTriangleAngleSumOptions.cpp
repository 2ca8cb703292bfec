/*
 * Moves the three triangle options and the question quantity between the dialog's widgets and its
 * fields. The constructor builds the widgets that the exchange then uses, a change reads them back
 * before the examples are updated, and the presets replace the option block as a whole.
 */
#include "topics/parallel-polygon-angles/MTriangleAngleSumOptions.h"

#include "VnUi_MTriangleAngleSumOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTriangleAngleSumOptions::MTriangleAngleSumOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTriangleAngleSumOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MTriangleAngleSumOptions::~MTriangleAngleSumOptions()
{
    delete m_form;
}

void MTriangleAngleSumOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Runs before the option fields reach the widgets, and again below once they may have been
    // read back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_OUTSIDEANGLES, m_options.outsideAngles);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MTriangleAngleSumOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

void MTriangleAngleSumOptions::setEasyOptions()
{
    applyPreset({0, 0, 0});
}

void MTriangleAngleSumOptions::setMediumOptions()
{
    applyPreset({0, 0, 1});
}

void MTriangleAngleSumOptions::setHardOptions()
{
    // Values follow the block's field order: question type 0, outside angles on, complexity 2.
    applyPreset({0, 1, 2});
}
