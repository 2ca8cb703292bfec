/*
 * Edits the classifying options and keeps at least two angle classes ticked. optionsChanged reads
 * the widgets, lets updateControls tick what is missing, then reads again, because updateControls
 * changes boxes and not m_options.
 */
#include "topics/angles/MClassifyAnglesOptions.h"

#include "VnUi_MClassifyAnglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MClassifyAnglesOptions::MClassifyAnglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MClassifyAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MClassifyAnglesOptions::~MClassifyAnglesOptions()
{
    delete m_form;
}

void MClassifyAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the exchange for fields about to be shown, and again after it for values just
    // read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_CHECK1, m_options.useAcute);
    DDX_Check(exchange, m_form->IDC_CHECK2, m_options.useObtuse);
    DDX_Check(exchange, m_form->IDC_CHECK3, m_options.useRight);
    DDX_Check(exchange, m_form->IDC_CHECK4, m_options.useStraight);
    DDX_Radio(exchange, m_form->IDC_RADIO1, m_options.complexity);
    clampFields();
}

void MClassifyAnglesOptions::updateControls()
{
    const int count = m_options.useAcute + m_options.useObtuse + m_options.useRight + m_options.useStraight;
    if (count >= 2)
        return;
    // With nothing ticked, acute and obtuse are added; acute alone gains obtuse; any other single
    // class gains acute.
    const bool onlyAcute = count == 1 && m_options.useAcute;
    if (!m_options.useAcute)
        m_form->IDC_CHECK1->setChecked(true);
    if ((count == 0 || onlyAcute) && !m_options.useObtuse)
        m_form->IDC_CHECK2->setChecked(true);
}

void MClassifyAnglesOptions::optionsChanged()
{
    UpdateData(true);
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MClassifyAnglesOptions::setEasyOptions()
{
    // Values follow the option block's order, questionType first and complexity last, so this is
    // acute and obtuse by appearance.
    applyPreset({0, 1, 1, 0, 0, 0});
}

void MClassifyAnglesOptions::setMediumOptions()
{
    applyPreset({0, 1, 1, 1, 1, 1});
}

void MClassifyAnglesOptions::setHardOptions()
{
    applyPreset({0, 1, 1, 1, 1, 2});
}
