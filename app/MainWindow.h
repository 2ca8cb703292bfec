#pragma once

#include "app/MHeldFile.h"
#include "document/MUndoRedoWindow.h"
#include "document/shell/MSystemWatcher.h"
#include "views/MMainWindowLink.h"

#include <QtCore/QList>
#include <QtCore/QModelIndex>
#include <QtCore/QStringList>
#include <QtGui/QIcon>

#include <array>
#include <cstdint>
#include <functional>

class CString;
class MGenerator;
class MIndexEntry;
class MIndexGroup;
class MScreenAssignment;
class MPlatformV2AutoUpdater;
class QAction;
class QComboBox;
class QListWidgetItem;
class QSettings;
class QMenu;
class QPagedPaintDevice;
class QPrinter;
class QPushButton;
class QToolButton;
class QUrl;
class Ui_MainWindow;
class VnPainter;

// The program's one top-level window: the topic lists and the assignment's question sets in the dock, the
// laid-out assignment in the centre, the menus, the tool bar and the length panel. It keeps itself in step
// with g's document through a listener on the document's change signal (undo snapshot, then refresh).
// The source files beside this header hold one concern each: construction, topics, files, printing,
// state, question sets, assignment commands and the auxiliary commands.
class MainWindow : public MUndoRedoWindow, public MMainWindowLink
{
    Q_OBJECT

public:
    // Seams of the commands that leave the program or block on a modal dialog. The program uses the
    // real dialogs; tests replace them.
    // The print dialog on the printer, offering the pages 1 to totalPages unless several versions print
    // whole; true when accepted.
    using PrintDialogRunner =
        std::function<bool(QPrinter& printer, QWidget* parent, int totalPages, bool severalVersions)>;
    // Opens an address in the browser; only https addresses reach it.
    using UrlOpener = std::function<void(const QUrl& url)>;
    // The options of a new question set: 1 OK, 909 Add & Continue, 0 cancelled; generates the questions.
    using SetOptionsRunner = std::function<int(MGenerator* set, int presetQuantity)>;
    static void setPrintDialogRunner(PrintDialogRunner runner);
    static void setUrlOpener(UrlOpener opener);
    static void setSetOptionsRunner(SetOptionsRunner runner);
    // Opens url when it is an https address; false (nothing opened) otherwise.
    static bool openUrl(const QUrl& url);
    // A topic added to the index after the catalogue's own groups (the test build's topic).
    static void addExtraIndexTopic(const char* label, const char* className);

    explicit MainWindow(QWidget* parent = nullptr);
    ~MainWindow() override;

    bool eventFilter(QObject* watched, QEvent* event) override;

    // Files.
    bool okToContinue();
    bool loadDoc(const QString& path);
    bool saveDoc(const QString& path);
    void setCurrentFile(const QString& path);
    void updateRecentFileActions();
    QString getLastDirectory() const;
    QString suggestedFileName() const;
    QString currentFile() const { return m_currentFile; }
    const QStringList& recentFiles() const { return m_recentFiles; }

    // State.
    void setDocChangedSignalConnected(bool connected);
    void enableDisableActions();
    void updateLengthStatus();
    // The status line's counts of questions and sets, which need no layout.
    void updateCountStatus();
    void updateNumColumns();
    void storeSettings();
    // The same without the sync, for a caller that writes more before one sync.
    void storeSettings(QSettings& settings);
    void winOpenCommandLineFile();
    // The files named on the command line, opened by applicationStartup.
    void setCommandLineFiles(const QStringList& files) { m_commandLineFiles = files; }
    // Opens the file once the window, if shown just now, has painted for the first time; then tells the
    // files named with it that were not opened, if any.
    void openOnceShown(const QString& path, const QStringList& ignored = QStringList());
    bool startsMaximised() const { return m_startMaximised; }
    int zoom() const;
    // The assignment view in the central scroll area; owned by the scroll area.
    MScreenAssignment* assignmentView() const;

    // Topics.
    static QListWidgetItem* topicItem(const QString& label, const CString& className);
    static QListWidgetItem* topicSubItem(const QString& label, const CString& className);
    static QListWidgetItem* topicItem(const MIndexEntry& entry);
    static QListWidgetItem* topicSubItem(const MIndexEntry& entry);
    void createIndexOrderGroups();
    void createIndexOrderList();
    void createSuggestedOrderList();
    void createTopicLists();
    const QList<QListWidgetItem*>& indexOrderItems() const { return m_indexOrderItems; }
    const QList<QListWidgetItem*>& suggestedOrderItems() const { return m_suggestedOrderItems; }

