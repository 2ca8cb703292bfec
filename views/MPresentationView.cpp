/*
 * Shows one to four questions of the open document in a maximized modal window, counted from the
 * question number in m_start, with zoom, layouts and optional answers, lines, numbers and
 * directions. The window has two modes: browsing, and deciding about regenerated questions, which
 * wait in m_pending and belong to the window until a set takes them. displayQuestions fills the
 * panels from both sources and is run after nearly every change of state. The named actions carry
 * the on/off state, so buildForm must run before the code that looks them up. Settings are loaded
 * in the constructor and saved on the first close.
 */
#include "views/MPresentationView.h"

#include "document/MDocument.h"
#include "document/MGenerator.h"
#include "document/MPreferences.h"
#include "document/MQuestion.h"
#include "document/shell/MDarkModePatch.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MProgramInfo.h"
#include "views/MPresentationViewWidget.h"
#include "views/VnSetKinds.h"
#include "views/VnViewsResources.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QInputDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QSettings>
#include <QShortcut>
#include <QSlider>
#include <QSplitter>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Also the length of the arrays that hold panels, frames and pending questions; index k means the
// same corner in all of them.
constexpr int panelCount = 4;
// Panels shown by each problem setup, in question order: top-left, top-right, bottom-left, bottom-right.
constexpr int setupShownCounts[] = {1, 2, 2, 3, 4};
// The six icons that come in a light and a dark version, in the order of the actions that take them.
char const* const pairedIcons[] = {"Print", "Show Hide", "Hide Answer Change", "Show Directions", "Show Lines",
                                   "Show Numbers"};
char const* const pairedActions[] = {"actionPrint",          "actionShowAnswers", "actionAutoHide",
                                     "actionShowDirections", "actionShowLines",   "actionShowNumbers"};
// The position in this list is the setup number, so the entry at 3 is checked when m_problemSetup
// is 3. Reordering it would tick the wrong layout.
char const* const layoutActions[] = {"actionShowOneQuestion", "actionShowTwoQuestionsLeftRight",
                                     "actionShowTwoQuestionsTopBottom", "actionShowThreeQuestions",
                                     "actionShowFourQuestions"};

// Folds every value outside 0 to 3 into 4, the four-panel layout, so the result can index
// setupShownCounts: 3 stays 3, while -1 and 9 both become 4.
int clampedSetup(int setup)
{
    return setup >= 0 && setup <= 3 ? setup : 4;
}

// The panel order of the table above is TL, TR, BL, BR; which of them a setup shows.
bool panelShown(int setup, int k)
{
    switch (clampedSetup(setup)) {
    case 0:
        return k == 0;
    case 1:
        return k == 0 || k == 1;
    case 2:
        return k == 0 || k == 2;
    case 3:
        return k != 3;
    default:
        return true;
    }
}

} // namespace

MPresentationView::MPresentationView(QWidget* parent, int number)
    : QMainWindow(parent)
    , m_watcher(this, this)
{
    vnInitViewsResources();
    // The window deletes itself once it is closed, so whoever opened it must not keep using the
    // pointer afterwards.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowModality(Qt::ApplicationModal);
    MDocument* document = g.document();
    // Kept so that closeEvent can put the document's reveal flag back to what it was when the
    // window opened.
    m_savedReveal = document && document->getRevealAnswers();
    // Both versions are loaded up front, before the first call of updateForDarkLightMode, which
    // only picks between them.
    for (int i = 0; i < 6; ++i) {
        const QString base = QStringLiteral(":/res/Toolbar/") + QLatin1String(pairedIcons[i]);
        m_lightIcons[i] = QIcon(base + QStringLiteral(".svg"));
        m_darkIcons[i] = QIcon(base + QStringLiteral(" Dark.svg"));
    }
    buildForm();
    updateForDarkLightMode();
    connect(&m_watcher, &MSystemWatcher::paletteChanged, this, &MPresentationView::updateForDarkLightMode);
    menuBar()->installEventFilter(this);
    m_toolBar->setIconSize(g.preferences().getToolbarIconSize());

    setWindowTitle(QString(g.programInfo().getName()));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowMaximizeButtonHint);
    setWindowState(windowState() | Qt::WindowMaximized);
    // Zero stands for no particular question and starts at 1; any other number is taken as it is.
    m_start = number == 0 ? 1 : number;

    toggleNavRegenControls(true);
    loadRegistrySettings();
    // The slider signals only a changed value. A stored size of 0 equals the slider's starting
    // value and would leave the zoom label blank and the panels without a zoom, so the handler is
    // called once by hand.
    onZoomChanged(m_zoomSlider->value());
    enableDisableArrowButtons();
    enableDisableGenerateButton();
    darkModePatch(this);
}

