/*
 * Runs the dialog that collects posting settings and copies them into result fields on acceptance.
 * Changes to the dates, the course selection or the scheduling box lead to updatePostButton, which
 * puts the dates in order, compares them with the selected courses and sets the message, the
 * summary and the Post button together. The presets write both dates under m_updatingPost, the
 * flag that keeps date signals from re-entering that check. While the dialog is open the widgets
 * hold the settings, so callers should read options, dates and course ids after acceptance.
 */
#include "online/MOvreltAssignmentOptionsDlg.h"

#include "document/shell/MColorSchemeService.h"
#include "document/shell/MGlobalObject.h"
#include "online/MOvreltCourse.h"
#include "online/MOvreltCourseListWidget.h"
#include "online/Ui_MOvreltAssignmentOptionsDlg.h"

#include <QtCore/QCoreApplication>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QCheckBox>
#include <QtWidgets/QDateTimeEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QGroupBox>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QMessageBox>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QRadioButton>
#include <QtWidgets/QSpinBox>
#include <QtWidgets/QTabWidget>

#include <algorithm>

namespace {

// Shared by all instances of the dialog. The constructor already applies a preset, so a
// replacement clock must be set before the dialog is created to affect its first dates.
MOvreltAssignmentOptionsDlg::Clock g_optionsDialogClock = nullptr;

QDateTime optionsDialogNow()
{
    return g_optionsDialogClock ? g_optionsDialogClock() : QDateTime::currentDateTime();
}

const QTime kOptionsDueTime(22, 0, 0);

} // namespace

