/*
 * Declares a dialog that keeps one settings object, the detected and the manual proxy, and
 * pointers to the widgets that show them. The constructor reads the settings into the widgets, the
 * toggled slots keep the field blocks in step with the radio buttons, and the accept slot writes
 * the widgets' values back.
 */
#pragma once

#include <QtCore/QSettings>
#include <QtNetwork/QNetworkProxy>
#include <QtWidgets/QDialog>

class MSystemWatcher;
class QComboBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QRadioButton;

// "Proxy Configuration": no proxy, the system's (shown as detected) or a manual one. Accepting stores the
// choice in group "Proxy" (the manual password in the credential store) and applies it at once.
class MConfigureProxy : public QDialog
{
    Q_OBJECT

public:
    explicit MConfigureProxy(QWidget* parent);
    ~MConfigureProxy() override;

    void loadSettings();

    // The accessors hand out borrowed pointers: the widgets are children of the dialog and die
    // with it.
    QRadioButton* noProxyButton() const { return m_noProxy; }
    QRadioButton* useSystemButton() const { return m_useSystem; }
    QRadioButton* useCustomButton() const { return m_useCustom; }
    QLineEdit* hostEdit() const { return m_usrHost; }
    QLineEdit* portEdit() const { return m_usrPort; }
    QLineEdit* userNameEdit() const { return m_usrUserName; }
    QLineEdit* passwordEdit() const { return m_usrPassword; }
    QComboBox* typeBox() const { return m_usrType; }

public Q_SLOTS:
    void on_useSystem_toggled(bool on);
    void on_useCustom_toggled(bool on);
    void on_buttonBox_accepted();

private:
    void setSystemWidgetsEnabled(bool on);

    QNetworkProxy systemProxy;
    QNetworkProxy customProxy;
    // The constructor opens group "Proxy" on it, which the short key names elsewhere rely on.
    QSettings settings;
    MSystemWatcher* m_watcher = nullptr;

    QRadioButton* m_noProxy = nullptr;
    QRadioButton* m_useSystem = nullptr;
    QRadioButton* m_useCustom = nullptr;
    QList<QWidget*> m_systemWidgets;
    QList<QWidget*> m_manualWidgets;
    // Null once loadSettings has removed the grid.
    QGridLayout* m_systemGrid = nullptr;
    QLineEdit* m_sysHost = nullptr;
    QLineEdit* m_sysPort = nullptr;
    QLineEdit* m_sysType = nullptr;
    QLineEdit* m_usrHost = nullptr;
    QLineEdit* m_usrUserName = nullptr;
    QLineEdit* m_usrPort = nullptr;
    QLineEdit* m_usrPassword = nullptr;
    QComboBox* m_usrType = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
};
