#pragma once

#include "online/MOvreltActionResult.h"
#include "online/MOvreltCoursesInfo.h"
#include "online/MOvreltUserProfile.h"

#include <QtCore/QDateTime>
#include <QtCore/QObject>
#include <QtCore/QPointer>
#include <QtCore/QTimer>

#include <functional>

class MOvreltImage;
class QDate;
class QHttpMultiPart;
class QJsonDocument;
class QJsonObject;
class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;
class QSettings;

// The one client of the online assignment service, owned by g. Every request goes over https to the
// service's API host ("ServiceConfig"), and every reply comes back on the GUI thread to a slot that turns
// it into an outcome and one signal. Each request operation returns the id of its request, which its
// outcome carries, so that an asker acts only on its own replies.
//
// The teacher's web token lives in memory and in the credential store only ("OvreltToken"); it is
// refreshed 20 minutes before it expires, and sign-out is final: a refresh still in flight is aborted,
// and a reply that belongs to an older token is dropped.
class MOvreltInterface : public QObject
{
    Q_OBJECT

public:
    enum RouteType
    {
        QueryImages = 0,
        UploadImages = 1,
        PostAssignment = 2,
        SignIn = 3,
        RefreshToken = 4,
        GetCourses = 5,
        AddCourse = 6
    };
    enum SignInNextStep
    {
        NoNextStep = 0,
        SignInOnWeb = 1,
        UpdateApp = 2
    };
    Q_ENUM(SignInNextStep)

    // The clock of every expiry rule; tests set their own.
    using Clock = QDateTime (*)();

    explicit MOvreltInterface(QObject* parent = nullptr);
    ~MOvreltInterface() override;

    // Connects the refresh timer and loads the stored sign-in.
    void init();
    void loadData();
    // At the end of the run: the token unless auto sign-out is on, the e-mail when it is remembered.
    void storeData();
    // The same into a store the caller syncs.
    void storeData(QSettings& settings);
    void preferencesChanged();

    bool isSignedIn() const;
    const QString& getEmail() const { return email; }
    const QDateTime& getExpiry() const { return expiry; }
    bool parseWebToken();
    void startJwtRefreshTimer();
    void clearTokenData();
    // Removes one key of group "Ovrelt", overwriting it first.
    void deleteSetting(const QString& key) const;

    // False when a sign-in stored on this computer could not be deleted: the end of the run tries again,
    // and until then the next start would be signed in.
    bool doSignOut();
    quint64 doSignIn(const QString& email, const QString& password);
    static SignInNextStep signInNextStepFromRefusal(int status, const QByteArray& body);
    // Runs the sign-in dialog over the main window; true once a sign-in succeeded.
    bool queryUserSignIn();

    quint64 doUpdateCourseList();
    quint64 doAddCourse(const QString& title, const QDate& start, const QString& cloneFrom, int numSemesters);

    // Posting an assignment (MOvreltInterface_posting.cpp): which pictures the service lacks, those
    // pictures, then the assignment with the document file. Each returns its request id.
    quint64 doQueryImages(const QList<QByteArray>& imageIds);
    quint64 doUploadImages(const QHash<QByteArray, MOvreltImage*>& images);
    quint64 doPostAssignment(const QJsonObject& assignment, const QByteArray& documentBytes);
    // Requests go out only over https and with the service's key material.
    bool isConfigured() const;

    QNetworkRequest createRequestForRoute(RouteType route) const;
    QString getUserAgentString() const;
    QJsonObject getStandardRequestBody() const;
    // The largest reply the service may send; a longer one is cut off and fails.
    static constexpr qint64 kMaxReplyBytes = 8 * 1024 * 1024;
    static MOvreltActionResult parseReply(QNetworkReply* reply, QJsonDocument& doc, QByteArray* body);

    static QString getServer();
    static QString toBase64(const QByteArray& data);
    static QByteArray fromBase64(const QString& text);
    static QString scrambleString(const QString& text);
    static QByteArray hmac(const QByteArray& data);
    // The text of a request that was refused before it was sent.
    static QString notConfiguredText();

