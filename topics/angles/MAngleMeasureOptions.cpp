#include "topics/angles/MAngleMeasureOptions.h"

#include "VnUi_MAngleMeasureOptions.h"
#include "dialogs/exchange/MDataExchange.h"

#include <QtCore/QCoreApplication>

#include <algorithm>

MAngleMeasureOptions::MAngleMeasureOptions(QWidget* parent)
    : MQueryOptions(parent)
    , m_form(new VnUi::Ridoreva::MAngleMeasureOptions)
{
    m_form->setupUi(this);
    fillRayRow(false);
    m_form->IDC_RAYCOMBO->setCurrentIndex(0);
    oneTimeInit();
}

MAngleMeasureOptions::~MAngleMeasureOptions()
{
    delete m_form;
}

MAngleMeasureGenerator::Options MAngleMeasureOptions::options() const
{
    MAngleMeasureGenerator::Options o;
    o.questionType = m_questionType;
    o.angleMultiple = m_angleMultiple;
    o.rayLength = m_rayLength;
    o.angleTypes = m_angleTypes;
    o.complexity = m_complexity;
    return o;
}

void MAngleMeasureOptions::setOptions(const MAngleMeasureGenerator::Options& o)
{
    m_questionType = o.questionType;
    m_angleMultiple = o.angleMultiple;
    m_rayLength = o.rayLength;
    m_angleTypes = o.angleTypes;
    m_complexity = o.complexity;
}

void MAngleMeasureOptions::DoDataExchange(CDataExchange* exchange)
{
    MQueryOptions::DoDataExchange(exchange);
    DDX_Text(exchange, m_form->quantity, m_quantity);
    DDV_MinMaxInt(exchange, m_quantity, 0, maxQuestions);
    DDX_Radio(exchange, m_form->freeResponse, m_questionType);
    DDX_Radio(exchange, m_form->IDC_ANY, m_angleMultiple);
    // A stored index outside the table means the longest ray, which is item 0; measuring offers no "None".
    if (m_rayLength < 0 || m_rayLength > 4)
        m_rayLength = 0;
    m_rayLength = std::min(m_rayLength, m_form->IDC_RAYCOMBO->count() - 1);
    DDX_CBIndex(exchange, m_form->IDC_RAYCOMBO, m_rayLength);
    DDX_Radio(exchange, m_form->IDC_ACUTE, m_angleTypes);
    DDX_Radio(exchange, m_form->IDC_DRAW, m_complexity);
    const MAngleMeasureGenerator::Options kept = MAngleMeasureGenerator::clamped(options());
    setOptions(kept);
}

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
    const bool wasBlocked = m_form->IDC_RAYCOMBO->blockSignals(true);
    const bool measuring = m_complexity == 1;
    fillRayRow(measuring);
    if (measuring && m_rayLength >= 4)
        m_rayLength = 3;
    m_form->IDC_RAYCOMBO->setCurrentIndex(m_rayLength);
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
    m_angleMultiple = 3;
    m_rayLength = 1;
    m_angleTypes = 2;
    m_complexity = 1;
}

void MAngleMeasureOptions::setMediumOptions()
{
    m_angleMultiple = 1;
    m_rayLength = 2;
    m_angleTypes = 2;
    m_complexity = 0;
}

void MAngleMeasureOptions::setHardOptions()
{
    m_angleMultiple = 0;
    m_rayLength = 2;
    m_angleTypes = 2;
    m_complexity = 0;
}
