#pragma once

#include <QtWidgets/QDialog>

namespace VnUi {
namespace Common {
class MQueryMergeBehaviorDlg;
} // namespace Common
} // namespace VnUi

// The merge methods as the preference record stores them; Cancelled is only ever returned.
enum class VnMergeMethod : int
{
    Organize = 0,
    Append = 1,
    Ask = 2,
    Cancelled = 3,
};

// "Merge Method": group similar topics together or place the merged assignments end to end, optionally for
// good ("Always do it this way").
class MQueryMergeBehaviorDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MQueryMergeBehaviorDlg(QWidget* parent = nullptr);
    ~MQueryMergeBehaviorDlg() override;

    // 1 when "end to end" is chosen, else 0.
    int getMergeMethod() const;
    // The method when "Always do it this way" is on, else 2 (ask again next time).
    int getMergePreference() const;

private:
    VnUi::Common::MQueryMergeBehaviorDlg* m_form;
};

// Asks the teacher how to merge: runs the dialog on the parent and returns the method for this merge, or 3
// when cancelled. On OK the stored method becomes the dialog's preference; on cancel it is left alone. The
// preference record's merge hook calls this while its stored method is 2.
int vnAskMergeMethod(QWidget* parent, int& storedMethod);
