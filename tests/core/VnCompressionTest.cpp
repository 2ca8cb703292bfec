/*
 * Tests gzip and gunzip against each other, against zlib's own file functions and against damaged
 * input. One set of samples, from empty to 100000 bytes, feeds both the round trips and the file
 * exchange. Failure is reported as a null QByteArray, which differs from an empty one, so the
 * tests ask isNull() where that matters: comparing with == treats the two as equal.
 */
#include "core/VnCompression.h"

#include <QtCore/QByteArray>
#include <QtCore/QFile>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>
#include <zlib.h>

#include <random>

namespace {

// The same seed gives the same bytes on every run, so a failure can be repeated.
QByteArray patterned(int size, unsigned seed)
{
    std::mt19937 engine(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    // Runs of repeated bytes mixed with noise, so both literal and match coding are exercised.
    for (int i = 0; i < size; ++i)
        bytes[i] = (engine() % 4 == 0) ? char(engine()) : char('a' + (i / 17) % 5);
    return bytes;
}

// zlib's own gzip file reader, independent of gunzip.
QByteArray readWithZlib(const QString& path)
{
    gzFile file = gzopen(QFile::encodeName(path).constData(), "rb");
    if (!file)
        return QByteArray();
    QByteArray out;
    char buffer[4096];
    int read = 0;
    // gzread returns 0 at the end of the data and a negative number on error; both end the loop.
    while ((read = gzread(file, buffer, sizeof buffer)) > 0)
        out.append(buffer, read);
    gzclose(file);
    return out;
}

struct Sample
{
    const char* name;
    QByteArray data;
};

std::vector<Sample> samples()
{
    return {
        {"empty", QByteArray("")},
        {"one byte", QByteArray("x")},
        {"text", QByteArray("The quick brown fox jumps over the lazy dog.")},
        {"zeros", QByteArray(100000, '\0')},
        {"patterned", patterned(70000, 7)},
    };
}

TEST(Gzip, RoundTripsAtEveryLevel)
{
    for (const Sample& sample : samples()) {
        // Level -1 is zlib's default, 0 stores without compressing and 9 packs tightest.
        for (int level = -1; level <= 9; ++level) {
            SCOPED_TRACE(std::string(sample.name) + " level " + std::to_string(level));
            const QByteArray packed = gzip(sample.data, level);
            ASSERT_FALSE(packed.isNull());
            // Two bytes of gzip magic, then 8 for the deflate method.
            EXPECT_EQ(packed.left(3), QByteArray("\x1f\x8b\x08", 3));
            const QByteArray unpacked = gunzip(packed);
            EXPECT_FALSE(unpacked.isNull());
            EXPECT_EQ(unpacked, sample.data);
        }
    }
}

TEST(Gzip, InvalidLevelFails)
{
    EXPECT_TRUE(gzip("data", 10).isNull());
    EXPECT_TRUE(gzip("data", -2).isNull());
}

TEST(Gzip, InteroperatesWithZlibFiles)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const Sample& sample : samples()) {
        SCOPED_TRACE(sample.name);

        const QString ours = dir.filePath(QStringLiteral("ours.gz"));
        QFile file(ours);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(gzip(sample.data, 9));
        // Closing flushes QFile's buffer, which must happen before zlib opens the same path.
        file.close();
        EXPECT_EQ(readWithZlib(ours), sample.data);

        const QString theirs = dir.filePath(QStringLiteral("theirs.gz"));
        gzFile out = gzopen(QFile::encodeName(theirs).constData(), "wb9");
        ASSERT_NE(out, nullptr);
        if (!sample.data.isEmpty()) {
            ASSERT_EQ(gzwrite(out, sample.data.constData(), unsigned(sample.data.size())),
                      sample.data.size());
        }
        // gzclose writes the remaining compressed data and the trailer, so the file is complete
        // only after it.
        gzclose(out);
        QFile in(theirs);
        ASSERT_TRUE(in.open(QIODevice::ReadOnly));
        EXPECT_EQ(gunzip(in.readAll()), sample.data);
    }
}

