#include "document/shell/MKeychainCredentialStore.h"

#include "core/VnByteHelpers.h"
#include "core/VnLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QThread>

#include <qt6keychain/keychain.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

// The keyring through QtKeychain. Each job lives on the heap and deletes itself once it has finished, so a
// keyring that answers after the store gave up still calls into a live object.
class PlatformKeyring : public MKeyring
{
public:
    explicit PlatformKeyring(QString service)
        : m_service(std::move(service))
    {
    }

    void start(Operation operation, const QString& key, const QString& secret, Done done) override
    {
        QKeychain::Job* job = nullptr;
        switch (operation) {
        case Operation::Read:
            job = new QKeychain::ReadPasswordJob(m_service);
            break;
        case Operation::Write: {
            auto* write = new QKeychain::WritePasswordJob(m_service);
            write->setTextData(secret);
            job = write;
            break;
        }
        case Operation::Delete:
            job = new QKeychain::DeletePasswordJob(m_service);
            break;
        }
        job->setAutoDelete(true);
        job->setInsecureFallback(false);
        job->setKey(key);
        QObject::connect(job, &QKeychain::Job::finished, [operation, done](QKeychain::Job* finished) {
            const QKeychain::Error error = finished->error();
            Answer answer;
            answer.ok = error == QKeychain::NoError;
            if (!answer.ok)
                answer = keychainFailureAnswer(int(error), finished->errorString());
            // A missing entry is a failure that is not worth a log line; a missing keyring is logged once,
            // by the store.
            if (!answer.ok && !answer.missing && !answer.unavailable)
                vnLog(MLogWarning, "The credential store failed (%d: %s)", int(error),
                      finished->errorString().left(200).toLocal8Bit().constData());
            if (answer.ok && operation == Operation::Read)
                answer.secret = static_cast<QKeychain::ReadPasswordJob*>(finished)->textData();
            done(answer);
            secureClearString(answer.secret);
        });
        job->start();
    }

private:
    QString m_service;
};

// One request's meeting point between the waiting caller and the keyring's answer.
struct KeyringRequest
{
    std::mutex mutex;
    std::condition_variable answered;
    bool done = false;
    bool abandoned = false;
    MKeyring::Answer answer;
};

} // namespace

struct MKeychainCredentialStore::KeyringState
{
    // Requests the store stopped waiting for and whose answers are still to come: the keyring serves
    // one request at a time, so a new one would only queue behind them.
    std::atomic<int> outstanding{0};
    std::atomic<bool> unavailable{false};
};

MKeyring::~MKeyring() = default;

MKeyring::Answer keychainFailureAnswer(int keychainError, const QString& errorText)
{
    MKeyring::Answer answer;
    answer.missing = keychainError == QKeychain::EntryNotFound;
    if (keychainError == QKeychain::NoBackendAvailable) {
        answer.unavailable = true;
    } else if (keychainError == QKeychain::OtherError) {
        // The bus's own names are never translated; GLib's texts for a missing session bus are English
        // here only, and elsewhere count as a failure that a later request retries at no cost.
        static const char* const noService[] = {
            "org.freedesktop.secrets was not provided", // the session bus has no secret service
            "org.freedesktop.DBus.Error.ServiceUnknown",
            "Cannot autolaunch D-Bus", // no session bus at all
            "Failed to execute child process \u201cdbus-launch\u201d",
            "Could not connect: No such file or directory",
        };
        for (const char* text : noService)
            answer.unavailable = answer.unavailable || errorText.contains(QString::fromUtf8(text));
        // QtKeychain's own words when no keyring library could be loaded.
        answer.unavailable = answer.unavailable || errorText == QLatin1String("Unknown error");
    }
    return answer;
}

std::unique_ptr<MKeyring> makePlatformKeyring()
{
    return std::make_unique<PlatformKeyring>(QCoreApplication::applicationName());
}

MKeychainCredentialStore::MKeychainCredentialStore(std::unique_ptr<MKeyring> keyring, int timeoutMs)
    : m_keyring(std::move(keyring))
    , m_state(std::make_shared<KeyringState>())
    , m_worker(new QThread)
    , m_workerContext(new QObject)
    , m_timeoutMs(timeoutMs)
{
    m_worker->setObjectName(QStringLiteral("Keyring"));
    m_workerContext->moveToThread(m_worker);
    m_worker->start();
}

MKeychainCredentialStore::~MKeychainCredentialStore()
{
    // The worker's loop never blocks on the keyring, so it ends at once; a request still unanswered
    // keeps the keyring alive through its own reference.
    m_worker->quit();
    m_worker->wait();
    delete m_workerContext;
    delete m_worker;
}

MCredentialStore::Read MKeychainCredentialStore::run(MKeyring::Operation operation, const QString& key,
                                                     const QString& secret, QString* found)
{
    if (m_state->unavailable)
        return Read::Unknown;
    if (m_state->outstanding > 0) {
        vnLog(MLogWarning, "The credential store has not answered an earlier request: not waiting for it");
        return Read::Unknown;
    }
    auto request = std::make_shared<KeyringRequest>();
    MKeyring::Done done = [request, state = m_state](const MKeyring::Answer& answer) {
        const std::lock_guard<std::mutex> lock(request->mutex);
        if (answer.unavailable && !state->unavailable.exchange(true))
            vnLog(MLogWarning, "There is no credential store: secrets are kept for this run only");
        if (request->done)
            return; // a repeated answer
        request->done = true;
        if (request->abandoned) {
            --state->outstanding; // a late answer: the keyring is free again
            return;
        }
        request->answer = answer;
        request->answered.notify_one();
    };
    QMetaObject::invokeMethod(
        m_workerContext,
        [keyring = m_keyring, operation, key, secret = QString(secret), done]() mutable {
            keyring->start(operation, key, secret, std::move(done));
            secureClearString(secret);
        },
        Qt::QueuedConnection);

    std::unique_lock<std::mutex> lock(request->mutex);
    if (!request->answered.wait_for(lock, std::chrono::milliseconds(m_timeoutMs), [&] { return request->done; })) {
        request->abandoned = true;
        ++m_state->outstanding;
        vnLog(MLogWarning, "The credential store did not answer in time");
        return Read::Unknown;
    }
    const MKeyring::Answer& answer = request->answer;
    Read read = answer.ok ? Read::Found : answer.missing ? Read::Missing : Read::Unknown;
    if (answer.ok && found)
        *found = answer.secret;
    secureClearString(request->answer.secret);
    return read;
}

MCredentialStore::Read MKeychainCredentialStore::lookUpSecret(const QString& key, QString& secret)
{
    return run(MKeyring::Operation::Read, key, QString(), &secret);
}

bool MKeychainCredentialStore::readSecret(const QString& key, QString& secret)
{
    return lookUpSecret(key, secret) == Read::Found;
}

bool MKeychainCredentialStore::writeSecret(const QString& key, const QString& secret)
{
    return run(MKeyring::Operation::Write, key, secret, nullptr) == Read::Found;
}

bool MKeychainCredentialStore::deleteSecret(const QString& key)
{
    // An entry that is not there is as good as deleted, and where there is no secret service there is none.
    return run(MKeyring::Operation::Delete, key, QString(), nullptr) != Read::Unknown || m_state->unavailable;
}
