#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

namespace VnUi {
namespace QtLayer {
class MJustAHeadingDlg;
} // namespace QtLayer
} // namespace VnUi

// "Not a Topic": shown when the teacher activates a group heading of the topic list. Accepting it with
// "Don't show this again" on turns the warning ("Defaults/WarnOnHeadingClick") off at once.
class MJustAHeadingDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MJustAHeadingDlg(QWidget* parent = nullptr);
    ~MJustAHeadingDlg() override;

public Q_SLOTS:
    void dialogAccepted();

private:
    VnUi::QtLayer::MJustAHeadingDlg* m_form;
};
