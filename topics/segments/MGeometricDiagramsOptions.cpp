/*
 * Connects the option block to the dialog's controls and supplies three presets. A change by the
 * user goes through optionsChanged, which reads the controls, writes the adjusted options back,
 * and only then refreshes the examples.
 */
#include "topics/segments/MGeometricDiagramsOptions.h"

#include "VnUi_MGeometricDiagramsOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"

MGeometricDiagramsOptions::MGeometricDiagramsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MGeometricDiagramsOptions)
{
    // The widgets must exist before oneTimeInit runs.
    m_form->setupUi(this);
    oneTimeInit();
}

MGeometricDiagramsOptions::~MGeometricDiagramsOptions()
{
    // The form is a plain pointer owned by this class, and its full type is known only in this
    // source file.
    delete m_form;
}

void MGeometricDiagramsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The exchange runs both ways: this call puts the options in range before they are written to
    // the controls, the one at the end corrects what was just read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.piecesOfInformation);
    DDX_Check(exchange, m_form->IDC_SEGMENTS, m_options.congruentSegments);
    DDX_Check(exchange, m_form->IDC_ANGLES, m_options.congruentAngles);
    DDX_Check(exchange, m_form->IDC_PERPENDICULAR, m_options.perpendicular);
    DDX_Check(exchange, m_form->IDC_PARALLEL, m_options.parallel);
    DDX_Check(exchange, m_form->IDC_COMPOUND, m_options.allowCompound);
    DDX_Radio(exchange, m_form->IDC_STATE, m_options.complexity);
    clampFields();
}

void MGeometricDiagramsOptions::updateControls()
{
    // Reading the controls applies the rule to the options (the block's own adjustment); writing them
    // back checks the boxes it switched on.
    UpdateData(true);
    vnWriteControls(*this);
}

void MGeometricDiagramsOptions::optionsChanged()
{
    updateControls();
    // Reads once more after the write-back, so the examples are built from what the controls now
    // show.
    UpdateData(true);
    updateExamples();
}

void MGeometricDiagramsOptions::setEasyOptions()
{
    // The values are positional, here and in the other presets, so their order must match what
    // applyPreset takes.
    applyPreset({0, 0, 1, 1, 1, 1, 0, 0});
}

void MGeometricDiagramsOptions::setMediumOptions()
{
    applyPreset({0, 2, 1, 1, 1, 1, 0, 1});
}

void MGeometricDiagramsOptions::setHardOptions()
{
    applyPreset({0, 3, 1, 1, 1, 1, 1, 1});
}
