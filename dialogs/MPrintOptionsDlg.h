#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"
#include "dialogs/form/VnFormHost.h"

namespace VnUi {
namespace Common {
class MPrintOptionsDlg;
} // namespace Common
} // namespace VnUi

// "Printing Options": what to print, how answers print, how many versions and how they vary. The choices
// but the number of versions and "Save each new version" are remembered in the settings group
// "PrintOptions" when the dialog is accepted; the opener reads the results after exec() returns 1.
class MPrintOptionsDlg : public MFixedSizeDialog, public VnFormHost
{
    Q_OBJECT

public:
    explicit MPrintOptionsDlg(QWidget* parent = nullptr);
    ~MPrintOptionsDlg() override;

    // 1 when the versions field holds no number.
    int getNumVersions() const;
    // An MAnswerFormat::Type: 3 (no answers) when only the assignment prints.
    int getAnswerFormat() const;
    bool doPrintAssignment() const;
    bool doSaveNewVersions() const;
    // Flags of MDocument::applyVariation: 1 regenerate, 2 scramble choices, 4, 8 or 16 shuffle scope.
    int getVariationMethod() const;

    void vnWidgetChanged(VnWidget* node, bool clicked) override;

public Q_SLOTS:
    void on_toPrint_currentIndexChanged(int index);
    void on_numVersions_textChanged(QString const& text);
    void loadOptions();
    void storeOptions();

private:
    void updateAnswerFormatEnabled();

    VnUi::Common::MPrintOptionsDlg* m_form;
};
