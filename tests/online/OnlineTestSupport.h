#pragma once

// A client of the online service wired to a local HTTPS test server: the server's address and test
// authority and the test key material in "ServiceConfig", a memory credential store, its own network
// access manager and a clock the test moves.

#include "TestSupport.h"
#include "document/VnTestSettings.h"
#include "document/shell/MCredentialStore.h"
#include "document/shell/MGlobalObject.h"
#include "network/VnTestHttpsServer.h"
#include "network/VnTestService.h"
#include "online/MOvreltCourseListWidget.h"
#include "online/MOvreltInterface.h"
#include "online/VnTandrel.h"

#include <gtest/gtest.h>

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtCore/QJsonDocument>
#include <QtCore/QJsonObject>
#include <QtGui/QPixmap>
#include <QtNetwork/QNetworkAccessManager>
#include <QtWidgets/QWidget>

#include <memory>

// The instant the clients under test take for now.
inline QDateTime& onlineTestNow()
{
    static QDateTime now;
    return now;
}

inline QDateTime onlineTestClock()
{
    return onlineTestNow();
}

// A web token whose payload is the given JSON.
inline QString onlineTestToken(const QByteArray& payload)
{
    return tandrelBase64Url("{\"alg\":\"HS256\",\"typ\":\"JWT\"}") + QLatin1Char('.') + tandrelBase64Url(payload) +
           QStringLiteral(".c2lnbmF0dXJl");
}

// A token that expires `seconds` after the test clock's now.
inline QString onlineTestTokenFor(qint64 seconds)
{
    const qint64 exp = onlineTestNow().toSecsSinceEpoch() + seconds;
    return onlineTestToken("{\"exp\":" + QByteArray::number(exp) + ",\"sub\":\"teacher\"}");
}

class OnlineClientTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        g.programInfo().init();
        g.preferences().m_ovreltRememberEmail = 1;
        g.preferences().m_ovreltAutoSignOut = 0;
        setCredentialStore(std::make_unique<MMemoryCredentialStore>());
        ASSERT_TRUE(server.isListening());
        configureFor(server);
        vnWriteTestServiceKeys();
        onlineTestNow() = QDateTime::currentDateTime();
        client.setNetworkAccessManager(&manager);
        client.setClock(&onlineTestClock);
    }
    void TearDown() override
    {
        setCredentialStore(nullptr);
        vnClearTestSettings();
    }

    static void configureFor(const VnTestHttpsServer& target)
    {
        vnWriteServiceConfig(QStringLiteral("OvreltApiUrl"), target.baseUrl().toString());
        VnTestHttpsServer::trustTestAuthority();
    }

    static QJsonObject bodyOf(const VnTestHttpRequest& request)
    {
        return QJsonDocument::fromJson(request.body).object();
    }

    VnTestHttpsServer server;
    QNetworkAccessManager manager;
    MOvreltInterface client;
};

// A picture of the widget for a person to look at, kept in "online-pictures" in the run's own folder.
inline void saveTestPicture(QWidget& widget, const char* name)
{
    QDir dir(vnArtefactFolder());
    dir.mkpath(QStringLiteral("online-pictures"));
    widget.grab().save(dir.filePath(QStringLiteral("online-pictures/%1.png").arg(QString::fromLatin1(name))));
}

inline void releaseOnlineTestClient(MOvreltInterface* client)
{
    delete client;
}

// The client of g is the one the widgets talk to: a fresh one for each test, wired to the test server.
class OnlineWidgetTest : public OnlineClientTest
{
protected:
    void SetUp() override
    {
        OnlineClientTest::SetUp();
        auto* global = new MOvreltInterface;
        global->setNetworkAccessManager(&manager);
        global->setClock(&onlineTestClock);
        g.setOvreltInterface(MHeldFromAbove<MOvreltInterface>(global, &releaseOnlineTestClient));
    }
    void TearDown() override
    {
        g.setOvreltInterface(MHeldFromAbove<MOvreltInterface>(nullptr, nullptr));
        MOvreltCourseListWidget::setAddCourseAsker(nullptr);
        OnlineClientTest::TearDown();
    }
    MOvreltInterface& global() { return *g.ovreltInterface(); }
};
