#pragma once

// Shared set-up of the notification, feedback and update tests: the check-code setup, the allowed hosts,
// the test server's authority and this program's identity in g.

#include "document/VnTestSettings.h"
#include "document/shell/MGlobalObject.h"
#include "network/VnTestHttpsServer.h"
#include "network/VnTestService.h"

#include <gtest/gtest.h>

#include <QtCore/QString>

inline void vnWriteNetworkServicesConfig()
{
    vnWriteServiceConfig(QStringLiteral("CheckCodeAlphabet"), QStringLiteral("7K3QZ9M2XBRT5VWC8YHN4DPF6GJLS0E"));
    vnWriteServiceConfig(QStringLiteral("CheckCodeConstants"), QStringLiteral("5:1b2d3f41,60:9e8d7c6b"));
    vnWriteServiceConfig(QStringLiteral("AllowedLinkHosts"), QStringLiteral("example.org, 127.0.0.1"));
    VnTestHttpsServer::trustTestAuthority();
    g.programInfo().appSpecificInit();
    g.programInfo().setProduct(g.programInfo().getBaseProduct());
    g.preferences().m_useHttps = 0;
}

#include "network/VnNetworkManager.h"

#include <QtCore/QHash>
#include <QtNetwork/QNetworkAccessManager>

// A fixture with the test server as the maker's web host and download host: replies by path from
// `replies` (404 for any other path), sent through a manager of the test's own.
class NetworkServicesServerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        vnWriteNetworkServicesConfig();
        ASSERT_TRUE(server.isListening());
        vnWriteServiceConfig(QStringLiteral("WebHostUrl"), server.baseUrl().toString());
        vnWriteServiceConfig(QStringLiteral("DownloadHostUrl"), server.baseUrl().toString());
        vnSetNetworkAccessManager(&manager);
        server.setHandler([this](const VnTestHttpRequest& request) {
            const auto found = replies.constFind(QString::fromLatin1(request.path()));
            return found == replies.constEnd() ? VnTestHttpReply::json(404, "{}") : found.value();
        });
    }
    void TearDown() override
    {
        vnSetNetworkAccessManager(nullptr);
        g.preferences().m_useHttps = 0;
        vnClearTestSettings();
    }

    void serve(const QString& path, const QByteArray& body, const QByteArray& type = "application/octet-stream",
               int status = 200)
    {
        VnTestHttpReply reply;
        reply.status = status;
        reply.contentType = type;
        reply.body = body;
        replies.insert(path, reply);
    }

    VnTestHttpsServer server;
    QNetworkAccessManager manager;
    QHash<QString, VnTestHttpReply> replies;
};
