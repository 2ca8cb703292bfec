/*
 * Presents the postable courses as a read-only table with one row per course. updateData copies
 * them from the client's cache, and the other methods read that copy alone, so changes in the
 * cache show up after the next updateData call.
 */
#include "online/MOvreltCourseListModel.h"

#include "document/shell/MGlobalObject.h"
#include "online/MOvreltInterface.h"

#include <QtCore/QLocale>
#include <QtGui/QFont>
#include <QtWidgets/QApplication>

MOvreltCourseListModel::MOvreltCourseListModel(QObject* parent)
    : QAbstractTableModel(parent)
    , m_headers{QStringLiteral("Title"), QStringLiteral("Start Date"), QStringLiteral("Last Day"),
                QStringLiteral("Status")}
{
    updateData();
}

// Without a client the table ends up empty. Pointers handed out by course() refer to the list
// cleared here and must not be kept across a reload; indexFor can find the row again by course id.
void MOvreltCourseListModel::updateData()
{
    // The reset brackets the whole change, so that views drop their old indexes and read the rows
    // afresh.
    beginResetModel();
    m_courses.clear();
    if (const MOvreltInterface* client = g.ovreltInterface()) {
        for (const MOvreltCourse* course : client->coursesInfo.getPostableCourses())
            m_courses.append(*course);
    }
    endResetModel();
}

int MOvreltCourseListModel::rowCount(const QModelIndex& parent) const
{
    // A flat table: rows have no children, so a valid parent has none to report.
    return parent.isValid() ? 0 : int(m_courses.size());
}

int MOvreltCourseListModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_headers.size());
}

Qt::Alignment MOvreltCourseListModel::getColumnAlign(int column)
{
    return column == 0 ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter;
}

QVariant MOvreltCourseListModel::data(const QModelIndex& index, int role) const
{
    // Invalid indexes and rows out of range both end as a null entry and give an empty QVariant.
    const MOvreltCourse* entry = index.isValid() ? course(index.row()) : nullptr;
    if (!entry)
        return QVariant();
    const QLocale locale = QLocale::system();
    switch (role) {
    case Qt::DisplayRole:
        switch (index.column()) {
        case 0:
            return entry->title;
        case 1:
            return locale.toString(entry->start.toLocalTime().date(), QLocale::ShortFormat);
        case 2:
            return locale.toString(entry->lastDay(), QLocale::ShortFormat);
        case 3:
            return MOvreltCourse::toString(entry->status);
        default:
            return QVariant();
        }
    case Qt::FontRole:
        return QApplication::font("QLabel");
    case Qt::TextAlignmentRole:
        return int(getColumnAlign(index.column()));
    // Gives the raw values behind the displayed text, so that dates can be compared as dates. In
    // column 2 this is the expiration itself, while the display shows the day before it.
    case Qt::UserRole:
        switch (index.column()) {
        case 0:
            return entry->title;
        case 1:
            return entry->start;
        case 2:
            return entry->expiration;
        case 3:
            return int(entry->status);
        default:
            return QVariant();
        }
    default:
        return QVariant();
    }
}

QVariant MOvreltCourseListModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return QVariant();
    if (role == Qt::TextAlignmentRole)
        return int(getColumnAlign(section));
    // Sections outside the headers get no text; the alignment above is answered for any section.
    if (role == Qt::DisplayRole && section >= 0 && section < m_headers.size())
        return m_headers[section];
    return QVariant();
}

const MOvreltCourse* MOvreltCourseListModel::course(int row) const
{
    return row >= 0 && row < m_courses.size() ? &m_courses[row] : nullptr;
}

QModelIndex MOvreltCourseListModel::indexFor(const QString& courseId) const
{
    for (int row = 0; row < m_courses.size(); ++row) {
        if (m_courses[row].courseId == courseId)
            return index(row, 0);
    }
    // An unknown id gives an invalid index, which callers must check for. With duplicate ids the
    // first row wins.
    return QModelIndex();
}
