#pragma once

#include "core/MVersion.h"

#include <QtCore/QByteArray>
#include <QtCore/QObject>
#include <QtCore/QString>
#include <QtCore/QUrl>

class QNetworkReply;

// One check for a newer version: fetches the update file from the maker's web host, reads the newest
// version and the installer paths, records the date of the check and reports one outcome. Installers are
// only ever offered from an update file that came over verified https.
class MWinUpdateCheckTask : public QObject
{
    Q_OBJECT

public:
    enum Outcome
    {
        NoResult = 0,
        UpdateAvailable = 1,
        UpToDate = 2,
        Cancelled = 3,
        CannotConnect = 4
    };
    Q_ENUM(Outcome)

    explicit MWinUpdateCheckTask(QObject* parent = nullptr);
    ~MWinUpdateCheckTask() override;

    void checkForUpdates();
    // The installer's address for this machine; empty when the update file did not come over https or
    // names no installer.
    QUrl getBestUpdateURL() const;
    // Whether a path line may become the path of an address: one leading "/", no "\", "?", "#", "@" or
    // control character.
    static bool isSafePath(const QString& path);

    bool cancelled = false;
    QNetworkReply* reply = nullptr; // owned
    Outcome outcome = NoResult;
    MVersion version{0, 0, 0, 0};
    QString webPath;
    QString cdnPath;
    QString arm64CdnPath;
    // The SHA-256 a downloaded installer must have (optional fifth line); empty when none was given.
    QByteArray installerSha256;
    // Whether the update file came over https, so that its installer may be offered.
    bool cameOverHttps = false;

public Q_SLOTS:
    void cancel();
    void requestFinished();

Q_SIGNALS:
    void finished(MWinUpdateCheckTask::Outcome outcome);
    void updateAvailable();

private:
    void end(Outcome result);
};
