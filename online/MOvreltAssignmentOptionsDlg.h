#pragma once

#include "document/shell/VnColorScheme.h"
#include "online/MOvreltAssignmentOptions.h"

#include <QtCore/QDateTime>
#include <QtCore/QList>
#include <QtCore/QString>
#include <QtCore/QStringList>
#include <QtWidgets/QDialog>

class MOvreltCourse;
class QPushButton;
class Ui_MOvreltAssignmentOptionsDlg;

// Where and how an assignment is posted: same or different questions, additional questions until a share
// is right, delayed choices and hidden answers on the "Content" tab; courses and the start and due dates on
// the "Courses" tab. "Post" is disabled while the dates do not fit the chosen courses, and the reason is
// shown under the dates. The results are filled when the dialog is accepted.
class MOvreltAssignmentOptionsDlg : public QDialog
{
    Q_OBJECT

public:
    explicit MOvreltAssignmentOptionsDlg(QWidget* parent);
    ~MOvreltAssignmentOptionsDlg() override;

    void setCapableOfAdditionalQuestions(bool capable);
    // The titles of the selected courses whose running time does not hold the chosen dates.
    QStringList mismatchedCourses();

    // The clock behind the date presets; tests set their own (null for the real one).
    using Clock = QDateTime (*)();
    static void setClock(Clock clock);
    // The due date each preset gives for a start at now: tomorrow at 22:00, and the first Friday at 22:00
    // that is still ahead.
    static QDateTime dueTomorrowFor(const QDateTime& now);
    static QDateTime dueFridayFor(const QDateTime& now);

    Ui_MOvreltAssignmentOptionsDlg* form() const { return m_ui; }
    QPushButton* nextBackButton() const { return m_nextBackButton; }
    QPushButton* postButton() const { return m_postButton; }
    const QString& detailsText() const { return details; }

    // Results, filled on acceptance. The courses belong to the course list and live with the dialog;
    // their ids are copied so that they outlive it.
    QDateTime startDate;
    QDateTime dueDate;
    MOvreltAssignmentOptions options;
    QList<const MOvreltCourse*> selectedCourses;
    QStringList selectedCourseIds;

public Q_SLOTS:
    void updateNextBackButton();
    void nextBackButtonClicked();
    void selectedCoursesChanged();
    void updatePostButton();
    void updateColors(VnColorScheme scheme);
    void on_dueIn30Min_clicked();
    void on_dueTomorrow_clicked();
    void on_dueFriday_clicked();
    void on_errorMsg_linkActivated(const QString& link);
    void on_MOvreltAssignmentOptionsDlg_accepted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPresetDates(const QDateTime& start, const QDateTime& due);
    QString errorColor() const;
    void showMismatch(const QStringList& mismatched);

    Ui_MOvreltAssignmentOptionsDlg* m_ui;
    QPushButton* m_nextBackButton = nullptr;
    QPushButton* m_postButton = nullptr;
    QString details;
    bool m_updatingPost = false;
};
