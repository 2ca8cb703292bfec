/*
 * Links the form's widgets to the option block of the trapezoid questions. Construction sets
 * starting values, builds the widgets and then runs the common setup; from then on DoDataExchange
 * moves values both ways. A change refreshes the caption first and then the examples, while the
 * three presets replace only the problem kind and the question mode.
 */
#include "topics/quadrilaterals-areas/MTrapezoidsOptions.h"

#include "VnUi_MTrapezoidsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTrapezoidsOptions::MTrapezoidsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTrapezoidsOptions)
{
    // Until the generator hands over its values: angles of any trapezoid, solve for x.
    m_options = MTrapezoidsOptionBlock{0, 0, 3, 1};
    m_form->setupUi(this);
    oneTimeInit();
}

MTrapezoidsOptions::~MTrapezoidsOptions()
{
    delete m_form;
}

void MTrapezoidsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped on both sides of the exchange: before it, so that each radio group is given an index
    // it has, and after it, so that values read back lie within the table's ranges.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.useMidsegmentTerm);
    DDX_Radio(exchange, m_form->IDC_MEDIAN, m_options.problemKind);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.questionMode);
    clampFields();
}

void MTrapezoidsOptions::updateControls()
{
    // Reads the widgets first, since the caption depends on the term just chosen.
    UpdateData(true);
    m_form->IDC_MEDIAN->setText(m_options.useMidsegmentTerm ? tr("Find the length of the midsegment")
                                                            : tr("Find the length of the median"));
}

void MTrapezoidsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

// The presets leave the question type and the name of the segment as they are.
void MTrapezoidsOptions::setEasyOptions()
{
    applyPreset({m_options.questionType, m_options.useMidsegmentTerm, 0, 0});
}

void MTrapezoidsOptions::setMediumOptions()
{
    applyPreset({m_options.questionType, m_options.useMidsegmentTerm, 3, 1});
}

void MTrapezoidsOptions::setHardOptions()
{
    applyPreset({m_options.questionType, m_options.useMidsegmentTerm, 1, 2});
}
