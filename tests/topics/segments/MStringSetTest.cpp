/*
 * Checks a string set that keeps its members in the order they were added: byte-wise adding,
 * finding and deleting, the set operators, random picks, and creation by class name. setOf builds
 * a set from literals and members reads one back by index, so the list comparisons cover order as
 * well as content. The random test seeds the shared generator before it draws.
 */
#include "topics/segments/MStringSet.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/MObjectMap.h"
#include "core/VnRandom.h"

#include <gtest/gtest.h>

#include <QtCore/QStringList>

#include <memory>
#include <set>

namespace {

QStringList members(const MStringSet& set)
{
    QStringList out;
    for (int i = 0; i < set.count(); ++i)
        out << QString(set.getString(i));
    return out;
}

MStringSet setOf(std::initializer_list<const char*> texts)
{
    MStringSet set;
    for (const char* text : texts)
        set.addString(text);
    return set;
}

} // namespace

TEST(MStringSet, AddFindAndDeleteAreByteWise)
{
    MStringSet set;
    EXPECT_TRUE(set.addString("AB = CD"));
    EXPECT_FALSE(set.addString("AB = CD"));
    EXPECT_EQ(set.count(), 1);
    EXPECT_FALSE(set.addString("AB = CD") || set.count() != 1);

    MStringSet lines("a || b");
    EXPECT_TRUE(lines.hasString("a || b"));
    EXPECT_FALSE(lines.hasString("A || B"));
    EXPECT_FALSE(lines.hasString("a || b "));
    EXPECT_TRUE(lines.addString("a || b "));

    // Three members have indexes 0 to 2, so 5 and -1 must both yield an empty string.
    MStringSet three = setOf({"x", "y", "z"});
    EXPECT_EQ(QString(three.getString(5)), QString());
    EXPECT_EQ(QString(three.getString(-1)), QString());
    EXPECT_EQ(QString(three.getString(2)), "z");
    // A failed delete has to leave the set untouched, and a successful one closes the gap without
    // reordering the rest.
    EXPECT_FALSE(three.deleteString("w"));
    EXPECT_EQ(members(three), QStringList({"x", "y", "z"}));
    EXPECT_TRUE(three.deleteString("y"));
    EXPECT_EQ(members(three), QStringList({"x", "z"}));

    EXPECT_EQ(QString(MStringSet().getRandomString()), QString());
}

TEST(MStringSet, SetAlgebraKeepsOrder)
{
    const MStringSet xy = setOf({"x", "y"});
    const MStringSet yz = setOf({"y", "z"});
    EXPECT_EQ(members(xy + yz), QStringList({"x", "y", "z"}));
    EXPECT_EQ(members(xy - yz), QStringList({"x"}));
    EXPECT_EQ(members(intersect(xy, yz)), QStringList({"y"}));
    // The smaller set gives the order; the first when both are as large.
    EXPECT_EQ(members(intersect(setOf({"c", "b", "a"}), setOf({"a", "b"}))), QStringList({"a", "b"}));
    EXPECT_EQ(members(intersect(setOf({"b", "a"}), setOf({"a", "b"}))), QStringList({"b", "a"}));

    MStringSet s = xy;
    // s already holds y, so only z is appended; taking x and y away afterwards leaves z.
    s += yz;
    EXPECT_EQ(members(s), QStringList({"x", "y", "z"}));
    s -= xy;
    EXPECT_EQ(members(s), QStringList({"z"}));
    EXPECT_EQ(members(xy), QStringList({"x", "y"}));
}

TEST(MStringSet, SelfOperationsAndCopies)
{
    MStringSet s = setOf({"p", "q"});
    MStringSet& same = s;
    s = same;
    EXPECT_EQ(members(s), QStringList({"p", "q"}));
    // Target and operand are one object here: the union must not double the members, and the
    // difference below must remove both.
    s += s;
    EXPECT_EQ(members(s), QStringList({"p", "q"}));
    MStringSet copy(s);
    s -= s;
    EXPECT_EQ(s.count(), 0);
    EXPECT_EQ(members(copy), QStringList({"p", "q"}));
}

TEST(MStringSet, RandomPickReachesEveryMember)
{
    const MStringSet set = setOf({"a", "b", "c"});
    std::set<QString> seen;
    // The fixed seed makes the draws repeatable. With even picks, 200 draws would miss one of
    // three members with a chance of only about 2 in 10^35.
    vnSrand(7);
    for (int i = 0; i < 200; ++i)
        seen.insert(QString(set.getRandomString()));
    EXPECT_EQ(seen, std::set<QString>({"a", "b", "c"}));
}

TEST(MStringSet, RecordByNameAndEmptyArchive)
{
    CRuntimeClass* record = globalObjectMapLookup("MStringSet");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetBaseClassName(), "CObject");
    std::unique_ptr<CObject> made(record->Create());
    auto* set = dynamic_cast<MStringSet*>(made.get());
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(set->count(), 0);
    QByteArray bytes;
    {
        CArchive ar(&bytes, CArchive::store);
        // The set is filled before it is stored, so the empty byte array shows that Serialize
        // writes no members.
        set->addString("AB = CD");
        set->Serialize(ar);
    }
    EXPECT_TRUE(bytes.isEmpty());
}