// Covers a window destroyed without a close event. After a normal close the pending pointers are
// already null and nothing is deleted twice.
MPresentationView::~MPresentationView()
{
    deletePending();
}

// The object name is what ties things together: action() finds the action by it, and
// connectSlotsByName matches it against the on_<name>_<signal> slots. Renaming an action here
// means renaming its slots and every lookup. The window owns the action; a null key means no
// shortcut.
QAction* MPresentationView::makeAction(char const* name, char const* text, char const* tip, char const* icon,
                                       char const* key, bool checkable)
{
    auto* action = new QAction(tr(text), this);
    action->setObjectName(QLatin1String(name));
    action->setToolTip(tr(tip));
    action->setIcon(QIcon(QStringLiteral(":/res/Toolbar/") + QLatin1String(icon) + QStringLiteral(".svg")));
    if (key)
        action->setShortcut(QKeySequence(QLatin1String(key)));
    action->setCheckable(checkable);
    return action;
}

// Gives null for a name that makeAction never received, and the callers use the result unchecked,
// so a misspelt name crashes at run time instead of failing to compile.
QAction* MPresentationView::action(QString const& name) const
{
    return findChild<QAction*>(name);
}

void MPresentationView::buildForm()
{
    setObjectName(QStringLiteral("MPresentationView"));
    resize(1204, 586);
    makeAction("actionShowNumbers", "Question numbers", "Display question numbers", "Show Numbers", nullptr, true);
    makeAction("actionShowDirections", "Directions", "Display directions", "Show Directions", nullptr, true);
    makeAction("actionShowLines", "Lines", "Draw lines for showing work", "Show Lines", nullptr, true);
    makeAction("actionShowAnswers", "Answers", "Reveal the answers", "Show Hide", "A", true);
    makeAction("actionAutoHide", "Hide answers when questions change", "Hide answers when the questions change",
               "Hide Answer Change", nullptr, true);
    makeAction("actionRegenerate", "regenerate", "Generate new questions like these", "Regen", nullptr, false);
    makeAction("actionDiscard", "Discard", "Discard", "Discard Questions", "Del", false);
    makeAction("actionReplace", "Replace", "Replace old questions with these", "Replace Questions", nullptr, false);
    makeAction("actionAdd", "Add", "Add these questions to the worksheet", "Add Questions", nullptr, false);
    makeAction("actionPrevious", "Previous", "Previous", "Prev", nullptr, false);
    makeAction("actionNext", "Next", "Next", "Next", nullptr, false);
    makeAction("actionJump", "Jump to question...", "Jump to...", "Jump", "J", false);
    makeAction("actionShowOneQuestion", "One question", "Display one question at a time", "Layout 1", "1", true);
    makeAction("actionShowTwoQuestionsLeftRight", "Two questions (left/right)",
               "Display two questions at a time (left/right)", "Layout 2V", "2", true);
    makeAction("actionShowTwoQuestionsTopBottom", "Two questions (top/bottom)",
               "Display two questions at a time (top/bottom)", "Layout 2H", nullptr, true);
    makeAction("actionShowThreeQuestions", "Three questions", "Display three questions at a time", "Layout 3", "3",
               true);
    makeAction("actionShowFourQuestions", "Four questions", "Display four questions at a time", "Layout 4", "4",
               true);
    makeAction("actionPrint", "Print...", "Print", "Print", "Ctrl+P", false);

    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("centralwidget"));
    central->setFocusPolicy(Qt::NoFocus);
    auto* centralLayout = new QVBoxLayout(central);
    centralLayout->setObjectName(QStringLiteral("verticalLayout_6"));
    m_columns = new QSplitter(Qt::Horizontal, central);
    m_columns->setObjectName(QStringLiteral("splitter_3"));
    // A column or frame dragged to nothing would hide a question without the layout knowing, so
    // the splitters stop at the minimum size.
    m_columns->setChildrenCollapsible(false);
    m_columns->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_columns->setFrameShape(QFrame::NoFrame);
    m_leftColumn = new QSplitter(Qt::Vertical, m_columns);
    m_leftColumn->setObjectName(QStringLiteral("splitter"));
    m_leftColumn->setChildrenCollapsible(false);
    m_rightColumn = new QSplitter(Qt::Vertical, m_columns);
    m_rightColumn->setObjectName(QStringLiteral("splitter_2"));
    m_rightColumn->setChildrenCollapsible(false);
    char const* const frameNames[] = {"frameTL", "frameTR", "frameBL", "frameBR"};
    char const* const panelNames[] = {"questionWidgetTL", "questionWidgetTR", "questionWidgetBL",
                                      "questionWidgetBR"};
    for (int k = 0; k < panelCount; ++k) {
        // Even panels go left and odd ones right: 0 and 2 are the left column, 1 and 3 the right
        // one.
        QSplitter* column = k % 2 == 0 ? m_leftColumn : m_rightColumn;
        auto* frame = new QFrame(column);
        frame->setObjectName(QLatin1String(frameNames[k]));
        frame->setFrameShape(QFrame::Box);
        // Without this the window colour set by setFramePalettes would not be painted behind the
        // question.
        frame->setAutoFillBackground(true);
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(20, layout->contentsMargins().top(), 20, layout->contentsMargins().bottom());
        m_panels[k] = new MPresentationViewWidget(frame);
        m_panels[k]->setObjectName(QLatin1String(panelNames[k]));
        layout->addWidget(m_panels[k]);
        m_frames[k] = frame;
    }
    // Top before bottom in each column.
    m_leftColumn->insertWidget(0, m_frames[0]);
    m_rightColumn->insertWidget(0, m_frames[1]);
    centralLayout->addWidget(m_columns);
    setCentralWidget(central);

    m_toolBar = new QToolBar(this);
    m_toolBar->setObjectName(QStringLiteral("toolBar"));
    m_toolBar->setFloatable(false);
    // Takes the toolbar's entry out of the window's context menu, so that the user cannot switch
    // off the bar there.
    m_toolBar->toggleViewAction()->setVisible(false);
    addToolBar(Qt::TopToolBarArea, m_toolBar);
    m_toolBar->addAction(action(QStringLiteral("actionPrint")));
    m_toolBar->addSeparator();
    for (char const* name : {"actionShowNumbers", "actionShowDirections", "actionShowLines", "actionShowAnswers",
                             "actionAutoHide"})
        m_toolBar->addAction(action(QLatin1String(name)));
    auto* spacer = new QLabel(QStringLiteral("  "), this);
    spacer->setAccessibleName(tr("Spacer1"));
    m_toolBar->addWidget(spacer);
    m_zoomSlider = new QSlider(Qt::Horizontal, this);
    m_zoomSlider->setRange(0, 24);
    m_zoomSlider->setMaximumSize(120, 120);
    m_zoomSlider->setMinimumWidth(50);
    m_zoomSlider->setToolTip(tr("Zoom"));
    m_zoomSlider->setAccessibleName(tr("Zoom"));
    m_zoomSlider->setFocusPolicy(Qt::StrongFocus);
    m_zoomSlider->installEventFilter(this);
    m_toolBar->addWidget(m_zoomSlider);
    m_zoomLabel = new QLabel(this);
    m_zoomLabel->setAlignment(Qt::AlignCenter);
    // A sample text wider than any real one (the largest zoom is 700%) fixes the label's minimum
    // width, so the buttons after it don't shift as the zoom changes. It is cleared again, and
    // onZoomChanged writes the real value.
    m_zoomLabel->setText(QStringLiteral("  888% "));
    m_zoomLabel->setMinimumWidth(m_zoomLabel->sizeHint().width());
    m_zoomLabel->setMaximumHeight(m_zoomLabel->sizeHint().height());
    m_zoomLabel->clear();
    m_toolBar->addWidget(m_zoomLabel);
    m_toolBar->addSeparator();
    m_toolBar->addAction(action(QStringLiteral("actionRegenerate")));
    m_toolBar->addSeparator();
    for (char const* name : {"actionDiscard", "actionReplace", "actionAdd", "actionPrevious", "actionJump",
                             "actionNext"})
        m_toolBar->addAction(action(QLatin1String(name)));
    m_toolBar->addSeparator();
    for (char const* name : layoutActions)
        m_toolBar->addAction(action(QLatin1String(name)));
    connect(m_zoomSlider, &QSlider::valueChanged, this, &MPresentationView::onZoomChanged);
    connect(m_toolBar, &QToolBar::orientationChanged, this, &MPresentationView::onToolbarOrientationChanged);

    m_showMenu = menuBar()->addMenu(tr("Show"));
    m_showMenu->setObjectName(QStringLiteral("menuShow"));
    for (char const* name : {"actionShowNumbers", "actionShowDirections", "actionShowLines", "actionShowAnswers",
                             "actionAutoHide"})
        m_showMenu->addAction(action(QLatin1String(name)));

    connect(m_leftColumn, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);
    connect(m_rightColumn, &QSplitter::splitterMoved, this, &MPresentationView::on_splitterMoved);

    // Every toolbar button takes the keys of the window and runs its action on Return.
    QWidget* previous = nullptr;
    for (QAction* each : m_toolBar->actions()) {
        QWidget* button = m_toolBar->widgetForAction(each);
        auto* toolButton = qobject_cast<QToolButton*>(button);
        // Separators, the spacer, the slider and the zoom label are no tool buttons and are passed
        // over.
        if (!toolButton)
            continue;
        toolButton->setFocusPolicy(Qt::StrongFocus);
        toolButton->installEventFilter(this);
        auto* returnKey = new QShortcut(QKeySequence(Qt::Key_Return), toolButton);
        // Every button has its own Return shortcut. Limited to the focused widget they don't
        // compete; with window scope the same key would be ambiguous and none would run.
        returnKey->setContext(Qt::WidgetShortcut);
        connect(returnKey, &QShortcut::activated, each, &QAction::trigger);
        if (previous)
            setTabOrder(previous, toolButton);
        previous = toolButton;
    }

    // Must come after all actions exist and have their names, since it connects only the children
    // it finds at this moment.
    QMetaObject::connectSlotsByName(this);
}

