/*
 * Warns through a small form and, on acceptance, copies the form's check box into the preferences.
 */
#include "dialogs/MJustAHeadingDlg.h"

#include "VnUi_MJustAHeadingDlg.h"
#include "document/shell/MGlobalObject.h"

MJustAHeadingDlg::MJustAHeadingDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_form(new VnUi::QtLayer::MJustAHeadingDlg)
{
    m_form->setupUi(this);
    connect(this, &QDialog::accepted, this, &MJustAHeadingDlg::dialogAccepted);
    resize(sizeHint());
}

MJustAHeadingDlg::~MJustAHeadingDlg()
{
    delete m_form;
}

void MJustAHeadingDlg::dialogAccepted()
{
    const bool dontShowAgain = m_form->dontShowAgain->isChecked();
    MPreferences& preferences = g.preferences();
    // The preference has the opposite sense to the box: ticked matches 0. When they already agree,
    // nothing is written or stored.
    if (dontShowAgain == (preferences.m_warnOnHeadingClick == 0))
        return;
    preferences.m_warnOnHeadingClick = dontShowAgain ? 0 : 1;
    preferences.store();
}
