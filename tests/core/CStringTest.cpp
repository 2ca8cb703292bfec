// Construction, memory, assignment, concatenation, comparison and printf-style text.
#include "core/CString.h"
#include "core/CStringTestSupport.h"

#include "core/CArchive.h"

#include <QtCore/QByteArray>
#include <QtCore/QString>

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>
#include <utility>

namespace {

// Pins what a CString holds after each operation: the text, the exact buffer size and whether it
// still points at the one shared empty text instead of owning a buffer. Capacity includes the
// terminator, so a fresh buffer for "abc" has 4 bytes, while a buffer that is already large enough
// is kept when shorter text comes in. GetBuffer locks the string until ReleaseBuffer or an
// assignment unlocks it, and the tests that write directly depend on that order. Tables of
// prepared strings go through expectMade, and format builds its strings by way of FormatV.
CString format(const char* format, ...) VN_PRINTF_FORMAT(1, 2);

CString format(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    CString s;
    s.FormatV(format, args);
    va_end(args);
    return s;
}

// Compares the address, not just the text, because an owned empty buffer also reads as "".
// CString(QString()) has capacity 1 and so does not count.
bool onSharedEmpty(const CString& s)
{
    return static_cast<const char*>(s) == g_pEmpty_string && s.capacity() == 0 && s.GetLength() == 0;
}

// A string made in some way, with the text and the exact buffer size it must have.
struct MadeString
{
    const char* name;
    CString value;
    std::string text;
    int capacity;
};

// Rows are built in place: a copy would own a buffer where the original uses the shared empty text.
template <size_t N>
void expectMade(const MadeString (&rows)[N])
{
    for (const MadeString& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bytesOf(row.value), row.text);
        EXPECT_EQ(row.value.capacity(), row.capacity);
        EXPECT_EQ(static_cast<const char*>(row.value)[row.value.GetLength()], '\0');
        if (row.capacity == 0) {
            EXPECT_TRUE(onSharedEmpty(row.value));
        }
    }
}

TEST(CString, ConstructionCapacities)
{
    // Counts are in bytes, and they size the buffer even if the text turns out shorter:
    // CString("ab", 5) has length 2 but capacity 6. Likewise U+0000 in a QString ends the text
    // after "ab", while all five characters plus the terminator make up the 6 bytes.
    const MadeString rows[] = {
        {"default", CString(), "", 0},
        {"char", CString('x'), "x", 2},
        {"NUL char", CString('\0'), "", 0},
        {"text", CString("abc"), "abc", 4},
        {"empty text", CString(""), "", 0},
        {"null text", CString(static_cast<const char*>(nullptr)), "", 0},
        {"counted, shorter than text", CString("abcdef", 3), "abc", 4},
        {"counted, longer than text", CString("ab", 5), "ab", 6},
        {"counted, zero", CString("abc", 0), "", 0},
        {"counted, negative", CString("abc", -2), "", 0},
        {"counted, null", CString(nullptr, 3), "", 0},
        {"counted, multi-byte cut", CString("\xC3\xA9t\xC3\xA9", 3), "\xC3\xA9t", 4},
        {"QString", CString(QStringLiteral("caf\u00E9")), "caf\xC3\xA9", 6},
        {"empty QString still owns", CString(QString()), "", 1},
        {"QString with U+0000", CString(QString::fromUtf16(u"ab\0cd", 5)), "ab", 6},
    };
    expectMade(rows);
}

TEST(CString, CountedCopyStaysInsideItsCount)
{
    // No terminator within reach: the copy must not read past the count.
    const char raw[3] = {'x', 'y', 'z'};
    const CString s(raw, 2);
    EXPECT_EQ(bytesOf(s), "xy");
}

TEST(CString, CopyAndMove)
{
    const CString empty;
    const CString copyOfEmpty(empty);
    EXPECT_EQ(copyOfEmpty.capacity(), 1);
    EXPECT_TRUE(copyOfEmpty.IsEmpty());

    CString source("hello");
    CString copy(source);
    EXPECT_EQ(copy, source);
    EXPECT_NE(static_cast<const char*>(copy), static_cast<const char*>(source));
    EXPECT_EQ(copy.capacity(), 6);

    // Noted before the move, since an equal address afterwards proves that the buffer was handed
    // over and not copied.
    const char* buffer = source;
    CString moved(std::move(source));
    EXPECT_EQ(static_cast<const char*>(moved), buffer);
    EXPECT_TRUE(onSharedEmpty(source));
    // A moved-from string is usable.
    source += "again";
    EXPECT_EQ(source, "again");
}

