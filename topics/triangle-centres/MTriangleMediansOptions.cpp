/*
 * Couples the dialog's controls to the option block. A changed control is read back into the
 * fields, and then the range label and the examples are refreshed, in that order.
 */
#include "topics/triangle-centres/MTriangleMediansOptions.h"

#include "VnUi_MTriangleMediansOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTriangleMediansOptions::MTriangleMediansOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTriangleMediansOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MTriangleMediansOptions::~MTriangleMediansOptions()
{
    delete m_form;
}

void MTriangleMediansOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The exchange runs in both directions, so the fields are clamped before they reach the
    // controls and again after they may have been read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.sizeIndex);
    DDX_Radio(exchange, m_form->IDC_SIDE, m_options.segmentKind);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.complexity);
    clampFields();
}

void MTriangleMediansOptions::updateControls()
{
    UpdateData(true);
    auto* set = static_cast<MTriangleMediansGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::number(set ? set->getRange() : 0));
}

void MTriangleMediansOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MTriangleMediansOptions::setEasyOptions()
{
    // The values follow the field order of the block: free response, size index 1, sides, numeric.
    applyPreset({0, 1, 0, 0});
}

void MTriangleMediansOptions::setMediumOptions()
{
    applyPreset({0, 3, 2, 1});
}

void MTriangleMediansOptions::setHardOptions()
{
    applyPreset({0, 6, 2, 2});
}