MOvreltAssignmentOptionsDlg::MOvreltAssignmentOptionsDlg(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_MOvreltAssignmentOptionsDlg)
{
    m_ui->setupUi(this);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, true);

    // Controls that only matter while their switch is on.
    connect(m_ui->sameQuestions, &QRadioButton::toggled, m_ui->scrambleQuestions, &QWidget::setEnabled);
    connect(m_ui->sameQuestions, &QRadioButton::toggled, m_ui->scrambleChoices, &QWidget::setEnabled);
    connect(m_ui->askAdditionalQuestions, &QCheckBox::toggled, m_ui->percentRequired, &QWidget::setEnabled);
    connect(m_ui->askAdditionalQuestions, &QCheckBox::toggled, m_ui->labelPercent, &QWidget::setEnabled);
    connect(m_ui->delayAppearanceOfChoices, &QCheckBox::toggled, m_ui->choiceDelay, &QWidget::setEnabled);
    // The toggled signal fires on a change, not for the state a box starts in, so the dependent
    // controls are disabled by hand to match switches that start off.
    m_ui->percentRequired->setEnabled(false);
    m_ui->labelPercent->setEnabled(false);
    m_ui->choiceDelay->setEnabled(false);

    connect(m_ui->dueIn30Min, &QPushButton::clicked, this, &MOvreltAssignmentOptionsDlg::on_dueIn30Min_clicked);
    connect(m_ui->dueTomorrow, &QPushButton::clicked, this, &MOvreltAssignmentOptionsDlg::on_dueTomorrow_clicked);
    connect(m_ui->dueFriday, &QPushButton::clicked, this, &MOvreltAssignmentOptionsDlg::on_dueFriday_clicked);
    connect(m_ui->errorMsg, &QLabel::linkActivated, this, &MOvreltAssignmentOptionsDlg::on_errorMsg_linkActivated);
    connect(this, &QDialog::accepted, this, &MOvreltAssignmentOptionsDlg::on_MOvreltAssignmentOptionsDlg_accepted);

    // Must be fetched before the preset click below: that click runs through setPresetDates into
    // updatePostButton, which enables or disables this button.
    m_postButton = m_ui->buttonBox->button(QDialogButtonBox::Ok);
    m_postButton->setText(QCoreApplication::translate("MOvreltAssignmentOptionsDlg", "Post"));
    m_nextBackButton = m_ui->buttonBox->addButton(QCoreApplication::translate("MOvreltAssignmentOptionsDlg", "Next"),
                                                  QDialogButtonBox::ActionRole);
    m_nextBackButton->setObjectName(QStringLiteral("nextBackButton"));
    // Enter changes tabs and never posts.
    m_postButton->setAutoDefault(false);
    m_postButton->setDefault(false);
    m_nextBackButton->setDefault(true);
    // Gives the dialog its initial dates through the same path as a user's click. The slot is
    // already connected, while the dateTimeChanged connections follow further down, so the check
    // runs once here, from setPresetDates.
    m_ui->dueTomorrow->click();
    updateNextBackButton();
    // Applied once directly, because the signal connected next reports later changes of scheme and
    // not the current one.
    updateColors(g.colorScheme());
    connect(&MColorSchemeService::instance(), &MColorSchemeService::colorSchemeChanged, this,
            &MOvreltAssignmentOptionsDlg::updateColors);
    selectedCoursesChanged();

    // Lets eventFilter see the user's own input on the two date editors, which dateTimeChanged
    // could not tell apart from dates written by a preset.
    for (QDateTimeEdit* edit : {m_ui->startDateTimeEdit, m_ui->dueDateTimeEdit}) {
        edit->installEventFilter(this);
        // Mouse presses land on the editor's text field.
        if (auto* field = edit->findChild<QLineEdit*>())
            field->installEventFilter(this);
    }

    connect(m_ui->tabWidget, &QTabWidget::currentChanged, this, &MOvreltAssignmentOptionsDlg::updateNextBackButton);
    connect(m_ui->coursesWidget, &MOvreltCourseListWidget::selectionChanged, this,
            &MOvreltAssignmentOptionsDlg::selectedCoursesChanged);
    connect(m_nextBackButton, &QPushButton::clicked, this, &MOvreltAssignmentOptionsDlg::nextBackButtonClicked);
    connect(m_ui->startDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MOvreltAssignmentOptionsDlg::updatePostButton);
    connect(m_ui->dueDateTimeEdit, &QDateTimeEdit::dateTimeChanged, this,
            &MOvreltAssignmentOptionsDlg::updatePostButton);
    // QGroupBox emits clicked when the user switches the box, not when code calls setChecked, so
    // code that changes the check state must call updatePostButton itself.
    connect(m_ui->schedulingGroupBox, &QGroupBox::clicked, this, &MOvreltAssignmentOptionsDlg::updatePostButton);
}

MOvreltAssignmentOptionsDlg::~MOvreltAssignmentOptionsDlg()
{
    // The dialog owns the form object it created; a pointer obtained from form() must not be used
    // after the dialog is gone.
    delete m_ui;
}

void MOvreltAssignmentOptionsDlg::setClock(Clock clock)
{
    // Takes effect at the next preset; dates already in the editors stay as they are.
    g_optionsDialogClock = clock;
}

// Counts calendar days, not hours: from 3 May 23:50 the result is 4 May 22:00, a little over 22
// hours later, and from 3 May 00:10 it is the same 4 May 22:00, almost 46 hours later.
QDateTime MOvreltAssignmentOptionsDlg::dueTomorrowFor(const QDateTime& now)
{
    return QDateTime(now.date().addDays(1), kOptionsDueTime);
}

// Walks forward day by day until a Friday passes the test. From Wednesday it stops after two
// steps. On Friday at 21:59 it gives the same evening, but at exactly 22:00 the strict comparison
// fails and the walk goes on to the Friday after, seven days later. That is why the loop needs
// eight passes: today and the same weekday next week both have to be tested.
QDateTime MOvreltAssignmentOptionsDlg::dueFridayFor(const QDateTime& now)
{
    QDate day = now.date();
    // At most a week ahead; today counts while its 22:00 is still to come.
    for (int step = 0; step < 8; ++step) {
        if (day.dayOfWeek() == Qt::Friday && QDateTime(day, kOptionsDueTime) > now)
            break;
        day = day.addDays(1);
    }
    return QDateTime(day, kOptionsDueTime);
}

