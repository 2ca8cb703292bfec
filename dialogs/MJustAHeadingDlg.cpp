#include "dialogs/MJustAHeadingDlg.h"

#include "VnUi_MJustAHeadingDlg.h"

#include <QtCore/QSettings>

namespace {

const QString warnOnHeadingKey = QStringLiteral("Defaults/WarnOnHeadingClick");

} // namespace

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
    QSettings settings;
    const bool warning = settings.value(warnOnHeadingKey, 1).toInt() != 0;
    if (dontShowAgain != warning)
        return;
    settings.setValue(warnOnHeadingKey, dontShowAgain ? 0 : 1);
}
