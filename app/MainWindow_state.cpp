#include "app/MainWindow.h"

#include "app/ui_MainWindow.h"
#include "core/VnLog.h"
#include "dialogs/MGenerateProgress.h"
#include "document/MDocument.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/VnStoreSetting.h"
#include "network/MNotificationsDlg.h"
#include "network/MNotificationsTask.h"
#include "online/MOvreltAssignment.h"
#include "online/MOvreltInterface.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSettings>
#include <QtCore/QTimer>
#include <QtGui/QCloseEvent>
#include <QtGui/QWindow>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

#include <functional>
#include <utility>

namespace {

// Runs a step once a window shown just now has been painted for the first time, or after a while without
// that (a window the platform never exposes, such as one started minimised).
class AfterFirstPaint : public QObject
{
public:
    AfterFirstPaint(QWindow* window, std::function<void()> step)
        : QObject(window)
        , m_step(std::move(step))
    {
        window->installEventFilter(this);
        QTimer::singleShot(2000, this, [this] { run(); });
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The widgets paint while the expose event is handled; the step comes after it.
        if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed())
            QTimer::singleShot(0, this, [this] { run(); });
        return false;
    }

private:
    void run()
    {
        if (!m_step)
            return;
        const std::function<void()> step = std::exchange(m_step, nullptr);
        deleteLater();
        step();
    }

    std::function<void()> m_step;
};

} // namespace

void MainWindow::applicationStartup()
{
    if (m_startMaximised)
        showMaximized();
    else
        show();
    completeStartup();
    // The network diagnostics load the TLS libraries, which the first window does not need: they are
    // logged once it is on screen.
    QTimer::singleShot(0, this, [] { g.logNetworkingInfo(); });
}

void MainWindow::completeStartup()
{
    // A killed job's pages wait for nothing: the folder is read after the window is on screen.
    QTimer::singleShot(0, this, [] { removeLeftoverPrintFiles(); });
    winOpenCommandLineFile();
    startNotificationCheck();
}

void MainWindow::startNotificationCheck()
{
    // No update check runs at start-up in this build, so only the preference and the date decide.
    const MPreferences& preferences = g.preferences();
    if (!preferences.m_showNotifications)
        return;
    const QDate next = preferences.m_nextNotificationCheck;
    if (next.isValid() && next > QDate::currentDate())
        return;
    auto* task = new MNotificationsTask(this);
    connect(task, &MNotificationsTask::finished, this, &MainWindow::onNotificationsTaskFinished);
    task->begin();
}

void MainWindow::onNotificationsTaskFinished()
{
    auto* task = qobject_cast<MNotificationsTask*>(sender());
    if (!task)
        return;
    if (task->outcome == MNotificationsTask::Success && !m_notificationShown) {
        m_notificationShown = true;
        MNotificationsDlg dialog(task->pixmap, task->notification.clickUrl, this);
        dialog.exec();
    }
    task->deleteLater();
}

void MainWindow::winOpenCommandLineFile()
{
    if (m_commandLineFiles.isEmpty() || m_commandLineFiles.first().isEmpty())
        return;
    vnLog(MLogInfo, "Opening assignment passed as command line parameter");
    // One assignment is open at a time.
    const QStringList ignored = m_commandLineFiles.mid(1);
    if (!ignored.isEmpty())
        vnLog(MLogInfo, "Opening only the first of %d files named on the command line",
              int(m_commandLineFiles.size()));
    openOnceShown(m_commandLineFiles.first(), ignored);
}

void MainWindow::openOnceShown(const QString& path, const QStringList& ignored)
{
    auto open = [this, path, ignored] {
        loadDoc(path);
        if (!ignored.isEmpty())
            QMessageBox::information(
                this, g.programInfo().getTranslatedName(),
                tr("One assignment is open at a time, so only the first file named was opened.  These were "
                   "not opened:\n\n%1")
                    .arg(ignored.join(QLatin1Char('\n'))));
    };
    // A long file takes a while to read: the window just shown paints first, instead of staying black
    // on screen until the file's pages are ready.
    QWindow* handle = windowHandle();
    if (!isVisible() || !handle || handle->isExposed()) {
        open();
        return;
    }
    new AfterFirstPaint(handle, open);
}

