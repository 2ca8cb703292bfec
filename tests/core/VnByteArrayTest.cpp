/*
 * Checks the compressed container behind vn::ByteArray and the sharing of bytes between vn::Buffer
 * copies. Data packed by either of two writers must be expanded by either of two readers. Null is
 * the sign of failure and has to stay distinct from a valid empty result, so the tests look at
 * isNull and isEmpty separately.
 */
#include "core/VnByteArray.h"
#include "core/VnBuffer.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using vn::ByteArray;

// The values repeat every 13 bytes, so the sample compresses well.
QByteArray sample()
{
    QByteArray bytes;
    for (int i = 0; i < 5000; ++i)
        bytes.append(static_cast<char>((i * 7) % 13));
    return bytes;
}

TEST(VnByteArray, NullIsDistinctFromEmpty)
{
    EXPECT_TRUE(ByteArray().isNull());
    EXPECT_FALSE(ByteArray(QByteArray()).isNull());
    EXPECT_TRUE(ByteArray(QByteArray()).isEmpty());
}

TEST(VnByteArray, EitherWriterIsReadByEitherReader)
{
    const ByteArray input(sample());
    for (int level : {-1, 0, 1, 9}) {
        SCOPED_TRACE(level);
        const ByteArray fromQt = ByteArray::compress(input, level);
        const ByteArray fromZlib = ByteArray::compressZlib(input, level);
        ASSERT_FALSE(fromQt.isNull());
        ASSERT_FALSE(fromZlib.isNull());
        // The container starts with the unpacked length in four bytes, highest first: 5000 is
        // 0x1388.
        EXPECT_EQ(fromZlib.bytes().left(4).toHex(), QByteArray("00001388"));
        for (const ByteArray& packed : {fromQt, fromZlib}) {
            EXPECT_EQ(ByteArray::uncompress(packed).bytes(), input.bytes());
            EXPECT_EQ(ByteArray::uncompressZlib(packed).bytes(), input.bytes());
        }
    }
    // Even a null input packs to a real container, which expands to empty and not to null.
    const ByteArray emptyPacked = ByteArray::compress(ByteArray(), -1);
    EXPECT_FALSE(emptyPacked.isNull());
    const ByteArray emptyBack = ByteArray::uncompressZlib(emptyPacked);
    EXPECT_FALSE(emptyBack.isNull());
    EXPECT_TRUE(emptyBack.isEmpty());
}

TEST(VnByteArray, DamagedContainersExpandToNull)
{
    const QByteArray packed = ByteArray::compressZlib(ByteArray(sample()), 9).bytes();
    const qsizetype stream = packed.size() - 4;
    QByteArray tooLong = packed;
    // Deflate expands by about 1032 to 1 at most, so a length of 1033 times the stream cannot be
    // true and must be refused.
    const quint32 claimed = static_cast<quint32>(1033 * stream);
    tooLong[0] = static_cast<char>(claimed >> 24);
    tooLong[1] = static_cast<char>(claimed >> 16);
    tooLong[2] = static_cast<char>(claimed >> 8);
    tooLong[3] = static_cast<char>(claimed);
    QByteArray topBit = packed;
    topBit[0] = static_cast<char>(0x80);
    QByteArray corrupt = packed;
    // Byte 6 follows the four length bytes and the two-byte zlib header, so the damage lies in the
    // compressed data itself.
    corrupt[6] = static_cast<char>(corrupt[6] ^ 0x55);
    const struct
    {
        const char* name;
        QByteArray bytes;
    } rows[] = {
        {"three bytes", QByteArray("\0\0\1", 3)},
        {"top bit of the length", topBit},
        {"length 1033 times the stream", tooLong},
        {"cut short", packed.left(packed.size() / 2)},
        {"corrupt stream", corrupt},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_TRUE(ByteArray::uncompressZlib(ByteArray(row.bytes)).isNull());
        EXPECT_TRUE(ByteArray::uncompress(ByteArray(row.bytes)).isNull());
    }
    // Four zero bytes are a complete container of length 0, unlike the three bytes above, which
    // are too short to hold a length.
    const ByteArray zero = ByteArray::uncompressZlib(ByteArray(QByteArray(4, '\0')));
    EXPECT_FALSE(zero.isNull());
    EXPECT_TRUE(zero.isEmpty());
}

TEST(VnBuffer, CopiesShareTheBytesUntilOneChanges)
{
    vn::Buffer original(QByteArray("abc"));
    std::unique_ptr<vn::Buffer> copy(copyBuffer(&original));
    ASSERT_NE(copy, nullptr);
    // Equal pointers show that no bytes were copied; the change that follows must not reach the
    // original.
    EXPECT_EQ(copy->constData(), original.constData());
    copy->setBytes(QByteArray("xyz"));
    EXPECT_EQ(original.bytes(), QByteArray("abc"));
    EXPECT_EQ(copyBuffer(nullptr), nullptr);
}

} // namespace
