#pragma once

#include "dialogs/form/VnFormHost.h"
#include "preferences/MPreferencePage.h"

namespace VnUi {
namespace QtLayer {
class MPreferencePageMargins;
} // namespace QtLayer
} // namespace VnUi

// "Default Page Settings": paper size, orientation and margins of new assignments. The record keeps the
// margins in twips; the boxes show them in inches or centimetres (the page's own "Defaults/MarginUnits").
class MPreferencePageMargins : public MPreferencePage, public VnFormHost
{
    Q_OBJECT

public:
    MPreferencePageMargins(MPreferences* preferences, QWidget* parent);
    // Remembers the unit, accepted or not.
    ~MPreferencePageMargins() override;

    void updateControls();
    void vnWidgetChanged(VnWidget* node, bool clicked) override;
    // Twips in one unit of the units box's entry: 0 inches, any other centimetres.
    static double twipsPerUnit(int unitsEntry);

public Q_SLOTS:
    void restoreDefaults() override;
    void on_leftMargin_valueChanged(double const& value);
    void on_topMargin_valueChanged(double const& value);
    void on_rightMargin_valueChanged(double const& value);
    void on_bottomMargin_valueChanged(double const& value);
    void on_unitsCombo_currentIndexChanged(int index);
    void on_paperSize_currentIndexChanged(int index);
    void on_pageOrientation_currentIndexChanged(int index);

private:
    void setMaxima();
    int toTwips(double value) const;

    VnUi::QtLayer::MPreferencePageMargins* m_form;
    // Set while the boxes show the record, so that showing a value never writes it back.
    bool m_showingRecord = false;
};
