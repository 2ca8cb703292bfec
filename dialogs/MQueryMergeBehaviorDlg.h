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

// The preference record's merge question: runs the dialog over the main window; on OK gives the method for
// this merge and the choice to keep (the method, or 2 to ask again) and answers true; on cancel answers
// false and leaves both alone.
bool vnAskMergeMethod(int& method, int& rememberedChoice);
