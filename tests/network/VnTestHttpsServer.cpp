/*
 * Answers HTTPS requests on the loopback address with scripted replies and records them for the
 * tests. The constructor takes its certificate from a set made once per process, then listens on a
 * free port. From there the event loop drives everything: acceptConnections hooks up a socket,
 * readFrom gathers bytes until a request is complete and recorded, and answer writes one reply and
 * closes. Tests must therefore keep the event loop of the server's thread running while they wait,
 * and should check isListening before using baseUrl.
 */
#include "network/VnTestHttpsServer.h"

#include "network/MServiceConfig.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QFile>
#include <QtCore/QProcess>
#include <QtCore/QStandardPaths>
#include <QtCore/QTemporaryDir>
#include <QtNetwork/QHostAddress>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslKey>
#include <QtNetwork/QSslServer>
#include <QtNetwork/QSslSocket>

namespace {

// Bodies above this are refused, so that a broken client cannot make the test server grow without end.
constexpr qsizetype kTestServerMaxRequest = 16 * 1024 * 1024;

// Lives as long as the process, because servers read their files from the folder and the trusted
// authority is handed on as a path into it.
struct TestCertificates
{
    QTemporaryDir folder;
    // Stays false unless both authorities and both server certificates were made.
    bool ok = false;

    QString path(const char* name) const { return folder.filePath(QString::fromLatin1(name)); }
};

bool runOpenssl(const QStringList& arguments, const QString& folder)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    // openssl writes its errors to the error channel; merging the channels lets readAll below
    // include them in the warning.
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(QStringLiteral("openssl"), arguments);
    // Also false when the openssl program could not be started, so a machine without it ends up
    // here as well.
    if (!process.waitForFinished(vnWaitLimitMs)) {
        process.kill();
        // Gives the killed process a moment to end before the QProcess object is destroyed.
        process.waitForFinished(1000);
        return false;
    }
    // The exit code means something only after a normal exit, so the exit status is looked at
    // first.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("openssl failed: %s", process.readAll().constData());
        return false;
    }
    return true;
}

