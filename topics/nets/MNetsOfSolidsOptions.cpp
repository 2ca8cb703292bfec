/*
 * Moves the options between the dialog's controls and m_options and keeps the two consistent. A
 * change runs through optionsChanged, which corrects dependent controls, reads them back and then
 * renews the examples. The three levels build a whole option block and apply it as a preset.
 */
#include "topics/nets/MNetsOfSolidsOptions.h"

#include "VnUi_MNetsOfSolidsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MNetsOfSolidsOptions::MNetsOfSolidsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MNetsOfSolidsOptions)
{
    m_form->setupUi(this);
    // Runs after setupUi, which creates the widgets that m_form points to.
    oneTimeInit();
}

MNetsOfSolidsOptions::~MNetsOfSolidsOptions()
{
    delete m_form;
}

// Uses the same numbering as kindFlag, with null at 4. DoDataExchange tests only the box before it
// uses the flag, so both arrays must have their null at the same place.
VnCheckBox* MNetsOfSolidsOptions::figureBox(int kind) const
{
    VnCheckBox* const boxes[] = {m_form->IDC_TRIANGULARPRISM,
                                 m_form->IDC_SQUAREPRISM,
                                 m_form->IDC_RECTANGULARPRISM,
                                 nullptr,
                                 m_form->IDC_PENTAGONALPRISM,
                                 m_form->IDC_HEXAGONALPRISM,
                                 m_form->IDC_TRIANGULARPYRAMID,
                                 m_form->IDC_SQUAREPYRAMID,
                                 m_form->IDC_RECTANGULARPYRAMID,
                                 m_form->IDC_PENTAGONALPYRAMID,
                                 m_form->IDC_HEXAGONALPYRAMID,
                                 m_form->IDC_CYLINDER,
                                 m_form->IDC_CONE};
    return kind >= 1 && kind <= 13 ? boxes[kind - 1] : nullptr;
}

void MNetsOfSolidsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the controls are filled, and again at the end for the values just read from
    // them.
    clampFields();
    // A radio group is stored as the index of the chosen button, so the button order must follow
    // the option values; free response is 0.
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_WITHMEASUREMENTS, m_options.withMeasurements);
    for (int kind = 1; kind <= 13; ++kind) {
        if (VnCheckBox* box = figureBox(kind))
            DDX_Check(exchange, box, m_options.*MNetsOfSolidsOptionBlock::kindFlag(kind));
    }
    DDX_Check(exchange, m_form->IDC_FANCYNETS, m_options.fancyNets);
    DDX_Radio(exchange, m_form->IDC_IDENTIFY, m_options.complexity);
    clampFields();
}

void MNetsOfSolidsOptions::updateControls()
{
    UpdateData(true);
    // Naming a solid goes without measurements and copying them needs them, so complexity 0 or 1
    // is itself the value of withMeasurements, and the box is locked to it.
    if (m_options.complexity == 0 || m_options.complexity == 1) {
        m_options.withMeasurements = m_options.complexity;
        m_form->IDC_WITHMEASUREMENTS->setChecked(m_options.complexity == 1);
        m_form->IDC_WITHMEASUREMENTS->setEnabled(false);
    } else {
        m_form->IDC_WITHMEASUREMENTS->setEnabled(true);
    }
    // The boxes themselves: reading them back already gave the block its triangular prism.
    bool any = false;
    for (int kind = 1; kind <= 13; ++kind) {
        if (VnCheckBox* box = figureBox(kind))
            any = any || box->isChecked();
    }
    // With no figure box ticked, the triangular prism is ticked on screen too, so that the next
    // read finds the same state as the block.
    if (!any) {
        m_options.useTriangularPrism = 1;
        m_form->IDC_TRIANGULARPRISM->setEnabled(true);
        m_form->IDC_TRIANGULARPRISM->setChecked(true);
    }
}

void MNetsOfSolidsOptions::optionsChanged()
{
    updateControls();
    // Read again because updateControls may have changed boxes after its own read; the examples
    // then use the final state.
    UpdateData(true);
    updateExamples();
}

void MNetsOfSolidsOptions::applyLevel(int withMeasurements, int fancyNets, int complexity)
{
    // Starts from the current options, so the question type survives a change of level.
    MNetsOfSolidsOptionBlock preset = m_options;
    preset.withMeasurements = withMeasurements;
    preset.setAllFigures(1);
    preset.fancyNets = fancyNets;
    preset.complexity = complexity;
    applyPreset(preset);
}

void MNetsOfSolidsOptions::setEasyOptions()
{
    // The first 0 agrees with the rule in updateControls that complexity 0 has no measurements.
    applyLevel(0, 0, 0);
}

void MNetsOfSolidsOptions::setMediumOptions()
{
    applyLevel(1, 0, 2);
}

void MNetsOfSolidsOptions::setHardOptions()
{
    applyLevel(1, 1, 3);
}
