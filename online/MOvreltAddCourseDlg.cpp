/*
 * Builds the dialog for a new course in code and keeps its summary line in step with the chosen
 * start date and duration. The widgets hold the values while the dialog is open; accepting it
 * copies them into members, which the accepted getters return. The list of courses to clone is
 * read once, during construction, from the online client. Construction order matters: the
 * summary's placeholder text sets the width before the real text replaces it.
 */
#include "online/MOvreltAddCourseDlg.h"

#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"
#include "online/MOvreltInterface.h"

#include <QtCore/QCoreApplication>
#include <QtWidgets/QComboBox>
#include <QtWidgets/QDateEdit>
#include <QtWidgets/QDialogButtonBox>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QPushButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// A semester is 26 weeks.
constexpr int kAddCourseDaysPerSemester = 182;

QString addCourseText(const char* text)
{
    return QCoreApplication::translate("MOvreltAddCourseDlg", text);
}

// Lays out one label and field pair. The label gets no stretch, and spare width is shared 1 to 2
// between the gap and the field, so 90 spare pixels go 30 to the gap and 60 to the field. The row
// has no parent until the caller adds it to a layout.
QHBoxLayout* addCourseRow(const char* name, QWidget* label, QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->setObjectName(QString::fromLatin1(name));
    row->addWidget(label);
    row->addSpacerItem(new QSpacerItem(10, 5, QSizePolicy::Expanding, QSizePolicy::Minimum));
    row->addWidget(field);
    row->setStretch(1, 1);
    row->setStretch(2, 2);
    return row;
}

} // namespace

MOvreltAddCourseDlg::MOvreltAddCourseDlg(QWidget* parent)
    : MFixedSizeDialog(parent)
{
    setObjectName(QStringLiteral("MOvreltAddCourseDlg"));
    setWindowTitle(addCourseText("Create New Course"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    resize(302, 196);

    m_titleEdit = new QLineEdit(this);
    m_titleEdit->setObjectName(QStringLiteral("title"));
    m_titleEdit->setPlaceholderText(addCourseText("Title"));
    auto* startLabel = new QLabel(addCourseText("Start Date:"), this);
    startLabel->setObjectName(QStringLiteral("label"));
    m_startDateEdit = new QDateEdit(this);
    m_startDateEdit->setObjectName(QStringLiteral("startDate"));
    m_startDateEdit->setCalendarPopup(true);
    auto* durationLabel = new QLabel(addCourseText("Duration:"), this);
    durationLabel->setObjectName(QStringLiteral("label_3"));
    m_duration = new QComboBox(this);
    m_duration->setObjectName(QStringLiteral("duration"));
    // numSemesters derives its result from the position in this list, so the order of the two
    // entries matters.
    m_duration->addItem(addCourseText("One semester (26 weeks)"));
    m_duration->addItem(addCourseText("Two semesters (52 weeks)"));
    m_cloneLabel = new QLabel(addCourseText("Clone from:"), this);
    m_cloneLabel->setObjectName(QStringLiteral("cloneLabel"));
    m_cloneComboBox = new QComboBox(this);
    m_cloneComboBox->setObjectName(QStringLiteral("cloneComboBox"));
    // "None" must stay first: cloneSource treats index 0 as no course, and initCloneComboBox
    // counts on this one entry being there.
    m_cloneComboBox->addItem(addCourseText("None"));
    m_summaryLabel = new QLabel(addCourseText("Course good through 12/22/22.  Requires 2 seats/student."), this);
    m_summaryLabel->setObjectName(QStringLiteral("summaryLabel"));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));

    auto* outer = new QVBoxLayout(this);
    outer->setObjectName(QStringLiteral("verticalLayout_2"));
    auto* inner = new QVBoxLayout;
    inner->setObjectName(QStringLiteral("verticalLayout"));
    auto* titleRow = new QHBoxLayout;
    titleRow->setObjectName(QStringLiteral("horizontalLayout_4"));
    titleRow->addWidget(m_titleEdit);
    inner->addLayout(titleRow);
    inner->addLayout(addCourseRow("horizontalLayout", startLabel, m_startDateEdit));
    inner->addLayout(addCourseRow("horizontalLayout_2", durationLabel, m_duration));
    inner->addLayout(addCourseRow("horizontalLayout_3", m_cloneLabel, m_cloneComboBox));
    outer->addLayout(inner);
    outer->addSpacing(4);
    outer->addWidget(m_summaryLabel);
    outer->addSpacing(6);
    outer->addWidget(m_buttonBox);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_titleEdit, &QLineEdit::textChanged, this, &MOvreltAddCourseDlg::on_title_textChanged);
    // QDialog emits accepted before exec returns to the caller, so the copied values are ready by
    // then.
    connect(this, &QDialog::accepted, this, &MOvreltAddCourseDlg::on_MOvreltAddCourseDlg_accepted);

    const QDate today = QDate::currentDate();
    m_startDateEdit->setDateRange(today, today.addYears(1));
    m_startDateEdit->setDate(today);
    // No textChanged has been emitted yet, so this call gives the OK button its first state:
    // disabled while the title is empty.
    on_title_textChanged(m_titleEdit->text());
    // The placeholder is the widest summary; later texts must not make the dialog narrower.
    m_summaryLabel->setMinimumWidth(m_summaryLabel->sizeHint().width());
    initCloneComboBox();
    // Comes after the clone list is filled, so that the size hint can take the course titles into
    // account.
    resize(sizeHint());

    connect(m_duration, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &MOvreltAddCourseDlg::updateDurationText);
    connect(m_startDateEdit, &QDateEdit::dateChanged, this, &MOvreltAddCourseDlg::updateDurationText);
    // Replaces the placeholder; the connections above react only to later changes.
    updateDurationText();
    setColors();
    // Repeats the colour choice when the system palette changes while the dialog is open.
    m_watcher = new MSystemWatcher(this, this);
    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MOvreltAddCourseDlg::setColors);
}

