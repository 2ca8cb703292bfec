/*
 * Assembles the program's main window on top of the form that setupUi builds, and takes it apart
 * again. The constructor sets the order: form first, then the controls the form lacks, then key
 * handling, recent-file entries and shortcuts, then the topic lists, and last the event filters
 * and the signals that report later changes. Its steps share m_ui and the member pointers they
 * fill, so a step that uses a control has to follow the one that makes it. One table of tool-bar
 * actions drives the object names, the focus policy, the Return key and the tab order of their
 * buttons. The destructor unhooks the window before it frees what the constructor and its helpers
 * made.
 */
#include "app/MainWindow.h"

#include "app/MIndexGroup.h"
#include "app/MPlatformV2AutoUpdater.h"
#include "app/ui_MainWindow.h"
#include "document/MDocument.h"
#include "document/shell/MGlobalObject.h"
#include "online/MOvreltInterface.h"
#include "views/MScreenAssignment.h"

#include <QtCore/QTimer>
#include <QtGui/QKeySequence>
#include <QtGui/QShortcut>
#include <QtWidgets/QApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QMenu>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QScrollBar>
#include <QtWidgets/QToolButton>

namespace {

// Light and dark resource of each themed icon, in the order of MainWindow::m_icons.
const char* const themedIconNames[15] = {"Scramble Questions",
                                         "Make Longer",
                                         "Make Shorter",
                                         "Dist Dead Space",
                                         "New",
                                         "Open",
                                         "Save",
                                         "Merge",
                                         "Print",
                                         "Show Hide",
                                         "Scramble Answers",
                                         "Multiple Choice",
                                         "Free Response",
                                         "Presentation View",
                                         "Punch Holes"};

// Object names of the tool-bar buttons of the form's actions, left to right.
struct ToolbarButtonName
{
    // A pointer to member names a field of the form, not an action, so the table can be constant
    // data that exists before any window does. It gives an action only when applied to a form, as
    // in ui->*action, and that form must have been through setupUi.
    QAction* Ui_MainWindow::*action;
    const char* objectName;
};
// The order matters beyond the names: buildKeyboardWiring walks the rows to lay out the tab order,
// and the actionScrambleChoices row marks where the scramble button joins it. A moved row moves
// its button in the Tab sequence.
const ToolbarButtonName toolbarButtonNames[] = {
    {&Ui_MainWindow::actionNew, "NewToolbarButton"},
    {&Ui_MainWindow::actionOpen, "OpenToolbarButton"},
    {&Ui_MainWindow::actionSave, "SaveToolbarButton"},
    {&Ui_MainWindow::actionMerge, "MergeToolbarButton"},
    {&Ui_MainWindow::actionPrint, "PrintToolbarButton"},
    {&Ui_MainWindow::actionUndo, "UndoToolbarButton"},
    {&Ui_MainWindow::actionRedo, "RedoToolbarButton"},
    {&Ui_MainWindow::actionScale, "ScaleAssignmentToolbarButton"},
    {&Ui_MainWindow::actionModifyHeading, "ModifyHeadingToolbarButton"},
    {&Ui_MainWindow::actionStartingNumber, "StartingNumberToolbarButton"},
    {&Ui_MainWindow::actionToggleAnswers, "ToggleAnswersToolbarButton"},
    {&Ui_MainWindow::actionScrambleChoices, "ScrambleChoicesToolbarButton"},
    {&Ui_MainWindow::actionRegenerateAll, "RegenerateAllToolbarButton"},
    {&Ui_MainWindow::actionAllMultipleChoice, "ChangeToMultipleChoiceToolbarButton"},
    {&Ui_MainWindow::actionAllFreeResponse, "ChangeToFreeResponseToolbarButton"},
    {&Ui_MainWindow::actionPresentation_View, "PresentationViewToolbarButton"},
    {&Ui_MainWindow::actionPunchHoles, "PunchHolesToolbarButton"},
    {&Ui_MainWindow::actionHelp, "HelpToolbarButton"},
};

// Gives null when the action has no widget on the main tool bar, so callers test the result before
// they use it.
QWidget* toolbarButton(Ui_MainWindow* ui, QAction* Ui_MainWindow::*action)
{
    return ui->mainToolBar->widgetForAction(ui->*action);
}

} // namespace

