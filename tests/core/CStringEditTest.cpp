// Pieces, searches and in-place changes: all positions are bytes, also inside multi-byte characters.
#include "core/CString.h"
#include "core/CStringTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <random>
#include <string>
#include <vector>

namespace {

// 'a', e-acute (2 bytes), euro sign (3 bytes), a 4-byte emoji: 10 bytes.
const char* const mixed = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";

TEST(CStringEdit, Pieces)
{
    const CString hello("hello");
    const CString multi(mixed);
    struct Row
    {
        const char* name;
        CString value;
        std::string expected;
    };
    const Row rows[] = {
        {"mid inside", hello.Mid(1, 3), "ell"},
        {"mid at the length", hello.Mid(5, 3), ""},
        {"mid past the length", hello.Mid(9, 1), ""},
        {"mid negative first", hello.Mid(-1, 2), "he"},
        {"mid negative first not subtracted", hello.Mid(-2, 3), "hel"},
        {"mid negative count", hello.Mid(1, -4), ""},
        {"mid count past the end", hello.Mid(3, 99), "lo"},
        {"mid huge count", hello.Mid(3, INT_MAX), "lo"},
        {"mid rest", hello.Mid(2), "llo"},
        {"mid rest negative", hello.Mid(-7), "hello"},
        {"mid rest INT_MIN", hello.Mid(INT_MIN), "hello"},
        {"mid rest at the length", hello.Mid(5), ""},
        {"left zero", hello.Left(0), ""},
        {"left", hello.Left(2), "he"},
        {"left too many", hello.Left(99), "hello"},
        {"right negative", hello.Right(-1), ""},
        {"right", hello.Right(2), "lo"},
        {"right too many", hello.Right(99), "hello"},
        {"mid splits a multi-byte character", multi.Mid(2, 2), "\xA9\xE2"},
        {"mid whole euro", multi.Mid(3, 3), "\xE2\x82\xAC"},
        {"left cuts the emoji", multi.Left(8), "a\xC3\xA9\xE2\x82\xAC\xF0\x9F"},
        {"right emoji", multi.Right(4), "\xF0\x9F\x98\x80"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bytesOf(row.value), row.expected);
        if (row.expected.empty()) {
            EXPECT_EQ(row.value.capacity(), 0);
        }
    }
}

TEST(CStringEdit, ByteAccess)
{
    const CString s("ab\xC3\xA9");
    EXPECT_EQ(s[0], 'a');
    EXPECT_EQ(s[3], '\xA9');
    EXPECT_EQ(s[4], '\0');
    EXPECT_EQ(s[5], '\0');
    EXPECT_EQ(s[-1], '\0');
    EXPECT_EQ(s[size_t(2)], '\xC3');
    EXPECT_EQ(s[INT_MIN], '\0');
    EXPECT_EQ(s[static_cast<unsigned long long>(-1)], '\0');
    EXPECT_EQ(CString()[0], '\0');
}

TEST(CStringEdit, SetAt)
{
    struct Row
    {
        const char* name;
        int index;
        char c;
        std::string expected;
    };
    const Row rows[] = {
        {"inside", 1, 'X', "aXc"},           {"NUL at the last index", 2, '\0', "ab"},
        {"NUL in the middle", 1, '\0', "a"}, {"at the length", 3, 'X', "abc"},
        {"negative", -1, 'X', "abc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString s("abc");
        s.SetAt(row.index, row.c);
        EXPECT_EQ(bytesOf(s), row.expected);
    }
}

TEST(CStringEdit, Find)
{
    const CString s("abcabc\xC3\xA9x");
    const CString multi(mixed);
    struct Row
    {
        const char* name;
        int found;
        int expected;
    };
    const Row rows[] = {
        {"byte", s.Find('b'), 1},
        {"byte from start", s.Find('b', 2), 4},
        {"byte missing", s.Find('z'), -1},
        {"byte from the length", s.Find('x', s.GetLength()), -1},
        {"byte from negative start", s.Find('a', -1), -1},
        {"NUL byte", s.Find('\0'), -1},
        {"non-ASCII byte", s.Find('\xA9'), 7},
        {"no-case byte", s.FindNoCase('B', 2), 4},
        {"no-case byte, lower key", CString("xYz").FindNoCase('y'), 1},
        {"text", s.Find("ca"), 2},
        {"text from start", s.Find("bc", 2), 4},
        {"text missing", s.Find("cb"), -1},
        {"empty text from the length", s.Find("", s.GetLength()), s.GetLength()},
        {"empty text past the length", s.Find("", s.GetLength() + 1), -1},
        {"one-byte text from the length", s.Find("x", s.GetLength()), -1},
        {"text longer than the rest", s.Find("\xA9xy", 7), -1},
        {"text null", s.Find(static_cast<const char*>(nullptr)), -1},
        {"text negative start", s.Find("a", -3), -1},
        {"multi-byte text", multi.Find("\xE2\x82\xAC"), 3},
        {"multi-byte tail", multi.Find("\x98\x80"), 8},
        {"no-case text", s.FindNoCase("ABC", 1), 3},
        {"no-case text does not fold non-ASCII", s.FindNoCase("\xC3\x89"), -1},
        {"no-case text at the end", s.FindNoCase("\xA9X"), 7},
        {"no-case text too long", CString("ab").FindNoCase("abc"), -1},
        {"one of", s.FindOneOf("xc"), 2},
        {"one of none", s.FindOneOf("zq"), -1},
        {"one of empty set", s.FindOneOf(""), -1},
        {"one of on empty text", CString().FindOneOf("a"), -1},
        {"reverse", s.ReverseFind('a'), 3},
        {"reverse missing", s.ReverseFind('q'), -1},
        {"reverse NUL", s.ReverseFind('\0'), -1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.found, row.expected);
    }
}

TEST(CStringEdit, BeginsAndEndsWith)
{
    const CString s("prefix\xC3\xA9");
    EXPECT_TRUE(s.BeginsWith("pre"));
    EXPECT_TRUE(s.BeginsWith(""));
    EXPECT_FALSE(s.BeginsWith("Pre"));
    EXPECT_FALSE(s.BeginsWith("prefix\xC3\xA9!"));
    EXPECT_FALSE(s.BeginsWith(nullptr));
    EXPECT_TRUE(s.EndsWith("\xC3\xA9"));
    EXPECT_TRUE(s.EndsWith(""));
    EXPECT_FALSE(s.EndsWith("y\xC3\xA9"));
    EXPECT_FALSE(s.EndsWith("longer than the text"));
    EXPECT_FALSE(s.EndsWith(nullptr));
    EXPECT_TRUE(CString().EndsWith(""));
}

TEST(CStringEdit, Insert)
{
    struct Row
    {
        const char* name;
        const char* start;
        int index;
        const char* text;
        int result;
        std::string expected;
    };
    const Row rows[] = {
        {"text in the middle", "abc", 1, "XY", 5, "aXYbc"},
        {"text at the end", "abc", 3, "\xC3\xA9", 5, "abc\xC3\xA9"},
        {"text index clamped high", "abc", 9, "X", 4, "abcX"},
        {"text index clamped low", "abc", -4, "X", 4, "Xabc"},
        {"empty text", "abc", 1, "", 3, "abc"},
        {"null text", "abc", 1, nullptr, 3, "abc"},
        {"into empty", "", 0, "X", 1, "X"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString s(row.start);
        EXPECT_EQ(s.Insert(row.index, row.text), row.result);
        EXPECT_EQ(bytesOf(s), row.expected);
    }

    CString s("abc");
    EXPECT_EQ(s.Insert(1, 'X'), 4);
    EXPECT_EQ(s, "aXbc");
    EXPECT_EQ(s.capacity(), 5);
    EXPECT_EQ(s.Insert(2, '\0'), 2);
    EXPECT_EQ(s, "aX");
    CString empty;
    EXPECT_EQ(empty.Insert(0, '\0'), 0);
    EXPECT_TRUE(empty.IsEmpty());

    // A piece of the string's own buffer as the inserted text.
    CString own("abcd");
    own.Insert(0, static_cast<const char*>(own) + 2);
    EXPECT_EQ(own, "cdabcd");
}

TEST(CStringEdit, DeleteAndRemove)
{
    struct Row
    {
        const char* name;
        int index;
        int count;
        int result;
        std::string expected;
    };
    const Row rows[] = {
        {"middle", 1, 2, 3, "ado"},
        {"past the end", 3, 9, 3, "abc"},
        {"negative index counts as 0", -2, 1, 4, "bcdo"},
        {"zero count", 1, 0, 5, "abcdo"},
        {"negative count", 1, -1, 5, "abcdo"},
        {"index at the length", 5, 1, 5, "abcdo"},
        {"huge count", 1, INT_MAX, 1, "a"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString s("abcdo");
        EXPECT_EQ(s.Delete(row.index, row.count), row.result);
        EXPECT_EQ(bytesOf(s), row.expected);
    }

    CString s("a-b--c-");
    EXPECT_EQ(s.Remove('-'), 4);
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(s.Remove('q'), 0);
    EXPECT_EQ(s.Remove('\0'), 0);
    EXPECT_EQ(CString().Remove('a'), 0);
}

TEST(CStringEdit, ReplaceBytes)
{
    struct Row
    {
        const char* name;
        const char* start;
        char oldChar;
        char newChar;
        bool noCase;
        bool keepCase;
        int result;
        std::string expected;
    };
    const Row rows[] = {
        {"every occurrence", "banana", 'a', 'o', false, false, 3, "bonono"},
        {"none", "banana", 'z', 'o', false, false, 0, "banana"},
        {"NUL ends at the first", "hello", 'l', '\0', false, false, 1, "he"},
        {"NUL without occurrence", "hello", 'z', '\0', false, false, 0, "hello"},
        {"empty", "", 'a', 'b', false, false, 0, ""},
        {"no case, new as given", "aAbA", 'a', 'x', true, false, 3, "xxbx"},
        {"no case, keeping case", "aAbA", 'a', 'x', true, true, 3, "xXbX"},
        {"no case, keeping case of upper new", "aA", 'A', 'Y', true, true, 2, "yY"},
        {"no case, NUL", "xyAz", 'a', '\0', true, false, 1, "xy"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString s(row.start);
        const int result = row.noCase ? s.ReplaceNoCase(row.oldChar, row.newChar, row.keepCase)
                                      : s.Replace(row.oldChar, row.newChar);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(bytesOf(s), row.expected);
    }
}

TEST(CStringEdit, ReplaceText)
{
    struct Row
    {
        const char* name;
        const char* start;
        const char* oldText;
        const char* newText;
        bool noCase;
        int result;
        std::string expected;
    };
    const Row rows[] = {
        {"shrinking, no overlap", "aaaa", "aa", "b", false, 2, "bb"},
        {"growing, inserted text not searched", "aba", "a", "aa", false, 2, "aabaa"},
        {"same length", "one two one", "one", "1-3", false, 2, "1-3 two 1-3"},
        {"removing", "a, b, c", ", ", "", false, 2, "abc"},
        {"null new removes", "a, b", ", ", nullptr, false, 1, "ab"},
        {"missing", "abc", "x", "y", false, 0, "abc"},
        {"empty old", "abc", "", "y", false, 0, "abc"},
        {"null old", "abc", nullptr, "y", false, 0, "abc"},
        {"overlapping candidates", "aaa", "aa", "X", false, 1, "Xa"},
        {"multi-byte", "caf\xC3\xA9 caf\xC3\xA9", "\xC3\xA9", "e", false, 2, "cafe cafe"},
        {"into multi-byte", "a-b", "-", "\xE2\x82\xAC", false, 1,
         "a\xE2\x82\xAC"
         "b"},
        {"whole text", "abc", "abc", "", false, 1, ""},
        {"no case", "Abc aBC abc", "ABC", "x", true, 3, "x x x"},
        {"no case, new as given", "aXa", "x", "Yy", true, 1, "aYya"},
        {"no case does not fold non-ASCII", "\xC3\xA9", "\xC3\x89", "e", true, 0, "\xC3\xA9"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString s(row.start);
        const int result =
            row.noCase ? s.ReplaceNoCase(row.oldText, row.newText) : s.Replace(row.oldText, row.newText);
        EXPECT_EQ(result, row.result);
        EXPECT_EQ(bytesOf(s), row.expected);
    }
}

TEST(CStringEdit, ReplaceGrowsOnceToExactly)
{
    CString s("a.b.c");
    EXPECT_EQ(s.capacity(), 6);
    EXPECT_EQ(s.Replace(".", "---"), 2);
    EXPECT_EQ(s, "a---b---c");
    EXPECT_EQ(s.capacity(), 10);
}

TEST(CStringEdit, ReplaceWithItsOwnText)
{
    CString s("abcabc");
    const char* own = s;
    // Old "bc" and new "cabc" both point into the text that the replacement shifts.
    EXPECT_EQ(s.Replace(own + 4, own + 2), 2);
    EXPECT_EQ(s, "acabcacabc");
}

TEST(CStringEdit, Trim)
{
    struct Row
    {
        const char* name;
        const char* start;
        const char* set;
        int which; // 0 left, 1 right, 2 both
        std::string expected;
    };
    const Row rows[] = {
        {"left", "  ab  ", " ", 0, "ab  "},
        {"right", "  ab  ", " ", 1, "  ab"},
        {"both", " .ab. ", ". ", 2, "ab"},
        {"everything", "....", ".", 2, ""},
        {"empty set", "  ab", "", 0, "  ab"},
        {"null set", "  ab", nullptr, 2, "  ab"},
        {"empty text", "", " ", 2, ""},
        {"multi-byte bytes in the set",
         "\xC3\xA9"
         "ab\xC3\xA9",
         "\xC3\xA9", 2, "ab"},
        {"set removes half a character", "ab\xC3\xA9", "\xA9", 1, "ab\xC3"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString s(row.start);
        CString& result = row.which == 0   ? s.TrimLeft(row.set)
                          : row.which == 1 ? s.TrimRight(row.set)
                                           : s.Trim(row.set);
        EXPECT_EQ(&result, &s);
        EXPECT_EQ(bytesOf(s), row.expected);
    }

    CString s("xxabxx");
    EXPECT_EQ(s.TrimLeft('x'), "abxx");
    EXPECT_EQ(s.TrimRight('x'), "ab");
    CString t("--a--");
    EXPECT_EQ(t.Trim('-'), "a");
    EXPECT_EQ(t.Trim('\0'), "a");

    // A set that lies inside the text itself.
    CString own("abcba");
    own.TrimLeft(static_cast<const char*>(own) + 3);
    EXPECT_EQ(own, "cba");
}

TEST(CStringEdit, MakeUpperAndLower)
{
    CString s("aZ\xC3\xA9-q");
    EXPECT_EQ(s.MakeUpper(), "AZ\xC3\xA9-Q");
    EXPECT_EQ(s.MakeLower(), "az\xC3\xA9-q");
    CString empty;
    EXPECT_EQ(empty.MakeUpper(), "");
}

TEST(CStringEdit, Tokenize)
{
    struct Step
    {
        std::string token;
        int position;
    };
    struct Row
    {
        const char* name;
        const char* text;
        const char* delimiters;
        int start;
        std::vector<Step> steps;
    };
    const Row rows[] = {
        {"three tokens", "1.2.3", ".", 0, {{"1", 2}, {"2", 4}, {"3", -1}}},
        {"one trailing delimiter", "a.b.", ".", 0, {{"a", 2}, {"b", -1}}},
        {"adjacent delimiters", "a..b", ".", 0, {{"a", 2}, {"b", -1}}},
        {"leading delimiter", ".a", ".", 0, {{"a", -1}}},
        {"two trailing delimiters", "a..", ".", 0, {{"a", 2}, {"", -1}}},
        {"empty text", "", ".", 0, {{"", -1}}},
        {"start at the length", "ab", ".", 2, {{"", -1}}},
        {"start past the length", "ab", ".", 3, {{"", -1}}},
        {"negative start", "ab", ".", -1, {{"", -1}}},
        {"several delimiters", "x, y;z", ", ;", 0, {{"x", 2}, {"y", 5}, {"z", -1}}},
        {"multi-byte tokens", "\xC3\xA9 \xE2\x82\xAC", " ", 0, {{"\xC3\xA9", 3}, {"\xE2\x82\xAC", -1}}},
        {"multi-byte delimiter bytes",
         "a\xC3\xA9"
         "b",
         "\xC3\xA9",
         0,
         {{"a", 2}, {"b", -1}}},
        {"no delimiters", "a b", "", 0, {{"a b", -1}}},
        {"null delimiters", "a b", nullptr, 0, {{"a b", -1}}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const CString s(row.text);
        int position = row.start;
        for (const Step& step : row.steps) {
            const CString token = s.Tokenize(row.delimiters, position);
            EXPECT_EQ(bytesOf(token), step.token);
            EXPECT_EQ(position, step.position);
        }
        EXPECT_EQ(s, row.text);
    }
}

// Random edits checked against std::string, whose operations match these wherever indexes are valid.
TEST(CStringEdit, RandomEditsAgreeWithStdString)
{
    const char alphabet[] = "ab.\xC3\xA9 ";
    for (unsigned seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE(seed);
        std::mt19937 random(seed);
        auto pick = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
        auto randomText = [&]() {
            std::string text;
            for (int n = pick(5); n > 0; --n)
                text += alphabet[pick(sizeof alphabet - 1)];
            return text;
        };
        CString s;
        std::string model;
        for (int step = 0; step < 200; ++step) {
            const int length = static_cast<int>(model.size());
            switch (pick(7)) {
            case 0: {
                const std::string text = randomText();
                const int at = pick(length + 1);
                s.Insert(at, text.c_str());
                model.insert(static_cast<size_t>(at), text);
                break;
            }
            case 1: {
                const int at = pick(length + 1);
                const int count = pick(4);
                s.Delete(at, count);
                if (at < length)
                    model.erase(static_cast<size_t>(at), static_cast<size_t>(count));
                break;
            }
            case 2: {
                const std::string text = randomText();
                s += text.c_str();
                model += text;
                break;
            }
            case 3: {
                const std::string from = randomText();
                const std::string to = randomText();
                int expected = 0;
                if (!from.empty()) {
                    for (size_t at = model.find(from); at != std::string::npos;
                         at = model.find(from, at + to.size())) {
                        model.replace(at, from.size(), to);
                        ++expected;
                    }
                }
                EXPECT_EQ(s.Replace(from.c_str(), to.c_str()), expected);
                break;
            }
            case 4: {
                const std::string text = randomText();
                const int start = pick(length + 1);
                const size_t found = model.find(text, static_cast<size_t>(start));
                EXPECT_EQ(s.Find(text.c_str(), start),
                          found == std::string::npos ? -1 : static_cast<int>(found));
                break;
            }
            case 5: {
                const int first = pick(length + 2);
                const int count = pick(length + 2);
                const std::string expected =
                    first < length ? model.substr(static_cast<size_t>(first), static_cast<size_t>(count))
                                   : "";
                EXPECT_EQ(bytesOf(s.Mid(first, count)), expected);
                break;
            }
            default: {
                s.Trim(". ");
                const size_t begin = model.find_first_not_of(". ");
                model = begin == std::string::npos
                            ? ""
                            : model.substr(begin, model.find_last_not_of(". ") - begin + 1);
                break;
            }
            }
            ASSERT_EQ(bytesOf(s), model);
            ASSERT_GT(s.capacity() + (s.IsEmpty() ? 1 : 0), s.GetLength());
        }
    }
}

} // namespace
