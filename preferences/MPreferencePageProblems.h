#pragma once

#include "dialogs/form/VnFormHost.h"
#include "preferences/MPreferencePage.h"

namespace VnUi {
namespace QtLayer {
class MPreferencePageProblems;
} // namespace QtLayer
} // namespace VnUi

// "Units and Variables": the units of word problems and whether variables are named x where a topic
// allows it.
class MPreferencePageProblems : public MPreferencePage, public VnFormHost
{
    Q_OBJECT

public:
    MPreferencePageProblems(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageProblems() override;

    void updateControls();
    void vnWidgetChanged(VnWidget* node, bool clicked) override;

public Q_SLOTS:
    void restoreDefaults() override;
    void on_radioButtonUnitsEither_clicked();
    void on_radioButtonUnitsMetric_clicked();
    void on_radioButtonUnitsImperial_clicked();
    void on_radioButtonDefaultVar_clicked();
    void on_radioButtonPreferX_clicked();

private:
    VnUi::QtLayer::MPreferencePageProblems* m_form;
};
