/*
 * Moves the quadrilateral-kind, naming, marking and rotation options between the dialog's controls
 * and its option block. A change by the user goes through optionsChanged, which reads the
 * controls, keeps at least one kind checked, reads again and then refreshes the examples. The
 * three presets replace the whole block at once.
 */
#include "topics/quadrilaterals-areas/MIdentifyQuadrilateralsOptions.h"

#include "VnUi_MIdentifyQuadrilateralsOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MIdentifyQuadrilateralsOptions::MIdentifyQuadrilateralsOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MIdentifyQuadrilateralsOptions)
{
    // setupUi creates the controls that DoDataExchange binds, so nothing may exchange data before
    // it has run.
    m_form->setupUi(this);
    oneTimeInit();
}

MIdentifyQuadrilateralsOptions::~MIdentifyQuadrilateralsOptions()
{
    // Only the form object is freed here; the widgets it points to are children of the dialog and
    // go with it.
    delete m_form;
}

void MIdentifyQuadrilateralsOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // The exchange runs both ways: this clamp covers values about to be shown, the one at the end
    // values just read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_CHECK1, m_options.useQuadrilateral);
    DDX_Check(exchange, m_form->IDC_CHECK2, m_options.useKite);
    DDX_Check(exchange, m_form->IDC_CHECK3, m_options.useTrapezoid);
    DDX_Check(exchange, m_form->IDC_CHECK4, m_options.useIsoscelesTrapezoid);
    DDX_Check(exchange, m_form->IDC_CHECK5, m_options.useParallelogram);
    DDX_Check(exchange, m_form->IDC_CHECK6, m_options.useRhombus);
    DDX_Check(exchange, m_form->IDC_CHECK7, m_options.useRectangle);
    DDX_Check(exchange, m_form->IDC_CHECK8, m_options.useSquare);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.allNamesFlag);
    DDX_Radio(exchange, m_form->IDC_MARKINGS, m_options.givenMeasuresFlag);
    DDX_Check(exchange, m_form->IDC_ROTATIONS, m_options.allowRotation);
    clampFields();
}

void MIdentifyQuadrilateralsOptions::updateControls()
{
    UpdateData(true);
    // Reading the controls already turned general quadrilaterals on when no kind is checked; the box follows.
    bool anyChecked = false;
    for (auto* box : {m_form->IDC_CHECK1, m_form->IDC_CHECK2, m_form->IDC_CHECK3, m_form->IDC_CHECK4, m_form->IDC_CHECK5,
                      m_form->IDC_CHECK6, m_form->IDC_CHECK7, m_form->IDC_CHECK8})
        anyChecked = anyChecked || box->isChecked();
    if (!anyChecked) {
        m_options.useQuadrilateral = 1;
        m_form->IDC_CHECK1->setChecked(true);
    }
}

void MIdentifyQuadrilateralsOptions::optionsChanged()
{
    updateControls();
    // Read again because updateControls may have just checked the first box.
    UpdateData(true);
    updateExamples();
}

void MIdentifyQuadrilateralsOptions::setEasyOptions()
{
    // Values follow the block's field order: here general quadrilaterals, trapezoids and
    // parallelograms, the most specific name, markings, no rotation.
    applyPreset({0, 1, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0});
}

void MIdentifyQuadrilateralsOptions::setMediumOptions()
{
    applyPreset({0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1});
}

void MIdentifyQuadrilateralsOptions::setHardOptions()
{
    // Differs from medium in the naming and measures flags only.
    applyPreset({0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1});
}
