/*
 * Checks a list that stacks math lines: its box, brackets, texts, equality, archive records and
 * the word wrap that builds it from plain text. Measuring uses a painter without a target, and
 * drawing uses a recording sink whose calls show where each text landed. The list hangs from the
 * baseline of its first line, so further lines add to the descent, and most layout checks rest on
 * that. Records are written both by the list and by hand, to cover older, newer, wrong and damaged
 * data.
 */
#include "math/objects/MVerticalList.h"

#include "../engine/EngineTestSupport.h"
#include "TestSupport.h"
#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/PaintTestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>

#include <random>
#include <string>
#include <vector>

namespace {

MMathList lineOf(const char* expression)
{
    return MMathList(MMathObject(MExpression(expression), 0));
}

MVerticalList twoLines(const char* first, const char* second)
{
    MVerticalList list;
    list.append(lineOf(first));
    list.append(lineOf(second));
    return list;
}

// The line is taken by value because getSize is not const and callers pass temporaries.
MTextSize sizeOf(MMathList line)
{
    return line.getSize(nullptr);
}

// Measuring must not move the point, so every caller of this helper checks that too.
MTextSize measure(MVerticalList& list)
{
    VnPainter painter(VnPainter::MeasureTag{});
    CPoint point(0, 0);
    const MTextSize box = list.PDOutput(&painter, point, 1);
    EXPECT_EQ(point, CPoint(0, 0));
    return box;
}

// The texts of the runs of a wrapped list, one per line.
std::vector<std::string> wrapped(const char* input, int width)
{
    MVerticalList list(input, width);
    std::vector<std::string> lines;
    for (int i = 0; i < list.count(); ++i) {
        const MMathList& line = *list[i];
        // A wrapped line holds exactly one text run. Anything else is reported and gives a marker,
        // so the comparison fails without a null pointer being read.
        EXPECT_EQ(line.count(), 1);
        const MFancyText* run = line.count() == 1 ? line[0]->getFancyText() : nullptr;
        lines.push_back(run ? text(run->m_text) : "<not a run>");
    }
    return lines;
}

// Widths are measured in the base font instead of being written as numbers, because they depend on
// the fonts of the platform.
long textWidth(const char* s)
{
    VnPainter painter(VnPainter::MeasureTag{});
    CPoint point(0, 0);
    return appendToPD(&painter, *setBaseFont(), QString::fromUtf8(s), point, 1).width();
}

// The list drawn at point: the baselines of its texts, top first, in y upwards, and its box.
std::vector<double> drawnBaselines(MVerticalList& list, CPoint& point, MTextSize& box)
{
    RecordingSink sink;
    VnPainter painter(&sink, 1, 1);
    box = list.PDOutput(&painter, point, 0);
    std::vector<double> baselines;
    // Each recorded point is mapped through the transform of its own call, which makes baselines
    // of different calls comparable. Other calls, such as lines of fractions, are skipped.
    for (const RecordingSink::Call& call : sink.calls) {
        if (call.name == QStringLiteral("drawTextPoint"))
            baselines.push_back(call.transform.map(call.point).y());
    }
    return baselines;
}

QByteArray recordOf(MVerticalList& list)
{
    return storeBytes([&](CArchive& ar) { list.Serialize(ar); });
}

} // namespace