// Returns a reference into m_icons, filled on first request and reused afterwards. The pair must
// be 0 to 14, the range of themedIconNames. Theme 0 picks the plain file and any other value the
// dark one, so pair 4 with theme 1 loads ":/res/Toolbar/New Dark.svg" and pair 4 with theme 0
// loads ":/res/Toolbar/New.svg".
const QIcon& MainWindow::themedIcon(int pair, int theme)
{
    // Each icon parses its drawing when made: only the theme in use is made.
    QIcon& icon = m_icons[pair][theme];
    if (icon.isNull()) {
        const QString name = QString::fromLatin1(themedIconNames[pair]);
        icon = QIcon(theme ? QStringLiteral(":/res/Toolbar/%1 Dark.svg").arg(name)
                           : QStringLiteral(":/res/Toolbar/%1.svg").arg(name));
    }
    return icon;
}

MainWindow::MainWindow(QWidget* parent)
    : MUndoRedoWindow(parent)
    , m_ui(new Ui_MainWindow)
    , m_systemWatcher(this, nullptr)
{
    m_ui->setupUi(this);
    routeNamedCommandsThroughGate();
    // Drops whatever already links this signal to the window, so that the connectCommand call
    // below is the only route to the handler and one activation does not run it twice.
    disconnect(m_ui->listWidget, &QListWidget::itemActivated, this, nullptr);
    connectCommand(m_ui->listWidget, &QListWidget::itemActivated, &MainWindow::on_listWidget_itemActivated);
    m_ui->scrollAreaWidgetContents->setMainWindow(this);
    m_savedScrollPosition = m_ui->scrollArea->verticalScrollBar()->value();

    m_ui->splitter->setCollapsible(0, false);
    m_ui->splitter->setCollapsible(1, false);
    m_ui->menuUtilities->addAction(m_ui->actionNetsOfSolids);
    connectCommand(m_ui->actionNetsOfSolids, &QAction::triggered, &MainWindow::onActionNetsOfSolids);
    m_ui->listWidget->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->currentGenerators->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    // Single-version icons.
    m_ui->actionStartingNumber->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Change Start Number.svg")));
    m_ui->actionModifyHeading->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Modify Heading.svg")));
    m_ui->actionHelp->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Help.svg")));
    m_ui->actionRegenerateAll->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Regen.svg")));
    m_ui->actionScale->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Scale.svg")));
    m_ui->actionUndo->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Undo.svg")));
    m_ui->actionRedo->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Redo.svg")));
    m_ui->actionAboutTandrel->setIcon(QIcon(QStringLiteral(":/res/Toolbar/Tandrel.svg")));

    // The updater is made only when the preference is on at start-up. It is given the menu action,
    // which must therefore outlive it; the destructor keeps that order.
    if (g.preferences().m_autoCheckForUpdates)
        m_updater = new MPlatformV2AutoUpdater(m_ui->actionCheckForUpdates);

    updateLengthStatus();
    // Has to come before buildKeyboardWiring, which uses m_scrambleButton and
    // m_desiredLengthButton without a null test.
    buildToolbarControls();
    buildKeyboardWiring();
    buildRecentFileActions();
    applyShortcuts();

    m_ui->actionLargeToolbarIcons->setChecked(g.preferences().m_largeToolbarIcons != 0);
    // Called directly because setChecked signals only a change of state, and the stored preference
    // may equal the state the action already has.
    updateToolbarIconSize();
    const QString productName = g.programInfo().getTranslatedName();
    m_ui->actionAbout->setText(tr("About %1...").arg(productName));
    m_ui->actionAbout->setToolTip(tr("About %1").arg(productName));

    initializeUndoRedoStates();

    createCurrentSetMenu();
    // Row moves are reported by the list's model, not by the list widget, so the connection goes
    // to the model.
    connectCommand(m_ui->currentGenerators->model(), &QAbstractItemModel::rowsMoved,
                   &MainWindow::onSetDragAndDrop);

    createTopicLists();
    {
        // Restoring the stored order must not look like a choice by the user to anything already
        // connected to the box. A stored value of 1 selects entry 1 and every other value entry 0.
        // The list is then filled by one explicit updateTopicList call, before the filter and
        // order signals are connected to it.
        const QSignalBlocker blocker(m_ui->listOrder);
        m_ui->listOrder->setCurrentIndex(g.preferences().m_sortBy == 1 ? 1 : 0);
    }
    updateTopicList();
    connect(m_ui->searchFilter, &QLineEdit::textChanged, this, &MainWindow::updateTopicList);
    // The clear button shows only over text, and finding its icon reads the desktop's icon theme: it is set
    // up with the first text, not while the window is being made.
    connect(m_ui->searchFilter, &QLineEdit::textChanged, this, [this](const QString& text) {
        // The test for an enabled button makes this a one-time step: once set, the button stays
        // enabled even when the text is cleared again.
        if (!text.isEmpty() && !m_ui->searchFilter->isClearButtonEnabled())
            m_ui->searchFilter->setClearButtonEnabled(true);
    });
    connect(m_ui->listOrder, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::updateTopicList);

    setDocChangedSignalConnected(true);

    connect(m_ui->actionExit, &QAction::triggered, this, &QWidget::close);
    // The actionTriggered signal comes from scroll actions, not from a plain setValue call. Qt
    // emits it after the slider position has moved but before value() follows, so a slot that
    // needs the new place must read sliderPosition().
    connect(m_ui->scrollArea->verticalScrollBar(), &QAbstractSlider::actionTriggered, this,
            &MainWindow::saveAssignmentScrollPosition);

    m_ui->searchFilter->installEventFilter(this);
    m_ui->scrollArea->installEventFilter(this);
    m_ui->scrollAreaWidgetContents->installEventFilter(this);
    // A filter on the application sees events for all objects of the GUI thread, and sees them
    // before the object's own filters. An event for one of the five widgets filtered here can thus
    // reach eventFilter twice, unless the first call stops it.
    qApp->installEventFilter(this);
    m_ui->currentGenerators->installEventFilter(this);
    m_ui->dockWidget->installEventFilter(this);

    const QList<QAction*> helpActions = m_ui->menuHelp->actions();
    // Walks backwards so that only the last separator of the Help menu goes: from A, separator, B,
    // separator, C the second one is removed. With no separator the menu stays as it is.
    // removeAction takes the action out of the menu without deleting it.
    for (auto it = helpActions.crbegin(); it != helpActions.crend(); ++it) {
        if ((*it)->isSeparator()) {
            m_ui->menuHelp->removeAction(*it);
            break;
        }
    }

    // The interface may be null, in which case there is nothing to connect to. The status update
    // below runs either way, so the window also has a defined signed-in display then.
    if (MOvreltInterface* client = g.ovreltInterface()) {
        connect(client, &MOvreltInterface::signedIn, this, &MainWindow::updateOvreltSignedInStatus);
        connect(client, &MOvreltInterface::signedOut, this, &MainWindow::updateOvreltSignedInStatus);
    }
    updateOvreltSignedInStatus();

    toggleLightDarkMode();
    connect(&m_systemWatcher, &MSystemWatcher::paletteChanged, this, &MainWindow::toggleLightDarkMode);

    m_ui->searchFilter->setFocus(Qt::OtherFocusReason);
    setCurrentFile(QString());
    // A zero timer fires once control is back in the event loop, so loadSettings runs after this
    // constructor has finished, including the enableDisableActions call below. With the window as
    // context object, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, &MainWindow::loadSettings);
    enableDisableActions();
}