TEST(CString, CopyAssignment)
{
    CString target("a");
    const CString longer("a longer text");
    target = longer;
    EXPECT_EQ(target, "a longer text");
    EXPECT_EQ(target.capacity(), 14);

    // A large buffer is kept when a shorter text comes in.
    target = CString("xy");
    EXPECT_EQ(target, "xy");
    // The right side is a temporary, so the move assignment runs. Its 3 bytes are fewer than the
    // 14 already owned, so only the text is taken over.
    EXPECT_EQ(target.capacity(), 14);

    CString& self = target;
    target = self;
    EXPECT_EQ(target, "xy");

    CString shared;
    shared = CString();
    EXPECT_TRUE(onSharedEmpty(shared));
}

TEST(CString, MoveAssignmentTakesOnlyALargerBuffer)
{
    CString small("ab");
    CString big("a much longer text");
    const char* bigBuffer = big;
    small = std::move(big);
    EXPECT_EQ(small, "a much longer text");
    // 19 bytes against 3: the larger buffer changes owner, and its source falls back to the shared
    // empty text.
    EXPECT_EQ(static_cast<const char*>(small), bigBuffer);
    EXPECT_TRUE(onSharedEmpty(big));

    CString roomy("0123456789");
    CString shortText("xyz");
    const char* roomyBuffer = roomy;
    roomy = std::move(shortText);
    EXPECT_EQ(roomy, "xyz");
    EXPECT_EQ(static_cast<const char*>(roomy), roomyBuffer);
    // 4 bytes against 11: the text is copied into the roomier buffer, so the source keeps its own.
    EXPECT_EQ(shortText, "xyz");
}

TEST(CString, AssignmentUnlocksTheTarget)
{
    CString s("abc");
    char* buffer = s.GetBuffer(10);
    std::strcpy(buffer, "z");
    s = CString("next");
    EXPECT_EQ(s, "next");
    // Unlocked: a new buffer can be taken.
    EXPECT_NE(s.GetBuffer(1), nullptr);
    s.ReleaseBuffer();
}

TEST(CString, GetBufferAndReleaseBuffer)
{
    CString s;
    // Even a request for 0 has to leave the shared empty text, because the caller may write to the
    // result.
    char* buffer = s.GetBuffer(0);
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(s.capacity(), 5);
    EXPECT_EQ(s.GetBuffer(2), nullptr);
    // Fills all 5 bytes, so no terminator is left; the count of 10 below is then limited to
    // capacity - 1 = 4, and the 'e' gives way to the terminator.
    std::memcpy(buffer, "abcde", 5);
    // Terminated at index 4, the last byte of the buffer.
    s.ReleaseBuffer(10);
    EXPECT_EQ(s, "abcd");
    EXPECT_EQ(s.GetLength(), 4);

    // Released without a count, the length comes from the terminator.
    buffer = s.GetBuffer(20);
    EXPECT_EQ(s.capacity(), 21);
    std::strcpy(buffer, "written directly");
    s.ReleaseBuffer();
    EXPECT_EQ(s, "written directly");

    // A writer that left no terminator anywhere gets one at the end of the buffer.
    buffer = s.GetBuffer(0);
    std::memset(buffer, 'q', static_cast<size_t>(s.capacity()));
    s.ReleaseBuffer();
    EXPECT_EQ(s.GetLength(), s.capacity() - 1);

    // Releasing an unlocked string does nothing.
    const int length = s.GetLength();
    // On a locked string a count of 0 would empty the text, so the unchanged length shows that the
    // call was ignored.
    s.ReleaseBuffer(0);
    EXPECT_EQ(s.GetLength(), length);
}

TEST(CString, GrowToAndFreeMemory)
{
    CString s;
    s.growTo(8);
    // growTo takes the full buffer size, terminator included, whereas GetBuffer(20) above yields
    // 21 bytes.
    EXPECT_EQ(s.capacity(), 8);
    EXPECT_TRUE(s.IsEmpty());
    s = CString("abc");
    s.growTo(4);
    EXPECT_EQ(s.capacity(), 8);
    s.freeMemory();
    EXPECT_TRUE(onSharedEmpty(s));
}

