#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

class Ui_MReadOnlyGeneratorWarningDlg;

// "Read-Only Questions": shown after reading a document with sets this program cannot regenerate. Its box,
// checked at first, switches the notice off for later documents when the notice is closed with OK.
class MReadOnlyGeneratorWarningDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MReadOnlyGeneratorWarningDlg(QWidget* parent = nullptr);
    ~MReadOnlyGeneratorWarningDlg() override;

public Q_SLOTS:
    void on_MReadOnlyGeneratorWarningDlg_accepted();

private:
    Ui_MReadOnlyGeneratorWarningDlg* m_ui;
};

// Shows the notice modally over the main window when the preference asks for it.
void showReadOnlyNoticeIfWanted();