// The view is the scroll area's content widget, made by setupUi and owned by the widget tree.
// Callers must not delete it.
MScreenAssignment* MainWindow::assignmentView() const
{
    return m_ui->scrollAreaWidgetContents;
}

int MainWindow::zoom() const
{
    return assignmentView()->getZoom();
}

// The filters and the document signal go first. Child widgets are destroyed by the base class only
// after this body, and the events they cause would otherwise reach eventFilter when m_ui and the
// rows are already gone.
MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    m_ui->searchFilter->removeEventFilter(this);
    m_ui->scrollArea->removeEventFilter(this);
    m_ui->scrollAreaWidgetContents->removeEventFilter(this);
    m_ui->currentGenerators->removeEventFilter(this);
    m_ui->dockWidget->removeEventFilter(this);
    setDocChangedSignalConnected(false);

    // The list widget never owns the rows: take them out before deleting them.
    while (m_ui->listWidget->count() > 0)
        m_ui->listWidget->takeItem(0);
    // qDeleteAll frees the objects but leaves the pointers in the containers, so nothing may read
    // these containers from here on.
    qDeleteAll(m_noMatchFooterItems);
    qDeleteAll(m_matchFooterItems);
    qDeleteAll(m_indexOrderItems);
    qDeleteAll(m_suggestedOrderItems);
    qDeleteAll(m_indexGroups);

    // The form's action passed to the updater still exists here. Deleting m_ui frees only the
    // structure of pointers, not the widgets, and it comes last so that the steps above can still
    // use it.
    delete m_updater;
    delete m_setMenu;
    delete m_ui;
}

