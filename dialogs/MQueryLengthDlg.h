#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

class QAbstractButton;
class Ui_MQueryLengthDlg;

// "Assignment Length": the questions cannot fit the length asked for; make the assignment its shortest
// length (910) or the offered whole number of pages (911), or change nothing (0, also Escape).
class MQueryLengthDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    static constexpr int usePagesResult = 911;
    static constexpr int useShortestResult = 910;

    explicit MQueryLengthDlg(QWidget* parent = nullptr);
    ~MQueryLengthDlg() override;

    // The shortest length in pages and the offered page count.
    void setLengths(double shortest, int offered);

public Q_SLOTS:
    void onButtonClicked(QAbstractButton* button);

private:
    Ui_MQueryLengthDlg* m_ui;
};
