/*
 * Tests sets of solutions whose meaning is either a list, all reals, or all reals except a list.
 * The same stored entries act as solutions or as exceptions depending on that meaning, so adding,
 * union, difference and signatures are checked across the meanings. Further tests cover
 * multiplicities, old, new and damaged records, and families such as 30 + 360n, which can be cut
 * down to an interval or absorbed by a wider family. Most expected sets are built as lists first
 * and given their meaning afterwards.
 */
#include "math/objects/MSolutionSet.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

// The flag is set before anything is added because a filled set refuses to change it. Each text is
// added with multiplicity 1, so a repeated one raises the count if multiplicities are used and is
// ignored if not.
MSolutionSet listedWith(std::initializer_list<const char*> solutions, int useMultiplicities)
{
    MSolutionSet set;
    set.useMultiplicities(useMultiplicities);
    for (const char* s : solutions)
        set.addSolution(MExpression(s), 1);
    return set;
}

// If the number is not found, the failure is recorded and -99, which no test expects, is likely to
// fail the caller's comparison too. EXPECT is needed here because ASSERT works only in functions
// returning void.
int multiplicityOf(const MSolutionSet& set, const char* solution)
{
    int m = -99;
    EXPECT_TRUE(set.getMultiplicityOfNumber(MExpression(solution), m));
    return m;
}

} // namespace

TEST(MSolutionSet, AddSolutionByMeaning)
{
    struct Row
    {
        const char* name;
        int meaning;
        std::vector<const char*> before;
        const char* added;
        int result;
        int meaningAfter;
        int countAfter;
    };
    // The result of addSolution tells what happened: 3 for a new list entry, 0 for one already
    // there, 1 when the set is all reals, 2 when it is all reals with exceptions. In the last case
    // the added number stops being an exception, and removing the last exception turns the meaning
    // into all reals.
    const Row rows[] = {
        {"listed, new", MSolutionSet::listed, {"1"}, "2", 3, MSolutionSet::listed, 2},
        {"listed, already there", MSolutionSet::listed, {"2"}, "2", 0, MSolutionSet::listed, 1},
        {"all reals ignores it", MSolutionSet::allReals, {}, "2", 1, MSolutionSet::allReals, 0},
        {"except drops one",
         MSolutionSet::allRealsExcept,
         {"1", "2"},
         "2",
         2,
         MSolutionSet::allRealsExcept,
         1},
        {"except drops the last", MSolutionSet::allRealsExcept, {"2"}, "2", 2, MSolutionSet::allReals, 0},
        {"except without it", MSolutionSet::allRealsExcept, {"1"}, "5", 2, MSolutionSet::allRealsExcept, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MSolutionSet set;
        // The entries go in through append before the meaning is set. With the meaning already at
        // allRealsExcept, addSolution would remove exceptions instead of storing them.
        for (const char* s : row.before)
            set.append(MExpression(s));
        set.setMeaning(row.meaning);
        EXPECT_EQ(set.addSolution(MExpression(row.added), 1), row.result);
        EXPECT_EQ(set.getMeaning(), row.meaningAfter);
        EXPECT_EQ(set.count(), row.countAfter);
    }
}

TEST(MSolutionSet, Multiplicities)
{
    MSolutionSet counted = listedWith({"-1", "-1", "3"}, 1);
    ASSERT_EQ(counted.count(), 2);
    EXPECT_EQ(multiplicityOf(counted, "-1"), 2);
    EXPECT_EQ(multiplicityOf(counted, "3"), 1);

    MSolutionSet plain = listedWith({"-1", "-1"}, 0);
    // Without counting, a solution that is present reports -1 as its multiplicity.
    EXPECT_EQ(multiplicityOf(plain, "-1"), -1);

    // The flag is switched only on an empty listed set.
    EXPECT_FALSE(counted.useMultiplicities(0));
    EXPECT_TRUE(counted.usesMultiplicities());
    // Resetting removes the solutions but keeps the flag, and the set is then empty, so the flag
    // can be switched again.
    counted.resetAll();
    EXPECT_TRUE(counted.usesMultiplicities());
    EXPECT_TRUE(counted.useMultiplicities(0));

    // Equal sets match solutions one to one with equal multiplicities.
    EXPECT_TRUE(listedWith({"1", "2", "2"}, 1) == listedWith({"2", "1", "2"}, 1));
    // The solutions are the same, but 2 has multiplicity 2 on one side and 1 on the other.
    EXPECT_FALSE(listedWith({"1", "2", "2"}, 1) == listedWith({"2", "1"}, 1));
}

TEST(MSolutionSet, RecordRoundTrip)
{
    MSolutionSet set = listedWith({"x+1", "-1/2", "-1/2"}, 1);
    // A text other than the default shows that the record really carries it.
    set.m_noSolutionText = "None.";
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << set; });
    MSolutionSet back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
    EXPECT_TRUE(back == set);
    EXPECT_TRUE(back.usesMultiplicities());
    EXPECT_EQ(back.m_noSolutionText, CString("None."));
    EXPECT_EQ(multiplicityOf(back, "-1/2"), 2);
}

