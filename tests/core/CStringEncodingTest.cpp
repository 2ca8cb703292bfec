// Conversions to and from UTF-16, the encoding tests, the Windows-1252 repair and hashing.
#include "core/CString.h"
#include "core/CStringTestSupport.h"

#include <QtCore/QDebug>
#include <QtCore/QHash>
#include <QtCore/QString>
#include <QtCore/QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cstring>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Checks the way from stored bytes to UTF-16 and back, and how bytes that are not UTF-8 are
// recognised, decoded and repaired. Most tests walk a table of rows and put the row's name into
// SCOPED_TRACE, so that a failure tells which row broke. The random test measures the repair
// against the Windows-1252 decoder, whose mapping the first two tests pin. The tests share no
// objects, so their order does not matter.
TEST(CStringEncoding, Windows1252Decoding)
{
    struct Row
    {
        const char* name;
        unsigned char byte;
        char16_t expected;
    };
    const Row rows[] = {
        {"euro", 0x80, 0x20AC},
        {"unassigned 0x81", 0x81, 0x0081},
        {"low quote", 0x82, 0x201A},
        {"f hook", 0x83, 0x0192},
        {"ellipsis", 0x85, 0x2026},
        {"circumflex", 0x88, 0x02C6},
        {"S caron", 0x8A, 0x0160},
        {"unassigned 0x8D", 0x8D, 0x008D},
        {"Z caron", 0x8E, 0x017D},
        {"unassigned 0x8F", 0x8F, 0x008F},
        {"unassigned 0x90", 0x90, 0x0090},
        {"left single quote", 0x91, 0x2018},
        {"right double quote", 0x94, 0x201D},
        {"en dash", 0x96, 0x2013},
        {"em dash", 0x97, 0x2014},
        {"trade mark", 0x99, 0x2122},
        {"oe", 0x9C, 0x0153},
        {"unassigned 0x9D", 0x9D, 0x009D},
        {"Y diaeresis", 0x9F, 0x0178},
        {"no-break space", 0xA0, 0x00A0},
        {"e acute", 0xE9, 0x00E9},
        {"y diaeresis", 0xFF, 0x00FF},
        {"ASCII", 0x41, 0x0041},
        {"last control", 0x7F, 0x007F},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const char text[2] = {static_cast<char>(row.byte), '\0'};
        const QString decoded = CString(text).toUnicode("Windows-1252");
        ASSERT_EQ(decoded.size(), 1);
        EXPECT_EQ(decoded.at(0).unicode(), row.expected);
    }
}

TEST(CStringEncoding, Windows1252TableMapsEveryByteOnce)
{
    // Starts at 1 because a zero byte would end the text handed over by c_str(), which leaves 255
    // bytes to decode.
    std::string all;
    for (int b = 1; b < 256; ++b)
        all += static_cast<char>(b);
    const QString decoded = CString(all.c_str()).toUnicode("Windows-1252");
    ASSERT_EQ(decoded.size(), 255);
    std::set<char16_t> units;
    for (const QChar unit : decoded)
        units.insert(unit.unicode());
    // A set drops duplicates, so 255 entries prove that no two bytes decode to the same character
    // and the original byte can be told from the result.
    EXPECT_EQ(units.size(), 255u);
    EXPECT_TRUE(CString(decoded).allMultiByteSequencesAreUTF8());
}