// Appends zoom, desired length and columns at the right end of the tool bar, while the scramble
// button is inserted among the form's own actions. Each entry carries its number as item data, so
// the value can be read without parsing translated text.
void MainWindow::buildToolbarControls()
{
    QToolBar* toolBar = m_ui->mainToolBar;

    m_zoomBox = new QComboBox(this);
    m_zoomBox->setAccessibleName(tr("Zoom"));
    for (const int percent : {25, 50, 80, 100, 120, 150, 200})
        m_zoomBox->addItem(tr("%1%").arg(percent), percent);
    // Connected after the entries are in: the first one added moves the current index from -1 to
    // 0, which would otherwise count as a zoom change. The columns box below follows the same
    // order.
    connect(m_zoomBox, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MainWindow::onZoomComboChanged);
    toolBar->addSeparator();
    toolBar->addWidget(new QLabel(tr("Zoom:") + QLatin1Char(' '), toolBar));
    toolBar->addWidget(m_zoomBox);

    m_desiredLengthButton = new QPushButton(tr("Desired Length"), this);
    m_desiredLengthButton->setFocusPolicy(Qt::StrongFocus);
    auto* lengthMenu = new QMenu(m_desiredLengthButton);
    // The singular has its own text for translation, and the loop adds 2 to 10, so the menu offers
    // ten lengths. One connection to the menu's triggered signal serves them all, since the signal
    // passes the chosen action.
    lengthMenu->addAction(tr("1 page"))->setData(1);
    for (int pages = 2; pages <= 10; ++pages)
        lengthMenu->addAction(tr("%1 pages").arg(pages))->setData(pages);
    m_desiredLengthButton->setMenu(lengthMenu);
    connectCommand(lengthMenu, &QMenu::triggered, &MainWindow::onDesiredLengthChanged);
    toolBar->addSeparator();
    toolBar->addWidget(m_desiredLengthButton);

    m_columnsBox = new QComboBox(this);
    m_columnsBox->setAccessibleName(tr("Columns"));
    m_columnsBox->addItem(tr("1"), 1);
    m_columnsBox->addItem(tr("2"), 2);
    connectCommand(m_columnsBox, qOverload<int>(&QComboBox::currentIndexChanged),
                   &MainWindow::onNumColumnsComboChanged);
    toolBar->addSeparator();
    toolBar->addWidget(new QLabel(tr("Columns:") + QLatin1Char(' '), toolBar));
    toolBar->addWidget(m_columnsBox);
    updateNumColumns();

    auto* scrambleMenu = new QMenu(QStringLiteral("Scramble Menu"), this);
    scrambleMenu->addAction(m_ui->actionScrambleQuestionsByDirections);
    scrambleMenu->addAction(m_ui->actionScrambleQuestionsBySet);
    scrambleMenu->addAction(m_ui->actionScrambleQuestionsAll);
    scrambleMenu->addAction(m_ui->actionConsolidateQuestionSets);
    scrambleMenu->addAction(m_ui->actionRegroupByDirections);
    // The default entry is the same action that a click on the button's main part triggers; keep
    // this line and the clicked connection below in step.
    scrambleMenu->setDefaultAction(m_ui->actionScrambleQuestionsBySet);
    m_ui->actionScrambleQuestions->setMenu(scrambleMenu);

    m_scrambleButton = new QToolButton(this);
    m_scrambleButton->setAccessibleName(tr("Scramble"));
    m_scrambleButton->setToolTip(tr("Scramble questions within each set"));
    m_scrambleButton->setMenu(scrambleMenu);
    m_scrambleButton->setPopupMode(QToolButton::MenuButtonPopup);
    connect(m_scrambleButton, &QToolButton::clicked, m_ui->actionScrambleQuestionsBySet, &QAction::trigger);
    toolBar->insertWidget(m_ui->actionScrambleChoices, m_scrambleButton);

    m_scrambleButton->setObjectName(QStringLiteral("ScrambleQuestionsButton"));
    m_scrambleButton->setFocusPolicy(Qt::StrongFocus);
    m_desiredLengthButton->setObjectName(QStringLiteral("DesiredLengthButton"));
    for (const ToolbarButtonName& entry : toolbarButtonNames) {
        if (QWidget* button = toolbarButton(m_ui, entry.action)) {
            button->setObjectName(QString::fromLatin1(entry.objectName));
            // Strong focus lets a button take focus by Tab as well as by click. The Return
            // shortcuts made later work only on a button that has focus.
            button->setFocusPolicy(Qt::StrongFocus);
        }
    }
}

