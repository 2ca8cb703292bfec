#include "core/VnText.h"

#include "core/CStringArray.h"

#include <gtest/gtest.h>

#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QString>

#include <climits>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace {

TEST(VnTextTest, CharacterClasses)
{
    EXPECT_TRUE(isLetter('a'));
    EXPECT_TRUE(isLetter('Z'));
    EXPECT_FALSE(isLetter('1'));
    // 0xC3 opens a two-byte UTF-8 sequence. Such a byte is no letter, whether char is signed or
    // not.
    EXPECT_FALSE(isLetter(static_cast<char>(0xC3)));
    EXPECT_TRUE(isNumber('0'));
    EXPECT_FALSE(isNumber('a'));
    const std::string allowed = " \"()*+,-./<=>[]^_";
    EXPECT_EQ(allowed.size(), 17u);
    // Runs through all 255 non-zero bytes, so a character newly accepted by charOK fails here
    // until it is added to the list above. NUL is checked on its own below.
    for (int c = 1; c < 256; ++c) {
        const char ch = static_cast<char>(c);
        const bool expected = isLetter(ch) || isNumber(ch) || allowed.find(ch) != std::string::npos;
        ASSERT_EQ(charOK(ch), expected) << c;
    }
    EXPECT_FALSE(charOK('\0'));
    EXPECT_TRUE(isAllLetters(""));
    EXPECT_TRUE(isAllLetters("abcXYZ"));
    EXPECT_FALSE(isAllLetters("ab c"));
    EXPECT_TRUE(isEmailLocalPartChar('_'));
    EXPECT_FALSE(isEmailHostnameChar('_'));
    EXPECT_TRUE(isEmailHostnameChar('-'));
}

struct CheckRow
{
    const char* name;
    const char* text;
    bool charsOk;
    bool parensOk;
    bool bracketsOk;
    bool idiot;
};

TEST(VnTextTest, TypedMathQuickChecks)
{
    // In these rows the last column is true exactly when the other three are. Order counts as well
    // as number: ")x(" has one of each parenthesis but closes before it opens. The two kinds are
    // judged separately, so "[(a]b)" passes although they interleave.
    const CheckRow rows[] = {
        {"empty", "", true, true, true, true},
        {"letter caret digit brackets", "x^2[]", true, true, true, true},
        {"brace", "x{2}", false, true, true, false},
        {"dollar", "$5", false, true, true, false},
        {"closing first", ")x(", true, false, true, false},
        {"unclosed", "(x+1", true, false, true, false},
        {"kinds interleave", "[(a]b)", true, true, true, true},
        {"bracket closes early", "]a[", true, true, false, false},
        {"nested", "((a)*[b])", true, true, true, true},
        {"quote and comparison", "\"a\"<=b", true, true, true, true},
        {"non-ASCII", "\xC3\xA9", false, true, true, false},
    };
    for (const CheckRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(charsOK(row.text), row.charsOk);
        EXPECT_EQ(parensOK(row.text), row.parensOk);
        EXPECT_EQ(bracketsOK(row.text), row.bracketsOk);
        EXPECT_EQ(passesIdiotTest(row.text), row.idiot);
    }
}

struct GlobalRow
{
    const char* name;
    const char* text;
    bool paren;
    bool parenCorrect;
    bool braces;
    bool brackets;
};

TEST(VnTextTest, GlobalGroups)
{
    // A global group opens at the first character and closes at the last. In "(a)+(b)" the first
    // group already ends at index 2, so it does not enclose the text. The two parenthesis
    // functions part ways on an opener that never closes: hasGlobalParen says true for "(a",
    // hasGlobalParen_correct says false.
    const GlobalRow rows[] = {
        {"enclosed", "(a)", true, true, false, false},
        {"never closes", "(a", true, false, false, false},
        {"single opener", "(", true, false, false, false},
        {"two groups", "(a)+(b)", false, false, false, false},
        {"nested whole", "((a)+(b))", true, true, false, false},
        {"not at start", "a(b)", false, false, false, false},
        {"empty", "", false, false, false, false},
        {"braces", "{a{b}}", false, false, true, false},
        {"brackets", "[a]", false, false, false, true},
        {"brackets split", "[a][b]", false, false, false, false},
    };
    for (const GlobalRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(hasGlobalParen(row.text), row.paren);
        EXPECT_EQ(hasGlobalParen_correct(row.text), row.parenCorrect);
        EXPECT_EQ(hasGlobalBraces(row.text), row.braces);
        EXPECT_EQ(hasGlobalBrackets(row.text), row.brackets);
    }
}

