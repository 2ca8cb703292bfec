#include "preferences/MPreferencePageLayout.h"

#include "VnUi_MPreferencePageLayout.h"
#include "document/MPreferences.h"
#include "document/shell/MColorSchemeService.h"
#include "document/shell/MGlobalObject.h"

MPreferencePageLayout::MPreferencePageLayout(MPreferences* preferences, QWidget* parent)
    : MPreferencePage(preferences, parent)
    , m_form(new VnUi::QtLayer::MPreferencePageLayout)
    , m_spaciousPicture(QStringLiteral(":/res/Images/Layout Spacious.png"))
    , m_spaciousDarkPicture(QStringLiteral(":/res/Images/Layout Spacious Dark.png"))
    , m_tightPicture(QStringLiteral(":/res/Images/Layout Tight.png"))
    , m_tightDarkPicture(QStringLiteral(":/res/Images/Layout Tight Dark.png"))
{
    m_form->setupUi(this);
    MColorSchemeService& schemes = MColorSchemeService::instance();
    if (g.useDarkTheme())
        updateIcons(schemes.colorScheme());
    connect(&schemes, &MColorSchemeService::colorSchemeChanged, this, &MPreferencePageLayout::updateIcons);
    updateControls();
}

MPreferencePageLayout::~MPreferencePageLayout()
{
    delete m_form;
}

void MPreferencePageLayout::updateIcons(VnColorScheme scheme)
{
    const bool dark = scheme == VnColorScheme::Dark;
    m_form->spacious->setIcon(dark ? m_spaciousDarkPicture : m_spaciousPicture);
    m_form->tight->setIcon(dark ? m_tightDarkPicture : m_tightPicture);
}

void MPreferencePageLayout::updateControls()
{
    if (m_preferences->m_layoutTechnique == MLayoutTechnique::spacious)
        m_form->spacious->setChecked(true);
    else
        m_form->tight->setChecked(true);
}

void MPreferencePageLayout::restoreDefaults()
{
    MPreferences defaults;
    defaults.init();
    m_preferences->m_layoutTechnique = defaults.m_layoutTechnique;
    updateControls();
}

void MPreferencePageLayout::on_spacious_clicked()
{
    m_preferences->m_layoutTechnique = MLayoutTechnique::spacious;
}

void MPreferencePageLayout::on_tight_clicked()
{
    m_preferences->m_layoutTechnique = MLayoutTechnique::tight;
}

void MPreferencePageLayout::vnWidgetChanged(VnWidget* node, bool)
{
    if (!node)
        return;
    const QString name = node->name();
    if (name == QLatin1String("spacious"))
        on_spacious_clicked();
    else if (name == QLatin1String("tight"))
        on_tight_clicked();
}
