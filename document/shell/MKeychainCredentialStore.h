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
        bool missing = false;     // the entry is not there (a failed answer)
        bool unavailable = false; // there is no keyring to ask (a failed answer)
        QString secret;           // what a read found
    };
    using Done = std::function<void(const Answer& answer)>;

    virtual ~MKeyring();
    virtual void start(Operation operation, const QString& key, const QString& secret, Done done) = 0;
};

// The platform's credential store (the desktop's secret service) through QtKeychain, under the
// application's name as service. Its insecure fallback (a plain file) is never enabled.
std::unique_ptr<MKeyring> makePlatformKeyring();

// The answer of a QtKeychain job that failed with that error code and text: the entry missing; no keyring
// at all (no backend, no keyring library, no secret service on the session bus, no session bus); or any
// other failure (a D-Bus time-out, a dismissed or locked prompt), after which the next request asks again.
// The secret service answers most failures with the one code OtherError, so its text tells them apart.
MKeyring::Answer keychainFailureAnswer(int keychainError, const QString& errorText);

// The credential store over a keyring. The keyring's requests run on a worker thread with its own event
// loop while the caller blocks without running events of its own (no replies or timers fire in the middle
// of loading or storing). A keyring that does not answer in time (an unlock prompt left open) makes the
// operation fail, a read as Unknown; its answer, when it comes, is dropped. The keyring serves one request
// at a time, so while such an answer is outstanding every operation fails at once instead of waiting
// behind it; once it came, the next operation asks the keyring again. A keyring that answers that it is
// not there is not asked again in this run: every operation fails at once and the callers keep their
// secrets in memory only.
class MKeychainCredentialStore : public MCredentialStore
{
public:
    static constexpr int kDefaultTimeoutMs = 10000;

    explicit MKeychainCredentialStore(std::unique_ptr<MKeyring> keyring = makePlatformKeyring(),
                                      int timeoutMs = kDefaultTimeoutMs);
    ~MKeychainCredentialStore() override;

    Read lookUpSecret(const QString& key, QString& secret) override;
    bool readSecret(const QString& key, QString& secret) override;
    bool writeSecret(const QString& key, const QString& secret) override;
    bool deleteSecret(const QString& key) override;

private:
    struct KeyringState; // what the store and the answers still to come share

    // Found when the keyring did the operation (a read: found the secret).
    Read run(MKeyring::Operation operation, const QString& key, const QString& secret, QString* found);

    std::shared_ptr<MKeyring> m_keyring; // shared with requests still queued on the worker
    std::shared_ptr<KeyringState> m_state;
    QThread* m_worker = nullptr;        // owned; its event loop runs the keyring's requests
    QObject* m_workerContext = nullptr; // owned; lives on the worker
    int m_timeoutMs;
};
