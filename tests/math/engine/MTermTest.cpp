/*
 * Builds terms, each a numeric coefficient times a list of variable factors, runs one operation on
 * them and compares the printed text, the returned flag and often the status. Terms come from
 * typed text through a parsing helper, which leaves them unsimplified, or from constructors whose
 * status depends on their arguments. A second helper simplifies a copy, so a table row or a
 * caller's term keeps its raw form. The last two tests store terms in an archive and read them
 * back, first from intact or lightly edited bytes and then from randomly damaged ones.
 */
#include "math/engine/MTerm.h"

#include "TermTestSupport.h"
#include "core/MArchiveException.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathObject.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// Uses EXPECT, not ASSERT, so a text that fails to parse is reported but the calling test goes on
// with whatever term is left. The result is unsimplified, even for a plain number such as "7".
MTerm term(const char* typed)
{
    MTerm t;
    EXPECT_TRUE(t.parse(typed)) << typed;
    return t;
}

// Takes the term by value: the caller's own term keeps its factors and status, which lets const
// table rows be passed in.
MTerm simplified(MTerm t)
{
    t.simplify(604);
    return t;
}

TEST(MTerm, ConstructionAndStatus)
{
    struct Row
    {
        const char* name;
        MTerm t;
        int status;
        const char* printed;
    };
    // The expected status follows from the constructor used and not from the printed text alone:
    // -3 counts as simplified, while 1/2 does not although it is already in lowest terms. 3x is
    // simplified but 3i is not, since i still has to be folded into the coefficient. Refused input
    // (a bad code, the letter i, a digit, text that does not parse) gives the default term, a
    // simplified 0. A factor with a negative power prints as nothing, so 3 times x^-1 shows as
    // "3".
    const Row rows[] = {
        {"default", MTerm(), TSSIMPLIFIED, "0"},
        {"integer", MTerm(7L), TSSIMPLIFIED, "7"},
        {"integer number", MTerm(MNumber(-3L, 0)), TSSIMPLIFIED, "-3"},
        {"fraction number", MTerm(MNumber(1L, 2L, 0, 0)), TSUNSIMPLIFIED, "1/2"},
        {"variable", MTerm(MVar('x', 2, nullptr)), TSUNSIMPLIFIED, "xx"},
        {"number and variable", MTerm(MNumber(3L, 0), MVar('x', 1, nullptr)), TSSIMPLIFIED, "3x"},
        {"number and i", MTerm(MNumber(3L, 0), MVar('i', 1, nullptr)), TSUNSIMPLIFIED, "3i"},
        {"number and negative power", MTerm(MNumber(3L, 0), MVar('x', -1, nullptr)), TSUNSIMPLIFIED, "3"},
        {"special code", MTerm(1, 2, 5L), TSSIMPLIFIED, "5PI*PI"},
        {"bad special code", MTerm(32, 1, 5L), TSSIMPLIFIED, "0"},
        {"letter", MTerm('e', 1), TSSIMPLIFIED, "e"},
        {"letter i is refused", MTerm('i', 2), TSSIMPLIFIED, "0"},
        {"digit is refused", MTerm('3', 1), TSSIMPLIFIED, "0"},
        {"leading letters", MTerm(MNumber(2L, 0), 1, "ab3c"), TSUNSIMPLIFIED, "2iab"},
        {"text", MTerm("-2.5xy"), TSUNSIMPLIFIED, "-2.5xy"},
        {"text that fails", MTerm("3x+"), TSSIMPLIFIED, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.t.getStatus(), row.status);
        EXPECT_EQ(printed(row.t), row.printed);
    }
    // The shared constants are read by their status, sign and imaginary flag as well as by their
    // text.
    EXPECT_EQ(g_TermNum_0.getStatus(), TSSIMPLIFIED);
    EXPECT_EQ(printed(g_TermNum_Neg_1), "-1");
    EXPECT_TRUE(g_TermVar_i.isImaginary());
    EXPECT_EQ(printed(g_TermVar_e), "e");
    MTerm t(5L);
    // Passing 0 makes the term read as TSUNSIMPLIFIED; makeDefaultTerm then resets both the value
    // and the status.
    t.setStatus(0);
    EXPECT_EQ(t.getStatus(), TSUNSIMPLIFIED);
    t.makeDefaultTerm();
    EXPECT_EQ(printed(t), "0");
    EXPECT_TRUE(t.isSimplified());
}

