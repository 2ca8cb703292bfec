#include "math/objects/MSolutionSet.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"

#include <gtest/gtest.h>

#include <random>

namespace {

MSolutionSet listedWith(std::initializer_list<const char*> solutions, int useMultiplicities)
{
    MSolutionSet set;
    set.useMultiplicities(useMultiplicities);
    for (const char* s : solutions)
        set.addSolution(MExpression(s), 1);
    return set;
}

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
    EXPECT_EQ(multiplicityOf(plain, "-1"), -1);

    // The flag is switched only on an empty listed set.
    EXPECT_FALSE(counted.useMultiplicities(0));
    EXPECT_TRUE(counted.usesMultiplicities());
    counted.resetAll();
    EXPECT_TRUE(counted.usesMultiplicities());
    EXPECT_TRUE(counted.useMultiplicities(0));

    // Equal sets match solutions one to one with equal multiplicities.
    EXPECT_TRUE(listedWith({"1", "2", "2"}, 1) == listedWith({"2", "1", "2"}, 1));
    EXPECT_FALSE(listedWith({"1", "2", "2"}, 1) == listedWith({"2", "1"}, 1));
}

TEST(MSolutionSet, RecordRoundTrip)
{
    MSolutionSet set = listedWith({"x+1", "-1/2", "-1/2"}, 1);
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
    const QByteArray bytes = storeBytes(
        [&](CArchive& ar) { ar << 1u << static_cast<long>(MSolutionSet::allRealsExcept) << 1u << solution; });
    MSolutionSet back;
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
    EXPECT_EQ(set.count(), 1);
}

TEST(MSolutionSet, DamagedRecords)
{
    MSolutionSet valid = listedWith({"x^2-1", "3", "3"}, 1);
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << valid; });
    std::mt19937 random(408);
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        MSolutionSet target;
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { ar >> target; });
        } catch (const MArchiveException&) {
        }
        MExpression out;
        int m = 0;
        for (int i = 0; i < target.count(); ++i)
            EXPECT_TRUE(target.getNumber(i, out, m));
    }
}

TEST(MSolutionSet, Algebra)
{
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
    counted += listedWith({"1", "2"}, 1);
    int m = 0;
    ASSERT_TRUE(counted.getMultiplicityOfNumber(MExpression("1"), m));
    EXPECT_EQ(m, 2);
}
