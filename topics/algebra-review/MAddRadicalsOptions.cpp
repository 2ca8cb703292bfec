/*
 * Moves the option values between the dialog's widgets and the option block, and shows the size
 * that the slider index stands for. A change runs through updateControls, which reads the widgets
 * before it writes the label, and then refreshes the examples.
 */
#include "topics/algebra-review/MAddRadicalsOptions.h"

#include "VnUi_MAddRadicalsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MAddRadicalsOptions::MAddRadicalsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MAddRadicalsOptions)
{
    m_options = {0, 4, 1, 1, 0};
    m_form->setupUi(this);
    // Indices 0 to 10 match the generator's eleven-entry size table.
    m_form->numRange->setRangeF(0, 10);
    oneTimeInit();
}

MAddRadicalsOptions::~MAddRadicalsOptions()
{
    delete m_form;
}

void MAddRadicalsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange for values going to the widgets, and again after it for values
    // read back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.rangeIndex);
    DDX_Radio(exchange, m_form->IDC_2, m_options.complexity);
    DDX_Check(exchange, m_form->IDC_HAVECOEF, m_options.haveCoefficients);
    DDX_Check(exchange, m_form->IDC_LIKETERMS, m_options.likeRadicals);
    clampFields();
}

void MAddRadicalsOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MAddRadicalsGenerator*>(m_generator);
    // Index 4 shows ±6; without a generator the label falls back to 13, the generator's own size
    // outside its table.
    m_form->rangeLabel->setText(QString::asprintf("\u00B1%i", set ? set->getRange() : 13));
}

void MAddRadicalsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

// Presets in block order: type, size index, complexity, coefficients, like radicals.
void MAddRadicalsOptions::setEasyOptions()
{
    // Index 6 is size 10: two terms, like at once.
    applyPreset({0, 6, 0, 1, 1});
}

void MAddRadicalsOptions::setMediumOptions()
{
    applyPreset({0, 4, 1, 1, 0});
}

void MAddRadicalsOptions::setHardOptions()
{
    // Index 5 is size 8, below the easy preset's 10; the difficulty comes from four terms that may
    // need simplifying first.
    applyPreset({0, 5, 2, 1, 0});
}
