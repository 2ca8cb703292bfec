/*
 * Keeps the teacher signed in: it loads a token from the credential store, signs in and out, and
 * refreshes the token before it expires. parseWebToken() derives expiry from the token,
 * startJwtRefreshTimer() plans the refresh from expiry, and finishRefresh() either starts that
 * cycle again or plans a retry. m_tokenGeneration changes on a load, sign-in or sign-out, so that
 * late replies for an earlier token are ignored. m_storedToken tracks how the credential store
 * relates to the token in memory, and storeData() uses it to write only what changed.
 */
#include "online/MOvreltInterface.h"

#include "core/CString.h"
#include "core/VnByteHelpers.h"
#include "core/VnLog.h"
#include "document/shell/MCredentialStore.h"
#include "document/shell/MGlobalObject.h"
#include "document/shell/VnSettingsWipe.h"
#include "document/shell/VnStoreSetting.h"
#include "online/MOvreltSignInDlg.h"
#include "online/VnTandrel.h"

#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtCore/QSettings>
#include <QtCore/QStringList>
#include <QtNetwork/QNetworkReply>

#include <limits>

namespace {

// The refresh is due this long before the token expires.
constexpr qint64 kOvreltRefreshLeadSeconds = 1200;
// A failed refresh is tried again after this long, while at least kOvreltLastRetrySeconds remain.
constexpr int kOvreltRetryMs = 120000;
// A retry comes 120 s after a failure, so a token with 130 s left still has about 10 s when the
// retry is sent.
constexpr qint64 kOvreltLastRetrySeconds = 130;
// The longest single wait of the refresh timer, well inside its 32-bit millisecond range.
constexpr qint64 kOvreltLongestTimerStepMs = 24LL * 3600 * 1000;

const char* const kOvreltTokenEntry = "OvreltToken";

void ovreltTokenProblem(const QString& problem)
{
    vnLog(MLogWarning, "%s -- %s", "parseWebToken", static_cast<const char*>(CString(problem)));
}

} // namespace

// Later calls do nothing. The flag is set before loadData() because that emits signedIn() or
// signedOut(), and a slot might call back here. Listeners that need the state at startup must be
// connected before this call.
void MOvreltInterface::init()
{
    if (m_initialised)
        return;
    m_initialised = true;
    connect(&m_refreshTimer, &QTimer::timeout, this, &MOvreltInterface::refreshTimerFired);
    loadData();
}

// Goes by expiry alone, so a token that runs out counts as signed out without any timer having
// fired.
bool MOvreltInterface::isSignedIn() const
{
    return expiry.isValid() && now() < expiry;
}

void MOvreltInterface::deleteSetting(const QString& key) const
{
    QSettings settings;
    settings.beginGroup(QStringLiteral("Ovrelt"));
    wipeSetting(settings, key);
}

// Empty skips the store altogether; the other states, Unknown included, try a deletion. If that
// fails the state becomes Stale, which lets storeData() try again and makes doSignOut() return
// false.
void MOvreltInterface::removeStoredToken()
{
    if (m_storedToken != StoredToken::Empty) {
        m_storedToken = credentialStore().deleteSecret(QString::fromLatin1(kOvreltTokenEntry)) ? StoredToken::Empty
                                                                                                : StoredToken::Stale;
    }
    QSettings settings;
    if (settings.contains(QStringLiteral("Ovrelt/token")))
        deleteSetting(QStringLiteral("token"));
}

// Call this after token has changed. Stale means that the store may hold something other than the
// token in memory, so the next storeData() writes or deletes. With an empty token, Empty and
// Unknown stay as they are, since there is nothing new to write.
void MOvreltInterface::tokenReplaced()
{
    if (m_storedToken == StoredToken::Current || !token.isEmpty())
        m_storedToken = StoredToken::Stale;
}

