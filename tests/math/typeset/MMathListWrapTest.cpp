#include "math/typeset/MMathList.h"

#include "../engine/EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

long widthOf(const MMathObject& object)
{
    MMathObject copy(object);
    return copy.getSize(nullptr).width();
}

// The lines of a wrapped list, each as its objects' texts joined with "|", lines joined with " / ".
std::string linesOf(MMathList& list)
{
    auto lineText = [](const MMathList& line) {
        std::string joined;
        for (int i = 0; i < line.count(); ++i)
            joined += (i ? "|" : "") + text(line[i]->print());
        return joined;
    };
    if (list.count() != 1 || !list[0]->getVerticalList())
        return lineText(list);
    std::string all;
    MMathList line;
    for (int i = 0; list[0]->getVerticalList()->getList(i, line); ++i)
        all += (i ? " / " : "") + lineText(line);
    return all;
}

// "Simplify " and the formula wrapped to width.
MMathList mathListWrapAfterAWord(const MMathObject& formula, int width)
{
    MMathList list;
    list.append(MMathObject("Simplify "));
    list.append(formula);
    list.applyWordWrap(width, nullptr);
    return list;
}

TEST(MMathListWrap, TextIsCutAfterTheLastWordThatFits)
{
    const long fits = widthOf(MMathObject("aaa bbb"));
    MMathList list(MMathObject("aaa bbb ccc"));
    list.applyWordWrap(int(fits) + 10, nullptr);
    EXPECT_EQ(linesOf(list), "aaa bbb / ccc");

    MMathObject* first = nullptr;
    MMathObject* rest = nullptr;
    MMathObject word("aaaaaaaa tail");
    // A first word wider than the room stays whole when forced, and is refused otherwise.
    ASSERT_TRUE(word.split(10, first, rest, 1));
    EXPECT_EQ(text(first->print()), "aaaaaaaa");
    EXPECT_EQ(text(rest->print()), "tail");
    delete first;
    delete rest;
    EXPECT_FALSE(word.split(10, first, rest, 0));
    EXPECT_EQ(first, nullptr);
    EXPECT_EQ(rest, nullptr);
}

TEST(MMathListWrap, MathNeverSplitsAndAnExactFitMovesOn)
{
    const MMathObject lead("ab ");
    const MMathObject formula(MExpression("x+1"), 0);
    const long room = widthOf(lead) + widthOf(formula);
    MMathList exact;
    exact.append(lead);
    exact.append(formula);
    exact.applyWordWrap(int(room), nullptr);
    EXPECT_EQ(linesOf(exact), "ab  / x + 1");
    MMathList roomy;
    roomy.append(lead);
    roomy.append(formula);
    roomy.applyWordWrap(int(room) + 1, nullptr);
    EXPECT_EQ(roomy.count(), 2);
    // Wider than the whole width and no sum to break: alone on its line.
    const MMathObject term(MExpression("2x"), 0);
    MMathList narrow;
    narrow.append(MMathObject("a"));
    narrow.append(term);
    narrow.applyWordWrap(int(widthOf(term)) / 2, nullptr);
    EXPECT_EQ(linesOf(narrow), "a / 2x");
}

