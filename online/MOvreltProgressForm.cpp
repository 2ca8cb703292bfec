/*
 * Builds a label and a text-free progress bar inside a dialog the caller supplies; the widgets and
 * the layout are children of that dialog and are deleted with it.
 */
#include "online/MOvreltProgressForm.h"

#include <QtWidgets/QDialog>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

void MOvreltProgressForm::build(QDialog* dialog, const char* dialogName, QSize size, const char* labelName)
{
    dialog->setObjectName(QString::fromLatin1(dialogName));
    dialog->resize(size);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label = new QLabel(dialog);
    label->setObjectName(QString::fromLatin1(labelName));
    label->setMinimumWidth(280);
    verticalLayout->addWidget(label);
    progressBar = new QProgressBar(dialog);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setValue(0);
    progressBar->setTextVisible(false);
    verticalLayout->addWidget(progressBar);
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::CustomizeWindowHint);
    // The layout now holds the dialog at its size hint, which takes precedence over the earlier
    // resize(). The label's minimum width keeps it from getting too narrow.
    verticalLayout->setSizeConstraint(QLayout::SetFixedSize);
}