void MOvreltInterface::loadData()
{
    const MPreferences& preferences = g.preferences();
    QString stored;
    QSettings legacySettings;
    const bool hasClearCopy = legacySettings.contains(QStringLiteral("Ovrelt/token"));
    const MCredentialStore::Read read = credentialStore().lookUpSecret(QString::fromLatin1(kOvreltTokenEntry), stored);
    // Unknown is kept apart from Empty: a store that could not be read may still hold an entry,
    // and the end of this method depends on that difference.
    m_storedToken = read == MCredentialStore::Read::Found     ? StoredToken::Current
                    : read == MCredentialStore::Read::Missing ? StoredToken::Empty
                                                              : StoredToken::Unknown;
    if (read != MCredentialStore::Read::Found && hasClearCopy) {
        // An older version kept the token in clear text: move it into the store.
        stored = legacySettings.value(QStringLiteral("Ovrelt/token")).toString();
        // With automatic sign-out on, the clear-text token is used for this run but not written to
        // the store.
        if (!preferences.m_ovreltAutoSignOut && !stored.isEmpty()) {
            if (credentialStore().writeSecret(QString::fromLatin1(kOvreltTokenEntry), stored))
                m_storedToken = StoredToken::Current;
            else
                vnLog(MLogWarning, "The credential store is not available: the sign-in is kept for this run only");
        }
    }
    // The clear copy goes in every case, also when the store already held a token.
    if (hasClearCopy)
        deleteSetting(QStringLiteral("token"));
    secureClearString(token);
    token = stored;
    secureClearString(stored);
    QSettings settings;
    email = settings.value(QStringLiteral("Ovrelt/email")).toString();
    // Raised before parsing, so that replies to requests sent under the previous token no longer
    // match.
    ++m_tokenGeneration;
    if (parseWebToken())
        startJwtRefreshTimer();
    else
        // A store that did not answer may hold a good sign-in: it is left for a later run to read.
        dropTokenData(m_storedToken != StoredToken::Unknown);
}

void MOvreltInterface::storeData()
{
    QSettings settings;
    storeData(settings);
}

void MOvreltInterface::storeData(QSettings& settings)
{
    const MPreferences& preferences = g.preferences();
    if (!preferences.m_ovreltAutoSignOut) {
        // Only a change goes to the store: the end of the run does not wait on a keyring for nothing.
        const QString entry = QString::fromLatin1(kOvreltTokenEntry);
        // An empty token leads to a deletion only in state Stale. In state Unknown the store is
        // left alone, so a run that could not read the keyring does not erase a sign-in kept
        // there.
        if (token.isEmpty()) {
            if (m_storedToken == StoredToken::Stale && credentialStore().deleteSecret(entry))
                m_storedToken = StoredToken::Empty;
        } else if (m_storedToken != StoredToken::Current) {
            if (credentialStore().writeSecret(entry, token))
                m_storedToken = StoredToken::Current;
            else
                vnLog(MLogWarning, "The credential store is not available: the sign-in is kept for this run only");
        }
        if (settings.contains(QStringLiteral("Ovrelt/token")))
            deleteSetting(QStringLiteral("token"));
    } else {
        removeStoredToken();
    }
    if (preferences.m_ovreltRememberEmail) {
        // No address is kept as no key, so a run without a sign-in leaves no trace.
        if (email.isEmpty())
            settings.remove(QStringLiteral("Ovrelt/email"));
        else
            storeSetting(settings, QStringLiteral("Ovrelt/email"), email);
    }
}

// Applies switched-off storage at once instead of at the next storeData(). The token in memory
// stays, so turning on automatic sign-out does not end the running session.
void MOvreltInterface::preferencesChanged()
{
    const MPreferences& preferences = g.preferences();
    if (!preferences.m_ovreltRememberEmail) {
        email.clear();
        deleteSetting(QStringLiteral("email"));
    }
    if (preferences.m_ovreltAutoSignOut)
        removeStoredToken();
}

// Sets expiry from the token's payload and returns true only for a token that has not run out. On
// success signedIn() goes out before the callers arm the timer or fill profile, and it goes out
// again after each successful refresh. The signature part is not checked here; the token is only
// read for its expiry.
bool MOvreltInterface::parseWebToken()
{
    expiry = QDateTime();
    if (token.isEmpty())
        return false;
    const QStringList parts = token.split(QLatin1Char('.'));
    if (parts.size() < 3) {
        ovreltTokenProblem(QStringLiteral("Token has unexpected format, %1 part(s)").arg(parts.size()));
        return false;
    }
    // The payload is never logged: it describes the teacher.
    const QByteArray payload = tandrelFromBase64Url(parts[1]);
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(payload, &error);
    if (!doc.isObject()) {
        ovreltTokenProblem(QStringLiteral("Failed to decode part[1] of token: %1").arg(error.errorString()));
        return false;
    }
    const QJsonObject object = doc.object();
    if (!object.contains(QLatin1String("exp"))) {
        ovreltTokenProblem(QStringLiteral("Failed to find exp in part[1] of token"));
        return false;
    }
    // toInt(-1) gives -1 for a value that is not a whole number in int range, so such values are
    // refused together with negative ones.
    const int exp = object.value(QLatin1String("exp")).toInt(-1);
    if (exp < 0) {
        ovreltTokenProblem(QStringLiteral("Didn't understand exp value"));
        return false;
    }
    // Counts the token as expired one second early: exp 1000 gives 999000 ms, which is second 999.
    const QDateTime instant = QDateTime::fromMSecsSinceEpoch(qint64(exp) * 1000 - 1000);
    expiry = instant;
    if (expiry < now())
        return false;
    Q_EMIT signedIn();
    return true;
}

