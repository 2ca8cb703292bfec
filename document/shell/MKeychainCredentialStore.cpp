#include "document/shell/MKeychainCredentialStore.h"

#include "core/VnByteHelpers.h"
#include "core/VnLog.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QMetaObject>
#include <QtCore/QThread>

#include <qt6keychain/keychain.h>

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
            Answer answer;
            answer.ok = finished->error() == QKeychain::NoError;
            // A missing entry is a failure that is not worth a log line.
            if (!answer.ok && finished->error() != QKeychain::EntryNotFound)
                vnLog(MLogWarning, "The credential store failed (%d)", int(finished->error()));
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

MKeyring::~MKeyring() = default;

std::unique_ptr<MKeyring> makePlatformKeyring()
{
    return std::make_unique<PlatformKeyring>(QCoreApplication::applicationName());
}

MKeychainCredentialStore::MKeychainCredentialStore(std::unique_ptr<MKeyring> keyring, int timeoutMs)
    : m_keyring(std::move(keyring))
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

bool MKeychainCredentialStore::run(MKeyring::Operation operation, const QString& key, const QString& secret,
                                   QString* found)
{
    auto request = std::make_shared<KeyringRequest>();
    MKeyring::Done done = [request](const MKeyring::Answer& answer) {
        const std::lock_guard<std::mutex> lock(request->mutex);
        if (request->done || request->abandoned)
            return; // a late or repeated answer
        request->answer = answer;
        request->done = true;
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
        vnLog(MLogWarning, "The credential store did not answer in time");
        return false;
    }
    const bool ok = request->answer.ok;
    if (ok && found)
        *found = request->answer.secret;
    secureClearString(request->answer.secret);
    return ok;
}

bool MKeychainCredentialStore::readSecret(const QString& key, QString& secret)
{
    return run(MKeyring::Operation::Read, key, QString(), &secret);
}

bool MKeychainCredentialStore::writeSecret(const QString& key, const QString& secret)
{
    return run(MKeyring::Operation::Write, key, secret, nullptr);
}

bool MKeychainCredentialStore::deleteSecret(const QString& key)
{
    return run(MKeyring::Operation::Delete, key, QString(), nullptr);
}
