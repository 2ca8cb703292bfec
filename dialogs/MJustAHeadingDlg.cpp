#include "dialogs/MJustAHeadingDlg.h"

#include "VnUi_MJustAHeadingDlg.h"
#include "document/shell/MGlobalObject.h"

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
    // The whole record goes to the store at once; the warning key is written last, as the record does not
    // hold it yet.
    g.preferences().store();
    settings.setValue(warnOnHeadingKey, dontShowAgain ? 0 : 1);
}
