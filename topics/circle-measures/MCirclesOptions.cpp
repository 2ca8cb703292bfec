/*
 * Keeps the circle options dialog in step with its option block. Data exchange moves values
 * between the form and the fields; updateControls reads the form and then disables the choices
 * that would ask for the given measure or clash with a diagram to measure. A change runs
 * updateControls before the examples are redrawn, so they follow the corrected options.
 */
#include "topics/circle-measures/MCirclesOptions.h"

#include "VnUi_MCirclesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MCirclesOptions::MCirclesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MCirclesOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MCirclesOptions::~MCirclesOptions()
{
    delete m_form;
}

void MCirclesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange so that the controls are filled from values in range, and again
    // after it for the values read back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_SCALE, m_options.givenMeasure);
    DDX_Radio(exchange, m_form->IDC_ROUNDEXACT, m_options.rounding);
    DDX_Radio(exchange, m_form->IDC_FINDAREA, m_options.findMeasure);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Radio(exchange, m_form->IDC_FULLPI, m_options.piChoice);
    clampFields();
}

void MCirclesOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MCirclesGenerator*>(m_generator);
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
    const int given = m_options.givenMeasure;
    const int find = m_options.findMeasure;
    // This is -1 for a diagram to measure, which equals no asked measure, so the four find buttons
    // stay enabled.
    const int givenAsFind = MCirclesOptionBlock::findCodeOfGiven(given);
    m_form->IDC_FINDRADIUS->setEnabled(givenAsFind != 2);
    m_form->IDC_FINDDIAMETER->setEnabled(givenAsFind != 3);
    m_form->IDC_FINDCIRCUMFERENCE->setEnabled(givenAsFind != 1);
    m_form->IDC_FINDAREA->setEnabled(givenAsFind != 0);
    const auto givenUsable = [find](int candidate) {
        return MCirclesOptionBlock::findCodeOfGiven(candidate) != find;
    };
    m_form->IDC_AREA->setEnabled(givenUsable(6));
    m_form->IDC_CIRCUMFERENCE->setEnabled(givenUsable(5));
    m_form->IDC_RADIUS->setEnabled(givenUsable(3));
    m_form->IDC_RADIUSDIAG->setEnabled(givenUsable(1));
    m_form->IDC_DIAMETER->setEnabled(givenUsable(4));
    m_form->IDC_DIAMDIAG->setEnabled(givenUsable(2));
    m_form->IDC_SCALE->setEnabled(true);
    // A measured radius has tenths: its answers are rounded.
    m_form->IDC_ROUNDEXACT->setEnabled(given != 0);
    // Field and button change together, and before `rounded` is worked out below, so the pi
    // buttons come out enabled.
    if (given == 0 && m_options.rounding == 0) {
        m_options.rounding = 2;
        m_form->IDC_TENTHS->setChecked(true);
    }
    const bool rounded = m_options.rounding > 0;
    m_form->IDC_FULLPI->setEnabled(rounded);
    m_form->IDC_SHORTPI->setEnabled(rounded);
    m_form->IDC_RATIOPI->setEnabled(rounded);
}

void MCirclesOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MCirclesOptions::setEasyOptions()
{
    // Values follow the block's field order: radius diagram, nearest tenth, circumference, size
    // position 3 (radii up to 10), full pi.
    applyPreset({0, 1, 2, 1, 3, 0});
}

void MCirclesOptions::setMediumOptions()
{
    applyPreset({0, 2, 2, 0, 5, 0});
}

void MCirclesOptions::setHardOptions()
{
    applyPreset({0, 6, 0, 1, 5, 0});
}