int MPresentationView::shownCount() const
{
    return setupShownCounts[clampedSetup(m_problemSetup)];
}

// Slider steps of 25 percent: 0 gives 100, 7 gives 275 and 24 gives 700. onZoomChanged uses the
// same formula, and the two must change together.
int MPresentationView::zoom() const
{
    return 100 + 25 * m_zoomSlider->value();
}

QString MPresentationView::zoomText() const
{
    return m_zoomLabel->text();
}

// Reads the "Isolate" group and pushes each value into its control, so that the controls' own
// signals pass it on to the panels. Needs the complete form, because actions, slider and toolbar
// are all addressed here. A missing key falls back to the default given beside it.
void MPresentationView::loadRegistrySettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Isolate"));
    const bool autoHide = settings.value(QStringLiteral("AutoHideAnswer"), 1).toInt() != 0;
    const bool printAnswer = settings.value(QStringLiteral("PrintAnswer"), 0).toInt() != 0;
    // A stored layout outside the known ones, such as 9, becomes 4 before it is kept, so a bad
    // value is not written back on close.
    setProblemSetup(clampedSetup(settings.value(QStringLiteral("N-up"), 0).toInt()));
    m_defaultPrintOrientation = settings.value(QStringLiteral("DefaultPrintOrientation"), 0).toInt() == 1 ? 1 : 0;
    // The slider keeps 0 to 24 whatever the store says.
    m_zoomSlider->setValue(settings.value(QStringLiteral("Size"), 7).toInt());
    action(QStringLiteral("actionShowNumbers"))->setChecked(settings.value(QStringLiteral("PrintNumber"), 1).toInt());
    action(QStringLiteral("actionShowDirections"))
        ->setChecked(settings.value(QStringLiteral("PrintDirections"), 1).toInt());
    // Hiding on change wins over a stored wish to show answers: with both set to 1 the window
    // opens with the answers hidden.
    action(QStringLiteral("actionShowAnswers"))->setChecked(printAnswer && !autoHide);
    action(QStringLiteral("actionAutoHide"))->setChecked(autoHide);
    action(QStringLiteral("actionShowLines"))->setChecked(settings.value(QStringLiteral("DrawLines"), 1).toInt());
    settings.beginGroup(QStringLiteral("Window"));
    restoreGeometry(settings.value(QStringLiteral("Ridoreva")).toByteArray());
    // The state is matched by object names, so renaming the toolbar would lose its stored
    // position.
    restoreState(settings.value(QStringLiteral("State")).toByteArray());
    settings.endGroup();
    settings.endGroup();
    // The restored state may have the toolbar hidden, and with its menu entry gone the user would
    // have no way to get it back.
    if (!m_toolBar->isVisible())
        m_toolBar->show();
    // Likewise a toolbar that ended up at none of the four edges is docked at the top again.
    const Qt::ToolBarArea area = toolBarArea(m_toolBar);
    if (area != Qt::LeftToolBarArea && area != Qt::RightToolBarArea && area != Qt::TopToolBarArea
        && area != Qt::BottomToolBarArea)
        addToolBar(Qt::TopToolBarArea, m_toolBar);
}

