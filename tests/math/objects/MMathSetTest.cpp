/*
 * Checks a set of math objects: its algebra, its membership and ownership rules, and what it
 * leaves in an archive. The helpers wrap typed expressions as members, and results are compared as
 * printed text where order matters, because == ignores order. Members can be passed by value or by
 * pointer, and with pointers the return value tells who owns the object afterwards.
 */
#include "math/objects/MMathSet.h"

#include "core/CArchive.h"
#include "math/engine/EngineTestSupport.h"
#include "math/engine/MExpression.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

MMathSet setOf(std::initializer_list<const char*> members)
{
    MMathSet set;
    for (const char* m : members)
        set.addObject(MMathObject(MExpression(m), 0));
    return set;
}

MMathObject member(const char* text)
{
    return MMathObject(MExpression(text), 0);
}

} // namespace

TEST(MMathSet, AlgebraKeepsTheOrderItShould)
{
    // The smaller set gives the order, hence {c, a}; with equal counts the first set gives it,
    // hence {a, b}.
    EXPECT_EQ(text(intersect(setOf({"a", "b", "c"}), setOf({"c", "a"})).print()), "{c, a}");
    EXPECT_EQ(text(intersect(setOf({"a", "b"}), setOf({"b", "a"})).print()), "{a, b}");
    EXPECT_EQ(text((setOf({"a", "b"}) - setOf({"b", "d"})).print()), "{a}");
    EXPECT_EQ(text((setOf({"a", "b"}) + setOf({"b", "d"})).print()), "{a, b, d}");
    MMathSet self = setOf({"a", "b"});
    // Both operands are one object here, so the set is changed while it is also the source.
    self += self;
    EXPECT_EQ(self.count(), 2);
    self -= self;
    EXPECT_EQ(self.count(), 0);
    EXPECT_EQ(text(MMathSet().print()), "{}");
    EXPECT_TRUE(setOf({"a", "b"}) == setOf({"b", "a"}));
    EXPECT_FALSE(setOf({"a", "b"}) == setOf({"a"}));
    EXPECT_EQ(setOf({"a", "b"}).getSignature(), setOf({"b", "a"}).getSignature());
}

TEST(MMathSet, MembersAndOwnership)
{
    MMathSet set = setOf({"x", "y"});
    EXPECT_FALSE(set.addObject(member("x")));
    auto* duplicate = new MMathObject(member("y"));
    // A false result means the set did not take the pointer, so the caller still has to delete it.
    EXPECT_FALSE(set.addObject(duplicate));
    delete duplicate;
    EXPECT_EQ(set.indexOf(nullptr), -1);
    const MMathObject z = member("z");
    EXPECT_EQ(set.indexOf(&z), -1);
    // removeObject hands the member to the caller, and the unique_ptr frees it.
    std::unique_ptr<MMathObject> removed(set.removeObject(member("x")));
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(set.count(), 1);
    EXPECT_TRUE(set.deleteObjectSafe(member("y")));
    EXPECT_FALSE(set.deleteObjectSafe(member("y")));
    MMathObject out("kept");
    // The set is empty by now, as x was removed and y deleted.
    EXPECT_EQ(set.getRandomObject(), nullptr);
    EXPECT_FALSE(set.getRandomObject(out));
    EXPECT_EQ(text(out.print()), "kept");
    MMathSet three = setOf({"1", "2", "3"});
    for (int i = 0; i < 20; ++i)
        EXPECT_GE(three.indexOf(three.getRandomObject()), 0);
}

TEST(MMathSet, WritesNothing)
{
    MMathSet set = setOf({"1", "2"});
    // The archive records enough for ReadObject to create a new set, but the two members are not
    // stored.
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar.WriteObject(&set); });
    std::unique_ptr<CObject> back;
    loadBytes(bytes, [&](CArchive& ar) { back.reset(ar.ReadObject(nullptr)); });
    auto* read = dynamic_cast<MMathSet*>(back.get());
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->count(), 0);
}
