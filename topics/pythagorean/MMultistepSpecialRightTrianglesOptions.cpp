/*
 * Carries the quantity, question type, size, three triangle-pair flags and the radicals flag
 * between the controls and m_options. Each change reads the controls, refreshes the range label,
 * makes sure a pair flag is on, then reads the controls again before the examples are rebuilt. The
 * presets replace the whole option block at once.
 */
#include "topics/pythagorean/MMultistepSpecialRightTrianglesOptions.h"

#include "VnUi_MMultistepSpecialRightTrianglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MMultistepSpecialRightTrianglesOptions::MMultistepSpecialRightTrianglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MMultistepSpecialRightTrianglesOptions)
{
    m_form->setupUi(this);
    m_form->numRange->setRangeF(0, 9);
    oneTimeInit();
}

MMultistepSpecialRightTrianglesOptions::~MMultistepSpecialRightTrianglesOptions()
{
    delete m_form;
}

void MMultistepSpecialRightTrianglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.sizeIndex);
    DDX_Check(exchange, m_form->IDC_CHECK1, m_options.useTwo454590);
    DDX_Check(exchange, m_form->IDC_CHECK2, m_options.useTwo306090);
    DDX_Check(exchange, m_form->IDC_CHECK3, m_options.useOneOfEach);
    DDX_Check(exchange, m_form->IDC_RADICALSINGIVEN, m_options.radicalsInGiven);
    clampFields();
}

void MMultistepSpecialRightTrianglesOptions::updateControls()
{
    UpdateData(true);
    const auto* set = static_cast<const MMultistepSpecialRightTrianglesGenerator*>(m_generator);
    // Without a generator the label shows 13, the number getRange also gives for positions outside
    // 0 to 9.
    m_form->rangeLabel->setText(QString::asprintf("%i", set ? set->getRange() : 13));
    if (!m_options.useTwo454590 && !m_options.useTwo306090 && !m_options.useOneOfEach) {
        m_options.useTwo454590 = 1;
        // The box must be checked along with the field, because optionsChanged reads the controls
        // again and would otherwise bring the zero back.
        m_form->IDC_CHECK1->setChecked(true);
    }
}

void MMultistepSpecialRightTrianglesOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MMultistepSpecialRightTrianglesOptions::setEasyOptions()
{
    applyPreset({0, 1, 1, 0, 0, 0});
}

void MMultistepSpecialRightTrianglesOptions::setMediumOptions()
{
    // In block order: size position 3, which getRange turns into 10, then only the mixed pair,
    // with radicals allowed in the given length.
    applyPreset({0, 3, 0, 0, 1, 1});
}

void MMultistepSpecialRightTrianglesOptions::setHardOptions()
{
    applyPreset({0, 5, 0, 1, 1, 1});
}
