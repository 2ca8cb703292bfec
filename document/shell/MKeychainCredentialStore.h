#pragma once

#include "document/shell/MCredentialStore.h"

#include <functional>
#include <memory>

class QObject;
class QThread;

// One keyring behind the store: each request starts on the store's worker thread and is answered once
// through `done`, from any thread, perhaps long after the store stopped waiting, perhaps never.
class MKeyring
{
public:
    enum class Operation { Read, Write, Delete };
    struct Answer
    {
        bool ok = false;
        QString secret; // what a read found
    };
    using Done = std::function<void(const Answer& answer)>;

    virtual ~MKeyring();
    virtual void start(Operation operation, const QString& key, const QString& secret, Done done) = 0;
};

// The platform's credential store (the desktop's secret service) through QtKeychain, under the
// application's name as service. Its insecure fallback (a plain file) is never enabled.
std::unique_ptr<MKeyring> makePlatformKeyring();

// The credential store over a keyring. The keyring's requests run on a worker thread with its own event
// loop while the caller blocks without running events of its own (no replies or timers fire in the middle
// of loading or storing). A keyring that does not answer in time (an unlock prompt left open) makes the
// operation fail; its answer, when it comes, is dropped. Without a secret service every operation fails
// and the callers keep their secrets in memory only.
class MKeychainCredentialStore : public MCredentialStore
{
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    explicit MKeychainCredentialStore(std::unique_ptr<MKeyring> keyring = makePlatformKeyring(),
                                      int timeoutMs = kDefaultTimeoutMs);
    ~MKeychainCredentialStore() override;

    bool readSecret(const QString& key, QString& secret) override;
    bool writeSecret(const QString& key, const QString& secret) override;
    bool deleteSecret(const QString& key) override;

private:
    bool run(MKeyring::Operation operation, const QString& key, const QString& secret, QString* found);

    std::shared_ptr<MKeyring> m_keyring; // shared with requests still queued on the worker
    QThread* m_worker = nullptr;          // owned; its event loop runs the keyring's requests
    QObject* m_workerContext = nullptr;   // owned; lives on the worker
    int m_timeoutMs;
};
