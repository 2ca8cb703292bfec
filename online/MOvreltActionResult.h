#pragma once

#include <QtCore/QMetaType>
#include <QtCore/QString>

class QNetworkReply;

// The outcome of one request to the online service, handed to whoever asked for it.
class MOvreltActionResult
{
public:
    MOvreltActionResult() = default;
    // The outcome of a finished reply: a network error (the network layer also reports HTTP statuses of
    // 400 and above so) fails with its description; otherwise the status, failed unless 200 or 201, and the
    // bare, lower-cased media type. The request id is the one the reply was sent under.
    explicit MOvreltActionResult(const QNetworkReply* reply);

    // Stores the text and marks the outcome failed.
    void setErrorDetails(const QString& details);

    int httpStatus = 0;
    bool failed = false;
    QString errorDetails;
    QString contentType;
    // The id the request operation returned, so that each asker recognises its own outcome.
    quint64 requestId = 0;
};

Q_DECLARE_METATYPE(MOvreltActionResult)