TEST(VnTextTest, FindGroupEnd)
{
    // The opener at 2 skips the inner pair at 4 and 6 and ends at 7. Since an end lies after its
    // opener, it can't be 0, which leaves 0 free to mean that no group was found.
    EXPECT_EQ(findGroupEnd("xy{a{b}}", 2), 7);
    EXPECT_EQ(findGroupEnd("xy{a{b}}", 4), 6);
    EXPECT_EQ(findGroupEnd("xy{a{b}}", 0), 0) << "a letter opens nothing";
    EXPECT_EQ(findGroupEnd("(a[)]", 0), 3) << "only the same kind counts";
    EXPECT_EQ(findGroupEnd("(a", 0), 0) << "the text ends first";
    EXPECT_EQ(findGroupEnd("(a)", -1), 0);
    EXPECT_EQ(findGroupEnd("(a)", 3), 0) << "at the NUL";
    EXPECT_EQ(findGroupEnd("(a)", 40), 0) << "beyond the text";
}

TEST(VnTextTest, ByteStringEdits)
{
    // The edits work inside this array, so it needs spare room for the inserted bytes and the NUL.
    char text[16] = "abc";
    strIns(text, 'X', 3);
    EXPECT_STREQ(text, "abcX") << "at the NUL the byte is appended";
    strIns(text, 'Y', 0);
    EXPECT_STREQ(text, "YabcX");
    strIns(text, 'Z', -1);
    strIns(text, 'Z', 9);
    EXPECT_STREQ(text, "YabcX") << "outside the text nothing changes";
    strDel(text, 1);
    EXPECT_STREQ(text, "YbcX");
    // Index 4 is the NUL of "YbcX". Deleting there must change nothing, whereas inserting at the
    // NUL is allowed and appends.
    strDel(text, 4);
    strDel(text, -2);
    strDel(text, 12);
    EXPECT_STREQ(text, "YbcX");
    strDel(text, 3);
    EXPECT_STREQ(text, "Ybc");

    struct Row
    {
        const char* name;
        const char* text;
        const char* part;
        int removed;
        const char* result;
    };
    // Removing "ab" from the middle of "aabb" leaves "ab", which is removed too, hence a count of
    // 2. An empty part removes nothing and must not keep the search going.
    const Row rows[] = {
        {"removal forms a new occurrence", "aabb", "ab", 2, ""},
        {"plain", "xabyab", "ab", 2, "xy"},
        {"empty part", "abc", "", 0, "abc"},
        {"absent", "abc", "zz", 0, "abc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString value = row.text;
        EXPECT_EQ(delSubStr(value, row.part), row.removed);
        EXPECT_STREQ(value, row.result);
    }
}

TEST(VnTextTest, SearchingAndSmallTransformations)
{
    // The last argument asks for matching case: 0 accepts "he" for "He", 1 does not.
    EXPECT_TRUE(beginsWith("Hello", "he", 0));
    EXPECT_FALSE(beginsWith("Hello", "he", 1));
    EXPECT_TRUE(beginsWith("Hello", "He", 1));
    EXPECT_FALSE(beginsWith("He", "Hello", 0));
    EXPECT_TRUE(beginsWith("abc", "", 1));
    EXPECT_TRUE(stringBeginsWith("Hello", "hE", 0));
    EXPECT_FALSE(stringBeginsWith("Hello", "hE", 1));
    EXPECT_FALSE(stringBeginsWith("He", "Hello", 0));
    // The search starts at index 2, past the first "bc", and finds "BC" at 4 when case is ignored.
    // The result counts from the start of the text, not from the start index.
    EXPECT_EQ(stringFind("abcABC", "bc", 2, 0), 4);
    EXPECT_EQ(stringFind("abcABC", "BC", 0, 0), 1);
    EXPECT_EQ(stringFind("abcABC", "bc", 2, 1), -1);

    EXPECT_STREQ(capitalize("word"), "Word");
    EXPECT_STREQ(capitalize(""), "");
    EXPECT_STREQ(capitalize("1a"), "1a");

    CStringArray out;
    out.Add("stale");
    // Each character of the first argument is a separator by itself, so the blanks and the comma
    // both cut. Empty pieces are dropped, as between the two commas.
    split(", ", "  a, b,,c  ", out);
    EXPECT_EQ(QList<QString>(out), (QList<QString>{"a", "b", "c"}));
    split(",", ",,,", out);
    EXPECT_TRUE(out.isEmpty());

    // The answer is the first blank or line feed from the start index on, or the length of the
    // text when there is none.
    EXPECT_EQ(getNextBreakLocation("ab cd\nef", 0), 2);
    EXPECT_EQ(getNextBreakLocation("ab cd\nef", 3), 5);
    EXPECT_EQ(getNextBreakLocation("abc\nd e", 0), 3);
    EXPECT_EQ(getNextBreakLocation("abcdef", 1), 6);

    EXPECT_EQ(getStringSignature(""), 0);
    EXPECT_EQ(getStringSignature("A"), 'A');
    EXPECT_EQ(getStringSignature("AB"), 'B' + 'A');
    // With ASCII codes "AB" gives 66 + 65 = 131 and "ABC" gives 67 + 3 * 131 = 460. Any change to
    // this arithmetic changes the signature of existing texts.
    EXPECT_EQ(getStringSignature("ABC"), 'C' + 3 * ('B' + 'A'));
    EXPECT_EQ(getStringSignature("\xFF"), -1) << "bytes count as signed";
    const CString longText(std::string(5000, 'z').c_str());
    (void)getStringSignature(longText); // wraps without undefined overflow

    EXPECT_STREQ(formatString("%s-%i", "a", 5), "a-5");
    EXPECT_STREQ(formatString("%s", "100% sure"), "100% sure");
    EXPECT_STREQ(formatString(-42), "-42");
    // The corners of a QRect belong to it, so x from 2 to 11 is 10 wide. The text names the top
    // before the left.
    EXPECT_EQ(toString(QRect(QPoint(2, 1), QPoint(11, 4))), QStringLiteral("(1, 2) and 10 x 4"));
    // The full int range holds 2^32 values, which an int can't carry; the size has to be worked
    // out in a wider type.
    EXPECT_EQ(toString(QRect(QPoint(INT_MIN, INT_MIN), QPoint(INT_MAX, INT_MAX))),
              QStringLiteral("(-2147483648, -2147483648) and 4294967296 x 4294967296"));
}

TEST(VnTextTest, MultiByteSequences)
{
    struct Row
    {
        const char* name;
        const char* text;
        int index;
        int expected;
    };
    // The answer is the length of the whole sequence, or 0 if the index is not on a lead byte or a
    // continuation byte is missing. The broken literal is split in two because a following "a"
    // would be read as another hex digit of the escape. Six-byte forms count, although current
    // UTF-8 ends at four.
    const Row rows[] = {
        {"two bytes", "\xC3\xA9", 0, 2},
        {"broken two",
         "\xC3"
         "a",
         0, 0},
        {"ASCII", "a", 0, 0},
        {"three bytes", "x\xE2\x82\xAC", 1, 3},
        {"cut by the NUL", "\xE2\x82", 0, 0},
        {"six bytes", "\xFC\x80\x80\x80\x80\x80", 0, 6},
        {"continuation byte", "\xA9", 0, 0},
        {"outside", "ab", 5, 0},
        {"negative", "ab", -1, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(beginsMultiByteUTF8Char(row.text, row.index), row.expected);
    }
}

TEST(VnTextTest, EmailAddresses)
{
    struct Row
    {
        const char* name;
        const char* text;
        QList<QString> expected;
    };
    const Row rows[] = {
        {"sentence with full stop", "Write to jo.smith@example.org.", {"jo.smith@example.org"}},
        {"no dot after the at", "meet me @home or at a@b", {}},
        {"two addresses", "a@b.cd, x_y@mail.example.com", {"a@b.cd", "x_y@mail.example.com"}},
        {"leading dots stripped", "..ann@site.net", {"ann@site.net"}},
        {"double dot refused", "a..b@site.net", {}},
        {"local ends with dot", "ab.@site.net", {}},
        {"short domain", "a@b.", {}},
        {"dot first in domain", "a@.bc", {}},
        {"at signs only", "@@@", {}},
        {"address after a refused one", "x@y q@r.st", {"q@r.st"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CStringArray out;
        out.Add("stale");
        extractAllEmailAddresses(row.text, out);
        EXPECT_EQ(QList<QString>(out), row.expected);
    }
}

TEST(VnTextTest, CopyrightLanguage)
{
    struct Row
    {
        const char* text;
        bool expected;
    };
    const Row rows[] = {
        {"Copyright 2015 Someone", true},
        {"(c) my school", true},
        {"[ c ] notes", true},
        {"\xC2\xA9 Someone", true},
        {"c-2012 notes", true},
        {"2019 c", true},
        {"c2021 notes", false},
        {"copy-write", true},
        {"Cpyrght", true},
        {"Chapter 3 review", false},
        {"Circles", false},
        {"", false},
        {"{c)", true},
        {"Unit 7: Angles", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(containsCopyrightLanguage(row.text), row.expected);
    }
}

// Random and truncated bytes through every reader of typed or pasted text: no crash, no hang, and the
// answers stay within their ranges.
TEST(VnTextTest, FuzzedTextStaysInBounds)
{
    std::mt19937 random(20240611);
    // Rich in brackets, at signs and bytes above 0x7F, so that nested groups and cut sequences
    // turn up often.
    const std::string alphabet = "()[]{},\"@.-_ abcC0129\xC3\xA9\xFF";
    for (int round = 0; round < 3000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 40);
        for (int i = 0; i < length; ++i) {
            const bool anyByte = random() % 4 == 0;
            // The values run from 1 to 255. A NUL would end the CString early, and length would no
            // longer be its size.
            char c = anyByte ? static_cast<char>(random() % 255 + 1) : alphabet[random() % alphabet.size()];
            bytes.push_back(c);
        }
        const CString text(bytes.c_str());
        SCOPED_TRACE(bytes);
        (void)passesIdiotTest(text);
        (void)hasGlobalParen(text);
        (void)hasGlobalParen_correct(text);
        // Goes one step beyond the text on both sides, where 0 is the only answer the checks below
        // allow.
        for (int i = -1; i <= length + 1; ++i) {
            const int end = findGroupEnd(text, i);
            ASSERT_TRUE(end == 0 || (end > i && end < length));
            const int sequence = beginsMultiByteUTF8Char(text, i);
            ASSERT_TRUE(sequence == 0 || (sequence >= 2 && i + sequence <= length));
        }
        CStringArray out;
        extractAllEmailAddresses(text, out);
        for (const CString& address : out)
            ASSERT_GE(address.Find('@'), 1);
        (void)containsCopyrightLanguage(text);
        (void)getStringSignature(text);
        // The first two bytes are certain to occur unless the text is empty, so the removal loop
        // really runs and has to come to an end.
        CString edited = text;
        (void)delSubStr(edited, text.Mid(0, 2));
    }
}

} // namespace