// The counterpart of loadRegistrySettings: keys and groups must stay the same in both. The
// switches are stored as 0 or 1, which the loader reads with toInt. It reads live widgets, so it
// has to run while the form still exists.
void MPresentationView::saveRegistrySettings()
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Isolate"));
    settings.setValue(QStringLiteral("PrintNumber"), int(action(QStringLiteral("actionShowNumbers"))->isChecked()));
    settings.setValue(QStringLiteral("PrintDirections"),
                      int(action(QStringLiteral("actionShowDirections"))->isChecked()));
    settings.setValue(QStringLiteral("PrintAnswer"), int(action(QStringLiteral("actionShowAnswers"))->isChecked()));
    settings.setValue(QStringLiteral("AutoHideAnswer"), int(action(QStringLiteral("actionAutoHide"))->isChecked()));
    settings.setValue(QStringLiteral("DrawLines"), int(action(QStringLiteral("actionShowLines"))->isChecked()));
    settings.setValue(QStringLiteral("Size"), m_zoomSlider->value());
    settings.setValue(QStringLiteral("N-up"), m_problemSetup);
    settings.setValue(QStringLiteral("DefaultPrintOrientation"), m_defaultPrintOrientation);
    settings.beginGroup(QStringLiteral("Window"));
    settings.setValue(QStringLiteral("Ridoreva"), saveGeometry());
    settings.setValue(QStringLiteral("State"), saveState());
    settings.endGroup();
    settings.endGroup();
}

