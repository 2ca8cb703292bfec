#pragma once

#include "online/MOvreltCourseListModel.h"

#include <QtCore/QList>
#include <QtCore/QSet>
#include <QtGui/QIcon>
#include <QtWidgets/QWidget>

class MSystemWatcher;
class QLabel;
class QLineEdit;
class QSortFilterProxyModel;
class QTableView;
class QToolButton;

// The course picker of the posting options: the postable courses as a sortable, filterable table that
// keeps its selection across reloads, a refresh button and the way to create a course. It acts only on
// the replies to the requests it started itself.
class MOvreltCourseListWidget : public QWidget
{
    Q_OBJECT

public:
    explicit MOvreltCourseListWidget(QWidget* parent);
    ~MOvreltCourseListWidget() override;

    QList<const MOvreltCourse*> selectedCourses() const;
    QList<QString> selectedCourseIds() const;
    void setSelection(const QList<QString>& ids);

    QTableView* tableView() const { return m_tableView; }
    QLineEdit* filterEdit() const { return m_filter; }
    QLabel* noticeLabel() const { return m_notice; }
    QLabel* addFirstClassLabel() const { return m_addFirstClassLabel; }
    QToolButton* refreshButton() const { return m_refreshButton; }
    QToolButton* newCourseButton() const { return m_newCourseButton; }
    const MOvreltCourseListModel& model() const { return m_model; }

    // Runs the new-course dialog; a test replaces it. True with the accepted values filled.
    using AddCourseAsker = bool (*)(QWidget* parent, QString& title, QDate& start, QString& cloneFrom,
                                    int& numSemesters);
    static void setAddCourseAsker(AddCourseAsker asker);

Q_SIGNALS:
    void selectionChanged();

public Q_SLOTS:
    void courseListGotUpdated(bool success, quint64 requestId);
    void on_refreshButton_clicked();
    void on_newCourseButton_clicked();
    void on_filter_textChanged(const QString& text);
    void updateTopControls();
    void updateColors();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    MOvreltCourseListModel m_model;
    QSortFilterProxyModel* m_proxy = nullptr;
    QLineEdit* m_filter = nullptr;
    QLabel* m_notice = nullptr;
    QLabel* m_addFirstClassLabel = nullptr;
    QToolButton* m_newCourseButton = nullptr;
    QToolButton* m_refreshButton = nullptr;
    QTableView* m_tableView = nullptr;
    MSystemWatcher* m_watcher = nullptr;
    QIcon m_createIcon;
    QIcon m_refreshIcon;
    QIcon m_createIconDark;
    QIcon m_refreshIconDark;
    QList<QString> m_pendingSelection;
    QString m_pendingFailureText;
    // The requests this widget started and still waits for.
    QSet<quint64> m_pendingRequests;
};