TEST(MTerm, StatusRules)
{
    MTerm t(5L);
    // Setting the coefficient drops the simplified status even when the value stays the same, here
    // 5 replaced by 5.
    t.setCoef(MNumber(5L, 0));
    EXPECT_EQ(t.getStatus(), TSUNSIMPLIFIED);
    EXPECT_EQ((-t).getStatus(), TSUNSIMPLIFIED); // negation copies the status
    t.simplify(604);
    EXPECT_EQ((-t).getStatus(), TSSIMPLIFIED);
    MTerm parsed;
    ASSERT_TRUE(parsed.parse("7"));
    EXPECT_EQ(parsed.getStatus(), TSUNSIMPLIFIED);
    // Multiplying ends in a simplified term although both factors, made from text, were not
    // simplified.
    EXPECT_EQ((MTerm("2x") * MTerm("3")).getStatus(), TSSIMPLIFIED);
    MTerm product("2x");
    product *= MTerm("x");
    EXPECT_EQ(product.getStatus(), TSSIMPLIFIED);
    // Dropping the variables leaves a bare number, yet the status is unsimplified, so a caller
    // that relies on the status has to simplify again.
    MTerm eliminated("2x");
    eliminated.eliminateAllButRealCoef();
    EXPECT_EQ(eliminated.getStatus(), TSUNSIMPLIFIED);
    // Any status but 40 counts as not simplified, and simplify ends in 40.
    MTerm odd(3L);
    odd.setStatus(0);
    EXPECT_FALSE(odd.isSimplified());
    odd.simplify(604);
    EXPECT_TRUE(odd.isSimplified());
}