// Switches the layout and everything that depends on it: the visible frames, the ticked layout
// action, the panels' questions and whether Regenerate is available. The top left frame is part of
// every layout and so is never hidden or shown here.
void MPresentationView::setProblemSetup(int setup)
{
    m_problemSetup = setup;
    // Equal sizes far above the real space make each splitter share out what it has in halves,
    // which also drops any position the user had dragged.
    for (QSplitter* splitter : {m_columns, m_leftColumn, m_rightColumn})
        splitter->setSizes({2000, 2000});
    const int shown = clampedSetup(setup);
    m_frames[1]->setVisible(panelShown(shown, 1));
    // Setups 0 and 2 use only the left column; hiding the whole right one lets the left take the
    // full width.
    m_rightColumn->setVisible(shown == 1 || shown >= 3);
    m_frames[2]->setVisible(panelShown(shown, 2));
    m_frames[3]->setVisible(panelShown(shown, 3));
    // The actions are in no exclusive group, so clicking the ticked layout would untick it.
    // Setting all five puts the tick back and clears the others.
    for (int i = 0; i < 5; ++i)
        action(QLatin1String(layoutActions[i]))->setChecked(i == shown);
    displayQuestions();
    enableDisableGenerateButton();
}

// Looks up by question number, not by position: with m_start at 5, panel 3 asks for question 8.
// The result is null without a document or when the document has no such question, and callers
// have to expect that.
MQuestion* MPresentationView::documentQuestion(int k) const
{
    MDocument* document = g.document();
    return document ? document->getQuestion(m_start + k) : nullptr;
}

void MPresentationView::displayQuestions()
{
    for (int k = 0; k < panelCount; ++k) {
        // A pending question takes precedence over the document's own one, so panels for which
        // nothing was generated go on showing the original. The panel only receives a pointer,
        // therefore this has to run again whenever pending questions are deleted or handed over.
        if (panelShown(m_problemSetup, k))
            m_panels[k]->setQuestion(m_pending[k] ? m_pending[k] : documentQuestion(k));
    }
    for (MPresentationViewWidget* panel : m_panels) {
        panel->setPrintNumber(action(QStringLiteral("actionShowNumbers"))->isChecked());
        panel->showAnswers(action(QStringLiteral("actionShowAnswers"))->isChecked());
        panel->showLines(action(QStringLiteral("actionShowLines"))->isChecked());
    }
    // Called directly because the action's signal comes only when its tick changes, while the
    // directions also depend on which questions are now shown.
    on_actionShowDirections_toggled(action(QStringLiteral("actionShowDirections"))->isChecked());
}

void MPresentationView::on_actionShowDirections_toggled(bool bChecked)
{
    // Cleared everywhere first, so that a hidden panel, or one without a question, does not keep
    // the directions of an earlier one.
    for (MPresentationViewWidget* panel : m_panels)
        panel->setDirections(CString());
    if (!bChecked)
        return;
    for (int k = 0; k < panelCount; ++k) {
        // The document's question decides the set even while a pending one is displayed; this
        // holds because a pending question is generated by that same set.
        MQuestion* question = panelShown(m_problemSetup, k) ? documentQuestion(k) : nullptr;
        MGenerator* set = question ? g.document()->getGeneratorFor(question) : nullptr;
        if (set)
            m_panels[k]->setDirections(set->getActiveDirections());
    }
}