TEST(MVerticalList, StackedLinesWithAGap)
{
    MVerticalList list = twoLines("x^2/3", "y+1");
    list.m_lineGap = 80;
    const MTextSize first = sizeOf(lineOf("x^2/3"));
    const MTextSize second = sizeOf(lineOf("y+1"));
    const MTextSize box = measure(list);
    EXPECT_EQ(box.width(), std::max(first.width(), second.width()));
    // The gap counts once between two lines. If the first line is 300 high with descent 100 and
    // the second 240 high, the box is 300 + 240 + 80 = 620 high with descent 100 + 240 + 80 = 420,
    // which leaves the first line's ascent of 200.
    EXPECT_EQ(box.height(), first.height() + second.height() + 80);
    EXPECT_EQ(box.descent(), first.descent() + second.height() + 80);

    // The drawn point moves by exactly the width; the second line sits d1 + 80 + a2 below the first.
    RecordingSink sink;
    VnPainter painter(&sink, 1, 1);
    CPoint point(500, 1000);
    const MTextSize drawn = list.PDOutput(&painter, point, 0);
    EXPECT_EQ(drawn, box);
    EXPECT_EQ(point, CPoint(500 + int(box.width()), 1000));

    // Baselines of text lines: the second lies d1 + 80 + a2 below the first.
    MVerticalList text;
    text.append(MMathList(MMathObject("gap")));
    text.append(MMathList(MMathObject("Top")));
    text.m_lineGap = 80;
    const MTextSize d1 = sizeOf(MMathList(MMathObject("gap")));
    const MTextSize a2 = sizeOf(MMathList(MMathObject("Top")));
    CPoint linePoint(0, 5000);
    MTextSize textBox;
    const std::vector<double> baselines = drawnBaselines(text, linePoint, textBox);
    ASSERT_EQ(baselines.size(), 2u);
    // With y upwards the upper baseline is the larger number, so the difference is positive. The
    // tolerance of 1 allows for rounding on the way to the sink.
    EXPECT_NEAR(baselines[0] - baselines[1], double(d1.descent() + 80 + a2.ascent()), 1.0);

    // An empty list has a zero box, draws nothing and leaves the point alone.
    MVerticalList empty;
    EXPECT_EQ(measure(empty), MTextSize(0, 0, 0));
    RecordingSink nothing;
    VnPainter blank(&nothing, 1, 1);
    CPoint at(0, 0);
    empty.PDOutput(&blank, at, 0);
    EXPECT_TRUE(nothing.calls.isEmpty());
    EXPECT_EQ(at, CPoint(0, 0));
}

TEST(MVerticalList, SurroundsAddBracketsOnTheirSides)
{
    MVerticalList plain = twoLines("a", "b");
    const MTextSize content = measure(plain);
    struct Row
    {
        // The code goes to setSurround; the flags are expectations. For the width only the
        // presence of a bracket on either side matters.
        int code;
        bool left;
        bool right;
        bool editable;
    };
    // The codes 12 and -1 draw no bracket and add no width, yet the list is not editable. Editing
    // thus depends on the code being NO_SURROUND, not on what is visible.
    const Row rows[] = {
        {MVerticalList::NO_SURROUND, false, false, true},
        {MVerticalList::BRACKET_PAREN, true, true, false},
        {MVerticalList::BRACKET_RIGHT, false, true, false},
        {MVerticalList::BRACE_LEFT, true, false, false},
        {12, false, false, false},
        {-1, false, false, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.code);
        // Each row works on a fresh copy, so no surround is carried over from the row before.
        MVerticalList list = plain;
        list.setSurround(row.code);
        const MTextSize box = measure(list);
        EXPECT_EQ(box.width() > content.width(), row.left || row.right);
        // Brackets adapt to the height of the content and add only width.
        EXPECT_EQ(box.height(), content.height());
        EXPECT_EQ(list.canManualEdit(), row.editable);
        // Without brackets the content alone is drawn.
        VnPainter painter(VnPainter::MeasureTag{});
        CPoint point(0, 0);
        EXPECT_EQ(list.PDOutputEx(&painter, point, 1, 1), content);
        RecordingSink sink;
        VnPainter recorded(&sink, 1, 1);
        CPoint at(0, 0);
        EXPECT_EQ(list.PDOutput(&recorded, at, 0), box);
        // The point moves by the full box, brackets included, so whatever follows does not overlap
        // the right bracket.
        EXPECT_EQ(at.x, box.width());
    }
}

