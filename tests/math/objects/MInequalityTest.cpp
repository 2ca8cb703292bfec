/*
 * Checks inequalities typed as text: splitting them into two sides and a relation code, flipping,
 * solving, judging solutions, and storing. Parsing is the base for the rest, since the other tests
 * build operands and expected results from typed text and compare them with ==. A failed solve
 * returns false and leaves its output object alone, which lets one object serve several checks in
 * a row.
 */
#include "math/objects/MInequality.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"

#include <gtest/gtest.h>

#include <random>

TEST(MInequality, TypedText)
{
    struct Row
    {
        const char* typed;
        const char* left;
        int relation;
        const char* right;
    };
    // Text that lacks a left side or a known relation falls back to 0 <= 0, as <5 and x=5 show. A
    // space inside the relation is accepted, so 2 < > x is read as not equal.
    const Row rows[] = {
        {"x<=5", "x", MInequality::lessOrEqual, "5"},        {"2 < > x", "2", MInequality::notEqual, "x"},
        {"<5", "0", MInequality::lessOrEqual, "0"},          {"x=5", "0", MInequality::lessOrEqual, "0"},
        {"x >= 2+3", "x", MInequality::greaterOrEqual, "5"}, {"x>y", "x", MInequality::greater, "y"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MInequality inequality(row.typed);
        EXPECT_EQ(inequality.getRelationCode(), row.relation);
        EXPECT_TRUE(inequality.m_left == MExpression(row.left)) << text(inequality.print());
        EXPECT_TRUE(inequality.m_right == MExpression(row.right));
    }
    // The constructor turns a code it does not know, here 55, into invalid, which has its own
    // error texts.
    EXPECT_EQ(MInequality(MExpression("a"), 55, MExpression("b")).getRelationCode(), MInequality::invalid);
    EXPECT_EQ(text(MInequality(MExpression("a"), 55, MExpression("b")).print()), "Error with type.");
    EXPECT_EQ(text(MInequality(MExpression("a"), 55, MExpression("b")).getRelationSymbol()), "!!");
}

TEST(MInequality, CodesFlipsAndShading)
{
    MInequality inequality("3 < x");
    // A refused code returns false and leaves the old relation in place.
    EXPECT_FALSE(inequality.setRelationCode(MInequality::notEqual));
    EXPECT_EQ(inequality.getRelationCode(), MInequality::less);
    // flipInequality swaps the sides and turns the sign, so 3 < x becomes x > 3: the same
    // statement with the same signature, yet unequal under ==. flipSymbol turns the sign alone and
    // so changes the meaning to 3 > x.
    MInequality flipped = inequality;
    flipped.flipInequality();
    EXPECT_TRUE(flipped == MInequality("x > 3"));
    EXPECT_FALSE(flipped == inequality);
    EXPECT_EQ(flipped.getSignature(), inequality.getSignature());
    MInequality symbol = inequality;
    symbol.flipSymbol();
    EXPECT_TRUE(symbol == MInequality("3 > x"));
    MInequality notEqual("x <> 3");
    notEqual.flipInequality();
    EXPECT_EQ(notEqual.getRelationCode(), MInequality::notEqual);
    EXPECT_EQ(MInequality("x <= 3").getSignature() - MInequality("x < 3").getSignature(), 59);

    int region = -1;
    ASSERT_TRUE(MInequality("y < 2x").getShadingRegion(region));
    EXPECT_EQ(region, 1);
    ASSERT_TRUE(MInequality("y >= 2x").getShadingRegion(region));
    EXPECT_EQ(region, 0);
    EXPECT_FALSE(MInequality("y <> 2x").getShadingRegion(region));
}

TEST(MInequality, SolvingAndSolutionTypes)
{
    MInequality out;
    // Dividing by a negative number has to turn the sign: 2 - x >= 5 gives -x >= 3 and then x <=
    // -3.
    ASSERT_TRUE(MInequality("2 - x >= 5").solve(out));
    EXPECT_TRUE(out == MInequality("x <= -3")) << text(out.print());
    ASSERT_TRUE(MInequality("4 - 2x < 10").solve(out));
    EXPECT_TRUE(out == MInequality("x > -3"));
    const MInequality kept = out;
    // A variable in a denominator and a second variable are both refused, and out must still hold
    // x > -3 from the last success.
    EXPECT_FALSE(MInequality("1/x < 2").solve(out));
    EXPECT_FALSE(MInequality("x + y > 1").solve(out));
    EXPECT_TRUE(out == kept);

    struct Row
    {
        const char* typed;
        int type;
    };
    // Type 2 holds for each x, type 1 for none, and type 0 depends on x. For example, x + 1 > x
    // reduces to 1 > 0 and is type 2.
    const Row rows[] = {{"x + 1 > x", 2}, {"x < x", 1}, {"x <> x", 1}, {"x + 1 <> x", 2}, {"x < 3", 0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        EXPECT_EQ(MInequality(row.typed).getSolutionType(), row.type);
    }
    const MExpression x("x");
    const MExpression three("3");
    EXPECT_TRUE(MInequality("x <= 3").isSolution(three, x));
    EXPECT_FALSE(MInequality("x < 3").isSolution(three, x));
    // The edge is where both sides are equal, so 3 is an edge of x < 3 without being a solution.
    EXPECT_TRUE(MInequality("x < 3").isEdge(three, x));
    EXPECT_TRUE(MInequality("2x > 3").isSolution(MExpression("2"), x));
}

TEST(MInequality, TextFormsAndRecord)
{
    MInequality inequality("x <= 5");
    EXPECT_EQ(text(inequality.print()), "x <= 5");
    EXPECT_EQ(text(inequality.getForMathJaxInsideMathOnly(MMathJax::TeX)), "x\\le5");
    EXPECT_TRUE(inequality.canGetForMathJax(MMathJax::AsciiMath));
    MEquation equation("y = x/2 + 1");
    EXPECT_EQ(text(equation.getForMathJaxInsideMathOnly(MMathJax::TeX)), "y=\\frac x2+1");
    EXPECT_EQ(equation.countVars(1, 1), 2);
    EXPECT_TRUE(equation.hasVar('y'));

    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << inequality; });
    MInequality back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
    EXPECT_TRUE(back == inequality);
    EXPECT_EQ(storeBytes([&](CArchive& ar) { ar << back; }), bytes);

    const QByteArray future = storeBytes([](CArchive& ar) { ar << 2u; });
    EXPECT_THROW(loadBytes(future, [&](CArchive& ar) { ar >> back; }), MArchiveException);

    // An unknown code reads back as stored and keeps its error texts.
    MInequality odd(MExpression("x"), MInequality::less, MExpression("1"));
    // The field is set directly because the constructor would replace 77 with invalid, as it does
    // with 55.
    odd.m_relation = 77;
    const QByteArray oddBytes = storeBytes([&](CArchive& ar) { ar << odd; });
    loadBytes(oddBytes, [&](CArchive& ar) { ar >> back; });
    EXPECT_EQ(back.getRelationCode(), 77);
    EXPECT_EQ(text(back.getRelationSymbol()), "??");
    EXPECT_EQ(back.getSignature(), 99);
    EXPECT_FALSE(back.canGetForMathJax(MMathJax::TeX));

    std::mt19937 random(308);
    for (int round = 0; round < 200; ++round) {
        SCOPED_TRACE(round);
        MInequality target;
        try {
            loadBytes(damagedCopy(bytes, random), [&](CArchive& ar) { ar >> target; });
        } catch (const MArchiveException&) {
        }
        // These calls also run after a load that threw, so a partly read object must still print
        // and give a signature.
        target.print();
        target.getSignature();
    }
}