TEST(MSolutionSet, ReadsVersion1Record)
{
    // Version 1 has no multiplicity flag, no text and no multiplicities.
    MExpression solution("7");
    // The old layout is version, meaning, count and then the bare solutions.
    const QByteArray bytes = storeBytes(
        [&](CArchive& ar) { ar << 1u << static_cast<long>(MSolutionSet::allRealsExcept) << 1u << solution; });
    MSolutionSet back;
    // Old records bring no text, so loading must put back the default instead of leaving this one
    // in place.
    back.m_noSolutionText = "stale";
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
    EXPECT_EQ(back.getMeaning(), MSolutionSet::allRealsExcept);
    EXPECT_FALSE(back.usesMultiplicities());
    EXPECT_EQ(back.m_noSolutionText, CString("No solution."));
    EXPECT_EQ(multiplicityOf(back, "7"), -1);
}

TEST(MSolutionSet, FutureVersionLeavesSetAlone)
{
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << 3u; });
    MSolutionSet set = listedWith({"4"}, 0);
    EXPECT_THROW(loadBytes(bytes, [&](CArchive& ar) { ar >> set; }), MArchiveException);
    // The version is rejected before the set is cleared, so its one solution remains.
    EXPECT_EQ(set.count(), 1);
}

TEST(MSolutionSet, DamagedRecords)
{
    MSolutionSet valid = listedWith({"x^2-1", "3", "3"}, 1);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << valid; });
    std::mt19937 random(408);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        // A fresh target in each round keeps leftovers of one damaged record from affecting the
        // next.
        MSolutionSet target;
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { ar >> target; });
        } catch (const MArchiveException&) {
        }
        // After any load, complete or aborted, the count must agree with what is stored: each
        // index below it has to be readable.
        MExpression out;
        int m = 0;
        for (int i = 0; i < target.count(); ++i)
            EXPECT_TRUE(target.getNumber(i, out, m));
    }
}

TEST(MSolutionSet, Algebra)
{
    // The list is filled first and reinterpreted afterwards, because adding to a set of exceptions
    // would remove them. An empty list gives plain all reals, so except({}) stands for the whole
    // line.
    auto except = [](std::initializer_list<const char*> exceptions) {
        MSolutionSet set = listedWith(exceptions, 0);
        set.setMeaning(exceptions.size() ? MSolutionSet::allRealsExcept : MSolutionSet::allReals);
        return set;
    };
    struct Row
    {
        const char* name;
        MSolutionSet result;
        MSolutionSet expected;
    };
    // A number is missing from a union only if both sides lack it: leaving out {1, 2} and {2, 3}
    // leaves out just 2. Subtracting all reals except 4 from {1, 4} removes everything but 4.
    const Row rows[] = {
        {"union of lists", listedWith({"1", "2"}, 0) + listedWith({"2", "3"}, 0),
         listedWith({"1", "2", "3"}, 0)},
        {"union with all reals", listedWith({"1"}, 0) + except({}), except({})},
        {"union fills an exception", listedWith({"2"}, 0) + except({"2", "5"}), except({"5"})},
        {"union fills the last exception", except({"2"}) + listedWith({"2"}, 0), except({})},
        {"union of two excepts", except({"1", "2"}) + except({"2", "3"}), except({"2"})},
        {"difference of lists", listedWith({"1", "2", "3"}, 0) - listedWith({"2"}, 0),
         listedWith({"1", "3"}, 0)},
        {"all reals minus a list", except({}) - listedWith({"4"}, 0), except({"4"})},
        {"list minus an except", listedWith({"1", "4"}, 0) - except({"4"}), listedWith({"4"}, 0)},
        {"list minus all reals", listedWith({"1"}, 0) - except({}), listedWith({}, 0)},
        {"intersection", intersect(listedWith({"3", "1", "2"}, 0), listedWith({"2", "3", "9"}, 0)),
         listedWith({"3", "2"}, 0)},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.result, row.expected) << static_cast<const char*>(row.result.print());
    }
    // Multiplicities add up in a union of counted lists.
    MSolutionSet counted = listedWith({"1"}, 1);
    // The solution 1 is in both lists with multiplicity 1, giving 1 + 1 = 2.
    counted += listedWith({"1", "2"}, 1);
    int m = 0;
    ASSERT_TRUE(counted.getMultiplicityOfNumber(MExpression("1"), m));
    EXPECT_EQ(m, 2);
}

