/*
 * Tracks one QNetworkReply through the phases of a transfer and turns its progress signals into
 * speeds and log lines. The slots move the state forward from Connecting towards Finished,
 * skipping phases that do not occur, and store byte counts with times from a single timer started
 * in the constructor. The speed methods compute from these samples on request, which works because
 * the samples are cleared when an upload or a download begins. With logDetails, more slots write
 * errors, redirects and TLS details to the log. The static functions do not touch this state and
 * work on their arguments alone.
 */
#include "network/MNetworkReplyInfo.h"

#include "core/CString.h"
#include "core/VnLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDateTime>
#include <QtCore/QStringList>
#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslCipher>
#include <QtNetwork/QSslConfiguration>
#include <QtNetwork/QSslError>

namespace {

// Samples older than this no longer count for the current speed.
constexpr qint64 kReplyInfoSpeedWindowMs = 1500;
// One read of a text line, terminator included.
constexpr qint64 kReplyInfoLineBuffer = 2048;

// The text goes in as an argument of "%s", not as the format, so percent signs in it are logged as
// they are. The explicit cast is needed because a variadic call does not convert a CString by
// itself; the temporary lives until the call returns.
void replyInfoLog(const QString& text)
{
    vnLog(MLogInfo, "%s", static_cast<const char*>(CString(text)));
}

// Certificate dates are shown in the user's time zone, and the ISO text carries no offset to say
// so.
QString replyInfoSslDate(const QDateTime& date)
{
    return date.toLocalTime().toString(Qt::ISODate);
}

} // namespace

MNetworkReplyInfo::MNetworkReplyInfo(QNetworkReply* reply, QObject* parent, bool logDetails)
    : QObject(parent)
    , reply(reply)
    , logDetails(logDetails)
{
    // Started before the null check, so elapsed() is valid even without a reply. With a null reply
    // nothing is connected and the state stays Connecting unless setState is called from outside.
    timer.start();
    if (!reply)
        return;
    connect(reply, &QNetworkReply::uploadProgress, this, &MNetworkReplyInfo::replyUploadProgress);
    connect(reply, &QNetworkReply::downloadProgress, this, &MNetworkReplyInfo::replyDownloadProgress);
    connect(reply, &QNetworkReply::metaDataChanged, this, &MNetworkReplyInfo::replyMetaDataChanged);
    connect(reply, &QNetworkReply::finished, this, &MNetworkReplyInfo::replyFinished);
    if (logDetails) {
        connect(reply, &QNetworkReply::errorOccurred, this, &MNetworkReplyInfo::replyErrorOccurred);
        connect(reply, &QNetworkReply::redirected, this, &MNetworkReplyInfo::replyRedirected);
        connect(reply, &QNetworkReply::encrypted, this, &MNetworkReplyInfo::replyEncrypted);
        connect(reply, &QNetworkReply::sslErrors, this, &MNetworkReplyInfo::replySslErrors);
        // The object listens to its own signal, so a change made through setState is logged
        // whoever calls it.
        connect(this, &MNetworkReplyInfo::stateChanged, this, &MNetworkReplyInfo::replyStateChanged);
    }
}

// Takes an int, so a value outside the enumeration is accepted and gives "Unknown". The texts are
// translated at each call and therefore follow a change of language.
QString MNetworkReplyInfo::stateText(int state)
{
    switch (state) {
    case Connecting:
        return QCoreApplication::translate("MNetworkReplyInfo", "Connecting");
    case Uploading:
        return QCoreApplication::translate("MNetworkReplyInfo", "Uploading");
    case Waiting:
        return QCoreApplication::translate("MNetworkReplyInfo", "Waiting");
    case Downloading:
        return QCoreApplication::translate("MNetworkReplyInfo", "Downloading");
    case Finished:
        return QCoreApplication::translate("MNetworkReplyInfo", "Finished");
    default:
        return QCoreApplication::translate("MNetworkReplyInfo", "Unknown");
    }
}

QString MNetworkReplyInfo::state() const
{
    return stateText(currentState);
}

