/*
 * Carries the "Area of Regular Polygons" settings between the dialog's controls and m_options, and
 * supplies the easy, medium and hard presets. Each change reads the controls and then updates the
 * examples.
 */
#include "topics/quadrilaterals-areas/MAreaRegularPolygonsOptions.h"

#include "VnUi_MAreaRegularPolygonsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MAreaRegularPolygonsOptions::MAreaRegularPolygonsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MAreaRegularPolygonsOptions)
{
    // Has to come first: it creates the widgets that the data exchange works on.
    m_form->setupUi(this);
    oneTimeInit();
}

MAreaRegularPolygonsOptions::~MAreaRegularPolygonsOptions()
{
    delete m_form;
}

void MAreaRegularPolygonsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The exchange runs in both directions: this clamp covers values about to be shown, the one at
    // the end values just read from the controls.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.descriptionFlag);
    DDX_Radio(exchange, m_form->IDC_RADIO3, m_options.exactFlag);
    DDX_Radio(exchange, m_form->IDC_RADIO5, m_options.givenKind);
    clampFields();
}

void MAreaRegularPolygonsOptions::updateControls()
{
    UpdateData(true);
}

void MAreaRegularPolygonsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MAreaRegularPolygonsOptions::setEasyOptions()
{
    applyPreset({0, 0, 0, 0});
}

void MAreaRegularPolygonsOptions::setMediumOptions()
{
    applyPreset({0, 1, 0, 0});
}

void MAreaRegularPolygonsOptions::setHardOptions()
{
    // In field order: question type 0, described in words, exact answer, radius given.
    applyPreset({0, 1, 1, 3});
}