void MPresentationView::on_actionShowAnswers_toggled(bool bChecked)
{
    for (MPresentationViewWidget* panel : m_panels)
        panel->showAnswers(bChecked);
}

void MPresentationView::on_actionShowNumbers_toggled(bool bChecked)
{
    for (MPresentationViewWidget* panel : m_panels)
        panel->setPrintNumber(bChecked);
}

void MPresentationView::on_actionShowLines_toggled(bool bChecked)
{
    for (MPresentationViewWidget* panel : m_panels)
        panel->showLines(bChecked);
}

// Unticking the action is enough, since its toggled signal hides the answers in the panels. Called
// before new questions are displayed, so their answers don't show for a moment.
void MPresentationView::autoHideAnswers()
{
    QAction* answers = action(QStringLiteral("actionShowAnswers"));
    if (action(QStringLiteral("actionAutoHide"))->isChecked() && answers->isChecked())
        answers->setChecked(false);
}

// The single way to move to another question; the arrows, the keys and the jump all end here. A
// number without a question leaves everything as it was, so callers may ask for m_start - 1 or
// m_start + 1 without checking the ends.
void MPresentationView::goTo(int number)
{
    MDocument* document = g.document();
    if (number == 0 || !document || !document->getQuestion(number))
        return;
    // From here on the order matters: the answers go first, then the new start is set, and only
    // then are panels and buttons updated, as they all read m_start.
    autoHideAnswers();
    m_start = number;
    displayQuestions();
    enableDisableArrowButtons();
    enableDisableGenerateButton();
}

void MPresentationView::on_actionPrevious_triggered()
{
    goTo(m_start - 1);
}

void MPresentationView::on_actionNext_triggered()
{
    goTo(m_start + 1);
}

// The range is inclusive: a document starting at 5 with 3 questions reads 5-7. The input dialog
// below has to use the same limits.
QString MPresentationView::jumpPrompt() const
{
    MDocument* document = g.document();
    const int first = document ? document->getStartNum() : 1;
    const int count = document ? document->countQuestions() : 0;
    return tr("Jump to problem # (") + QString::number(first) + QStringLiteral("-")
           + QString::number(first + count - 1) + QStringLiteral("):");
}

void MPresentationView::on_actionJump_triggered()
{
    MDocument* document = g.document();
    if (!document)
        return;
    const int first = document->getStartNum();
    const int count = document->countQuestions();
    bool ok = false;
    const int target = QInputDialog::getInt(this, QString(g.programInfo().getName()), jumpPrompt(), m_start, first,
                                            first + count - 1, 1, &ok,
                                            Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
                                                | Qt::WindowCloseButtonHint);
    // Cancelling goes to the current question again, which keeps the place but still hides the
    // answers when automatic hiding is on.
    goTo(ok ? target : m_start);
}

// The arrows move by one question whatever the number of panels, so each depends only on the
// direct neighbour of m_start. It must be called after m_start or the number of questions changes.
void MPresentationView::enableDisableArrowButtons()
{
    MDocument* document = g.document();
    action(QStringLiteral("actionPrevious"))->setEnabled(document && document->getQuestion(m_start - 1));
    action(QStringLiteral("actionNext"))->setEnabled(document && document->getQuestion(m_start + 1));
    action(QStringLiteral("actionJump"))->setEnabled(document && document->countQuestions() > 1);
}

// One shown question whose set can generate is enough, and the search stops there. The test
// matches the one in on_actionRegenerate_triggered, which skips the other panels one by one.
void MPresentationView::enableDisableGenerateButton()
{
    bool any = false;
    for (int k = 0; k < panelCount && !any; ++k) {
        MQuestion* question = panelShown(m_problemSetup, k) ? documentQuestion(k) : nullptr;
        MGenerator* set = question ? g.document()->getGeneratorFor(question) : nullptr;
        any = set && !vnIsReadOnlySet(set) && !vnIsCustomQuestionSet(set);
    }
    action(QStringLiteral("actionRegenerate"))->setEnabled(any);
}

// Switches between the two modes: true for browsing, false for deciding about pending questions.
// Navigation and layouts disappear in the second, because pending questions belong to particular
// panels and to the numbers counted from m_start. The key handling reads the mode back from
// actionNext's visibility.
void MPresentationView::toggleNavRegenControls(bool navigation)
{
    for (char const* name : {"actionDiscard", "actionReplace", "actionAdd"})
        action(QLatin1String(name))->setVisible(!navigation);
    for (char const* name : {"actionPrevious", "actionNext", "actionJump"})
        action(QLatin1String(name))->setVisible(navigation);
    for (char const* name : layoutActions)
        action(QLatin1String(name))->setVisible(navigation);
}