// An authority (prefix.ca.pem, prefix.ca.key) and a server certificate for 127.0.0.1 that it issued
// (prefix.pem, prefix.key).
bool makeAuthorityAndServer(const QString& folder, const QString& prefix, const QString& authorityName)
{
    const QString ec = QStringLiteral("ec_paramgen_curve:prime256v1");
    QFile extensions(folder + QStringLiteral("/server.ext"));
    if (!extensions.open(QIODevice::WriteOnly))
        return false;
    extensions.write("subjectAltName=IP:127.0.0.1\nbasicConstraints=CA:FALSE\n"
                     "keyUsage=digitalSignature,keyEncipherment\nextendedKeyUsage=serverAuth\n");
    // openssl reads this file in the third step, so it has to be flushed to disk by then.
    extensions.close();
    // The steps build on each other's files: the authority's key and certificate, then the
    // server's key and signing request, then the certificate signed from both. && stops at the
    // first failure. "-nodes" leaves the keys without a passphrase, so nothing prompts and QSslKey
    // can load them directly.
    return runOpenssl({QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                       QStringLiteral("ec"), QStringLiteral("-pkeyopt"), ec, QStringLiteral("-nodes"),
                       QStringLiteral("-keyout"), prefix + QStringLiteral(".ca.key"), QStringLiteral("-out"),
                       prefix + QStringLiteral(".ca.pem"), QStringLiteral("-days"), QStringLiteral("3650"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=") + authorityName},
                      folder) &&
           runOpenssl({QStringLiteral("req"), QStringLiteral("-newkey"), QStringLiteral("ec"),
                       QStringLiteral("-pkeyopt"), ec, QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                       prefix + QStringLiteral(".key"), QStringLiteral("-out"), prefix + QStringLiteral(".csr"),
                       QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1")},
                      folder) &&
           runOpenssl({QStringLiteral("x509"), QStringLiteral("-req"), QStringLiteral("-in"),
                       prefix + QStringLiteral(".csr"), QStringLiteral("-CA"), prefix + QStringLiteral(".ca.pem"),
                       QStringLiteral("-CAkey"), prefix + QStringLiteral(".ca.key"),
                       QStringLiteral("-CAcreateserial"), QStringLiteral("-out"), prefix + QStringLiteral(".pem"),
                       QStringLiteral("-days"), QStringLiteral("3650"), QStringLiteral("-extfile"),
                       QStringLiteral("server.ext")},
                      folder);
}

const TestCertificates& testCertificates()
{
    // Removed with its folder at the end of the run.
    static TestCertificates certificates;
    // The initializer of a local static runs once, even with several threads calling, so openssl
    // runs for the first caller and the others wait for its result.
    static const bool made = [] {
        certificates.ok = certificates.folder.isValid() &&
                          makeAuthorityAndServer(certificates.folder.path(), QStringLiteral("trusted"),
                                                 QStringLiteral("Vn Test Authority")) &&
                          makeAuthorityAndServer(certificates.folder.path(), QStringLiteral("untrusted"),
                                                 QStringLiteral("Vn Other Authority"));
        // This value only marks that the attempt was made. Its outcome is in certificates.ok, and
        // a failure is not tried again in the same process.
        return true;
    }();
    Q_UNUSED(made);
    return certificates;
}

// An unreadable file gives an empty array, which the constructor then notices as an empty chain or
// a null key.
QByteArray readTestFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A status that is not listed, such as 503, gets the neutral word "Status"; clients go by the
// number.
QByteArray reasonPhrase(int status)
{
    switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 401: return "Unauthorized";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    default: return "Status";
    }
}

} // namespace

// Leaves the search at the first match, so a repeated header yields its earliest value.
QByteArray VnTestHttpRequest::header(const QByteArray& name, bool* present) const
{
    for (const auto& pair : headers) {
        if (pair.first.compare(name, Qt::CaseInsensitive) == 0) {
            if (present)
                *present = true;
            return pair.second;
        }
    }
    if (present)
        *present = false;
    return QByteArray();
}

// "/a/b?x=1" gives "/a/b"; a target without a question mark comes back whole.
QByteArray VnTestHttpRequest::path() const
{
    const qsizetype query = target.indexOf('?');
    return query < 0 ? target : target.left(query);
}

// The content type is left at the default of VnTestHttpReply, which is already JSON.
VnTestHttpReply VnTestHttpReply::json(int status, const QByteArray& body)
{
    VnTestHttpReply reply;
    reply.status = status;
    reply.body = body;
    return reply;
}

// Any failure on the way leaves m_server null. The object can still be used, but isListening is
// false and port is 0.
VnTestHttpsServer::VnTestHttpsServer(Certificate certificate)
{
    const TestCertificates& certificates = testCertificates();
    if (!certificates.ok)
        return;
    const char* prefix = certificate == Certificate::Trusted ? "trusted" : "untrusted";
    const QList<QSslCertificate> chain = QSslCertificate::fromData(
        readTestFile(certificates.folder.filePath(QString::fromLatin1(prefix) + QStringLiteral(".pem"))));
    const QSslKey key(readTestFile(certificates.folder.filePath(QString::fromLatin1(prefix) + QStringLiteral(".key"))),
                      QSsl::Ec);
    if (chain.isEmpty() || key.isNull())
        return;
    QSslConfiguration configuration = QSslConfiguration::defaultConfiguration();
    configuration.setLocalCertificate(chain.first());
    configuration.setPrivateKey(key);
    // The server asks for no client certificate; checking the server's certificate is the client's
    // part.
    configuration.setPeerVerifyMode(QSslSocket::VerifyNone);
    m_server = new QSslServer(this);
    m_server->setSslConfiguration(configuration);
    connect(m_server, &QSslServer::pendingConnectionAvailable, this, &VnTestHttpsServer::acceptConnections);
    // Port 0 lets the system choose a free port, so servers running side by side do not collide.
    if (!m_server->listen(QHostAddress::LocalHost, 0)) {
        delete m_server;
        m_server = nullptr;
    }
}

// The QSslServer and the accepted sockets are children of this object, so QObject deletes them.
VnTestHttpsServer::~VnTestHttpsServer() = default;

bool VnTestHttpsServer::isListening() const
{
    return m_server && m_server->isListening();
}

quint16 VnTestHttpsServer::port() const
{
    return m_server ? m_server->serverPort() : 0;
}

QUrl VnTestHttpsServer::baseUrl() const
{
    return QUrl(QStringLiteral("https://127.0.0.1:%1").arg(port()));
}

void VnTestHttpsServer::enqueue(const VnTestHttpReply& reply)
{
    m_queue.append(reply);
}

void VnTestHttpsServer::setHandler(std::function<VnTestHttpReply(const VnTestHttpRequest&)> handler)
{
    // The handler is kept until replaced and runs from the event loop, so whatever it captures
    // must outlive the last request.
    m_handler = std::move(handler);
}

::testing::AssertionResult VnTestHttpsServer::waitForRequests(int count, int timeoutMs) const
{
    // The count covers all requests since the server was made, not new ones: after two requests,
    // waiting for 3 waits for one more.
    return vnWaitUntil([&] { return m_requests.size() >= count; }, timeoutMs)
           << " (" << m_requests.size() << " of " << count << " requests arrived)";
}

QString VnTestHttpsServer::caFile()
{
    const TestCertificates& certificates = testCertificates();
    return certificates.ok ? certificates.path("trusted.ca.pem") : QString();
}

void VnTestHttpsServer::trustTestAuthority()
{
    MServiceConfig::setExtraCaFileForTesting(caFile());
}

void VnTestHttpsServer::acceptConnections()
{
    // One signal may find several connections queued, so the loop empties the queue.
    while (m_server->hasPendingConnections()) {
        QTcpSocket* socket = m_server->nextPendingConnection();
        if (!socket)
            break;
        socket->setParent(this);
        connect(socket, &QTcpSocket::readyRead, this, [this, socket] { readFrom(socket); });
        // The signal comes from the socket itself, so deletion is put off until control is back in
        // the event loop.
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void VnTestHttpsServer::readFrom(QTcpSocket* socket)
{
    // A request may arrive in pieces. The bytes so far are kept in a property of the socket, so
    // connections do not mix.
    QByteArray buffer = socket->property("vnBuffer").toByteArray() + socket->readAll();
    if (buffer.size() > kTestServerMaxRequest) {
        socket->abort();
        return;
    }
    // One request per connection: the replies say "Connection: close".
    const qsizetype headerEnd = buffer.indexOf("\r\n\r\n");
    if (headerEnd < 0) {
        socket->setProperty("vnBuffer", buffer);
        return;
    }
    VnTestHttpRequest request;
    // Splitting at the line feed leaves a carriage return at the line ends, which trimmed()
    // removes.
    const QList<QByteArray> lines = buffer.left(headerEnd).split('\n');
    const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
    // value() gives an empty array for a missing part, so a malformed request line leaves method
    // or target empty instead of failing an index check.
    request.method = requestLine.value(0);
    request.target = requestLine.value(1);
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const qsizetype colon = lines[i].indexOf(':');
        if (colon > 0)
            request.headers.append(qMakePair(lines[i].left(colon).trimmed(), lines[i].mid(colon + 1).trimmed()));
    }
    // Without a Content-Length header the empty value converts to 0, and the request is complete
    // at the blank line.
    const qsizetype length = request.header("Content-Length").toLongLong();
    const QByteArray rest = buffer.mid(headerEnd + 4);
    // With a length of 10 and 6 bytes here, everything is put back and parsed again from the start
    // when more arrives.
    if (rest.size() < length) {
        socket->setProperty("vnBuffer", buffer);
        return;
    }
    request.body = rest.left(length);
    socket->setProperty("vnBuffer", QByteArray());
    // Recorded before the answer is made, so a handler that looks at requests() already finds the
    // current one last.
    m_requests.append(request);
    answer(socket, request);
}

void VnTestHttpsServer::answer(QTcpSocket* socket, const VnTestHttpRequest& request)
{
    VnTestHttpReply reply;
    // Queued replies go before the handler, so a test can script a few special answers and let the
    // handler take the rest.
    if (!m_queue.isEmpty())
        reply = m_queue.takeFirst();
    else if (m_handler)
        reply = m_handler(request);
    else
        reply = VnTestHttpReply::json(404, "{}");
    QByteArray text = "HTTP/1.1 " + QByteArray::number(reply.status) + ' ' + reasonPhrase(reply.status) + "\r\n";
    if (!reply.contentType.isEmpty())
        text += "Content-Type: " + reply.contentType + "\r\n";
    for (const auto& header : reply.headers)
        text += header.first + ": " + header.second + "\r\n";
    // The length is computed from the body, so a scripted reply cannot disagree with itself.
    text += "Content-Length: " + QByteArray::number(reply.body.size()) + "\r\nConnection: close\r\n\r\n";
    text += reply.body;
    socket->write(text);
    // Closes after the pending bytes are written; abort() here would throw the reply away.
    socket->disconnectFromHost();
}
