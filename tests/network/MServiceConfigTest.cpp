#include "network/MServiceConfig.h"

#include "document/VnTestSettings.h"
#include "network/VnTestHttpsServer.h"
#include "network/VnTestService.h"

#include <QtNetwork/QSslCertificate>
#include <QtNetwork/QSslConfiguration>

#include <gtest/gtest.h>

// Only a test adds an authority to the trusted ones: a file named in the user's settings is not read, so
// that whoever can write the settings cannot make the program trust their own server.
TEST(MServiceConfigTest, AnAuthorityInTheSettingsIsNotTrusted)
{
    const QString caFile = VnTestHttpsServer::caFile();
    ASSERT_FALSE(caFile.isEmpty());
    const QList<QSslCertificate> authority = QSslCertificate::fromPath(caFile, QSsl::Pem);
    ASSERT_EQ(authority.size(), 1);
    const auto trusted = [&authority] {
        return MServiceConfig::sslConfiguration().caCertificates().contains(authority.first());
    };
    vnClearTestSettings();
    MServiceConfig::setExtraCaFileForTesting(QString());
    vnWriteServiceConfig(QStringLiteral("ExtraCaFile"), caFile);
    EXPECT_FALSE(trusted());
    VnTestHttpsServer::trustTestAuthority();
    EXPECT_TRUE(trusted());
    vnClearTestSettings();
}
