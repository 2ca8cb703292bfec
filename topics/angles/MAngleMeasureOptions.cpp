/*
 * Keeps the ray list in step with the drawing or measuring choice while moving the options between
 * form and m_options. The list has five items for drawing and four for measuring, so a change is
 * read, the list refilled and the index fitted to it before the options are read again and the
 * examples updated.
 */
#include "topics/angles/MAngleMeasureOptions.h"

#include "VnUi_MAngleMeasureOptions.h"
#include "dialogs/exchange/MDataExchange.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

MAngleMeasureOptions::MAngleMeasureOptions(QWidget* parent)
    : MTopicOptionsDialog(parent)
    , m_form(new VnUi::Ridoreva::MAngleMeasureOptions)
{
    m_form->setupUi(this);
    // The list must be filled before an exchange runs: DoDataExchange caps the index at count() -
    // 1, which is -1 for an empty list.
    fillRayRow(false);
    m_form->IDC_RAYCOMBO->setCurrentIndex(0);
    oneTimeInit();
}

MAngleMeasureOptions::~MAngleMeasureOptions()
{
    delete m_form;
}

void MAngleMeasureOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    DDX_Radio(exchange, m_form->freeResponse, m_options.questionType);
    DDX_Radio(exchange, m_form->IDC_ANY, m_options.angleMultiple);
    // A stored index outside the table means the longest ray, which is item 0; measuring offers no "None".
    if (m_options.rayLength < 0 || m_options.rayLength > 4)
        m_options.rayLength = 0;
    // The cap follows the items now in the list, not the complexity, which is read further down.
    // Index 4 stays with the drawing list and becomes 3 with the measuring one.
    m_options.rayLength = std::min(m_options.rayLength, m_form->IDC_RAYCOMBO->count() - 1);
    DDX_CBIndex(exchange, m_form->IDC_RAYCOMBO, m_options.rayLength);
    DDX_Radio(exchange, m_form->IDC_ACUTE, m_options.angleTypes);
    DDX_Radio(exchange, m_form->IDC_DRAW, m_options.complexity);
    clampFields();
}

// Item order must match rayLengthTwips, in twips of 1/1440 inch: item 0 is 3600, so 2.5 inches,
// and item 3 is 1440, so 1 inch.
void MAngleMeasureOptions::fillRayRow(bool measuring)
{
    const char* context = "MAngleMeasureOptions";
    m_form->IDC_RAYSTATIC->setText(
        QCoreApplication::translate(context, measuring ? "Angle size:" : "Provide a ray:"));
    m_form->IDC_RAYCOMBO->clear();
    if (measuring) {
        for (const char* item : {"2.5 inches", "2 inches", "1.5 inches", "1 inch"})
            m_form->IDC_RAYCOMBO->addItem(QCoreApplication::translate(context, item));
    } else {
        for (const char* item :
             {"2.5 inches long", "2 inches long", "1.5 inches long", "1 inch long", "None"})
            m_form->IDC_RAYCOMBO->addItem(QCoreApplication::translate(context, item));
    }
}

void MAngleMeasureOptions::updateControls()
{
    UpdateData(true);
    // Clearing and refilling change the current index; blocked, the combo does not report these
    // passing values as choices.
    const bool wasBlocked = m_form->IDC_RAYCOMBO->blockSignals(true);
    const bool measuring = m_options.complexity == 1;
    fillRayRow(measuring);
    // Switching to measuring with "None" (4) chosen falls back to the last item, 1 inch.
    if (measuring && m_options.rayLength >= 4)
        m_options.rayLength = 3;
    m_form->IDC_RAYCOMBO->setCurrentIndex(m_options.rayLength);
    m_form->IDC_RAYCOMBO->blockSignals(wasBlocked);
}

void MAngleMeasureOptions::optionsChanged()
{
    updateControls();
    UpdateData(true);
    updateExamples();
}

void MAngleMeasureOptions::setEasyOptions()
{
    // An index into the generator's steps 1, 2, 5, 10: here multiples of 10, for medium 2, for
    // hard any whole degree.
    m_options.angleMultiple = 3;
    m_options.rayLength = 1;
    m_options.angleTypes = 2;
    m_options.complexity = 1;
}

void MAngleMeasureOptions::setMediumOptions()
{
    m_options.angleMultiple = 1;
    m_options.rayLength = 2;
    m_options.angleTypes = 2;
    m_options.complexity = 0;
}

void MAngleMeasureOptions::setHardOptions()
{
    m_options.angleMultiple = 0;
    m_options.rayLength = 2;
    m_options.angleTypes = 2;
    m_options.complexity = 0;
}
