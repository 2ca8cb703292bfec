/*
 * Shows the courses held by m_model in a table, through a proxy that sorts and filters them, and
 * starts two kinds of request: refresh and add course. A request saves the selected ids and a
 * failure text, then remembers its request id. The reply comes back through courseListGotUpdated,
 * which drops ids it doesn't know, reloads the model on success and selects the saved ids again.
 * The view works in proxy rows and the model in source rows, so each step between them has to map
 * indexes. Both kinds of request share one saved selection and one failure text, so the latest
 * request sets them.
 */
#include "online/MOvreltCourseListWidget.h"

#include "core/VnWidgetHelpers.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/MSystemWatcher.h"
#include "online/MOvreltAddCourseDlg.h"
#include "online/MOvreltInterface.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QSortFilterProxyModel>
#include <QtCore/QTimer>
#include <QtGui/QKeyEvent>
#include <QtWidgets/QApplication>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QHeaderView>
#include <QtWidgets/QLabel>
#include <QtWidgets/QLineEdit>
#include <QtWidgets/QTableView>
#include <QtWidgets/QToolButton>
#include <QtWidgets/QVBoxLayout>

namespace {

// The list is fetched again when it is older than a day.
constexpr double kCourseListMaxAgeMinutes = 1440.0;
// A failure notice stays for 8000 ms, that is eight seconds, before it is cleared.
constexpr int kCourseListNoticeMs = 8000;

// Free functions have no tr(), so the class name is passed as the context, the same one that tr()
// would use inside the widget.
QString courseListText(const char* text)
{
    return QCoreApplication::translate("MOvreltCourseListWidget", text);
}

// The output arguments are written only after the dialog is accepted; on cancel the caller's
// values stay as they were.
bool runAddCourseDialog(QWidget* parent, QString& title, QDate& start, QString& cloneFrom, int& numSemesters)
{
    MOvreltAddCourseDlg dialog(parent);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    title = dialog.acceptedTitle();
    start = dialog.acceptedStartDate();
    cloneFrom = dialog.acceptedCloneSource();
    numSemesters = dialog.acceptedNumSemesters();
    return true;
}

// One pointer for the whole process, so replacing it affects every widget of this class.
MOvreltCourseListWidget::AddCourseAsker g_addCourseAsker = &runAddCourseDialog;

} // namespace

void MOvreltCourseListWidget::setAddCourseAsker(AddCourseAsker asker)
{
    // Null brings back the built-in dialog, so the pointer is never null and the new-course slot
    // can call it without a check.
    g_addCourseAsker = asker ? asker : &runAddCourseDialog;
}

