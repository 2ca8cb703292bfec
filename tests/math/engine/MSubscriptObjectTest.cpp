/*
 * Pins how MMathObject behaves as a subscript, holding either an expression or plain text. The
 * first test covers equality, copying, the edit format and font size. The other two send objects
 * through the storeBytes and loadBytes helpers and compare bytes as well as values, so a change to
 * the record layout shows up here even if reading and writing still agree with each other.
 */
#include "math/typeset/MMathObject.h"

#include "EngineTestSupport.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "output/VnFontMetrics.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

// The math object as variables use it for their subscripts: expressions and plain text.
namespace {

TEST(MSubscriptObject, ComparisonAndCopies)
{
    // Two empty objects compare unequal, so equality cannot serve as a test for emptiness.
    MMathObject empty;
    MMathObject otherEmpty;
    EXPECT_FALSE(empty == otherEmpty);
    EXPECT_EQ(text(empty.print()), "ILLEGAL MMATHOBJECT (55.3)");
    // Equality looks at the mathematics: n+1 equals 1+n although the order of terms and the second
    // constructor argument differ.
    MMathObject a(MExpression("n+1"), 0);
    MMathObject b(MExpression("1+n"), 1);
    EXPECT_TRUE(a == b);
    MMathObject copy(a);
    EXPECT_TRUE(copy == b);
    MMathObject text1(CString("max"));
    MMathObject text2("max");
    EXPECT_TRUE(text1 == text2);
    EXPECT_FALSE(text1 == a);
    // In the edit format bare brackets enclose an expression, as in "[ n + 1 ]" below, so an
    // opening bracket inside plain text gets a backslash. The closing one stays as it is.
    MMathObject bracket(CString("a [b]"));
    EXPECT_EQ(text(bracket.getManualEditFormat()), "a \\[b]");
    EXPECT_EQ(text(a.getManualEditFormat()), "[ n + 1 ]");
    MMathObject assigned;
    assigned = text1;
    EXPECT_EQ(text(assigned.extractString()), "max");
    // Self-assignment must leave the object's text content in place.
    assigned = assigned;
    EXPECT_EQ(assigned.getType(), MMathObject::textType);
    assigned.setBaseFontSize(-300);
    EXPECT_EQ(assigned.getBaseFontSize(), 300);
    EXPECT_FALSE(assigned.baseFontSizeIsNormal());
}

TEST(MSubscriptObject, Archive)
{
    MMathObject object(MExpression("n+1"), 0);
    MMathObject other(MExpression("1+n"), 0);
    ASSERT_TRUE(object == other); // makes the simplified copy, which travels with the record
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << object; });
    EXPECT_EQ(bytes.left(8).toHex(), QByteArray("030000006c000000"));
    MMathObject back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
    EXPECT_TRUE(back == other);
    EXPECT_EQ(text(back.print()), "n + 1");

    MMathObject textObject(CString("max"));
    const QByteArray textBytes = storeBytes([&](CArchive& ar) { ar << textObject; });
    EXPECT_EQ(textBytes.toHex(), QByteArray("03000000fc010000036d6178000000000000000090010000"
                                            "0000000000000000"));
    // Version 2 has no boldness, italic or underline; version 1 no style at all.
    MMathObject versionTwo;
    loadBytes(hexBytes("02000000fc010000036d6178f000000000000000"), [&](CArchive& ar) { ar >> versionTwo; });
    EXPECT_EQ(versionTwo.getBaseFontSize(), 240);
    EXPECT_EQ(text(versionTwo.print()), "max");
    // A record whose version is newer than 3 is refused with an exception.
    MMathObject future;
    EXPECT_THROW(loadBytes(hexBytes("04000000fc010000"), [&](CArchive& ar) { ar >> future; }),
                 MArchiveException);
    // A figure cannot be built until the figures' layer installs its factory.
    MMathObject figure;
    EXPECT_THROW(loadBytes(hexBytes("03000000b8040000"), [&](CArchive& ar) { ar >> figure; }),
                 MArchiveException);
}

// Sizes from a document stay as read, so the record writes back unchanged; measuring holds them to the
// largest size the metrics know.
TEST(MSubscriptObject, HugeStoredSizesMeasureAndWriteBack)
{
    // The height at the largest size is the reference for the rows below. It must be positive, or
    // equal heights there would prove nothing.
    MMathObject largest(CString("max"));
    largest.setBaseFontSize(VnFontMetrics::maxPixelSize);
    const long largestHeight = largest.getSize(nullptr).height();
    ASSERT_GT(largestHeight, 0);
    const struct
    {
        const char* name;
        // The four size bytes in hex, lowest byte first: "00000010" reads as 0x10000000.
        const char* size;
        int expected;
    } rows[] = {
        {"2^28", "00000010", 0x10000000},
        {"most negative", "00000080", INT_MIN},
        {"largest", "ffffff7f", INT_MAX},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray bytes =
            hexBytes((std::string("02000000fc010000036d6178") + row.size + "00000000").c_str());
        MMathObject object;
        loadBytes(bytes, [&](CArchive& ar) { ar >> object; });
        // Loading keeps the sign, unlike setBaseFontSize above, which turned -300 into 300.
        // INT_MIN has no positive counterpart in an int, so it has to come back unchanged.
        EXPECT_EQ(object.getBaseFontSize(), row.expected);
        EXPECT_FALSE(object.baseFontSizeIsNormal());
        EXPECT_EQ(object.getSize(nullptr).height(), largestHeight);
        const QByteArray written = storeBytes([&](CArchive& ar) { ar << object; });
        // The size starts at byte 12, after the 24 hex digits that precede it in the input. Whole
        // records would differ, since the input is version 2 and writing produces version 3.
        EXPECT_EQ(written.mid(12, 4), bytes.mid(12, 4));
    }
}

} // namespace
