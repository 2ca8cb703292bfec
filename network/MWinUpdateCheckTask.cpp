/*
 * Runs one update check as an asynchronous request and turns a short text file into an outcome.
 * checkForUpdates() sends the request, requestFinished() reads and judges the lines, and end()
 * stores the outcome before emitting the signals. Cancelling takes the same path, because aborting
 * the reply also makes it finish. The parsed paths stay in the public fields, from which
 * getBestUpdateURL() later builds the installer's address.
 */
#include "network/MWinUpdateCheckTask.h"

#include "core/VnLog.h"
#include "core/VnToday.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "network/MNetworkReplyInfo.h"
#include "network/MNetworkRequestHelper.h"
#include "network/MServiceConfig.h"
#include "network/VnNetworkManager.h"

#include <QtCore/QDate>
#include <QtCore/QStringList>
#include <QtNetwork/QNetworkReply>

namespace {

const char* const kUpdateCheckFilePath = "/updates/QVE-M.txt";
constexpr qint64 kUpdateCheckFileCap = 64 * 1024;
// A shorter path line counts as absent: "/a.b" has 4 characters and is passed over, "/a.pk" has 5
// and is used.
constexpr int kUpdateCheckMinPathLength = 5;

// The host's address with the path; the helper turns the scheme into https when TLS is in force.
QUrl updateCheckUrl(QUrl host, const QString& path)
{
    if (host.isEmpty() || !host.isValid() || host.host().isEmpty())
        return QUrl();
    // Only a starting value: checkForUpdates() leaves the scheme to the helper, while
    // getBestUpdateURL() sets https itself afterwards. The host's port is kept.
    host.setScheme(QStringLiteral("http"));
    host.setPath(path);
    host.setQuery(QString());
    host.setFragment(QString());
    return host;
}

} // namespace

MWinUpdateCheckTask::MWinUpdateCheckTask(QObject* parent)
    : QObject(parent)
{
}

// The reply is freed here and not in requestFinished(), which runs inside the reply's own signal.
// For the same reason a slot called directly by finished() must not delete the task; deleteLater()
// is the way.
MWinUpdateCheckTask::~MWinUpdateCheckTask()
{
    delete reply;
}

// Keeps a path line from changing any other part of the address: a leading "//" could be read as a
// host, and "?" or "#" would end the path. "/updates/a.dmg" passes, "//host/a.dmg" does not. An
// empty path fails too, so requestFinished() tests only lines that have text.
bool MWinUpdateCheckTask::isSafePath(const QString& path)
{
    if (!path.startsWith(QLatin1Char('/')) || path.startsWith(QStringLiteral("//")))
        return false;
    for (const QChar c : path) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('?') || c == QLatin1Char('#') || c == QLatin1Char('@')
            || c.category() == QChar::Other_Control)
            return false;
    }
    return true;
}

void MWinUpdateCheckTask::checkForUpdates()
{
    vnLog(MLogInfo, "Checking for software updates");
    MNetworkRequestHelper helper(vnNetworkAccessManager());
    helper.url = updateCheckUrl(MServiceConfig::webHostUrl(), QLatin1String(kUpdateCheckFilePath));
    // Noted before the upgrade step, so that a missing host is recognized whatever that step does
    // to an empty address.
    const bool hasHost = !helper.url.isEmpty();
    helper.upgradeToSslIfSupported();
    helper.userAgent = g.programInfo().userAgent(QStringLiteral("Updater"));
    reply = hasHost ? helper.get() : nullptr;
    if (!reply) {
        // Here finished() is emitted before checkForUpdates() returns, so listeners must be
        // connected before the call.
        end(CannotConnect);
        return;
    }
    // A runaway body is cut off; the file has four short lines.
    connect(reply, &QNetworkReply::downloadProgress, reply, [this](qint64 received, qint64) {
        // The abort ends in requestFinished() with `cancelled` still false, so an oversized file
        // is reported as CannotConnect.
        if (received > kUpdateCheckFileCap)
            reply->abort();
    });
    connect(reply, &QNetworkReply::finished, this, &MWinUpdateCheckTask::requestFinished);
}

