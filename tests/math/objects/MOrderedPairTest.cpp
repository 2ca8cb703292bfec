/*
 * Exercises ordered pairs, n-tuples and approximations: the text and TeX they produce, their
 * signatures and equality, their drawn size, random moves and archive records. Expressions are
 * parsed from short strings, passed through one operation and compared as text, value or bytes.
 * Record tests store an object, load it into a fresh one and store that again, so a field lost on
 * either side shows up as differing bytes. Random tests use fixed seeds and therefore repeat the
 * same draws on each run.
 */
#include "math/objects/MOrderedPair.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/MArchiveException.h"
#include "core/VnRandom.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/typeset/MTypesetFonts.h"
#include "output/VnPainter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

MOrderedPair pairOf(const char* x, const char* y)
{
    return MOrderedPair(MExpression(x), MExpression(y));
}

} // namespace

TEST(MOrderedPair, QuadrantsAndAxes)
{
    struct Row
    {
        const char* x;
        const char* y;
        const char* name;
    };
    // A coordinate without a numeric value, such as a, lies in no known quadrant, so the name must
    // be empty rather than a guess.
    const Row rows[] = {
        {"0", "0", "origin"}, {"0", "5", "y-axis"}, {"-3", "0", "x-axis"}, {"2", "3", "I"},
        {"-2", "3", "II"},    {"-2", "-3", "III"},  {"2", "-3", "IV"},     {"a", "1", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(text(pairOf(row.x, row.y).nameQuadrantOrAxis()), row.name);
    }
    // The zero test has a tolerance: x = 1e-14 counts as 0, which puts the point on the y-axis and
    // not in quadrant I.
    EXPECT_EQ(text(MOrderedPair(MExpression(1e-14), MExpression(2L)).nameQuadrantOrAxis()), "y-axis");
}

TEST(MOrderedPair, TextsAndSignatures)
{
    MOrderedPair pair = pairOf("3", "-2");
    EXPECT_EQ(text(pair.print()), "(3, -2)");
    EXPECT_EQ(text(pair.getForMathJaxInsideMathOnly(MMathJax::TeX)), "(3,-2)");
    MOrderedPair fraction = pairOf("1/2", "x");
    EXPECT_EQ(text(fraction.getForMathJaxInsideMathOnly(MMathJax::TeX)), "\\left(\\frac12,x\\right)");
    EXPECT_EQ(text(fraction.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)), "(1/2,x)");
    // The signature is 5 times that of x plus that of y, so swapping the coordinates normally
    // changes it. The sum is formed in unsigned arithmetic because it may wrap, which is undefined
    // for signed int.
    EXPECT_EQ(unsigned(pair.getSignature()),
              MExpression("3").getSignature() * 5u + MExpression("-2").getSignature());
    // Coordinates compare by value, not by spelling, but their order counts.
    EXPECT_TRUE(pairOf("2/4", "1") == pairOf("1/2", "1"));
    EXPECT_FALSE(pairOf("1", "2") == pairOf("2", "1"));

    MOrderedPair pairs[] = {pairOf("1", "2"), pairOf("2", "1"), pairOf("3", "3")};
    EXPECT_FALSE(hasDuplicates(pairs, 3));
    EXPECT_FALSE(hasDuplicates(pairs, 1));
    // (2/2, 4/2) has the same value as the first pair (1, 2), so the search must report it
    // although the texts differ.
    pairs[2] = pairOf("2/2", "4/2");
    EXPECT_TRUE(hasDuplicates(pairs, 3));
    MOrderedPair sortable[] = {pairOf("2", "a"), pairOf("2", "b"), pairOf("1", "c")};
    EXPECT_TRUE(hasDuplicateXValues(sortable, 3));
    // Sorting goes by x, which moves (1, c) to the front. The two pairs with x = 2 tie there and
    // come out with b before a, so their input order is not kept.
    sortArrayOfOrderedPairs(sortable, 3);
    EXPECT_EQ(text(sortable[0].print()), "(1, c)");
    EXPECT_EQ(text(sortable[1].print()), "(2, b)");
    EXPECT_EQ(text(sortable[2].print()), "(2, a)");

    // The parentheses stretch around a tall coordinate and drawing moves the point by the width.
    VnPainter painter(VnPainter::MeasureTag{});
    // With 1 as the last argument PDOutput only measures and leaves the point alone; with 0 it
    // also advances the point. The final check on point.x relies on this, since it holds only if
    // the two measuring calls left x at 0.
    CPoint point(0, 0);
    const MTextSize flat = pair.PDOutput(&painter, point, 1);
    const MTextSize tall = fraction.PDOutput(&painter, point, 1);
    EXPECT_GT(tall.height(), flat.height());
    EXPECT_EQ(fraction.PDOutput(&painter, point, 0), tall);
    EXPECT_EQ(point.x, tall.width());
}