void MainWindow::loadSettings()
{
    QSettings settings;
    // Unreadable bytes are refused by Qt and leave the layout as built.
    restoreGeometry(settings.value(QStringLiteral("mwRidoreva")).toByteArray());
    if (!restoreState(settings.value(QStringLiteral("mwState")).toByteArray(), 1)) {
        // Until a layout is restored or the panel's edge is dragged, Qt sizes the panel from its contents'
        // size hints, which change as the filter's clear button comes and goes: the pages would jump.
        resizeDocks({m_ui->dockWidget}, {m_ui->dockWidget->sizeHint().width()}, Qt::Horizontal);
    }
    m_ui->splitter->restoreGeometry(settings.value(QStringLiteral("dwSplitterRidoreva")).toByteArray());
    m_ui->splitter->restoreState(settings.value(QStringLiteral("dwSplitterState")).toByteArray());
    m_lastDirectory = settings.value(QStringLiteral("lastDir"), QString()).toString();
    if (!settings.allKeys().contains(QStringLiteral("mwRidoreva")))
        m_startMaximised = true;
    m_ui->dockWidget->setVisible(true);
    m_recentFiles = oneEntryPerFile(settings.value(QStringLiteral("recentFiles")).toStringList());
    updateRecentFileActions();

    bool isNumber = false;
    int zoom = settings.value(QStringLiteral("zoom"), 100).toInt(&isNumber);
    if (!isNumber)
        zoom = 100;
    int index = m_zoomBox->findData(zoom);
    if (index < 0)
        index = m_zoomBox->findData(100);
    m_zoomBox->setCurrentIndex(index);
    bool selectedIsNumber = false;
    const int selected = m_zoomBox->currentData().toInt(&selectedIsNumber);
    if (selectedIsNumber)
        assignmentView()->setZoom(selected);
}

namespace {

void syncSettings(QSettings& settings)
{
    settings.sync();
    if (settings.status() != QSettings::NoError) {
        vnLog(MLogWarning, "Failed to save settings to '%s' (status %d)",
              settings.fileName().toLocal8Bit().constData(), static_cast<int>(settings.status()));
    }
}

} // namespace

void MainWindow::storeSettings()
{
    QSettings settings;
    storeSettings(settings);
    syncSettings(settings);
}

void MainWindow::storeSettings(QSettings& settings)
{
    storeSetting(settings, QStringLiteral("mwRidoreva"), saveGeometry());
    storeSetting(settings, QStringLiteral("mwState"), saveState(1));
    storeSetting(settings, QStringLiteral("dwSplitterRidoreva"), m_ui->splitter->saveGeometry());
    storeSetting(settings, QStringLiteral("dwSplitterState"), m_ui->splitter->saveState());
    storeSetting(settings, QStringLiteral("recentFiles"), m_recentFiles);
    storeSetting(settings, QStringLiteral("zoom"), m_zoomBox->currentData().toInt());
    storeSetting(settings, QStringLiteral("lastDir"), m_lastDirectory);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // A print job works on the document that closing resets (or saves, a version of it): the window closes
    // once the job has ended. A generation it runs for a version goes on.
    if (m_printing) {
        event->ignore();
        closeWhenIdle();
        return;
    }
    // The sets being made belong to the document that closing resets: the run is cancelled, and the
    // window closes once it and its opener have ended.
    if (MGenerateProgress* generating = MGenerateProgress::running()) {
        event->ignore();
        generating->onCancelClicked();
        closeWhenIdle();
        return;
    }
    if (m_askBeforeClosing && !okToContinue()) {
        event->ignore();
        return;
    }
    {
        // One write of the settings file takes all the end of the run keeps, and none when nothing changed:
        // each write waits for the disk.
        QSettings settings;
        storeSettings(settings);
        if (MOvreltInterface* client = g.ovreltInterface())
            client->storeData(settings);
        g.preferences().store(settings);
        syncSettings(settings);
    }
    g.document()->init();
    m_heldFile.release();
    event->accept();
    vnLog(MLogInfo, "Program ending normally.");
}

