#include "topics/segments/MSegmentAdditionOptions.h"

#include "VnUi_MSegmentAdditionOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSegmentAdditionOptions::MSegmentAdditionOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSegmentAdditionOptions)
{
    // The dialog's own starting values; a set hands over its options before the dialog is first shown.
    m_options = {0, 3, 0, 1, 0};
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MSegmentAdditionOptions::~MSegmentAdditionOptions()
{
    delete m_form;
}

void MSegmentAdditionOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.numberSize);
    DDX_Radio(exchange, m_form->IDC_DIAGRAM, m_options.givenAs);
    DDX_Radio(exchange, m_form->IDC_THREE, m_options.morePoints);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.problemKind);
    clampFields();
}

void MSegmentAdditionOptions::updateControls()
{
    UpdateData(true);
    m_form->rangeLabel->setText(QString::asprintf("%i", MSegmentAdditionGenerator::rangeFor(m_options.numberSize)));
}

void MSegmentAdditionOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MSegmentAdditionOptions::setEasyOptions()
{
    applyPreset({0, 1, 0, 0, 0});
}

void MSegmentAdditionOptions::setMediumOptions()
{
    applyPreset({0, 3, 0, 1, 0});
}

void MSegmentAdditionOptions::setHardOptions()
{
    applyPreset({0, 9, 1, 1, 2});
}
