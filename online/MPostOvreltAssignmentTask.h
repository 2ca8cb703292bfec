#pragma once

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QString>

class MOvreltActionResult;
class MOvreltAssignment;

// Talks to the service for one posting: asks which pictures it lacks, uploads those, then posts the
// assignment with its document file. It acts only on the replies to its own requests, stops at the first
// failure with the error in errorMessage, and deletes itself when it emits finished.
class MPostOvreltAssignmentTask : public QObject
{
    Q_OBJECT

public:
    // assignment is not owned and outlives the task's finished signal.
    MPostOvreltAssignmentTask(MOvreltAssignment* assignment, QObject* parent = nullptr);

    void begin();
    // False when there are no pictures to ask about.
    bool queryImagesNeeded();
    void uploadNeededImages();
    void uploadAssignmentBody();

    QString errorMessage;

Q_SIGNALS:
    void finished(bool ok);

public Q_SLOTS:
    void doneQueryImages(const MOvreltActionResult& result, const QList<QByteArray>& needed);
    void doneUploadImages(const MOvreltActionResult& result);
    void donePostAssignment(const MOvreltActionResult& result);

private:
    // True for a successful reply to the task's own request; a failed one ends the task.
    bool takeReply(const MOvreltActionResult& result);

    MOvreltAssignment* m_assignment;
    QList<QByteArray> m_neededImages;
    // The request whose reply the task waits for; 0 while none.
    quint64 m_requestId = 0;
};
