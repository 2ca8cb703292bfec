#include "dialogs/MReadOnlyGeneratorWarningDlg.h"

#include "ui_MReadOnlyGeneratorWarningDlg.h"

#include "document/shell/MGlobalObject.h"

MReadOnlyGeneratorWarningDlg::MReadOnlyGeneratorWarningDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui_MReadOnlyGeneratorWarningDlg)
{
    m_ui->setupUi(this);
}

MReadOnlyGeneratorWarningDlg::~MReadOnlyGeneratorWarningDlg()
{
    delete m_ui;
}

void MReadOnlyGeneratorWarningDlg::on_MReadOnlyGeneratorWarningDlg_accepted()
{
    MPreferences& preferences = g.preferences();
    const int wanted = m_ui->dontShowAgain->isChecked() ? 0 : 1;
    if (wanted == (preferences.m_showReadOnlyNotice != 0 ? 1 : 0))
        return;
    preferences.m_showReadOnlyNotice = wanted;
    preferences.store();
}

void showReadOnlyNoticeIfWanted()
{
    if (!g.preferences().m_showReadOnlyNotice)
        return;
    MReadOnlyGeneratorWarningDlg notice(g.mainWindow());
    notice.exec();
}