    // Question sets.
    void createCurrentSetMenu();
    void updateCurrentSetList();
    void enableDisableSetActions();
    MGenerator* currentSet() const;
    // A click on the current row with the keys held: Shift highlights the set's questions on the
    // assignment screen, Shift and Control adds them to the highlighted ones.
    void clickCurrentSet(Qt::KeyboardModifiers modifiers);
    QAction* setAction(int index) const { return m_setActions.at(index); }

    // What one print job holds, as the print-options dialog gives it.
    struct PrintJob
    {
        int versions = 1;
        int format = 0; // MAnswerFormat::Type
        bool printAssignment = true;
        bool saveVersions = false;
        int variation = 0;
        // The versions whose files are not written: the teacher was told before the job.
        QList<int> unsaved;
    };
    // Printing: the whole job as a PDF file; versions after the first are made from the open assignment,
    // which is restored afterwards. The file is written whole at the end, or not at all (the old one stays).
    bool printJobToPdf(const QString& path, int versions, int format, bool printAssignment, bool saveVersions,
                       int variation = 0);
    // Removes what print jobs that were killed left in the temporary folder: the pages of a print-dialog
    // file job whose program no longer runs.
    static void removeLeftoverPrintFiles();
    // That the file at path exists and has other names (hard links), under which another window may have it
    // open: said before anything replaces such a file.
    static QString otherNamesText(const QString& path);
    // The first sentence of a question before an export replaces the file at path, when that file is an
    // assignment open in this window, one another window holds, or a file of other names (hard links), under
    // which another window may have it open; empty otherwise.
    QString openFileText(const QString& path) const;
    // "<folder>/<base name> <version>.<extension>" beside the open file.
    QString versionFilePath(int version) const;
    // While a print or PDF job prints, the window and its document take no user input and a close waits
    // until the job has ended.
    bool isPrinting() const { return m_printing; }
    // The one gate of the window's commands, however they are reached (their actions, menus and keys, the
    // recent files, a drop, the view's commands, a file the system hands over): runs command unless a job
    // prints. Then it is dropped, but for a Save or Save As (source its action), which is made once the
    // job has ended, and Exit, which closes the window then.
    void runCommand(QObject* source, const std::function<void()>& command);
    void runCommand(const std::function<void()>& command) override;

    Ui_MainWindow* ui() const { return m_ui; }
    QComboBox* zoomBox() const { return m_zoomBox; }
    QComboBox* columnsBox() const { return m_columnsBox; }
    QPushButton* desiredLengthButton() const { return m_desiredLengthButton; }
    QToolButton* scrambleButton() const { return m_scrambleButton; }

    // Indexes of the question-set actions.
    enum SetAction
    {
        setModify,
        setRegenerate,
        setDelete,
        setChangeDirections,
        setToFreeResponse,
        setToMultipleChoice,
        setScrambleQuestions,
        setScrambleChoices,
        setIncreaseSpace,
        setDecreaseSpace,
        setMoveUp,
        setMoveDown,
        setHighlight,
        setActionCount
    };

public Q_SLOTS:
    void applicationStartup();
    void completeStartup();
    void loadSettings();
    void saveAssignmentScrollPosition(int type) override;
    void restoreAssignmentScrollPosition();
    void on_actionResetLayout_triggered();

    void onDocumentChanged(bool doSaveUndoState);
    void onZoomComboChanged(int index);
    void onNumColumnsComboChanged(int index);
    void onDesiredLengthChanged(QAction* pAction);
    void updateToolbarIconSize();
    void on_actionLargeToolbarIcons_triggered(bool checked);
    void updateOvreltSignedInStatus();

    void toggleLightDarkMode();

    void updateTopicList();
    void on_listWidget_itemActivated(QListWidgetItem* pItem);
    void on_searchFilter_textEdited(QString);

    void selectGenerator(MGenerator* pGenerator) override;
    void questionSetContextMenu(QPoint pt);
    void on_currentGenerators_clicked(QModelIndex);
    void onSetModify();
    void onSetRegenerate();
    void onSetDelete();
    void onSetChangeDirections();
    void onSetToFreeResponse();
    void onSetToMultipleChoice();
    void onSetScrambleQuestions();
    void onSetScrambleChoices();
    void onSetIncreaseSpace();
    void onSetDecreaseSpace();
    void onSetMoveUp();
    void onSetMoveDown();
    void onSetHighlight();
    void onSetDragAndDrop(QModelIndex srcParent, int srcStart, int srcEnd, QModelIndex destParent,
                          int destStart);

