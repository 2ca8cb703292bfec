/*
 * The size constraint waits on a zero timer because a subclass's layout does not exist yet while
 * this base constructor runs. If there is still no layout when the timer fires, nothing is
 * constrained.
 */
#include "dialogs/exchange/MFixedSizeDialog.h"

#include <QtCore/QTimer>
#include <QtWidgets/QLayout>

MFixedSizeDialog::MFixedSizeDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::MSWindowsFixedSizeDialogHint);
    QTimer::singleShot(0, this, &MFixedSizeDialog::setMacFixedSize);
}

void MFixedSizeDialog::setMacFixedSize()
{
    if (QLayout* box = layout())
        box->setSizeConstraint(QLayout::SetFixedSize);
}
