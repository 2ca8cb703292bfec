#include "network/MWinUpdateWizardPageUpdateAvailable.h"

#include "document/shell/MGlobalObject.h"
#include "network/MWinUpdateCheckTask.h"
#include "network/MWinUpdateWizard.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QVBoxLayout>

namespace {

QString updateAvailablePageText(const char* text)
{
    return QCoreApplication::translate("MWinUpdateWizardPageUpdateAvailable", text);
}

} // namespace

MWinUpdateWizardPageUpdateAvailable::MWinUpdateWizardPageUpdateAvailable(QWidget* parent)
    : MWinUpdateWizardPage(updateAvailablePageText("Update Available"), parent)
{
    pageLayout()->setSpacing(24);
    newVersion = addLabel("newVersion", updateAvailablePageText("Version 2.50 is now available."));
    QLabel* details =
        addLabel("details", QStringLiteral("<a href=\"1\">%1</a>").arg(updateAvailablePageText("Details")), true);
    // The version and its link share one row.
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    pageLayout()->removeWidget(newVersion);
    pageLayout()->removeWidget(details);
    row->addWidget(newVersion);
    row->addWidget(details);
    row->addStretch(1);
    pageLayout()->insertLayout(0, row);
    currentVersion = addLabel("currentVersion", updateAvailablePageText("You are using version 1.56."));
}

void MWinUpdateWizardPageUpdateAvailable::initializePage()
{
    MWinUpdateWizard* owner = wizard();
    const QString found = owner && owner->task ? QString(owner->task->version.print(2)) : QString();
    newVersion->setText(updateAvailablePageText("Version %1 is now available.").arg(found));
    currentVersion->setText(
        updateAvailablePageText("You are using version %1.").arg(QString(g.programInfo().getVersion().print(2))));
    if (owner)
        owner->setButtonText(QWizard::NextButton, updateAvailablePageText("Download"));
    disableBackLater();
}

void MWinUpdateWizardPageUpdateAvailable::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    disableBackLater();
}