// The order of the steps matters: the proxy must be set on the view before the selection model is
// connected, and the age check comes last because a refresh reads the selection and disables the
// table.
MOvreltCourseListWidget::MOvreltCourseListWidget(QWidget* parent)
    : QWidget(parent)
    , m_createIcon(QStringLiteral(":/res/Toolbar/Create Course.svg"))
    , m_refreshIcon(QStringLiteral(":/res/Toolbar/Refresh.svg"))
    , m_createIconDark(QStringLiteral(":/res/Toolbar/Create Course Dark.svg"))
    , m_refreshIconDark(QStringLiteral(":/res/Toolbar/Refresh Dark.svg"))
{
    setObjectName(QStringLiteral("MOvreltCourseListWidget"));
    resize(400, 300);
    m_watcher = new MSystemWatcher(this, this);
    m_proxy = new QSortFilterProxyModel(this);

    m_filter = new QLineEdit(this);
    m_filter->setObjectName(QStringLiteral("filter"));
    m_filter->setClearButtonEnabled(true);
    m_filter->setPlaceholderText(courseListText("Filter"));
    m_filter->setAccessibleName(courseListText("Course"));
    m_notice = new QLabel(this);
    m_notice->setObjectName(QStringLiteral("notice"));
    m_notice->setMinimumSize(90, 0);
    m_notice->setAlignment(Qt::AlignCenter);
    // The text is an HTML link, so a mouse click on it emits linkActivated. The href value "1" is
    // passed along with that signal, but the connected slot takes no argument and drops it.
    m_addFirstClassLabel = new QLabel(
        QStringLiteral("<a href=\"1\">%1</a>&nbsp;&nbsp;&nbsp;\u2192&nbsp;&nbsp;")
            .arg(courseListText("Create your first course")),
        this);
    m_addFirstClassLabel->setObjectName(QStringLiteral("addFirstClassLabel"));
    m_addFirstClassLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_addFirstClassLabel->setAccessibleName(courseListText("Create your first course"));
    // Lets Tab reach the label; without focus it would get no key presses for eventFilter to act
    // on.
    m_addFirstClassLabel->setFocusPolicy(Qt::StrongFocus);
    m_newCourseButton = new QToolButton(this);
    m_newCourseButton->setObjectName(QStringLiteral("newCourseButton"));
    m_newCourseButton->setIcon(m_createIcon);
    m_newCourseButton->setToolTip(courseListText("Create a new course..."));
    m_newCourseButton->setAccessibleName(courseListText("Create a new course"));
    m_refreshButton = new QToolButton(this);
    m_refreshButton->setObjectName(QStringLiteral("refreshButton"));
    m_refreshButton->setIcon(m_refreshIcon);
    m_refreshButton->setToolTip(courseListText("Refresh"));
    m_refreshButton->setAccessibleName(courseListText("Refresh"));
    m_tableView = new QTableView(this);
    m_tableView->setObjectName(QStringLiteral("tableView"));
    // Tab moves on to the next control instead of walking through the cells.
    m_tableView->setTabKeyNavigation(false);
    m_tableView->horizontalHeader()->setHighlightSections(false);
    m_tableView->setAccessibleName(courseListText("Courses"));

    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(6);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* top = new QHBoxLayout;
    top->setObjectName(QStringLiteral("horizontalLayout"));
    top->setSpacing(6);
    top->addWidget(m_filter);
    top->addWidget(m_notice);
    top->addWidget(m_addFirstClassLabel);
    top->addWidget(m_newCourseButton);
    top->addWidget(m_refreshButton);
    layout->addLayout(top);
    layout->addWidget(m_tableView);

    m_proxy->setSourceModel(&m_model);
    // Sorting compares the model's Qt::UserRole values, while the filter still looks at the
    // displayed text of column 0.
    m_proxy->setSortRole(Qt::UserRole);
    m_proxy->setFilterKeyColumn(0);
    m_proxy->setFilterCaseSensitivity(Qt::CaseInsensitive);
    m_tableView->setModel(m_proxy);
    m_tableView->setSortingEnabled(true);
    // Comes after setSortingEnabled, which itself sorts at once by whatever section the header
    // then indicates.
    m_tableView->sortByColumn(1, Qt::AscendingOrder);
    m_tableView->setCornerButtonEnabled(false);
    m_tableView->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_tableView->setSelectionMode(QAbstractItemView::ExtendedSelection);

    const QFont labelFont = QApplication::font("QLabel");
    const QFontMetrics metrics(labelFont);
    // The row height follows the font: a font height of 16 pixels gives rows of 23.
    m_tableView->verticalHeader()->setDefaultSectionSize(metrics.height() + 7);
    m_tableView->verticalHeader()->hide();
    m_tableView->horizontalHeader()->setFont(labelFont);
    m_tableView->horizontalHeader()->setStretchLastSection(true);
    // Each column starts as wide as its sample text plus 10 pixels; the asterisks only add room.
    // The last section then stretches over the space that remains.
    const char* samples[] = {"Algebra 1 Period 1 ************", "12/22/2020 **", "Expiration Date **"};
    for (int column = 0; column < 3; ++column)
        m_tableView->setColumnWidth(column, metrics.horizontalAdvance(QString::fromLatin1(samples[column])) + 10);

    updateTopControls();
    updateColors();

    connect(m_watcher, &MSystemWatcher::paletteChanged, this, &MOvreltCourseListWidget::updateColors);
    // The replies are connected only here, so the client must exist before the widget is built.
    // Both signals lead to the same slot, which tells requests apart by id.
    if (MOvreltInterface* client = g.ovreltInterface()) {
        connect(client, &MOvreltInterface::doneUpdateCourseList, this, &MOvreltCourseListWidget::courseListGotUpdated);
        connect(client, &MOvreltInterface::doneAddCourse, this, &MOvreltCourseListWidget::courseListGotUpdated);
    }
    // Must follow setModel, because that call gives the view a new selection model and a
    // connection to an earlier one would stay silent.
    connect(m_tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MOvreltCourseListWidget::selectionChanged);
    connect(m_filter, &QLineEdit::textChanged, this, &MOvreltCourseListWidget::on_filter_textChanged);
    // Filtering can remove selected rows. Slots run in the order of their connection, so the proxy
    // has already applied the new text when listeners hear this signal.
    connect(m_filter, &QLineEdit::textChanged, this, &MOvreltCourseListWidget::selectionChanged);
    connect(m_refreshButton, &QToolButton::clicked, this, &MOvreltCourseListWidget::on_refreshButton_clicked);
    connect(m_newCourseButton, &QToolButton::clicked, this, &MOvreltCourseListWidget::on_newCourseButton_clicked);
    connect(m_addFirstClassLabel, &QLabel::linkActivated, this, &MOvreltCourseListWidget::on_newCourseButton_clicked);
    m_addFirstClassLabel->installEventFilter(this);

    // A list of exactly 1440 minutes is still used; an older one is fetched again. A list that was
    // never fetched counts as decades old, so it is requested at once.
    const MOvreltInterface* client = g.ovreltInterface();
    if (client && client->coursesInfo.getAgeInMinutes() > kCourseListMaxAgeMinutes)
        on_refreshButton_clicked();
}

// Members are destroyed before the base class deletes the child widgets. Left to its parent, the
// view would therefore outlive m_model.
MOvreltCourseListWidget::~MOvreltCourseListWidget()
{
    // The view goes before the model it shows.
    delete m_tableView;
}

