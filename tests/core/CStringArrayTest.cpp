#include "core/CStringArray.h"

#include <QtCore/QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> contents(const CStringArray& array)
{
    std::vector<std::string> out;
    for (const CString& s : array)
        out.emplace_back(static_cast<const char*>(s), static_cast<size_t>(s.GetLength()));
    return out;
}

CStringArray arrayOf(std::initializer_list<const char*> texts)
{
    CStringArray array;
    for (const char* text : texts)
        array.Add(text);
    return array;
}

TEST(CStringArray, AddAndAppendAnswerTheFirstNewIndex)
{
    CStringArray array;
    EXPECT_EQ(array.Add("a"), 0);
    EXPECT_EQ(array.Add("b"), 1);
    const CStringArray three = arrayOf({"x", "y", "z"});
    EXPECT_EQ(array.Append(three), 2);
    EXPECT_EQ(contents(array), (std::vector<std::string>{"a", "b", "x", "y", "z"}));
    // Appending an array to itself doubles it once.
    EXPECT_EQ(array.Append(array), 5);
    EXPECT_EQ(array.count(), 10);
    EXPECT_EQ(array.at(9), "z");
}

TEST(CStringArray, ElementAccess)
{
    CStringArray array = arrayOf({"a", "b", "c"});
    array.SetAt(1, "B");
    array[2] += "!";
    EXPECT_EQ(contents(array), (std::vector<std::string>{"a", "B", "c!"}));
    array.RemoveAt(0);
    EXPECT_EQ(contents(array), (std::vector<std::string>{"B", "c!"}));

    // Bad indexes change nothing and read as empty strings.
    array.SetAt(2, "x");
    array.SetAt(-1, "x");
    array.RemoveAt(5);
    array.RemoveAt(-1);
    array[7] = "lost";
    EXPECT_EQ(array[7], "");
    EXPECT_EQ(array.at(-1), "");
    EXPECT_EQ(contents(array), (std::vector<std::string>{"B", "c!"}));
}

TEST(CStringArray, CopiesAreIndependent)
{
    CStringArray original = arrayOf({"a", "b"});
    CStringArray copy = original;
    copy[0] = "changed";
    copy.Add("c");
    EXPECT_EQ(contents(original), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(contents(copy), (std::vector<std::string>{"changed", "b", "c"}));
}

TEST(CStringArray, RemoveDuplicates)
{
    struct Row
    {
        const char* name;
        std::initializer_list<const char*> start;
        bool caseSensitive;
        std::vector<std::string> expected;
    };
    const Row rows[] = {
        {"folded", {"A", "b", "a", "B", "c"}, false, {"A", "b", "c"}},
        {"exact", {"A", "b", "a", "B", "c"}, true, {"A", "b", "a", "B", "c"}},
        {"runs of equal strings", {"x", "x", "x", "y", "x"}, true, {"x", "y"}},
        {"non-ASCII bytes are not folded", {"\xC3\xA9", "\xC3\x89"}, false, {"\xC3\xA9", "\xC3\x89"}},
        {"empty strings", {"", "a", ""}, true, {"", "a"}},
        {"single", {"a"}, true, {"a"}},
        {"none", {}, false, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        CStringArray array = arrayOf(row.start);
        array.removeDuplicates(row.caseSensitive);
        EXPECT_EQ(contents(array), row.expected);
    }
}

TEST(CStringArray, UnicodeRoundTrip)
{
    const QList<QString> list = {QStringLiteral("caf\u00E9"), QString(), QStringLiteral("\u20AC")};
    const CStringArray array(list);
    EXPECT_EQ(contents(array), (std::vector<std::string>{"caf\xC3\xA9", "", "\xE2\x82\xAC"}));
    EXPECT_EQ(QList<QString>(array), list);
    const CStringArray latin = arrayOf({"caf\xE9"});
    EXPECT_EQ(latin.toUnicode("Windows-1252"), QList<QString>{QStringLiteral("caf\u00E9")});
}

} // namespace
