#pragma once

#include "dialogs/form/VnFormHost.h"
#include "document/shell/VnColorScheme.h"
#include "preferences/MPreferencePage.h"

class MThicknessPreview;

namespace VnUi {
namespace QtLayer {
class MPreferencePageGeneral;
} // namespace QtLayer
} // namespace VnUi

// "General": page numbers, update checks, the colour scheme (applied at once; the dialog puts the live one
// back on Cancel), the merge method and the line thickness with a small graph drawn at the chosen
// thickness, and a link to the proxy settings, which keep their own store.
class MPreferencePageGeneral : public MPreferencePage, public VnFormHost
{
    Q_OBJECT

public:
    MPreferencePageGeneral(MPreferences* preferences, QWidget* parent);
    ~MPreferencePageGeneral() override;

    void updateControls();
    void vnWidgetChanged(VnWidget* node, bool clicked) override;
    // A new graph at the chosen thickness relative to the live one.
    void updateThicknessPreviewWidget();
    MThicknessPreview* preview() const { return m_preview; }

    // Runs the proxy dialog; tests replace it. Null restores the dialog.
    using ProxyDialogRunner = void (*)(QWidget* parent);
    static void setProxyDialogRunner(ProxyDialogRunner runner);

public Q_SLOTS:
    void restoreDefaults() override;
    void on_colorSchemeCombo_currentIndexChanged(int index);
    void on_printPageNumbers_clicked(bool checked);
    void on_checkForUpdates_clicked(bool checked);
    void on_lineBoldness_currentIndexChanged(int index);
    void on_mergeMethodCombo_currentIndexChanged(int index);
    void on_showNotifications_clicked(bool checked);
    void on_proxySettings_linkActivated(QString const& link);
    void updateColors(VnColorScheme scheme);
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void runProxyDialog();

    VnUi::QtLayer::MPreferencePageGeneral* m_form;
    MThicknessPreview* m_preview = nullptr; // a child of the page
};