QList<const MOvreltCourse*> MOvreltCourseListWidget::selectedCourses() const
{
    QList<const MOvreltCourse*> courses;
    // Gives one proxy index for each fully selected row. It is mapped to the source because the
    // model counts its rows unsorted and unfiltered; rows hidden by the filter are not included.
    for (const QModelIndex& index : m_tableView->selectionModel()->selectedRows(0)) {
        if (const MOvreltCourse* course = m_model.course(m_proxy->mapToSource(index).row()))
            courses.append(course);
    }
    return courses;
}

QList<QString> MOvreltCourseListWidget::selectedCourseIds() const
{
    QList<QString> ids;
    for (const MOvreltCourse* course : selectedCourses())
        ids.append(course->courseId);
    return ids;
}

// Replaces the selection instead of adding to it, and moves the keyboard focus to the table even
// when the list of ids is empty.
void MOvreltCourseListWidget::setSelection(const QList<QString>& ids)
{
    m_tableView->clearSelection();
    QItemSelection selection;
    for (const QString& id : ids) {
        // A course hidden by the current filter has no proxy index, so its id is skipped.
        const QModelIndex index = m_proxy->mapFromSource(m_model.indexFor(id));
        if (index.isValid())
            selection.select(index, index);
    }
    // The Rows flag widens each single cell to its whole row, which selectedRows needs in order to
    // report it. Selecting all the ids in one call also avoids a change signal per id.
    m_tableView->selectionModel()->select(selection, QItemSelectionModel::Select | QItemSelectionModel::Rows);
    m_tableView->setFocus();
}

void MOvreltCourseListWidget::updateTopControls()
{
    // Asks the model and not the proxy: a filter that matches nothing must not hide the filter box
    // needed to undo it.
    const bool empty = m_model.rowCount() == 0;
    m_addFirstClassLabel->setVisible(empty);
    m_filter->setVisible(!empty);
    m_notice->setVisible(!empty);
}

void MOvreltCourseListWidget::updateColors()
{
    forceQLabelRefresh(m_addFirstClassLabel);
    const bool dark = g.useDarkTheme();
    m_notice->setStyleSheet(dark ? QStringLiteral("color:tomato") : QStringLiteral("color:red"));
    m_newCourseButton->setIcon(dark ? m_createIconDark : m_createIcon);
    m_refreshButton->setIcon(dark ? m_refreshIconDark : m_refreshIcon);
    m_tableView->setStyleSheet(QStringLiteral("QTableView::item:selected{ background-color: palette(highlight); };"));
}

void MOvreltCourseListWidget::on_filter_textChanged(const QString& text)
{
    // The text is matched literally, so characters such as "+" or "(" have no special meaning.
    // Typing "alg" keeps "Algebra 1", and empty text shows all rows.
    m_proxy->setFilterFixedString(text);
}

void MOvreltCourseListWidget::on_refreshButton_clicked()
{
    MOvreltInterface* client = g.ovreltInterface();
    if (!client)
        return;
    // Stays disabled until the reply arrives, so that the user can't change the selection after
    // its ids were saved.
    m_tableView->setEnabled(false);
    m_pendingSelection = selectedCourseIds();
    m_pendingFailureText = courseListText("Refresh failed");
    m_notice->clear();
    // The id is known only once the call returns, so the reply has to arrive after that to be
    // recognized.
    m_pendingRequests.insert(client->doUpdateCourseList());
}

void MOvreltCourseListWidget::on_newCourseButton_clicked()
{
    MOvreltInterface* client = g.ovreltInterface();
    QString title;
    QDate start;
    QString cloneFrom;
    int semesters = 1;
    // The client is tested first, so without one the dialog doesn't open. Cancelling leaves the
    // saved selection, the notice and the pending requests untouched.
    if (!client || !g_addCourseAsker(this, title, start, cloneFrom, semesters))
        return;
    m_pendingSelection = selectedCourseIds();
    m_pendingFailureText = courseListText("Add course failed");
    m_notice->clear();
    m_pendingRequests.insert(client->doAddCourse(title, start, cloneFrom, semesters));
}

void MOvreltCourseListWidget::courseListGotUpdated(bool success, quint64 requestId)
{
    // Removing the id is also the test: it fails for a request started elsewhere and for a second
    // reply to the same request.
    if (!m_pendingRequests.remove(requestId))
        return;
    // Done for failures too; otherwise a failed refresh would leave the table disabled.
    m_tableView->setEnabled(true);
    if (success) {
        m_model.updateData();
        setSelection(m_pendingSelection);
    } else {
        m_notice->setText(m_pendingFailureText);
        // With the label as the timer's context, the call is dropped if the label is destroyed
        // within the eight seconds.
        QTimer::singleShot(kCourseListNoticeMs, Qt::CoarseTimer, m_notice, &QLabel::clear);
    }
    updateTopControls();
}

bool MOvreltCourseListWidget::eventFilter(QObject* watched, QEvent* event)
{
    // By default a QLabel follows its links by mouse only, so the keyboard is served here. Return
    // is the main key and Enter the keypad one; returning true keeps the label from handling the
    // key as well.
    if (watched == m_addFirstClassLabel && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space) {
            on_newCourseButton_clicked();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
