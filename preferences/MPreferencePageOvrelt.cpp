#include "preferences/MPreferencePageOvrelt.h"

#include "VnUi_MPreferencePageOvrelt.h"
#include "document/MPreferences.h"

MPreferencePageOvrelt::MPreferencePageOvrelt(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_form(new VnUi::QtLayer::MPreferencePageOvrelt)
{
    m_form->setupUi(this);
    updateControls();
}

MPreferencePageOvrelt::~MPreferencePageOvrelt()
{
    delete m_form;
}

void MPreferencePageOvrelt::updateControls()
{
    m_form->rememberEmail->setChecked(m_preferences->m_ovreltRememberEmail != 0);
    m_form->autoSignOut->setChecked(m_preferences->m_ovreltAutoSignOut != 0);
}

void MPreferencePageOvrelt::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_preferences->m_ovreltRememberEmail = defaults.m_ovreltRememberEmail;
    m_preferences->m_ovreltAutoSignOut = defaults.m_ovreltAutoSignOut;
    updateControls();
}

void MPreferencePageOvrelt::on_rememberEmail_clicked(bool checked)
{
    m_preferences->m_ovreltRememberEmail = checked ? 1 : 0;
}

void MPreferencePageOvrelt::on_autoSignOut_clicked(bool checked)
{
    m_preferences->m_ovreltAutoSignOut = checked ? 1 : 0;
}

void MPreferencePageOvrelt::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    const QString name = node->name();
    if (name == QLatin1String("autoSignOut"))
        on_autoSignOut_clicked(m_form->autoSignOut->isChecked());
    else if (name == QLatin1String("rememberEmail"))
        on_rememberEmail_clicked(m_form->rememberEmail->isChecked());
}
