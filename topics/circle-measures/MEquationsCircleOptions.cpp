/*
 * Links the option block to the dialog's controls and keeps the two consistent. DoDataExchange
 * moves values either way between m_options and the form, clamping them around the transfer. A
 * change goes through optionsChanged, which settles the controls first and then refreshes the
 * examples from the settled values.
 */
#include "topics/circle-measures/MEquationsCircleOptions.h"

#include "VnUi_MEquationsCircleOptions.h"
#include "dialogs/VnWriteControls.h"
#include "dialogs/exchange/MDataExchange.h"

#include <QtCore/QCoreApplication>

MEquationsCircleOptions::MEquationsCircleOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MEquationsCircleOptions)
{
    m_form->setupUi(this);
    // The position in this list is the value held in givenKind, so the order must not change:
    // index 6, for example, has to stay the entry that quadrantAndTangentLines tests for.
    for (const char* item :
         {"Translation / Equation in Standard Form", "Center / Radius", "Center / Area",
          "Center / Circumference", "Center / Point on Circle", "Center / Tangent line",
          "Quadrant of Center / Tangent lines", "Endpoints of Diameter", "Three Points on Circle", "A graph"})
        m_form->IDC_GIVENCOMBO->addItem(QCoreApplication::translate("MEquationsCircleOptions", item));
    m_form->IDC_GIVENCOMBO->setCurrentIndex(m_options.givenKind);
    oneTimeInit();
}

MEquationsCircleOptions::~MEquationsCircleOptions()
{
    delete m_form;
}

void MEquationsCircleOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    // Clamped before the transfer so that the controls are never given an out-of-range value, and
    // again after it for values just read.
    clampFields();
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_CBIndex(exchange, m_form->IDC_GIVENCOMBO, m_options.givenKind);
    DDX_Check(exchange, m_form->IDC_NICENUMBERS, m_options.niceNumbers);
    DDX_Check(exchange, m_form->IDC_CENTER, m_options.centerAtOrigin);
    clampFields();
}

void MEquationsCircleOptions::updateControls()
{
    // Reading the controls clears "Center at origin" for tangent lines (clampFields); writing shows it.
    UpdateData(true);
    m_form->IDC_CENTER->setEnabled(m_options.givenKind !=
                                   MEquationsCircleOptionBlock::quadrantAndTangentLines);
    vnWriteControls(*this);
}

void MEquationsCircleOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MEquationsCircleOptions::setEasyOptions()
{
    // The values follow the block's field order: question type 0, given kind 1 (center and
    // radius), whole numbers on, center not forced to the origin.
    applyPreset({0, 1, 1, 0});
}

void MEquationsCircleOptions::setMediumOptions()
{
    applyPreset({0, 3, 0, 0});
}

void MEquationsCircleOptions::setHardOptions()
{
    applyPreset({0, 7, 0, 0});
}