TEST(Gunzip, RejectsMalformedInput)
{
    const QByteArray member = gzip(patterned(5000, 3), 6);
    QByteArray badCrc = member;
    // A gzip member ends in eight bytes, the CRC-32 and then the content length, both
    // little-endian. This flips the lowest bit of the CRC.
    badCrc[badCrc.size() - 8] = char(badCrc[badCrc.size() - 8] ^ 1);
    QByteArray shortLength = member;
    // The length 5000 is 0x1388, so its low byte drops from 0x88 to 0x87 and the trailer claims
    // 4999.
    shortLength[shortLength.size() - 4] = char(shortLength[shortLength.size() - 4] - 1);
    // A trailer that claims almost 4 GiB must not be believed.
    QByteArray hugeLength = member;
    hugeLength.replace(hugeLength.size() - 4, 4, QByteArray("\xf0\xff\xff\xff", 4));
    QByteArray zlibWrapped(compressBound(100), Qt::Uninitialized);
    uLongf zlibSize = uLongf(zlibWrapped.size());
    // zlibSize goes in as the room available and comes back as the bytes written, hence the resize
    // afterwards.
    compress(reinterpret_cast<Bytef*>(zlibWrapped.data()), &zlibSize,
             reinterpret_cast<const Bytef*>(member.constData()), 100);
    zlibWrapped.resize(qsizetype(zlibSize));

    // Seventeen bytes is one less than a ten-byte header and an eight-byte trailer need. The zlib
    // wrapper holds valid deflate data, but in a different envelope.
    const Sample rows[] = {
        {"null", QByteArray()},
        {"ten bytes", QByteArray(10, '\x1f')},
        {"seventeen bytes", member.left(17)},
        {"truncated trailer", member.left(member.size() - 1)},
        {"truncated body", member.left(member.size() / 2)},
        {"wrong crc", badCrc},
        {"trailer length too small", shortLength},
        {"trailer length huge", hugeLength},
        {"zlib wrapper", zlibWrapped},
        {"plain text", QByteArray("this is not gzip data at all, only words")},
    };
    for (const Sample& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(gunzip(row.data).isNull());
    }
}

TEST(Gunzip, EmptyContentIsNotFailure)
{
    const QByteArray unpacked = gunzip(gzip(QByteArray(""), 9));
    EXPECT_FALSE(unpacked.isNull());
    EXPECT_TRUE(unpacked.isEmpty());
}

TEST(Gunzip, SurvivesRandomTruncatedAndFlippedBytes)
{
    std::mt19937 engine(20240611);
    const QByteArray original = patterned(3000, 11);
    const QByteArray member = gzip(original, 9);
    ASSERT_FALSE(member.isNull());

    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(round);
        QByteArray random(int(engine() % 300), Qt::Uninitialized);
        for (char& byte : random)
            byte = char(engine());
        // Even rounds get a valid start, so that the noise is also tried beyond the check of the
        // first three bytes.
        if (round % 2 == 0 && random.size() >= 3)
            random.replace(0, 3, QByteArray("\x1f\x8b\x08", 3));
        EXPECT_TRUE(gunzip(random).isNull());

        // The remainder is below the member's size, so at least one byte is always cut off.
        const QByteArray cut = member.left(qsizetype(engine() % member.size()));
        EXPECT_TRUE(gunzip(cut).isNull());

        // A flipped bit is either caught or lands in a header field that does not change the content.
        QByteArray flipped = member;
        const qsizetype at = qsizetype(engine() % flipped.size());
        flipped[at] = char(flipped[at] ^ (1 << (engine() % 8)));
        const QByteArray result = gunzip(flipped);
        EXPECT_TRUE(result.isNull() || result == original) << "flipped byte " << at;
    }
}

} // namespace
