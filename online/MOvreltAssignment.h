#pragma once

#include "online/MExportToOvreltThreadController.h"
#include "online/MOvreltAssignmentOptions.h"

#include <QtCore/QByteArray>
#include <QtCore/QDateTime>
#include <QtCore/QHash>
#include <QtCore/QJsonObject>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QStringList>

class MDocument;
class MOvreltGenerator;
class MOvreltImage;
class MPostOvreltAssignmentTask;

// The open document on its way to the online service. Made on the heap by the main window's command, it
// exports every question (on worker threads, behind a progress dialog), refuses identical and
// free-response-only questions, asks for sign-in and the posting options, makes the additional
// questions asked for, and hands over to a posting task. It tells the outcome and deletes itself; while
// one exists, no other posting starts.
class MOvreltAssignment : public QObject
{
    Q_OBJECT

public:
    // Queues every question of the document for export and sets g's online-export flag.
    explicit MOvreltAssignment(MDocument& document);
    // Deletes the set records with their questions and pictures; never the posting task.
    ~MOvreltAssignment() override;

    // True when the posting task was started; false when the posting stopped, the record then deletes
    // itself later.
    bool post();
    QJsonObject toJson() const;

    void waitUntilExportFinished();
    bool collectImages();
    void checkForIdenticalQuestions();
    QList<QString> checkForNoChoices() const;
    bool capableOfAdditionalQuestions() const;
    // False when the teacher cancelled.
    bool generateAdditionalQuestions(bool differentQuestions, bool askAdditionalQuestions);

    // The text of the identical-questions message.
    QString identicalQuestionsText() const;
    // Whether an assignment is on its way now.
    static bool postingInProgress();

    QString title;
    QString subtitle;
    // Owned, in document order.
    QList<MOvreltGenerator*> generators;
    QDateTime startDate;
    QDateTime dueDate;
    MOvreltAssignmentOptions options;
    // The ids of the courses chosen in the options dialog, copied when it was accepted.
    QStringList courseIds;
    // Every picture by name; the question records own them.
    QHash<QByteArray, MOvreltImage*> images;
    // The running task, which deletes itself.
    MPostOvreltAssignmentTask* postTask = nullptr;
    QHash<QByteArray, QList<int>> uniquenessMap;
    QStringList identicalQuestions;
    MExportToOvreltThreadController exportController;
    QByteArray documentBytes;

public Q_SLOTS:
    void postingFinished(bool ok);

private:
    // Schedules the deletion and returns false.
    bool stop();
    bool m_exportFlagSet = false;
};
