#include "network/MWinUpdateWizardPageDownload.h"

#include "core/VnLog.h"
#include "document/shell/MGlobalObject.h"
#include "network/MNetworkRequestHelper.h"
#include "network/MWinUpdateCheckTask.h"
#include "network/MWinUpdateWizard.h"
#include "network/VnNetworkManager.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QHBoxLayout>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>
#include <QtWidgets/QVBoxLayout>

namespace {

constexpr qint64 kDownloadPageInstallerCap = 512LL * 1024 * 1024;
constexpr qint64 kDownloadPageChunk = 1024 * 1024;

} // namespace

MWinUpdateWizardPageDownload::MWinUpdateWizardPageDownload(QWidget* parent)
    : MWinUpdateWizardPage(QCoreApplication::translate("MWinUpdateWizardPageDownload", "Downloading"), parent)
{
    pageLayout()->setSpacing(2);
    m_progressBar = new QProgressBar(this);
    m_progressBar->setObjectName(QStringLiteral("progressBar"));
    m_progressBar->setValue(24);
    m_progressBar->setTextVisible(false);
    pageLayout()->insertWidget(0, m_progressBar);
    auto* row = new QHBoxLayout;
    row->setObjectName(QStringLiteral("horizontalLayout"));
    m_state = new QLabel(QCoreApplication::translate("MWinUpdateWizardPageDownload", "Connecting..."), this);
    m_state->setObjectName(QStringLiteral("state"));
    m_speed = new QLabel(QStringLiteral("500 KB/s"), this);
    m_speed->setObjectName(QStringLiteral("speed"));
    m_speed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    row->addWidget(m_state);
    row->addWidget(m_speed);
    pageLayout()->insertLayout(1, row);
}

QString MWinUpdateWizardPageDownload::installerFileName(const QUrl& address)
{
    static const QRegularExpression allowed(QStringLiteral("^[A-Za-z0-9._-]+$"));
    const QString name = address.fileName(QUrl::FullyDecoded);
    if (name == QLatin1String(".") || name == QLatin1String("..") || !allowed.match(name).hasMatch())
        return QString();
    return name;
}

void MWinUpdateWizardPageDownload::initializePage()
{
    m_progressBar->setRange(0, 0);
    m_state->clear();
    m_speed->clear();
    QTimer::singleShot(0, this, &MWinUpdateWizardPageDownload::beginDownload);
}

bool MWinUpdateWizardPageDownload::isComplete() const
{
    QTimer::singleShot(0, this, [this] {
        if (MWinUpdateWizard* owner = wizard())
            owner->disableBackButton();
    });
    return false;
}

void MWinUpdateWizardPageDownload::beginDownload()
{
    MWinUpdateWizard* owner = wizard();
    if (!owner)
        return;
    owner->disableBackButton();
    nextPage = MWinUpdateWizard::CannotConnectPage;
    url = owner->task ? owner->task->getBestUpdateURL() : QUrl();
    // Without an address we may use, a file name of our alphabet and a digest to check, nothing is fetched.
    if (url.isEmpty() || installerFileName(url).isEmpty() || !owner->task || owner->task->installerSha256.isEmpty()) {
        moveOn();
        return;
    }
    MNetworkRequestHelper helper(vnNetworkAccessManager());
    helper.url = url;
    helper.upgradeToSslIfSupported();
    helper.userAgent = g.programInfo().userAgent(QStringLiteral("Updater downloading"));
    vnLog(MLogInfo, "Downloading update from '%s'", qPrintable(url.toString()));
    reply = helper.get();
    if (!reply) {
        moveOn();
        return;
    }
    replyInfo = new MNetworkReplyInfo(reply, this, false);
    connect(owner, &QDialog::rejected, reply, &QNetworkReply::abort);
    connect(reply, &QNetworkReply::downloadProgress, this, &MWinUpdateWizardPageDownload::downloadProgress);
    connect(reply, &QNetworkReply::finished, this, &MWinUpdateWizardPageDownload::downloadFinished);
    connect(replyInfo, &MNetworkReplyInfo::stateChanged, this, &MWinUpdateWizardPageDownload::stateChanged);
}

void MWinUpdateWizardPageDownload::downloadProgress(std::int64_t bytesReceived, std::int64_t bytesTotal)
{
    if (bytesReceived > kDownloadPageInstallerCap || bytesTotal > kDownloadPageInstallerCap) {
        if (reply)
            reply->abort();
        return;
    }
    m_progressBar->setRange(0, static_cast<int>(bytesTotal));
    m_progressBar->setValue(static_cast<int>(bytesReceived));
    m_speed->setText(replyInfo ? replyInfo->currentSpeed() : QString());
}

void MWinUpdateWizardPageDownload::stateChanged(MNetworkReplyInfo::State)
{
    m_state->setText(replyInfo ? replyInfo->state() : QString());
}

QString MWinUpdateWizardPageDownload::saveInstaller()
{
    MWinUpdateWizard* owner = wizard();
    QTemporaryDir* folder = owner ? owner->downloadFolder() : nullptr;
    if (!folder || !owner->task)
        return QString();
    const QString path = folder->filePath(installerFileName(url));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly))
        return QString();
    QCryptographicHash digest(QCryptographicHash::Sha256);
    qint64 written = 0;
    bool ok = true;
    // Each turn moves at least one byte or stops; the cap bounds the number of turns.
    for (int turn = 0; ok && !reply->atEnd() && turn <= kDownloadPageInstallerCap / kDownloadPageChunk + 1; ++turn) {
        const QByteArray chunk = reply->read(kDownloadPageChunk);
        if (chunk.isEmpty())
            break;
        written += chunk.size();
        digest.addData(chunk);
        ok = written <= kDownloadPageInstallerCap && file.write(chunk) == chunk.size();
    }
    file.close();
    if (!ok || written == 0 || digest.result() != owner->task->installerSha256) {
        if (written > 0 && ok)
            vnLog(MLogWarning, "Downloaded update does not match its checksum; it was deleted");
        file.remove();
        return QString();
    }
    return path;
}

void MWinUpdateWizardPageDownload::downloadFinished()
{
    nextPage = MWinUpdateWizard::CannotConnectPage;
    if (MNetworkReplyInfo::finishedOk(reply)) {
        const QString path = saveInstaller();
        if (!path.isEmpty()) {
            nextPage = MWinUpdateWizard::SuccessPage;
            if (MWinUpdateWizard* owner = wizard())
                owner->installerPath = path;
        }
    }
    reply->deleteLater();
    reply = nullptr;
    moveOn();
}

void MWinUpdateWizardPageDownload::moveOn()
{
    if (MWinUpdateWizard* owner = wizard())
        QTimer::singleShot(0, owner, &QWizard::next);
}
