#include "document/shell/MKeychainCredentialStore.h"

#include "core/VnLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QEventLoop>
#include <QtCore/QTimer>

#include <qt6keychain/keychain.h>

namespace {

// A secret service that does not answer must not hang the program.
constexpr int kKeychainTimeoutMs = 10000;

QString keychainService()
{
    return QCoreApplication::applicationName();
}

// Runs a job to its end (or the time-out) and tells whether it succeeded. A missing entry is a failure
// that is not worth a log line.
bool runKeychainJob(QKeychain::Job& job)
{
    job.setAutoDelete(false);
    job.setInsecureFallback(false);
    QEventLoop loop;
    bool finished = false;
    QObject::connect(&job, &QKeychain::Job::finished, &loop, [&] {
        finished = true;
        loop.quit();
    });
    QTimer::singleShot(kKeychainTimeoutMs, &loop, &QEventLoop::quit);
    job.start();
    if (!finished)
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (!finished) {
        vnLog(MLogWarning, "The credential store did not answer in time");
        return false;
    }
    if (job.error() == QKeychain::NoError)
        return true;
    if (job.error() != QKeychain::EntryNotFound)
        vnLog(MLogWarning, "The credential store failed (%d)", int(job.error()));
    return false;
}

} // namespace

bool MKeychainCredentialStore::readSecret(const QString& key, QString& secret)
{
    QKeychain::ReadPasswordJob job(keychainService());
    job.setKey(key);
    if (!runKeychainJob(job))
        return false;
    secret = job.textData();
    return true;
}

bool MKeychainCredentialStore::writeSecret(const QString& key, const QString& secret)
{
    QKeychain::WritePasswordJob job(keychainService());
    job.setKey(key);
    job.setTextData(secret);
    return runKeychainJob(job);
}

bool MKeychainCredentialStore::deleteSecret(const QString& key)
{
    QKeychain::DeletePasswordJob job(keychainService());
    job.setKey(key);
    return runKeychainJob(job);
}
