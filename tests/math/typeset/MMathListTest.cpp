/*
 * Exercises a list of math objects through its public calls: combining signatures, splitting into
 * lines, caching its measured size, laying out sets and solution sets, comparing, and storing to
 * an archive. A list that has lines holds a single vertical list object, so the tests read it
 * through lineOf, which copies one line out, and then through texts, which shows where one object
 * ends and the next begins. The archive tests write a list to bytes, alter or replace those bytes,
 * and load them into a fresh or filled list to see what remains.
 */
#include "math/typeset/MMathList.h"

#include "../engine/EngineTestSupport.h"
#include "MathListTestSupport.h"
#include "core/CObList.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/objects/MMathSet.h"
#include "math/objects/MSolutionSet.h"
#include "math/objects/MVerticalList.h"

#include <gtest/gtest.h>

namespace {

// The texts of a single-line list, joined with "|".
std::string texts(const MMathList& list)
{
    // The separator makes object boundaries visible: "X|, |Y" means the comma is an object of its
    // own, not part of X.
    std::string joined;
    for (int i = 0; i < list.count(); ++i)
        joined += (i ? "|" : "") + text(list[i]->print());
    return joined;
}

MMathList lineOf(MMathList& list, int i)
{
    // Works only on a list whose first object is a vertical list, that is, after an append to a
    // line or a layout in lines.
    MMathList line;
    list[0]->getVerticalList()->getList(i, line);
    return line;
}

TEST(MMathList, SignatureFoldsObjectsInOrder)
{
    MMathList list;
    EXPECT_EQ(list.getSignature(), 0);
    list.append(MMathObject(CString("\x05")));
    list.append(MMathObject(CString("\x07")));
    // The exact number is pinned, so a change in how the objects' signatures are combined shows
    // here even if equal lists still agree with each other.
    EXPECT_EQ(list.getSignature(), -8);
}

TEST(MMathList, LinesAreOneVerticalListObject)
{
    MMathList empty;
    MMathList* last = empty.getLine(3);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->count(), 0);
    EXPECT_EQ(empty.count(), 1);
    EXPECT_EQ(empty.getNumLines(), 4);
    EXPECT_EQ(empty.getLine(-1), nullptr);

    MMathList two;
    two.append(MMathObject("a"));
    two.append(MMathObject("b"));
    // The objects already present become the first line, so count() falls from 2 to 1 while
    // getNumLines() rises to 2.
    two.appendToNewLine(MMathList(MMathObject("c")));
    EXPECT_EQ(two.count(), 1);
    EXPECT_EQ(two.getNumLines(), 2);
    EXPECT_EQ(texts(lineOf(two, 0)), "a|b");
    EXPECT_EQ(texts(lineOf(two, 1)), "c");

    MMathList single(MMathObject("a"));
    // Appending to the last line turns even a plain list into a vertical list, though there is
    // still only one line.
    single.appendToLastLine(MMathList(MMathObject("b")));
    EXPECT_EQ(single.getNumLines(), 1);
    EXPECT_EQ(single[0]->getType(), MMathObject::verticalListType);
    EXPECT_EQ(texts(lineOf(single, 0)), "a|b");

    // A list appended to a line of itself.
    MMathList self(MMathObject("s"));
    // Source and target are the same list here, so its content must be taken before the list is
    // rebuilt as lines.
    self.appendToNewLine(self);
    EXPECT_EQ(self.getNumLines(), 2);
}

TEST(MMathList, CachedSizeTouchesNoObjectUntilTheContentOrFontChanges)
{
    int calls = 0;
    MMathList list;
    list.append(new MMathObject(new CountingFigure(&calls)));
    list.append(MMathObject("x"));
    const MTextSize first = list.getSize(nullptr);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(list.getSize(nullptr), first);
    EXPECT_EQ(calls, 1);
    // Colour cannot change the size, so the cached value stays and the figure is not measured
    // again; the font size below does drop the cache, which brings the count to 2.
    list.setTextColor(255);
    list.getSize(nullptr);
    EXPECT_EQ(calls, 1);
    list.setBaseFontSize(480);
    EXPECT_NE(list.getSize(nullptr), first);
    EXPECT_EQ(calls, 2);

    MMathList copy(list);
    EXPECT_TRUE(copy.sizeIsCached());
    MMathList target(MMathObject("y"));
    // Measured first so that there is a cached size for the append to discard.
    target.getSize(nullptr);
    target.append(list);
    EXPECT_FALSE(target.sizeIsCached());
}

