/*
 * Moves option values between controls and members through a CDataExchange that lives for one
 * UpdateData call; its flag gives the direction, and accepting runs the saving pass.
 */
#include "dialogs/exchange/MMFCDialog.h"

#include "dialogs/exchange/CDataExchange.h"

MMFCDialog::MMFCDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    connect(this, &QDialog::accepted, this, &MMFCDialog::onAccepted);
}

void MMFCDialog::UpdateData(bool save)
{
    CDataExchange exchange(save);
    DoDataExchange(&exchange);
}

void MMFCDialog::DoDataExchange(CDataExchange*) {}

void MMFCDialog::onAccepted()
{
    UpdateData(true);
}
