#pragma once

#include "dialogs/form/VnFormHost.h"
#include "document/shell/VnColorScheme.h"
#include "preferences/MPreferencePage.h"

namespace VnUi {
namespace QtLayer {
class MPreferencePageLayout;
} // namespace QtLayer
} // namespace VnUi

// "Question Layout": spacious or tight, chosen by two pictures that follow the colour scheme.
class MPreferencePageLayout : public MPreferencePage, public VnFormHost
{
    Q_OBJECT

public:
    MPreferencePageLayout(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageLayout() override;

    void updateControls();
    void vnWidgetChanged(VnWidget* node, bool clicked) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_spacious_clicked();
    void on_tight_clicked();
    // Dark pictures in a dark scheme, light ones otherwise.
    void updateIcons(VnColorScheme scheme);

private:
    VnUi::QtLayer::MPreferencePageLayout* m_form;
    QString m_spaciousPicture;
    QString m_spaciousDarkPicture;
    QString m_tightPicture;
    QString m_tightDarkPicture;
};