void MNetworkReplyInfo::setState(State state)
{
    // Setting the same state again emits nothing, so listeners hear of real changes only.
    if (state == currentState)
        return;
    // Stored before the signal goes out, because replyStateChanged reads the new state back
    // through state().
    currentState = state;
    Q_EMIT stateChanged(state);
}

// The first report ends Connecting and is recorded as a sample in the same call. A small body
// reported at once, say 800 of 800 bytes, thus passes through Uploading to Waiting in one call and
// emits two state changes.
void MNetworkReplyInfo::replyUploadProgress(qint64 sent, qint64 total)
{
    if (currentState == Connecting) {
        uploadStart = timer.elapsed();
        setState(Uploading);
        samples.clear();
    }
    // Reports that arrive once the upload phase is over are dropped, so they cannot mix with
    // download samples.
    if (currentState != Uploading)
        return;
    samples.append(qMakePair(sent, timer.elapsed()));
    // Qt reports a total of -1 when the size is unknown; the state then stays Uploading until the
    // reply's headers arrive.
    if (total > 0 && sent >= total)
        setState(Waiting);
}

// The arrival of headers marks the start of the download, from Connecting, Uploading or Waiting
// alike. Later header signals are ignored so that they neither restart the download clock nor
// reopen a finished transfer.
void MNetworkReplyInfo::replyMetaDataChanged()
{
    if (currentState == Downloading || currentState == Finished)
        return;
    downloadStart = timer.elapsed();
    setState(Downloading);
    // The download counts its bytes from zero again. Upload samples left in the list would make
    // differences between old and new counts meaningless, or even negative.
    samples.clear();
}

void MNetworkReplyInfo::replyDownloadProgress(qint64 received, qint64 total)
{
    Q_UNUSED(total);
    samples.append(qMakePair(received, timer.elapsed()));
}

// Qt emits finished after failures as well, so Finished says that the transfer is over, not that
// it succeeded; finishedOk tells the two apart.
void MNetworkReplyInfo::replyFinished()
{
    setState(Finished);
}

// Divides the bytes of the newest sample by the time from the start of the current phase to that
// sample. Time passed since then does not count, so the figure stands still while no progress is
// reported.
QString MNetworkReplyInfo::averageSpeed() const
{
    qint64 start = 0;
    if (currentState == Uploading)
        start = uploadStart;
    else if (currentState == Downloading)
        start = downloadStart;
    else
        return QString();
    if (samples.isEmpty())
        return QString();
    const QPair<qint64, qint64>& newest = samples.constLast();
    // The first upload sample may carry the same millisecond as uploadStart; this keeps the
    // division below from dividing by zero.
    if (newest.second - start <= 0)
        return QString();
    // Multiplying by 1000 first turns milliseconds into seconds without losing the fraction: 500
    // bytes in 2000 ms give 250, while dividing first would give 0.
    const qint64 speed = newest.first * 1000 / (newest.second - start);
    if (speed < 0)
        return QString();
    return formatByteAmount(speed) + QStringLiteral("/s");
}

// The numeric form, with the start chosen by the caller and no look at the state. With the newest
// sample at 500000 bytes and 3000 ms, a start of 1000 gives 500000 * 1000 / 2000 = 250000 bytes
// per second. The byte count is the running total, so startMs should be the start of the phase.
qint64 MNetworkReplyInfo::getAverageSpeed(qint64 startMs) const
{
    if (samples.isEmpty())
        return -1;
    const QPair<qint64, qint64>& newest = samples.constLast();
    if (startMs >= newest.second)
        return -1;
    return newest.first * 1000 / (newest.second - startMs);
}

// Compares the newest byte count with that of the latest earlier sample at least 1500 ms old, or
// with the oldest sample if none is that old. Take samples (0, 0), (100000, 1000), (300000, 2000)
// and (450000, 2600) at time 3000: the third is 1000 ms old and is passed over, the second is 2000
// ms old and is used, giving 350000 * 1000 / 2000 = 175000 bytes per second.
qint64 MNetworkReplyInfo::getCurrentSpeed() const
{
    if (samples.size() < 2)
        return -1;
    const qint64 bytes = samples.constLast().first;
    // Measured up to now rather than to the newest sample, so the speed sinks while a transfer
    // stalls. The four samples above give 150000 * 1000 / 8000 = 18750 at time 10000.
    const qint64 now = timer.elapsed();
    qsizetype reference = 0;
    // Starts at the second newest sample, since comparing the newest with itself would always give
    // zero bytes.
    for (qsizetype i = samples.size() - 2; i >= 0; --i) {
        if (now - samples[i].second >= kReplyInfoSpeedWindowMs) {
            reference = i;
            break;
        }
    }
    const qint64 span = now - samples[reference].second;
    if (span <= 0)
        return -1;
    return (bytes - samples[reference].first) * 1000 / span;
}

