#pragma once

#include "dialogs/form/VnFormHost.h"
#include "document/shell/VnColorScheme.h"
#include "preferences/MPreferencePage.h"

namespace VnUi {
namespace QtLayer {
class MPreferencePageFunctions;
} // namespace QtLayer
} // namespace VnUi

// "Notation": how the greatest integer, counting and vectors are printed, each chosen by pictures of the
// notation that follow the colour scheme.
class MPreferencePageFunctions : public MPreferencePage, public VnFormHost
{
    Q_OBJECT

public:
    MPreferencePageFunctions(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageFunctions() override;

    void updateControls();
    void vnWidgetChanged(VnWidget* node, bool clicked) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_floor_clicked();
    void on_bracket_clicked();
    void on_hollow_clicked();
    void on_combSubscript_clicked();
    void on_combFunction_clicked();
    void on_vectBold_clicked();
    void on_vectArrow_clicked();
    // White pictures in a dark scheme, black ones otherwise.
    void updateWidgets(VnColorScheme scheme);

private:
    VnUi::QtLayer::MPreferencePageFunctions* m_form;
};
