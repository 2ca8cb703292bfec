#pragma once

#include "online/MOvreltCourse.h"

#include <QtCore/QAbstractTableModel>
#include <QtCore/QList>
#include <QtCore/QStringList>

// The postable courses of the client's cache as a table: title, start date, last day, status. It keeps
// copies of the courses, so that a cache update started elsewhere never leaves it pointing at nothing.
class MOvreltCourseListModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    explicit MOvreltCourseListModel(QObject* parent = nullptr);

    // Reloads the postable courses of g's client.
    void updateData();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    static Qt::Alignment getColumnAlign(int column);
    // Null outside the rows.
    const MOvreltCourse* course(int row) const;
    QModelIndex indexFor(const QString& courseId) const;

private:
    QList<MOvreltCourse> m_courses;
    QStringList m_headers;
};
