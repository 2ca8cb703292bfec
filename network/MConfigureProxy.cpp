/*
 * Builds a dialog of three radio choices, fills it from the settings and writes the accepted
 * choice back. The constructor creates the widgets, connects the signals, opens the settings group
 * and only then calls loadSettings, because the key names and the toggled slots rely on those
 * steps. The radio buttons alone hold the choice while the dialog is open: their toggled signals
 * enable or grey the two field blocks. Nothing is stored until on_buttonBox_accepted, which checks
 * a manual host and port first and stays open if either is bad; Cancel leaves the settings as they
 * were.
 */
#include "network/MConfigureProxy.h"

#include "core/VnByteHelpers.h"
#include "core/VnLog.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MProxySettings.h"
#include "document/shell/MSystemWatcher.h"
#include "document/shell/VnSettingsWipe.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QFrame>
#include <QtWidgets/QGridLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QVBoxLayout>

#include <iterator>

namespace {

const char* const kProxyFieldError = "QLineEdit {border:1px solid red}";

QString proxyDialogText(const char* text)
{
    return QCoreApplication::translate("MConfigureProxy", text);
}

QLineEdit* proxyDialogEdit(QWidget* parent, const char* name, const char* accessibleName, bool readOnly)
{
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMinimumWidth(145);
    edit->setReadOnly(readOnly);
    edit->setAccessibleName(proxyDialogText(accessibleName));
    return edit;
}

QLabel* proxyDialogLabel(QWidget* parent, const char* name, const char* text)
{
    auto* label = new QLabel(proxyDialogText(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}

QFrame* proxyDialogLine(QWidget* parent, const char* name)
{
    auto* line = new QFrame(parent);
    line->setObjectName(QString::fromLatin1(name));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

// A manual port the proxy can use: a whole number from 1 to 65535.
bool proxyPortIsUsable(const QString& text, int& port)
{
    bool ok = false;
    // The text "8080" gives 8080 and true; "70000" parses but fails the range; "80a" and an empty
    // text leave ok false and port 0.
    port = text.toInt(&ok, 10);
    return ok && port >= 1 && port <= 65535;
}

} // namespace

MConfigureProxy::MConfigureProxy(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("MConfigureProxy"));
    setWindowTitle(proxyDialogText("Proxy Configuration"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(491, 348);

    m_noProxy = new QRadioButton(proxyDialogText("No proxy"), this);
    m_noProxy->setObjectName(QStringLiteral("noProxy"));
    m_noProxy->setChecked(true);
    m_useSystem = new QRadioButton(proxyDialogText("Use system proxy"), this);
    m_useSystem->setObjectName(QStringLiteral("useSystem"));
    m_useSystem->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    m_useCustom = new QRadioButton(proxyDialogText("Use manual settings"), this);
    m_useCustom->setObjectName(QStringLiteral("useCustom"));
    m_useCustom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    m_systemGrid = new QGridLayout;
    QLabel* sysHostLabel = proxyDialogLabel(this, "sysHostLabel", "Host Name:");
    m_sysHost = proxyDialogEdit(this, "sysHost", "System proxy host name", true);
    QLabel* sysPortLabel = proxyDialogLabel(this, "sysPortLabel", "Port:");
    m_sysPort = proxyDialogEdit(this, "sysPort", "System proxy port", true);
    QLabel* sysTypeLabel = proxyDialogLabel(this, "sysTypeLabel", "Type:");
    m_sysType = proxyDialogEdit(this, "sysType", "System proxy type", true);
    m_systemGrid->addWidget(sysHostLabel, 0, 0);
    m_systemGrid->addWidget(m_sysHost, 0, 1);
    m_systemGrid->addWidget(sysPortLabel, 1, 0);
    m_systemGrid->addWidget(m_sysPort, 1, 1);
    m_systemGrid->addWidget(sysTypeLabel, 2, 0);
    m_systemGrid->addWidget(m_sysType, 2, 1);
    m_systemGrid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    // Labels are listed with their fields so that both grey out, and for the system block also
    // hide, together.
    m_systemWidgets = {sysHostLabel, m_sysHost, sysPortLabel, m_sysPort, sysTypeLabel, m_sysType};

    auto* manualGrid = new QGridLayout;
    manualGrid->setSizeConstraint(QLayout::SetMinimumSize);
    QLabel* usrHostLabel = proxyDialogLabel(this, "usrHostLabel", "Host Name:");
    m_usrHost = proxyDialogEdit(this, "usrHost", "Manual settings host name", false);
    QLabel* usrUserNameLabel = proxyDialogLabel(this, "usrUserNameLabel", "User Name:");
    m_usrUserName = proxyDialogEdit(this, "usrUserName", "Manual settings user name", false);
    QLabel* usrPortLabel = proxyDialogLabel(this, "usrPortlabel", "Port:");
    m_usrPort = proxyDialogEdit(this, "usrPort", "Manual settings port", false);
    // Only a hint for on-screen keyboards: other characters can still be typed, which is why
    // accepting checks the port.
    m_usrPort->setInputMethodHints(Qt::ImhDigitsOnly);
    QLabel* usrPassLabel = proxyDialogLabel(this, "usrPassLabel", "Password:");
    m_usrPassword = proxyDialogEdit(this, "usrPassword", "Manual settings password", false);
    m_usrPassword->setEchoMode(QLineEdit::Password);
    QLabel* usrTypeLabel = proxyDialogLabel(this, "usrTypeLabel", "Type:");
    m_usrType = new QComboBox(this);
    m_usrType->setObjectName(QStringLiteral("usrType"));
    // The order matters: index 0 stands for Socks5 and 1 for HTTP, both when loadSettings picks
    // the item and when the index is stored.
    m_usrType->addItem(proxyDialogText("Socks5"));
    m_usrType->addItem(proxyDialogText("HTTP"));
    m_usrType->setAccessibleName(proxyDialogText("Manual settings type"));
    manualGrid->addWidget(usrHostLabel, 0, 0);
    manualGrid->addWidget(m_usrHost, 0, 1);
    manualGrid->addWidget(usrUserNameLabel, 0, 2);
    manualGrid->addWidget(m_usrUserName, 0, 3);
    manualGrid->addWidget(usrPortLabel, 1, 0);
    manualGrid->addWidget(m_usrPort, 1, 1);
    manualGrid->addWidget(usrPassLabel, 1, 2);
    manualGrid->addWidget(m_usrPassword, 1, 3);
    manualGrid->addWidget(usrTypeLabel, 2, 0);
    manualGrid->addWidget(m_usrType, 2, 1);
    m_manualWidgets = {usrHostLabel, m_usrHost, usrUserNameLabel, m_usrUserName, usrPortLabel,
                       m_usrPort,    usrPassLabel, m_usrPassword, usrTypeLabel, m_usrType};

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_noProxy);
    layout->addWidget(proxyDialogLine(this, "line_2"));
    layout->addWidget(m_useSystem);
    layout->addLayout(m_systemGrid);
    layout->addWidget(proxyDialogLine(this, "line"));
    layout->addWidget(m_useCustom);
    layout->addLayout(manualGrid);
    layout->addWidget(m_buttonBox);
    QWidget* const tabOrder[] = {m_noProxy, m_useSystem,   m_sysHost,     m_sysPort,     m_sysType, m_useCustom,
                                       m_usrHost, m_usrUserName, m_usrPort,     m_usrPassword, m_usrType};
    // Links each widget to its successor: 11 entries make 10 pairs, and the `i + 1` bound keeps
    // the last one from reading past the array.
    for (size_t i = 0; i + 1 < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i], tabOrder[i + 1]);

    // Connected by hand. The `on_` slots and the object names also fit Qt's connect-by-name
    // pattern, so adding connectSlotsByName would run these slots twice per signal.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &MConfigureProxy::on_buttonBox_accepted);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_useSystem, &QRadioButton::toggled, this, &MConfigureProxy::on_useSystem_toggled);
    connect(m_useCustom, &QRadioButton::toggled, this, &MConfigureProxy::on_useCustom_toggled);

    // Must come before loadSettings: the keys used below are relative to this group, and
    // loadCustomProxy gets the same object.
    settings.beginGroup(QStringLiteral("Proxy"));
    loadSettings();
    // A radio button that does not change emits no toggled. With a stored choice of 0, "No proxy"
    // is already checked, so without these two calls both field blocks would stay enabled.
    setSystemWidgetsEnabled(m_useSystem->isChecked());
    on_useCustom_toggled(m_useCustom->isChecked());
    m_watcher = new MSystemWatcher(this, this);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, [this] {
        // A red border is drawn again in the new palette.
        m_usrHost->setStyleSheet(m_usrHost->styleSheet());
        m_usrPort->setStyleSheet(m_usrPort->styleSheet());
    });
}

MConfigureProxy::~MConfigureProxy()
{
    // QString shares its buffer between copies. The proxy therefore gives up its reference before
    // the clearing, as a write through a still shared string would detach and leave the old text
    // in place.
    QString password = customProxy.password();
    customProxy.setPassword(QString());
    secureClearString(password);
}

void MConfigureProxy::setSystemWidgetsEnabled(bool on)
{
    for (QWidget* widget : m_systemWidgets)
        widget->setEnabled(on);
}

void MConfigureProxy::loadSettings()
{
    // A missing key means 1, the system proxy. 0 is no proxy, and any other number, not just the 2
    // written on accepting, selects the manual settings.
    const int choice = settings.value(QStringLiteral("ProxyChoice"), 1).toInt();
    if (choice == 1)
        m_useSystem->setChecked(true);
    else if (choice == 0)
        m_noProxy->setChecked(true);
    else
        m_useCustom->setChecked(true);

    systemProxy = pickSystemProxy();
    if (systemProxy == QNetworkProxy(QNetworkProxy::NoProxy)) {
        m_useSystem->setText(QStringLiteral("Use system proxy (None detected)"));
        for (QWidget* widget : m_systemWidgets)
            widget->hide();
        // Its spacer would still hold the room of the hidden fields.
        if (m_systemGrid && layout()) {
            // removeItem only detaches the grid, so it is deleted by hand. Its spacer goes with
            // it; the widgets belong to the dialog and stay.
            layout()->removeItem(m_systemGrid);
            delete m_systemGrid;
            // Keeps a second loadSettings call from removing the deleted grid again.
            m_systemGrid = nullptr;
        }
        resize(sizeHint());
    }
    // Taken after a possible removal of the system block, so the limit fits what is left. The
    // dialog can grow wider but not taller than its hint.
    setMaximumHeight(sizeHint().height());
    m_sysHost->setText(systemProxy.hostName());
    // Port 0 means that none is set and shows as an empty field rather than "0".
    m_sysPort->setText(systemProxy.port() ? QString::number(systemProxy.port()) : QString());
    m_sysType->setText(systemProxy.type() == QNetworkProxy::Socks5Proxy ? QStringLiteral("Socks5")
                                                                        : QStringLiteral("HTTP"));

    customProxy = loadCustomProxy(settings);
    m_usrHost->setText(customProxy.hostName());
    m_usrPort->setText(customProxy.port() ? QString::number(customProxy.port()) : QString());
    m_usrType->setCurrentIndex(customProxy.type() == QNetworkProxy::Socks5Proxy ? 0 : 1);
    m_usrUserName->setText(customProxy.user());
    m_usrPassword->setText(customProxy.password());
}

void MConfigureProxy::on_useSystem_toggled(bool on)
{
    setSystemWidgetsEnabled(on);
}

// Also called by the constructor. Switching manual off clears the error borders, so an earlier
// failed check leaves no red on disabled fields.
void MConfigureProxy::on_useCustom_toggled(bool on)
{
    for (QWidget* widget : m_manualWidgets)
        widget->setEnabled(on);
    if (!on) {
        m_usrHost->setStyleSheet(QString());
        m_usrPort->setStyleSheet(QString());
    }
}

void MConfigureProxy::on_buttonBox_accepted()
{
    if (m_noProxy->isChecked() || m_useSystem->isChecked()) {
        // Only the choice is written, so the stored manual host, port, type and user name remain
        // for a later switch back.
        settings.setValue(QStringLiteral("ProxyChoice"), m_noProxy->isChecked() ? 0 : 1);
    } else {
        int port = 0;
        const bool hostOk = !m_usrHost->text().isEmpty();
        const bool portOk = proxyPortIsUsable(m_usrPort->text(), port);
        // Both fields are set on each try, so a corrected one loses its border while a still bad
        // one keeps it.
        m_usrHost->setStyleSheet(hostOk ? QString() : QString::fromLatin1(kProxyFieldError));
        m_usrPort->setStyleSheet(portOk ? QString() : QString::fromLatin1(kProxyFieldError));
        if (!hostOk || !portOk)
            return;
        settings.setValue(QStringLiteral("ProxyChoice"), 2);
        settings.setValue(QStringLiteral("HostName"), m_usrHost->text());
        settings.setValue(QStringLiteral("Port"), port);
        settings.setValue(QStringLiteral("Type"), m_usrType->currentIndex());
        settings.setValue(QStringLiteral("UserName"), m_usrUserName->text());
        QString password = m_usrPassword->text();
        const bool remembered = storeProxyPassword(password);
        // Has to be worked out before secureClearString, which would take away the text that
        // isEmpty looks at. An empty password that could not be stored needs no notice.
        const bool keptForThisRun = !remembered && !password.isEmpty();
        secureClearString(password);
        if (settings.contains(QStringLiteral("Design")))
            wipeSetting(settings, QStringLiteral("Design"));
        if (keptForThisRun) {
            vnLog(MLogWarning, "The credential store is not available: the proxy password is kept for this run only");
            QMessageBox::information(this, windowTitle(),
                                     proxyDialogText("No keyring is available to keep the password. It is used "
                                                     "until the program closes and will not be remembered."));
        }
    }
    // Writes pending values to storage now rather than at a time QSettings picks, before the proxy
    // is applied and the dialog closes.
    settings.sync();
    g.setProxy();
    done(QDialog::Accepted);
}
