/*
 * Connects the dialog's widgets with the option block: DoDataExchange moves the values,
 * updateControls shows the largest number and enables the boxes that suit the problem type, and
 * the presets replace the whole block. After a change, optionsChanged reads the widgets before it
 * refreshes the examples.
 */
#include "topics/similarity/MSimilarTrianglesOptions.h"

#include "VnUi_MSimilarTrianglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSimilarTrianglesOptions::MSimilarTrianglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSimilarTrianglesOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MSimilarTrianglesOptions::~MSimilarTrianglesOptions()
{
    delete m_form;
}

void MSimilarTrianglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so that the widgets receive values within range, and again after
    // it because the exchange may have read new ones.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.sizeIndex);
    DDX_Check(exchange, m_form->IDC_ALLOWOVERLAP, m_options.allowOverlap);
    DDX_Radio(exchange, m_form->IDC_SIMILAR, m_options.problemType);
    DDX_Check(exchange, m_form->IDC_REASON, m_options.stateReason);
    DDX_Check(exchange, m_form->IDC_STATEMENT, m_options.completeStatement);
    DDX_Check(exchange, m_form->IDC_HARDER, m_options.unknownInTwoPlaces);
    clampFields();
}

void MSimilarTrianglesOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MSimilarTrianglesGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
    // A disabled box keeps its value.
    const bool test = m_options.problemType == 0;
    m_form->IDC_REASON->setEnabled(test);
    m_form->IDC_STATEMENT->setEnabled(test);
    // The unknown can move to the remainder or the whole only in a nested figure that asks for a
    // length or x.
    m_form->IDC_HARDER->setEnabled(!test && m_options.allowOverlap != 0);
}

void MSimilarTrianglesOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MSimilarTrianglesOptions::setEasyOptions()
{
    // The values follow the member order of the option block: size position 2, no overlap, and a
    // similarity test without reason or statement.
    applyPreset({0, 2, 0, 0, 0, 0, 0});
}

void MSimilarTrianglesOptions::setMediumOptions()
{
    applyPreset({0, 4, 1, 1, 1, 1, 1});
}

void MSimilarTrianglesOptions::setHardOptions()
{
    applyPreset({0, 8, 1, 2, 0, 0, 1});
}