QString MNetworkReplyInfo::currentSpeed() const
{
    if (currentState != Uploading && currentState != Downloading)
        return QString();
    const qint64 speed = getCurrentSpeed();
    if (speed < 0)
        return QString();
    // The last argument of translate is a note for translators and is not displayed.
    return formatByteAmount(speed) +
           QCoreApplication::translate("MNetworkReplyInfo", "/s", "Per second; for download speed like 4.1 MB/s");
}

void MNetworkReplyInfo::replyErrorOccurred(QNetworkReply::NetworkError code)
{
    vnLog(MLogInfo, "Network connection error (%i): %s -- %s", int(code),
          static_cast<const char*>(CString(describeError(code))),
          static_cast<const char*>(CString(reply ? reply->errorString() : QString())));
}

void MNetworkReplyInfo::replyRedirected(const QUrl& url)
{
    vnLog(MLogInfo, "Server responded with a redirect to %s", static_cast<const char*>(CString(url.toString())));
}

void MNetworkReplyInfo::replyEncrypted()
{
    vnLog(MLogInfo, "SSL/TLS session has successfully completed the initial handshake.");
    if (reply)
        replyInfoLog(QStringLiteral("SSL/TLS connection details:\n") +
                     describeSslConfiguration(reply->sslConfiguration()));
}

// Writes a numbered list of the errors, counted from 1, followed by the session and certificate
// details needed to make sense of them.
void MNetworkReplyInfo::replySslErrors(const QList<QSslError>& errors)
{
    // Only logged: the errors are never ignored, so the request fails.
    vnLog(MLogInfo, "SSL/TLS session encountered %i %s:", int(errors.size()),
          errors.size() == 1 ? "error" : "errors");
    int number = 0;
    for (const QSslError& error : errors)
        vnLog(MLogInfo, "   Error %i: %s", ++number, static_cast<const char*>(CString(error.errorString())));
    if (reply)
        replyInfoLog(QStringLiteral("SSL/TLS connection details:\n") +
                     describeSslConfiguration(reply->sslConfiguration()));
}

// The parameter hides the method of the same name, hence this->state() for the readable text.
void MNetworkReplyInfo::replyStateChanged(MNetworkReplyInfo::State state)
{
    Q_UNUSED(state);
    vnLog(MLogInfo, "Connection state changed to: %s", static_cast<const char*>(CString(this->state())));
}

// The numbers are the values of QNetworkReply::NetworkError, not HTTP status codes: 203 here
// stands for HTTP 404, and 401 for HTTP 500. Switching on the int lets a value without an entry
// reach the default, which keeps the number in the text.
QString MNetworkReplyInfo::describeError(QNetworkReply::NetworkError code)
{
    switch (int(code)) {
    case 0: return QStringLiteral("No error");
    case 1: return QStringLiteral("Connection refused");
    case 2: return QStringLiteral("Remove host closed");
    case 3: return QStringLiteral("Host not found");
    case 4: return QStringLiteral("Timeout");
    case 5: return QStringLiteral("Operation canceled");
    case 6: return QStringLiteral("SSL handshake failed");
    case 7: return QStringLiteral("Temporary network failure");
    case 8: return QStringLiteral("Network session failed");
    case 9: return QStringLiteral("Background request not allowed");
    case 10: return QStringLiteral("Too many redirects");
    case 11: return QStringLiteral("Insecure redirect (from https to http)");
    case 99: return QStringLiteral("Unknown network error");
    case 101: return QStringLiteral("Proxy connection refused");
    case 102: return QStringLiteral("Proxy connection closed");
    case 103: return QStringLiteral("Proxy not found");
    case 104: return QStringLiteral("Proxy timeout");
    case 105: return QStringLiteral("Proxy authentication required");
    case 199: return QStringLiteral("Unknown proxy error");
    case 201: return QStringLiteral("Content access denied");
    case 202: return QStringLiteral("Content operation not permitted");
    case 203: return QStringLiteral("Content not found");
    case 204: return QStringLiteral("Authentication required");
    case 205: return QStringLiteral("Content resend error");
    case 206: return QStringLiteral("Content conflict error");
    case 207: return QStringLiteral("Content gone error");
    case 299: return QStringLiteral("Unknown content error");
    case 301: return QStringLiteral("Protocol unknown");
    case 302: return QStringLiteral("Protocol invalid operation");
    case 399: return QStringLiteral("Protocol failure");
    case 401: return QStringLiteral("Internal server error");
    case 402: return QStringLiteral("Operation not implemented error");
    case 403: return QStringLiteral("Service unavailable");
    case 499: return QStringLiteral("Unknown server error");
    default: return QStringLiteral("Unknown error code (%1)").arg(int(code));
    }
}

