/*
 * Prepares, sends and reads back the requests to the online service. A request operation calls
 * send, which makes a JSON POST or a GET and passes it to sendRequest; that checks the
 * configuration, adds the headers, tags the reply and connects it to the slot. When the reply
 * finishes, the slot fetches it with takeSenderReply, which parses it through parseReply. The
 * request id and the token generation travel as properties on the reply, so that a slot can tell
 * whose answer it holds and whether the token has changed since.
 */
#include "online/MOvreltInterface.h"

#include "core/CString.h"
#include "core/VnByteHelpers.h"
#include "core/VnLog.h"
#include "document/shell/MGlobalObject.h"
#include "network/MServiceConfig.h"
#include "online/VnTandrel.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtNetwork/QNetworkAccessManager>
#include <QtNetwork/QNetworkReply>
#include <QtNetwork/QNetworkRequest>
#include <QtNetwork/QSslConfiguration>

namespace {

// Indexed by RouteType, so the order must follow the enum: QueryImages = 0 takes the first path,
// AddCourse = 6 the last.
const char* const kOvreltRoutePaths[] = {
    "/assignment_/queryimages", "/assignment_/uploadimages", "/assignment_/post",          "/authentication_/signin",
    "/account_/refreshtoken",   "/faculty_/vorngetcourses", "/faculty_/vornaddcourse",
};

// Registered during static initialisation, because a queued connection can carry the enum of
// doneSignIn only once its type is known to Qt.
const int g_ovreltNextStepType = qRegisterMetaType<MOvreltInterface::SignInNextStep>();

} // namespace

MOvreltInterface::MOvreltInterface(QObject* parent)
    : QObject(parent)
{
    Q_UNUSED(g_ovreltNextStepType);
    // The timer fires once per start, so every further refresh needs it armed again.
    m_refreshTimer.setSingleShot(true);
}

MOvreltInterface::~MOvreltInterface()
{
    // QString's own destructor would free the memory without overwriting the token.
    secureClearString(token);
}

QNetworkAccessManager* MOvreltInterface::manager() const
{
    return m_manager ? m_manager : g.networkAccessManager();
}

void MOvreltInterface::setClock(Clock clock)
{
    // A null clock restores the system clock, since now() calls m_clock without a check. The
    // course list gets the same clock so that both judge expiry alike.
    m_clock = clock ? clock : &QDateTime::currentDateTime;
    coursesInfo.setClock(m_clock);
}

QString MOvreltInterface::getServer()
{
    return MServiceConfig::ovreltApiUrl().host();
}

QString MOvreltInterface::toBase64(const QByteArray& data)
{
    return tandrelBase64Url(data);
}

QByteArray MOvreltInterface::fromBase64(const QString& text)
{
    return tandrelFromBase64Url(text);
}

QString MOvreltInterface::scrambleString(const QString& text)
{
    return tandrelScramble(text);
}

QByteArray MOvreltInterface::hmac(const QByteArray& data)
{
    return tandrelHmac(data);
}

QString MOvreltInterface::notConfiguredText()
{
    return QStringLiteral("The online service is not configured");
}

bool MOvreltInterface::isConfigured() const
{
    // Never anything but https, and nothing goes out without the key material the service expects.
    const QUrl api = MServiceConfig::ovreltApiUrl();
    // A configured http address is refused here rather than upgraded, even though
    // createRequestForRoute sets https itself.
    if (!api.isValid() || api.scheme() != QLatin1String("https") || api.host().isEmpty())
        return false;
    MTandrelKeys keys;
    return MTandrelKeys::load(keys);
}

QNetworkRequest MOvreltInterface::createRequestForRoute(RouteType route) const
{
    QUrl url = MServiceConfig::ovreltApiUrl();
    url.setScheme(QStringLiteral("https"));
    // Only the host and port of the configured address matter here: its path is replaced and its
    // query dropped.
    url.setPath(QString::fromLatin1(kOvreltRoutePaths[int(route)]));
    url.setQuery(QString());
    QNetworkRequest request(url);
    // A redirect to another host, port or scheme is not followed, which keeps the bearer token
    // with the configured origin.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::SameOriginRedirectPolicy);
    request.setSslConfiguration(MServiceConfig::sslConfiguration());
    request.setRawHeader("Vorn-Client", QStringLiteral("%1 Desktop/%2.%3").arg(g.platformName()).arg(1).arg(1).toLatin1());
    // Signing in is what obtains the token, so that route alone goes without it.
    if (route != SignIn)
        request.setRawHeader("Authorization", QByteArray("Bearer ") + token.toLatin1());
    return request;
}

QString MOvreltInterface::getUserAgentString() const
{
    const MProgramInfo& info = g.programInfo();
    return QStringLiteral("%1 v%2 on %3")
        .arg(QString(info.getProductID()), QString(info.getVersion().print(2)), getOSVersionName());
}

