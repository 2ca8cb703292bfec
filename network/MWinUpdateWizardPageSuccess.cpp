#include "network/MWinUpdateWizardPageSuccess.h"

#include "network/MWinUpdateWizard.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QVBoxLayout>

namespace {

QString successPageText(const char* text)
{
    return QCoreApplication::translate("MWinUpdateWizardPageSuccess", text);
}

} // namespace

MWinUpdateWizardPageSuccess::MWinUpdateWizardPageSuccess(QWidget* parent)
    : MWinUpdateWizardPage(successPageText("Ready to Install"), parent)
{
    pageLayout()->setSpacing(24);
    addLabel("label", successPageText("Success!"));
    addLabel("label_2", successPageText("Click below to install the update."));
}

void MWinUpdateWizardPageSuccess::initializePage()
{
    if (MWinUpdateWizard* owner = wizard())
        owner->setButtonText(QWizard::FinishButton, successPageText("Quit && Install Update"));
}

void MWinUpdateWizardPageSuccess::showEvent(QShowEvent* event)
{
    MWinUpdateWizardPage::showEvent(event);
    disableBackLater();
}