void MOvreltInterface::startJwtRefreshTimer()
{
    const qint64 seconds = expiry.isValid() ? now().secsTo(expiry) : 0;
    if (seconds <= 0) {
        clearTokenData();
        return;
    }
    // With 3600 s left the refresh is due in 2400 s; with 900 s left, less than the lead time, it
    // is due now.
    m_refreshDue = seconds > kOvreltRefreshLeadSeconds ? now().addSecs(seconds - kOvreltRefreshLeadSeconds) : now();
    armRefreshTimer();
}

// Waits for m_refreshDue or for one day, whichever is shorter. A refresh due in 60 hours takes
// steps of 24, 24 and 12 hours, and refreshTimerFired() calls this again after the first two. A
// due time already past gives a wait of 0.
void MOvreltInterface::armRefreshTimer()
{
    const qint64 remaining = qMax<qint64>(0, now().msecsTo(m_refreshDue));
    m_refreshTimer.start(int(qMin(remaining, kOvreltLongestTimerStepMs)));
}

void MOvreltInterface::refreshTimerFired()
{
    // A long wait runs in steps; only the last one refreshes.
    if (m_refreshDue.isValid() && now().msecsTo(m_refreshDue) > 0) {
        armRefreshTimer();
        return;
    }
    jwtRefreshTriggered();
}

void MOvreltInterface::clearTokenData()
{
    dropTokenData(true);
}

void MOvreltInterface::dropTokenData(bool removeStored)
{
    // Whatever is still in flight for the old token must not bring it back.
    ++m_tokenGeneration;
    // m_refreshReply is cleared before abort() because abort() emits finished(), which can run the
    // reply slot inside this call. By then the generation has changed too, so that slot drops the
    // result.
    if (m_refreshReply) {
        QNetworkReply* reply = m_refreshReply;
        m_refreshReply = nullptr;
        reply->abort();
    }
    secureClearString(token);
    expiry = QDateTime();
    m_refreshDue = QDateTime();
    profile.clear();
    m_refreshTimer.stop();
    if (removeStored)
        removeStoredToken();
    Q_EMIT signedOut();
}

// Returns false when the stored token could not be deleted and so may still be there. The session
// in memory has ended either way.
bool MOvreltInterface::doSignOut()
{
    clearTokenData();
    coursesInfo.clear();
    return m_storedToken != StoredToken::Stale;
}

// Drops the current session before sending, so a refused sign-in does not bring the earlier one
// back. The address is remembered in memory, while its stored copy is removed until storeData()
// writes it again.
quint64 MOvreltInterface::doSignIn(const QString& address, const QString& password)
{
    clearTokenData();
    if (g.preferences().m_ovreltRememberEmail) {
        email = address;
        deleteSetting(QStringLiteral("email"));
    }
    QJsonObject body = getStandardRequestBody();
    body.insert(QStringLiteral("email"), tandrelScramble(address));
    QString scrambledPassword = tandrelScramble(password);
    body.insert(QStringLiteral("password"), scrambledPassword);
    body.insert(QStringLiteral("userType"), QStringLiteral("faculty"));
    secureClearString(scrambledPassword);
    // Read after clearTokenData(), which raises the counter. A value taken earlier would never
    // match in finishSignIn(), and the sign-in would be dropped.
    const quint64 generation = m_tokenGeneration;
    const quint64 requestId =
        send(SignIn, &body, &MOvreltInterface::replyFinishedSignIn,
             [this, generation](const MOvreltActionResult& result, const QJsonDocument& doc, const QByteArray& raw,
                                int status) { finishSignIn(result, doc, raw, status, generation); });
    for (int length = 1; length <= 19; ++length)
        body.insert(QStringLiteral("password"), QString(length, QLatin1Char('-')));
    return requestId;
}

// Only a 400 answer whose JSON object has a known nextStep string yields a step. A different
// status, another kind of body or an unknown string gives NoNextStep.
MOvreltInterface::SignInNextStep MOvreltInterface::signInNextStepFromRefusal(int status, const QByteArray& body)
{
    if (status != 400)
        return NoNextStep;
    const QJsonDocument doc = QJsonDocument::fromJson(body);
    const QJsonValue step = doc.object().value(QLatin1String("nextStep"));
    if (!doc.isObject() || !step.isString())
        return NoNextStep;
    if (step.toString() == QLatin1String("sign-in-on-web"))
        return SignInOnWeb;
    if (step.toString() == QLatin1String("update-app"))
        return UpdateApp;
    return NoNextStep;
}

