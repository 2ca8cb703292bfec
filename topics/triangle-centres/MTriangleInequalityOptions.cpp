/*
 * Connects the options form to the option block and shows the largest side length beside the size
 * slider. A change of options passes through updateControls, which reads the form and refreshes
 * that label, before the examples are redrawn.
 */
#include "topics/triangle-centres/MTriangleInequalityOptions.h"

#include "VnUi_MTriangleInequalityOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MTriangleInequalityOptions::MTriangleInequalityOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MTriangleInequalityOptions)
{
    m_form->setupUi(this);
    // Matches the ten entries of the generator's size table.
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MTriangleInequalityOptions::~MTriangleInequalityOptions()
{
    delete m_form;
}

void MTriangleInequalityOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so the controls receive valid values, and again afterwards for
    // values read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.sizeIndex);
    DDX_Radio(exchange, m_form->IDC_STATE, m_options.complexity);
    clampFields();
}

void MTriangleInequalityOptions::updateControls()
{
    // Reads the slider in before getRange is asked for the label.
    UpdateData(true);
    auto* set = static_cast<MTriangleInequalityGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::number(set ? set->getRange() : 0));
}

void MTriangleInequalityOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MTriangleInequalityOptions::setEasyOptions()
{
    // Values follow the block's order: question type, size index, complexity. Index 2 means sides
    // up to 10.
    applyPreset({0, 2, 0});
}

void MTriangleInequalityOptions::setMediumOptions()
{
    applyPreset({0, 3, 1});
}

void MTriangleInequalityOptions::setHardOptions()
{
    applyPreset({0, 7, 1});
}
