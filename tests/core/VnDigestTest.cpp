/*
 * Checks SHA-256, CRC-16 and Adler-32 results against independent sources: fixed vectors, Qt's
 * SHA-256, zlib's Adler-32 and a bit-by-bit CRC kept in the test. The file check comes last and
 * leans on the CRC tests, since its large file takes the expected value from crc16X25 over the
 * same bytes in memory. Tables of rows drive the fixed cases, and SCOPED_TRACE names the row or
 * length that failed.
 */
#include "core/VnDigest.h"

#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QTemporaryDir>

#include <gtest/gtest.h>

#include <zlib.h>

#include <cstdint>

namespace {

TEST(VnSha256, StandardVectors)
{
    struct Row
    {
        const char* name;
        QByteArray message;
        const char* digest;
    };
    // 448 bits are 56 bytes: with the 0x80 byte and the eight-byte length that makes 65, one more
    // than a block, so the padding spills into a second block. The million bytes fill exactly
    // 15625 blocks of 64, which leaves the padding a block of its own.
    const Row rows[] = {
        {"empty", QByteArray(), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {"abc", "abc", "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"},
        {"448 bits", "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq",
         "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1"},
        {"896 bits",
         "abcdefghbcdefghicdefghijdefghijkefghijklfghijklmghijklmnhijklmnoijklmnopjklmnopqklmnopqrlmnopqrsmno"
         "pq"
         "rstnopqrstu",
         "cf5b16a778af8380036ce59e7b0492370b249b11e8f07a51afac45037afee9d1"},
        {"a million a", QByteArray(1000000, 'a'),
         "cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray digest = vnSha256(row.message);
        EXPECT_EQ(digest.size(), 32);
        // toHex writes lower-case digits, so the table has to use them too.
        EXPECT_EQ(digest.toHex(), QByteArray(row.digest));
    }
}

// Every tail length around the one- and two-block padding limits, against Qt's own implementation.
TEST(VnSha256, AgreesWithQtAcrossPaddingBoundaries)
{
    QByteArray message;
    for (int length = 0; length <= 200; ++length) {
        SCOPED_TRACE(length);
        EXPECT_EQ(vnSha256(message), QCryptographicHash::hash(message, QCryptographicHash::Sha256));
        // Appending after the comparison keeps message.size() equal to length, so the first round
        // hashes empty input.
        message.append(char(length * 37 + 11));
    }
}

TEST(Crc16X25, CheckValues)
{
    struct Row
    {
        const char* name;
        QByteArray data;
        unsigned short crc;
    };
    // Empty data gives 0 because the final XOR with 0xFFFF undoes the start value 0xFFFF.
    const Row rows[] = {
        {"standard check", "123456789", 0x906E},
        {"empty", QByteArray(), 0x0000},
        {"one zero byte", QByteArray(1, '\0'), 0xF078},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(crc16X25(row.data), row.crc);
    }
}

// The register taken eight bytes at a time must agree with the bit-by-bit definition at every length and
// alignment, whatever the bytes.
TEST(Crc16X25, AgreesWithTheBitwiseDefinition)
{
    const auto bitwise = [](QByteArrayView data) {
        std::uint16_t crc = 0xFFFF;
        for (const char byte : data) {
            // Without the cast a negative char would sign-extend and flip the upper half of the
            // register as well.
            crc ^= static_cast<unsigned char>(byte);
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc & 1) ? std::uint16_t((crc >> 1) ^ 0x8408) : std::uint16_t(crc >> 1);
        }
        return static_cast<unsigned short>(crc ^ 0xFFFF);
    };
    QByteArray bytes;
    for (int i = 0; i < 300; ++i)
        bytes.append(static_cast<char>((i * 151 + 7) ^ (i >> 3)));
    for (qsizetype start = 0; start < 9; ++start) {
        // Lengths run from 0 to 40 one by one, then 77, 114 and so on. As 37 leaves 5 modulo 8,
        // the long lengths also vary the tail left after groups of eight.
        for (qsizetype length = 0; length + start <= bytes.size(); length += (length < 40 ? 1 : 37)) {
            SCOPED_TRACE(testing::Message() << "from " << start << ", " << length << " bytes");
            // The view shares the buffer, so start really shifts the address that is read.
            const QByteArrayView piece(bytes.constData() + start, length);
            ASSERT_EQ(crc16X25(piece), bitwise(piece));
        }
    }
}

// zlib's result for every length about a row and a block of the vectorised sums, with bytes of 255 where
// the sums come nearest to overflowing.
TEST(VnAdler32, AgreesWithZlib)
{
    QByteArray mixed(3 * 32768 + 100, Qt::Uninitialized);
    for (qsizetype i = 0; i < mixed.size(); ++i)
        mixed[i] = static_cast<char>((i * 2654435761u) >> 13);
    QByteArray full(mixed.size(), char(0xFF));
    const QByteArray big(5 * 1024 * 1024 + 3, char(0xFF));
    // 5552 is the longest run zlib sums before it must reduce. The last entry equals the buffer
    // size; a longer one would read past the end.
    const qsizetype lengths[] = {
        0, 1, 2, 31, 32, 33, 63, 64, 5552, 5553, 32767, 32768, 32769, 65536 + 31, 3 * 32768 + 100};
    for (const QByteArray* bytes : {&mixed, &full}) {
        for (const qsizetype length : lengths) {
            SCOPED_TRACE(testing::Message() << length << " bytes of " << (bytes == &full ? "255" : "mixed"));
            const QByteArrayView piece(bytes->constData(), length);
            EXPECT_EQ(vnAdler32(piece),
                      adler32_z(1, reinterpret_cast<const Bytef*>(piece.data()), size_t(piece.size())));
        }
    }
    EXPECT_EQ(vnAdler32(big),
              adler32_z(1, reinterpret_cast<const Bytef*>(big.constData()), size_t(big.size())));
}

TEST(VerifyChecksum, Files)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The QFile is closed when the lambda returns, so the bytes are on disk before verifyChecksum
    // opens the path. EXPECT is used because ASSERT would return without a value from a lambda
    // that yields a QString.
    const auto write = [&](const QString& name, const QByteArray& bytes) {
        QFile file(dir.filePath(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    };
    const QString empty = write(QStringLiteral("empty"), QByteArray());
    const QString check = write(QStringLiteral("check"), "123456789");
    // Larger than one read chunk, so the running value carries across chunks.
    QByteArray bigBytes(200000, '\0');
    for (int i = 0; i < bigBytes.size(); ++i)
        bigBytes[i] = char(i * 7);
    const QString big = write(QStringLiteral("big"), bigBytes);

    struct Row
    {
        const char* name;
        QString path;
        unsigned short crc;
        bool expected;
    };
    // The last two rows pass 0, the CRC of no data, so a failed read treated as an empty file
    // would show up as a wrong match.
    const Row rows[] = {
        {"empty file, crc 0", empty, 0, true},
        {"empty file, other crc", empty, 0xFFFF, false},
        {"check string", check, 0x906E, true},
        {"check string, wrong crc", check, 0x906F, false},
        {"chunked file", big, crc16X25(bigBytes), true},
        {"missing file", dir.filePath(QStringLiteral("missing")), 0, false},
        {"directory", dir.path(), 0, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(verifyChecksum(row.path, row.crc), row.expected);
    }
}

} // namespace
