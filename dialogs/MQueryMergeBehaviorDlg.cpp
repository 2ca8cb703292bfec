#include "dialogs/MQueryMergeBehaviorDlg.h"

#include "VnUi_MQueryMergeBehaviorDlg.h"

MQueryMergeBehaviorDlg::MQueryMergeBehaviorDlg(QWidget* parent)
    : QDialog(parent)
    , m_form(new VnUi::Common::MQueryMergeBehaviorDlg)
{
    m_form->setupUi(this);
}

MQueryMergeBehaviorDlg::~MQueryMergeBehaviorDlg()
{
    delete m_form;
}

int MQueryMergeBehaviorDlg::getMergeMethod() const
{
    return m_form->append->isChecked() ? int(VnMergeMethod::Append) : int(VnMergeMethod::Organize);
}

int MQueryMergeBehaviorDlg::getMergePreference() const
{
    return m_form->remember->isChecked() ? getMergeMethod() : int(VnMergeMethod::Ask);
}

int vnAskMergeMethod(QWidget* parent, int& storedMethod)
{
    MQueryMergeBehaviorDlg dialog(parent);
    if (dialog.exec() == 0)
        return int(VnMergeMethod::Cancelled);
    storedMethod = dialog.getMergePreference();
    return dialog.getMergeMethod();
}
