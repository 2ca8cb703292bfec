/*
 * Keeps the options dialog and its option block in step, in both directions. A change runs through
 * optionsChanged, which lets updateControls read the controls and enforce the rules between them,
 * reads them again and then refreshes the examples. The level buttons take another path: they fill
 * a copy of the block and hand it to applyPreset.
 */
#include "topics/solids/MSolidsOptions.h"

#include "VnUi_MSolidsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSolidsOptions::MSolidsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSolidsOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MSolidsOptions::~MSolidsOptions()
{
    delete m_form;
}

VnCheckBox* MSolidsOptions::figureBox(int kind) const
{
    // The order is the numbering of the kinds, from 1 for the triangular prism to 14 for the
    // sphere, and must match MSolidsOptionBlock::kindFlag, with which DoDataExchange pairs it.
    VnCheckBox* const boxes[] = {
        m_form->IDC_TRIANGULARPRISM,   m_form->IDC_SQUAREPRISM,       m_form->IDC_RECTANGULARPRISM,
        m_form->IDC_TRAPEZOIDALPRISM,  m_form->IDC_PENTAGONALPRISM,   m_form->IDC_HEXAGONALPRISM,
        m_form->IDC_TRIANGULARPYRAMID, m_form->IDC_SQUAREPYRAMID,     m_form->IDC_RECTANGULARPYRAMID,
        m_form->IDC_PENTAGONALPYRAMID, m_form->IDC_HEXAGONALPYRAMID,  m_form->IDC_CYLINDER,
        m_form->IDC_CONE,              m_form->IDC_SPHERE};
    return kind >= 1 && kind <= MSolidsOptionBlock::kindCount ? boxes[kind - 1] : nullptr;
}

void MSolidsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange, so that the controls are not given values out of range, and
    // again at the end for what was read from them.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberRange);
    DDX_Radio(exchange, m_form->IDC_DIAGRAM, m_options.givenMode);
    for (int kind = 1; kind <= MSolidsOptionBlock::kindCount; ++kind)
        DDX_Check(exchange, figureBox(kind), m_options.*MSolidsOptionBlock::kindFlag(kind));
    DDX_Radio(exchange, m_form->IDC_IDENTIFY, m_options.complexity);
    DDX_Check(exchange, m_form->IDC_KEEPPI, m_options.keepPi);
    DDX_Radio(exchange, m_form->IDC_HUNDREDTHS, m_options.roundTo);
    clampFields();
}

void MSolidsOptions::updateControls()
{
    UpdateData(true);
    // Without a generator the label falls back to 13.
    const auto* set = static_cast<const MSolidsGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
    const bool measures = m_options.complexity != 0;
    if (!measures) {
        // The block and the buttons are changed together, so that the next read does not bring the
        // description mode back.
        m_options.givenMode = 0;
        m_form->IDC_DESCRIPTION->setChecked(false);
        m_form->IDC_DIAGRAM->setChecked(true);
    }
    m_form->IDC_DESCRIPTION->setEnabled(measures);
    m_form->IDC_DIAGRAM->setEnabled(measures);
    m_form->IDC_HUNDREDTHS->setEnabled(measures);
    m_form->IDC_TENTHS->setEnabled(measures);
    m_form->IDC_WHOLE->setEnabled(measures);
    m_form->IDC_KEEPPI->setEnabled(measures);
    // A sphere has no lateral area. Its box is enabled again for other questions but stays
    // unchecked.
    if (m_options.complexity == 2) {
        m_options.sphere = 0;
        m_form->IDC_SPHERE->setChecked(false);
        m_form->IDC_SPHERE->setEnabled(false);
    } else {
        m_form->IDC_SPHERE->setEnabled(true);
    }
    // The boxes themselves: reading them back already gave the block its square prism.
    bool any = false;
    for (int kind = 1; kind <= MSolidsOptionBlock::kindCount; ++kind)
        any = any || figureBox(kind)->isChecked();
    // This also catches the case just above: if the sphere was the only figure and the lateral
    // area is chosen, the square prism takes its place.
    if (!any) {
        m_options.squarePrism = 1;
        m_form->IDC_SQUAREPRISM->setEnabled(true);
        m_form->IDC_SQUAREPRISM->setChecked(true);
    }
}

void MSolidsOptions::optionsChanged()
{
    updateControls();
    // Reads again because updateControls may have changed boxes after its own read.
    UpdateData(true);
    updateExamples();
}

void MSolidsOptions::applyLevel(int numberRange, int complexity, int roundTo, int keepPi)
{
    // Starting from the current block keeps the settings a level does not name, such as the
    // question type.
    MSolidsOptionBlock preset = m_options;
    preset.numberRange = numberRange;
    preset.givenMode = 0;
    preset.complexity = complexity;
    preset.roundTo = roundTo;
    preset.keepPi = keepPi;
    for (int kind = 1; kind <= MSolidsOptionBlock::kindCount; ++kind)
        preset.setFigureAllowed(kind, 1);
    applyPreset(preset);
}

void MSolidsOptions::setEasyOptions()
{
    // Naming only: the rounding and pi values have no effect on a question without measures.
    applyLevel(2, 0, 2, 0);
}

void MSolidsOptions::setMediumOptions()
{
    applyLevel(3, 1, 0, 0);
}

void MSolidsOptions::setHardOptions()
{
    // Complexity 4 asks for the lateral and surface areas together, here in multiples of pi.
    applyLevel(6, 4, 0, 1);
}
