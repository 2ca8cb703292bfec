/*
 * Checks the codes made by computeVNHash: their shape, how they depend on the input bytes, the
 * digest beneath them and the set-up without which none is made. The CheckHashTest cases share a
 * fixture that writes a valid alphabet and pair of constants to the service settings. Some of them
 * overwrite those settings in mid-test, so the hash functions have to follow the settings as they
 * stand at the call. The byte order helpers are tested last, without the fixture.
 */
#include "network/VnByteOrder.h"
#include "network/VnCheckHash.h"

#include "document/VnTestSettings.h"
#include "network/VnTestService.h"

#include <gtest/gtest.h>

#include <QtCore/QByteArray>
#include <QtCore/QCryptographicHash>
#include <QtCore/QFile>
#include <QtCore/QSet>
#include <QtCore/QTemporaryDir>

namespace {

const char* const kCheckHashTestAlphabet = "7K3QZ9M2XBRT5VWC8YHN4DPF6GJLS0E";

class CheckHashTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Clearing comes before writing, so a value left by an earlier test cannot reach this one.
        vnClearTestSettings();
        vnWriteServiceConfig(QStringLiteral("CheckCodeAlphabet"), QLatin1String(kCheckHashTestAlphabet));
        vnWriteServiceConfig(QStringLiteral("CheckCodeConstants"), QStringLiteral("5:1b2d3f41,60:9e8d7c6b"));
    }
    void TearDown() override { vnClearTestSettings(); }
};

// A code has 21 characters: "1-", then four groups of four from the alphabet with dashes at 6, 11
// and 16 (2 + 16 + 3 = 21). The length is tested first, which keeps the indexing below inside the
// string.
bool checkHashLooksRight(const CString& code)
{
    if (code.GetLength() != 21 || !code.BeginsWith("1-"))
        return false;
    for (int i = 2; i < 21; ++i) {
        const bool dash = i == 6 || i == 11 || i == 16;
        if (dash ? code[i] != '-' : !isVNHashChar(code[i]))
            return false;
    }
    return true;
}

} // namespace

TEST_F(CheckHashTest, CodesHaveTheirShapeAndFollowEveryByte)
{
    QSet<QString> codes;
    // SHA-256 padding adds at least nine bytes to fill 64-byte blocks: 55 bytes still fit one
    // block (55 + 9 = 64), 56 need a second. 119 and 120 meet the same edge one block later.
    for (int length : {0, 1, 55, 56, 63, 64, 65, 119, 120, 1000}) {
        SCOPED_TRACE(length);
        const QByteArray bytes(length, 'a');
        const CString code = computeVNHash(bytes.constData(), length);
        EXPECT_TRUE(checkHashLooksRight(code)) << static_cast<const char*>(code);
        codes.insert(QString(code));
        EXPECT_EQ(QString(code), QString(computeVNHash(bytes.constData(), length))) << "not repeatable";
    }
    EXPECT_EQ(codes.size(), 10) << "the padding boundaries must give distinct codes";

    const CString text("https://example.org/picture.png");
    CString changed(text);
    changed.SetAt(8, 'f');
    EXPECT_NE(QString(computeVNHash(text)), QString(computeVNHash(changed)));
    EXPECT_EQ(QString(computeVNHash(text)),
              QString(computeVNHash(static_cast<const void*>(static_cast<const char*>(text)), text.GetLength())));
}

TEST_F(CheckHashTest, WithTheStandardConstantsTheDigestIsSha256)
{
    // Putting two standard constants back makes the digest plain SHA-256, which checks padding and rounds.
    vnWriteServiceConfig(QStringLiteral("CheckCodeConstants"), QStringLiteral("5:59f111f1,60:90befffa"));
    for (int length : {0, 3, 55, 56, 63, 64, 200}) {
        SCOPED_TRACE(length);
        const QByteArray bytes(length, 'q');
        const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
        CString expected("1-");
        // formatVNHashOutput turns the raw digest into the groups without the "1-", which is why
        // the prefix is put in front by hand.
        expected += formatVNHashOutput(reinterpret_cast<const unsigned char*>(digest.constData()));
        EXPECT_EQ(QString(computeVNHash(bytes.constData(), length)), QString(expected));
    }
    vnWriteServiceConfig(QStringLiteral("CheckCodeConstants"), QStringLiteral("5:1b2d3f41,60:9e8d7c6b"));
    const QByteArray digest = QCryptographicHash::hash("abc", QCryptographicHash::Sha256);
    CString plain("1-");
    plain += formatVNHashOutput(reinterpret_cast<const unsigned char*>(digest.constData()));
    EXPECT_NE(QString(computeVNHash("abc", 3)), QString(plain)) << "our own constants must change the code";
}

