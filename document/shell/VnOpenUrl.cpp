/*
 * Checks an address and passes it to a replaceable opener, which by default starts the platform's
 * browser and falls back to a message box showing the address. Two function-local statics hold the
 * opener and, beneath it, the browser launcher; replacing the opener bypasses the launcher and the
 * message. The scheme check runs before both, so a replaced opener sees only addresses that passed
 * it.
 */
#include "document/shell/VnOpenUrl.h"

#include "core/VnLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QUrl>
#include <QtGui/QClipboard>
#include <QtGui/QDesktopServices>
#include <QtGui/QGuiApplication>
#include <QtWidgets/QApplication>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>

namespace {

QString openUrlText(const char* text)
{
    return QCoreApplication::translate("VnOpenUrl", text);
}

bool vnLaunchPlatformBrowser(const QUrl& url)
{
    return QDesktopServices::openUrl(url);
}

// Returned by reference so that the setter assigns through it; the static is built on first use,
// whatever order files are initialised in.
VnBrowserLauncher& vnBrowserLauncher()
{
    static VnBrowserLauncher launcher = &vnLaunchPlatformBrowser;
    return launcher;
}

// Not modal, so that a link clicked inside a modal dialog leaves that dialog usable.
void vnShowAddressToOpen(const QUrl& url)
{
    // A message box needs a QApplication; without one the log line is all that remains.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance()))
        return;
    const QString address = url.toString();
    auto* box = new QMessageBox(QMessageBox::Information, openUrlText("Open in a Browser"),
                                openUrlText("No web browser could be started. To see the page, open this "
                                            "address in a browser:") +
                                    QStringLiteral("\n\n") + address,
                                QMessageBox::Close, QApplication::activeWindow());
    box->setObjectName(QStringLiteral("VnAddressToOpen"));
    // open() does not wait, so the box outlives this function and frees itself when closed.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    QPushButton* copy = box->addButton(openUrlText("Copy Address"), QMessageBox::ActionRole);
    // The address is captured by value because the click comes after this function has returned.
    QObject::connect(copy, &QPushButton::clicked, box, [address] {
        if (QClipboard* clipboard = QGuiApplication::clipboard())
            clipboard->setText(address);
    });
    box->open();
}

void vnOpenUrlInBrowser(const QUrl& url)
{
    if (vnBrowserLauncher()(url))
        return;
    // The host only: a query may carry what the log has no business keeping.
    vnLog(MLogWarning, "No browser could be started for a page of %s; the address is shown instead",
          url.host().toLocal8Bit().constData());
    vnShowAddressToOpen(url);
}

VnUrlOpener& vnUrlOpener()
{
    static VnUrlOpener opener = &vnOpenUrlInBrowser;
    return opener;
}

} // namespace

void vnSetUrlOpener(VnUrlOpener opener)
{
    // Calling an empty std::function throws, so null is turned into the default here.
    vnUrlOpener() = opener ? std::move(opener) : VnUrlOpener(&vnOpenUrlInBrowser);
}

void vnSetBrowserLauncher(VnBrowserLauncher launcher)
{
    vnBrowserLauncher() = launcher ? std::move(launcher) : VnBrowserLauncher(&vnLaunchPlatformBrowser);
}

bool vnOpenUrl(const QUrl& url)
{
    // Addresses come from settings and replies: only https leaves the program, never a local file.
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty()) {
        vnLog(MLogWarning, "Not opening address '%s': only https addresses are opened",
              url.toString().toLocal8Bit().constData());
        return false;
    }
    vnUrlOpener()(url);
    // True means the address was handed on, even if no browser started.
    return true;
}