TEST(MVerticalList, TextForms)
{
    MVerticalList one;
    one.append(lineOf("x+1"));
    MMathList line = lineOf("x+1");
    // A list of one line gives exactly the text of that line, with no wrapper.
    EXPECT_EQ(text(one.getForMathJax(MMathJax::TeX)), text(line.getForMathJax(MMathJax::TeX)));
    EXPECT_EQ(text(one.getForMathJaxInsideMathOnly(MMathJax::TeX)),
              text(line.getForMathJaxInsideMathOnly(MMathJax::TeX)));

    MVerticalList two = twoLines("x+1", "y");
    EXPECT_TRUE(two.canGetForMathJax(MMathJax::TeX));
    const std::string page = text(two.getForMathJax(MMathJax::TeX));
    // Searching backwards from position 0 can only match at the start, so this is a test for the
    // prefix.
    EXPECT_EQ(page.rfind("<V", 0), 0u);
    EXPECT_NE(page.find("</L><L>"), std::string::npos);
    EXPECT_EQ(page.substr(page.size() - 8), "</L></V>");
    // Several lines have no form inside a formula, so the text is empty even though
    // canGetForMathJax is true.
    EXPECT_TRUE(two.getForMathJaxInsideMathOnly(MMathJax::TeX).IsEmpty());
    // A line gap takes away the MathJax form that the same two lines had before.
    two.m_lineGap = 80;
    EXPECT_FALSE(two.canGetForMathJax(MMathJax::TeX));

    MVerticalList edit = twoLines("x+1", "y");
    // Lines are joined by CR LF, with none after the last one.
    EXPECT_EQ(text(edit.getManualEditFormat()),
              text(lineOf("x+1").getManualEditFormat()) + "\r\n" + text(lineOf("y").getManualEditFormat()));
    EXPECT_TRUE(MVerticalList().canManualEdit());
    EXPECT_EQ(text(MVerticalList().getManualEditFormat()), "");
}

TEST(MVerticalList, EqualityCopiesAndSignature)
{
    MVerticalList a = twoLines("x", "y");
    MVerticalList b = a;
    // Colour and gap take no part in equality, but the surround does. Code that must notice every
    // change cannot rely on == alone.
    b.m_textColor = 255;
    b.m_lineGap = 40;
    EXPECT_TRUE(a == b);
    b.setSurround(MVerticalList::PAREN_BOTH);
    EXPECT_FALSE(a == b);
    // Assigning a list to itself must not clear the lines before they are copied.
    a = a;
    EXPECT_EQ(a.count(), 2);
    EXPECT_TRUE(a.contains(lineOf("y")));
    EXPECT_FALSE(a.contains(lineOf("z")));
    const unsigned s1 = unsigned(lineOf("x").getSignature());
    const unsigned s2 = unsigned(lineOf("y").getSignature());
    // The order of lines counts: x then y gives s2 - 3 * s1. The arithmetic is unsigned because it
    // may wrap around.
    EXPECT_EQ(unsigned(a.getSignature()), s2 - 3u * s1);
    EXPECT_EQ(MVerticalList().getSignature(), 0);

    // Copying a list onto itself doubles it from 2 to 4 lines; the copy must not follow its own
    // growing end.
    a.copyList(a);
    EXPECT_EQ(a.count(), 4);
    // Index 4 is one past the last of four lines and is refused; removing index 3 leaves three.
    EXPECT_FALSE(a.removeAt(4));
    EXPECT_TRUE(a.removeAt(3));
    // Indices out of range give null instead of failing, so callers have to test the pointer.
    EXPECT_EQ(a.getList(-1, 1), nullptr);
    EXPECT_EQ(a[7], nullptr);
    a.appendToLine(5, MMathObject("z"));
    EXPECT_EQ(a.count(), 6);
    a.appendToLine(-2, new MMathObject("lost"));
    EXPECT_EQ(a.count(), 6);
    a.changeToRed();
    // 255 is pure red, as red sits in the low byte of the colour.
    EXPECT_EQ(a.m_textColor, 255u);
}