TEST(MTerm, SimplifyFoldsPowersOfI)
{
    struct Row
    {
        const char* name;
        MTerm t;
        const char* printed;
        bool imaginary;
    };
    // Powers of i fold in steps of four into the sign and the imaginary flag of the coefficient:
    // 2i^3 is 2 times -i, so -2i, and 5i^4 is 5. Two separate factors i in "2ii" count as i^2 and
    // give -2. A zero coefficient removes the variables. The negative power is not folded: i^-1
    // stays a factor, so the term is not imaginary, and it prints as nothing because neither a
    // coefficient of 1 nor a negative power is written.
    const Row rows[] = {
        {"2 i^3", MTerm(MNumber(2L, 0), MVar('i', 3, nullptr)), "-2i", true},
        {"5 i^4", MTerm(MNumber(5L, 0), MVar('i', 4, nullptr)), "5", false},
        {"3 i^2", MTerm(MNumber(3L, 0), MVar('i', 2, nullptr)), "-3", false},
        {"i i from two factors", term("2ii"), "-2", false},
        {"p i x", term("pix"), "ipx", true},
        {"zero with variables", term("0xxy"), "0", false},
        {"i to a negative power stays", MTerm(MNumber(1L, 0), MVar('i', -1, nullptr)), "", false},
        {"fraction coefficient", MTerm(MNumber(4L, 6L, 0, 0), MVar('x', 1, nullptr)), "2/3x", false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MTerm s = simplified(row.t);
        EXPECT_EQ(s.getStatus(), TSSIMPLIFIED);
        EXPECT_EQ(printed(s), row.printed);
        EXPECT_EQ(s.isImaginary(), row.imaginary);
    }
}

TEST(MTerm, LikeTermsAddAndOthersAreRefused)
{
    // Like terms have the same factors in any order and agree on being imaginary; the size and
    // sign of the coefficient do not matter. x1 and x2 differ by subscript and so are different
    // variables.
    EXPECT_TRUE(areLike(term("3xxy"), term("-4yxx")));
    EXPECT_FALSE(areLike(term("3x"), MTerm(MNumber(3L, 1), MVar('x', 1, nullptr))));
    EXPECT_FALSE(areLike(term("x1"), term("x2")));
    EXPECT_TRUE(areLike(term("2"), term("0.5")));

    // 99 is a marker: a refused addition must leave the result as it was.
    MTerm result(99L);
    EXPECT_FALSE(add(term("2x"), term("3y"), result));
    EXPECT_EQ(printed(result), "99");
    EXPECT_TRUE(add(term("2x"), term("3x"), result));
    EXPECT_EQ(printed(result), "5x");
    EXPECT_TRUE(subtract(term("2xy"), term("2yx"), result));
    EXPECT_EQ(printed(result), "0");
    EXPECT_TRUE(result.isSimplified());

    MTerm a = term("3x");
    MTerm b = term("4x");
    // The sum goes into the first argument, 3x + 4x = 7x, with no separate result.
    EXPECT_TRUE(addOptimized(a, b));
    EXPECT_EQ(printed(a), "7x");
    MTerm real(3L);
    MTerm imaginary(MNumber(2L, 1));
    // 3 and 2i have no variables to tell them apart, so the refusal rests on the imaginary flag
    // alone.
    EXPECT_FALSE(addOptimized(real, imaginary));
}

TEST(MTerm, Multiplication)
{
    EXPECT_EQ(printed(term("3x") * term("2xy")), "6xxy");
    EXPECT_EQ(printed(term("i") * term("i")), "-1");
    MTerm t = term("3x");
    t *= term("0.5y");
    EXPECT_EQ(printed(t), "1.5xy");
    // Multiplying by zero must clear the factors too, i included, and leave a plain simplified 0.
    MTerm zero = term("xxi");
    zero *= MTerm(0L);
    EXPECT_EQ(printed(zero), "0");
    EXPECT_EQ(zero.getStatus(), TSSIMPLIFIED);
    MTerm byNumber = term("2x");
    // 2 times 1/2 gives a coefficient of 1, which is not printed before a variable.
    byNumber *= MTerm(MNumber(1L, 2L, 0, 0));
    EXPECT_EQ(printed(byNumber), "x");
    EXPECT_EQ(printed(-term("2x")), "-2x");
    MTerm changed = term("2x");
    changed.changeSign();
    EXPECT_EQ(printed(changed), "-2x");
}

TEST(MTerm, Division)
{
    struct Row
    {
        const char* name;
        MTerm a;
        MTerm b;
        bool evenly;
    };
    // Evenly means that the coefficients divide without a remainder and that the divisor's
    // variables are all present: 6/3 passes, 6/4 does not. Decimals can pass as well, 2.5/0.5 = 5,
    // but 2.5x by 0.5y fails on the y.
    const Row rows[] = {
        {"6x^2y by 3x", term("6xxy"), term("3x"), true}, {"6x by 4", term("6x"), term("4"), false},
        {"5 by -5", term("5"), term("-5"), true},        {"2.5x by 0.5", term("2.5x"), term("0.5"), true},
        {"x by y", term("x"), term("y"), false},         {"2.5x by 0.5y", term("2.5x"), term("0.5y"), false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(dividesEvenly(row.a, row.b), row.evenly);
        // The test and the division itself must agree on each row, and a refused division must
        // leave the marker 99 in place.
        MTerm result(99L);
        EXPECT_EQ(divideEvenly(row.a, row.b, result), row.evenly);
        if (!row.evenly) {
            EXPECT_EQ(printed(result), "99");
        }
    }
    MTerm quotient;
    // divideAny accepts a fraction as coefficient, 6/4 = 3/2, but still refuses a divisor whose
    // variable is missing.
    EXPECT_TRUE(divideAny(term("6x"), term("4"), quotient));
    EXPECT_EQ(printed(quotient), "3/2x");
    EXPECT_TRUE(canDivide(term("6xxy"), term("3x")));
    EXPECT_FALSE(canDivide(term("6x"), term("3y")));
    EXPECT_FALSE(divideAny(term("6x"), term("3y"), quotient));
    // Dividing by zero returns true and marks the coefficient Undefined, so the return value alone
    // does not tell a caller that the quotient is usable.
    EXPECT_TRUE(divideAny(term("x"), term("0"), quotient));
    EXPECT_EQ(quotient.getCoef().getType(), MNumber::Undefined);
}

TEST(MTerm, CommonFactors)
{
    // The common factor comes out positive even for two negative terms, and each variable takes
    // its lower power: x^2 and x give x, y and y^3 give y. Terms with nothing in common give 1,
    // not 0.
    EXPECT_EQ(printed(GCF(term("-4xxy"), term("-6xyyy"))), "2xy");
    EXPECT_EQ(printed(GCF(term("4x"), term("6"))), "2");
    EXPECT_EQ(printed(GCF(term("x"), term("y"))), "1");
    MTerm a = term("4xxx");
    MTerm b = term("6xz");
    // Both terms are divided in place by their common factor 2x: 4x^3 becomes 2x^2 and 6xz becomes
    // 3z.
    cancelGCF(a, b);
    EXPECT_EQ(printed(a), "2xx");
    EXPECT_EQ(printed(b), "3z");
}

TEST(MTerm, Equality)
{
    EXPECT_TRUE(term("2xy") == term("2yx"));
    EXPECT_TRUE(term("xx") == MTerm(MVar('x', 2, nullptr)));
    // A decimal and a fraction of the same value are equal.
    EXPECT_TRUE(term("0.5x") == MTerm(MNumber(1L, 2L, 0, 0), MVar('x', 1, nullptr)));
    EXPECT_FALSE(term("2x") == term("2y"));
    EXPECT_TRUE(term("2x") != term("3x"));
    // Typed as x, i, x, this equals i times x^2 only after simplifying.
    MTerm unsimplified = term("xix");
    EXPECT_TRUE(unsimplified == MTerm(MNumber(1L, 1), MVar('x', 2, nullptr)));
    EXPECT_EQ(unsimplified.getStatus(), TSUNSIMPLIFIED); // compared through copies
}

TEST(MTerm, Queries)
{
    MTerm t = term("3xxe");
    // The first flag of countVars leaves out e: the factors x, x and e count as 3, or as 2 without
    // e.
    EXPECT_EQ(t.countVars(0, 0), 3);
    EXPECT_EQ(t.countVars(1, 0), 2);
    EXPECT_EQ(t.getDegree(1), 2);
    EXPECT_EQ(t.getPower('x'), 2);
    EXPECT_EQ(t.getMaxPower(0), 'x');
    MVar highest;
    EXPECT_TRUE(t.getMaxPowerEx(highest, 0));
    EXPECT_EQ(highest.getPower(), 2);
    EXPECT_FALSE(MTerm(4L).getMaxPowerEx(highest, 0));
    EXPECT_TRUE(t.setPower('x', 0));
    EXPECT_EQ(printed(t), "3e");
    EXPECT_TRUE(t.deleteVar('e'));
    EXPECT_EQ(printed(t), "3");
    EXPECT_TRUE(term("5").isInteger());
    long value = 0;
    EXPECT_TRUE(term("-5").isInteger(value));
    EXPECT_EQ(value, -5);
    EXPECT_FALSE(term("5x").isInteger());
    EXPECT_FALSE(term("2.5").isInteger());
    // The flags of isNumber admit pi and e in that order; isRational has one flag, for pi.
    EXPECT_TRUE(term("2pi").isNumber(1, 0));
    EXPECT_FALSE(term("2pi").isNumber(0, 0));
    EXPECT_TRUE(term("3e").isNumber(0, 1));
    EXPECT_TRUE(term("0.5").isRational(0));
    EXPECT_FALSE(term("2pi").isRational(0));
    EXPECT_TRUE(term("2pi").isRational(1));
    // x^2 with a positive coefficient cannot be negative for real x, while 4x takes the sign of x.
    EXPECT_TRUE(term("4xx").isNonNegative());
    EXPECT_FALSE(term("4x").isNonNegative());
    // With the flag set, an imaginary coefficient counts as a variable although the list of
    // factors is empty.
    EXPECT_TRUE(MTerm(MNumber(3L, 1)).hasAnyVars(1));
    EXPECT_FALSE(MTerm(MNumber(3L, 1)).hasAnyVars(0));
    EXPECT_TRUE(term("5").isValueUnsimplified(5));
    // The size counts a coefficient only if it is written: 5xy is 3, x alone is 1.
    EXPECT_EQ(term("5").size(), 1);
    EXPECT_EQ(term("x").size(), 1);
    EXPECT_EQ(term("5xy").size(), 3);
    double maxValue = 0;
    // The largest magnitude among coefficient and powers is returned: 7 outweighs the power 3. The
    // second term is simplified first, so that its ten x are one power of 10, which outweighs the
    // 2.
    EXPECT_TRUE(term("-7xxx").getMaxValue(maxValue));
    EXPECT_EQ(maxValue, 7.0);
    EXPECT_TRUE(simplified(term("2xxxxxxxxxx")).getMaxValue(maxValue));
    EXPECT_EQ(maxValue, 10.0);
    // getVarPart and getNonVarPart split a term in two. The first flag moves pi to the variable
    // side, the second does the same for e.
    EXPECT_EQ(printed(product("3pi*x*e").getVarPart(1, 0)), "PI*x");
    EXPECT_EQ(printed(product("3pi*x*e").getNonVarPart(0, 0)), "3PI*e");
    EXPECT_EQ(printed(product("3pi*x*e").getNonVarPart(1, 0)), "3e");
    EXPECT_EQ(printed(product("3pi*x*e").getVarPart(0, 1)), "xe");
    EXPECT_EQ(printed(term("3x").getRadicalPart()), "1");
    int count = 0;
    // Three factors give two entries, one for each distinct variable. The array belongs to the
    // caller, who frees it with delete[].
    MVar* vars = term("2xxy").getVarsEx(count, 0);
    ASSERT_NE(vars, nullptr);
    EXPECT_EQ(count, 2);
    EXPECT_EQ(vars[0].getPower(), 1);
    delete[] vars;
    MTerm coefficient = term("3ix");
    coefficient.makeNumInCoefOne();
    EXPECT_EQ(printed(coefficient), "ix");
    coefficient.eliminateAllButRealCoef();
    EXPECT_EQ(printed(coefficient), "1");
    EXPECT_EQ(coefficient.getStatus(), TSUNSIMPLIFIED);
}

TEST(MTerm, NumericValue)
{
    double out = 0;
    // A letter of 0 means that no variable is given a value. With x = 2, 3xx is 3 * 2^2 = 12, but
    // xy still fails because y has no value; so does a term with i.
    EXPECT_TRUE(term("2pi").asDecimal(out, 0, 0));
    EXPECT_DOUBLE_EQ(out, 6.283185307179586);
    EXPECT_FALSE(term("3x").asDecimal(out, 0, 0));
    EXPECT_TRUE(term("3xx").asDecimal(out, 'x', 2));
    EXPECT_DOUBLE_EQ(out, 12.0);
    EXPECT_TRUE(term("ee").asDecimal(out, 0, 0));
    EXPECT_DOUBLE_EQ(out, std::exp(2.0));
    EXPECT_FALSE(term("3i").asDecimal(out, 0, 0));
    EXPECT_FALSE(term("xy").asDecimal(out, 'x', 1));
}

TEST(MTerm, Substitution)
{
    const MExpression two(2L);
    // Substituting builds the expression without working it out, so 2 ^ 3 is not turned into 8.
    // The last argument decides whether a coefficient of 1 is left out, "2", or kept, "1 * 2".
    EXPECT_EQ(text(term("xxx").substitute('x', two, 1).print()), "2 ^ 3");
    EXPECT_EQ(term("xxx").substitute('x', two, 1).getType(), ETPOWER);
    EXPECT_EQ(text(term("5x").substitute('x', two, 1).print()), "5 * 2");
    EXPECT_EQ(text(term("7y").substitute('x', two, 1).print()), "7y");
    EXPECT_EQ(text(term("x").substitute('x', two, 1).print()), "2");
    EXPECT_EQ(text(term("x").substitute('x', two, 0).print()), "1 * 2");
    EXPECT_EQ(text(term("3i").substitute('i', two, 1).print()), "3 * 2");
    // The letter n occurs only in the subscript of a, and is replaced there as well.
    MExpression withSubscript = MTerm(MNumber(1L, 0), MVar('a', 1, new MMathObject(MExpression("n"), 0)))
                                    .substitute('n', MExpression(4L), 1);
    withSubscript.simplify(nullptr);
    EXPECT_EQ(text(withSubscript.print()), "a4");
}

TEST(MTerm, SignatureAndSubscriptTypes)
{
    // The signature ignores the order of the factors but takes in the coefficient.
    EXPECT_EQ(term("2xy").getSignature(), term("2yx").getSignature());
    EXPECT_NE(term("2xy").getSignature(), term("3xy").getSignature());
    // The term itself has no quotient; the match comes from the subscript n/2.
    const MTerm subscripted(MNumber(1L, 0), MVar('a', 1, new MMathObject(MExpression("n/2"), 0)));
    EXPECT_TRUE(subscripted.containsExpressionType(ETQUOTIENT));
    EXPECT_FALSE(subscripted.containsExpressionType(ETPOWER));
}

TEST(MTerm, ArchiveKeepsTheStoredStatus)
{
    MTerm t = term("3xxy");
    const QByteArray bytes = storeBytes([&](CArchive& ar) { ar << t; });
    EXPECT_EQ(bytes.toHex(), QByteArray("eb030000020000000000000003000000"
                                        "9cffffff0200000003000000"
                                        "01000000780100000000000000"
                                        "01000000780100000000000000"
                                        "01000000790100000000000000"
                                        "2d000000"));
    MTerm back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { ar >> back; }), 0);
    EXPECT_EQ(back.getStatus(), TSUNSIMPLIFIED);
    EXPECT_TRUE(back == t);

    QByteArray odd = bytes;
    // The status fills the last four bytes, low byte first, so this turns it into 77. The reader
    // keeps such a value as it is, the term counts as not simplified, and simplifying brings it
    // back to normal.
    odd[odd.size() - 4] = 77;
    MTerm strange;
    loadBytes(odd, [&](CArchive& ar) { ar >> strange; });
    EXPECT_EQ(strange.getStatus(), 77);
    EXPECT_FALSE(strange.isSimplified());
    EXPECT_EQ(printed(simplified(strange)), "3xxy");
}

TEST(MTerm, ArchiveReaderSurvivesDamagedBytes)
{
    MTerm sample(MNumber(-3L, 4L, 0, 1), MVar('a', 2, new MMathObject(MExpression("n+1"), 0)));
    const QByteArray valid = storeBytes([&](CArchive& ar) { ar << sample; });
    // A fixed seed repeats the same random sequence on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(777);
    for (int k = 0; k < 3000; ++k) {
        const QByteArray bytes = damagedCopy(valid, random);
        MTerm t;
        try {
            loadBytes(bytes, [&](CArchive& ar) { ar >> t; });
        } catch (const MArchiveException&) {
            continue;
        }
        // Damaged bytes may be refused with MArchiveException or load as some odd term. A term
        // that loads must still get through simplifying and both kinds of printing.
        t.simplify(604);
        (void)t.print();
        (void)t.printToMathJax(MMathJax::TeX, 0, 0);
    }
}

} // namespace
