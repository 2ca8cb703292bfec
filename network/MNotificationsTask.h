#pragma once

#include "network/MNotification.h"

#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtGui/QPixmap>

class QNetworkReply;

// One check of the maker's notification file: fetches the file, picks the one eligible entry with the
// smallest id, fetches its picture for the screen's resolution, schedules the next check and records the
// last notification shown. Used once; the owner reads the public fields after `finished()`.
class MNotificationsTask : public QObject
{
    Q_OBJECT

public:
    enum Outcome
    {
        NoResult = 0,
        CannotConnect = 1,
        XmlInvalid = 2,
        NothingToShow = 3,
        ImageUnavailable = 4,
        Success = 5
    };

    explicit MNotificationsTask(QObject* parent);

    void begin();
    // A GET with the https upgrade and the user agent for `clientName`; null when it cannot be built.
    static QNetworkReply* get(const QUrl& url, const QString& clientName);
    void finish(Outcome result);
    static QString outcomeToString(Outcome result);
    static int daysUntilNextCheck(int eligibleCount);
    void scheduleNextCheck(int eligibleCount);
    static bool parseNotificationsXml(const QByteArray& data, QList<MNotification>& list, QString* error,
                                      QList<QString>* warnings);
    static int chooseNotification(const QList<MNotification>& list, const MNotification::Target& target,
                                  int* eligibleCount);
    // "Notifications/LastNotificationReceived", 0 when absent.
    static int lastShownId();

    MNotification notification;
    QPixmap pixmap;
    Outcome outcome = NoResult;
    // The screen's device pixel ratio is asked when this is 0 (tests set it).
    double devicePixelRatio = 0.0;

Q_SIGNALS:
    void finished();

private:
    void onXmlReplyFinished(QNetworkReply* reply);
    void onImageReplyFinished(QNetworkReply* reply, bool is2x);
    double screenDevicePixelRatio() const;
};