void MainWindow::closeWhenIdle()
{
    if (m_closeWhenIdle)
        return;
    m_closeWhenIdle = true;
    whenIdle([this] {
        m_closeWhenIdle = false;
        // A save asked for during the job comes first, whenever it was asked.
        if (m_saveWhenIdle || m_saveAsWhenIdle)
            closeWhenIdle();
        else
            close();
    });
}

void MainWindow::on_actionResetLayout_triggered()
{
    m_ui->dockWidget->setVisible(true);
    m_ui->dockWidget->setFloating(false);
    addDockWidget(Qt::LeftDockWidgetArea, m_ui->dockWidget);
    m_ui->mainToolBar->setVisible(true);
    addToolBar(Qt::TopToolBarArea, m_ui->mainToolBar);
    m_zoomBox->setCurrentIndex(m_zoomBox->findData(100));
}

void MainWindow::saveAssignmentScrollPosition(int)
{
    m_savedScrollPosition = m_ui->scrollArea->verticalScrollBar()->value();
}

void MainWindow::scrollToFirstPage()
{
    m_ui->scrollArea->verticalScrollBar()->setValue(0);
    m_savedScrollPosition = 0;
}

void MainWindow::restoreAssignmentScrollPosition()
{
    QTimer::singleShot(0, this,
                       [this] { m_ui->scrollArea->verticalScrollBar()->setValue(m_savedScrollPosition); });
}

void MainWindow::setDocChangedSignalConnected(bool connected)
{
    MDocument* document = g.document();
    if (connected) {
        if (m_documentListenerId == 0)
            m_documentListenerId = document->docChangedSignal.connect([this] { refreshAfterChange(true); });
    } else if (m_documentListenerId != 0) {
        document->docChangedSignal.disconnect(m_documentListenerId);
        m_documentListenerId = 0;
    }
}

void MainWindow::onDocumentChanged(bool doSaveUndoState)
{
    refreshAfterChange(doSaveUndoState);
}

void MainWindow::refreshAfterChange(bool doSaveUndoState)
{
    if (doSaveUndoState)
        saveUndoState();
    refreshControls();
    updateLengthStatus();
}

void MainWindow::refreshControls()
{
    setWindowModified(g.document()->isModified());
    enableDisableActions();
    updateCurrentSetList();
    updateNumColumns();
}

