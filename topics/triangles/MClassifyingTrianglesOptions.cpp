/*
 * Couples the dialog's controls to the option block of the generator. A changed control is first
 * read back into the fields, and then the examples are rebuilt from them.
 */
#include "topics/triangles/MClassifyingTrianglesOptions.h"

#include "VnUi_MClassifyingTrianglesOptions.h"
#include "dialogs/exchange/MDataExchange.h"

MClassifyingTrianglesOptions::MClassifyingTrianglesOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MClassifyingTrianglesOptions)
{
    m_form->setupUi(this);
    oneTimeInit();
}

MClassifyingTrianglesOptions::~MClassifyingTrianglesOptions()
{
    delete m_form;
}

void MClassifyingTrianglesOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before and after, because the same calls both fill the controls from the fields and
    // read them back.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_APPEARANCE, m_options.classifyBasis);
    DDX_Check(exchange, m_form->IDC_IMPOSSIBLE, m_options.includeImpossible);
    DDX_Radio(exchange, m_form->IDC_SIDES, m_options.complexity);
    clampFields();
}

void MClassifyingTrianglesOptions::optionsChanged()
{
    UpdateData(true);
    updateExamples();
}

void MClassifyingTrianglesOptions::setEasyOptions()
{
    // The values follow the field order of the block: free response, appearance only, no
    // impossible types, by angles.
    applyPreset({0, 0, 0, 1});
}

void MClassifyingTrianglesOptions::setMediumOptions()
{
    applyPreset({0, 1, 1, 2});
}

void MClassifyingTrianglesOptions::setHardOptions()
{
    // Diagram markings, impossible types allowed, and sketching in place of naming.
    applyPreset({0, 2, 1, 3});
}