TEST(CStringEncoding, EncodingNamesAreExact)
{
    // C3 A9 is one character in UTF-8 but two in Windows-1252, so the length of the result alone
    // shows which decoder a name selected.
    const CString s("caf\xC3\xA9");
    EXPECT_EQ(s.toUnicode("UTF-8"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(s.toUnicode("utf-8"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(s.toUnicode(nullptr), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(s.toUnicode("Windows-1252"), QStringLiteral("caf\u00C3\u00A9"));
    // Only the exact spelling is recognised; anything else decodes as UTF-8.
    EXPECT_EQ(s.toUnicode("windows-1252"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(s.toUnicode("ISO-8859-1"), QStringLiteral("caf\u00E9"));
    EXPECT_EQ(QString(s), QStringLiteral("caf\u00E9"));
}

TEST(CStringEncoding, MalformedUtf8DecodesToReplacementCharacters)
{
    struct Row
    {
        const char* name;
        const char* bytes;
        QString expected;
    };
    const Row rows[] = {
        {"lone continuation", "a\xA9z", QStringLiteral("a\uFFFDz")},
        {"lone Latin-1 byte at the end", "caf\xE9", QStringLiteral("caf\uFFFD")},
        {"truncated sequence at the end", "caf\xC3", QStringLiteral("caf\uFFFD")},
        {"truncated euro at the end", "x\xE2\x82", QString::fromUtf8("x\xE2\x82")},
        {"four-byte character", "\xF0\x9F\x98\x80", QString::fromUcs4(U"\U0001F600", 1)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CString(row.bytes).toUnicode("UTF-8"), row.expected);
    }
    // A truncated sequence at the end of one text does not reach into the next conversion.
    EXPECT_EQ(CString("caf\xC3").toUnicode("other"), QStringLiteral("caf\uFFFD"));
    // Had the C3 of the conversion before been kept, it would join this A9 into U+00E9, and the
    // result would be that letter followed by x.
    EXPECT_EQ(CString("\xA9x").toUnicode("other"), QStringLiteral("\uFFFDx"));
}

TEST(CStringEncoding, QStringRoundTrip)
{
    // A null QString may come back as merely empty, which Qt compares as equal. The fromUcs4 count
    // is in code points: 3 covers the emoji, the space and the x.
    const QString texts[] = {QString(), QStringLiteral("plain"), QStringLiteral("caf\u00E9 \u20AC"),
                             QString::fromUcs4(U"\U0001F600 x", 3), QStringLiteral("\u0391\u03B2\u03B3")};
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        const CString s(text);
        EXPECT_EQ(QString(s), text);
        EXPECT_EQ(bytesOf(s), text.toStdString());
    }
}

TEST(CStringEncoding, CheckCharEncoding)
{
    struct Row
    {
        const char* name;
        const char* bytes;
        int index;
        // 0 stands for ASCII, a positive value for the length of a complete sequence and -1 for a
        // failed check. Only the pattern of lead and continuation bytes counts: E2 82 gives -1,
        // while the overlong C0 80 gives 2.
        int expected;
    };
    const Row rows[] = {
        {"ASCII letter", "a", 0, 0},
        {"two-byte", "\xC3\xA9", 0, 2},
        {"lead byte then letter", "\xC3z", 0, -1},
        {"lead byte alone at the end", "\xC3", 0, -1},
        {"continuation first", "\xA9", 0, -1},
        {"three-byte", "\xE2\x82\xAC", 0, 3},
        {"three-byte cut short", "\xE2\x82", 0, -1},
        {"four-byte", "\xF0\x9F\x98\x80", 0, 4},
        {"five-byte form", "\xF8\x88\x80\x80\x80", 0, 5},
        {"six-byte form", "\xFC\x84\x80\x80\x80\x80", 0, 6},
        {"six-byte form cut short", "\xFC\x84\x80\x80\x80", 0, -1},
        {"FE", "\xFE\x80", 0, -1},
        {"FF", "\xFF\x80", 0, -1},
        {"overlong passes", "\xC0\x80", 0, 2},
        {"inside a text", "ab\xC3\xA9", 2, 2},
        {"index at the end", "ab", 2, -1},
        {"negative index", "ab", -1, -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(checkCharEncoding(row.bytes, row.index, static_cast<int>(std::strlen(row.bytes))),
                  row.expected);
    }
    EXPECT_EQ(checkCharEncoding(nullptr, 0, 1), -1);
    // The end bounds the look-ahead even when the bytes go on.
    EXPECT_EQ(checkCharEncoding("\xC3\xA9", 0, 1), -1);
}

TEST(CStringEncoding, EncodingTests)
{
    struct Row
    {
        const char* name;
        const char* bytes;
        bool nonASCII;
        bool utf8;
        bool local8Bit;
    };
    // In these rows local8Bit is true exactly where utf8 is false, so ASCII and empty text count
    // as UTF-8. One bad byte decides for the whole text: the mixed row has a good C3 A9, but the
    // E9 after it lacks its continuation bytes.
    const Row rows[] = {
        {"empty", "", false, true, false},
        {"ASCII", "plain", false, true, false},
        {"UTF-8 word", "caf\xC3\xA9", true, true, false},
        {"Windows-1252 word", "caf\xE9", true, false, true},
        {"mixed", "\xC3\xA9\xE9", true, false, true},
        {"four-byte", "\xF0\x9F\x98\x80", true, true, false},
        {"cut four-byte", "\xF0\x9F\x98", true, false, true},
        {"FF", "a\xFF", true, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CString s(row.bytes);
        EXPECT_EQ(s.containsNonASCIIChar(), row.nonASCII);
        EXPECT_EQ(s.allMultiByteSequencesAreUTF8(), row.utf8);
        EXPECT_EQ(s.appearsToBeLocal8Bit(), row.local8Bit);
    }
}

TEST(CStringEncoding, Windows1252Repair)
{
    struct Row
    {
        const char* name;
        const char* bytes;
        std::string expected;
    };
    // Text is repaired as a whole or not at all. C3 A9 E9 fails at its last byte, so each of its
    // three bytes is converted, C3 to C3 83, A9 to C2 A9 and E9 to C3 A9, and the leading pair
    // does not survive as one letter.
    const Row rows[] = {
        {"Windows-1252 word", "caf\xE9", "caf\xC3\xA9"},
        {"UTF-8 word unchanged", "caf\xC3\xA9", "caf\xC3\xA9"},
        {"ill-formed as a whole", "\xC3\xA9\xE9", "\xC3\x83\xC2\xA9\xC3\xA9"},
        {"euro and unassigned byte", "\x80\x81", "\xE2\x82\xAC\xC2\x81"},
        {"ASCII unchanged", "plain", "plain"},
        {"empty", "", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString s(row.bytes);
        s.win1252ToUTF8IfNecessary();
        EXPECT_EQ(bytesOf(s), row.expected);
        EXPECT_TRUE(s.allMultiByteSequencesAreUTF8());
    }
}

TEST(CStringEncoding, EachThreadDecodesOnItsOwn)
{
    // Threads converting at once must each get their own decoder state.
    std::atomic<int> failures{0};
    std::vector<std::unique_ptr<QThread>> threads;
    for (int t = 0; t < 4; ++t) {
        // t is captured by value because the loop changes it while the thread runs; failures can
        // be a reference since it outlives the threads.
        threads.emplace_back(QThread::create([&failures, t] {
            const CString truncated("x\xE2\x82");
            const CString whole("\xE2\x82\xAC"
                                "y");
            for (int i = 0; i < 500; ++i) {
                // Each thread alternates between the texts, and neighbouring threads start on
                // opposite ones: at i = 0 thread 0 takes the whole text, thread 1 the cut one. An
                // E2 82 left in shared state would spoil the next result.
                const CString& s = (i + t) % 2 ? truncated : whole;
                const QString expected =
                    (i + t) % 2 ? QString::fromUtf8("x\xE2\x82") : QStringLiteral("\u20ACy");
                if (s.toUnicode("UTF-8") != expected)
                    ++failures;
            }
        }));
        threads.back()->start();
    }
    // Waiting comes before the count is read and before the threads are destroyed, as Qt does not
    // allow a running QThread to be deleted.
    for (auto& thread : threads)
        thread->wait();
    EXPECT_EQ(failures.load(), 0);
}

TEST(CStringEncoding, HashAndDebugOutput)
{
    EXPECT_EQ(qHash(CString("abc"), 7), qHash(CString("abc"), 7));
    EXPECT_EQ(qHash(CString("abc"), 7), qHash(QByteArrayView("abc"), 7));
    QHash<CString, int> map;
    map.insert(CString("CObList"), 1);
    map.insert(CString("cOBlIST"), 2);
    EXPECT_EQ(map.value(CString("CObList")), 1);
    EXPECT_EQ(map.size(), 2);

    QString out;
    // The temporary QDebug puts a space after each item, which explains the one at the end, and
    // the text appears decoded and without quotes.
    QDebug(&out) << CString("caf\xC3\xA9") << 5;
    EXPECT_EQ(out, QStringLiteral("caf\u00E9 5 "));
    out.clear();
    QDebug(&out).nospace() << CString("a") << CString("b");
    EXPECT_EQ(out, QStringLiteral("ab"));
}

// Random and truncated bytes, as a damaged file delivers them: the repair always ends in text that the
// UTF-8 walk accepts, decoded Windows-1252 text comes through whole, and a second repair changes nothing.
TEST(CStringEncoding, RepairOfRandomBytes)
{
    // The generator's output is fixed by its seed, so the seed in the trace is enough to repeat a
    // failure.
    for (unsigned seed = 1; seed <= 300; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        std::string bytes;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) {
            // Mostly high bytes, so that lead and continuation bytes meet often; never NUL.
            const unsigned b = random() % 4 ? 0x80 + random() % 0x80 : 1 + random() % 0x7F;
            bytes += static_cast<char>(b);
        }
        // Tries each prefix, from empty to complete, so that sequences are also cut in the middle.
        for (size_t cut = 0; cut <= bytes.size(); ++cut) {
            const std::string piece = bytes.substr(0, cut);
            CString s(piece.c_str());
            const bool wasUtf8 = s.allMultiByteSequencesAreUTF8();
            s.win1252ToUTF8IfNecessary();
            ASSERT_TRUE(s.allMultiByteSequencesAreUTF8());
            if (wasUtf8) {
                ASSERT_EQ(bytesOf(s), piece);
            } else {
                ASSERT_EQ(QString(s), CString(piece.c_str()).toUnicode("Windows-1252"));
            }
            const std::string repaired = bytesOf(s);
            // E9 has become C3 A9 by now; treating that as Windows-1252 again would give C3 83 C2
            // A9.
            s.win1252ToUTF8IfNecessary();
            ASSERT_EQ(bytesOf(s), repaired);
        }
    }
}

} // namespace