void MainWindow::buildKeyboardWiring()
{
    for (const ToolbarButtonName& entry : toolbarButtonNames) {
        QWidget* button = toolbarButton(m_ui, entry.action);
        if (!button)
            continue;
        QAction* action = m_ui->*entry.action;
        // Qt treats Return on the main keys and Enter on the keypad as different keys. Every
        // button in the table gets Return; the heading and scramble-choices buttons get both.
        QList<QKeySequence> keys{QKeySequence(Qt::Key_Return)};
        if (entry.action == &Ui_MainWindow::actionModifyHeading ||
            entry.action == &Ui_MainWindow::actionScrambleChoices)
            keys.append(QKeySequence(Qt::Key_Enter));
        for (const QKeySequence& key : keys) {
            // With WidgetShortcut the key works only while this very button has focus, so many
            // buttons can share Return without becoming ambiguous. The button is the shortcut's
            // parent and deletes it.
            auto* shortcut = new QShortcut(key, button, nullptr, nullptr, Qt::WidgetShortcut);
            connect(shortcut, &QShortcut::activated, action, &QAction::trigger);
        }
    }
    for (QToolButton* button : {m_scrambleButton}) {
        // Down opens the menu only when focus is in the button or a child of it; a window-wide
        // shortcut would take the key from the lists.
        auto* shortcut = new QShortcut(QKeySequence(Qt::Key_Down), button, nullptr, nullptr,
                                       Qt::WidgetWithChildrenShortcut);
        connect(shortcut, &QShortcut::activated, button, &QToolButton::showMenu);
    }
    auto* lengthDown = new QShortcut(QKeySequence(Qt::Key_Down), m_desiredLengthButton, nullptr, nullptr,
                                     Qt::WidgetWithChildrenShortcut);
    connect(lengthDown, &QShortcut::activated, m_desiredLengthButton, &QPushButton::showMenu);
    for (QToolButton* button : {m_ui->onePageShorter, m_ui->onePageLonger, m_ui->respaceWithinEachPage}) {
        auto* shortcut =
            new QShortcut(QKeySequence(Qt::Key_Return), button, nullptr, nullptr, Qt::WidgetShortcut);
        // These buttons are not in the table, so the key goes through click(), which does nothing
        // on a disabled button.
        connect(shortcut, &QShortcut::activated, button, &QToolButton::click);
    }

    QList<QWidget*> chain{m_ui->searchFilter,      m_ui->listOrder,
                          m_ui->listWidget,        m_ui->onePageShorter,
                          m_ui->onePageLonger,     m_ui->respaceWithinEachPage,
                          m_ui->currentGenerators, m_ui->scrollAreaWidgetContents};
    for (const ToolbarButtonName& entry : toolbarButtonNames) {
        if (entry.action == &Ui_MainWindow::actionScrambleChoices)
            chain.append(m_scrambleButton);
        if (QWidget* button = toolbarButton(m_ui, entry.action))
            chain.append(button);
    }
    // Each call places the second widget after the first, so the pairs must run from front to
    // back: A-B, then B-C. The start at 1 gives each widget a predecessor.
    for (int index = 1; index < chain.size(); ++index)
        setTabOrder(chain.at(index - 1), chain.at(index));
}