QString MNetworkReplyInfo::describeSslProtocol(QSsl::SslProtocol protocol)
{
    // Qt 6.4 registers no meta-object for this enumeration, so its names are listed here.
    QT_WARNING_PUSH
    QT_WARNING_DISABLE_DEPRECATED
    static const struct
    {
        QSsl::SslProtocol value;
        const char* name;
    } names[] = {
        {QSsl::TlsV1_0, "TlsV1_0"},
        {QSsl::TlsV1_1, "TlsV1_1"},
        {QSsl::TlsV1_2, "TlsV1_2"},
        {QSsl::AnyProtocol, "AnyProtocol"},
        {QSsl::SecureProtocols, "SecureProtocols"},
        {QSsl::TlsV1_0OrLater, "TlsV1_0OrLater"},
        {QSsl::TlsV1_1OrLater, "TlsV1_1OrLater"},
        {QSsl::TlsV1_2OrLater, "TlsV1_2OrLater"},
        {QSsl::DtlsV1_0, "DtlsV1_0"},
        {QSsl::DtlsV1_0OrLater, "DtlsV1_0OrLater"},
        {QSsl::DtlsV1_2, "DtlsV1_2"},
        {QSsl::DtlsV1_2OrLater, "DtlsV1_2OrLater"},
        {QSsl::TlsV1_3, "TlsV1_3"},
        {QSsl::TlsV1_3OrLater, "TlsV1_3OrLater"},
        {QSsl::UnknownProtocol, "UnknownProtocol"},
    };
    // Deprecation warnings are off around the table alone, because it has to name old protocol
    // versions that Qt marks as deprecated.
    QT_WARNING_POP
    for (const auto& entry : names) {
        if (entry.value == protocol)
            return QString::fromLatin1(entry.name);
    }
    // Keeps the number of a value the table lacks, which sets it apart from Qt's own
    // UnknownProtocol entry.
    return QStringLiteral("Unrecognized (%1)").arg(int(protocol));
}

QString MNetworkReplyInfo::describeSslConfiguration(const QSslConfiguration& configuration)
{
    QString text = QStringLiteral("Session protocol: %1\n").arg(describeSslProtocol(configuration.sessionProtocol()));
    text += QStringLiteral("  Session cipher: %1\n").arg(configuration.sessionCipher().name());
    // The chain runs from the peer's own certificate towards the issuing authority. It may be
    // empty, in which case the text says 0 certificates and the loop adds nothing.
    const QList<QSslCertificate> chain = configuration.peerCertificateChain();
    text += QStringLiteral("Peer certificate chain has %1 %2\n")
                .arg(chain.size())
                .arg(chain.size() == 1 ? QStringLiteral("certificate") : QStringLiteral("certificates"));
    int number = 0;
    for (const QSslCertificate& certificate : chain) {
        text += QStringLiteral("  Certificate %1\n").arg(++number);
        text += QStringLiteral("       Issued to: %1\n").arg(certificate.subjectDisplayName());
        text += QStringLiteral("       Issued by: %1\n").arg(certificate.issuerDisplayName());
        text += QStringLiteral("      Valid from: %1\n").arg(replyInfoSslDate(certificate.effectiveDate()));
        text += QStringLiteral("     Valid until: %1\n").arg(replyInfoSslDate(certificate.expiryDate()));
        if (certificate.isSelfSigned())
            text += QStringLiteral("     *** Certificate is self-signed ***\n");
    }
    return text;
}

