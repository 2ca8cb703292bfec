/*
 * Runs the settings dialog for centroid questions: a change is read into the option block, the
 * controls are adjusted to it, and the examples are redrawn, while presets supply a whole block.
 */
#include "topics/triangle-centres/MTriangleCentroidOptions.h"

#include "VnUi_MTriangleCentroidOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTriangleCentroidOptions::MTriangleCentroidOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTriangleCentroidOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MTriangleCentroidOptions::~MTriangleCentroidOptions()
{
    delete m_form;
}

void MTriangleCentroidOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamping before the exchange gives the controls valid values to show; the call at the end
    // limits what was read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Check(exchange, m_form->IDC_INTEGER, m_options.integerCentroid);
    DDX_Check(exchange, m_form->IDC_EASYVERTICES, m_options.easyVertices);
    DDX_Radio(exchange, m_form->IDC_CENTROID, m_options.complexity);
    clampFields();
}

void MTriangleCentroidOptions::updateControls()
{
    UpdateData(true);
    auto* set = static_cast<MTriangleCentroidGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::number(set ? set->getRange() : 0));
    // Graph problems draw at a fixed size of 8 units, so the number limit has no effect on them.
    const bool givenVertices = m_options.complexity == 1;
    m_form->rangeLabel->setEnabled(givenVertices);
    m_form->numRange->setEnabled(givenVertices);
}

void MTriangleCentroidOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MTriangleCentroidOptions::setEasyOptions()
{
    // Values are question type, size, easy vertices, whole centroid, complexity. Only hard gives
    // the vertices as coordinates, with size index 6, a limit of 20.
    applyPreset({0, 1, 1, 1, 0});
}

void MTriangleCentroidOptions::setMediumOptions()
{
    applyPreset({0, 3, 0, 0, 0});
}

void MTriangleCentroidOptions::setHardOptions()
{
    applyPreset({0, 6, 0, 0, 1});
}
