/*
 * Moves the area options between the dialog's controls and m_options, and keeps the examples in
 * step with them. DoDataExchange does the transfer; optionsChanged runs it through updateControls,
 * repairs an empty choice of figures and then refreshes the examples. The three presets replace
 * the whole option block at once.
 */
#include "topics/quadrilaterals-areas/MSimpleAreasOptions.h"

#include "VnUi_MSimpleAreasOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSimpleAreasOptions::MSimpleAreasOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSimpleAreasOptions)
{
    // The controls exist only after setupUi, so the slider's range and oneTimeInit must follow it.
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MSimpleAreasOptions::~MSimpleAreasOptions()
{
    // The form is held by a plain pointer that this class allocated, so it is released here.
    delete m_form;
}

void MSimpleAreasOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamping on both sides of the transfer bounds the stored values before they reach the
    // controls, and the values just read from the controls afterwards.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Check(exchange, m_form->IDC_TRIANGLES, m_options.useTriangles);
    DDX_Check(exchange, m_form->IDC_SQUARES, m_options.useSquares);
    DDX_Check(exchange, m_form->IDC_RECTANGLES, m_options.useRectangles);
    DDX_Check(exchange, m_form->IDC_PARALLELOGRAMS, m_options.useParallelograms);
    DDX_Check(exchange, m_form->IDC_TRAPEZOIDS, m_options.useTrapezoids);
    DDX_Radio(exchange, m_form->IDC_NEVER, m_options.mixUnits);
    DDX_Check(exchange, m_form->IDC_EXTRAINFO, m_options.extraInformation);
    DDX_Radio(exchange, m_form->IDC_AREA, m_options.findMissingValue);
    DDX_Check(exchange, m_form->IDC_KITES, m_options.useKites);
    DDX_Check(exchange, m_form->IDC_RHOMBUSES, m_options.useRhombuses);
    clampFields();
}

void MSimpleAreasOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MSimpleAreasGenerator*>(m_generator);
    // Without a generator there is no range to ask for, so the label falls back to 13.
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
    // Reading the controls already turned triangles on when no figure is checked; the box follows.
    bool anyChecked = false;
    for (auto* box : {m_form->IDC_TRIANGLES, m_form->IDC_SQUARES, m_form->IDC_RECTANGLES, m_form->IDC_PARALLELOGRAMS,
                      m_form->IDC_TRAPEZOIDS, m_form->IDC_KITES, m_form->IDC_RHOMBUSES})
        anyChecked = anyChecked || box->isChecked();
    if (!anyChecked) {
        m_options.useTriangles = 1;
        m_form->IDC_TRIANGLES->setChecked(true);
    }
}

void MSimpleAreasOptions::optionsChanged()
{
    updateControls();
    // updateControls may have just checked the triangles box, so the controls are read again
    // before the examples are made.
    UpdateData(true);
    updateExamples();
}

void MSimpleAreasOptions::setEasyOptions()
{
    // The values match the option block's fields by position, so reordering those fields would
    // silently change all three presets.
    applyPreset({0, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0});
}

void MSimpleAreasOptions::setMediumOptions()
{
    applyPreset({0, 4, 1, 1, 1, 1, 1, 0, 1, 0, 1, 1});
}

void MSimpleAreasOptions::setHardOptions()
{
    applyPreset({0, 7, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1});
}