void MWinUpdateCheckTask::cancel()
{
    if (!reply || reply->isFinished())
        return;
    // Set before abort(), which can run requestFinished() before it returns; that method tells a
    // cancel from a failure by this flag alone.
    cancelled = true;
    reply->abort();
}

void MWinUpdateCheckTask::end(Outcome result)
{
    // Stored before the signals go out, since a listener may read the field and not the argument,
    // as the wizard's check page does.
    outcome = result;
    if (result == UpdateAvailable)
        Q_EMIT updateAvailable();
    Q_EMIT finished(result);
}

void MWinUpdateCheckTask::requestFinished()
{
    if (!MNetworkReplyInfo::finishedOk(reply)) {
        end(cancelled ? Cancelled : CannotConnect);
        return;
    }
    if (reply->bytesAvailable() > kUpdateCheckFileCap) {
        end(CannotConnect);
        return;
    }
    const QStringList lines = MNetworkReplyInfo::getStringList(reply);
    MVersion found(0, 0, 0, 0);
    // Lines count by position: version, web path, CDN path, arm64 path, digest. An empty file
    // leaves the version at zero, which is rejected below.
    if (!lines.isEmpty())
        found.fromString(CString(lines.at(0).trimmed()));
    version = found;
    webPath = lines.size() > 1 ? lines.at(1) : QString();
    cdnPath = lines.size() > 2 ? lines.at(2) : QString();
    arm64CdnPath = lines.size() > 3 ? lines.at(3) : QString();
    const QString digest = lines.size() > 4 ? lines.at(4).trimmed() : QString();
    installerSha256 = QByteArray::fromHex(digest.toLatin1());
    // Both sizes are tested because fromHex() skips unreadable characters: 64 characters with two
    // that are not hexadecimal give only 31 bytes. A bad digest empties this field but does not
    // fail the check.
    if (installerSha256.size() != 32 || digest.size() != 64)
        installerSha256.clear();
    // After a redirect the reply's address is the one the file really came from, not the one first
    // requested.
    cameOverHttps = reply->url().scheme() == QLatin1String("https");

    // An arm64 path alone is not enough, as other processors would have nothing to download.
    const bool hasPath = webPath.size() >= kUpdateCheckMinPathLength || cdnPath.size() >= kUpdateCheckMinPathLength;
    bool pathsSafe = true;
    for (const QString* path : {&webPath, &cdnPath, &arm64CdnPath}) {
        if (!path->isEmpty() && !isSafePath(*path))
            pathsSafe = false;
    }
    if (version.isZero() || !hasPath || !pathsSafe) {
        end(CannotConnect);
        return;
    }
    // Recorded only once the file is accepted, so a failed or cancelled check does not count as
    // done.
    g.preferences().setLastUpdateCheck(vnToday());
    if (version > g.programInfo().getVersion()) {
        vnLog(MLogInfo, "New version available: %s", static_cast<const char*>(version.print(2)));
        end(UpdateAvailable);
        return;
    }
    vnLog(MLogInfo, "Software up to date");
    end(UpToDate);
}

// Call only after a check that accepted its file, since the paths are stored before they are
// judged. On Apple Silicon the arm64 path comes first; then the CDN path, and last the web path on
// the web host.
QUrl MWinUpdateCheckTask::getBestUpdateURL() const
{
    if (!cameOverHttps)
        return QUrl();
    QUrl url;
    if (g.programInfo().cpuArchitecture() == QLatin1String("Apple Silicon")
        && arm64CdnPath.size() >= kUpdateCheckMinPathLength)
        url = updateCheckUrl(MServiceConfig::downloadHostUrl(), arm64CdnPath);
    else if (cdnPath.size() >= kUpdateCheckMinPathLength)
        url = updateCheckUrl(MServiceConfig::downloadHostUrl(), cdnPath);
    else
        url = updateCheckUrl(MServiceConfig::webHostUrl(), webPath);
    if (url.isEmpty() || !url.isValid())
        return QUrl();
    url.setScheme(QStringLiteral("https"));
    return url;
}
