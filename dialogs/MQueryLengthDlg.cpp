/*
 * Asks how to settle an assignment length and reports the answer through the dialog's result code.
 * The constructor builds the controls with blank button texts, and setLengths fills in the
 * question and both labels, so it has to be called before the dialog is shown.
 */
#include "dialogs/MQueryLengthDlg.h"

#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

MQueryLengthDlg::MQueryLengthDlg(QWidget* parent)
    : QDialog(parent)
    , m_label(new QLabel(this))
{
    setObjectName(QStringLiteral("MQueryLengthDlg"));
    setWindowTitle(tr("Assignment Length"));
    m_label->setWordWrap(true);
    auto* buttons = new QDialogButtonBox(this);
    m_pagesButton = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    m_shortestButton = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    buttons->addButton(QDialogButtonBox::Cancel);
    // Both buttons have the accept role, so the box's accepted signal could not tell them apart.
    // Each click therefore ends the dialog with its own code.
    connect(m_pagesButton, &QPushButton::clicked, this, [this] { done(usePagesResult); });
    connect(m_shortestButton, &QPushButton::clicked, this, [this] { done(useShortestResult); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_label);
    layout->addWidget(buttons);
}

void MQueryLengthDlg::setLengths(double shortest, int pages)
{
    // Two decimals are always shown, so 2.3 reads "2.30" in both the question and the button.
    const QString length = QString::number(shortest, 'f', 2);
    m_label->setText(tr("The shortest the assignment can be is %1 pages.").arg(length) +
                     QStringLiteral("\n\n") +
                     tr("Would you like to make it that length or round up to %n page(s)?", nullptr, pages));
    m_pagesButton->setText(tr("%n page(s)", nullptr, pages));
    m_shortestButton->setText(tr("%1 pages").arg(length));
}

QString MQueryLengthDlg::text() const
{
    return m_label->text();
}