    void onRecentFile_triggered();
    void on_actionNew_triggered();
    void on_actionOpen_triggered();
    bool on_actionSave_triggered();
    bool on_actionSaveAs_triggered();
    void on_actionMerge_triggered();

    void on_actionPrint_triggered();
    void on_actionPrint_to_PDF_triggered();

    void on_onePageShorter_clicked();
    void on_onePageLonger_clicked();
    void on_respaceWithinEachPage_clicked();
    void on_actionUndo_triggered();
    void on_actionRedo_triggered();
    void on_actionToggleAnswers_triggered();
    void on_actionAllFreeResponse_triggered();
    void on_actionAllMultipleChoice_triggered();
    void on_actionScrambleChoices_triggered();
    void on_actionScrambleQuestionsBySet_triggered();
    void on_actionScrambleQuestionsAll_triggered();
    void on_actionPunchHoles_triggered();
    void on_actionStartingNumber_triggered();
    void on_actionPageSetup_triggered();
    void on_actionRespace_triggered();
    void on_actionScrambleQuestionsByDirections_triggered();
    void on_actionConsolidateQuestionSets_triggered();
    void on_actionRegroupByDirections_triggered();
    void on_actionRegenerateAll_triggered();
    void on_actionScale_triggered();

    void onActionNetsOfSolids();
    void on_actionPreferences_triggered();
    void on_actionGraphAndGraphPaper_triggered();
    void on_actionModifyHeading_triggered();
    void on_actionPresentation_View_triggered();
    void on_actionAbout_triggered();
    void on_actionHelp_triggered();
    void on_actionAboutTandrel_triggered();
    void on_actionCheckForUpdates_triggered();
    void on_actionFeedback_triggered();
    void on_actionOvreltSignIn_triggered();
    void on_actionOvreltSignOut_triggered();
    // Posts the open document to the online service; true when the posting went out to the service.
    bool on_actionOvreltPostAssignment_triggered();
    void onOpenLogFile_clicked();
    void onAutoTestUI_clicked();
    // Shows the notification of a check that succeeded, then releases the check.
    void onNotificationsTaskFinished();

protected:
    void closeEvent(QCloseEvent* event) override;
    // Closes the window as soon as no generation, no print job and no modal dialog is left.
    void closeWhenIdle();

private:
    // Connects the signal of sender to handler through the command gate; the handler takes the first of
    // the signal's arguments that it names.
    template <typename Sender, typename Signal, typename Result, typename... Args>
    void connectCommand(Sender* sender, Signal signal, Result (MainWindow::*handler)(Args...))
    {
        connect(sender, signal, this, [this, sender, handler](Args... args) {
            runCommand(sender, [&] { (this->*handler)(args...); });
        });
    }
    // Connects again, through the gate, the slots that the designer file connects by their names.
    void routeNamedCommandsThroughGate();
    // Whether a command from source may run now; one held for after the job is remembered.
    bool admitsCommand(QObject* source);
    // A key or shortcut that a job's hold on the input saw: a Save, Save As or Exit by its key is held.
    void keyedDuringJob(QObject* watched, QEvent* event);
    // Runs work once no job prints, no generation runs and no modal dialog is open.
    void whenIdle(const std::function<void()>& work);
    // saveDoc; askedPath is the name written that the teacher already chose to replace over another
    // window's lock, and takeUncheckedLock takes over that lock when its holder cannot be checked; newName,
    // a name chosen in Save As, tells a refused lock as Open does.
    bool writeDoc(const QString& path, const QString& askedPath, bool takeUncheckedLock, bool newName);
    // Remembers the folder and the name of a file opened through a process's open-file name (a name that is
    // no text, given on the command line), when it leads to one in a folder.
    void rememberUnkeptName(const QString& path);
    // Says why no lock file could be made for the file just held, when none could.
    void tellLockProblem(const QString& path);
    // The recent files with one entry per file, each by its resolved path, in their order.
    static QStringList oneEntryPerFile(const QStringList& paths);
    // Says that the folder of path takes no new file and offers Save As; the result of the save, if any.
    bool offerSaveAsForUnwritableFolder(const QString& path, const QString& folder);
    // The light (theme 0) or dark (1) icon of a themed control, from 0 in the order of m_icons.
    const QIcon& themedIcon(int pair, int theme);
    // At start-up: a notification check when notifications are on and the next check is due.
    void startNotificationCheck();
    void buildToolbarControls();
    void buildKeyboardWiring();
    void buildRecentFileActions();
    void applyShortcuts();
    void createDebugMenu();
    // Runs the options of one new set and appends it (Add & Continue repeats with a copy).
    void addQuestionSets(MGenerator* set);
    static int runSetOptions(MGenerator* set, int presetQuantity);
    // The refresh after any change of the document, with or without an undo snapshot.
    void refreshAfterChange(bool doSaveUndoState);
    // All of it but the status line, whose length needs the whole layout.
    void refreshControls();
    // Undo, redo, open and new replace the questions: the view drops its selection and follows the
    // document (a file just opened: its pages in sight first).
    void refreshViewAfterReload(bool fileOpened = false);
    // A new or opened assignment starts at its first page, and so does the position kept for the focus.
    void scrollToFirstPage();
    // The question-set action at index runs on the current set when there is one.
    MGenerator* setForCommand() const;
    // How a print job ended: its whole output made, cancelled on its progress, stopped by the teacher's
    // answer before it began, or failed (with its own message).
    enum class JobEnd
    {
        printed,
        cancelled,
        stopped,
        failed
    };
    // Asks what the job must ask, then starts the painter on the device, twips counting from the sheet's
    // corner, and prints the job's pages fromPage to toPage; printer, when the device is one, is aborted when
    // nothing or not all was printed.
    JobEnd finishPrinting(QPagedPaintDevice* device, QPrinter* printer, const PrintJob& job, int fromPage,
                          int toPage);
    // Before a job of saved versions: tells once why version files cannot be written (those versions print
    // unsaved) and asks whether the ones that exist may be replaced; false when the teacher cancels.
    bool askAboutVersionFiles(PrintJob& job);
    // Says how a job ended, target being its file (empty: a printer): nothing when it printed whole or
    // failed with a message of its own.
    void tellJobEnd(JobEnd end, const QString& target);
    // Prints through the print dialog's printer; a file printer's file is replaced whole at the end.
    void printThroughPrinter(QPrinter& printer, const PrintJob& job, int fromPage, int toPage);
    // Writes a finished PDF over path whole, the window repainting; false, with a message, when it cannot.
    bool writeWholePdf(const QString& path, const QByteArray& bytes);
    // The PDF title: the product's name and the heading's title.
    QString pdfTitle() const;
    // Prints the versions of a job; saveVersions writes each version after the first to its own file.
    JobEnd printVersions(VnPainter& painter, int fromPage, int toPage, const PrintJob& job);