TEST(MMathListWrap, ASumWiderThanALineBreaksBetweenItsTerms)
{
    struct Row
    {
        const char* name;
        std::string typed;
    };
    std::string many = "x";
    for (int i = 0; i < 2499; ++i)
        many += "+x";
    const Row rows[] = {
        {"5,000 characters of x + x + ... + 1", many + "+1"},
        {"minus signs go down with their terms", "a-b-c-d-e-f-g-h-i-j-k-m-n-p-q-r-s-t-u-v-w-y-z"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MMathObject sum(MExpression(row.typed.c_str()), 0);
        const int width = 4000;
        ASSERT_GT(widthOf(sum), width);
        MMathList list = mathListWrapAfterAWord(sum, width);
        MVerticalList* lines = list.count() == 1 ? list[0]->getVerticalList() : nullptr;
        ASSERT_NE(lines, nullptr);
        ASSERT_GT(lines->count(), 2);
        // The text stands alone on the first line, as the sum fits no line whole; every line fits.
        std::string joined;
        MMathList line;
        for (int i = 0; lines->getList(i, line); ++i) {
            EXPECT_LE(line.getSize(nullptr).width(), width) << i;
            for (int j = 0; j < line.count(); ++j)
                joined += text(line[j]->print());
        }
        // Nothing is lost: the lines read back as the sum, the plus at each break printed once.
        std::string expected = "Simplify ";
        for (const char c : row.typed)
            expected += c;
        std::string compact;
        for (const char c : joined) {
            if (c != ' ')
                compact += c;
        }
        std::string compactExpected;
        for (const char c : expected) {
            if (c != ' ')
                compactExpected += c;
        }
        EXPECT_EQ(compact, compactExpected);
    }
}

// The plus that ends a broken line is part of the line: whatever room the last term leaves, the line with
// its sign stays inside the width. Widths a few twips apart put the break at every place in a term.
TEST(MMathListWrap, EveryBrokenLineFitsWithItsSign)
{
    std::string typed = "a";
    for (const char* term : {"+b", "+c", "+d", "+e", "+f", "+g", "+h", "+k", "+m", "+n", "+p", "+q",
                             "+r", "+s", "+t", "+u", "+v", "+w", "+y", "+z", "-a", "+b", "+c"})
        typed += term;
    const MMathObject sum(MExpression(typed.c_str()), 0);
    const long term = widthOf(MMathObject(MExpression("b"), 0)) + widthOf(MMathObject(" +"));
    int broken = 0;
    for (long width = 1500; width < 1500 + 3 * term; width += 7) {
        SCOPED_TRACE(width);
        MMathList list;
        list.append(sum);
        list.applyWordWrap(int(width), nullptr);
        ASSERT_EQ(list.count(), 1);
        MVerticalList* lines = list[0]->getVerticalList();
        ASSERT_NE(lines, nullptr);
        MMathList line;
        for (int i = 0; lines->getList(i, line); ++i) {
            const bool endsWithPlus = line.count() > 1 && line[line.count() - 1]->isString(" +", 1);
            broken += endsWithPlus ? 1 : 0;
            EXPECT_LE(line.getSize(nullptr).width(), width) << "line " << i;
        }
    }
    EXPECT_GT(broken, 0);
}

// Mathematics too wide for its line inside a fraction, a root or parentheses is written out on lines that
// fit, broken between the terms of its sums; where nothing can break it is drawn smaller. Nothing is lost.
TEST(MMathListWrap, WideMathInsideFractionsRootsAndBracketsIsWrittenOnLinesThatFit)
{
    std::string xs = "x";
    std::string ys = "y";
    std::string product = "x";
    for (int i = 0; i < 30; ++i) {
        xs += "+x";
        ys += "+y";
        product += "*x";
    }
    using Layout = MMathObject::WideLayout;
    struct Row
    {
        const char* name;
        std::string typed;
        Layout layout;
        const char* printed;
    };
    const Row rows[] = {
        {"fraction", "(" + xs + "+1)/(" + ys + ")", Layout::writtenOnLines, ")/("},
        {"root", "sqrt(" + xs + "+1)", Layout::writtenOnLines, "\xe2\x88\x9a("},
        {"brackets", "2(" + xs + "+1)-3", Layout::writtenOnLines, "2("},
        {"a wide term after a short one", "a+2(" + xs + "+1)", Layout::writtenOnLines, "a +"},
        {"a short term after a wide one", "(2(" + xs + "+1)+5)/(7)", Layout::writtenOnLines, ")/("},
        {"a product cannot break", product, Layout::drawnSmaller, "x"},
    };
    const int width = 3000;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MMathObject formula(MExpression(row.typed.c_str()), 0);
        ASSERT_GT(widthOf(formula), width);
        EXPECT_EQ(formula.layOutWide(width, nullptr), row.layout);
        MMathList list = mathListWrapAfterAWord(formula, width);
        MVerticalList* lines = list.count() == 1 ? list[0]->getVerticalList() : nullptr;
        ASSERT_NE(lines, nullptr);
        std::string joined;
        MMathList line;
        for (int i = 0; lines->getList(i, line); ++i) {
            EXPECT_LE(line.getSize(nullptr).width(), width) << "line " << i;
            for (int j = 0; j < line.count(); ++j)
                joined += text(line[j]->print());
        }
        EXPECT_NE(joined.find(row.printed), std::string::npos) << joined;
        ASSERT_EQ(joined.rfind("Simplify ", 0), 0u);
        joined.erase(0, 9);
        const auto count = [](const std::string& in, char c) { return std::count(in.begin(), in.end(), c); };
        EXPECT_EQ(count(joined, 'x'), count(row.typed, 'x')) << joined;
        EXPECT_EQ(count(joined, 'y'), count(row.typed, 'y'));
        // Every sign too: a plus once, at the end of the line where the sum breaks; a minus as the
        // typeset sign.
        std::string minusSigns = joined;
        for (std::size_t at = 0; (at = minusSigns.find("\xe2\x88\x92", at)) != std::string::npos;)
            minusSigns.replace(at, 3, "-");
        EXPECT_EQ(count(joined, '+'), count(row.typed, '+')) << joined;
        EXPECT_EQ(count(minusSigns, '-'), count(row.typed, '-')) << joined;
    }
}