// A null reply yields just the two frame lines.
QString MNetworkReplyInfo::dumpHeaders(const QNetworkReply* reply)
{
    QString text = QStringLiteral("========= Headers =========\n");
    if (reply) {
        text += QStringLiteral("HTTP %1 %2\n")
                    .arg(reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toString(),
                         reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
        // Name and value are inserted by one arg call, so a sequence such as %2 inside a header is
        // not taken for a placeholder. Latin-1 maps each byte to one character, so no byte is
        // lost.
        for (const QNetworkReply::RawHeaderPair& header : reply->rawHeaderPairs())
            text += QStringLiteral("%1: %2\n").arg(QString::fromLatin1(header.first),
                                                   QString::fromLatin1(header.second));
    }
    text += QStringLiteral("============================");
    return text;
}

// Reading uses up the body, so a second call on the same reply finds nothing left and returns an
// empty list.
QStringList MNetworkReplyInfo::getStringList(QNetworkReply* reply)
{
    QStringList lines;
    if (!reply || !reply->isFinished())
        return lines;
    // Every read consumes at least one byte or fails, and a failed read ends the loop at the end of the
    // data, so the loop is bounded by the body's size.
    qint64 reads = reply->bytesAvailable() + 1;
    // A reply of endless short lines stops at a line count no text file of ours comes near.
    constexpr int kReplyInfoLineCap = 100000;
    while (!reply->atEnd() && reads-- > 0 && lines.size() < kReplyInfoLineCap) {
        // A read stops at a line feed or after 2047 bytes, so a longer line becomes several
        // entries: 5000 bytes arrive as 2047, 2047 and 906.
        const QByteArray bytes = reply->readLine(kReplyInfoLineBuffer - 1);
        if (bytes.isEmpty())
            continue;
        QString line = QString::fromUtf8(bytes);
        // Removes LF as well as CR LF endings. A blank line in the body becomes an empty string
        // and stays in the list, so positions still match the lines of the text.
        while (line.endsWith(QLatin1Char('\n')) || line.endsWith(QLatin1Char('\r')))
            line.chop(1);
        lines.append(line);
    }
    return lines;
}

// Looks at error and status without asking whether the reply has ended, so the answer is final
// only after finished. Other success codes such as 204 give false, and so does a reply without an
// HTTP status, whose missing attribute converts to 0.
bool MNetworkReplyInfo::finishedOk(const QNetworkReply* reply)
{
    return reply && reply->error() == QNetworkReply::NoError &&
           reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt() == 200;
}

QString formatByteAmount(qint64 bytes)
{
    struct Unit
    {
        int shift;
        const char* pattern;
    };
    // Ordered from largest to smallest, because the loop takes the first unit that fits. The
    // largest qint64 is just under 8 EB, so no bigger unit is needed.
    static const Unit units[] = {{60, "%1 EB"}, {50, "%1 PB"}, {40, "%1 TB"},
                                 {30, "%1 GB"}, {20, "%1 MB"}, {10, "%1 KB"}};
    for (const Unit& unit : units) {
        // The cast comes before the shift, since shifting a 32-bit int by 40 or more is undefined.
        const qint64 size = qint64(1) << unit.shift;
        // For 1536 the units down to MB are too large; KB fits and gives 1536 / 1024 = "1.5 KB".
        // This arg overload uses a decimal point in every language.
        if (bytes >= size)
            return QString::fromLatin1(unit.pattern).arg(double(bytes) / double(size), 0, 'f', 1);
    }
    // Reached below 1024, where the count is exact and needs no decimal. Negative counts end here
    // as well, so -1 gives "-1 B".
    return QStringLiteral("%1 B").arg(bytes);
}
