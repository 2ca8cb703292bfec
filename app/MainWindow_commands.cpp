#include "app/MainWindow.h"

#include "app/MLengthStep.h"
#include "app/ui_MainWindow.h"
#include "core/CRect.h"
#include "dialogs/MPageSetupDialog.h"
#include "dialogs/MQueryNumQuestionsDlg.h"
#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/shell/MGlobalObject.h"
#include "views/MScreenAssignment.h"

#include <QtWidgets/QInputDialog>

#include <cmath>

namespace {

void applyLengthStep(const MLengthStep& step)
{
    if (step.removeSpacing)
        g.document()->setAllSpaceTrailing(0);
    else
        g.document()->modifyLength(step.targetPages, true);
    g.document()->setModifiedFlag(true);
}

} // namespace

void MainWindow::on_onePageShorter_clicked()
{
    applyLengthStep(onePageShorterStep(g.document()->computeLength(false, false)));
}

void MainWindow::on_onePageLonger_clicked()
{
    applyLengthStep(onePageLongerStep(g.document()->computeLength(false, false)));
}

void MainWindow::on_respaceWithinEachPage_clicked()
{
    g.document()->respaceWithinEachPage(-1);
    g.document()->setModifiedFlag(true);
}

void MainWindow::on_actionRespace_triggered()
{
    on_respaceWithinEachPage_clicked();
}

void MainWindow::on_actionUndo_triggered()
{
    onUndo();
    onDocumentChanged(false);
    refreshViewAfterReload();
}

void MainWindow::on_actionRedo_triggered()
{
    onRedo();
    onDocumentChanged(false);
    refreshViewAfterReload();
}

void MainWindow::refreshViewAfterReload(bool fileOpened)
{
    // The reloaded document holds new question objects: the selection is pruned by address before the
    // pages of the remaining questions are redrawn, so no freed question is read.
    MScreenAssignment* view = assignmentView();
    view->purgeDeletedQuestions();
    view->forgetQuestions();
    if (fileOpened)
        view->documentOpened();
    else
        view->docChanged();
}

void MainWindow::on_actionToggleAnswers_triggered()
{
    g.document()->toggleAnswers();
    // Showing the answers can add pages.
    assignmentView()->docChanged();
}

void MainWindow::on_actionPunchHoles_triggered()
{
    MPreferences& preferences = g.preferences();
    preferences.m_showPunchHoles = preferences.m_showPunchHoles ? 0 : 1;
    preferences.store();
    assignmentView()->redrawAllPages();
}

void MainWindow::on_actionAllFreeResponse_triggered()
{
    g.document()->setType(9);
    g.document()->setModifiedFlag(true);
}

void MainWindow::on_actionAllMultipleChoice_triggered()
{
    g.document()->setType(8);
    g.document()->setModifiedFlag(true);
}

void MainWindow::on_actionScrambleChoices_triggered()
{
    g.document()->scrambleChoices();
    g.document()->setModifiedFlag(true);
}

void MainWindow::on_actionScrambleQuestionsBySet_triggered()
{
    g.document()->scrambleQuestionsWithinSet();
    g.document()->setModifiedFlag(true);
}

namespace {

void markWhenChanged(bool changed)
{
    if (changed)
        g.document()->setModifiedFlag(true);
}

} // namespace

void MainWindow::on_actionScrambleQuestionsAll_triggered()
{
    markWhenChanged(g.document()->scrambleAll());
}

void MainWindow::on_actionScrambleQuestionsByDirections_triggered()
{
    markWhenChanged(g.document()->scrambleByDirections());
}

void MainWindow::on_actionConsolidateQuestionSets_triggered()
{
    markWhenChanged(g.document()->consolidateByQuestionSet());
}

void MainWindow::on_actionRegroupByDirections_triggered()
{
    markWhenChanged(g.document()->regroupByDirections());
}

void MainWindow::on_actionRegenerateAll_triggered()
{
    if (!g.document()->regenerate(true))
        return;
    g.document()->renumberGenerators();
    g.document()->setModifiedFlag(true);
}

void MainWindow::on_actionScale_triggered()
{
    MDocument* document = g.document();
    int total = 0;
    int minimum = 0;
    int maximum = 0;
    document->initScaleSizes(total, minimum, maximum);
    MQueryNumQuestionsDlg dialog(this);
    dialog.setMinMaxCur(minimum, total, maximum);
    if (dialog.exec() != QDialog::Accepted)
        return;
    if (!document->scaleNumQuestions(dialog.getNumDesired()))
        return;
    document->renumberGenerators();
    document->setModifiedFlag(true);
}

void MainWindow::on_actionStartingNumber_triggered()
{
    bool accepted = false;
    const int start = QInputDialog::getInt(this, tr("Starting Number"), tr("Enter number for first question"),
                                           g.document()->getStartNum(), 1, 999, 1, &accepted);
    if (!accepted)
        return;
    g.document()->setStartNum(start);
    g.document()->renumberGenerators();
    g.document()->setModifiedFlag(true);
}

void MainWindow::on_actionPageSetup_triggered()
{
    MDocument* document = g.document();
    MPageSetupDialog dialog(this);
    const CRect& margins = document->getMargins();
    dialog.setMargins(margins.left, margins.top, margins.right, margins.bottom);
    dialog.setOrientation(document->getPageOrientation());
    dialog.setPageSizeId(document->getPageSizeId());
    if (dialog.exec() != QDialog::Accepted)
        return;
    const MPageSetupDialog::Margins chosen = dialog.getMargins();
    document->setPageSizeId(static_cast<QPageSize::PageSizeId>(dialog.getPageSizeId()));
    document->setPageOrientation(static_cast<QPageLayout::Orientation>(dialog.getOrientation()));
    const auto twips = [](double value) { return static_cast<int>(std::lround(value)); };
    document->setMargins(CRect(twips(chosen[0]), twips(chosen[1]), twips(chosen[2]), twips(chosen[3])));
    document->setModifiedFlag(true);
}
