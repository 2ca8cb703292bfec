/*
 * Connects the controls of the options dialog to the option fields. DoDataExchange() moves values
 * between the two, and updateControls() then adjusts the widgets that depend on other choices.
 * optionsChanged() runs both before it refreshes the examples.
 */
#include "topics/similarity/MSimilarPolygonsOptions.h"

#include "VnUi_MSimilarPolygonsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSimilarPolygonsOptions::MSimilarPolygonsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSimilarPolygonsOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MSimilarPolygonsOptions::~MSimilarPolygonsOptions()
{
    delete m_form;
}

void MSimilarPolygonsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The fields are clamped before the exchange so that the controls are never loaded with an
    // out-of-range value, and again afterwards for what was read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Check(exchange, m_form->IDC_SAME, m_options.sameOrientation);
    DDX_Check(exchange, m_form->IDC_GIVESCALE, m_options.provideScaleFactor);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MSimilarPolygonsOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MSimilarPolygonsGenerator*>(m_generator);
    // Without a generator the label falls back to 13.
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
    // Reading the controls already cleared the stated scale factor where it is asked or meaningless.
    const bool scaleMayBeGiven = m_options.complexity >= 2;
    if (!scaleMayBeGiven)
        m_form->IDC_GIVESCALE->setChecked(false);
    m_form->IDC_GIVESCALE->setEnabled(scaleMayBeGiven);
}

void MSimilarPolygonsOptions::optionsChanged()
{
    updateControls();
    // The second read picks up the check box that updateControls() may just have cleared.
    UpdateData(true);
    updateExamples();
}

void MSimilarPolygonsOptions::setEasyOptions()
{
    applyPreset({0, 1, 1, 0, 0});
}

void MSimilarPolygonsOptions::setMediumOptions()
{
    applyPreset({0, 3, 1, 0, 2});
}

void MSimilarPolygonsOptions::setHardOptions()
{
    applyPreset({0, 6, 0, 1, 3});
}