    std::int64_t m_documentListenerId = 0;
    bool m_askBeforeClosing = true;
    QList<QListWidgetItem*> m_noMatchFooterItems;
    QList<QListWidgetItem*> m_matchFooterItems;
    QList<QListWidgetItem*> m_indexOrderItems;
    QList<QListWidgetItem*> m_suggestedOrderItems;
    QList<MIndexGroup*> m_indexGroups;
    // Owned; null unless updates are checked.
    MPlatformV2AutoUpdater* m_updater = nullptr;
    Ui_MainWindow* m_ui = nullptr;
    QStringList m_recentFiles;
    std::array<QAction*, 4> m_recentFileActions{};
    QAction* m_recentFileSeparator = nullptr;
    QString m_currentFile;
    // The current file as this window last read or wrote it, with its lock.
    MHeldFile m_heldFile;
    QString m_lastDirectory;
    // The name of the file open (its bytes), when it is no text this program can write a file under: Save As
    // says so.
    QByteArray m_unkeptName;
    bool m_startMaximised = false;
    // A close asked for while questions were generated or a job printed, waiting for it to end.
    bool m_closeWhenIdle = false;
    // A Save or Save As asked for during a job, made once it has ended.
    bool m_saveWhenIdle = false;
    bool m_saveAsWhenIdle = false;
    // A command was dropped during a job: the controls are shown again as the document is, after it.
    bool m_refreshWhenIdle = false;
    bool m_printing = false;
    QStringList m_commandLineFiles;
    bool m_notificationShown = false;
    QComboBox* m_zoomBox = nullptr;
    QComboBox* m_columnsBox = nullptr;
    QPushButton* m_desiredLengthButton = nullptr;
    QToolButton* m_scrambleButton = nullptr;
    QListWidgetItem* m_noMatchItem = nullptr;
    MSystemWatcher m_systemWatcher;
    // Light and dark icon of each themed control, made when first shown (themedIcon).
    std::array<std::array<QIcon, 2>, 15> m_icons;
    QList<QAction*> m_setActions;
    // Owned; the context menu of the question-set list.
    QMenu* m_setMenu = nullptr;
    int m_savedScrollPosition = 0;
};
