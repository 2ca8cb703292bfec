#include "output/VnFontSubset.h"
#include "output/VnFaceData.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QRandomGenerator>

#include <cstdint>

namespace {

void put16(QByteArray& b, qsizetype at, unsigned v)
{
    b[at] = char(v >> 8);
    b[at + 1] = char(v);
}

void put32(QByteArray& b, qsizetype at, std::uint32_t v)
{
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

std::uint32_t get32(QByteArray const& b, qsizetype at)
{
    return std::uint32_t(uchar(b[at])) << 24 | std::uint32_t(uchar(b[at + 1])) << 16 |
           std::uint32_t(uchar(b[at + 2])) << 8 | uchar(b[at + 3]);
}

unsigned get16(QByteArray const& b, qsizetype at)
{
    return unsigned(uchar(b[at])) << 8 | uchar(b[at + 1]);
}

// The sum of the file's 32-bit words, as the whole-font checksum rule counts it.
std::uint32_t wholeSum(QByteArray b)
{
    while (b.size() % 4)
        b.append('\0');
    std::uint32_t sum = 0;
    for (qsizetype i = 0; i < b.size(); i += 4)
        sum += get32(b, i);
    return sum;
}

struct TableSpec
{
    char const* tag;
    QByteArray data;
};

// A font file of the given tables, each at a 4-byte boundary, with the head table's checksum adjustment
// left at 0.
QByteArray fontFile(std::uint32_t signature, QList<TableSpec> const& tables,
                    QList<qsizetype>* offsets = nullptr)
{
    QByteArray file(12 + 16 * tables.size(), '\0');
    put32(file, 0, signature);
    put16(file, 4, unsigned(tables.size()));
    for (qsizetype i = 0; i < tables.size(); ++i) {
        while (file.size() % 4)
            file.append('\0');
        qsizetype const record = 12 + 16 * i;
        file.replace(record, 4, QByteArray(tables[i].tag, 4));
        put32(file, record + 8, std::uint32_t(file.size()));
        put32(file, record + 12, std::uint32_t(tables[i].data.size()));
        if (offsets)
            offsets->append(file.size());
        file.append(tables[i].data);
    }
    return file;
}

QByteArray headTable(int locaFormat)
{
    QByteArray head(54, '\0');
    put32(head, 0, 0x00010000);
    put16(head, 50, unsigned(locaFormat));
    return head;
}

// A TrueType font whose glyph g spans loca[g] to loca[g + 1] in glyf; glyph bytes are 0x11 * (g + 1).
QByteArray trueTypeFont(QList<unsigned> const& loca, int locaFormat, QList<qsizetype>* offsets = nullptr,
                        QByteArray glyf = QByteArray())
{
    int const n = int(loca.size()) - 1;
    QByteArray maxp(6, '\0');
    put32(maxp, 0, 0x00005000);
    put16(maxp, 4, unsigned(n));
    QByteArray locaData;
    for (unsigned offset : loca) {
        if (locaFormat) {
            locaData.append(4, '\0');
            put32(locaData, locaData.size() - 4, offset);
        } else {
            locaData.append(2, '\0');
            put16(locaData, locaData.size() - 2, offset / 2);
        }
    }
    if (glyf.isEmpty()) {
        for (int g = 0; g < n; ++g)
            glyf.append(QByteArray(qsizetype(loca[g + 1] - loca[g]), char(0x11 * (g + 1))));
    }
    return fontFile(0x00010000,
                    {{"head", headTable(locaFormat)}, {"maxp", maxp}, {"loca", locaData}, {"glyf", glyf}},
                    offsets);
}

TEST(VnFontSubset, TrueTypeGlyphsAreBlankedInPlace)
{
    for (int format : {0, 1}) {
        SCOPED_TRACE(format);
        QList<qsizetype> at;
        QByteArray const font = trueTypeFont({0, 10, 30, 40, 50}, format, &at);
        QByteArray const subset = vn_subsetFontFile(font, false, {2, 2});
        ASSERT_EQ(subset.size(), font.size());
        QList<unsigned> loca;
        for (int g = 0; g <= 4; ++g)
            loca << (format ? get32(subset, at[2] + 4 * g) : 2 * get16(subset, at[2] + 2 * g));
        EXPECT_EQ(loca, (QList<unsigned>{0, 30, 30, 50, 50}));
        QByteArray const glyf = subset.mid(at[3], 50);
        EXPECT_EQ(glyf.mid(0, 10), QByteArray(10, char(0x11)));
        EXPECT_EQ(glyf.mid(10, 20), QByteArray(20, '\0'));
        EXPECT_EQ(glyf.mid(30, 10), QByteArray(10, char(0x33)));
        EXPECT_EQ(glyf.mid(40, 10), QByteArray(10, '\0'));
        EXPECT_EQ(wholeSum(subset), 0xB1B0AFBAu);
        // The changed tables' records carry their new checksums.
        EXPECT_EQ(get32(subset, 12 + 16 * 3 + 4), wholeSum(glyf.left(52)));
        EXPECT_EQ(get32(font, 12 + 16 * 3 + 4), 0u);
    }
}

TEST(VnFontSubset, KeepsGlyphZeroAndRefusesIdsOutOfRange)
{
    QList<qsizetype> at;
    QByteArray const font = trueTypeFont({0, 10, 30, 40, 50}, 0, &at);
    QByteArray const only0 = vn_subsetFontFile(font, false, {});
    ASSERT_EQ(only0.size(), font.size());
    EXPECT_EQ(only0.mid(at[3], 10), QByteArray(10, char(0x11)));
    EXPECT_EQ(only0.mid(at[3] + 10, 40), QByteArray(40, '\0'));
    EXPECT_TRUE(vn_subsetFontFile(font, false, {4}).isEmpty());
    EXPECT_TRUE(vn_subsetFontFile(font, false, {-1}).isEmpty());
    EXPECT_TRUE(vn_subsetFontFile(font, true, {1}).isEmpty()); // not a CFF font
    EXPECT_TRUE(vn_fontFileIsSound(font, false));
    EXPECT_FALSE(vn_fontFileIsSound(font, true));
}

TEST(VnFontSubset, CompositeComponentsAreKept)
{
    // Glyph 1 is a composite of glyph 2 (word arguments, one scale), which is a composite of glyph 3.
    QByteArray glyf;
    glyf.append(QByteArray(10, char(0x11))); // glyph 0
    QByteArray g1(10 + 10, '\0');            // header, then flags, index, args, scale
    put16(g1, 0, 0xFFFF);
    put16(g1, 10, 0x0001 | 0x0008);
    put16(g1, 12, 2);
    glyf.append(g1);
    QByteArray g2(10 + 8, '\0'); // byte arguments, x and y scales
    put16(g2, 0, 0xFFFF);
    put16(g2, 10, 0x0040);
    put16(g2, 12, 3);
    glyf.append(g2);
    glyf.append(QByteArray(12, char(0x44))); // glyph 3, simple
    glyf.append(QByteArray(12, char(0x55))); // glyph 4, dropped
    QList<unsigned> const loca{0, 10, 30, 48, 60, 72};
    QList<qsizetype> at;
    QByteArray const font = trueTypeFont(loca, 1, &at, glyf);
    QByteArray const subset = vn_subsetFontFile(font, false, {1});
    ASSERT_EQ(subset.size(), font.size());
    EXPECT_EQ(subset.mid(at[3], 60), font.mid(at[3], 60));
    EXPECT_EQ(subset.mid(at[3] + 60, 12), QByteArray(12, '\0'));
    EXPECT_EQ(wholeSum(subset), 0xB1B0AFBAu);

    // A component index beyond the glyph count, or a record running past its glyph, fails.
    QByteArray bad = glyf;
    put16(bad, 10 + 12, 9);
    EXPECT_TRUE(vn_subsetFontFile(trueTypeFont(loca, 1, nullptr, bad), false, {1}).isEmpty());
    QList<unsigned> const shortGlyph{0, 10, 22, 48, 60, 72};
    EXPECT_TRUE(vn_subsetFontFile(trueTypeFont(shortGlyph, 1, nullptr, glyf), false, {1}).isEmpty());
}

// A minimal name-keyed CFF table: header, a Name INDEX, a Top DICT INDEX whose DICT names the CharStrings
// INDEX, the CharStrings INDEX and some bytes after it.
QByteArray cffTable(QList<QByteArray> const& charStrings, QByteArray const& dictPrefix = QByteArray(),
                    int topCount = 1)
{
    QByteArray cff("\x01\x00\x04\x01", 4);
    cff.append(QByteArray("\x00\x01\x01\x01\x02"
                          "A",
                          6)); // Name INDEX: one name
    QByteArray const dict =
        dictPrefix + QByteArray(1, char(139 + 0)) + QByteArray(1, char(17)); // placeholder
    qsizetype const topAt = cff.size();
    // Top DICT INDEX with its DICT: [prefix] <offset as 29-integer> 17
    QByteArray top = dictPrefix;
    top.append(char(29));
    top.append(4, '\0');
    top.append(char(17));
    QByteArray index;
    index.append(char(0));
    index.append(char(topCount));
    index.append(char(1));
    index.append(char(1));
    for (int i = 0; i < topCount; ++i)
        index.append(char(1 + top.size() * (i + 1)));
    for (int i = 0; i < topCount; ++i)
        index.append(top);
    cff.append(index);
    qsizetype const charStringsAt = cff.size();
    // Fill in the CharStrings offset in every DICT.
    for (int i = 0; i < topCount; ++i)
        put32(cff, topAt + 4 + topCount + i * top.size() + dictPrefix.size() + 1,
              std::uint32_t(charStringsAt));
    QByteArray strings;
    strings.append(2, '\0');
    put16(strings, 0, unsigned(charStrings.size()));
    strings.append(char(2));
    unsigned offset = 1;
    strings.append(2, '\0');
    put16(strings, strings.size() - 2, offset);
    for (QByteArray const& s : charStrings) {
        offset += unsigned(s.size());
        strings.append(2, '\0');
        put16(strings, strings.size() - 2, offset);
    }
    for (QByteArray const& s : charStrings)
        strings.append(s);
    cff.append(strings);
    cff.append(QByteArray("TAIL", 4));
    Q_UNUSED(dict);
    return cff;
}

QByteArray cffFont(QByteArray const& cff, QList<qsizetype>* offsets = nullptr)
{
    return fontFile(0x4F54544F, {{"CFF ", cff}, {"head", headTable(0)}}, offsets);
}

TEST(VnFontSubset, CffCharStringsArePackedInPlace)
{
    QList<QByteArray> const strings{"\x0e", "AAAA", "BBBBBB", "CC"};
    QByteArray const cff = cffTable(strings);
    QList<qsizetype> at;
    QByteArray const font = cffFont(cff, &at);
    QByteArray const subset = vn_subsetFontFile(font, true, {2});
    ASSERT_EQ(subset.size(), font.size());
    qsizetype const tail = at[0] + cff.size() - 4 - 13; // the CharStrings data
    // Glyph 0 kept, 1 becomes endchar, 2 kept, 3 becomes endchar; zeros after.
    EXPECT_EQ(subset.mid(tail, 13), QByteArray("\x0e\x0e"
                                               "BBBBBB"
                                               "\x0e\0\0\0\0",
                                               13));
    EXPECT_EQ(subset.mid(tail - 10, 10), QByteArray("\x00\x01\x00\x02\x00\x03\x00\x09\x00\x0a", 10));
    EXPECT_EQ(subset.mid(at[0] + cff.size() - 4, 4), QByteArray("TAIL"));
    EXPECT_EQ(wholeSum(subset), 0xB1B0AFBAu);
    EXPECT_TRUE(vn_subsetFontFile(font, false, {2}).isEmpty()); // not TrueType
}

TEST(VnFontSubset, CffFontsThatCannotBeSubsetAreRefused)
{
    struct Row
    {
        char const* name;
        QByteArray cff;
        QList<int> glyphs;
    };
    QList<QByteArray> const strings{"\x0e", "AAAA", "BBBBBB"};
    QByteArray realOffset = cffTable(strings, QByteArray("\x1e\x1f", 2)); // a real number before the offset
    Row const rows[] = {
        {"CID-keyed (ROS)", cffTable(strings, QByteArray("\x8b\x8b\x8b\x0c\x1e", 5)), {1}},
        {"two Top DICTs", cffTable(strings, QByteArray(), 2), {1}},
        {"CharStrings offset is a real number",
         [] {
             QByteArray c = cffTable({"\x0e", "AA"});
             // Replace the 29-integer operand by a real number: 1e 2f ... the DICT then has no integer.
             qsizetype const dict = c.indexOf(char(29), 4 + 6 + 5);
             c[dict] = char(30);
             c[dict + 1] = char(0x2f);
             c[dict + 2] = char(0x28); // operator 0 etc. are fine; no remembered operand for 17
             c[dict + 3] = char(139);
             c[dict + 4] = char(139);
             return c;
         }(),
         {1}},
        {"glyph id out of range", cffTable(strings), {3}},
        {"empty charstrings need more room than they had", cffTable({"\x0e", "", "", ""}), {}},
        {"reserved DICT byte", cffTable(strings, QByteArray("\xff", 1)), {1}},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        QByteArray const font = cffFont(row.cff);
        EXPECT_TRUE(vn_subsetFontFile(font, true, row.glyphs).isEmpty());
        EXPECT_TRUE(vn_fontFileIsSound(font, true));
    }
    EXPECT_FALSE(vn_subsetFontFile(cffFont(realOffset), true, {1}).isEmpty());
}

QByteArray fontSubsetFaceFile(VnFaceData const& face)
{
    QFile file(QString::fromLatin1(face.file));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

TEST(VnFontSubset, EveryInstalledFaceCanBeSubset)
{
    for (VnFaceData const& face : vn_FaceData) {
        SCOPED_TRACE(face.file);
        QByteArray const font = fontSubsetFaceFile(face);
        ASSERT_FALSE(font.isEmpty());
        QList<int> glyphs;
        for (int i = 0; i < face.glyphCount; i += 37)
            glyphs << face.glyphs[i].glyphId;
        QByteArray const subset = vn_subsetFontFile(font, face.cff, glyphs);
        ASSERT_EQ(subset.size(), font.size());
        EXPECT_EQ(wholeSum(subset), 0xB1B0AFBAu);
        EXPECT_NE(subset, font);
        EXPECT_TRUE(vn_fontFileIsSound(font, face.cff));
        EXPECT_FALSE(vn_fontFileIsSound(font, !face.cff));
    }
}

// Font files may come from outside: truncated and mutated files give a subset of the same length or an
// empty result, and never read or write outside the file (the sanitizers watch).
TEST(VnFontSubset, HostileFontFiles)
{
    QRandomGenerator random(20240611);
    QList<QPair<QByteArray, bool>> samples{{trueTypeFont({0, 10, 30, 40, 50}, 0), false},
                                           {cffFont(cffTable({"\x0e", "AAAA", "BBBBBB", "CC"})), true}};
    for (int face : {0, 8}) {
        QByteArray const font = fontSubsetFaceFile(vn_FaceData[face]);
        ASSERT_FALSE(font.isEmpty());
        samples.append({font, bool(vn_FaceData[face].cff)});
    }
    for (auto const& [font, cff] : samples) {
        SCOPED_TRACE(font.size());
        auto check = [&](QByteArray const& bytes) {
            QList<int> glyphs;
            for (int i = 0; i < 4; ++i)
                glyphs << random.bounded(-2, 40);
            QByteArray const result = vn_subsetFontFile(bytes, cff, glyphs);
            EXPECT_TRUE(result.isEmpty() || result.size() == bytes.size());
            vn_fontFileIsSound(bytes, cff);
        };
        for (int i = 0; i < 60; ++i)
            check(font.left(random.bounded(qsizetype(0), font.size())));
        for (int i = 0; i < 150; ++i) {
            QByteArray mutated = font;
            int const changes = random.bounded(1, 9);
            for (int c = 0; c < changes; ++c) {
                // Most damage goes where the structure is: the directory and the first few kilobytes.
                qsizetype const span =
                    random.bounded(2) ? std::min<qsizetype>(mutated.size(), 4096) : mutated.size();
                mutated[random.bounded(span)] = char(random.bounded(256));
            }
            check(mutated);
        }
        for (int i = 0; i < 30; ++i)
            check(QByteArray(random.bounded(0, 200), char(random.bounded(256))));
    }
}

} // namespace
