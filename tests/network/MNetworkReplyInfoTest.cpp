/*
 * Checks how byte counts, error codes and protocols are worded, and how the progress tracker steps
 * through its phases. The tracker is built without a reply and its slots are called by hand, so
 * nothing here goes over a network. The phase test drives one object from start to end, so its
 * steps depend on their order.
 */
#include "network/MNetworkReplyInfo.h"

#include <gtest/gtest.h>

TEST(FormatByteAmount, UsesBinaryUnitsWithOneDecimal)
{
    struct Row
    {
        qint64 bytes;
        const char* text;
    };
    // The unit is chosen before rounding: 1048575 is one byte short of 1 MB, so it stays in KB,
    // and 1023.999 then rounds up to 1024.0.
    const Row rows[] = {
        {0, "0 B"},
        {1023, "1023 B"},
        {1024, "1.0 KB"},
        {1536, "1.5 KB"},
        {1048575, "1024.0 KB"},
        {1048576, "1.0 MB"},
        {qint64(5.5 * double(qint64(1) << 40)), "5.5 TB"},
        {qint64(1) << 60, "1.0 EB"},
        {-5, "-5 B"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(formatByteAmount(row.bytes), QString::fromLatin1(row.text));
    }
}

TEST(NetworkReplyInfo, DescribesErrorsAndProtocols)
{
    EXPECT_EQ(MNetworkReplyInfo::describeError(QNetworkReply::NetworkError(2)), QStringLiteral("Remove host closed"));
    EXPECT_EQ(MNetworkReplyInfo::describeError(QNetworkReply::NetworkError(12)),
              QStringLiteral("Unknown error code (12)"));
    EXPECT_EQ(MNetworkReplyInfo::describeError(QNetworkReply::SslHandshakeFailedError),
              QStringLiteral("SSL handshake failed"));
    EXPECT_EQ(MNetworkReplyInfo::describeSslProtocol(QSsl::TlsV1_3), QStringLiteral("TlsV1_3"));
    EXPECT_EQ(MNetworkReplyInfo::describeSslProtocol(QSsl::SslProtocol(77)), QStringLiteral("Unrecognized (77)"));
}

TEST(NetworkReplyInfo, PhasesMoveForwardAndSpeedsNeedSamples)
{
    MNetworkReplyInfo info(nullptr, nullptr, false);
    QList<MNetworkReplyInfo::State> seen;
    QObject::connect(&info, &MNetworkReplyInfo::stateChanged, [&](MNetworkReplyInfo::State s) { seen.append(s); });
    EXPECT_EQ(info.state(), QStringLiteral("Connecting"));
    EXPECT_TRUE(info.currentSpeed().isEmpty());
    // With all 2048 of 2048 bytes sent, this single call passes through two phases, so both
    // signals are expected in this order.
    info.replyUploadProgress(2048, 2048);
    EXPECT_EQ(seen, (QList<MNetworkReplyInfo::State>{MNetworkReplyInfo::Uploading, MNetworkReplyInfo::Waiting}));
    EXPECT_TRUE(info.averageSpeed().isEmpty());
    info.replyMetaDataChanged();
    EXPECT_EQ(info.currentState, MNetworkReplyInfo::Downloading);
    EXPECT_TRUE(info.samples.isEmpty());
    // 4096 bytes give 4096 per second over the one second between the samples and about 2048 over
    // the two seconds up to now; the bounds below admit both.
    info.samples = {{0, info.timer.elapsed() - 2000}, {4096, info.timer.elapsed() - 1000}};
    const qint64 speed = info.getCurrentSpeed();
    EXPECT_GT(speed, 1000);
    EXPECT_LE(speed, 4096);
    EXPECT_FALSE(info.currentSpeed().isEmpty());
    info.replyFinished();
    // Headers signalled after the end must not take the state back to Downloading.
    info.replyMetaDataChanged();
    EXPECT_EQ(info.currentState, MNetworkReplyInfo::Finished);
    EXPECT_TRUE(info.currentSpeed().isEmpty());
    EXPECT_EQ(MNetworkReplyInfo::stateText(9), QStringLiteral("Unknown"));
}
