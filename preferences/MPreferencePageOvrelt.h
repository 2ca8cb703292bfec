#pragma once

#include "dialogs/form/VnFormHost.h"
#include "preferences/MPreferencePage.h"

namespace VnUi {
namespace QtLayer {
class MPreferencePageOvrelt;
} // namespace QtLayer
} // namespace VnUi

// "Tandrel": the online service client's two switches, remembering the sign-in e-mail and signing out when
// the program closes. The dialog tells the client when either changed.
class MPreferencePageOvrelt : public MPreferencePage, public VnFormHost
{
    Q_OBJECT

public:
    MPreferencePageOvrelt(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageOvrelt() override;

    void updateControls();
    void vnWidgetChanged(VnWidget* node, bool clicked) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_rememberEmail_clicked(bool checked);
    void on_autoSignOut_clicked(bool checked);

private:
    VnUi::QtLayer::MPreferencePageOvrelt* m_form;
};
