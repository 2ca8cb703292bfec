/*
 * Carries the midsegment options between the dialog's widgets and m_options in both directions,
 * and enables the number controls only for kinds of problem that use numbers. A change reads the
 * widgets, adjusts them, reads them again and then refreshes the examples.
 */
#include "topics/triangle-centres/MMidsegmentTriangleOptions.h"

#include "VnUi_MMidsegmentTriangleOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MMidsegmentTriangleOptions::MMidsegmentTriangleOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MMidsegmentTriangleOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MMidsegmentTriangleOptions::~MMidsegmentTriangleOptions()
{
    delete m_form;
}

void MMidsegmentTriangleOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so that widgets are loaded from values in range, and again after
    // it for what was read back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Radio(exchange, m_form->IDC_PARALLEL, m_options.complexity);
    DDX_Check(exchange, m_form->IDC_EXTRA, m_options.extraInfo);
    clampFields();
}

void MMidsegmentTriangleOptions::updateControls()
{
    UpdateData(true);
    auto* set = static_cast<MMidsegmentTriangleGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::number(set ? set->getRange() : 0));
    const bool usesNumbers = m_options.complexity != 0;
    // Field and check box are cleared together: the next UpdateData(true) reads the box again and
    // would bring a stale 1 back.
    if (!usesNumbers) {
        m_options.extraInfo = 0;
        m_form->IDC_EXTRA->setChecked(false);
    }
    m_form->IDC_EXTRA->setEnabled(usesNumbers);
    m_form->rangeLabel->setEnabled(usesNumbers);
    m_form->numRange->setEnabled(usesNumbers);
}

void MMidsegmentTriangleOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MMidsegmentTriangleOptions::setEasyOptions()
{
    applyPreset({0, 0, 0, 0});
}

void MMidsegmentTriangleOptions::setMediumOptions()
{
    applyPreset({0, 3, 2, 0});
}

void MMidsegmentTriangleOptions::setHardOptions()
{
    // In block order: question type 0, last size index 9, a length after solving for x (3), extra
    // lengths on (1).
    applyPreset({0, 9, 3, 1});
}
