/*
 * Turns a finished network reply into a plain result and registers that type with Qt's meta-object
 * system, so that queued signals can carry it.
 */
#include "online/MOvreltActionResult.h"

#include "network/MNetworkReplyInfo.h"

#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {

const int g_ovreltActionResultType = qRegisterMetaType<MOvreltActionResult>("MOvreltActionResult");

} // namespace

MOvreltActionResult::MOvreltActionResult(const QNetworkReply* reply)
{
    Q_UNUSED(g_ovreltActionResultType);
    if (!reply) {
        setErrorDetails(MNetworkReplyInfo::describeError(QNetworkReply::UnknownNetworkError));
        return;
    }
    requestId = reply->property("vnRequestId").toULongLong();
    if (reply->error() != QNetworkReply::NoError) {
        setErrorDetails(MNetworkReplyInfo::describeError(reply->error()));
        return;
    }
    // Reached only without a network error, so after one the status stays 0 and the media type
    // empty.
    httpStatus = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (httpStatus != 200 && httpStatus != 201)
        setErrorDetails(QStringLiteral("HTTP Code %1").arg(httpStatus));
    contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString().toLower();
    // Parameters after the media type are dropped: "Application/JSON; charset=utf-8" ends up as
    // "application/json".
    const qsizetype semicolon = contentType.indexOf(QLatin1Char(';'));
    if (semicolon >= 0)
        contentType.truncate(semicolon);
}

void MOvreltActionResult::setErrorDetails(const QString& details)
{
    errorDetails = details;
    failed = true;
}