TEST(MMathListWrap, LineFeeds)
{
    struct Row
    {
        const char* text;
        const char* lines;
    };
    const Row rows[] = {
        {"abc\n", "abc"},
        {"\nabc", "  / abc"},
        {"a\n\nb", "a /   / b"},
        {"a\r\nb", "a / b"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        MMathList list;
        list.parseString(row.text, 100000, nullptr);
        EXPECT_EQ(linesOf(list), row.lines);
    }
}

TEST(MMathListWrap, PlainTextComesOutInTheDefaultStyleOthersKeepTheirs)
{
    MMathList list;
    MMathObject coloured("red words");
    coloured.setTextColor(255);
    MMathObject formula(MExpression("x"), 0);
    formula.setTextColor(255);
    list.append(coloured);
    list.append(formula);
    list.append(MMathObject(MFancyText("run", MFancyText::bold, 12, "Arial", 0x00FF00)));
    list.applyWordWrap(100000, nullptr);
    ASSERT_EQ(list.count(), 3);
    EXPECT_EQ(list[0]->getTextColor(), 0u);
    EXPECT_EQ(list[1]->getTextColor(), 255u);
    EXPECT_EQ(list[2]->getFancyText()->m_colour, 0x00FF00u);
}

TEST(MMathListWrap, WidthsOfZeroOrLessStillEnd)
{
    for (int width : {0, -1, -100000}) {
        SCOPED_TRACE(width);
        MMathList list;
        list.parseString("some words [x+1] and more words", width, nullptr);
        EXPECT_GT(list.getNumLines(), 1);
    }
}

TEST(MMathListWrap, SeparatorsRunItemsIntoLines)
{
    MVerticalList items;
    for (const char* name : {"X", "Y", "Z"})
        items.append(MMathObject(name));
    MMathList joined = convertToListWithSeparators(items, 100000);
    EXPECT_EQ(linesOf(joined), "X|, |Y| |and |Z");
    EXPECT_EQ(text(joined.print()), "X, Y and Z");
    MVerticalList one;
    one.append(MMathObject("only"));
    EXPECT_EQ(text(convertToListWithSeparators(one, 100000).print()), "only");
    EXPECT_EQ(convertToListWithSeparators(MVerticalList(), 100).count(), 0);

    // The first item wider than the width starts the result; no empty first line.
    MVerticalList wide;
    wide.append(MMathObject("a very long first item"));
    wide.append(MMathObject(" b"));
    MMathList flowed = convertToList(wide, 50);
    EXPECT_EQ(linesOf(flowed), "a very long first item / b");
}

} // namespace

TEST(MMathListWrap, AWrappedLineNeverStartsWithABlank)
{
    // Sentences end with two blanks; a cut at the first leaves the second to begin the next line.
    const long sentence = widthOf(MMathObject("The walls are painted."));
    struct Row
    {
        const char* name;
        std::vector<const char*> texts;
        const char* lines;
    };
    const Row rows[] = {
        {"two blanks after a full stop",
         {"The walls are painted.  Each room."},
         "The walls are painted. / Each room."},
        {"a text that begins with blanks after the cut",
         {"The walls are painted.", "  Each room."},
         "The walls are painted. / Each room."},
        {"blanks after a line feed are the writer's",
         {"The walls are painted.\n  Each room."},
         "The walls are painted. /   Each room."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMathList list;
        for (const char* piece : row.texts)
            list.append(MMathObject(piece));
        list.applyWordWrap(int(sentence) + 10, nullptr);
        EXPECT_EQ(linesOf(list), row.lines);
    }
}

// A line never begins with closing punctuation: the full stop after a formula that just fits goes down with
// the formula instead of standing alone on the next line; a formula alone on its line keeps its full stop at
// the end, a little past the width.
TEST(MMathListWrap, AWrappedLineNeverStartsWithClosingPunctuation)
{
    const MMathObject lead("ab ");
    const MMathObject formula(MExpression("x+1"), 0);
    const int room = int(widthOf(lead) + widthOf(formula)) + 1;
    struct Row
    {
        const char* name;
        bool withLead;
        std::vector<const char*> after;
        const char* lines;
    };
    const Row rows[] = {
        {"a full stop ending the text", true, {"."}, "ab  / x + 1|."},
        {"a full stop and the next sentence", true, {".  Go."}, "ab  / x + 1|.  / Go."},
        {"a bracket and a comma", true, {"), go."}, "ab  / x + 1|), / go."},
        {"a formula alone on its line", false, {".  Go."}, "x + 1|. / Go."},
        {"a word goes on as before", true, {" go."}, "ab |x + 1 / go."},
        {"after a line feed the writer's own", true, {"\n", ". Go."}, "ab |x + 1 / . Go."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MMathList list;
        if (row.withLead)
            list.append(lead);
        list.append(formula);
        for (const char* piece : row.after)
            list.append(MMathObject(piece));
        list.applyWordWrap(row.withLead ? room : int(widthOf(formula)) + 1, nullptr);
        EXPECT_EQ(linesOf(list), row.lines);
    }
}