void MainWindow::enableDisableActions()
{
    MDocument* document = g.document();
    const int questions = document->countQuestions();
    const int sets = document->countGenerators();
    const bool any = questions > 0;
    const bool customOrReadOnly = document->allGeneratorsAreCustomOrReadOnly();
    const bool allFreeResponse = document->allQuestionsAreOfType(9);
    const bool canBecomeMultipleChoice = document->anyQuestionCanChangeToMultipleChoice();
    const int spaceTrailing = document->getAllSpaceTrailing();
    const int pageSize = document->getPageSizeId();

    m_ui->actionToggleAnswers->setEnabled(any);
    m_ui->actionAllFreeResponse->setEnabled(any && !allFreeResponse);
    m_ui->actionAllMultipleChoice->setEnabled(any && canBecomeMultipleChoice);
    m_ui->actionScrambleChoices->setEnabled(any);
    m_scrambleButton->setEnabled(questions >= 2);
    m_ui->actionScrambleQuestions->setEnabled(questions >= 2);
    m_ui->actionScrambleQuestionsBySet->setEnabled(questions >= 2);
    m_ui->actionScrambleQuestionsAll->setEnabled(questions >= 2);
    m_ui->actionScrambleQuestionsByDirections->setEnabled(questions >= 2);
    m_ui->actionConsolidateQuestionSets->setEnabled(sets >= 2);
    m_ui->actionRegroupByDirections->setEnabled(sets >= 2);
    m_ui->actionRegenerateAll->setEnabled(any && !customOrReadOnly);
    m_ui->actionScale->setEnabled(any && !customOrReadOnly);
    m_ui->actionRespace->setEnabled(any);
    m_ui->actionPresentation_View->setEnabled(any);
    m_desiredLengthButton->setEnabled(any);
    m_ui->onePageShorter->setEnabled(any && spaceTrailing != 0);
    m_ui->onePageLonger->setEnabled(any);
    m_ui->respaceWithinEachPage->setEnabled(any);
    m_ui->actionUndo->setEnabled(canUndo());
    m_ui->actionRedo->setEnabled(canRedo());
    m_ui->actionPunchHoles->setEnabled(pageSize == QPageSize::Letter || pageSize == QPageSize::A3 ||
                                       pageSize == QPageSize::A4 || pageSize == QPageSize::A5);
    m_ui->actionOvreltPostAssignment->setEnabled(any && !MOvreltAssignment::postingInProgress());
}

void MainWindow::updateLengthStatus()
{
    MDocument* document = g.document();
    const double pages = document->currentLength(false);
    m_ui->statusNumPagesLabel->setText(tr("%1 pages").arg(pages, 0, 'f', 2));
    updateCountStatus();
}

void MainWindow::updateCountStatus()
{
    MDocument* document = g.document();
    m_ui->statusNumQuestionsLabel->setText(tr("%n question(s)", "", document->countQuestions()));
    m_ui->statusNumSetsLabel->setText(tr("Current question sets (%1):").arg(document->countGenerators()));
}

void MainWindow::updateNumColumns()
{
    m_columnsBox->setCurrentIndex(g.document()->getNumColumns() - 1);
}

void MainWindow::onZoomComboChanged(int index)
{
    bool isNumber = false;
    const int percent = m_zoomBox->itemData(index).toInt(&isNumber);
    if (isNumber)
        assignmentView()->setZoom(percent);
}

void MainWindow::onNumColumnsComboChanged(int index)
{
    bool isNumber = false;
    const int columns = m_columnsBox->itemData(index).toInt(&isNumber);
    if (isNumber && g.document()->setNumColumns(columns))
        g.document()->setModifiedFlag(true);
}

void MainWindow::onDesiredLengthChanged(QAction* pAction)
{
    bool isNumber = false;
    const int pages = pAction ? pAction->data().toInt(&isNumber) : 0;
    if (isNumber && pages > 0)
        g.document()->modifyLength(pages, true);
    // A length the assignment already has still counts as a change, with its undo step.
    g.document()->setModifiedFlag(true);
}

void MainWindow::on_actionLargeToolbarIcons_triggered(bool checked)
{
    g.preferences().m_largeToolbarIcons = checked ? 1 : 0;
    updateToolbarIconSize();
}

void MainWindow::updateToolbarIconSize()
{
    const QSize size = g.preferences().getToolbarIconSize();
    m_ui->mainToolBar->setIconSize(size);
    if (m_scrambleButton)
        m_scrambleButton->setIconSize(size);
    m_ui->onePageShorter->setIconSize(size);
    m_ui->onePageLonger->setIconSize(size);
    m_ui->respaceWithinEachPage->setIconSize(size);
}

void MainWindow::updateOvreltSignedInStatus()
{
    const MOvreltInterface* client = g.ovreltInterface();
    const bool signedIn = client && client->isSignedIn();
    m_ui->actionOvreltSignIn->setEnabled(!signedIn);
    m_ui->actionOvreltSignOut->setEnabled(signedIn);
}
