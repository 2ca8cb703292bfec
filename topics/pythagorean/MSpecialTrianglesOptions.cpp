/*
 * Moves the "Special Triangles" settings between the dialog's controls and m_options and fills in
 * the three difficulty presets. A changed option goes through optionsChanged, which refreshes the
 * range label before it updates the examples.
 */
#include "topics/pythagorean/MSpecialTrianglesOptions.h"

#include "VnUi_MSpecialTrianglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSpecialTrianglesOptions::MSpecialTrianglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSpecialTrianglesOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MSpecialTrianglesOptions::~MSpecialTrianglesOptions()
{
    // The form only holds pointers to the widgets and is no QObject, so Qt's parent ownership does
    // not free it.
    delete m_form;
}

void MSpecialTrianglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MSpecialTrianglesOptions::updateControls()
{
    UpdateData(true);
    // The cast is unchecked: m_generator has to be null or a MSpecialTrianglesGenerator, its
    // presets included. With null the label falls back to 13.
    const auto* set = static_cast<const MSpecialTrianglesGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
}

void MSpecialTrianglesOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MSpecialTrianglesOptions::setEasyOptions()
{
    // Values follow the block's field order: question type 0, size position 1, 45-45-90 triangles
    // only.
    applyPreset({0, 1, 0});
}

void MSpecialTrianglesOptions::setMediumOptions()
{
    applyPreset({0, 3, 2});
}

void MSpecialTrianglesOptions::setHardOptions()
{
    applyPreset({0, 9, 2});
}
