#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

class QCheckBox;
class QDialogButtonBox;
class QLabel;

// Announces a newer version, offers "Update Now" and lets the user stop automatic update checks; the box
// takes effect whichever button closes the dialog.
class MWinUpdateAvailableDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MWinUpdateAvailableDlg(QWidget* parent);
    ~MWinUpdateAvailableDlg() override;

    void setNewVersion(const QString& version);

    QLabel* newVersionLabel() const { return m_newVersion; }
    QLabel* detailsLabel() const { return m_details; }
    QLabel* currentVersionLabel() const { return m_currentVersion; }
    QCheckBox* stopAutoChecksBox() const { return m_stopAutoChecks; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

    // The maker's updates page: https on the web host, "/updates/".
    static QUrl updatesPageUrl();

public Q_SLOTS:
    void on_details_linkActivated(const QString& link);

private:
    QLabel* m_newVersion = nullptr;
    QLabel* m_details = nullptr;
    QLabel* m_currentVersion = nullptr;
    QCheckBox* m_stopAutoChecks = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