TEST(MMathList, SetsAndSolutionSetsLaidOut)
{
    MMathSet three;
    for (const char* name : {"X", "Y", "Z"})
        three.addObject(MMathObject(name));
    // The second argument picks the layout: 1 and 2 run the members along one line, 3 gives each
    // member its own line.
    EXPECT_EQ(texts(MMathList(three, 2)), "X|, |Y|, |Z");
    EXPECT_EQ(texts(MMathList(three, 1)), "X|, |Y|, |Z");
    MMathSet two;
    two.addObject(MMathObject("X"));
    two.addObject(MMathObject("Y"));
    EXPECT_EQ(texts(MMathList(two, 2)), "X| and |Y");
    MMathList lines(three, 3);
    EXPECT_EQ(lines.getNumLines(), 3);
    MMathSet none;
    EXPECT_EQ(MMathList(none, 1).count(), 0);
    // An empty set laid out in lines has no line at all, not one empty line.
    EXPECT_EQ(MMathList(none, 3).getNumLines(), 0);

    MSolutionSet except;
    except.setMeaning(MSolutionSet::allRealsExcept);
    EXPECT_EQ(texts(convertToList(except, 1)), "All reals except ");
    MSolutionSet nothing;
    nothing.m_noSolutionText = "no solution.";
    // The first letter of the custom text is raised to a capital.
    EXPECT_EQ(texts(convertToList(nothing, 1)), "No solution.");
    MSolutionSet all;
    all.setMeaning(MSolutionSet::allReals);
    EXPECT_EQ(texts(convertToList(all, 3)), "All real numbers");
    MSolutionSet pair;
    pair.append(MExpression("1"));
    pair.append(MExpression("2"));
    EXPECT_EQ(texts(convertToList(pair, 2)), "1| and |2");
    pair.setMeaning(MSolutionSet::allRealsExcept);
    MMathList column = convertToList(pair, 3);
    // One heading line plus one line for each of the two values; the heading ends in a colon here,
    // where the running form ends in a blank.
    EXPECT_EQ(column.getNumLines(), 3);
    EXPECT_EQ(texts(lineOf(column, 0)), "All reals except:");
}

TEST(MMathList, ComparesObjectsAndIgnoresStyle)
{
    MMathList a(MMathObject(MExpression("x+x"), 0));
    MMathList b(MMathObject(MExpression("2x"), 0));
    b[0]->setTextColor(255);
    // x+x and 2x count as equal because expressions are compared by value, and the colour set on
    // one of them plays no part.
    EXPECT_TRUE(a == b);
    MMathList emptyA(MMathObject{});
    MMathList emptyB(MMathObject{});
    // Two empty objects never compare equal, so lists holding them differ although they look
    // alike.
    EXPECT_FALSE(emptyA == emptyB);
    EXPECT_FALSE(a.removeAt(3));
    EXPECT_EQ(a[5], nullptr);
    EXPECT_TRUE(a.removeAt(0));
    EXPECT_EQ(a.count(), 0);
}

TEST(MMathList, RecordReadsBackAndRefusesOtherClassesAndFutureVersions)
{
    MMathList list;
    list.append(MMathObject("Find "));
    list.append(MMathObject(MExpression("x^2+1"), 0));
    list.appendToNewLine(MMathList(MMathObject("next")));
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << list; });
    EXPECT_EQ(bytes.left(4).toHex(), QByteArray("01000000"));
    MMathList back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
    EXPECT_TRUE(back == list);
    EXPECT_EQ(back.getNumLines(), 2);

    MMathList kept(MMathObject("keep"));
    QByteArray future = bytes;
    // The record opens with its version as a four-byte little-endian number, so changing the first
    // byte turns version 1 into 2.
    future[0] = 2;
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { ar >> kept; }), MLoadingFutureVersionException);
    EXPECT_EQ(texts(kept), "keep");

    // A list whose element is another class.
    const QByteArray foreign = storeBytes([&](CArchive& ar) {
        // A valid version number comes first, so that loading gets as far as the element and fails
        // on its class.
        ar << 1u;
        CObList objects;
        CObList inner;
        // The list stores untyped pointers, so the object is converted to its CObject base first;
        // that is the type the pointer must have when it is turned back.
        objects.AddTail(static_cast<void*>(static_cast<CObject*>(&inner)));
        objects.Serialize(ar);
    });
    MMathList wrong;
    EXPECT_THROW(loadBytes(foreign, [&](CArchive& ar) { ar >> wrong; }), MArchiveWrongClass);
}

TEST(MMathList, HostileRecordsAreRefusedCleanly)
{
    MMathList list;
    list.append(MMathObject("a [b]"));
    list.append(MMathObject(MExpression("1/(x+1)"), 0));
    list.appendToNewLine(MMathList(MMathObject(MExpression("y"), 0)));
    const QByteArray valid = storeBytes([&](CArchive& ar) { ar << list; });
    // The fixed seed repeats the same damage on every run, so a failing round can be reproduced.
    std::mt19937 random(7);
    for (int round = 0; round < 400; ++round) {
        MMathList target;
        try {
            loadBytes(damagedCopy(valid, random), [&](CArchive& ar) { ar >> target; });
        } catch (const MArchiveException&) {
        }
        // Whether loading threw or not, whatever is left in the target must still be usable.
        target.getSignature();
        target.print();
    }
    // A count of four billion with no data behind it.
    MMathList huge;
    loadBytes(hexBytes("01000000ffff"), [&](CArchive& ar) {
        try {
            ar >> huge;
        } catch (const MArchiveException&) {
        }
    });
    EXPECT_EQ(huge.count(), 0);
}

} // namespace