TEST_F(CheckHashTest, AlphabetLookups)
{
    EXPECT_EQ(getVNHashOutputChar(0), '7');
    EXPECT_EQ(getVNHashOutputChar(30), 'E');
    EXPECT_EQ(getVNHashOutputChar(31), '?');
    EXPECT_EQ(getVNHashOutputChar(-1), '?');
    EXPECT_EQ(getVNHashOutputCharValue('K'), 1);
    // Lookup of a value ignores case, while isVNHashChar accepts capitals only.
    EXPECT_EQ(getVNHashOutputCharValue('k'), 1);
    EXPECT_FALSE(isVNHashChar('k'));
    EXPECT_TRUE(isVNHashChar('K'));
    EXPECT_FALSE(isVNHashChar('-'));
    // A dash gives 0, the same as '7', so the value alone does not tell a separator from the first
    // character. A character outside the alphabet gives -10000.
    EXPECT_EQ(getVNHashOutputCharValue('-'), 0);
    EXPECT_EQ(getVNHashOutputCharValue('1'), -10000);
    for (int i = 0; i < 31; ++i)
        EXPECT_EQ(getVNHashOutputCharValue(getVNHashOutputChar(i)), i);
}

TEST_F(CheckHashTest, WithoutTheSharedSetupNoCodeIsMade)
{
    struct Row
    {
        const char* name;
        const char* alphabet;
        const char* constants;
    };
    // A row spoils one setting and leaves the other valid, so an empty code can be put down to
    // that one fault. The short alphabet has 30 characters instead of 31, and 64 is one past the
    // last round index, 63.
    const Row rows[] = {
        {"no alphabet", "", "5:1b2d3f41,60:9e8d7c6b"},
        {"short alphabet", "7K3QZ9M2XBRT5VWC8YHN4DPF6GJLS0", "5:1b2d3f41,60:9e8d7c6b"},
        {"repeated character", "7K3QZ9M2XBRT5VWC8YHN4DPF6GJLS07", "5:1b2d3f41,60:9e8d7c6b"},
        {"lower case", "7k3QZ9M2XBRT5VWC8YHN4DPF6GJLS0E", "5:1b2d3f41,60:9e8d7c6b"},
        {"no constants", kCheckHashTestAlphabet, ""},
        {"one constant", kCheckHashTestAlphabet, "5:1b2d3f41"},
        {"same index twice", kCheckHashTestAlphabet, "5:1b2d3f41,5:9e8d7c6b"},
        {"index out of range", kCheckHashTestAlphabet, "5:1b2d3f41,64:9e8d7c6b"},
        {"not hexadecimal", kCheckHashTestAlphabet, "5:1b2d3f4g,60:9e8d7c6b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        vnWriteServiceConfig(QStringLiteral("CheckCodeAlphabet"), QLatin1String(row.alphabet));
        vnWriteServiceConfig(QStringLiteral("CheckCodeConstants"), QLatin1String(row.constants));
        EXPECT_TRUE(computeVNHash(CString("abc")).IsEmpty());
    }
}

TEST_F(CheckHashTest, FileCodes)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("data.bin"));
    EXPECT_TRUE(computeVNHashOfFile(CString(path)).IsEmpty()) << "missing file";
    QFile file(path);
    // Opening for writing creates the file with no bytes in it. Such a file gets no code, although
    // computeVNHash gives a full one for a length of 0.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_TRUE(computeVNHashOfFile(CString(path)).IsEmpty()) << "empty file";
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("hello world");
    // Closing flushes the text to disk before computeVNHashOfFile opens the file by its path.
    file.close();
    EXPECT_EQ(QString(computeVNHashOfFile(CString(path))), QString(computeVNHash(CString("hello world"))));
}

TEST(ByteOrder, HelpersAgreeWithEachOther)
{
    EXPECT_FALSE(systemIsBigEndian());
    EXPECT_EQ(reverseByteOrder(std::uint32_t(0x11223344u)), 0x44332211u);
    EXPECT_EQ(reverseByteOrder(std::uint64_t(0x1122334455667788ull)), 0x8877665544332211ull);
    EXPECT_EQ(convertBigEndianToSystem(convertSystemToBigEndian(std::uint32_t(0xA1B2C3D4u))), 0xA1B2C3D4u);
    unsigned char b[8];
    splitIntoBytes(std::uint32_t(0x01020304u), b[0], b[1], b[2], b[3]);
    EXPECT_EQ(b[0], 1);
    EXPECT_EQ(b[3], 4);
    const std::uint32_t value = 0x0A0B0C0Du;
    unsigned char out[4];
    splitIntoBytes(&value, 4, out);
    // The most significant byte comes first, so on a little-endian machine this is not a plain
    // copy of memory, which would start with 0x0D.
    EXPECT_EQ(out[0], 0x0A);
    EXPECT_EQ(out[3], 0x0D);
    EXPECT_EQ(leftRotate(0x80000001u, 1), 0x00000003u);
    // Counts wrap at 32: 33 acts as 1, and the low bit of 3 moves to the top.
    EXPECT_EQ(rightRotate(0x00000003u, 33), 0x80000001u);
    // A count of 0 is an edge case, since a plain shift by 32 - 0 is undefined for a 32-bit value.
    EXPECT_EQ(leftRotate(0x12345678u, 0), 0x12345678u);
}
