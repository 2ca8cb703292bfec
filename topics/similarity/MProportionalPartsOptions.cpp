/*
 * Ties the option fields of the topic to the controls of its dialog, in both directions, through
 * DoDataExchange. A change goes through optionsChanged, which reads the controls, refreshes the
 * range text and then updates the examples; the three presets go through applyPreset instead.
 */
#include "topics/similarity/MProportionalPartsOptions.h"

#include "VnUi_MProportionalPartsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MProportionalPartsOptions::MProportionalPartsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MProportionalPartsOptions)
{
    // The controls exist only after setupUi, so the slider range has to follow it.
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MProportionalPartsOptions::~MProportionalPartsOptions()
{
    delete m_form;
}

void MProportionalPartsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamping before the exchange keeps bad stored values out of the controls; clamping again
    // afterwards covers what was read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.sizeIndex);
    DDX_Check(exchange, m_form->IDC_CHECK1, m_options.useParallelSegment);
    DDX_Check(exchange, m_form->IDC_CHECK2, m_options.useParallelLines);
    DDX_Check(exchange, m_form->IDC_CHECK3, m_options.useAngleBisector);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MProportionalPartsOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MProportionalPartsGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
    // Reading the controls already brought back the first kind when none was left; show it.
    if (m_options.useParallelSegment)
        m_form->IDC_CHECK1->setChecked(true);
}

void MProportionalPartsOptions::optionsChanged()
{
    updateControls();
    // updateControls may have ticked a box again, so the controls are read once more before the
    // examples are made.
    UpdateData(true);
    updateExamples();
}

void MProportionalPartsOptions::setEasyOptions()
{
    applyPreset({0, 1, 0, 0, 1, 0});
}

void MProportionalPartsOptions::setMediumOptions()
{
    applyPreset({0, 2, 1, 1, 1, 0});
}

void MProportionalPartsOptions::setHardOptions()
{
    applyPreset({0, 4, 1, 1, 0, 1});
}