TEST(CString, ShortenBy)
{
    struct Row
    {
        const char* name;
        CString value;
        int n;
        int removed;
        std::string text;
    };
    const Row rows[] = {
        {"some", CString("hello"), 2, 2, "hel"},   {"more than all", CString("hello"), 9, 5, ""},
        {"zero", CString("hello"), 0, 0, "hello"}, {"negative", CString("hello"), -1, 0, "hello"},
        {"shared empty", CString(), 3, 0, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CString s = row.value;
        EXPECT_EQ(s.ShortenBy(row.n), row.removed);
        EXPECT_EQ(bytesOf(s), row.text);
    }
}

TEST(CString, Format)
{
    const CString word("w\xC3\xB6rd");
    struct Row
    {
        const char* name;
        CString value;
        std::string expected;
    };
    // A CString is cast before it goes through variable arguments, which do not convert it to a
    // pointer. The long row gives 299 zeros and the 1.
    const Row rows[] = {
        {"integer", format("%d", -42), "-42"},
        {"padded", format("[%5d|%-4s]", 7, "ab"), "[    7|ab  ]"},
        {"double", format("%.3f", 3.14159), "3.142"},
        {"size", format("%zu", size_t(16)), "16"},
        {"string argument", format("<%s>", static_cast<const char*>(word)), "<w\xC3\xB6rd>"},
        {"empty result", format("%s", ""), ""},
        {"percent", format("100%%"), "100%"},
        {"long result", format("%0300d", 1), std::string(299, '0') + "1"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(bytesOf(row.value), row.expected);
    }
}

TEST(CString, FormatGrowsExactlyAndKeepsLargerBuffers)
{
    CString s;
    s.Format("%s", "abcdef");
    EXPECT_EQ(s.capacity(), 7);
    s.Format("%d", 1);
    EXPECT_EQ(s, "1");
    EXPECT_EQ(s.capacity(), 7);
}

TEST(CString, FormatMayReadItsOwnText)
{
    CString s("abc");
    // The arguments point into the buffer being replaced. The result needs 12 bytes where 4 are
    // owned, so the old buffer must live until the new text is complete.
    s.Format("%s-%s-%s", static_cast<const char*>(s), static_cast<const char*>(s),
             static_cast<const char*>(s));
    EXPECT_EQ(s, "abc-abc-abc");
    // Here the result fits the existing buffer, so the danger is overwriting the source while it
    // is read, not freeing it.
    s.Format("%.2s", static_cast<const char*>(s));
    EXPECT_EQ(s, "ab");
}

TEST(CString, FormatWhileLocked)
{
    CString s("before");
    s.GetBuffer(10);
    s.Format("%d", 5);
    EXPECT_EQ(s, "before");
    s.ReleaseBuffer();
    s.Format("%d", 5);
    EXPECT_EQ(s, "5");
}

TEST(CString, VscprintfLeavesArgumentsUsable)
{
    auto measureTwice = [](const char* format, ...) {
        va_list args;
        va_start(args, format);
        // Measuring must work on a copy of args, because a va_list that has been read through
        // cannot be used again. Both measurements and FormatV return 7 for "x=12345", terminator
        // not counted.
        const int first = _vscprintf(format, args);
        const int second = _vscprintf(format, args);
        CString s;
        const int written = s.FormatV(format, args);
        va_end(args);
        EXPECT_EQ(first, second);
        EXPECT_EQ(first, written);
        return s;
    };
    EXPECT_EQ(measureTwice("%s=%d", "x", 12345), "x=12345");
}

TEST(CString, Concatenation)
{
    const CString a("ab");
    const CString b("\xE2\x82\xAC");
    // Each result is sized to the sum of both byte lengths plus 1: 2 + 3 + 1 = 6 for "ab" and the
    // euro sign. Two empty strings therefore own one byte.
    const MadeString rows[] = {
        {"string + string", a + b, "ab\xE2\x82\xAC", 6},
        {"string + text", a + "cd", "abcd", 5},
        {"text + string", "cd" + a, "cdab", 5},
        {"string + char", a + 'c', "abc", 4},
        {"char + string", 'c' + a, "cab", 4},
        {"empty + empty", CString() + CString(), "", 1},
        {"string + null text", a + static_cast<const char*>(nullptr), "ab", 3},
    };
    expectMade(rows);
}

TEST(CString, AppendInPlace)
{
    CString s;
    s += 'a';
    EXPECT_EQ(s.capacity(), 2);
    s += "bc";
    EXPECT_EQ(s.capacity(), 4);
    s += CString("d");
    EXPECT_EQ(s, "abcd");
    EXPECT_EQ(s.capacity(), 5);
    s += '\0';
    s += static_cast<const char*>(nullptr);
    EXPECT_EQ(s, "abcd");

    // Appending the string to itself, or a piece of its own buffer, reads the text before it moves.
    s += s;
    EXPECT_EQ(s, "abcdabcd");
    // Offset 6 in "abcdabcd" is the final "cd". The result needs 11 bytes, so the source may sit
    // in a buffer that growth replaces.
    s += static_cast<const char*>(s) + 6;
    EXPECT_EQ(s, "abcdabcdcd");
}

TEST(CString, Comparison)
{
    const CString abc("abc");
    EXPECT_TRUE(abc == "abc");
    EXPECT_TRUE("abc" == abc);
    EXPECT_TRUE(abc == CString("abc"));
    EXPECT_TRUE(abc != "abd");
    EXPECT_TRUE("ab" != abc);
    EXPECT_TRUE(abc != CString());
    EXPECT_TRUE(CString() == "");
    EXPECT_TRUE(CString() == static_cast<const char*>(nullptr));
    EXPECT_LT(abc.Compare("abd"), 0);
    EXPECT_GT(abc.Compare("ab"), 0);
    EXPECT_EQ(abc.Compare("abc"), 0);

    struct Row
    {
        const char* name;
        CString value;
        const char* other;
        // The difference of the first two bytes that differ after folding, read as unsigned. "ab"
        // against "abc" compares the terminator with 'c' and gives 0 - 'c'; a null text gives -1.
        int expected;
    };
    const Row rows[] = {
        {"folded equal", CString("abc"), "ABC", 0},
        {"later byte", CString("abd"), "ABC", 1},
        {"earlier byte", CString("a"), "B", -1},
        {"prefix", CString("ab"), "abc", -'c'},
        {"null", CString("ab"), nullptr, -1},
        {"non-ASCII bytes are not folded", CString("\xC3\xA9"), "\xC3\x89", 0xA9 - 0x89},
        {"bytes compare unsigned", CString("\xFF"), "a", 0xFF - 'a'},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.value.CompareNoCase(row.other), row.expected);
    }
    EXPECT_EQ(abc.CompareNoCase(abc), 0);
}

TEST(CString, CaseFunctions)
{
    // An int counts here because a char could not go past CHAR_MAX, so the loop would not end.
    for (int c = CHAR_MIN; c <= CHAR_MAX; ++c) {
        const char ch = static_cast<char>(c);
        const bool upper = ch >= 'A' && ch <= 'Z';
        const bool lower = ch >= 'a' && ch <= 'z';
        SCOPED_TRACE(c);
        EXPECT_EQ(isUppercase(ch), upper);
        EXPECT_EQ(isLowercase(ch), lower);
        EXPECT_EQ(toUppercase(ch), lower ? ch - 32 : ch);
        EXPECT_EQ(toLowercase(ch), upper ? ch + 32 : ch);
    }
}

TEST(CString, BoundedCopies)
{
    char buffer[6];
    EXPECT_EQ(strcpy_s(buffer, 6, "abcde"), buffer);
    EXPECT_STREQ(buffer, "abcde");
    std::strcpy(buffer, "keep");
    // Six characters and a terminator need 7 bytes. strcpy_s then leaves the old text alone,
    // whereas strncpy_s below empties the buffer.
    EXPECT_EQ(strcpy_s(buffer, 6, "abcdef"), nullptr);
    EXPECT_STREQ(buffer, "keep");
    EXPECT_EQ(strcpy_s(buffer, 6, nullptr), nullptr);

    struct Row
    {
        const char* name;
        int size;
        const char* src;
        int count;
        // Tells whether the call returns a pointer. A null source or a negative count is still a
        // success with empty text; 3 characters in 3 bytes are a failure.
        bool copied;
        const char* text;
    };
    const Row rows[] = {
        {"fits", 6, "abcdef", 3, true, "abc"},    {"count beyond source", 6, "ab", 9, true, "ab"},
        {"exact fit", 4, "abc", 3, true, "abc"},  {"too long leaves empty", 3, "abc", 3, false, ""},
        {"null source", 6, nullptr, 3, true, ""}, {"negative count", 6, "abc", -1, true, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::strcpy(buffer, "xxxxx");
        char* result = strncpy_s(buffer, row.size, row.src, row.count);
        EXPECT_EQ(result != nullptr, row.copied);
        EXPECT_STREQ(buffer, row.text);
    }
    EXPECT_EQ(strncpy_s(nullptr, 6, "abc", 3), nullptr);
    // No room even for the terminator: nothing is written.
    buffer[0] = 'z';
    EXPECT_EQ(strncpy_s(buffer, 0, "abc", 3), nullptr);
    EXPECT_EQ(buffer[0], 'z');
}

TEST(CString, SerializeFollowsTheArchiveMode)
{
    QByteArray bytes;
    {
        CArchive store(&bytes, CArchive::store);
        CString("abc").Serialize(store);
        CString("caf\xE9").storeLength(store);
    }
    // One length byte, 03, then the text without a terminator; storeLength adds just the 04, the
    // byte length of its string.
    EXPECT_EQ(bytes.toHex(), QByteArray("0361626304"));

    bytes = QByteArray::fromHex("04636166e905");
    CArchive load(&bytes, CArchive::load);
    CString text("previous");
    text.Serialize(load);
    // Text that is not UTF-8 comes back re-encoded from Windows-1252.
    EXPECT_EQ(text, "caf\xC3\xA9");
    // loadLength takes the remaining 05 from the archive and leaves the text as it is.
    EXPECT_EQ(text.loadLength(load), 5);
    EXPECT_EQ(text, "caf\xC3\xA9");
}

} // namespace
