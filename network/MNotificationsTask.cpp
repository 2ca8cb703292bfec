#include "network/MNotificationsTask.h"

#include "core/VnLog.h"
#include "core/VnToday.h"
#include "document/MPreferences.h"
#include "document/shell/MGlobalObject.h"
#include "network/MNetworkReplyInfo.h"
#include "network/MNetworkRequestHelper.h"
#include "network/MServiceConfig.h"
#include "network/VnNetworkManager.h"

#include <QtCore/QSettings>
#include <QtCore/QXmlStreamReader>
#include <QtGui/QGuiApplication>
#include <QtGui/QScreen>
#include <QtNetwork/QNetworkReply>
#include <QtWidgets/QWidget>

namespace {

const char* const kNotificationsLastShownKey = "Notifications/LastNotificationReceived";
const char* const kNotificationsFilePath = "/notifications/notifications.xml";
constexpr qint64 kNotificationsFileCap = 1024 * 1024;
constexpr qint64 kNotificationsPictureCap = 8 * 1024 * 1024;

// Aborts the reply as soon as more than `cap` bytes arrive, so a runaway body never fills the memory.
void notificationsCapReply(QNetworkReply* reply, qint64 cap)
{
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, cap](qint64 received, qint64) {
        if (received > cap)
            reply->abort();
    });
}

bool notificationsCameOverHttps(const QNetworkReply* reply)
{
    return reply->url().scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) == 0;
}

} // namespace

MNotificationsTask::MNotificationsTask(QObject* parent)
    : QObject(parent)
{
}

QNetworkReply* MNotificationsTask::get(const QUrl& url, const QString& clientName)
{
    if (url.isEmpty() || !url.isValid())
        return nullptr;
    MNetworkRequestHelper helper(vnNetworkAccessManager());
    helper.url = url;
    helper.upgradeToSslIfSupported();
    helper.userAgent = g.programInfo().userAgent(clientName);
    return helper.get();
}

int MNotificationsTask::lastShownId()
{
    QSettings settings;
    bool ok = false;
    const int id = settings.value(QLatin1String(kNotificationsLastShownKey)).toInt(&ok);
    return ok ? id : 0;
}

void MNotificationsTask::begin()
{
    vnLog(MLogInfo, "Beginning notifications task");
    QUrl url = MServiceConfig::webHostUrl();
    if (!url.isEmpty())
        url.setPath(QLatin1String(kNotificationsFilePath));
    QNetworkReply* reply = get(url, QStringLiteral("Notification check"));
    if (!reply) {
        scheduleNextCheck(0);
        finish(CannotConnect);
        return;
    }
    notificationsCapReply(reply, kNotificationsFileCap);
    connect(reply, &QNetworkReply::finished, this, [this, reply] { onXmlReplyFinished(reply); });
}

void MNotificationsTask::onXmlReplyFinished(QNetworkReply* reply)
{
    reply->deleteLater();
    if (!MNetworkReplyInfo::finishedOk(reply)) {
        vnLog(MLogInfo, "Error getting notification file: %s",
              qPrintable(MNetworkReplyInfo::describeError(reply->error())));
        scheduleNextCheck(0);
        finish(CannotConnect);
        return;
    }
    const QByteArray data = reply->read(kNotificationsFileCap + 1);
    QList<MNotification> list;
    QString error;
    QList<QString> warnings;
    if (data.size() > kNotificationsFileCap) {
        error = QStringLiteral("File is larger than %1 bytes").arg(kNotificationsFileCap);
    } else {
        parseNotificationsXml(data, list, &error, &warnings);
    }
    if (!error.isEmpty()) {
        vnLog(MLogWarning, "Notification file is invalid: %s", qPrintable(error));
        scheduleNextCheck(0);
        finish(XmlInvalid);
        return;
    }
    for (const QString& warning : warnings)
        vnLog(MLogWarning, "Notification skipped: %s", qPrintable(warning));

    int eligibleCount = 0;
    const int chosen = chooseNotification(list, MNotification::Target::current(lastShownId()), &eligibleCount);
    scheduleNextCheck(eligibleCount);
    vnLog(MLogInfo, "%s notifications in file, %s eligible", qPrintable(QString::number(list.size())),
          qPrintable(QString::number(eligibleCount)));
    if (chosen < 0) {
        finish(NothingToShow);
        return;
    }
    notification = list.at(chosen);
    // A file that came unencrypted may have been changed on the way: show its picture, never open its link.
    if (!notificationsCameOverHttps(reply))
        notification.clickUrl.clear();

    const QUrl imageUrl = notification.bestImageUrl(screenDevicePixelRatio());
    const bool is2x = !notification.image2xUrl.isEmpty() && notification.image2xUrl == imageUrl;
    QNetworkReply* imageReply = get(imageUrl, QStringLiteral("Notification getting image"));
    if (!imageReply) {
        finish(ImageUnavailable);
        return;
    }
    notificationsCapReply(imageReply, kNotificationsPictureCap);
    connect(imageReply, &QNetworkReply::finished, this,
            [this, imageReply, is2x] { onImageReplyFinished(imageReply, is2x); });
}