TEST(MSolutionSet, RestrictToInterval)
{
    struct Row
    {
        const char* name;
        MSolutionSet set;
        double low;
        int lowClosed;
        double high;
        int highClosed;
        bool restricted;
        std::vector<double> values;
    };
    // A family is replaced by its members inside the interval. For 30 + 360n on [0, 720), n = 0
    // and 1 give 30 and 390, while n = 2 gives 750 and is out. For 10 - 90k on [-200, 0], k = 1
    // and 2 give -80 and -170. Families with two variables, about a billion members or members
    // near 1e300 are not listed, yet the call still succeeds and leaves the set empty. An interval
    // such as [3, 3) is refused.
    const Row rows[] = {
        {"values inside", listedWith({"-1", "2", "5"}, 0), 0, 1, 5, 0, true, {2}},
        {"closed ends", listedWith({"0", "5"}, 0), 0, 1, 5, 1, true, {0, 5}},
        {"family", listedWith({"30 + 360n"}, 0), 0, 1, 720, 0, true, {30, 390}},
        {"negative step", listedWith({"10 - 90k"}, 0), -200, 1, 0, 1, true, {-170, -80}},
        {"empty interval", listedWith({"1"}, 0), 3, 1, 3, 1, false, {}},
        {"two variables", listedWith({"n + m"}, 0), 0, 1, 10, 1, true, {}},
        {"tiny step", listedWith({"0.000001n"}, 0), 0, 1, 1000, 1, true, {}},
        {"odd numbers", listedWith({"2n + 1"}, 0), 0, 1, 6, 0, true, {1, 3, 5}},
        {"members beyond 64 bits", listedWith({"n"}, 0), 1e300, 1, 1.0000000001e300, 1, true, {}},
        {"members beyond 32 bits", listedWith({"n"}, 0), 5e9, 1, 5e9 + 2, 1, true, {5e9, 5e9 + 1, 5e9 + 2}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Restricting changes the set in place, so each row works on a copy.
        MSolutionSet set = row.set;
        ASSERT_EQ(set.restrictToInterval(row.low, row.lowClosed, row.high, row.highClosed), row.restricted);
        if (!row.restricted)
            continue;
        ASSERT_EQ(set.count(), int(row.values.size())) << static_cast<const char*>(set.print());
        // Sorting puts the members in ascending order, so they can be compared with the expected
        // values index by index, even for a negative step.
        set.sort();
        MExpression s;
        for (int i = 0; set.getNumber(i, s); ++i) {
            double value = 0;
            ASSERT_TRUE(s.asDecimal(value, 0, 0));
            EXPECT_NEAR(value, row.values[std::size_t(i)], 1e-9);
        }
    }
    MSolutionSet except = listedWith({"1"}, 0);
    except.setMeaning(MSolutionSet::allRealsExcept);
    // All reals with exceptions cannot be cut down to a list of members, so the call is refused.
    EXPECT_FALSE(except.restrictToInterval(0, 1, 5, 1));
}

TEST(MSolutionSet, SortAndSubsets)
{
    MSolutionSet set = listedWith({"x", "3", "-1/2", "2"}, 1);
    set.sort();
    std::vector<CString> order;
    MExpression s;
    for (int i = 0; set.getNumber(i, s); ++i)
        order.push_back(s.print());
    // Numbers sort by value, so -1/2 comes first; x has no value and goes last.
    EXPECT_EQ(order, (std::vector<CString>{MExpression("-1/2").print(), MExpression("2").print(),
                                           MExpression("3").print(), MExpression("x").print()}));

    for (unsigned seed = 1; seed <= 20; ++seed) {
        SCOPED_TRACE(seed);
        vnSrand(seed);
        const MSolutionSet subset = set.getRandomSubsetBySize(2);
        EXPECT_EQ(subset.count(), 2);
        // The subset may hold only solutions of the original set, whichever ones the seed picks.
        for (int i = 0; subset.getNumber(i, s); ++i)
            EXPECT_TRUE(set.isSolution(s));
        EXPECT_LE(set.getRandomSubset(50).count(), set.count());
    }
    // Asking for more solutions than the four available gives an empty set, not the whole set;
    // asking for exactly four gives all of them.
    EXPECT_EQ(set.getRandomSubsetBySize(5).count(), 0);
    EXPECT_EQ(set.getRandomSubsetBySize(4), set);
    EXPECT_EQ(set.getRandomSubset(0).count(), 0);

    MSolutionSet mixed = listedWith({"sqrt(2)", "3", "2i"}, 0);
    // This drops 2i and keeps sqrt(2) and 3. The next purge drops sqrt(2), which is real but not
    // rational.
    mixed.purgeImaginarySolutions();
    EXPECT_EQ(mixed.count(), 2);
    mixed.purgeNonRationalSolutions();
    EXPECT_EQ(mixed.count(), 1);
}

TEST(MSolutionSet, Signatures)
{
    // The signature must not depend on the order in which solutions were added.
    EXPECT_EQ(listedWith({"1", "x", "-3"}, 0).getSignature(), listedWith({"-3", "1", "x"}, 0).getSignature());
    EXPECT_NE(listedWith({"1", "2"}, 0).getSignature(), listedWith({"1", "3"}, 0).getSignature());
    EXPECT_EQ(MSolutionSet().getSignature(), 99);
    MSolutionSet all;
    all.setMeaning(MSolutionSet::allReals);
    EXPECT_EQ(all.getSignature(), 314159);
    MSolutionSet except = listedWith({"2"}, 0);
    const int listedSignature = except.getSignature();
    except.setMeaning(MSolutionSet::allRealsExcept);
    // Turning the list into exceptions multiplies its signature by -3. The product is taken in
    // unsigned arithmetic, where wrapping is well defined.
    EXPECT_EQ(except.getSignature(), int(unsigned(listedSignature) * unsigned(-3)));
    // A counted double root differs from a simple one.
    EXPECT_NE(listedWith({"1", "1"}, 1).getSignature(), listedWith({"1"}, 1).getSignature());
}

TEST(MSolutionSet, RedundantSequences)
{
    struct Row
    {
        const char* a;
        const char* b;
        bool contained;
    };
    // One family lies in another if its step is a multiple of the other's and the starts differ by
    // a multiple of that other step. For 210 + 360n in 30 + 180n, 360 = 2 * 180 and 210 - 30 =
    // 180, so it fits; 45 - 30 = 15 does not. A plain number acts as a single member, as in 5 = 2
    // + 3 * 1, but cannot contain a whole family.
    const Row rows[] = {
        {"30 + 360n", "30 + 180n", true},
        {"30 + 180n", "30 + 360n", false},
        {"210 + 360n", "30 + 180n", true},
        {"45 + 360n", "30 + 180n", false},
        {"5", "5", true},
        {"5", "2 + 3n", true},
        {"2 + 3n", "5", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.a) + " in " + row.b);
        EXPECT_EQ(MSolutionSet::firstIsSubsequenceOfSecond(MExpression(row.a), MExpression(row.b)),
                  row.contained);
    }
    MSolutionSet set = listedWith({"30 + 360n", "210 + 360n", "30 + 180n", "45"}, 0);
    // Both families with step 360 lie in 30 + 180n and go, although the wider family comes after
    // them. The number 45 is 15 away from 30, not a multiple of 180, and stays.
    set.removeRedundantSequences();
    EXPECT_EQ(set, listedWith({"30 + 180n", "45"}, 0)) << static_cast<const char*>(set.print());
}

TEST(MSolutionSet, SortKeysHoldLargeValues)
{
    // Thousandths of these values lie beyond 32 bits; they must still sort by value.
    MSolutionSet set = listedWith({"5000000000", "-4000000000", "3000000", "7"}, 0);
    set.sort();
    MExpression s;
    std::vector<std::string> order;
    for (int i = 0; set.getNumber(i, s); ++i)
        order.push_back(text(s.print()));
    EXPECT_EQ(order, (std::vector<std::string>{"-4000000000", "7", "3000000", "5000000000"}));
}