void MOvreltInterface::replyFinishedSignIn()
{
    MOvreltActionResult result;
    QJsonDocument doc;
    QByteArray body;
    QNetworkReply* reply = takeSenderReply(result, doc, &body);
    if (!reply)
        return;
    // Without an HTTP answer the attribute is invalid and the status becomes 0, which leads to
    // NoNextStep.
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    const quint64 generation = reply->property("vnTokenGeneration").toULongLong();
    finishSignIn(result, doc, body, status, generation);
    // A successful answer carries the token, so the raw bytes are wiped once they have been used.
    secureClearData(body);
}

void MOvreltInterface::finishSignIn(const MOvreltActionResult& result, const QJsonDocument& doc,
                                    const QByteArray& body, int status, quint64 generation)
{
    if (result.failed) {
        Q_EMIT doneSignIn(false, signInNextStepFromRefusal(status, body), result.requestId);
        return;
    }
    // A sign-out or another sign-in since this one was sent wins over it.
    if (generation != m_tokenGeneration) {
        Q_EMIT doneSignIn(false, NoNextStep, result.requestId);
        return;
    }
    const QJsonObject object = doc.object();
    secureClearString(token);
    token = object.value(QLatin1String("Token")).toString();
    tokenReplaced();
    // Raised again for the new token, so replies still under way from before it no longer match.
    ++m_tokenGeneration;
    const bool success = parseWebToken();
    if (success) {
        startJwtRefreshTimer();
        profile.set(object);
    }
    Q_EMIT doneSignIn(success, NoNextStep, result.requestId);
}

void MOvreltInterface::jwtRefreshTriggered()
{
    // One refresh at a time; its reply schedules whatever comes next.
    m_refreshTimer.stop();
    if (m_refreshReply)
        return;
    QNetworkReply* sent = nullptr;
    send(RefreshToken, nullptr, &MOvreltInterface::replyFinishedRefreshToken,
         [this](const MOvreltActionResult& result, const QJsonDocument& doc, const QByteArray&, int) {
             finishRefresh(result, doc);
         },
         &sent);
    // Marks the refresh as running, which keeps a second one from being sent. The pointer arrives
    // through send()'s last argument and stays null if send() does not set it.
    m_refreshReply = sent;
}

void MOvreltInterface::replyFinishedRefreshToken()
{
    MOvreltActionResult result;
    QJsonDocument doc;
    QNetworkReply* reply = takeSenderReply(result, doc, nullptr);
    if (!reply)
        return;
    const quint64 generation = reply->property("vnTokenGeneration").toULongLong();
    // Compared first because, after a sign-out and a new sign-in, m_refreshReply may already point
    // to a newer refresh that must stay marked as running.
    if (m_refreshReply == reply)
        m_refreshReply = nullptr;
    // The token this refresh was for is gone: signed out, or replaced by a new sign-in.
    if (generation != m_tokenGeneration)
        return;
    finishRefresh(result, doc);
}

// Takes over the new token, or keeps the old one and plans a retry. A successful refresh leaves
// m_tokenGeneration alone, since the same sign-in goes on.
void MOvreltInterface::finishRefresh(const MOvreltActionResult& result, const QJsonDocument& doc)
{
    if (!result.failed && doc.isObject() && doc.object().contains(QLatin1String("Token"))) {
        const QDateTime previousExpiry = expiry;
        // Both old values are saved because parseWebToken() works on the members and resets expiry
        // even when it fails.
        QString previousToken = token;
        token = doc.object().value(QLatin1String("Token")).toString();
        if (parseWebToken()) {
            secureClearString(previousToken);
            tokenReplaced();
            startJwtRefreshTimer();
            return;
        }
        // An unusable new token leaves the old one in force; the retries count against its expiry.
        secureClearString(token);
        token = previousToken;
        secureClearString(previousToken);
        expiry = previousExpiry;
    }
    // A failure with 240 s left is tried again with about 120 s left; if that fails too, 120 is
    // below 130 and signedOut() goes out instead of another retry.
    const qint64 seconds = expiry.isValid() ? now().secsTo(expiry) : 0;
    if (seconds < kOvreltLastRetrySeconds) {
        Q_EMIT signedOut();
        return;
    }
    m_refreshDue = now().addMSecs(kOvreltRetryMs);
    m_refreshTimer.start(kOvreltRetryMs);
}

bool MOvreltInterface::queryUserSignIn()
{
    MOvreltSignInDlg dialog(g.mainWindow());
    if (g.preferences().m_ovreltRememberEmail)
        dialog.setEmail(email);
    return dialog.exec() == QDialog::Accepted;
}
