/*
 * Ties the topic's option block to the dialog's controls and supplies three presets. Every change
 * goes through optionsChanged, which first lets updateControls restore a figure kind if none is
 * ticked, then reads the controls again and refreshes the examples. The generator therefore has a
 * figure to draw.
 */
#include "topics/circle-angles-segments/MSecantTangentAnglesOptions.h"

#include "VnUi_MSecantTangentAnglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSecantTangentAnglesOptions::MSecantTangentAnglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSecantTangentAnglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MSecantTangentAnglesOptions::~MSecantTangentAnglesOptions()
{
    delete m_form;
}

// Runs in both directions, as MFC data exchange does. clampFields comes first so that the radio
// buttons receive fields within range, and again at the end for values just read from them.
void MSecantTangentAnglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Check(exchange, m_form->IDC_CHECK1, m_options.tangentTangent);
    DDX_Check(exchange, m_form->IDC_CHECK2, m_options.secantTangentOnCircle);
    DDX_Check(exchange, m_form->IDC_CHECK3, m_options.secantTangentOutside);
    DDX_Check(exchange, m_form->IDC_CHECK4, m_options.secantSecantInside);
    DDX_Check(exchange, m_form->IDC_CHECK5, m_options.secantSecantOnCircle);
    DDX_Check(exchange, m_form->IDC_CHECK6, m_options.secantSecantOutside);
    DDX_Radio(exchange, m_form->IDC_ANGLE, m_options.problemKind);
    DDX_Radio(exchange, m_form->IDC_NUMERIC, m_options.complexity);
    clampFields();
}

void MSecantTangentAnglesOptions::updateControls()
{
    UpdateData(true);
    const MSecantTangentAnglesOptionBlock& o = m_options;
    if (!o.tangentTangent && !o.secantTangentOnCircle && !o.secantTangentOutside && !o.secantSecantInside &&
        !o.secantSecantOnCircle && !o.secantSecantOutside) {
        // Field and check box are set together; otherwise the next UpdateData(true) would read the
        // empty box back.
        m_options.tangentTangent = 1;
        m_form->IDC_CHECK1->setChecked(true);
    }
}

void MSecantTangentAnglesOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

// Presets are filled by position, so their values must follow the order of the option block's
// fields.
void MSecantTangentAnglesOptions::setEasyOptions()
{
    applyPreset({0, 1, 0, 0, 0, 1, 0, 0, 0});
}

void MSecantTangentAnglesOptions::setMediumOptions()
{
    applyPreset({0, 1, 1, 1, 1, 1, 1, 2, 0});
}

void MSecantTangentAnglesOptions::setHardOptions()
{
    applyPreset({0, 1, 1, 1, 1, 1, 1, 2, 2});
}
