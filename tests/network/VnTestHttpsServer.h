#pragma once

// A local HTTP/1.1 server over TLS on 127.0.0.1 (random port) for the network and online suites. Its
// certificates are made once per test process with the openssl tool: a test authority with a certificate
// for IP 127.0.0.1, and a second, untrusted authority with one of its own. Replies are scripted, every
// request is recorded, and every wait is bounded.

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QObject>
#include <QtCore/QPair>
#include <QtCore/QString>
#include <QtCore/QUrl>

#include "TestSupport.h"

#include <gtest/gtest.h>

#include <functional>

class QSslServer;
class QTcpSocket;

struct VnTestHttpRequest
{
    QByteArray method;
    // Path and query as sent.
    QByteArray target;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first header of that name (case-insensitive); `present` tells an empty value from none.
    QByteArray header(const QByteArray& name, bool* present = nullptr) const;
    QByteArray path() const;
};

struct VnTestHttpReply
{
    int status = 200;
    QByteArray contentType = "application/json";
    QByteArray body;
    QList<QPair<QByteArray, QByteArray>> headers;

    static VnTestHttpReply json(int status, const QByteArray& body);
};

class VnTestHttpsServer : public QObject
{
public:
    enum class Certificate
    {
        // Issued by the authority of caFile(), which the tests trust through trustTestAuthority.
        Trusted,
        // Issued by another authority that nobody trusts.
        Untrusted
    };

    explicit VnTestHttpsServer(Certificate certificate = Certificate::Trusted);
    ~VnTestHttpsServer() override;

    // False when the certificates could not be made or the port not opened.
    bool isListening() const;
    quint16 port() const;
    // "https://127.0.0.1:<port>"
    QUrl baseUrl() const;

    // Replies handed out in order, one per request; when none is queued the handler answers, and
    // without a handler the reply is 404.
    void enqueue(const VnTestHttpReply& reply);
    void setHandler(std::function<VnTestHttpReply(const VnTestHttpRequest&)> handler);

    const QList<VnTestHttpRequest>& requests() const { return m_requests; }
    // Runs the event loop until `count` requests arrived, at most timeoutMs.
    ::testing::AssertionResult waitForRequests(int count, int timeoutMs = vnWaitLimitMs) const;

    // The PEM file of the trusted test authority; empty when openssl failed.
    static QString caFile();
    // The program's requests trust that authority from now on, as no user's settings can make them.
    static void trustTestAuthority();

private:
    void acceptConnections();
    void readFrom(QTcpSocket* socket);
    void answer(QTcpSocket* socket, const VnTestHttpRequest& request);

    QSslServer* m_server = nullptr;
    QList<VnTestHttpReply> m_queue;
    std::function<VnTestHttpReply(const VnTestHttpRequest&)> m_handler;
    QList<VnTestHttpRequest> m_requests;
};

