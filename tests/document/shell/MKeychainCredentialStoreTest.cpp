#include "document/shell/MKeychainCredentialStore.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QHash>
#include <QtCore/QThread>
#include <QtCore/QTimer>

#include <qt6keychain/keychain.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

namespace {

// A keyring that answers at once, except for the keys it holds back: those it answers only when told
// to, long after the store stopped waiting, as an unlock prompt left open does.
class LateKeyring : public MKeyring
{
public:
    struct State
    {
        std::mutex mutex;
        QHash<QString, QString> secrets;
        QStringList heldBack;
        std::vector<Done> held;
        std::atomic<int> started{0};
        std::atomic<bool> ranOnCallerThread{false};
        bool unavailable = false; // answers that there is no keyring
        std::vector<Answer> failures; // given, in order, before any other answer
        Qt::HANDLE callerThread = nullptr;
    };

    explicit LateKeyring(std::shared_ptr<State> state)
        : m_state(std::move(state))
    {
    }

    void start(Operation operation, const QString& key, const QString& secret, Done done) override
    {
        ++m_state->started;
        if (QThread::currentThreadId() == m_state->callerThread)
            m_state->ranOnCallerThread = true;
        const std::lock_guard<std::mutex> lock(m_state->mutex);
        if (m_state->heldBack.contains(key)) {
            m_state->held.push_back(std::move(done));
            return;
        }
        Answer answer;
        answer.ok = true;
        if (!m_state->failures.empty()) {
            answer = m_state->failures.front();
            m_state->failures.erase(m_state->failures.begin());
        } else if (m_state->unavailable) {
            answer.ok = false;
            answer.unavailable = true;
        } else if (operation == Operation::Read) {
            answer.ok = m_state->secrets.contains(key);
            answer.missing = !answer.ok;
            answer.secret = m_state->secrets.value(key);
        } else if (operation == Operation::Write) {
            m_state->secrets.insert(key, secret);
        } else {
            m_state->secrets.remove(key);
        }
        done(answer);
    }

private:
    std::shared_ptr<State> m_state;
};

struct LateKeyringStore
{
    explicit LateKeyringStore(int timeoutMs)
        : state(std::make_shared<LateKeyring::State>())
    {
        state->callerThread = QThread::currentThreadId();
        store = std::make_unique<MKeychainCredentialStore>(std::make_unique<LateKeyring>(state), timeoutMs);
    }

    // Answers every held-back request now, with a secret the store must never hand out.
    void answerHeldRequests()
    {
        std::vector<MKeyring::Done> held;
        {
            const std::lock_guard<std::mutex> lock(state->mutex);
            held.swap(state->held);
        }
        MKeyring::Answer late;
        late.ok = true;
        late.secret = QStringLiteral("late answer");
        for (const MKeyring::Done& done : held)
            done(late);
    }

    std::shared_ptr<LateKeyring::State> state;
    std::unique_ptr<MKeychainCredentialStore> store;
};

} // namespace

TEST(KeychainCredentialStoreTest, RunsTheKeyringOnItsWorkerWithoutAnEventLoopOfTheCallers)
{
    LateKeyringStore keyring(60000);
    bool timerFired = false;
    QTimer::singleShot(0, [&] { timerFired = true; });

    QString secret;
    EXPECT_FALSE(keyring.store->readSecret(QStringLiteral("OvreltToken"), secret));
    EXPECT_TRUE(keyring.store->writeSecret(QStringLiteral("OvreltToken"), QStringLiteral("a.b.c")));
    EXPECT_TRUE(keyring.store->readSecret(QStringLiteral("OvreltToken"), secret));
    EXPECT_EQ(secret, QStringLiteral("a.b.c"));
    EXPECT_TRUE(keyring.store->deleteSecret(QStringLiteral("OvreltToken")));
    EXPECT_FALSE(keyring.store->readSecret(QStringLiteral("OvreltToken"), secret));

    EXPECT_EQ(keyring.state->started, 5);
    EXPECT_FALSE(keyring.state->ranOnCallerThread);
    // The caller's timers and replies wait until it returns to its own loop.
    EXPECT_FALSE(timerFired);
    QCoreApplication::processEvents();
    EXPECT_TRUE(timerFired);
}

TEST(KeychainCredentialStoreTest, AKeyringThatAnswersLateFailsTheOperationAndItsAnswerIsDropped)
{
    auto keyring = std::make_unique<LateKeyringStore>(50);
    keyring->state->heldBack.append(QStringLiteral("ProxyPassword"));
    ASSERT_TRUE(keyring->store->writeSecret(QStringLiteral("OvreltToken"), QStringLiteral("a.b.c")));

    QString secret = QStringLiteral("untouched");
    EXPECT_FALSE(keyring->store->readSecret(QStringLiteral("ProxyPassword"), secret));
    EXPECT_EQ(secret, QStringLiteral("untouched"));
    EXPECT_FALSE(keyring->store->writeSecret(QStringLiteral("ProxyPassword"), QStringLiteral("pw")));

    // The late answers arrive while the next request is under way, and after the store is gone.
    keyring->answerHeldRequests();
    EXPECT_TRUE(keyring->store->readSecret(QStringLiteral("OvreltToken"), secret));
    EXPECT_EQ(secret, QStringLiteral("a.b.c"));
    EXPECT_FALSE(keyring->store->readSecret(QStringLiteral("ProxyPassword"), secret));
    EXPECT_EQ(secret, QStringLiteral("a.b.c"));
    keyring->store.reset();
    keyring->answerHeldRequests();
}