    // Seams: the manager requests go through (g's when none is set; not owned) and the clock.
    void setNetworkAccessManager(QNetworkAccessManager* manager) { m_manager = manager; }
    void setClock(Clock clock);
    QDateTime now() const { return m_clock(); }
    const QTimer& refreshTimer() const { return m_refreshTimer; }

    MOvreltUserProfile profile;
    MOvreltCoursesInfo coursesInfo;

Q_SIGNALS:
    void doneSignIn(bool success, MOvreltInterface::SignInNextStep step, quint64 requestId);
    void signedIn();
    void signedOut();
    void doneUpdateCourseList(bool success, quint64 requestId);
    void doneAddCourse(bool success, quint64 requestId);
    void doneQueryImages(const MOvreltActionResult& result, const QList<QByteArray>& neededImages);
    void doneUploadImages(const MOvreltActionResult& result);
    void donePostAssignment(const MOvreltActionResult& result);

public Q_SLOTS:
    void jwtRefreshTriggered();
    void replyFinishedSignIn();
    void replyFinishedRefreshToken();
    void replyFinishedUpdateCourseList();
    void replyFinishedAddCourse();
    void replyFinishedQueryImages();
    void replyFinishedUploadImages();
    void replyFinishedPostAssignment();

private:
    using Finish = std::function<void(const MOvreltActionResult&, const QJsonDocument&, const QByteArray&, int)>;

    QNetworkAccessManager* manager() const;
    // The reply behind the running slot, parsed and released later; it stays readable until the event
    // loop turns. Null when the slot was not called by a reply.
    QNetworkReply* takeSenderReply(MOvreltActionResult& result, QJsonDocument& doc, QByteArray* body);
    // Sends one request of the route with the body (GET without one) and routes its reply to the slot;
    // when the service is not configured nothing is sent and `refused` runs on the next turn of the event
    // loop with a failed outcome.
    quint64 send(RouteType route, const QJsonObject* body, void (MOvreltInterface::*slot)(),
                 const Finish& refused, QNetworkReply** sent = nullptr);
    // Sends what post makes of the prepared request (route, client headers, user agent) the same way.
    using Post = std::function<QNetworkReply*(QNetworkAccessManager& network, QNetworkRequest& request)>;
    quint64 sendRequest(RouteType route, const Post& post, void (MOvreltInterface::*slot)(), const Finish& refused);
    void finishSignIn(const MOvreltActionResult& result, const QJsonDocument& doc, const QByteArray& body,
                      int status, quint64 generation);
    void finishRefresh(const MOvreltActionResult& result, const QJsonDocument& doc);
    void finishUpdateCourseList(const MOvreltActionResult& result, const QJsonDocument& doc);
    void finishAddCourse(const MOvreltActionResult& result, const QJsonDocument& doc);
    // Starts the timer towards m_refreshDue, in steps when that lies beyond the timer's range.
    void armRefreshTimer();
    void refreshTimerFired();
    // Wipes the token data (clearTokenData); the stored entry goes too unless removeStored is false.
    void dropTokenData(bool removeStored);
    void removeStoredToken();
    // The token in memory has changed: the credential store holds an older one, or none.
    void tokenReplaced();

    // What the credential store holds, as far as this run knows: nothing is written or deleted at the
    // end of the run when it already holds what it should, and an entry that could not be read
    // (Unknown) is never deleted on that account.
    enum class StoredToken { Unknown, Empty, Current, Stale };

    QString token;
    StoredToken m_storedToken = StoredToken::Unknown;
    QString email;
    QDateTime expiry;
    QTimer m_refreshTimer;
    QDateTime m_refreshDue;
    // Counts every change of the token holder (sign-in started, token cleared); replies of an older
    // generation are dropped.
    quint64 m_tokenGeneration = 0;
    quint64 m_lastRequestId = 0;
    QPointer<QNetworkReply> m_refreshReply;
    QNetworkAccessManager* m_manager = nullptr;
    Clock m_clock = &QDateTime::currentDateTime;
    bool m_initialised = false;
};
