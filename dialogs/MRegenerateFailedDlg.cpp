#include "dialogs/MRegenerateFailedDlg.h"

#include "ui_MRegenerateFailedDlg.h"

#include <QtWidgets/QPushButton>

MRegenerateFailedDlg::MRegenerateFailedDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui_MRegenerateFailedDlg)
{
    m_ui->setupUi(this);
    m_ui->buttonBox->button(QDialogButtonBox::Retry)->setText(tr("Keep trying..."));
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &MRegenerateFailedDlg::buttonClicked);
}

MRegenerateFailedDlg::~MRegenerateFailedDlg()
{
    delete m_ui;
}

void MRegenerateFailedDlg::buttonClicked(QAbstractButton* button)
{
    if (button == m_ui->buttonBox->button(QDialogButtonBox::Retry))
        done(keepTryingResult);
    else if (button == m_ui->buttonBox->button(QDialogButtonBox::Ok))
        done(1);
}

void MRegenerateFailedDlg::setNumGenerated(int n)
{
    const QString first = tr("Only %n unique question(s) could be generated.", nullptr, n);
    const QString second = tr("This must be near the theoretical maximum for the selected options.  To "
                              "generate more questions, relax the options or keep trying.");
    m_ui->label->setText(first + QStringLiteral("\n\n") + second);
    setAccessibleName(QStringLiteral("Possibilities exhausted. ") + first + QLatin1Char(' ') + second);
}
