/*
 * Tests the byte helpers against hand-written tables and by undoing their work. twistBytes is
 * compared with fixed results, while encrypted output is solved back through a key chosen to be
 * easy to invert. The clearing helpers must leave their argument null and yet not disturb another
 * Qt object that shares the same buffer.
 */
#include "core/VnByteHelpers.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

namespace {

// Takes ints so that 128 or 255 can stand in braces without a narrowing error where char is
// signed; the cast keeps the low eight bits.
QByteArray bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (const int value : values)
        out.append(char(value));
    return out;
}

TEST(TwistBytes, Cycles)
{
    struct Row
    {
        const char* name;
        QByteArray data;
        int a, b, start;
        QByteArray expected;
    };
    // Along the cycle from start, position i receives the byte at (a * i + b) modulo the size. In
    // the doubling row 1 takes from 2, 2 from 4, 4 from 3 and 3 from 1, giving 0 2 4 1 3; position
    // 0 is outside that cycle and stays.
    const Row rows[] = {
        {"rotate left by one", bytes({0, 1, 2, 3, 4}), 1, 1, 0, bytes({1, 2, 3, 4, 0})},
        {"doubling cycle", bytes({0, 1, 2, 3, 4}), 2, 0, 1, bytes({0, 2, 4, 1, 3})},
        {"start is a fixed point", bytes({0, 1, 2, 3, 4}), 2, 0, 0, bytes({0, 1, 2, 3, 4})},
        {"negative multiplier", bytes({0, 1, 2, 3, 4}), -1, 0, 1, bytes({0, 4, 2, 3, 1})},
        {"large operands", bytes({0, 1, 2, 3, 4}), 2000000001, 2000000001, 0, bytes({1, 2, 3, 4, 0})},
        {"single byte", bytes({9}), 3, 5, 0, bytes({9})},
        // The cycle from 0 runs into 3 -> 3 and never returns: left alone instead of looping forever.
        {"not a permutation", bytes({0, 1, 2, 3}), 2, 1, 0, bytes({0, 1, 2, 3})},
        {"zero multiplier", bytes({0, 1, 2, 3}), 0, 2, 1, bytes({0, 1, 2, 3})},
        {"start past the end", bytes({0, 1, 2}), 1, 1, 3, bytes({0, 1, 2})},
        {"negative start", bytes({0, 1, 2}), 1, 1, -1, bytes({0, 1, 2})},
        {"empty", QByteArray(), 1, 1, 0, QByteArray()},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray data = row.data;
        twistBytes(data, row.a, row.b, row.start);
        EXPECT_EQ(data, row.expected);
    }
}

// An upper unitriangular key is invertible modulo 256, so the blocks can be solved back to the
// marker, the data and the filler.
TEST(EncryptHillCipher, LengthsAndRecoverableContent)
{
    QByteArray key(25, '\0');
    for (int row = 0; row < 5; ++row)
        for (int column = row; column < 5; ++column)
            key[5 * row + column] = char(row == column ? 1 : 3 * row + 7 * column + 1);

    struct Row
    {
        const char* name;
        QByteArray data;
        int length;
    };
    // Marker and data are filled up to a multiple of four, and every four bytes become five:
    // "abcd" counts 5 with its marker, is filled to 8 and comes out as 10.
    const Row rows[] = {
        {"empty", QByteArray(), 5}, {"three", "abc", 5},       {"four", "abcd", 10},
        {"seven", "abcdefg", 10},   {"eight", "abcdefgh", 15}, {"binary", bytes({0, 255, 128, 1, 2}), 10},
    };
    std::srand(5);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray out = encryptHillCipher(row.data, key);
        ASSERT_EQ(out.size(), row.length);

        QByteArray message;
        for (int block = 0; block < out.size(); block += 5) {
            unsigned char v[5];
            for (int k = 0; k < 5; ++k) {
                // Forward substitution: the key is zero below its diagonal and one on it, so byte
                // k depends on v[0] to v[k] alone. Unsigned wrap-around keeps the residue modulo
                // 256.
                unsigned value = static_cast<unsigned char>(out[block + k]);
                for (int m = 0; m < k; ++m)
                    value -= unsigned(v[m]) * static_cast<unsigned char>(key[5 * m + k]);
                v[k] = static_cast<unsigned char>(value);
            }
            message.append(reinterpret_cast<const char*>(v), 4);
        }
        EXPECT_EQ(static_cast<unsigned char>(message[0]), 15 - row.data.size() % 4);
        EXPECT_EQ(message.mid(1, row.data.size()), row.data);
    }
}

TEST(EncryptHillCipher, ShortKeyFails)
{
    EXPECT_TRUE(encryptHillCipher("abcd", QByteArray(24, '\1')).isNull());
    EXPECT_TRUE(encryptHillCipher("abcd", QByteArray()).isNull());
}

TEST(SecureClear, StringLeavesNullAndSparesSharedCopy)
{
    QString secret = QStringLiteral("hunter2!");
    // The copy shares the literal's characters, so wiping them in place would show up in it.
    const QString copy = secret;
    secureClearString(secret);
    EXPECT_TRUE(secret.isNull());
    EXPECT_EQ(copy, QStringLiteral("hunter2!"));

    QString five = QStringLiteral("abcde");
    secureClearString(five);
    EXPECT_TRUE(five.isNull());
    QString empty;
    secureClearString(empty);
    EXPECT_TRUE(empty.isNull());
}

TEST(SecureClear, DataLeavesNullAndSparesSharedCopy)
{
    QByteArray secret("token-123");
    const QByteArray copy = secret;
    secureClearData(secret);
    EXPECT_TRUE(secret.isNull());
    EXPECT_EQ(copy, QByteArray("token-123"));
}

TEST(DumpByteArray, AcceptsAnyBytes)
{
    dumpByteArray(QByteArray());
    // 0xFF is negative where char is signed; the test passes if both calls simply return.
    dumpByteArray(QByteArray(100, '\xff'));
}

} // namespace
