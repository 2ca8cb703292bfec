#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

class QAbstractButton;
class Ui_MRegenerateFailedDlg;

// "Possibilities Exhausted": fewer questions than asked could be generated. "Keep trying..." ends it with
// 56; OK with 1; Escape or closing the window with 0, which the progress dialog takes as OK.
class MRegenerateFailedDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int keepTryingResult = 56;

    explicit MRegenerateFailedDlg(QWidget* parent = nullptr);
    ~MRegenerateFailedDlg() override;

    // Both buttons have the accept role; the button decides, so accepting alone does nothing.
    void accept() override {}

public Q_SLOTS:
    void buttonClicked(QAbstractButton* button);
    void setNumGenerated(int n);

private:
    Ui_MRegenerateFailedDlg* m_ui;
};