void MNotificationsTask::onImageReplyFinished(QNetworkReply* reply, bool is2x)
{
    reply->deleteLater();
    QPixmap picture;
    if (MNetworkReplyInfo::finishedOk(reply)) {
        const QByteArray data = reply->read(kNotificationsPictureCap + 1);
        // Only PNG is decoded: no other image reader sees what came from the network.
        if (data.size() <= kNotificationsPictureCap)
            picture.loadFromData(data, "PNG");
    }
    if (picture.isNull()) {
        vnLog(MLogWarning, "Error getting notification image: %s",
              qPrintable(MNetworkReplyInfo::describeError(reply->error())));
        finish(ImageUnavailable);
        return;
    }
    if (is2x)
        picture.setDevicePixelRatio(2.0);
    pixmap = picture;
    QSettings settings;
    settings.setValue(QLatin1String(kNotificationsLastShownKey), notification.id);
    finish(Success);
}

double MNotificationsTask::screenDevicePixelRatio() const
{
    if (devicePixelRatio > 0.0)
        return devicePixelRatio;
    if (QWidget* window = g.mainWindow()) {
        if (QScreen* screen = window->screen())
            return screen->devicePixelRatio();
    }
    if (QScreen* screen = QGuiApplication::primaryScreen())
        return screen->devicePixelRatio();
    return 1.0;
}

void MNotificationsTask::finish(Outcome result)
{
    outcome = result;
    vnLog(MLogInfo, "Notifications task finished: %s", qPrintable(outcomeToString(result)));
    Q_EMIT finished();
}

QString MNotificationsTask::outcomeToString(Outcome result)
{
    switch (result) {
    case NoResult:
        return QStringLiteral("NoResult");
    case CannotConnect:
        return QStringLiteral("CannotConnect");
    case XmlInvalid:
        return QStringLiteral("XmlInvalid");
    case NothingToShow:
        return QStringLiteral("NothingToShow");
    case ImageUnavailable:
        return QStringLiteral("ImageUnavailable");
    case Success:
        return QStringLiteral("Success");
    }
    return QStringLiteral("Unknown");
}

int MNotificationsTask::daysUntilNextCheck(int eligibleCount)
{
    return eligibleCount < 2 ? 2 : 1;
}

void MNotificationsTask::scheduleNextCheck(int eligibleCount)
{
    g.preferences().setNextNotificationCheck(vnToday().addDays(daysUntilNextCheck(eligibleCount)));
}

bool MNotificationsTask::parseNotificationsXml(const QByteArray& data, QList<MNotification>& list,
                                               QString* error, QList<QString>* warnings)
{
    list.clear();
    if (warnings)
        warnings->clear();
    QString problem;
    QXmlStreamReader reader(data);
    if (!reader.readNextStartElement()) {
        problem = reader.hasError() ? reader.errorString() : QStringLiteral("No root element");
    } else if (reader.name() != QLatin1String("CurrentNotifications")) {
        problem = QStringLiteral("Root element is <%1>, not <CurrentNotifications>").arg(reader.name());
    } else {
        // Each turn consumes one child element or ends the loop; the cap only guards it.
        constexpr int kNotificationsEntryCap = 100000;
        for (int guard = 0; guard < kNotificationsEntryCap && reader.readNextStartElement(); ++guard) {
            if (reader.name() != QLatin1String("Notification")) {
                reader.skipCurrentElement();
                continue;
            }
            MNotification entry;
            QString entryProblem;
            if (entry.readXml(reader, &entryProblem))
                list.append(entry);
            else if (warnings)
                warnings->append(QStringLiteral("Notification %1: %2").arg(entry.id).arg(entryProblem));
        }
        if (reader.hasError())
            problem = QStringLiteral("Line %1: %2").arg(reader.lineNumber()).arg(reader.errorString());
    }
    if (problem.isEmpty())
        return true;
    list.clear();
    if (error)
        *error = problem;
    return false;
}

int MNotificationsTask::chooseNotification(const QList<MNotification>& list, const MNotification::Target& target,
                                           int* eligibleCount)
{
    int chosen = -1;
    int count = 0;
    for (int i = 0; i < list.size(); ++i) {
        const MNotification& entry = list.at(i);
        QString reason;
        if (entry.meetsCriteria(target, &reason)) {
            ++count;
            if (chosen < 0 || entry.id < list.at(chosen).id)
                chosen = i;
        } else {
            vnLog(MLogDebug, "Notification %s not eligible: %s", qPrintable(QString::number(entry.id)),
                  qPrintable(reason));
        }
    }
    if (eligibleCount)
        *eligibleCount = count;
    return chosen;
}
