/*
 * Moves the options between m_options and the dialog's controls in both directions and loads the
 * three difficulty presets. A change of options refreshes the size label first, then reads the
 * controls again and redraws the examples. The variable and absolute value options have no control
 * in the exchange here, and the presets set both to 0.
 */
#include "topics/algebra-review/MDivideRadicalsOptions.h"

#include "VnUi_MDivideRadicalsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MDivideRadicalsOptions::MDivideRadicalsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MDivideRadicalsOptions)
{
    // The same values as the easy preset, in block order, set before oneTimeInit() runs.
    m_options = {0, 2, 0, 1, 0, 0, 0};
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 10);
    oneTimeInit();
}

MDivideRadicalsOptions::~MDivideRadicalsOptions()
{
    delete m_form;
}

void MDivideRadicalsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamping comes before the exchange for values about to be shown, and again after it for
    // values just read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.rangeIndex);
    exchangeRadioOrNone(exchange, m_form->IDC_MONOMIALMONOMIAL, m_options.complexity);
    exchangeRadioOrNone(exchange, m_form->IDC_NEVER, m_options.coefficientFrequency);
    DDX_Check(exchange, m_form->IDC_MUSTMULT, m_options.mustMultiply);
    clampFields();
}

void MDivideRadicalsOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MDivideRadicalsGenerator*>(m_generator);
    // Without a generator the label shows 13, the value getRange() also gives for an index outside
    // its table.
    m_form->rangeLabel->setText(QString::asprintf("\u00B1%i", set ? set->getRange() : 13));
}

void MDivideRadicalsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

// Presets in block order: type, size index, complexity, coefficients, variables, absolute value, multiplying.
void MDivideRadicalsOptions::setEasyOptions()
{
    applyPreset({0, 2, 0, 1, 0, 0, 0});
}

void MDivideRadicalsOptions::setMediumOptions()
{
    applyPreset({0, 4, 0, 1, 0, 0, 1});
}

void MDivideRadicalsOptions::setHardOptions()
{
    applyPreset({0, 2, 1, 1, 0, 0, 1});
}
