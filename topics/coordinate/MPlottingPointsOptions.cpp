/*
 * Carries the choices of the plotting dialog between its widgets and m_options and holds back
 * combinations that do not fit together. A change runs optionsChanged, which lets updateControls
 * force and disable dependent controls, reads the widgets once more and then refreshes the
 * examples. The three presets hand a whole option block to applyPreset.
 */
#include "topics/coordinate/MPlottingPointsOptions.h"

#include "VnUi_MPlottingPointsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MPlottingPointsOptions::MPlottingPointsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MPlottingPointsOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MPlottingPointsOptions::~MPlottingPointsOptions()
{
    delete m_form;
}

void MPlottingPointsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The same exchange code serves both directions, so the fields are clamped before the widgets
    // see them and again after the widgets are read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_FIVEUNITS, m_options.range);
    DDX_Radio(exchange, m_form->IDC_ONE, m_options.numPoints);
    DDX_Check(exchange, m_form->IDC_GIVEGRAPH, m_options.provideGraph);
    DDX_Check(exchange, m_form->IDC_FIRSTQUADRANTONLY, m_options.firstQuadrantOnly);
    DDX_Radio(exchange, m_form->IDC_STATEQUADRANT, m_options.complexity);
    clampFields();
}

void MPlottingPointsOptions::updateControls()
{
    UpdateData(true);
    const bool multipleChoice = m_options.questionType == 1;
    if (multipleChoice) {
        // Field and buttons change together: index 0 is IDC_ONE, and a later UpdateData reads the
        // buttons again, so a field set alone would be overwritten.
        m_options.numPoints = 0;
        m_form->IDC_ONE->setChecked(true);
        m_form->IDC_THREE->setChecked(false);
        m_form->IDC_FIVE->setChecked(false);
        m_form->IDC_TEN->setChecked(false);
    }
    m_form->IDC_NUMBERSTATIC->setEnabled(!multipleChoice);
    m_form->IDC_ONE->setEnabled(!multipleChoice);
    m_form->IDC_THREE->setEnabled(!multipleChoice);
    m_form->IDC_FIVE->setEnabled(!multipleChoice);
    m_form->IDC_TEN->setEnabled(!multipleChoice);

    if (m_options.complexity == 0) {
        m_options.firstQuadrantOnly = 0;
        m_form->IDC_FIRSTQUADRANTONLY->setChecked(false);
    }
    m_form->IDC_FIRSTQUADRANTONLY->setEnabled(m_options.complexity != 0);

    if (m_options.complexity == 2) {
        m_options.provideGraph = 1;
        m_form->IDC_GIVEGRAPH->setChecked(true);
    }
    m_form->IDC_GIVEGRAPH->setEnabled(m_options.complexity != 2);
}

void MPlottingPointsOptions::optionsChanged()
{
    updateControls();
    // Picks up what updateControls has just forced on the widgets before the examples are
    // refreshed.
    UpdateData(true);
    updateExamples();
}

void MPlottingPointsOptions::setEasyOptions()
{
    applyPreset({0, 0, 0, 0, 0, 0});
}

void MPlottingPointsOptions::setMediumOptions()
{
    applyPreset({0, 1, 2, 1, 0, 1});
}

void MPlottingPointsOptions::setHardOptions()
{
    applyPreset({0, 2, 3, 1, 0, 2});
}
