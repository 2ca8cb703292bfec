/*
 * Connects the options form to the generator's option block. DoDataExchange moves values both ways
 * between widgets and m_options, and optionsChanged reads the widgets first, then refreshes what
 * depends on them. The three presets replace the whole block at once.
 */
#include "topics/algebra-review/MMultiStepEquationsOptions.h"

#include "VnUi_MMultiStepEquationsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MMultiStepEquationsOptions::MMultiStepEquationsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MMultiStepEquationsOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 13);
    oneTimeInit();
}

MMultiStepEquationsOptions::~MMultiStepEquationsOptions()
{
    // The form object only holds pointers to widgets; the widgets themselves belong to the dialog,
    // so Qt's parent cleanup does not free it.
    delete m_form;
}

void MMultiStepEquationsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so that the widgets are given valid values, and again after it
    // because reading them back may bring in others.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.rangeIndex);
    DDX_Radio(exchange, m_form->IDC_LEFT, m_options.variableSide);
    DDX_Radio(exchange, m_form->IDC_NODIST, m_options.complexity);
    DDX_Radio(exchange, m_form->IDC_ONESIDE, m_options.variableOnBothSides);
    DDX_Check(exchange, m_form->IDC_IDENTITYNOSOLUTION, m_options.includeSpecialSolutions);
    DDX_Radio(exchange, m_form->IDC_INTEGERS, m_options.numberFormat);
    clampFields();
}

void MMultiStepEquationsOptions::optionsChanged()
{
    // This must come first: the side buttons below depend on the value just read.
    UpdateData(true);
    const auto* set = static_cast<const MMultiStepEquationsGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("\u00B1%i", set ? set->getRange() : 13));
    const bool oneSide = m_options.variableOnBothSides == 0;
    m_form->IDC_LEFT->setEnabled(oneSide);
    m_form->IDC_RIGHT->setEnabled(oneSide);
    m_form->IDC_EITHER->setEnabled(oneSide);
    updateExamples();
}

// Presets in block order: type, size index, side, complexity, both sides, special solutions, format.
void MMultiStepEquationsOptions::setEasyOptions()
{
    // Size index 3 means r = 6; the medium preset's 5 means 8 and the hard one's 8 means 12.
    applyPreset({0, 3, 2, 0, 0, 0, 0});
}

void MMultiStepEquationsOptions::setMediumOptions()
{
    applyPreset({0, 5, 2, 1, 1, 1, 0});
}

void MMultiStepEquationsOptions::setHardOptions()
{
    applyPreset({0, 8, 2, 2, 1, 1, 0});
}