// Adds the cloneable courses after "None", each with its course id as user data for cloneSource.
// Without an online client or cloneable courses only "None" remains, and the box and its label are
// disabled.
void MOvreltAddCourseDlg::initCloneComboBox()
{
    if (const MOvreltInterface* client = g.ovreltInterface()) {
        for (const MOvreltCourse* course : client->coursesInfo.getCloneableCourses())
            m_cloneComboBox->addItem(course->title, course->courseId);
    }
    const bool any = m_cloneComboBox->count() > 1;
    m_cloneLabel->setEnabled(any);
    m_cloneComboBox->setEnabled(any);
}

int MOvreltAddCourseDlg::numSemesters() const
{
    return m_duration->currentIndex() + 1;
}

QString MOvreltAddCourseDlg::cloneSource() const
{
    // Covers both "None" at index 0 and a box with no current entry, whose index is -1.
    if (m_cloneComboBox->currentIndex() <= 0)
        return QString();
    return m_cloneComboBox->currentData(Qt::UserRole).toString();
}

void MOvreltAddCourseDlg::on_title_textChanged(const QString& text)
{
    if (QPushButton* ok = m_buttonBox->button(QDialogButtonBox::Ok))
        ok->setEnabled(!text.isEmpty());
}

// The start date counts as the first day, hence the minus one: one semester ends 181 days after
// the start and two end 363 days after it. A course starting on a Monday therefore ends on a
// Sunday.
void MOvreltAddCourseDlg::updateDurationText()
{
    const int semesters = numSemesters();
    // Calendar days, so that a change of daylight saving time cannot move the last day.
    const QDate last = m_startDateEdit->date().addDays(qint64(kAddCourseDaysPerSemester) * semesters - 1);
    const QString seats = semesters == 1 ? QStringLiteral("1 seat/student") : QStringLiteral("2 seats/student");
    m_summaryLabel->setText(addCourseText("Course good through %1.  Requires %2.")
                                .arg(last.toString(QStringLiteral("M/d/yy")), seats));
}

void MOvreltAddCourseDlg::setColors()
{
    m_summaryLabel->setStyleSheet(g.useDarkTheme() ? QStringLiteral("color:lightblue") : QStringLiteral("color:blue"));
}

// Takes a snapshot of the widgets. Until the dialog is accepted, the accepted getters return their
// defaults: empty texts, an invalid date and 0 semesters.
void MOvreltAddCourseDlg::on_MOvreltAddCourseDlg_accepted()
{
    m_title = m_titleEdit->text();
    m_startDate = m_startDateEdit->date();
    m_numSemesters = numSemesters();
    m_cloneSource = cloneSource();
}
