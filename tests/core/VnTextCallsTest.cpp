/*
 * Checks the text helpers that find bracketed math blocks, argument commas and the parts of a
 * function call. Tables fix the exact positions, names and error texts, then a fuzz test feeds
 * truncated and random text to the same helpers and checks only rules that must hold for any
 * input. Positions are zero-based, and -1 stands for nothing found.
 */
#include "core/VnText.h"

#include "core/CStringArray.h"

#include <gtest/gtest.h>

#include <QtCore/QList>
#include <QtCore/QString>

#include <random>
#include <string>
#include <vector>

namespace {

// One search: text, word and from go in, and found, start and end are expected back, where start
// and end are the indexes of the outer '[' and its matching ']'.
struct BlockRow
{
    const char* name;
    const char* text;
    const char* word;
    int from;
    bool found;
    int start;
    int end;
};

TEST(VnTextCallsTest, MathBlocks)
{
    // The search begins after from, so a block opening exactly there is passed over: from 2 skips
    // the block at 2 and finds the one at 8. Words match without regard to case and within longer
    // words, but not inside a block: in the has row the match is the later as, so the answer is 14
    // to 16.
    const BlockRow rows[] = {
        {"first block", "a [x] b [y]", "", 0, true, 2, 4},
        {"block at from is passed over", "a [x] b [y]", "", 2, true, 8, 10},
        {"from inside a block", "a [x] b [y]", "", 3, true, 8, 10},
        {"after the nested block", "[a[b]c] [d]", "", 0, true, 8, 10},
        {"nested block at the start", "x [a[b]c]", "", 0, true, 2, 8},
        {"no block", "plain text", "", 0, false, -1, -1},
        {"unclosed block", "a [x", "", 0, false, -1, -1},
        {"word outside", "lim [x] AS [x->0] of [f]", "as", 0, true, 11, 16},
        {"word inside a block is skipped", "eval [has] as [y]", "as", 0, true, 14, 16},
        {"word matches inside a longer word", "basis [q]", "as", 0, true, 6, 8},
        {"word with no block after", "f of x", "of", 0, false, -1, -1},
        {"word absent", "lim [x]", "of", 0, false, -1, -1},
        {"from at the limit", "a [x]", "", 4, false, -1, -1},
        {"negative from", "a [x]", "", -7, true, 2, 4},
        {"empty text", "", "", 0, false, -1, -1},
        {"stray closer unbalances the depth", "] [x]", "", 0, false, -1, -1},
    };
    for (const BlockRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Rows that find nothing expect -1, so a failed search must not leave a partial position
        // here.
        int start = -1;
        int end = -1;
        EXPECT_EQ(findMathBlockFollowingWord(row.text, row.word, start, end, row.from), row.found);
        EXPECT_EQ(start, row.start);
        EXPECT_EQ(end, row.end);
        // An empty word asks for the next block of any kind, so these rows also serve to check
        // findNextMathBlock.
        if (CString(row.word).IsEmpty()) {
            int nextStart = -1;
            int nextEnd = -1;
            EXPECT_EQ(findNextMathBlock(row.text, nextStart, nextEnd, row.from), row.found);
            EXPECT_EQ(nextStart, row.start);
        }
    }
}

TEST(VnTextCallsTest, ArgumentCommas)
{
    struct Row
    {
        const char* name;
        const char* text;
        int position;
        int expected;
    };
    // Commas inside parentheses, brackets or quotes do not separate arguments. The search starts
    // one past the given position, so -1 covers the whole text and passing the last comma found
    // yields the next. A bracket within quotes still opens a level, which hides the comma after
    // it.
    const Row rows[] = {
        {"after a call", "f(a,b),c", -1, 6},
        {"after a bracket", "[1,2],3", -1, 5},
        {"after quotes", "\"a,b\",c", -1, 5},
        {"next one", "a,b,c", 1, 3},
        {"none", "abc", -1, -1},
        {"brackets inside quotes still count", "\"[\",x", -1, -1},
        {"position beyond the text", "a,b", 50, -1},
        {"position far before", "a,b", -50, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(getNextArgumentCommaPos(row.text, row.position), row.expected);
    }
}

TEST(VnTextCallsTest, FunctionNames)
{
    struct Row
    {
        const char* call;
        const char* name;
        const char* error;
    };
    // A valid call leaves the error as it was, hence the marker text. In f(x)+g(y) the first
    // parenthesis closes before the end, so the final one belongs to another call. The percent
    // signs must appear in the message literally, not be taken as format directives.
    const Row rows[] = {
        {"circle(0, 0, 5)", "circle", "untouched"},
        {"  line(1,2)  ", "line", "untouched"},
        {"a_1(x)", "a_1", "untouched"},
        {"f((x)", "f", "untouched"},
        {"(x)", "", "No function name"},
        {"2f(x)", "", "First character in function name must be a letter"},
        {"f x", "", "No open paren"},
        {"", "", "No open paren"},
        {"f(x", "", "Function call must end with ')'"},
        {"f(x)+g(y)", "", "Last character does not close function call"},
        {"my func(x)", "", "Function name 'my func' cannot contain the character ' '"},
        {"f%s%n(x)", "", "Function name 'f%s%n' cannot contain the character '%'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        CString error = "untouched";
        EXPECT_STREQ(getFunctionNameIfValidCall(row.call, error), row.name);
        EXPECT_STREQ(error, row.error);
    }
}

TEST(VnTextCallsTest, FunctionArguments)
{
    struct Row
    {
        const char* call;
        QList<QString> arguments;
        const char* error;
    };
    const char* const twoCommas = "Two commas with nothing between them";
    // Spaces around the whole call are dropped, but those after a comma stay with their argument.
    // An error empties the list, so f(a,,b) does not even return its first argument. Text without
    // a parenthesis yields no arguments and no error.
    const Row rows[] = {
        {"line(1, (2, 3), 4)", {"1", " (2, 3)", " 4"}, ""},
        {"  point(3,4)  ", {"3", "4"}, ""},
        {"text(\"a,b\", [1,2])", {"\"a,b\"", " [1,2]"}, ""},
        {"f()", {}, twoCommas},
        {"f(a,,b)", {}, twoCommas},
        {"f(a,)", {}, twoCommas},
        {"noparen", {}, ""},
        {"f(", {}, twoCommas},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.call);
        CStringArray arguments;
        // Old contents in both outputs show that the parser resets them on success and on failure.
        arguments.Add("stale");
        CString error = "stale";
        parseFunctionArgumentsStr(row.call, arguments, error);
        EXPECT_EQ(QList<QString>(arguments), row.arguments);
        EXPECT_STREQ(error, row.error);
    }
}

// Typed commands and math come from users and files: random and truncated text must never crash, hang
// or answer positions outside the text.
TEST(VnTextCallsTest, FuzzedCallsAndBlocks)
{
    std::mt19937 random(7);
    const std::string alphabet = "f(x),[]\" ab_1%";
    const std::string seedText = "plot(line(1, [2,3]), \"a,b\", [x] of [y])";
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        // Every third round cuts the sample call at a random point, from empty to complete, which
        // leaves quotes and brackets open.
        if (round % 3 == 0) {
            bytes = seedText.substr(0, random() % (seedText.size() + 1));
        } else {
            const int length = static_cast<int>(random() % 30);
            // About one byte in five is arbitrary, from 1 to 255. Zero is left out because the
            // text is built from c_str() and would end there.
            for (int i = 0; i < length; ++i)
                bytes.push_back(random() % 5 == 0 ? static_cast<char>(random() % 255 + 1)
                                                  : alphabet[random() % alphabet.size()]);
        }
        SCOPED_TRACE(bytes);
        const CString text(bytes.c_str());
        const int length = text.GetLength();
        CString error;
        const CString name = getFunctionNameIfValidCall(text, error);
        // Exactly one of the two is empty: a name on success, a message on failure. This needs a
        // fresh error, since success does not clear it.
        ASSERT_EQ(name.IsEmpty(), !error.IsEmpty());
        CStringArray arguments;
        parseFunctionArgumentsStr(text, arguments, error);
        for (const CString& argument : arguments)
            ASSERT_LE(argument.GetLength(), length);
        // Starts at -2 and runs to the length itself, so positions just outside the text are tried
        // at both ends.
        for (int from = -2; from <= length; ++from) {
            int start = -1;
            int end = -1;
            if (findNextMathBlock(text, start, end, from)) {
                ASSERT_EQ(text[start], '[');
                ASSERT_EQ(text[end], ']');
                ASSERT_GT(end, start);
            }
            if (findMathBlockFollowingWord(text, "of", start, end, from)) {
                ASSERT_LT(end, length);
            }
            const int comma = getNextArgumentCommaPos(text, from);
            // The comma must lie strictly after the start; otherwise a caller stepping from comma
            // to comma would never finish.
            ASSERT_TRUE(comma == -1 || (comma > from && text[comma] == ','));
        }
    }
}

} // namespace
