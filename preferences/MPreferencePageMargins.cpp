#include "preferences/MPreferencePageMargins.h"

#include "VnUi_MPreferencePageMargins.h"
#include "document/MPreferences.h"

#include <QtCore/QSettings>
#include <QtGui/QPageSize>

#include <cmath>
#include <limits>

namespace {

constexpr char const* kMarginUnitsKey = "Defaults/MarginUnits";
constexpr double kTwipsPerInch = 1440.0;
constexpr double kCentimetresPerInch = 2.54;

} // namespace

MPreferencePageMargins::MPreferencePageMargins(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_form(new VnUi::QtLayer::MPreferencePageMargins)
{
    m_form->setupUi(this);
    // Anything but 0 or 1 in an altered store reads as inches.
    bool isNumber = false;
    const int units = QSettings().value(QString::fromLatin1(kMarginUnitsKey), 0).toInt(&isNumber);
    m_showingRecord = true;
    m_form->unitsCombo->setCurrentIndex(isNumber && units == 1 ? 1 : 0);
    m_showingRecord = false;
    setMaxima();
    updateControls();
}

MPreferencePageMargins::~MPreferencePageMargins()
{
    QSettings settings;
    settings.setValue(QString::fromLatin1(kMarginUnitsKey), m_form->unitsCombo->currentIndex() == 0 ? 0 : 1);
    delete m_form;
}

double MPreferencePageMargins::twipsPerUnit(int unitsEntry)
{
    return unitsEntry == 0 ? kTwipsPerInch : kTwipsPerInch / kCentimetresPerInch;
}

int MPreferencePageMargins::toTwips(double value) const
{
    // The boxes keep thousandths: a hair of tolerance keeps 2.54 cm at exactly one inch.
    const double twips = value * twipsPerUnit(m_form->unitsCombo->currentIndex()) + 1e-6;
    if (!std::isfinite(twips) || twips <= 0)
        return 0;
    if (twips >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    return static_cast<int>(twips);
}

void MPreferencePageMargins::setMaxima()
{
    const bool inches = m_form->unitsCombo->currentIndex() == 0;
    const bool wasShowing = m_showingRecord;
    m_showingRecord = true;
    m_form->leftMargin->setRangeF(0, inches ? 8 : 20);
    m_form->rightMargin->setRangeF(0, inches ? 8 : 20);
    m_form->topMargin->setRangeF(0, inches ? 10 : 25);
    m_form->bottomMargin->setRangeF(0, inches ? 10 : 25);
    m_showingRecord = wasShowing;
}

void MPreferencePageMargins::updateControls()
{
    const double perUnit = twipsPerUnit(m_form->unitsCombo->currentIndex());
    const CRect& margins = m_preferences->m_defaultMargins;
    m_showingRecord = true;
    m_form->leftMargin->setValueF(margins.left / perUnit);
    m_form->topMargin->setValueF(margins.top / perUnit);
    m_form->rightMargin->setValueF(margins.right / perUnit);
    m_form->bottomMargin->setValueF(margins.bottom / perUnit);
    m_form->pageOrientation->setCurrentIndex(m_preferences->m_defaultPageOrientation != 0 ? 1 : 0);
    m_showingRecord = false;
    switch (m_preferences->m_defaultPageSize) {
    case QPageSize::Letter:
        m_form->paperSize->setCurrentIndex(0);
        break;
    case QPageSize::A4:
        m_form->paperSize->setCurrentIndex(1);
        break;
    case QPageSize::Legal:
        m_form->paperSize->setCurrentIndex(2);
        break;
    default:
        break;
    }
}

void MPreferencePageMargins::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_preferences->m_defaultPageSize = defaults.m_defaultPageSize;
    m_preferences->m_defaultPageOrientation = defaults.m_defaultPageOrientation;
    m_preferences->m_defaultMargins = defaults.m_defaultMargins;
    updateControls();
}

void MPreferencePageMargins::on_leftMargin_valueChanged(double const& value)
{
    if (!m_showingRecord)
        m_preferences->m_defaultMargins.left = toTwips(value);
}

void MPreferencePageMargins::on_topMargin_valueChanged(double const& value)
{
    if (!m_showingRecord)
        m_preferences->m_defaultMargins.top = toTwips(value);
}

void MPreferencePageMargins::on_rightMargin_valueChanged(double const& value)
{
    if (!m_showingRecord)
        m_preferences->m_defaultMargins.right = toTwips(value);
}

void MPreferencePageMargins::on_bottomMargin_valueChanged(double const& value)
{
    if (!m_showingRecord)
        m_preferences->m_defaultMargins.bottom = toTwips(value);
}

void MPreferencePageMargins::on_unitsCombo_currentIndexChanged(int)
{
    if (m_showingRecord)
        return;
    setMaxima();
    updateControls();
}

void MPreferencePageMargins::on_paperSize_currentIndexChanged(int index)
{
    if (index == 0)
        m_preferences->m_defaultPageSize = QPageSize::Letter;
    else if (index == 1)
        m_preferences->m_defaultPageSize = QPageSize::A4;
    else if (index == 2)
        m_preferences->m_defaultPageSize = QPageSize::Legal;
}

void MPreferencePageMargins::on_pageOrientation_currentIndexChanged(int index)
{
    if (m_showingRecord || index < 0)
        return;
    const int orientation = index == 1 ? 1 : 0;
    if (orientation == (m_preferences->m_defaultPageOrientation != 0 ? 1 : 0))
        return;
    // The record turns exactly in twips; going through the rounded, clipped boxes would lose a twip a
    // turn and clip a wide margin to the box's maximum.
    CRect& margins = m_preferences->m_defaultMargins;
    const int left = margins.left;
    if (orientation == 1) {
        margins.left = margins.bottom;
        margins.bottom = margins.right;
        margins.right = margins.top;
        margins.top = left;
    } else {
        margins.left = margins.top;
        margins.top = margins.right;
        margins.right = margins.bottom;
        margins.bottom = left;
    }
    m_preferences->m_defaultPageOrientation = orientation;
    updateControls();
}

void MPreferencePageMargins::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    const QString name = node->name();
    if (name == QLatin1String("leftMargin"))
        on_leftMargin_valueChanged(m_form->leftMargin->valueF());
    else if (name == QLatin1String("topMargin"))
        on_topMargin_valueChanged(m_form->topMargin->valueF());
    else if (name == QLatin1String("rightMargin"))
        on_rightMargin_valueChanged(m_form->rightMargin->valueF());
    else if (name == QLatin1String("bottomMargin"))
        on_bottomMargin_valueChanged(m_form->bottomMargin->valueF());
    else if (name == QLatin1String("unitsCombo"))
        on_unitsCombo_currentIndexChanged(m_form->unitsCombo->currentIndex());
    else if (name == QLatin1String("paperSize"))
        on_paperSize_currentIndexChanged(m_form->paperSize->currentIndex());
    else if (name == QLatin1String("pageOrientation"))
        on_pageOrientation_currentIndexChanged(m_form->pageOrientation->currentIndex());
}
