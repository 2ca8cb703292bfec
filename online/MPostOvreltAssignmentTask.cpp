/*
 * Runs one posting as a chain of requests in which each reply starts the next step. begin asks
 * about the pictures or, when there are none, goes straight to the post; the three done slots
 * carry the chain on. They share m_requestId, which takeReply uses to pick out the task's own
 * replies. Either end of the chain emits finished.
 */
#include "online/MPostOvreltAssignmentTask.h"

#include "document/shell/MGlobalObject.h"
#include "online/MOvreltActionResult.h"
#include "online/MOvreltAssignment.h"
#include "online/MOvreltImage.h"
#include "online/MOvreltInterface.h"

MPostOvreltAssignmentTask::MPostOvreltAssignmentTask(MOvreltAssignment* assignment, QObject* parent)
    : QObject(parent)
    , m_assignment(assignment)
{
    // Deletion waits for the event loop, so slots connected to finished can still read
    // errorMessage.
    connect(this, &MPostOvreltAssignmentTask::finished, this, &QObject::deleteLater);
    if (MOvreltInterface* client = g.ovreltInterface()) {
        connect(client, &MOvreltInterface::doneQueryImages, this, &MPostOvreltAssignmentTask::doneQueryImages);
        connect(client, &MOvreltInterface::doneUploadImages, this, &MPostOvreltAssignmentTask::doneUploadImages);
        connect(client, &MOvreltInterface::donePostAssignment, this, &MPostOvreltAssignmentTask::donePostAssignment);
    }
}

bool MPostOvreltAssignmentTask::takeReply(const MOvreltActionResult& result)
{
    // Other askers' replies come through the same signals.
    if (m_requestId == 0 || result.requestId != m_requestId)
        return false;
    // Reset before anything else, so that a repeated reply with the same number is ignored.
    m_requestId = 0;
    if (!result.failed)
        return true;
    errorMessage = result.errorDetails;
    Q_EMIT finished(false);
    return false;
}

// Without a client, finished is emitted inside this call, so the caller has to connect to it
// beforehand.
void MPostOvreltAssignmentTask::begin()
{
    if (!g.ovreltInterface()) {
        errorMessage = MOvreltInterface::notConfiguredText();
        Q_EMIT finished(false);
        return;
    }
    if (!queryImagesNeeded())
        uploadAssignmentBody();
}

// Also sends the query itself; after true, doneQueryImages carries the chain on.
bool MPostOvreltAssignmentTask::queryImagesNeeded()
{
    const QList<QByteArray> ids = m_assignment->images.keys();
    if (ids.isEmpty())
        return false;
    m_requestId = g.ovreltInterface()->doQueryImages(ids);
    return true;
}

void MPostOvreltAssignmentTask::doneQueryImages(const MOvreltActionResult& result, const QList<QByteArray>& needed)
{
    if (!takeReply(result))
        return;
    // The service already has every picture, so the upload is skipped.
    if (needed.isEmpty()) {
        uploadAssignmentBody();
        return;
    }
    m_neededImages = needed;
    uploadNeededImages();
}

void MPostOvreltAssignmentTask::uploadNeededImages()
{
    QHash<QByteArray, MOvreltImage*> wanted;
    for (const QByteArray& id : std::as_const(m_neededImages)) {
        // An identifier the assignment does not hold is ignored.
        if (MOvreltImage* image = m_assignment->images.value(id, nullptr))
            wanted.insert(id, image);
    }
    // Sent even when wanted is empty, because only the reply leads on to the post.
    m_requestId = g.ovreltInterface()->doUploadImages(wanted);
}

void MPostOvreltAssignmentTask::doneUploadImages(const MOvreltActionResult& result)
{
    if (!takeReply(result))
        return;
    uploadAssignmentBody();
}

void MPostOvreltAssignmentTask::uploadAssignmentBody()
{
    m_requestId = g.ovreltInterface()->doPostAssignment(m_assignment->toJson(), m_assignment->documentBytes);
}

void MPostOvreltAssignmentTask::donePostAssignment(const MOvreltActionResult& result)
{
    if (!takeReply(result))
        return;
    Q_EMIT finished(true);
}
