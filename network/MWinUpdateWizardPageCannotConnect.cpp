/*
 * Closes the wizard's run after a failure, with wording chosen when the page is entered. The
 * constructor creates the labels for both cases and initializePage() hides those that do not
 * apply. If the shared task had found an update, the user is offered a browser download; otherwise
 * the page shows the running version and a link to look for updates.
 */
#include "network/MWinUpdateWizardPageCannotConnect.h"

#include "document/shell/MGlobalObject.h"
#include "network/MWinUpdateCheckTask.h"
#include "network/MWinUpdateWizard.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QString cannotConnectText(const char* text)
{
    return QCoreApplication::translate("MWinUpdateWizardPageCannotConnect", text);
}

// Joins two separately translated parts and puts only the second inside the link. A translation of
// the first must keep its trailing space, or the words run together.
QString cannotConnectLink(const char* text)
{
    return cannotConnectText("You can also ") + QStringLiteral("<a href=\"1\">") + cannotConnectText(text)
           + QStringLiteral("</a>.");
}

} // namespace

MWinUpdateWizardPageCannotConnect::MWinUpdateWizardPageCannotConnect(QWidget* parent)
    : MWinUpdateWizardPage(cannotConnectText("Cannot Connect"), parent)
{
    pageLayout()->setSpacing(24);
    knowNothing = addLabel("knowNothing", cannotConnectLink("check our website for updates"), true);
    version = addLabel("version", cannotConnectText("You currently have version 1.95."));
    updateAvailable = addLabel("updateAvailable", cannotConnectLink("download the update in a web browser"), true);
}

void MWinUpdateWizardPageCannotConnect::initializePage()
{
    MWinUpdateWizard* owner = wizard();
    // Labels are only hidden, never shown again, so the first visit settles the wording.
    if (owner && owner->task && owner->task->outcome == MWinUpdateCheckTask::UpdateAvailable) {
        knowNothing->hide();
        version->hide();
    } else {
        updateAvailable->hide();
        version->setText(cannotConnectText("This is version %1.").arg(QString(g.programInfo().getVersion().print(2))));
    }
    if (owner) {
        // Button layout and caption belong to the whole wizard, not to this page; that fits here
        // because no page follows.
        owner->setButtonLayout({QWizard::Stretch, QWizard::FinishButton});
        owner->setButtonText(QWizard::FinishButton, cannotConnectText("Close"));
    }
}

void MWinUpdateWizardPageCannotConnect::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    disableBackLater();
}