QJsonObject MOvreltInterface::getStandardRequestBody() const
{
    QJsonObject body;
    body.insert(QStringLiteral("AppInfo"), g.programInfo().toJson());
    return body;
}

MOvreltActionResult MOvreltInterface::parseReply(QNetworkReply* reply, QJsonDocument& doc, QByteArray* body)
{
    MOvreltActionResult result(reply);
    if (!reply)
        return result;
    // An aborted reply is closed and has nothing to read.
    const QByteArray bytes = reply->isOpen() ? reply->read(kMaxReplyBytes + 1) : QByteArray();
    // The read asks for one byte more than the limit, 8388609, so an oversized reply shows itself
    // without being read whole. The property covers a reply that the progress handler aborted,
    // which would otherwise be reported as a mere cancellation.
    if (bytes.size() > kMaxReplyBytes || reply->property("vnTooLarge").toBool()) {
        result.setErrorDetails(QStringLiteral("The reply is larger than %1 bytes").arg(kMaxReplyBytes));
        return result;
    }
    // The raw bytes are handed out only for a failed request, where the slot may need the
    // service's refusal; doc stays untouched.
    if (result.failed) {
        if (body)
            *body = bytes;
        return result;
    }
    // A successful reply of another content type leaves doc as the caller passed it, so a slot
    // must not take a filled document for granted.
    if (result.contentType == QLatin1String("application/json")) {
        QJsonParseError error;
        const QJsonDocument parsed = QJsonDocument::fromJson(bytes, &error);
        if (parsed.isNull())
            result.setErrorDetails(error.errorString());
        else
            doc = parsed;
    }
    return result;
}

quint64 MOvreltInterface::sendRequest(RouteType route, const Post& post, void (MOvreltInterface::*slot)(),
                                      const Finish& refused)
{
    // Numbered before the configuration check, so a refused request has an id as well.
    const quint64 requestId = ++m_lastRequestId;
    QNetworkAccessManager* network = manager();
    if (!isConfigured() || !network) {
        vnLog(MLogWarning, "%s", static_cast<const char*>(CString(notConfiguredText())));
        MOvreltActionResult result;
        result.requestId = requestId;
        result.setErrorDetails(notConfiguredText());
        // Deferred by one turn so that the caller has the returned id before the outcome arrives.
        // With this as context, the call is dropped if the interface is destroyed first.
        QTimer::singleShot(0, this, [refused, result] { refused(result, QJsonDocument(), QByteArray(), 0); });
        return requestId;
    }
    QNetworkRequest request = createRequestForRoute(route);
    request.setHeader(QNetworkRequest::UserAgentHeader, getUserAgentString());
    QNetworkReply* reply = post(*network, request);
    reply->setProperty("vnRequestId", requestId);
    // Records the generation at sending time; a slot compares it with the current one to recognise
    // a reply that belongs to an older token.
    reply->setProperty("vnTokenGeneration", m_tokenGeneration);
    connect(reply, &QNetworkReply::downloadProgress, reply, [reply](qint64 received, qint64 total) {
        // total is -1 while the length is unknown, so the bytes received are checked too. The
        // property must be set before abort(), which emits finished and so runs the slot at once.
        if (received > kMaxReplyBytes || total > kMaxReplyBytes) {
            reply->setProperty("vnTooLarge", true);
            reply->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, slot);
    return requestId;
}

quint64 MOvreltInterface::send(RouteType route, const QJsonObject* body, void (MOvreltInterface::*slot)(),
                               const Finish& refused, QNetworkReply** sent)
{
    // Cleared first, so a refused request leaves the caller with null instead of an old pointer.
    if (sent)
        *sent = nullptr;
    // body and sent are captured as plain pointers, which works because sendRequest runs this
    // function before it returns or not at all. Storing it for later would leave them dangling.
    return sendRequest(
        route,
        [body, sent](QNetworkAccessManager& network, QNetworkRequest& request) {
            QNetworkReply* reply = nullptr;
            if (body) {
                request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
                QByteArray bytes = QJsonDocument(*body).toJson(QJsonDocument::Compact);
                reply = network.post(request, bytes);
                secureClearData(bytes);
            } else {
                reply = network.get(request);
            }
            if (sent)
                *sent = reply;
            return reply;
        },
        slot, refused);
}

QNetworkReply* MOvreltInterface::takeSenderReply(MOvreltActionResult& result, QJsonDocument& doc, QByteArray* body)
{
    // sender() is valid only while a slot runs in answer to a signal; called in any other way,
    // this returns null and leaves the outputs unchanged.
    auto* reply = qobject_cast<QNetworkReply*>(sender());
    if (!reply)
        return nullptr;
    result = parseReply(reply, doc, body);
    // The reply is still emitting finished, so deleting it directly would pull it away under its
    // own signal. The slot can go on reading its properties until it returns.
    reply->deleteLater();
    return reply;
}