TEST(MOrderedPair, RandomNeighbours)
{
    vnSrand(908);
    for (int draw = 0; draw < 100; ++draw) {
        SCOPED_TRACE(draw);
        const MOrderedPair start = pairOf("3", "4");
        // The range 0.5 is smaller than the unit 1, yet the pair must still move. Each coordinate
        // may therefore change by a whole unit, for example from (3, 4) to (4, 4), and the two
        // changes may not both be 0.
        const MOrderedPair near = start.randomlyAdjustPosition(0.5, MExpression(1L));
        double dx = 0;
        double dy = 0;
        ASSERT_TRUE((near.m_x - start.m_x).asDecimal(dx, 0, 0));
        ASSERT_TRUE((near.m_y - start.m_y).asDecimal(dy, 0, 0));
        EXPECT_LE(std::fabs(dx), 1);
        EXPECT_LE(std::fabs(dy), 1);
        EXPECT_FALSE(dx == 0 && dy == 0);
        // With range 6 and unit 2 the x offset is a multiple of 2 from -6 to 6. For negative
        // offsets fmod gives -0.0, which still compares equal to 0.
        const MOrderedPair far = start.randomlyAdjustPosition(6, MExpression(2L));
        ASSERT_TRUE((far.m_x - start.m_x).asDecimal(dx, 0, 0));
        EXPECT_LE(std::fabs(dx), 6);
        EXPECT_EQ(std::fmod(dx, 2), 0);
        MOrderedPair altered = pairOf("0", "0");
        // An argument of 0 must leave the pair as it was.
        altered.randomlyAlter(0);
        EXPECT_TRUE(altered == pairOf("0", "0"));
    }
    // A unit without a value moves by whole units.
    const MOrderedPair moved = pairOf("0", "0").randomlyAdjustPosition(1e300, MExpression("q"));
    // Even with a range of 1e300, far beyond any integer type, the result must differ from the
    // start.
    EXPECT_NE(text(moved.print()), "(0, 0)");
}

TEST(MOrderedPair, RecordsOfPairsTuplesAndApproximations)
{
    MOrderedPair pair = pairOf("sqrt(2)", "pi/4");
    const QByteArray bytes = storeBytes([&](CArchive& ar) { pair.Serialize(ar); });
    MOrderedPair back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    // Storing the loaded pair again must reproduce the bytes, which is stricter than equality
    // because equality ignores spelling.
    EXPECT_EQ(storeBytes([&](CArchive& ar) { back.Serialize(ar); }), bytes);
    EXPECT_TRUE(back == pair);

    MOrderedNTuple tuple(MExpression("a"), MExpression("b"), MExpression("c"));
    const QByteArray tupleBytes = storeBytes([&](CArchive& ar) { tuple.Serialize(ar); });
    MOrderedNTuple tupleBack;
    EXPECT_EQ(loadBytes(tupleBytes, [&](CArchive& ar) { tupleBack.Serialize(ar); }), 0);
    EXPECT_EQ(tupleBack.size(), 3);
    EXPECT_TRUE(tupleBack == tuple);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { tupleBack.Serialize(ar); }), tupleBytes);

    MApproximation approximation("x ~= 3.14");
    const QByteArray approxBytes = storeBytes([&](CArchive& ar) { ar << approximation; });
    MApproximation approxBack;
    EXPECT_EQ(loadBytes(approxBytes, [&](CArchive& ar) { ar >> approxBack; }), 0);
    EXPECT_TRUE(approxBack == approximation);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { ar << approxBack; }), approxBytes);

    // A record begins with its version number. Version 2 is newer than these three classes can
    // read, so each of them must throw instead of interpreting what follows.
    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { back.Serialize(ar); }), MArchiveException);
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { tupleBack.Serialize(ar); }), MArchiveException);
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { ar >> approxBack; }), MArchiveException);

    // A count of billions reads what is there; damaged records end cleanly.
    const QByteArray huge = storeBytes([](CArchive& ar) { ar << 1u << 0xFFFFFFF0u; });
    MOrderedNTuple hugeBack;
    // No coordinates follow the count. The load must return normally and leave the tuple empty,
    // since an exception would escape and fail the test.
    loadBytes(huge, [&](CArchive& ar) { hugeBack.Serialize(ar); });
    EXPECT_EQ(hugeBack.size(), 0);
    std::mt19937 random(1308);
    for (int round = 0; round < 200; ++round) {
        MOrderedNTuple target;
        // Damage may end in MArchiveException or in a load that succeeds with odd content. Any
        // other exception escapes and fails the test.
        try {
            loadBytes(damagedCopy(tupleBytes, random), [&](CArchive& ar) { target.Serialize(ar); });
        } catch (const MArchiveException&) {
        }
        // Whatever a failed load left in the tuple must still be usable.
        target.print();
    }
}

