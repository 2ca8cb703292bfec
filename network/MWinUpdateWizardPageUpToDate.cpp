#include "network/MWinUpdateWizardPageUpToDate.h"

#include <QtCore/QCoreApplication>

MWinUpdateWizardPageUpToDate::MWinUpdateWizardPageUpToDate(QWidget* parent)
    : MWinUpdateWizardPage(QCoreApplication::translate("MWinUpdateWizardPageUpToDate", "Latest and Greatest"), parent)
{
    addLabel("label",
             QCoreApplication::translate("MWinUpdateWizardPageUpToDate", "Your software is already up-to-date."));
}

void MWinUpdateWizardPageUpToDate::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    disableBackLater();
}
