#include "preferences/MPreferencePageProblems.h"

#include "VnUi_MPreferencePageProblems.h"
#include "document/MPreferences.h"

MPreferencePageProblems::MPreferencePageProblems(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_form(new VnUi::QtLayer::MPreferencePageProblems)
{
    m_form->setupUi(this);
    updateControls();
}

MPreferencePageProblems::~MPreferencePageProblems()
{
    delete m_form;
}

void MPreferencePageProblems::updateControls()
{
    const int units = m_preferences->m_units;
    if (units == MUnits::metric)
        m_form->radioButtonUnitsMetric->setChecked(true);
    else if (units == MUnits::either)
        m_form->radioButtonUnitsEither->setChecked(true);
    else
        m_form->radioButtonUnitsImperial->setChecked(true);
    if (m_preferences->m_variablePreference == MVariablePreference::topicDefault)
        m_form->radioButtonDefaultVar->setChecked(true);
    else
        m_form->radioButtonPreferX->setChecked(true);
}

void MPreferencePageProblems::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_preferences->m_units = defaults.m_units;
    m_preferences->m_variablePreference = defaults.m_variablePreference;
    updateControls();
}

void MPreferencePageProblems::on_radioButtonUnitsEither_clicked()
{
    m_preferences->m_units = MUnits::either;
}

void MPreferencePageProblems::on_radioButtonUnitsMetric_clicked()
{
    m_preferences->m_units = MUnits::metric;
}

void MPreferencePageProblems::on_radioButtonUnitsImperial_clicked()
{
    m_preferences->m_units = MUnits::imperial;
}

void MPreferencePageProblems::on_radioButtonDefaultVar_clicked()
{
    m_preferences->m_variablePreference = MVariablePreference::topicDefault;
}

void MPreferencePageProblems::on_radioButtonPreferX_clicked()
{
    m_preferences->m_variablePreference = MVariablePreference::preferX;
}

void MPreferencePageProblems::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    const QString name = node->name();
    if (name == QLatin1String("radioButtonUnitsEither"))
        on_radioButtonUnitsEither_clicked();
    else if (name == QLatin1String("radioButtonUnitsMetric"))
        on_radioButtonUnitsMetric_clicked();
    else if (name == QLatin1String("radioButtonUnitsImperial"))
        on_radioButtonUnitsImperial_clicked();
    else if (name == QLatin1String("radioButtonDefaultVar"))
        on_radioButtonDefaultVar_clicked();
    else if (name == QLatin1String("radioButtonPreferX"))
        on_radioButtonPreferX_clicked();
}