void MOvreltAssignmentOptionsDlg::setCapableOfAdditionalQuestions(bool capable)
{
    // Disabling the controls does not change what is checked in them, and acceptance reads the
    // checked state, not the enabled state.
    m_ui->groupBoxAdditionalQuestions->setEnabled(capable);
    m_ui->differentQuestions->setEnabled(capable);
    const QString tip = capable ? QString()
                                : QCoreApplication::translate("MOvreltAssignmentOptionsDlg",
                                                              "No question sets are capable to generating additional questions");
    m_ui->groupBoxAdditionalQuestions->setToolTip(tip);
    m_ui->differentQuestions->setToolTip(tip);
}

void MOvreltAssignmentOptionsDlg::updateNextBackButton()
{
    // The label names the move away from the current tab: index 1 shows Back, any other index
    // shows Next.
    const bool second = m_ui->tabWidget->currentIndex() == 1;
    m_nextBackButton->setText(QCoreApplication::translate("MOvreltAssignmentOptionsDlg", second ? "Back" : "Next"));
}

void MOvreltAssignmentOptionsDlg::nextBackButtonClicked()
{
    // The label is not touched here; the tab change emits currentChanged, which calls
    // updateNextBackButton. Clicking a tab directly therefore keeps the label right as well.
    m_ui->tabWidget->setCurrentIndex(m_ui->tabWidget->currentIndex() == 1 ? 0 : 1);
}

void MOvreltAssignmentOptionsDlg::selectedCoursesChanged()
{
    selectedCourses = m_ui->coursesWidget->selectedCourses();
    updatePostButton();
}

// Example: the editors hold 1 to 2 May and a preset gives 10 to 11 May. With the check active
// after the first write, 10 May would be later than 2 May and the dates would be swapped halfway.
// The flag makes the nested calls return at once, and the explicit call at the end does the work
// they skipped, even when neither date changed.
void MOvreltAssignmentOptionsDlg::setPresetDates(const QDateTime& start, const QDateTime& due)
{
    // Both first, then one check: a new start beyond the old due date must not be exchanged with it.
    m_updatingPost = true;
    m_ui->startDateTimeEdit->setDateTime(start);
    m_ui->dueDateTimeEdit->setDateTime(due);
    m_updatingPost = false;
    updatePostButton();
}

void MOvreltAssignmentOptionsDlg::on_dueIn30Min_clicked()
{
    // The clock is read once, so that start and due date are exactly 1800 seconds apart.
    const QDateTime now = optionsDialogNow();
    setPresetDates(now, now.addSecs(1800));
}

void MOvreltAssignmentOptionsDlg::on_dueTomorrow_clicked()
{
    const QDateTime now = optionsDialogNow();
    setPresetDates(now, dueTomorrowFor(now));
}

void MOvreltAssignmentOptionsDlg::on_dueFriday_clicked()
{
    const QDateTime now = optionsDialogNow();
    setPresetDates(now, dueFridayFor(now));
}

// A press, a key or the wheel on a date editor means the user is choosing dates by hand, so the
// custom choice gets checked. Dates set by a preset cause none of these events and leave it alone.
// The event is passed on, so the editor still handles it.
bool MOvreltAssignmentOptionsDlg::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress || type == QEvent::Wheel)
        m_ui->dueCustom->setChecked(true);
    return QDialog::eventFilter(watched, event);
}

