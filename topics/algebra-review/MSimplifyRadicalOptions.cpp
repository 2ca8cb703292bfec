/*
 * Holds the settings dialog for simplifying radicals. DoDataExchange carries values between
 * m_options and the controls, and optionsChanged updates the size label before it refreshes the
 * examples.
 */
#include "topics/algebra-review/MSimplifyRadicalOptions.h"

#include "VnUi_MSimplifyRadicalOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MSimplifyRadicalOptions::MSimplifyRadicalOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MSimplifyRadicalOptions)
{
    // The same values as the easy preset; size index 3 stands for numbers up to 7.
    m_options = {0, 0, 3, 0, 0, 0};
    m_form->setupUi(this);
    // The slider covers exactly the 11 entries of the generator's size tables, so its ends must
    // change together with them.
    m_form->numRange->setRangeF(0, 10);
    oneTimeInit();
}

MSimplifyRadicalOptions::~MSimplifyRadicalOptions()
{
    delete m_form;
}

void MSimplifyRadicalOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Slider(exchange, m_form->numRange, m_options.rangeIndex);
    DDX_Check(exchange, m_form->IDC_HAVECOEF, m_options.haveCoefficients);
    DDX_Check(exchange, m_form->IDC_UNSIMPLIFIED, m_options.includeUnsimplified);
    clampFields();
}

void MSimplifyRadicalOptions::updateControls()
{
    UpdateData(true);
    // The cast is unchecked: m_generator must be null or a MSimplifyRadicalGenerator. Without one
    // the label shows 13.
    const auto* set = static_cast<const MSimplifyRadicalGenerator*>(m_generator);
    const int range = set ? set->getRange() : 13;
    m_form->rangeLabel->setText(QString::asprintf("%i", range));
}

void MSimplifyRadicalOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MSimplifyRadicalOptions::setEasyOptions()
{
    applyPreset({0, 0, 3, 0, 0, 0});
}

void MSimplifyRadicalOptions::setMediumOptions()
{
    applyPreset({0, 0, 5, 1, 0, 0});
}

void MSimplifyRadicalOptions::setHardOptions()
{
    // Index 7 raises the limit to 15, after 7 for easy and 10 for medium.
    applyPreset({0, 0, 7, 1, 1, 1});
}
