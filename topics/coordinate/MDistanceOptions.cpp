/*
 * Moves the options of the distance questions between the form's controls and m_options and keeps
 * their combinations consistent. DoDataExchange carries the values both ways, with the radical
 * format as a special case because no button stands for it. updateControls reads the controls,
 * forces what graph mode and decimal coordinates require and disables what they settle;
 * optionsChanged runs it before the examples are refreshed.
 */
#include "topics/coordinate/MDistanceOptions.h"

#include "VnUi_MDistanceOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/CDataExchange.h"
#include "dialogs/exchange/MDataExchange.h"

#include <QtWidgets/QButtonGroup>
#include <QtWidgets/QRadioButton>

MDistanceOptions::MDistanceOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MDistanceOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 10);
    oneTimeInit();
}

MDistanceOptions::~MDistanceOptions()
{
    delete m_form;
}

void MDistanceOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.range);
    DDX_Radio(exchange, m_form->IDC_INTEGERS, m_options.numberFormat);
    if (!exchange->m_bSaveAndValidate && m_options.numberFormat == radicalFormat)
        clearNumberFormatButtons();
    DDX_Radio(exchange, m_form->IDC_EXACT, m_options.answerForm);
    DDX_Radio(exchange, m_form->IDC_ORDEREDPAIRS, m_options.complexity);
    clampFields();
}

void MDistanceOptions::clearNumberFormatButtons()
{
    auto* integers = qobject_cast<QRadioButton*>(m_form->IDC_INTEGERS->boundWidget());
    QButtonGroup* group = integers ? integers->group() : nullptr;
    // An exclusive group refuses to uncheck its last checked button.
    if (group)
        group->setExclusive(false);
    m_form->IDC_INTEGERS->setChecked(false);
    m_form->IDC_FRACTION->setChecked(false);
    m_form->IDC_DECIMALS->setChecked(false);
    if (group)
        group->setExclusive(true);
}

void MDistanceOptions::updateControls()
{
    UpdateData(true);
    auto* set = static_cast<MDistanceGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString("±%1").arg(set ? set->getRange() : 0));
    const bool graph = m_options.complexity == 1;
    if (graph) {
        // Field and buttons change together, so the next read of the controls gives 0 again and
        // not the format chosen before the graph.
        m_options.numberFormat = 0;
        m_form->IDC_INTEGERS->setChecked(true);
        m_form->IDC_FRACTION->setChecked(false);
        m_form->IDC_DECIMALS->setChecked(false);
    }
    m_form->rangeLabel->setEnabled(!graph);
    m_form->numRange->setEnabled(!graph);
    m_form->IDC_INTEGERS->setEnabled(!graph);
    m_form->IDC_FRACTION->setEnabled(!graph);
    m_form->IDC_DECIMALS->setEnabled(!graph);
    // Graph mode has already set the format to 0, so this runs only for decimal coordinates of
    // ordered pairs. The controls are then rewritten to show the forced rounding.
    if (m_options.numberFormat == 2) {
        m_options.answerForm = 1;
        vnWriteControls(*this);
    }
    m_form->IDC_EXACT->setEnabled(m_options.numberFormat != 2);
    m_form->IDC_DECIMAL->setEnabled(m_options.numberFormat != 2);
}

void MDistanceOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MDistanceOptions::setEasyOptions()
{
    // In block order: question type 0, range index 2, integers, rounded to the nearest tenth, a
    // segment on a graph.
    applyPreset({0, 2, 0, 1, 1});
}

void MDistanceOptions::setMediumOptions()
{
    applyPreset({0, 3, 2, 0, 0});
}

void MDistanceOptions::setHardOptions()
{
    applyPreset({0, 2, 1, 0, 0});
}
