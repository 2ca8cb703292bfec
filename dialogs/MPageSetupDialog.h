#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"
#include "dialogs/form/VnFormHost.h"

#include <QtGui/QPageLayout>
#include <QtGui/QPageSize>

#include <array>

namespace VnUi {
namespace QtLayer {
class MPageSetupDialog;
} // namespace QtLayer
} // namespace VnUi

// "Page Setup": paper size, orientation and the four margins, shown in inches or centimetres (remembered in
// "Defaults/MarginUnits"). The dialog keeps each margin's twips and converts from them, so a margin the
// teacher did not edit comes back exactly, whatever units and orientations were shown meanwhile.
class MPageSetupDialog : public MFixedSizeDialog, public VnFormHost
{
    Q_OBJECT

public:
    // Left, top, right, bottom.
    using Margins = std::array<double, 4>;

    explicit MPageSetupDialog(QWidget* parent = nullptr);
    // Stores the units shown, whether the dialog was accepted or not.
    ~MPageSetupDialog() override;

    // Margins in twips.
    void setMargins(double left, double top, double right, double bottom);
    Margins getMargins() const;
    // Selects the orientation without turning the margins.
    void setOrientation(QPageLayout::Orientation orientation);
    int getOrientation() const;
    void setPageSizeId(QPageSize::PageSizeId id);
    int getPageSizeId() const;

    void vnWidgetChanged(VnWidget* node, bool clicked) override;
    // OK is refused, with a message naming the margin, while the margins leave too little of the paper.
    void done(int result) override;

public Q_SLOTS:
    void on_pageOrientation_currentIndexChanged(int);
    void on_unitsCombo_currentIndexChanged(int);

private:
    std::array<VnWidget*, 4> marginNodes() const;
    double unitFactor() const;
    // Takes every margin the teacher edited since it was shown into the twips.
    void takeEditedMargins();
    void showMargins();

    VnUi::QtLayer::MPageSetupDialog* m_form;
    Margins m_twips{};
    // The values last written into the boxes, and the twips per unit they were shown in.
    Margins m_shown{};
    double m_shownFactor = 1440;
};