TEST(KeychainCredentialStoreTest, AReadThatGotNoAnswerIsUnknownAndNothingWaitsBehindIt)
{
    LateKeyringStore keyring(50);
    ASSERT_TRUE(keyring.store->writeSecret(QStringLiteral("OvreltToken"), QStringLiteral("a.b.c")));
    QString secret;
    EXPECT_EQ(keyring.store->lookUpSecret(QStringLiteral("ProxyPassword"), secret), MCredentialStore::Read::Missing);
    EXPECT_EQ(keyring.store->lookUpSecret(QStringLiteral("OvreltToken"), secret), MCredentialStore::Read::Found);
    EXPECT_EQ(secret, QStringLiteral("a.b.c"));

    // An unlock prompt left open: the read is unknown, not missing.
    keyring.state->heldBack.append(QStringLiteral("OvreltToken"));
    EXPECT_EQ(keyring.store->lookUpSecret(QStringLiteral("OvreltToken"), secret), MCredentialStore::Read::Unknown);
    const int started = keyring.state->started;
    // While its answer is outstanding the keyring is busy: every operation fails at once, without
    // starting a request that would queue behind it.
    EXPECT_EQ(keyring.store->lookUpSecret(QStringLiteral("ProxyPassword"), secret), MCredentialStore::Read::Unknown);
    EXPECT_FALSE(keyring.store->writeSecret(QStringLiteral("ProxyPassword"), QStringLiteral("pw")));
    EXPECT_FALSE(keyring.store->deleteSecret(QStringLiteral("ProxyPassword")));
    EXPECT_EQ(keyring.state->started, started);

    // Once it answered, the keyring is asked again.
    keyring.state->heldBack.clear();
    keyring.answerHeldRequests();
    EXPECT_TRUE(keyring.store->writeSecret(QStringLiteral("ProxyPassword"), QStringLiteral("pw")));
    EXPECT_EQ(keyring.store->lookUpSecret(QStringLiteral("ProxyPassword"), secret), MCredentialStore::Read::Found);
    EXPECT_EQ(secret, QStringLiteral("pw"));
}

TEST(KeychainCredentialStoreTest, AKeyringThatIsNotThereIsAskedOnce)
{
    LateKeyringStore keyring(60000);
    keyring.state->unavailable = true;
    QString secret;
    EXPECT_EQ(keyring.store->lookUpSecret(QStringLiteral("OvreltToken"), secret), MCredentialStore::Read::Unknown);
    EXPECT_FALSE(keyring.store->writeSecret(QStringLiteral("OvreltToken"), QStringLiteral("a.b.c")));
    // Nothing can be stored where there is no secret service: a sign-out has nothing to delete.
    EXPECT_TRUE(keyring.store->deleteSecret(QStringLiteral("OvreltToken")));
    EXPECT_FALSE(keyring.store->readSecret(QStringLiteral("OvreltToken"), secret));
    EXPECT_EQ(keyring.state->started, 1);
}

TEST(KeychainCredentialStoreTest, OnlyAnAnswerThatThereIsNoSecretServiceSwitchesTheStoreOff)
{
    struct Row
    {
        const char* name;
        QKeychain::Error error;
        const char* text;
        bool switchesOff;
    };
    const Row rows[] = {
        {"no backend", QKeychain::NoBackendAvailable, "No keychain service available", true},
        {"no secret service on the bus", QKeychain::OtherError,
         "The name org.freedesktop.secrets was not provided by any .service files", true},
        {"no session bus", QKeychain::OtherError, "Cannot autolaunch D-Bus without X11 $DISPLAY", true},
        {"no keyring library", QKeychain::OtherError, "Unknown error", true},
        {"a D-Bus time-out", QKeychain::OtherError, "Timeout was reached", false},
        {"a dismissed prompt", QKeychain::OtherError, "Operation was cancelled", false},
        {"a locked collection", QKeychain::AccessDenied, "Cannot create an item in a locked collection",
         false},
        {"a refused prompt", QKeychain::AccessDeniedByUser, "Access denied", false},
        // The words that mean no keyring library under another error are no such answer.
        {"a locked collection in unknown words", QKeychain::AccessDenied, "Unknown error", false},
        {"a refused prompt in unknown words", QKeychain::AccessDeniedByUser, "Unknown error", false},
        {"a failed delete with no service named", QKeychain::CouldNotDeleteEntry,
         "org.freedesktop.DBus.Error.ServiceUnknown", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MKeyring::Answer failure = keychainFailureAnswer(row.error, QString::fromUtf8(row.text));
        EXPECT_FALSE(failure.ok);
        EXPECT_FALSE(failure.missing);
        EXPECT_EQ(failure.unavailable, row.switchesOff);

        // The sign-in of the first call fails; one made later in the run is stored unless the store is off.
        LateKeyringStore keyring(60000);
        keyring.state->failures.push_back(failure);
        EXPECT_FALSE(keyring.store->writeSecret(QStringLiteral("OvreltToken"), QStringLiteral("a.b.c")));
        EXPECT_EQ(keyring.store->writeSecret(QStringLiteral("OvreltToken"), QStringLiteral("d.e.f")),
                  !row.switchesOff);
        EXPECT_TRUE(keyring.store->deleteSecret(QStringLiteral("OvreltToken")));
        EXPECT_EQ(keyring.state->started, row.switchesOff ? 1 : 3);
    }
    const MKeyring::Answer missing =
        keychainFailureAnswer(QKeychain::EntryNotFound, QStringLiteral("Entry not found"));
    EXPECT_TRUE(missing.missing);
    EXPECT_FALSE(missing.unavailable);
}