TEST(MVerticalList, RecordVersions)
{
    MVerticalList list = twoLines("x", "2y");
    list.setSurround(MVerticalList::BRACKET_PAREN);
    list.m_textColor = 0x123456;
    // A negative gap shows that the sign survives the record.
    list.m_lineGap = -80;
    const QByteArray bytes = recordOf(list);
    MVerticalList back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_EQ(recordOf(back), bytes);
    // Equality ignores colour and gap, so these two are checked separately below.
    EXPECT_TRUE(back == list);
    EXPECT_EQ(back.m_textColor, 0x123456u);
    EXPECT_EQ(back.m_lineGap, -80);

    // Older versions lack the settings; loaded lines are appended.
    MMathList line = lineOf("x");
    // Version 1 holds only the count and the lines. Version 2 adds the surround and the text
    // colour, here 9 and 77. Neither has a line gap.
    for (unsigned version : {1u, 2u}) {
        SCOPED_TRACE(version);
        const QByteArray old = storeBytes([&](CArchive& ar) {
            ar << version;
            ar.WriteCount(1);
            ar.WriteObject(&line);
            if (version == 2)
                ar << 9u << 77u;
        });
        MVerticalList target;
        target.append(lineOf("first"));
        // The list starts with a line and a gap to show the difference: loading adds to the lines,
        // giving 2, but resets settings the record lacks to 0 instead of keeping them.
        target.m_lineGap = 5;
        EXPECT_EQ(loadBytes(old, [&](CArchive& ar) { target.Serialize(ar); }), 0);
        EXPECT_EQ(target.count(), 2);
        EXPECT_EQ(target.m_surround, version == 2 ? 9 : 0);
        EXPECT_EQ(target.m_textColor, version == 2 ? 77u : 0u);
        EXPECT_EQ(target.m_lineGap, 0);
    }

    MVerticalList kept = twoLines("a", "b");
    // Version 4 is newer than the loader knows. It must throw before it changes anything, so the
    // two lines stay.
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 4u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { kept.Serialize(ar); }), MArchiveException);
    EXPECT_EQ(kept.count(), 2);

    // A line that is not a math list is refused.
    MMathObject notALine("x");
    // The record is well formed up to its one object, which has another class than a line. The
    // throw must leave no half-read entry behind.
    const QByteArray wrongClass = storeBytes([&](CArchive& ar) {
        ar << 3u;
        ar.WriteCount(1);
        ar.WriteObject(&notALine);
    });
    MVerticalList refused;
    EXPECT_THROW(loadBytes(wrongClass, [&](CArchive& ar) { refused.Serialize(ar); }), MArchiveWrongClass);
    EXPECT_EQ(refused.count(), 0);
}

TEST(MVerticalList, DamagedRecordsEndCleanly)
{
    MVerticalList list = twoLines("x^2", "y");
    list.setSurround(MVerticalList::PAREN_BOTH);
    const QByteArray bytes = recordOf(list);
    // The fixed seed repeats the same damage on each run. The generator runs on from round to
    // round, so a failing round is reached only by going through the earlier ones.
    std::mt19937 random(1008);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        MVerticalList target;
        // Damage may go unnoticed or raise an archive exception; both are accepted, and any other
        // exception fails the test.
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveException&) {
        }
        for (int i = 0; i < target.count(); ++i)
            EXPECT_NE(target[i], nullptr);
        // Whatever was loaded, even in part, must still be fit for layout.
        measure(target);
    }
    // A count of billions reads what is there.
    const QByteArray huge = storeBytes([&](CArchive& ar) {
        ar << 3u;
        ar.WriteCount(0xFFFFFFF0u);
    });
    MVerticalList target;
    // No line follows the count, so reading stops at the end of the data. The call stands outside
    // a try block: this record must load without an exception.
    loadBytes(huge, [&](CArchive& ar) { target.Serialize(ar); });
    EXPECT_EQ(target.count(), 0);
}