void MainWindow::buildRecentFileActions()
{
    // Makes a fixed set of hidden entries with placeholder text, one for each slot of
    // m_recentFileActions. Inserting each before Exit puts it below the earlier ones, so slot 0 is
    // on top, and the separator added last lands directly above Exit.
    for (int index = 0; index < int(m_recentFileActions.size()); ++index) {
        auto* action = new QAction(QStringLiteral("Sample %1").arg(index), this);
        action->setVisible(false);
        connectCommand(action, &QAction::triggered, &MainWindow::onRecentFile_triggered);
        m_ui->menu_File->insertAction(m_ui->actionExit, action);
        m_recentFileActions[index] = action;
    }
    m_recentFileSeparator = new QAction(this);
    m_recentFileSeparator->setSeparator(true);
    m_ui->menu_File->insertAction(m_ui->actionExit, m_recentFileSeparator);
}

void MainWindow::applyShortcuts()
{
    // The standard keys resolve to the platform's own binding, so the actual key can differ
    // between systems.
    m_ui->actionNew->setShortcut(QKeySequence::New);
    m_ui->actionOpen->setShortcut(QKeySequence::Open);
    m_ui->actionSave->setShortcut(QKeySequence::Save);
    m_ui->actionSaveAs->setShortcut(QKeySequence::SaveAs);
    m_ui->actionPrint->setShortcut(QKeySequence::Print);
    m_ui->actionExit->setShortcut(QKeySequence::Quit);
    m_ui->actionUndo->setShortcut(QKeySequence::Undo);
    m_ui->actionRedo->setShortcut(QKeySequence::Redo);
    m_ui->actionHelp->setShortcut(QKeySequence::HelpContents);
    // PortableText makes Qt read the modifier names in their fixed English form, whatever language
    // the user interface has.
    m_ui->actionPresentation_View->setShortcut(
        QKeySequence(QStringLiteral("Ctrl+F11"), QKeySequence::PortableText));
    m_ui->actionModifyHeading->setShortcut(
        QKeySequence(QStringLiteral("Shift+Ctrl+H"), QKeySequence::PortableText));
}

void MainWindow::createDebugMenu() {}

void MainWindow::onOpenLogFile_clicked() {}

void MainWindow::onAutoTestUI_clicked() {}
