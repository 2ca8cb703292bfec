/*
 * Checks the drawing of variable letters, the conversion between tables of number types, and the
 * random numbers that also report their value times 1000. Letters come from the caller's string
 * when it can be used and otherwise from built-in pools, and a preference reader installed for the
 * whole program can force x. The tests compare printed expressions, and gather what many seeds
 * give into a set to prove that a pool is complete and holds nothing else.
 */
#include "problemkit/MRandomVariables.h"
#include "problemkit/MKitPreferences.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "math/engine/MExpression.h"
#include "math/engine/MRandomExpression.h"

#include "KitDraws.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The returned string has its own copy of the characters, so it does not depend on the printed
// value staying alive.
std::string text(const MExpression& e)
{
    return static_cast<const char*>(e.print());
}

// Installs the variable preference for one test and removes it again.
struct PreferenceScope
{
    explicit PreferenceScope(bool preferX)
    {
        // The unary plus turns each captureless lambda into a plain function pointer, which gives
        // both arms of the choice one type.
        setVariablePreferenceReader(preferX ? +[] { return 1; } : +[] { return 0; });
    }
    // Runs even when a failed ASSERT leaves the test early, so the reader cannot leak into a later
    // test.
    ~PreferenceScope() { setVariablePreferenceReader(nullptr); }
};

// Gives the distinct pairs that 300 seeds produce, each written as two letters run together.
std::set<std::string> pairsDrawn(const char* letters)
{
    std::set<std::string> pairs;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        MExpression a, b;
        getRandVarPair(a, b, letters);
        pairs.insert(text(a) + text(b));
    }
    return pairs;
}

TEST(MRandomVariables, LetterGroupsFallBackToThePools)
{
    // The string is cut into groups of two: "abcd" offers ab and cd. A length that is not a
    // multiple of two, an empty string and null all lead to this pool.
    const std::set<std::string> pairPool{"xy", "mn", "ab", "uv"};
    EXPECT_EQ(pairsDrawn("ab"), std::set<std::string>{"ab"});
    EXPECT_EQ(pairsDrawn("abc"), pairPool);
    EXPECT_EQ(pairsDrawn(""), pairPool);
    EXPECT_EQ(pairsDrawn(nullptr), pairPool);
    EXPECT_EQ(pairsDrawn("abcd"), (std::set<std::string>{"ab", "cd"}));
    // A lone pair is still drawn for; a lone triple or quadruple is not.
    EXPECT_EQ(vnRandDrawsMade([] { MExpression a, b; getRandVarPair(a, b, "ab"); }), 1);

    std::set<std::string> triples;
    for (unsigned seed = 1; seed <= 400; ++seed) {
        vnSrand(seed);
        MExpression a, b, c;
        // Both inputs have to reach the pool: the empty string, and "abcd", whose four letters do
        // not split into threes.
        getRandVarTriple(a, b, c, seed % 2 ? "" : "abcd");
        triples.insert(text(a) + text(b) + text(c));
    }
    EXPECT_EQ(triples, (std::set<std::string>{"xyz", "abc", "mnp", "pqr", "hjk", "mpq"}));
    // "uvw" is a single triple, so it is returned without a draw.
    EXPECT_EQ(vnRandDrawsMade([] {
                  MExpression a, b, c;
                  getRandVarTriple(a, b, c, "uvw");
                  EXPECT_EQ(text(a) + text(b) + text(c), "uvw");
              }),
              0);

    std::set<std::string> quadruples;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        MExpression a, b, c, d;
        getRandVarQuad(a, b, c, d, nullptr);
        quadruples.insert(text(a) + text(b) + text(c) + text(d));
    }
    EXPECT_EQ(quadruples, (std::set<std::string>{"xyzw", "abcd", "uvwx"}));
}

TEST(MRandomVariables, SingleLettersFollowThePreference)
{
    {
        // The inner block removes this reader before the next one is installed.
        PreferenceScope preferX(true);
        std::set<char> abc;
        for (unsigned seed = 1; seed <= 200; ++seed) {
            vnSrand(seed);
            // With the preference on, x is taken whenever it is allowed: for null, for the empty
            // string, and for a list that contains it. "abc" lacks x, so there the letter is still
            // random.
            ASSERT_EQ(getRandVariable(nullptr), 'x');
            ASSERT_EQ(getRandVariable(""), 'x');
            ASSERT_EQ(getRandVariable("abx"), 'x');
            ASSERT_EQ(text(getRandVarExp("abx")), "x");
            abc.insert(getRandVariable("abc"));
            ASSERT_NE(std::string("xnabmkvrp").find(getRandVariableOriginal(nullptr)), std::string::npos);
        }
        EXPECT_EQ(abc, (std::set<char>{'a', 'b', 'c'}));
    }
    PreferenceScope topicDefault(false);
    std::set<char> pool;
    for (unsigned seed = 1; seed <= 500; ++seed) {
        vnSrand(seed);
        pool.insert(getRandVariable(nullptr));
        ASSERT_NE(getRandVariable("abx"), 0);
    }
    // With the preference off, null draws from nine letters, and x is just one of them.
    EXPECT_EQ(pool, (std::set<char>{'x', 'n', 'a', 'b', 'm', 'k', 'v', 'r', 'p'}));
    // The expression is the parse of the letter.
    vnSrand(3);
    EXPECT_EQ(text(getRandVarExp("q")), text(MExpression("q")));
}