// Nulls each pointer as it goes, so it can be called repeatedly. Panels may still point at the
// deleted questions, so they must be given others before they paint again.
void MPresentationView::deletePending()
{
    for (MQuestion*& question : m_pending) {
        delete question;
        question = nullptr;
    }
}

// Draws a replacement for each shown question whose set can generate, without touching the
// document. It can be run again while questions are pending; the earlier ones are then deleted and
// drawn anew.
void MPresentationView::on_actionRegenerate_triggered()
{
    toggleNavRegenControls(false);
    for (int k = 0; k < panelCount; ++k) {
        if (!panelShown(m_problemSetup, k))
            continue;
        MQuestion* shown = documentQuestion(k);
        MGenerator* set = shown ? g.document()->getGeneratorFor(shown) : nullptr;
        if (!set || vnIsReadOnlySet(set) || vnIsCustomQuestionSet(set))
            continue;
        // Up to 20 draws look for a question that differs from the shown one. If all of them are
        // equal, the last is kept, so a set with very few possible questions still ends the loop.
        for (int attempt = 0; attempt < 20; ++attempt) {
            delete m_pending[k];
            m_pending[k] = set->safeGenerate();
            // A set that fails to generate is not asked again, and its panel falls back to the
            // document's question.
            if (!m_pending[k])
                break;
            // The new question carries the number of the one it may replace, so the panel shows
            // the same number as before.
            m_pending[k]->setQuestionNum(m_start + k);
            if (!(*m_pending[k] == *shown))
                break;
        }
    }
    autoHideAnswers();
    displayQuestions();
}

void MPresentationView::on_actionDiscard_triggered()
{
    toggleNavRegenControls(true);
    // Deleting comes before displaying: displayQuestions prefers pending questions and would
    // otherwise show the discarded ones again.
    deletePending();
    displayQuestions();
}

// Hands the pending questions to the sets of the questions they were made from, either in place of
// those or in addition to them, and returns to browsing. Afterwards no question is pending,
// whether it was accepted or not.
void MPresentationView::adoptPending(bool replace)
{
    toggleNavRegenControls(true);
    MDocument* document = g.document();
    std::array<MGenerator*, panelCount> sets{};
    // Sets and old questions are all looked up before the first change, because the lookup goes by
    // number and must not depend on a document already altered by an earlier panel.
    for (int k = 0; k < panelCount; ++k) {
        if (m_pending[k] && panelShown(m_problemSetup, k) && documentQuestion(k))
            sets[k] = document->getGeneratorFor(documentQuestion(k));
    }
    std::array<MQuestion*, panelCount> olds{};
    for (int k = 0; k < panelCount; ++k)
        olds[k] = sets[k] ? documentQuestion(k) : nullptr;
    for (int k = 0; k < panelCount; ++k) {
        MQuestion* pending = m_pending[k];
        // The member is cleared before the question is handed over, so that deletePending can
        // never delete one that a set now owns.
        m_pending[k] = nullptr;
        if (!pending)
            continue;
        const bool taken = sets[k]
                           && (replace ? sets[k]->replaceQuestion(olds[k], pending) : sets[k]->addQuestion(pending));
        // A question its set refuses stays ours, and goes.
        if (!taken)
            delete pending;
    }
    document->setRevealAnswers(document->getRevealAnswers());
    // Adding raises the number of questions, so the numbering is redone, and further down the
    // arrows are checked again since a next question may now exist. A replacement keeps the count
    // and needs neither.
    if (!replace)
        document->renumberGenerators();
    document->setModifiedFlag(true);
    displayQuestions();
    if (!replace)
        enableDisableArrowButtons();
}

void MPresentationView::on_actionReplace_triggered()
{
    adoptPending(true);
}

void MPresentationView::on_actionAdd_triggered()
{
    adoptPending(false);
}

void MPresentationView::onZoomChanged(int value)
{
    const int percent = 100 + 25 * value;
    m_zoomLabel->setText(QString::asprintf(" %i%%", percent));
    for (MPresentationViewWidget* panel : m_panels)
        panel->setZoom(percent);
}

// Keeps the slider 22 pixels thick and 50 to 120 long along the toolbar, whichever way the bar
// lies.
void MPresentationView::onToolbarOrientationChanged(Qt::Orientation o)
{
    m_zoomSlider->setOrientation(o);
    if (o == Qt::Vertical) {
        m_zoomSlider->setMinimumSize(22, 50);
        m_zoomSlider->setMaximumSize(22, 120);
    } else {
        m_zoomSlider->setMinimumSize(50, 22);
        m_zoomSlider->setMaximumSize(120, 22);
    }
}