// Refreshes selectedCourses as a side effect, and showMismatch relies on that list being current.
QStringList MOvreltAssignmentOptionsDlg::mismatchedCourses()
{
    selectedCourses = m_ui->coursesWidget->selectedCourses();
    const QDateTime start = m_ui->startDateTimeEdit->dateTime();
    const QDateTime due = m_ui->dueDateTimeEdit->dateTime();
    QStringList titles;
    for (const MOvreltCourse* course : std::as_const(selectedCourses)) {
        // Both ends are inclusive: an assignment due at the very moment the course expires still
        // fits. The whole span from start to due has to lie inside the course; an overlap is not
        // enough.
        if (!(course->start <= start && course->expiration >= due))
            titles.append(course->title);
    }
    return titles;
}

QString MOvreltAssignmentOptionsDlg::errorColor() const
{
    return g.useDarkTheme() ? QStringLiteral("tomato") : QStringLiteral("red");
}

// Expects start not later than due, which updatePostButton ensures before calling.
void MOvreltAssignmentOptionsDlg::showMismatch(const QStringList& mismatched)
{
    const auto text = [](const char* source) {
        return QCoreApplication::translate("MOvreltAssignmentOptionsDlg", source);
    };
    QString message;
    // A single course can get a precise reason. For a course from 1 September to 20 December, 25
    // August to 5 September starts too early, 10 December to 3 January ends too late, and spans
    // wholly before or after have their own texts. A span from 25 August to 3 January covers the
    // course on both sides, matches no case and falls through to the general message.
    if (selectedCourses.size() == 1) {
        const QDateTime start = m_ui->startDateTimeEdit->dateTime();
        const QDateTime due = m_ui->dueDateTimeEdit->dateTime();
        const QDateTime courseStart = selectedCourses.front()->start;
        const QDateTime courseEnd = selectedCourses.front()->expiration;
        if (start < courseStart && courseStart <= due && due <= courseEnd)
            message = text("Assignment start date is before course starts.");
        else if (courseStart <= start && start <= courseEnd && due > courseEnd)
            message = text("Assignment due date is after course ends.");
        else if (due < courseStart)
            message = text("Assignment due date is before course starts.");
        else if (start > courseEnd)
            message = text("Assignment starts after course ends.");
    }
    // Reached with several courses selected or with no precise reason found. The link in this text
    // opens the list stored in details, so the two must be set together.
    if (message.isEmpty()) {
        message = text("Assignment dates are incompatible with the selected courses. &nbsp;<a style=\"color:%1;\" "
                       "href=\"1\">More...</a>")
                      .arg(errorColor());
        // The wording follows the number of mismatched courses, not of selected ones: three
        // selected with one that does not fit gives the singular form.
        details = (mismatched.size() == 1
                       ? text("The assignment start date and due date do not occur during this course:\n   ")
                       : text("The assignment start date and due date do not occur during these courses:\n   ")) +
                  mismatched.join(QStringLiteral("\n   "));
    }
    m_ui->errorMsg->setText(message);
}

void MOvreltAssignmentOptionsDlg::updatePostButton()
{
    // Exchanging the dates below changes them, which calls this again.
    if (m_updatingPost)
        return;
    m_updatingPost = true;
    // Dates in the wrong order are exchanged rather than refused: a start of 10 May with a due
    // date of 8 May becomes 8 to 10 May. Equal dates are left alone.
    if (m_ui->startDateTimeEdit->dateTime() > m_ui->dueDateTimeEdit->dateTime()) {
        const QDateTime start = m_ui->startDateTimeEdit->dateTime();
        m_ui->startDateTimeEdit->setDateTime(m_ui->dueDateTimeEdit->dateTime());
        m_ui->dueDateTimeEdit->setDateTime(start);
    }
    m_updatingPost = false;

    const bool anyCourse = !m_ui->coursesWidget->selectedCourses().isEmpty();
    QStringList mismatched;
    // Dates matter only when scheduling is on and there is a course to compare with. Both branches
    // leave selectedCourses up to date for the count below.
    if (m_ui->schedulingGroupBox->isChecked() && anyCourse)
        mismatched = mismatchedCourses();
    else
        selectedCourses = m_ui->coursesWidget->selectedCourses();
    // Cleared on each full pass, so that a list from an earlier mismatch cannot remain once the
    // dates fit or a precise message replaces it.
    details.clear();
    if (!mismatched.isEmpty()) {
        showMismatch(mismatched);
        m_ui->summary->clear();
        m_ui->schedulingGroupBox->setEnabled(anyCourse);
        m_postButton->setEnabled(false);
        return;
    }
    m_ui->errorMsg->clear();
    // No selected course is a valid state: Post stays enabled and the summary says the assignment
    // goes to the bank only. For other counts, %n is replaced by the number and lets a translation
    // choose its plural form.
    const int count = int(selectedCourses.size());
    m_ui->summary->setText(count > 0 ? QCoreApplication::translate("MOvreltAssignmentOptionsDlg",
                                                                   "Posting to %n class(es)", nullptr, count)
                                     : QCoreApplication::translate("MOvreltAssignmentOptionsDlg",
                                                                   "Posting to assignment bank only"));
    m_ui->schedulingGroupBox->setEnabled(anyCourse);
    m_postButton->setEnabled(true);
}