TEST(MOrderedNTuple, CoordinatesTextsAndSignature)
{
    MOrderedNTuple empty;
    EXPECT_EQ(text(empty.print()), "(Empty n-tuple)");
    EXPECT_EQ(text(empty.getManualEditFormat()), "[(Empty n-tuple)]");
    EXPECT_FALSE(empty.canGetForMathJax(MMathJax::TeX));
    double max = 0;
    EXPECT_FALSE(empty.getMaxValue(max));
    MOrderedNTuple one(MExpression("x"));
    EXPECT_EQ(text(one.print()), "(x)");
    MOrderedPair pair;
    EXPECT_FALSE(one.convertToOrderedPair(pair));
    MOrderedNTuple three;
    three.setSize(3);
    // Valid indexes run from 0 to 2. Writing at 3 is refused and does not grow the tuple, while
    // reading beyond the end gives 0.
    EXPECT_FALSE(three.setCoordinate(3, MExpression("e")));
    EXPECT_TRUE(three.setCoordinate(2, MExpression("c")));
    EXPECT_TRUE(three.getCoordinate(7) == MExpression(0L));
    EXPECT_FALSE(MOrderedNTuple(MExpression("a"), MExpression("b")) ==
                 MOrderedNTuple(MExpression("a"), MExpression("b"), MExpression("c")));
    const unsigned a = MExpression("a").getSignature();
    const unsigned b = MExpression("b").getSignature();
    const unsigned c = MExpression("c").getSignature();
    // Each further coordinate multiplies the running value by -3 and adds its own signature: a,
    // then b - 3a, then c - 3(b - 3a) = c - 3b + 9a.
    EXPECT_EQ(unsigned(MOrderedNTuple(MExpression("a"), MExpression("b")).getSignature()), b - 3u * a);
    EXPECT_EQ(unsigned(MOrderedNTuple(MExpression("a"), MExpression("b"), MExpression("c")).getSignature()),
              c - 3u * b + 9u * a);
    MOrderedNTuple space(MExpression("1"), MExpression("1/2"), MExpression("3"));
    EXPECT_EQ(text(space.getForMathJaxInsideMathOnly(MMathJax::TeX)), "\\left(1,\\frac12,3\\right)");
    // Self-assignment must not clear the coordinates before they are copied.
    space = space;
    EXPECT_EQ(space.size(), 3);
}

TEST(MApproximation, TypedTextAndSignature)
{
    MApproximation a("x ~= 3.14");
    // Both spellings of the sign parse to the same approximation, and printing uses ~=.
    const MApproximation b("x =~ 3.14");
    EXPECT_TRUE(a == b);
    EXPECT_EQ(text(a.print()), "x ~= 3.14");
    // Text with nothing to the left of the sign gives the same result as a default object.
    EXPECT_TRUE(MApproximation("~=3") == MApproximation());
    // Exchanging the two sides must not change the signature.
    const MApproximation swapped(a.m_right, a.m_left);
    EXPECT_EQ(swapped.getSignature(), a.getSignature());
    EXPECT_EQ(text(a.getForMathJaxInsideMathOnly(MMathJax::TeX)), "x\\approx3.14");
}

TEST(MOrderedNTuple, FontSizesOnlyTheParentheses)
{
    MOrderedNTuple tuple(MExpression("1"), MExpression("2"));
    VnPainter painter(VnPainter::MeasureTag{});
    CPoint point(0, 0);
    const MTextSize inside = tuple.PDOutputInside(&painter, point, 1);
    // The font is copied here, so enlarging it does not alter the shared base font.
    QFont big = *setBaseFont();
    big.setPixelSize(big.pixelSize() * 3);
    const MTextSize normal = tuple.PDOutput(&painter, point, 1);
    const MTextSize large = tuple.PDOutput(&painter, point, &big, 1);
    EXPECT_GT(large.width(), normal.width());
    // The content keeps its width; only the parentheses grew.
    EXPECT_LT(large.width() - normal.width(), inside.width() * 2);
    MOrderedNTuple empty;
    EXPECT_GT(empty.PDOutput(&painter, point, 1).width(), 0);
}