TEST(MVerticalList, WordWrapOfPlainText)
{
    const long wordWidth = std::max(textWidth("alpha"), textWidth("omega"));
    // The width holds either word but is one unit too small for "alpha omeg". If the words need
    // 500 and "alpha omeg" 900, it is 899, so the break must fall at the blank.
    const int between = int(std::max(wordWidth, textWidth("alpha omeg") - 1));
    ASSERT_GT(textWidth("alpha omeg"), wordWidth);
    struct Row
    {
        const char* name;
        const char* input;
        int width;
        std::vector<std::string> lines;
    };
    // At width 0 a line still takes one letter, and a hyphen marks a split inside a word, so c at
    // the end of "abc" has none. The sixteen letters split into 6 + 6 + 4: a width of five lets a
    // sixth letter on, and the hyphen comes on top. The two-byte characters are split between
    // characters, without a hyphen. Two line breaks give two lines, not three, as a final break
    // opens no further line.
    const Row rows[] = {
        {"two words, one per line", "alpha omega", between, {"alpha", "omega"}},
        {"a wide line keeps both", "alpha omega", 100000, {"alpha omega"}},
        {"empty lines are one space", "\n\n", 100000, {" ", " "}},
        {"CR LF is one break", "a\r\nb", 100000, {"a", "b"}},
        {"width 0 gives letters and hyphens", "abc d", 0, {"a-", "b-", "c", "d"}},
        {"a long word is split with hyphens",
         "aaaaaaaaaaaaaaaa",
         int(textWidth("aaaaa")),
         {"aaaaaa-", "aaaaaa-", "aaaa"}},
        {"a split never cuts a character", "\xCE\xB1\xCE\xB2", 0, {"\xCE\xB1", "\xCE\xB2"}},
        {"empty text gives no lines", "", 100, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(wrapped(row.input, row.width), row.lines);
    }
    // One huge word at width 0 still ends, a letter a line.
    const std::string huge(20000, 'w');
    const MVerticalList letters(huge.c_str(), 0);
    EXPECT_EQ(letters.count(), 20000);

    QFont font("Arial");
    font.setPixelSize(200);
    font.setBold(true);
    MVerticalList styled("x y", font, 0);
    ASSERT_EQ(styled.count(), 2);
    // The first index picks the line, the second the object within it.
    const MFancyText* run = (*styled[0])[0]->getFancyText();
    ASSERT_NE(run, nullptr);
    // The font's 200 pixels come back as 10 points, which is 20 units to the point.
    EXPECT_EQ(run->m_pointSize, 10);
    EXPECT_EQ(run->m_flags, unsigned(MFancyText::bold));
}

// "rotation 90° counterclockwise about the / origin" once wrapped with the second line's top on the
// first line's baseline; and every line at one pitch: a line without descenders ("and 5 in.  The other sides
// of the base are") stands as far below the line before as one with them.
TEST(MVerticalList, WrappedLinesKeepTheLineSpacing)
{
    for (const char* text :
         {"rotation 90\xC2\xB0 counterclockwise about the origin",
          "translation: 3 units right and 1 unit down, then a reflection in the y-axis",
          "a plain line with no descent\nthen one going down, and after it a third one",
          "A trapezoidal prism of height 16 in.  The parallel sides of the base have lengths 10 in and 5 in.  "
          "The other sides of the base are each 5 in.  The trapezoid's altitude measures 4.3 in.",
          "going\nnone here\nnone\ngoing"}) {
        SCOPED_TRACE(text);
        MVerticalList list(text, 4248);
        // Each sample must wrap or break at least once, as the pitch below needs two baselines.
        ASSERT_GE(list.count(), 2);
        MMathList page;
        page.append(MMathObject(list));
        // At twice the screen's scale a 12-point line is about 30 rows tall: lines stand 5 clear rows apart.
        const QImage image = page.asImage(200, 0);
        ASSERT_FALSE(image.isNull());
        // If two lines ran into each other, their bands of ink would merge and the count would
        // fall below the number of lines.
        EXPECT_EQ(inkBands(image, 5), list.count());

        CPoint point(0, 0);
        MTextSize box;
        const std::vector<double> baselines = drawnBaselines(list, point, box);
        ASSERT_EQ(baselines.size(), std::size_t(list.count()));
        // The distance between the first two baselines is the reference, so the comparison starts
        // with the third line.
        for (std::size_t i = 2; i < baselines.size(); ++i)
            EXPECT_NEAR(baselines[i - 1] - baselines[i], baselines[0] - baselines[1], 1.0) << "line " << i;
        // The box still reaches from the first line's top to the last line's own bottom.
        EXPECT_NEAR(box.descent(), baselines.front() - baselines.back() +
                                       (*list[list.count() - 1]).getSize(nullptr).descent(), 1.0);
    }
}

TEST(MVerticalList, PictureForThePersonLooking)
{
    MMathList page;
    for (int code : {MVerticalList::PAREN_BOTH, MVerticalList::BRACE_LEFT, MVerticalList::BRACKET_PAREN}) {
        // A new list in each round keeps one round's surround and gap away from the next.
        MVerticalList list = twoLines("x^2/3", "y+1");
        list.setSurround(code);
        list.m_lineGap = 80;
        page.append(MMathObject(list));
        page.append(MMathObject("  "));
    }
    // This text has a line break of its own besides those that the width causes, so both kinds
    // appear in the picture.
    page.append(MMathObject(MVerticalList("A wrapped paragraph of prose, split\nat words.", 2000)));
    page.append(MMathObject(MFancyText("over", MFancyText::overline, 12, "Times New Roman", 0xFF0000)));
    const QImage image = page.asImage(100, 10);
    ASSERT_FALSE(image.isNull());
    const QString folder = vnArtefactFolder();
    EXPECT_TRUE(image.save(folder + QStringLiteral("/vertical-lists.png")));
}