// Copies the heights of the dragged column to the other one, so that the horizontal divider stays
// in line across both columns.
void MPresentationView::on_splitterMoved()
{
    QSplitter* moved = qobject_cast<QSplitter*>(sender());
    QSplitter* other = moved == m_leftColumn ? m_rightColumn : m_leftColumn;
    if (!moved)
        moved = m_leftColumn;
    // Blocked so that the copy cannot call back into this slot; the previous blocking state is
    // restored rather than simply switched off.
    const bool blocked = other->blockSignals(true);
    other->setSizes(moved->sizes());
    other->blockSignals(blocked);
}

void MPresentationView::on_actionShowOneQuestion_triggered()
{
    setProblemSetup(0);
}

void MPresentationView::on_actionShowTwoQuestionsLeftRight_triggered()
{
    setProblemSetup(1);
}

void MPresentationView::on_actionShowTwoQuestionsTopBottom_triggered()
{
    setProblemSetup(2);
}

void MPresentationView::on_actionShowThreeQuestions_triggered()
{
    setProblemSetup(3);
}

void MPresentationView::on_actionShowFourQuestions_triggered()
{
    setProblemSetup(4);
}

// Starts from the application's palette for frames and changes only the window colour, for all
// colour groups, so an inactive window looks the same.
void MPresentationView::setFramePalettes(QColor const& window)
{
    QPalette palette = QApplication::palette("QFrame");
    palette.setColor(QPalette::All, QPalette::Window, window);
    for (QFrame* frame : m_frames)
        frame->setPalette(palette);
}

// Runs at start and on every palette change. The question area stays light in both themes: white
// normally, a slightly grey F0F0F0 in the dark one.
void MPresentationView::updateForDarkLightMode()
{
    const bool dark = g.useDarkTheme();
    for (int i = 0; i < 6; ++i)
        action(QLatin1String(pairedActions[i]))->setIcon(dark ? m_darkIcons[i] : m_lightIcons[i]);
    setFramePalettes(dark ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white));
}

// Gives the menu bar, the zoom slider and the toolbar buttons the same keys, whichever of them has
// the focus. Handled keys return true, which keeps the focused widget from using them for itself,
// such as an arrow moving between menus.
bool MPresentationView::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        const bool control = key->modifiers() & Qt::ControlModifier;
        const bool navigation = action(QStringLiteral("actionNext"))->isVisible();
        switch (key->key()) {
        case Qt::Key_Escape:
            close();
            return true;
        case Qt::Key_Plus:
        case Qt::Key_Equal:
        case Qt::Key_Up:
            // The slider limits the value itself, so stepping beyond 0 or 24 has no effect.
            m_zoomSlider->setValue(m_zoomSlider->value() + 1);
            return true;
        case Qt::Key_Minus:
        case Qt::Key_Down:
            m_zoomSlider->setValue(m_zoomSlider->value() - 1);
            return true;
        case Qt::Key_Right:
            // With Ctrl the arrow zooms, otherwise it moves to another question. While questions
            // are pending the plain arrow does nothing but is still consumed, so the pending ones
            // stay with the question they were made for.
            if (control)
                m_zoomSlider->setValue(m_zoomSlider->value() + 1);
            else if (navigation)
                on_actionNext_triggered();
            return true;
        case Qt::Key_Left:
            if (control)
                m_zoomSlider->setValue(m_zoomSlider->value() - 1);
            else if (navigation)
                on_actionPrevious_triggered();
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::Paint && watched == menuBar() && menuBar()->hasFocus()
               && !menuBar()->activeAction()) {
        // A menu bar that holds the focus with no menu title active passes it back to the window;
        // its repaint serves as the moment to notice this.
        setFocus();
    }
    return QMainWindow::eventFilter(watched, event);
}

void MPresentationView::closeEvent(QCloseEvent* event)
{
    // A window can receive more than one close event; the flag makes sure that settings, reveal
    // flag and pending questions are dealt with only once.
    if (!m_closed) {
        m_closed = true;
        saveRegistrySettings();
        if (MDocument* document = g.document())
            document->setRevealAnswers(m_savedReveal);
        deletePending();
        // The panels must not show pending questions that are gone.
        for (MPresentationViewWidget* panel : m_panels)
            panel->setQuestion(nullptr);
    }
    QMainWindow::closeEvent(event);
}
