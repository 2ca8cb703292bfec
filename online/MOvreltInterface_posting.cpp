/*
 * Sends an assignment and its pictures: one request asks which pictures the server needs, one
 * uploads pictures and one posts the assignment. The query is a plain JSON request, while the
 * other two give sendRequest() a lambda that builds the HTTP body. Those lambdas capture finished
 * byte arrays by value, so they do not depend on the caller's objects. Results come back through
 * the done signals, either from a reply slot or from the lambda passed as the last argument.
 */
#include "online/MOvreltInterface.h"

#include "online/MOvreltImage.h"
#include "online/VnTandrel.h"

#include <QtCore/QJsonArray>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtNetwork/QHttpMultiPart>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>

namespace {

// A null fileName leaves the filename attribute out, while an empty but non-null one would still
// write filename="". The name goes through toLatin1(), so it has to be plain text without quotes;
// the callers here pass base64url or hex.
QHttpPart postingFormPart(const QByteArray& name, const QByteArray& contentType, const QByteArray& body,
                          const QString& fileName = QString())
{
    QHttpPart part;
    QByteArray disposition = "form-data; name=\"" + name + '"';
    if (!fileName.isNull())
        disposition += "; filename=\"" + fileName.toLatin1() + '"';
    part.setHeader(QNetworkRequest::ContentDispositionHeader, disposition);
    part.setHeader(QNetworkRequest::ContentTypeHeader, contentType);
    part.setBody(body);
    return part;
}

QByteArray postingHexHmac(const QByteArray& data)
{
    return tandrelHmac(data).toHex();
}

// Posts the multipart body, which then belongs to the reply.
QNetworkReply* postingPostMultipart(QNetworkAccessManager& network, QNetworkRequest& request, QHttpMultiPart* parts)
{
    QNetworkReply* reply = network.post(request, parts);
    // The network manager reads the parts while it sends, so they must live as long as the reply.
    // As its child they are deleted together with it.
    parts->setParent(reply);
    return reply;
}

} // namespace

quint64 MOvreltInterface::doQueryImages(const QList<QByteArray>& imageIds)
{
    QJsonObject body = getStandardRequestBody();
    QJsonArray ids;
    for (const QByteArray& id : imageIds)
        ids.append(tandrelBase64Url(id));
    body.insert(QStringLiteral("ImageHash"), ids);
    // The lambda reports an empty list of needed images along with the result; only the reply slot
    // reads the list from an answer.
    return send(QueryImages, &body, &MOvreltInterface::replyFinishedQueryImages,
                [this](const MOvreltActionResult& result, const QJsonDocument&, const QByteArray&, int) {
                    Q_EMIT doneQueryImages(result, QList<QByteArray>());
                });
}

void MOvreltInterface::replyFinishedQueryImages()
{
    MOvreltActionResult result;
    QJsonDocument doc;
    if (!takeSenderReply(result, doc, nullptr))
        return;
    QList<QByteArray> needed;
    // After a failure the list stays empty, so a receiver has to look at the result before it
    // takes an empty list to mean that nothing is needed. Entries that are not strings are
    // skipped, and a missing NeededImages key gives an empty array.
    if (!result.failed) {
        const QJsonArray ids = doc.object().value(QStringLiteral("NeededImages")).toArray();
        for (const QJsonValue& id : ids) {
            if (id.isString())
                needed.append(tandrelFromBase64Url(id.toString()));
        }
    }
    Q_EMIT doneQueryImages(result, needed);
}

// Copies the ids and compressed data out of the hash first, skipping null images, so the
// MOvreltImage objects are not touched once this method returns. QHash has no fixed order, so the
// order of the parts can differ between runs; a picture is identified by its file name, the
// base64url form of its id.
quint64 MOvreltInterface::doUploadImages(const QHash<QByteArray, MOvreltImage*>& images)
{
    const QByteArray details = QJsonDocument(getStandardRequestBody()).toJson(QJsonDocument::Compact);
    QList<QPair<QByteArray, QByteArray>> pictures;
    for (auto it = images.cbegin(); it != images.cend(); ++it) {
        if (it.value())
            pictures.append({it.key(), it.value()->gzipData});
    }
    return sendRequest(
        UploadImages,
        [details, pictures](QNetworkAccessManager& network, QNetworkRequest& request) {
            auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            parts->append(postingFormPart("details", "application/json", details));
            for (const auto& picture : pictures) {
                QHttpPart part =
                    postingFormPart("math-image", "image/svg+xml", picture.second, tandrelBase64Url(picture.first));
                // The part holds gzip data under the type of the unpacked picture, so it needs its
                // own encoding header.
                part.setRawHeader("Content-Encoding", "gzip");
                parts->append(part);
            }
            return postingPostMultipart(network, request, parts);
        },
        &MOvreltInterface::replyFinishedUploadImages,
        [this](const MOvreltActionResult& result, const QJsonDocument&, const QByteArray&, int) {
            Q_EMIT doneUploadImages(result);
        });
}

void MOvreltInterface::replyFinishedUploadImages()
{
    MOvreltActionResult result;
    QJsonDocument doc;
    if (takeSenderReply(result, doc, nullptr))
        Q_EMIT doneUploadImages(result);
}

quint64 MOvreltInterface::doPostAssignment(const QJsonObject& assignment, const QByteArray& documentBytes)
{
    QJsonObject body = getStandardRequestBody();
    body.insert(QStringLiteral("Assignment"), assignment);
    // The JSON is serialised once, and the same bytes are hashed and sent. Serialising it
    // separately for the two uses would risk a hash that does not match the body.
    const QByteArray bytes = QJsonDocument(body).toJson(QJsonDocument::Compact);
    return sendRequest(
        PostAssignment,
        [bytes, documentBytes](QNetworkAccessManager& network, QNetworkRequest& request) {
            // The keyed hash covers the JSON only, also when the document travels with it.
            request.setRawHeader("Vorn-HMAC", postingHexHmac(bytes));
            // Without a document the JSON is the whole body and needs its content type set here.
            // With one, the request becomes multipart and Qt supplies the multipart content type
            // with its boundary.
            if (documentBytes.isEmpty()) {
                request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
                return network.post(request, bytes);
            }
            auto* parts = new QHttpMultiPart(QHttpMultiPart::FormDataType);
            parts->append(postingFormPart("json_assignment", "application/json", bytes));
            // The document's own keyed hash travels as the file name of its part, in hex.
            parts->append(postingFormPart("original_assignment", "application/octet-stream", documentBytes,
                                          QString::fromLatin1(postingHexHmac(documentBytes))));
            return postingPostMultipart(network, request, parts);
        },
        &MOvreltInterface::replyFinishedPostAssignment,
        [this](const MOvreltActionResult& result, const QJsonDocument&, const QByteArray&, int) {
            Q_EMIT donePostAssignment(result);
        });
}

void MOvreltInterface::replyFinishedPostAssignment()
{
    MOvreltActionResult result;
    QJsonDocument doc;
    if (takeSenderReply(result, doc, nullptr))
        Q_EMIT donePostAssignment(result);
}
