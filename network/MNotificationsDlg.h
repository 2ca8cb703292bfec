#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

#include <QtCore/QUrl>

class MClickableLabel;
class QDialogButtonBox;
class QPixmap;

// Shows one notification: its picture, which opens the notification's link when clicked, and Close.
class MNotificationsDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    MNotificationsDlg(const QPixmap& pixmap, const QUrl& clickUrl, QWidget* parent);

    MClickableLabel* imageLabel() const { return m_imageLabel; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

    QUrl clickUrl;

public Q_SLOTS:
    // Opens the link (only an https one leaves the program); the dialog stays open.
    void imageLabel_clicked();

private:
    MClickableLabel* m_imageLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
