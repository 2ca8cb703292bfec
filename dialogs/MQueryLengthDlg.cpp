#include "dialogs/MQueryLengthDlg.h"

#include "ui_MQueryLengthDlg.h"

#include <QtWidgets/QPushButton>

MQueryLengthDlg::MQueryLengthDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
    , m_ui(new Ui_MQueryLengthDlg)
{
    m_ui->setupUi(this);
    connect(m_ui->buttonBox, &QDialogButtonBox::clicked, this, &MQueryLengthDlg::onButtonClicked);
}

MQueryLengthDlg::~MQueryLengthDlg()
{
    delete m_ui;
}

void MQueryLengthDlg::setLengths(double shortest, int offered)
{
    const QString shortestText = QString::number(shortest, 'f', 2);
    m_ui->label->setText(
        tr("The shortest the assignment can be is %1 pages.").arg(shortestText) + QLatin1Char('\n') +
        tr("Would you like to make it that length or round up to %n page(s)?", nullptr, offered));
    m_ui->buttonBox->button(QDialogButtonBox::Yes)->setText(tr("%n page(s)", nullptr, offered));
    m_ui->buttonBox->button(QDialogButtonBox::No)->setText(tr("%1 pages").arg(shortestText));
}

void MQueryLengthDlg::onButtonClicked(QAbstractButton* button)
{
    if (button == m_ui->buttonBox->button(QDialogButtonBox::Yes))
        done(usePagesResult);
    else if (button == m_ui->buttonBox->button(QDialogButtonBox::No))
        done(useShortestResult);
    else if (button == m_ui->buttonBox->button(QDialogButtonBox::Cancel))
        done(0);
}
