#pragma once

#include "dialogs/exchange/MFixedSizeDialog.h"

#include <QtCore/QDate>
#include <QtCore/QString>

class MSystemWatcher;
class QComboBox;
class QDateEdit;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

// Asks for a new course: title, start date (today to a year ahead), one or two semesters and an optional
// course to clone. The caller reads the accepted values.
class MOvreltAddCourseDlg : public MFixedSizeDialog
{
    Q_OBJECT

public:
    explicit MOvreltAddCourseDlg(QWidget* parent);

    int numSemesters() const;
    // Empty for "None", else the course id of the chosen course.
    QString cloneSource() const;

    QString acceptedTitle() const { return m_title; }
    QDate acceptedStartDate() const { return m_startDate; }
    int acceptedNumSemesters() const { return m_numSemesters; }
    QString acceptedCloneSource() const { return m_cloneSource; }

    QLineEdit* titleEdit() const { return m_titleEdit; }
    QDateEdit* startDateEdit() const { return m_startDateEdit; }
    QComboBox* durationBox() const { return m_duration; }
    QComboBox* cloneBox() const { return m_cloneComboBox; }
    QLabel* summaryLabel() const { return m_summaryLabel; }
    QDialogButtonBox* buttonBox() const { return m_buttonBox; }

public Q_SLOTS:
    void on_title_textChanged(const QString& text);
    void updateDurationText();
    void setColors();
    void on_MOvreltAddCourseDlg_accepted();

private:
    void initCloneComboBox();

    QLineEdit* m_titleEdit = nullptr;
    QDateEdit* m_startDateEdit = nullptr;
    QComboBox* m_duration = nullptr;
    QLabel* m_cloneLabel = nullptr;
    QComboBox* m_cloneComboBox = nullptr;
    QLabel* m_summaryLabel = nullptr;
    QDialogButtonBox* m_buttonBox = nullptr;
    MSystemWatcher* m_watcher = nullptr;
    QString m_title;
    QDate m_startDate;
    int m_numSemesters = 0;
    QString m_cloneSource;
};
