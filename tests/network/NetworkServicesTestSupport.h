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
    vnWriteServiceConfig(QStringLiteral("ExtraCaFile"), VnTestHttpsServer::caFile());
    g.programInfo().appSpecificInit();
    g.programInfo().setProduct(g.programInfo().getBaseProduct());
    g.preferences().m_useHttps = 0;
}
