#pragma once

#include "online/MOvreltInterface.h"

#include <QtWidgets/QDialog>

class MSystemWatcher;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The sign-in dialog of the online service. It stays open while the sign-in request runs, closes as
// accepted when the client took a usable token, and otherwise says in place what went wrong.
class MOvreltSignInDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MOvreltSignInDlg(QWidget* parent);

    // Pre-fills the address; a non-empty one moves the focus to the password.
    void setEmail(const QString& email);

    QLineEdit* emailEdit() const { return m_emailEdit; }
    QLineEdit* passwordEdit() const { return m_passwordEdit; }
    QLabel* messageLabel() const { return m_message; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public Q_SLOTS:
    void on_buttonBox_accepted();
    void doneSignIn(bool success, MOvreltInterface::SignInNextStep step, quint64 requestId);
    void fields_edited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The client exists and has the settings the service needs.
    bool serviceAvailable() const;
    // Says that signing in cannot work in this copy and disables OK.
    void showUnavailable();
    // Grows the dialog, keeping its width, when the message needs more lines; it never shrinks here.
    void growToFitMessage();
    void openAboutPage();
    void openSignUpPage();
    void refreshFieldColors();

    QLabel* m_title = nullptr;
    QLineEdit* m_emailEdit = nullptr;
    QLineEdit* m_passwordEdit = nullptr;
    QLabel* m_message = nullptr;
    QLabel* m_aboutLabel = nullptr;
    QLabel* m_signUpLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    MSystemWatcher* m_watcher = nullptr;
    // The sign-in this dialog started; replies to any other are not its business.
    quint64 m_requestId = 0;
};