TEST(MRandomVariables, NumberTypeTables)
{
    struct Row
    {
        int index, qel, preAlgebra, algebra2, qelToPreAlgebra;
    };
    // The indexes -1 and 7 lie outside the tables and show the fallbacks: 1, 505 and 1 for the
    // three codes, while the last conversion leaves the index as it was.
    const Row rows[] = {
        {-1, 1, 505, 1, -1}, {0, 3, 3, 3, 0}, {1, 2, 1, 505, 4}, {2, 1, 2, 1, 1},
        {3, 1, 4, 1, 3},     {4, 1, 505, 1, 4}, {7, 1, 505, 1, 7},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.index);
        EXPECT_EQ(convertQelNumType(row.index), row.qel);
        EXPECT_EQ(convertPreAlgebraNumType(row.index), row.preAlgebra);
        EXPECT_EQ(convertAlgebra2NumType(row.index), row.algebra2);
        int index = row.index;
        // Changes the index in place, hence the local copy.
        convertNumTypeFromQelToPreAlgebra(index);
        EXPECT_EQ(index, row.qelToPreAlgebra);
    }
    // Through the conversion, format indexes 0 to 2 give integers, fractions without mixed numbers, decimals.
    for (const auto& [index, code] : {std::pair{0, 3}, {1, 505}, {2, 1}}) {
        int converted = index;
        // Index 1 becomes 4 here, and 4 then gives 505; without this step, 1 would give 3 + 0 = 3
        // only for index 0, and 1 for index 1.
        convertNumTypeFromQelToPreAlgebra(converted);
        EXPECT_EQ(convertPreAlgebraNumType(converted), code);
    }
}

TEST(MRandomVariables, RandomNumbersReportTheirValueTimes1000)
{
    for (unsigned seed = 1; seed <= 300; ++seed) {
        for (int kind : {1, 2, 3, 4, 505}) {
            SCOPED_TRACE(kind);
            vnSrand(seed);
            const MExpression plain = getRand(-9, 9, kind, 0, 0, 0, 2);
            vnSrand(seed);
            int value = 0;
            // The three functions must draw alike: from the same seed they print the same number,
            // and the variants ending in Ex report the value as well.
            const MExpression drawn = getRandEx(-9, 9, kind, value, 0, 0, 0, 2);
            ASSERT_EQ(text(drawn), text(plain));
            double decimal = 0;
            ASSERT_TRUE(drawn.asDecimal(decimal, 0, 0));
            ASSERT_NEAR(value, decimal * 1000, 1.0);
            // Truncation may not enlarge the magnitude: 2/3 gives 666, where rounding would give
            // 667. The 1e-3 absorbs binary noise in the product.
            ASSERT_LE(std::abs(value), std::abs(decimal * 1000) + 1e-3) << "truncated toward zero";
            vnSrand(seed);
            int again = 0;
            ASSERT_EQ(text(getRandomEx(-9, 9, kind, again, 0, 0, 0, 2)), text(plain));
            ASSERT_EQ(again, value);
        }
    }
    // An integer range of one value gives 12; some seed draws the fraction -1/3.
    int value = 0;
    getRandEx(12, 12, 3, value, 0, 0, 0, 0);
    EXPECT_EQ(value, 12000);
    bool sawThird = false;
    for (unsigned seed = 1; seed <= 5000 && !sawThird; ++seed) {
        vnSrand(seed);
        const MExpression f = getRandEx(-3, 3, 505, value, 0, 0, 3, 0);
        double decimal = 0;
        f.asDecimal(decimal, 0, 0);
        if (std::abs(decimal + 1.0 / 3) < 1e-12) {
            sawThird = true;
            // -333.33 goes to -333; rounding downward would give -334.
            EXPECT_EQ(value, -333);
        }
    }
    EXPECT_TRUE(sawThird);
    // Decimals just below a whole thousandth in binary still count in full.
    for (unsigned seed = 1; seed <= 500; ++seed) {
        vnSrand(seed);
        const MExpression d = getRandEx(0, 20, 1, value, 0, 0, 0, 2);
        double decimal = 0;
        d.asDecimal(decimal, 0, 0);
        // With two decimal places, the value times 1000 is a whole number, so rounding to the
        // nearest gives the exact figure to compare with.
        ASSERT_EQ(value, int(std::lround(decimal * 1000))) << text(d);
    }
    // An unknown kind reports 0.
    getRandEx(1, 5, 77, value, 0, 0, 0, 0);
    EXPECT_EQ(value, 0);
}

} // namespace
