/*
 * Moves the topic's options between the dialog's controls and m_options through DoDataExchange,
 * and loads each difficulty preset as a whole block.
 */
#include "topics/trigonometry/MTrigonometryAreaOptions.h"

#include "VnUi_MTrigonometryAreaOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTrigonometryAreaOptions::MTrigonometryAreaOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTrigonometryAreaOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MTrigonometryAreaOptions::~MTrigonometryAreaOptions()
{
    delete m_form;
}

void MTrigonometryAreaOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The exchange runs in both directions, so the fields are clamped before the controls take
    // them and again after the controls have filled them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Radio(exchange, m_form->IDC_DIAGRAM, m_options.questionFormat);
    DDX_Check(exchange, m_form->IDC_UNITS, m_options.useUnits);
    DDX_Radio(exchange, m_form->IDC_SAS, m_options.problemKind);
    clampFields();
}

void MTrigonometryAreaOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MTrigonometryAreaGenerator*>(m_generator);
    // The controls were read just before, so the label follows the slider; without a generator it
    // shows 13.
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
}

void MTrigonometryAreaOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MTrigonometryAreaOptions::setEasyOptions()
{
    // The values follow the block's field order: here a size of 1, a diagram, no units and a SAS
    // triangle.
    applyPreset({0, 1, 0, 0, 0});
}

void MTrigonometryAreaOptions::setMediumOptions()
{
    applyPreset({0, 2, 0, 1, 1});
}

void MTrigonometryAreaOptions::setHardOptions()
{
    applyPreset({0, 7, 1, 1, 3});
}