void MOvreltAssignmentOptionsDlg::on_errorMsg_linkActivated(const QString&)
{
    if (details.isEmpty())
        return;
    // Course titles are the teacher's own text, never markup.
    QMessageBox box(QMessageBox::Information, QString(), details, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

// The label's style sheet colours plain text, but the link carries its own inline colour, so that
// one is replaced inside the current message. Going to dark turns color:red into color:tomato; a
// message without a link passes through unchanged.
void MOvreltAssignmentOptionsDlg::updateColors(VnColorScheme scheme)
{
    const bool dark = scheme == VnColorScheme::Dark;
    const QString from = dark ? QStringLiteral("red") : QStringLiteral("tomato");
    const QString to = dark ? QStringLiteral("tomato") : QStringLiteral("red");
    m_ui->errorMsg->setStyleSheet(QStringLiteral("color:%1").arg(to));
    QString text = m_ui->errorMsg->text();
    text.replace(QStringLiteral("color:") + from, QStringLiteral("color:") + to);
    m_ui->errorMsg->setText(text);
    m_ui->summary->setStyleSheet(dark ? QStringLiteral("color:lightblue") : QStringLiteral("color:blue"));
}

void MOvreltAssignmentOptionsDlg::on_MOvreltAssignmentOptionsDlg_accepted()
{
    // Without scheduling both dates are left as invalid QDateTime values, so callers can test
    // isValid to tell the cases apart.
    const bool scheduled = m_ui->schedulingGroupBox->isChecked();
    startDate = scheduled ? m_ui->startDateTimeEdit->dateTime() : QDateTime();
    dueDate = scheduled ? m_ui->dueDateTimeEdit->dateTime() : QDateTime();
    options.scrambleQuestions = m_ui->scrambleQuestions->isChecked();
    options.scrambleChoices = m_ui->scrambleChoices->isChecked();
    // Has to be stored before setChoiceDelay, which ignores the value while the flag is off.
    options.delayChoices = m_ui->delayAppearanceOfChoices->isChecked();
    if (options.delayChoices)
        options.setChoiceDelay(std::clamp(m_ui->choiceDelay->value(), 1, 600));
    options.askAdditionalQuestions = m_ui->askAdditionalQuestions->isChecked();
    // Stored even when additional questions are off; toJson then leaves it out.
    options.percentRequired = std::clamp(m_ui->percentRequired->value(), 1, 100);
    options.content = m_ui->sameQuestions->isChecked() ? 0 : 1;
    options.hideAnswers = m_ui->hideAnswers->isChecked();
    selectedCourses = m_ui->coursesWidget->selectedCourses();
    // Emptied first, so that accepting the same dialog again does not list the ids twice.
    selectedCourseIds.clear();
    for (const MOvreltCourse* course : std::as_const(selectedCourses))
        selectedCourseIds.append(course->courseId);
}
