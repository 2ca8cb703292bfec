/*
 * Asks how assignments should be merged and splits the answer into a method for now and a choice
 * to keep.
 */
#include "dialogs/MQueryMergeBehaviorDlg.h"

#include "VnUi_MQueryMergeBehaviorDlg.h"
#include "document/shell/MGlobalObject.h"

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
    // Anything but a checked append button means Organize.
    return m_form->append->isChecked() ? int(VnMergeMethod::Append) : int(VnMergeMethod::Organize);
}

int MQueryMergeBehaviorDlg::getMergePreference() const
{
    return m_form->remember->isChecked() ? getMergeMethod() : int(VnMergeMethod::Ask);
}

bool vnAskMergeMethod(int& method, int& rememberedChoice)
{
    MQueryMergeBehaviorDlg dialog(g.mainWindow());
    if (dialog.exec() == 0)
        return false;
    // Read while the local dialog still exists. Append without "remember" gives method 1 and
    // remembered choice 2.
    method = dialog.getMergeMethod();
    rememberedChoice = dialog.getMergePreference();
    return true;
}
