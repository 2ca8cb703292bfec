/*
 * Checks vn::String and vn::StringList against known results for conversion, number formatting,
 * parsing, searching, editing and placeholder substitution. Many tests loop over a local Row table
 * and name the row with SCOPED_TRACE, so a failure tells which case broke. Null and empty strings
 * compare equal, so tests that care about the difference ask isNull or go through expectText.
 * Where the exact UTF-16 content matters, units exposes it, including lone surrogates and embedded
 * NULs.
 */
#include "core/VnString.h"

#include "core/VnByteArray.h"
#include "core/VnStringList.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>

namespace {

using vn::String;
using vn::StringList;

std::u16string units(const String& s)
{
    return s.units();
}

// Expected results: text, or null for the null string.
struct Text
{
    const char* utf8 = nullptr;
};

// Checks nullness as well as text: a null expected pointer demands a null string, and any other
// text, even an empty one, demands a non-null string. Comparing with EXPECT_EQ alone would let a
// null string pass for an empty one.
void expectText(const String& actual, Text expected)
{
    if (!expected.utf8) {
        EXPECT_TRUE(actual.isNull()) << "got \"" << actual.toStdString8() << "\"";
        EXPECT_TRUE(actual.isEmpty());
        return;
    }
    EXPECT_FALSE(actual.isNull());
    EXPECT_EQ(actual.toStdString8(), expected.utf8);
}

const Text kNull{nullptr};

TEST(VnString, NullAndEmpty)
{
    EXPECT_TRUE(String().isNull());
    EXPECT_TRUE(String(static_cast<const char*>(nullptr)).isNull());
    EXPECT_TRUE(String::fromLatin1(nullptr).isNull());
    EXPECT_FALSE(String("").isNull());
    // A valid pointer with length 0 gives an empty string, not a null one; only a null pointer
    // gives null.
    EXPECT_FALSE(String::fromUtf8("abc", 0).isNull());
    EXPECT_EQ(String(), String(""));

    // append and + stay null only when both sides are.
    EXPECT_TRUE((String() + String()).isNull());
    EXPECT_FALSE((String() + String("")).isNull());
    EXPECT_TRUE(String().append(String()).isNull());
    EXPECT_FALSE(String().append("").isNull());

    EXPECT_TRUE(String().toUpper().isNull());
    EXPECT_FALSE(String("").toLower().isNull());
    // Unlike toUpper, escaping turns a null string into an empty one.
    EXPECT_FALSE(String().toHtmlEscaped().isNull());
    // A search for non-empty text makes the null string empty even though nothing matches. An
    // empty search text, or a position beyond the end (1 in a string of length 0), leaves it null.
    EXPECT_FALSE(String().replace(String("x"), String("y")).isNull());
    EXPECT_TRUE(String().replace(String(""), String("y")).isNull());
    EXPECT_TRUE(String().replace(1, 0, String("y")).isNull());
}

TEST(VnString, Utf8Decoding)
{
    struct Row
    {
        const char* name;
        // A std::string carries its own length, so the row with an embedded NUL reaches the
        // decoder whole.
        std::string bytes;
        std::u16string expected;
    };
    // Each byte that cannot be decoded becomes one U+FFFD, and decoding resumes at the very next
    // byte: e2 82 gives two replacements, while e2 41 42 gives one followed by AB. Overlong forms
    // and encoded surrogates are decoded rather than replaced, so c0 80 becomes a single zero
    // unit.
    const Row rows[] = {
        {"ascii", "abc", u"abc"},
        {"two-byte", "\xc3\xa9", u"\u00e9"},
        {"three-byte", "\xe2\x82\xac", u"\u20ac"},
        {"four-byte becomes a surrogate pair", "\xf0\x9f\x98\x80", u"\xd83d\xde00"},
        {"cut sequence at the end", "\xe2\x82", u"\xfffd\xfffd"},
        {"lead byte then ascii", "\xe2\x41\x42",
         u"\xfffd"
         u"AB"},
        {"stray continuation", "\x80x", u"\xfffdx"},
        {"invalid lead", "\xf8\xff", u"\xfffd\xfffd"},
        {"overlong form kept", "\xc0\x80", std::u16string(1, u'\0')},
        {"encoded surrogate kept", "\xed\xa0\x80", u"\xd800"},
        {"embedded NUL", std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const String decoded = String::fromUtf8(row.bytes.data(), int(row.bytes.size()));
        EXPECT_FALSE(decoded.isNull());
        EXPECT_EQ(units(decoded), row.expected);
    }
    // With no length given, decoding stops at the first NUL.
    EXPECT_EQ(units(String::fromUtf8("ab\0cd")), u"ab");
}

TEST(VnString, Utf8EncodingRoundTrips)
{
    struct Row
    {
        const char* name;
        std::u16string text;
        std::string bytes;
    };
    // The boundary row sits on both sides of each change in encoded length: U+007F takes one byte,
    // U+0080 and U+07FF two, U+0800 and U+FFFF three. A lone surrogate is written as three bytes,
    // which the decoder accepts back, so even ill-formed UTF-16 survives the round trip.
    const Row rows[] = {
        {"ascii", u"abc", "abc"},
        {"boundaries", u"\u007f\u0080\u07ff\u0800\uffff", "\x7f\xc2\x80\xdf\xbf\xe0\xa0\x80\xef\xbf\xbf"},
        {"pair", u"\xd83d\xde00", "\xf0\x9f\x98\x80"},
        {"lone high surrogate", u"\xd800", "\xed\xa0\x80"},
        {"lone low surrogate then ascii", u"\xdc00z", "\xed\xb0\x80z"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const String s(row.text.data(), int(row.text.size()));
        EXPECT_EQ(s.toStdString8(), row.bytes);
        EXPECT_EQ(units(String::fromUtf8(row.bytes.data(), int(row.bytes.size()))), row.text);
    }
}

// Random bytes never crash the decoder, and every valid text survives encode then decode.
TEST(VnString, Utf8FuzzRoundTrip)
{
    // The fixed seed gives the same byte sequences on each run, so a failing round can be
    // repeated.
    std::mt19937 engine(1234);
    for (int round = 0; round < 2000; ++round) {
        SCOPED_TRACE(round);
        std::string bytes(engine() % 24, '\0');
        for (char& byte : bytes)
            byte = char(engine());
        const String decoded = String::fromUtf8(bytes.data(), int(bytes.size()));
        // No byte yields more than one unit: even a four-byte sequence shrinks to a surrogate
        // pair, two units.
        EXPECT_LE(decoded.length(), int(bytes.size()));
        const std::string encoded = decoded.toStdString8();
        // The comparison is with the decoded text, not the random bytes, because an invalid byte
        // has already become U+FFFD and encodes differently.
        EXPECT_EQ(units(String::fromUtf8(encoded.data(), int(encoded.size()))), units(decoded));

        // The parsers and escape scanners take the same hostile text without harm.
        bool ok = true;
        // Bases 0 to 39 take in the invalid 1 and 37 to 39 as well as the usable ones.
        decoded.toInt(&ok, int(engine() % 40));
        decoded.toDouble(&ok);
        decoded.multiArg(StringList{"a", "b"});
        EXPECT_EQ(decoded.split(String("%")).join(String("%")), decoded);
    }
}

TEST(VnString, EightBitConversions)
{
    // Both conversions give a null byte array for empty text, so the null and empty distinction of
    // String is lost here.
    EXPECT_TRUE(String().toUtf8().isNull());
    EXPECT_TRUE(String("").toUtf8().isNull());
    EXPECT_TRUE(String("").toLatin1().isNull());
    const std::u16string lone = u"\xd800";
    EXPECT_EQ(String(lone.data(), 1).toUtf8().bytes(), QByteArray("\xed\xa0\x80"));
    EXPECT_EQ(String::fromUtf8("a\xc3\xa9\xe2\x82\xac").toUtf8().bytes(),
              QByteArray("a\xc3\xa9\xe2\x82\xac"));
    // The euro sign has no Latin-1 code and becomes '?', while U+00E9 fits in the single byte e9.
    EXPECT_EQ(String::fromUtf8("a\xc3\xa9\xe2\x82\xac").toLatin1().bytes(), QByteArray("a\xe9?"));
}

TEST(VnString, Latin1)
{
    const String s = String::fromLatin1("caf\xe9");
    EXPECT_EQ(units(s), u"caf\u00e9");
    EXPECT_EQ(units(String::fromLatin1("a\0b", 3)), std::u16string(u"a\0b", 3));
}

TEST(VnString, IntegerNumbers)
{
    struct Row
    {
        const char* name;
        String actual;
        const char* expected;
    };
    // In base 16 a negative value is printed as its 64-bit two's complement: -255 is 2^64 - 255,
    // hence ffffffffffffff01. Base 10 keeps the sign instead. LLONG_MIN is included because its
    // magnitude does not fit in a long long, so plain negation would overflow.
    const Row rows[] = {
        {"zero", String::number(0LL), "0"},
        {"negative decimal", String::number(-255LL, 10), "-255"},
        {"negative hex is unsigned", String::number(-255LL, 16), "ffffffffffffff01"},
        {"hex", String::number(255, 16), "ff"},
        {"base 36", String::number(35LL, 36), "z"},
        {"binary", String::number(10u, 2), "1010"},
        {"smallest long long", String::number(LLONG_MIN), "-9223372036854775808"},
        {"largest unsigned", String::number(~0ULL), "18446744073709551615"},
        {"base outside 2..36 reads as decimal", String::number(42LL, 1), "42"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectText(row.actual, {row.expected});
    }
}

TEST(VnString, DoubleNumbers)
{
    struct Row
    {
        const char* name;
        double value;
        char format;
        int precision;
        const char* expected;
    };
    // For 'f', exact ties round away from zero, where printf usually rounds them to even: 2.5
    // gives 3 rather than 2, and 0.125 gives 0.13 rather than 0.12. The sign survives a result of
    // zero, as in -0.00. Rounding may also lengthen the number: 9.999 to two decimals is 1000
    // hundredths, so 10.00. The long rows spell out the stored binary value, which is why 1e300
    // does not end in plain zeros.
    const Row rows[] = {
        {"half rounds up", 2.5, 'f', 0, "3"},
        {"negative half rounds away", -2.5, 'f', 0, "-3"},
        {"binary half rounds away", 0.125, 'f', 2, "0.13"},
        {"small negative keeps its sign", -0.001, 'f', 2, "-0.00"},
        {"negative zero", -0.0, 'f', 1, "-0.0"},
        {"carry into a new digit", 9.999, 'f', 2, "10.00"},
        {"carry through the point", 99.95, 'f', 1, "100.0"},
        {"plain", 3.14159, 'f', 3, "3.142"},
        {"precision 12", 1.0 / 3.0, 'f', 12, "0.333333333333"},
        {"large but exact", 4503599627370495.5, 'f', 0, "4503599627370496"},
        {"beyond 2^53 uses printf", 1e20, 'f', 0, "100000000000000000000"},
        {"precision 13 uses printf", 0.5, 'f', 13, "0.5000000000000"},
        {"g format", 0.0001234, 'g', 3, "0.000123"},
        {"e format", 12345.678, 'e', 2, "1.23e+04"},
        {"infinity", HUGE_VAL, 'f', 2, "inf"},
        {"nan", std::nan(""), 'f', 2, "nan"},
        {"unknown conversion reads as g", 1.5, 's', 6, "1.5"},
        // Every integer digit of a large number, and every decimal asked for.
        {"1e300 whole", 1e300, 'f', 6,
         "100000000000000005250476025520442024870446858110815915491585411551180245798890819578637137"
         "508044786404370444383288387817694252323536043057564479218478670698284838720092657580373783"
         "023379478809005936895323497079994508111903896764088007465274278014249457925878882005684283"
         "8115669472196386865459400540160.000000"},
        {"1e56 keeps its last decimal", 1e56, 'f', 6,
         "100000000000000009190283508143378238084034459715684532224.000000"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const String text = String::number(row.value, row.format, row.precision);
        EXPECT_FALSE(text.isNull());
        EXPECT_EQ(text.toStdString8(), row.expected);
    }
}

TEST(VnString, Parsing)
{
    struct Row
    {
        const char* name;
        const char* text;
        int base;
        bool intOk;
        int intValue;
        bool uintOk;
        unsigned uintValue;
    };
    // Success is all or nothing: any leftover character or out-of-range value gives 0 and clears
    // the flag. 3000000000 exceeds the int limit 2147483647 but fits unsigned, whose limit is
    // 4294967295, and 4294967296 fits neither. A negative number is refused by toUInt instead of
    // wrapping round. Base 0 lets the prefix choose, so 0x1f reads as 31.
    const Row rows[] = {
        {"trimmed", " 42 ", 10, true, 42, true, 42},
        {"trailing garbage", "42x", 10, false, 0, false, 0},
        {"beyond int", "3000000000", 10, false, 0, true, 3000000000u},
        {"beyond unsigned", "4294967296", 10, false, 0, false, 0},
        {"negative", "-1", 10, true, -1, false, 0},
        {"empty", "", 10, false, 0, false, 0},
        {"white space only", " \t ", 10, false, 0, false, 0},
        {"hex", "ff", 16, true, 255, true, 255},
        {"prefix decides", "0x1f", 0, true, 31, true, 31},
        {"out of long long range", "99999999999999999999", 10, false, 0, false, 0},
        {"invalid base", "12", 99, false, 0, false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Preset to the opposite of the expected answer, so the check fails if toInt leaves the
        // flag unwritten.
        bool ok = !row.intOk;
        EXPECT_EQ(String(row.text).toInt(&ok, row.base), row.intValue);
        EXPECT_EQ(ok, row.intOk);
        ok = !row.uintOk;
        EXPECT_EQ(String(row.text).toUInt(&ok, row.base), row.uintValue);
        EXPECT_EQ(ok, row.uintOk);
    }

    bool ok = false;
    EXPECT_DOUBLE_EQ(String(" 2.5e3 ").toDouble(&ok), 2500.0);
    EXPECT_TRUE(ok);
    EXPECT_EQ(String("2.5.1").toDouble(&ok), 0.0);
    EXPECT_FALSE(ok);
    // Overflow is reported as a failure with 0, not as infinity.
    EXPECT_EQ(String("1e999").toDouble(&ok), 0.0);
    EXPECT_FALSE(ok);
    // The flag pointer may be omitted, and the base then defaults to 10.
    EXPECT_EQ(String("12").toInt(), 12);
}

TEST(VnString, Mid)
{
    struct Row
    {
        const char* name;
        int position, n;
        Text expected;
    };
    // The request is a window cut to the text: position -1 with length 3 covers -1, 0 and 1, which
    // leaves ab. A window that ends before the text, or starts past its end, gives null, while one
    // starting exactly at the end (4) gives an empty string. A length of -1 means everything to
    // the end.
    const Row rows[] = {
        {"past the end clipped", 2, 10, {"cd"}},
        {"negative position", -1, 3, {"ab"}},
        {"negative position, nothing left", -5, 2, kNull},
        {"negative position, whole", -2, -1, {"abcd"}},
        {"beyond the end", 5, 1, kNull},
        {"at the end", 4, 1, {""}},
        {"whole", 0, -1, {"abcd"}},
        {"inside", 1, 2, {"bc"}},
        {"nothing from inside", 1, 0, {""}},
    };
    const String text("abcd");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectText(text.mid(row.position, row.n), row.expected);
    }
    EXPECT_TRUE(String().mid(0, -1).isNull());
}

TEST(VnString, SearchAndCount)
{
    const String abc("abc");
    // A negative start counts from the end, so -1 in a text of length 3 is index 2, and one too
    // far back (-10) begins at 0. The empty text matches wherever the search starts, but not from
    // beyond the end.
    EXPECT_EQ(abc.indexOf(String(""), 10), -1);
    EXPECT_EQ(abc.indexOf(String(""), -1), 2);
    EXPECT_EQ(abc.indexOf(String("c"), -10), 2);
    // The last argument selects case: 1 compares exactly, 0 ignores case.
    EXPECT_EQ(abc.indexOf(String("B"), 0, 1), -1);
    EXPECT_EQ(abc.indexOf(String("B"), 0, 0), 1);
    EXPECT_EQ(abc.indexOf(String("a"), 1), -1);

    const String abca("abca");
    EXPECT_EQ(abca.lastIndexOf(String("a"), -1), 3);
    EXPECT_EQ(abca.lastIndexOf(String("a"), 2), 0);
    EXPECT_EQ(abca.lastIndexOf(String("A"), -1, 0), 3);
    // Start -5 in a text of length 4 lands before index 0, so nothing is found, whereas 99 is
    // pulled back to the end.
    EXPECT_EQ(abca.lastIndexOf(String("a"), -5), -1);
    EXPECT_EQ(abca.lastIndexOf(String("a"), 99), 3);
    EXPECT_EQ(abc.lastIndexOf(String(""), -1), 3);
    // For the empty text a negative start resolves to start plus length plus one: -1 gives 3, and
    // -9 gives -5, returned without clamping.
    EXPECT_EQ(abc.lastIndexOf(String(""), -9), -5);
    EXPECT_EQ(abc.lastIndexOf(String(""), 4), -1);

    // The empty text is counted once before each character and once at the end, 3 + 1 = 4. Matches
    // may overlap, so aa occurs in aaa at 0 and at 1.
    EXPECT_EQ(abc.count(String("")), 4);
    EXPECT_EQ(String("aaa").count(String("aa")), 2);
    EXPECT_EQ(String("aAa").count(String("a")), 2);
}

TEST(VnString, Compare)
{
    struct Row
    {
        const char* name;
        const char* a;
        const char* b;
        int cs;
        int expected;
    };
    // The result is exactly -1, 0 or 1, not just any value of the right sign. Folding touches
    // ASCII letters only, so the accented pair stays unequal with cs 0. Units compare as unsigned
    // numbers, which puts the high one after 'a'.
    const Row rows[] = {
        {"equal", "abc", "abc", 1, 0},
        {"prefix first", "ab", "abc", 1, -1},
        {"greater", "b", "abc", 1, 1},
        {"case differs", "ABC", "abc", 1, -1},
        {"case folded", "ABC", "abc", 0, 0},
        {"fold only ascii", "\xc3\x89", "\xc3\xa9", 0, -1},
        {"high units unsigned", "\xef\xbf\xbf", "a", 1, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(String(row.a).compare(String(row.b), row.cs), row.expected);
    }
}

TEST(VnString, Replace)
{
    struct Row
    {
        const char* name;
        String text;
        String before, after;
        int cs;
        const char* expected;
    };
    // The search resumes after the inserted text, so replacing a by aa in aa ends at four letters
    // instead of growing for ever. In banana, an is removed at 1 and at 3, leaving ba. An empty
    // search text changes nothing.
    const Row rows[] = {
        {"every occurrence", "a-b-c", "-", "--", 1, "a--b--c"},
        {"inserted text is not searched again", "aa", "a", "aa", 1, "aaaa"},
        {"case folded", "Cat cAT", "cat", "dog", 0, "dog dog"},
        {"case exact", "Cat cat", "cat", "dog", 1, "Cat dog"},
        {"to nothing", "banana", "an", "", 1, "ba"},
        {"empty before", "abc", "", "x", 1, "abc"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Replacement edits the string in place and the table is const, so each row works on a
        // copy.
        String text = row.text;
        EXPECT_EQ(text.replace(row.before, row.after, row.cs).toStdString8(), row.expected);
    }

    EXPECT_EQ(String("abcdef").replace(1, 2, String("XYZ")).toStdString8(), "aXYZdef");
    // A length that runs past the end, or -1, removes everything from the position on.
    EXPECT_EQ(String("abcdef").replace(4, 10, String("!")).toStdString8(), "abcd!");
    EXPECT_EQ(String("abcdef").replace(4, -1, String("!")).toStdString8(), "abcd!");
    // Position 3 equals the length and appends; 4 and -1 lie outside the text and leave it
    // unchanged.
    EXPECT_EQ(String("abc").replace(3, 0, String("d")).toStdString8(), "abcd");
    EXPECT_EQ(String("abc").replace(4, 0, String("d")).toStdString8(), "abc");
    EXPECT_EQ(String("abc").replace(-1, 1, String("d")).toStdString8(), "abc");
}

TEST(VnString, TrimCaseAndEscapes)
{
    expectText(String(" \t\n x y \r").trimmed(), {"x y"});
    // The ideographic space U+3000 and the no-break space U+00A0 count as white space too.
    expectText(String::fromUtf8("\xe3\x80\x80x\xc2\xa0").trimmed(), {"x"});
    expectText(String("   ").trimmed(), {""});
    expectText(String("").trimmed(), {""});
    EXPECT_TRUE(String().trimmed().isNull());
    expectText(String("ab").trimmed(), {"ab"});

    // Case conversion changes ASCII letters only, so U+00E9 stays as it is.
    expectText(String::fromUtf8("aZ\xc3\xa9").toUpper(), {"AZ\xc3\xa9"});
    expectText(String("aZ").toLower(), {"az"});
    // Inserted entities are not escaped a second time, so the ampersand in &lt; stays single.
    // Apostrophes are left alone.
    expectText(String("a<b & \"c\" 'd'>").toHtmlEscaped(), {"a&lt;b &amp; &quot;c&quot; 'd'&gt;"});
}

TEST(VnString, Split)
{
    struct Row
    {
        const char* name;
        const char* text;
        const char* separator;
        int behaviour;
        StringList expected;
    };
    // Behaviour 0 keeps empty pieces and 1 drops them. Empty text therefore gives one empty piece
    // with 0 and an empty list with 1. An empty separator never splits.
    const Row rows[] = {
        {"keeps empty pieces", "a,,b,", ",", 0, {"a", "", "b", ""}},
        {"skips empty pieces", "a,,b,", ",", 1, {"a", "b"}},
        {"longer separator", "a::b", "::", 0, {"a", "b"}},
        {"no separator found", "abc", ",", 0, {"abc"}},
        {"empty separator", "abc", "", 0, {"abc"}},
        {"empty text", "", ",", 0, {""}},
        {"empty text skipping", "", ",", 1, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const StringList pieces = String(row.text).split(String(row.separator), row.behaviour);
        EXPECT_EQ(pieces, row.expected);
        // List equality cannot show this, because a null piece equals an empty one.
        for (const String& piece : pieces)
            EXPECT_FALSE(piece.isNull());
    }
    EXPECT_EQ(String("x;y").split(String(";")), (StringList{"x", "y"}));
}

TEST(VnString, Padding)
{
    struct Row
    {
        const char* name;
        String actual;
        const char* expected;
    };
    // A positive width puts the fill on the left and a negative width on the right; text already
    // wide enough is not cut. With a negative number, zeros go between sign and digits (-005) but
    // spaces go before the sign. In the left-aligned row the fill follows the digits, giving -500.
    // The sign comes from the flag, so even empty text yields -0.
    const Row rows[] = {
        {"right aligned", String::pad(String("ab"), 4, u'.'), "..ab"},
        {"left aligned", String::pad(String("ab"), -4, u'.'), "ab.."},
        {"wide enough", String::pad(String("abc"), -2, u'.'), "abc"},
        {"zero fill after the sign", String::padNumber(String("-5"), true, 4, u'0'), "-005"},
        {"space fill before the sign", String::padNumber(String("-5"), true, 4, u' '), "  -5"},
        {"positive number", String::padNumber(String("5"), false, 3, u'0'), "005"},
        {"negative, left aligned", String::padNumber(String("-5"), true, -4, u'0'), "-500"},
        {"empty negative", String::padNumber(String(""), true, 2, u'0'), "-0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectText(row.actual, {row.expected});
    }
    EXPECT_TRUE(String::pad(String(), 0, u' ').isNull());
}

TEST(VnString, ArgumentSubstitution)
{
    EXPECT_EQ(String("x").lowestEscape(), -1);
    EXPECT_EQ(String("%2 %1 %2").lowestEscape(), 1);
    // Two digits are read as one number, so %12 means 12 and the lowest is 3.
    EXPECT_EQ(String("%12 %3").lowestEscape(), 3);
    EXPECT_EQ(String("%0").lowestEscape(), 0);
    EXPECT_EQ(String("100%").lowestEscape(), -1);
    // An L counts only when a digit follows it.
    EXPECT_EQ(String("%L").lowestEscape(), -1);
    EXPECT_EQ(String("%Lx").lowestEscape(), -1);

    struct Row
    {
        const char* name;
        String actual;
        const char* expected;
    };
    // One argImpl call fills every occurrence of the lowest number and no other. At most two
    // digits belong to an escape, so %123 is escape 12 followed by a literal 3. multiArg pairs
    // arguments with the distinct numbers in rising order: %2%2%7 has 2 and 7, which take a and b,
    // giving aab. Numbers left without an argument stay, and inserted text is not scanned again
    // within that call.
    const Row rows[] = {
        {"no escape", String("x").argImpl(String("A")), "x"},
        {"only the lowest", String("%2 %1 %2").argImpl(String("A")), "%2 A %2"},
        {"two digits are one escape", String("%12 %1").argImpl(String("A")), "%12 A"},
        {"localised form", String("%L1 and %1").argImpl(String("A")), "A and A"},
        {"three digits", String("%123").argImpl(String("A")), "A3"},
        {"percent before escape", String("%%1").argImpl(String("A")), "%A"},
        {"argument holding an escape", String("%1 %2").argImpl(String("%2")), "%2 %2"},
        {"replace escape by number", String("%1 %3 %1").replaceEscape(1, String("z")), "z %3 z"},
        {"multi by rank", String("%3 and %1").multiArg(StringList{"x", "y"}), "y and x"},
        {"multi too few arguments", String("%1 %5 %9").multiArg(StringList{"a", "b"}), "a b %9"},
        {"multi repeated escape", String("%2%2%7").multiArg(StringList{"a", "b"}), "aab"},
        {"multi arguments not rescanned", String("%1 %2").multiArg(StringList{"%2", "q"}), "%2 q"},
        {"multi no escape", String("plain").multiArg(StringList{"a"}), "plain"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        expectText(row.actual, {row.expected});
    }
    // With no escape to fill, argImpl keeps a null string null, whereas replaceEscape returns an
    // empty one.
    EXPECT_TRUE(String().argImpl(String("a")).isNull());
    EXPECT_FALSE(String().replaceEscape(1, String("a")).isNull());
}

TEST(VnStringList, SortAndJoin)
{
    StringList list{"pear", "Apple", "banana", "apple"};
    list.sort(1);
    // Exact order goes by code, so the capital in Apple sorts before the small letter in apple.
    EXPECT_EQ(list, (StringList{"Apple", "apple", "banana", "pear"}));

    // No two entries here are equal when case is ignored, so the expected order does not depend on
    // how ties are placed.
    StringList folded{"b", "C", "a"};
    folded.sort(0);
    EXPECT_EQ(folded, (StringList{"a", "b", "C"}));

    // Joining no pieces gives null, but joining empty pieces gives an empty, non-null string.
    EXPECT_TRUE(StringList().join(String(",")).isNull());
    expectText(StringList{"a"}.join(String(",")), {"a"});
    expectText(StringList({"a", "b", "c"}).join(String(", ")), {"a, b, c"});
    expectText(StringList({"", ""}).join(String()), {""});
}

} // namespace
