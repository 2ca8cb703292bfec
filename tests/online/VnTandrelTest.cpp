/*
 * Checks signing and scrambling for the online service, from the building blocks (SHA-256, HMAC,
 * base64url, byte twist) up to the service's keyed hash and the scrambler. The keyed hash is
 * compared with vnTestServiceHmac, which recomputes it from the same test keys. The fixture writes
 * a full set of keys before each test and clears the settings afterwards, so a test may spoil a
 * key without affecting the next.
 */
#include "online/VnTandrel.h"
#include "online/OnlineAssignmentTestSupport.h"

#include "document/VnTestSettings.h"
#include "network/VnTestService.h"

#include <gtest/gtest.h>

#include <QtCore/QMessageAuthenticationCode>

namespace {

QByteArray hex(const char* text)
{
    return QByteArray::fromHex(QByteArray(text));
}

class TandrelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        vnClearTestSettings();
        vnWriteTestServiceKeys();
    }
    void TearDown() override { vnClearTestSettings(); }
};

} // namespace

TEST_F(TandrelTest, DigestsMatchThePublishedVectors)
{
    EXPECT_EQ(tandrelSha256("abc").toHex(),
              QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad"));
    EXPECT_EQ(tandrelSha256(QByteArray()).toHex(),
              QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"));

    struct Row
    {
        const char* name;
        QByteArray key;
        QByteArray message;
        const char* expected;
    };
    // The 20-byte and 4-byte keys are padded to the 64-byte block, while the 131-byte key is
    // hashed first, so both ways of preparing a key are covered.
    const Row rows[] = {
        {"case 1", QByteArray(20, '\x0b'), "Hi There",
         "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {"case 2", "Jefe", "what do ya want for nothing?",
         "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
        {"case 6, key longer than a block", QByteArray(131, '\xaa'),
         "Test Using Larger Than Block-Size Key - Hash Key First",
         "60e431591ee0b67f0d8a26aacbf5b77f8e0bc6213728c5140546040f0ee37f54"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(tandrelHmacSha256(row.key, row.message), hex(row.expected));
    }
}

TEST_F(TandrelTest, Base64UrlUsesTheUrlAlphabetWithoutPadding)
{
    // These bytes split into the six-bit values 62, 63, 62, 63, the two digits where the URL
    // alphabet has - and _ instead of + and /.
    EXPECT_EQ(tandrelBase64Url(hex("fbffbf")), QStringLiteral("-_-_"));
    EXPECT_EQ(tandrelBase64Url(hex("00")), QStringLiteral("AA"));
    EXPECT_EQ(tandrelFromBase64Url(QStringLiteral("AA")), hex("00"));
    EXPECT_EQ(tandrelFromBase64Url(QStringLiteral("AA==")), hex("00"));
    EXPECT_EQ(tandrelFromBase64Url(QStringLiteral("-_-_")), hex("fbffbf"));
}

TEST_F(TandrelTest, TwistMovesTheCycleOfPositionZero)
{
    struct Row
    {
        const char* name;
        int step;
        int offset;
        const char* expected;
    };
    // Position i takes the byte at (step * i + offset) modulo the length, but only along the cycle
    // through position 0. With step 2 and offset 1, 0 takes from 1, 1 from 3, 3 from 2 and 2 from
    // 0, giving BDACE. With offset 5, position 0 takes from itself and nothing moves, where a full
    // permutation would give ACEBD.
    const Row rows[] = {
        {"step 2, offset 1", 2, 1, "BDACE"},
        {"offset a multiple of the length", 2, 5, "ABCDE"},
        {"negative offset", 1, -1, "EABCD"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray bytes("ABCDE");
        tandrelTwistBytes(bytes, row.step, row.offset);
        EXPECT_EQ(bytes, QByteArray(row.expected));
    }
}

TEST_F(TandrelTest, ScrambleGivesTenDigitsPerStartedBlock)
{
    struct Row
    {
        const char* text;
        int digits;
    };
    // The sizes fit 10 * (length / 4 + 1) in whole numbers: 4 characters give 20, 8 and 9 both
    // give 30, and an empty text still gives 10.
    for (const Row& row : {Row{"", 10}, Row{"abcd", 20}, Row{"abcdefgh", 30}, Row{"abcdefghi", 30}}) {
        SCOPED_TRACE(row.text);
        const QString scrambled = tandrelScramble(QString::fromLatin1(row.text));
        EXPECT_EQ(scrambled.size(), row.digits);
        EXPECT_EQ(scrambled, scrambled.toLower());
    }
    // Fresh random filler each time.
    const QString text = QStringLiteral("teacher@example.org");
    // Several tries, so that two equal results by chance do not fail the test.
    bool differs = false;
    for (int attempt = 0; attempt < 5 && !differs; ++attempt)
        differs = tandrelScramble(text) != tandrelScramble(text);
    EXPECT_TRUE(differs);
}

TEST_F(TandrelTest, ServiceHmacMatchesItsRecomputation)
{
    const QByteArray data("{\"AppInfo\":{}}");
    const QByteArray expected = vnTestServiceHmac(data);

    EXPECT_EQ(tandrelHmac(data), expected);
    EXPECT_EQ(tandrelHmac(data), tandrelHmac(data));
    // An HMAC under the raw key, without the twists and the appended key bytes, must not pass for
    // the service's hash.
    EXPECT_NE(tandrelHmac(data), tandrelHmacSha256(vnTestKeyX(), data));
}

TEST_F(TandrelTest, MissingOrUnsafeKeyMaterialSignsAndScramblesNothing)
{
    struct Row
    {
        const char* name;
        const char* key;
        const char* value;
    };
    // 74 is 2 * 37, so over 37 bytes that step would make every position read from the same place.
    // Offset 31 plus the 7 bytes of the slice reaches 38, one more than 37.
    const Row rows[] = {
        {"no key block", "OvreltKeyX", ""},
        {"short key block", "OvreltKeyY", "0011"},
        {"a step that is a multiple of 37", "OvreltTwists", "74,3,11,7,19,2"},
        {"five numbers", "OvreltTwists", "5,3,11,7,19"},
        {"slice past the end", "OvreltSliceOffset", "31"},
        {"scrambler key not hexadecimal", "OvreltScrambleKey", "zz"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Writing the full set again undoes the previous row's damage, so exactly one setting is
        // bad in each pass.
        vnWriteTestServiceKeys();
        vnWriteServiceConfig(QString::fromLatin1(row.key), QString::fromLatin1(row.value));
        MTandrelKeys keys;
        QString problem;
        EXPECT_FALSE(MTandrelKeys::load(keys, &problem));
        EXPECT_FALSE(problem.isEmpty());
        // One bad setting blocks both functions, even the one that would not use it, and an empty
        // result is how they report it.
        EXPECT_TRUE(tandrelHmac("data").isEmpty());
        EXPECT_TRUE(tandrelScramble(QStringLiteral("secret")).isEmpty());
    }
}
