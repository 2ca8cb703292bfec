/*
 * Checks the compound inequality, two inequalities joined by and/or, along its whole path: typed
 * text is parsed, printed, shortened, solved, drawn at random and stored. Tables of typed
 * statements drive parsing and solving, and their expected strings double as a record of the
 * printed form. A statement that cannot be read becomes an object with the invalid junction
 * instead of an exception, so later calls on it must still give defined answers. The record test
 * stores a compound, loads it back and then feeds many damaged copies to the loader.
 */
#include "math/objects/MCompoundInequality.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "math/objects/MSolutionSet.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <random>

// A chain such as "-2 <= x < 3" counts as a conjunction even though no "and" is typed. Two equal
// halves stay a conjunction but print once. One unreadable half makes the whole statement invalid,
// not just that half.
TEST(MCompoundInequality, TypedText)
{
    struct Row
    {
        const char* typed;
        int junction;
        const char* printed;
    };
    const Row rows[] = {
        {"x < 1 or x > 5", MCompoundInequality::disjunction, "x < 1 or x > 5"},
        {"x<1 OR x>5", MCompoundInequality::disjunction, "x < 1 or x > 5"},
        {"-2 <= x < 3", MCompoundInequality::conjunction, "-2 <= x < 3"},
        {"5 > x > 1", MCompoundInequality::conjunction, "5 > x > 1"},
        {"x < 2 and x < 2", MCompoundInequality::conjunction, "x < 2"},
        {"x = 4", MCompoundInequality::invalid, "ERROR 197.7"},
        {"x < 1 or", MCompoundInequality::invalid, "ERROR 197.7"},
        {"x < 1 and x > )(", MCompoundInequality::invalid, "ERROR 197.7"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MCompoundInequality compound{CString(row.typed)};
        EXPECT_EQ(compound.m_junction, row.junction);
        EXPECT_EQ(text(compound.print()), row.printed);
    }
    // Parsing keeps the typed direction, so "5 > x > 1" prints unchanged until
    // tryToWriteInShortForm turns it into ascending order. The same call merges a typed "and" pair
    // into one chain.
    MCompoundInequality chain{CString("5 > x > 1")};
    chain.tryToWriteInShortForm();
    EXPECT_EQ(text(chain.print()), "1 < x < 5");
    MCompoundInequality pair{CString("x > 1 and x < 5")};
    pair.tryToWriteInShortForm();
    EXPECT_EQ(text(pair.print()), "1 < x < 5");
    EXPECT_EQ(text(pair.getForMathJaxInsideMathOnly(MMathJax::TeX)), "1\\lt x\\lt5");
    MCompoundInequality either{CString("x < 1 or x > 5")};
    EXPECT_EQ(text(either.getForMathJaxInsideMathOnly(MMathJax::TeX)), "x\\lt1\\text{ or }x>5");
    // Equality holds here although one side is an "or" and the other an "and". A check that
    // depends on the junction has to compare m_junction itself.
    EXPECT_TRUE(either == MCompoundInequality(CString("x < 1 and x > 5")));
    // Both signs turn round, strict ones staying strict, and "or" becomes "and". The bounds 1 and
    // 5 keep their places.
    either.invertAll();
    EXPECT_EQ(text(either.print()), "x > 1 and x < 5");
    EXPECT_EQ(MCompoundInequality(CString("x = 4")).getSignature(), -1);
}

// The type of the result depends on what remains after solving: two bounds stay a compound, one
// redundant bound leaves an inequality, touching closed bounds leave an equation, and everything
// or nothing becomes a solution set. For example, 2x + 1 > 3 gives x > 1 and x - 1 < 4 gives x <
// 5, which join to 1 < x < 5.
TEST(MCompoundInequality, Solving)
{
    struct Row
    {
        const char* typed;
        int type;
        const char* answer;
        bool returned;
    };
    const Row rows[] = {
        {"2x + 1 > 3 and x - 1 < 4", MMathObject::compoundInequalityType, "1 < x < 5", true},
        {"x > 3 or x < 5", MMathObject::solutionSetType, "{ All real numbers. }", false},
        {"x > 5 and x < 3", MMathObject::solutionSetType, "NO SOLUTIONS", false},
        {"x < 2 and x < 7", MMathObject::inequalityType, "x < 2", true},
        {"x <= 4 or x < 4", MMathObject::inequalityType, "x <= 4", true},
        {"x >= 2 and x <= 2", MMathObject::equationType, "x = 2", true},
        {"x < 3 or x > 3", MMathObject::compoundInequalityType, "x < 3 or x > 3", true},
        {"x <= 3 or x > 3", MMathObject::solutionSetType, "{ All real numbers. }", true},
        {"x >= 3 and x < 3", MMathObject::solutionSetType, "NO SOLUTIONS", true},
        {"x < x or x > 2", MMathObject::inequalityType, "x > 2", true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MCompoundInequality compound{CString(row.typed)};
        MMathObject result;
        // The returned flag does not say whether solutions exist: "x > 3 or x < 5" and "x <= 3 or
        // x > 3" both yield all real numbers, yet only the second returns true. The result is
        // filled in either case, so it is checked for each row.
        EXPECT_EQ(compound.solve(result), row.returned);
        EXPECT_EQ(result.getType(), row.type);
        EXPECT_EQ(text(result.print()), row.answer);
    }
    const MExpression x("x");
    const MCompoundInequality between{CString("1 < x <= 5")};
    // The closed end 5 belongs to the range and the open end 1 does not. An invalid compound
    // accepts no value, not even 1 for the typed "x = 1".
    EXPECT_TRUE(between.isSolution(MExpression("5"), x));
    EXPECT_FALSE(between.isSolution(MExpression("1"), x));
    EXPECT_FALSE(MCompoundInequality(CString("x = 1")).isSolution(MExpression("1"), x));
}

TEST(MCompoundInequality, RandomAndRecord)
{
    vnSrand(808);
    const MExpression x("x");
    for (int draw = 0; draw < 100; ++draw) {
        SCOPED_TRACE(draw);
        MCompoundInequality random;
        random.createRandom(x, -9, 9, 3);
        ASSERT_TRUE(random.isValid());
        double p = 0;
        double q = 0;
        ASSERT_TRUE(random.m_first.m_right.asDecimal(p, 0, 0));
        ASSERT_TRUE(random.m_second.m_right.asDecimal(q, 0, 0));
        // The bounds must differ strictly, and the first inequality holds the smaller one. With p
        // < q, an "and" must open inwards (x > p, x < q) and an "or" outwards (x < p, x > q), so
        // no draw is empty or covers the whole line.
        EXPECT_LT(p, q);
        if (random.m_junction == MCompoundInequality::conjunction)
            EXPECT_TRUE(random.m_first.hasAnyGreaterThan() && random.m_second.hasAnyLessThan());
        else
            EXPECT_TRUE(random.m_first.hasAnyLessThan() && random.m_second.hasAnyGreaterThan());
    }
    // A range of one number cannot give two: the draw gives up.
    MCompoundInequality single;
    single.createRandom(x, 4, 4, 3);
    EXPECT_EQ(single.m_junction, MCompoundInequality::invalid);

    MCompoundInequality compound{CString("-2 <= x < 3")};
    const QByteArray bytes = storeBytes([&](CArchive& ar) { compound.Serialize(ar); });
    MCompoundInequality back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    // Equality can overlook a difference in junction, so the reloaded object is also stored again
    // and compared byte by byte.
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    EXPECT_TRUE(back == compound);
    // The record holds nothing but the number 2 where the version is expected, and the loader has
    // to refuse it.
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }), MArchiveException);
    // The fixed seed makes the sequence of random numbers repeatable, which helps to reproduce a
    // failing round.
    std::mt19937 random(806);
    for (int round = 0; round < 200; ++round) {
        MCompoundInequality target;
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveException&) {
        }
        // Printing runs whether the load succeeded or threw halfway, so a partly read object must
        // still be printable. Only MArchiveException is tolerated above; another exception type
        // would fail the test.
        target.print();
    }
}
