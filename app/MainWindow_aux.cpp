#include "app/MainWindow.h"

#include "app/MPlatformV2AutoUpdater.h"
#include "app/UpdaterBackend.h"
#include "app/ui_MainWindow.h"
#include "customquestions/MGraphDialog.h"
#include "dialogs/MAboutBox.h"
#include "dialogs/MHeadingOptions.h"
#include "document/MDocument.h"
#include "document/MQuestion.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MHelpDlg.h"
#include "document/shell/VnOpenUrl.h"
#include "online/MOvreltAssignment.h"
#include "network/MFeedbackDlg.h"
#include "online/MOvreltInterface.h"
#include "preferences/MPreferencesDlg.h"
#include "topics/nets/MNetsOfSolidsUtilityDlg.h"
#include "views/MPresentationView.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QUrl>
#include <QtWidgets/QMessageBox>

namespace {

// The online service's public page.
const char onlineServiceAddress[] = "https://tandrel.solvenna.example/";

} // namespace

void MainWindow::setUrlOpener(UrlOpener opener)
{
    vnSetUrlOpener(std::move(opener));
}

bool MainWindow::openUrl(const QUrl& url)
{
    return vnOpenUrl(url);
}

void MainWindow::on_actionHelp_triggered()
{
    openUrl(QUrl(MHelpDlg::helpSite()));
}

void MainWindow::on_actionAboutTandrel_triggered()
{
    openUrl(QUrl(QString::fromLatin1(onlineServiceAddress)));
}

void MainWindow::onActionNetsOfSolids()
{
    MNetsOfSolidsUtilityDlg utility(this);
    utility.exec();
}

void MainWindow::on_actionPreferences_triggered()
{
    MPreferencesDlg dialog(this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    refreshAfterChange(false);
    assignmentView()->redrawAllPages();
    assignmentView()->update();
}

void MainWindow::on_actionGraphAndGraphPaper_triggered()
{
    auto* window = new MGraphDialog(this);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->show();
}

void MainWindow::on_actionModifyHeading_triggered()
{
    vnEditHeading(g.document(), this);
}

void MainWindow::on_actionAbout_triggered()
{
    MAboutBox about(this);
    about.exec();
}

void MainWindow::on_actionPresentation_View_triggered()
{
    const QList<MQuestion*>& selection = assignmentView()->selectedQuestions();
    int number = 0;
    if (!selection.isEmpty()) {
        number = selection.first()->getQuestionNum();
    } else {
        number = g.document()->getStartNum();
        if (!g.document()->getQuestion(number))
            return;
    }
    // A top-level window that deletes itself when closed.
    auto* presentation = new MPresentationView(this, number);
    presentation->show();
}

void MainWindow::on_actionOvreltSignIn_triggered()
{
    if (MOvreltInterface* client = g.ovreltInterface())
        client->queryUserSignIn();
}

void MainWindow::on_actionOvreltSignOut_triggered()
{
    MOvreltInterface* client = g.ovreltInterface();
    if (!client || client->doSignOut())
        return;
    // On a shared computer the next teacher would find the sign-in back.
    QMessageBox box(
        QMessageBox::Warning, tr("Tandrel"),
        tr("You are signed out, but the sign-in saved on this computer could not be removed from its "
           "credential store. The program tries again when it closes; until then, starting it again "
           "signs you in."),
        QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool MainWindow::on_actionOvreltPostAssignment_triggered()
{
    // One posting at a time; the command stays disabled until the current one has ended.
    if (g.document()->countQuestions() == 0 || MOvreltAssignment::postingInProgress())
        return false;
    auto* assignment = new MOvreltAssignment(*g.document());
    connect(assignment, &QObject::destroyed, this, &MainWindow::enableDisableActions);
    m_ui->actionOvreltPostAssignment->setEnabled(false);
    return assignment->post();
}

void MainWindow::on_actionFeedback_triggered()
{
    MFeedbackDlg dialog(this);
    dialog.exec();
}

void MainWindow::on_actionCheckForUpdates_triggered()
{
    if (!m_updater)
        m_updater = new MPlatformV2AutoUpdater(m_ui->actionCheckForUpdates);
}
