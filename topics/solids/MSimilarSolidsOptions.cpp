/*
 * Connects the dialog's controls to the option block and offers three preset levels.
 * DoDataExchange is the one place where controls and fields meet, so UpdateData must run before
 * code here relies on a field the user may have changed.
 */
#include "topics/solids/MSimilarSolidsOptions.h"

#include "VnUi_MSimilarSolidsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSimilarSolidsOptions::MSimilarSolidsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSimilarSolidsOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MSimilarSolidsOptions::~MSimilarSolidsOptions()
{
    delete m_form;
}

void MSimilarSolidsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_SCALEFACTOR, m_options.terminology);
    DDX_Radio(exchange, m_form->IDC_COLON, m_options.ratioFormat);
    DDX_Check(exchange, m_form->IDC_USEPI, m_options.usePi);
    DDX_Radio(exchange, m_form->IDC_STATE, m_options.complexity);
    DDX_Check(exchange, m_form->IDC_STATEFACTOR, m_options.stateScaleFactor);
    clampFields();
}

void MSimilarSolidsOptions::updateControls()
{
    // Reads the controls first, since the box's state depends on the complexity just chosen.
    UpdateData(true);
    m_form->IDC_STATEFACTOR->setEnabled(m_options.complexity == 0);
}

void MSimilarSolidsOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MSimilarSolidsOptions::applyLevel(int complexity)
{
    // Starting from the current options keeps the question type, which no level sets; the other
    // fields written below are replaced, and only the complexity differs between levels.
    MSimilarSolidsOptionBlock preset = m_options;
    preset.terminology = 0;
    preset.ratioFormat = 0;
    preset.usePi = 1;
    preset.complexity = complexity;
    preset.stateScaleFactor = 0;
    applyPreset(preset);
}

void MSimilarSolidsOptions::setEasyOptions()
{
    applyLevel(0);
}

void MSimilarSolidsOptions::setMediumOptions()
{
    applyLevel(4);
}

void MSimilarSolidsOptions::setHardOptions()
{
    applyLevel(6);
}
