/*
 * Builds expression trees with the operators and the minimal builders, then checks them by
 * structure, through node type, status and printed text, and by value, through asDecimal.
 * asDecimal tells whether a tree has a value and writes it to its first argument, so undefined
 * cases are tested alongside defined ones. The random test joins both sides by running the same
 * operands through a builder and through arithmetic on doubles. The last two tests look for common
 * parts of two expressions instead of building one.
 */
#include "math/engine/MExpression.h"

#include "ExpressionTestSupport.h"
#include "core/VnNumeric.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/objects/MExpVector2D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

namespace {

// Sets the type directly on a default node, which gives a sum or product without operands; the
// binary operators put two operands into each new node.
MExpression emptyNode(int type)
{
    MExpression e;
    e.type = type;
    return e;
}

// Takes its argument by value, so the option is set on a copy. Rows that skip this helper are read
// in degrees: tan 45 is expected to be 1 and asin 1 to be 90.
MExpression inRadians(MExpression e)
{
    e.setOutputOption(TURADIANS, 0);
    return e;
}

// The operators only wrap their operands in a new node and leave the arithmetic undone, so 2 + 3
// stays a sum with two children. Subtraction has no node type of its own: x - 5 is a sum whose
// second child is the product -1 * 5.
TEST(MExpressionArith, OperatorsBuildUnsimplifiedNodes)
{
    const MExpression x("x");
    const MExpression five(5);
    struct Row
    {
        const char* name;
        MExpression e;
        int type;
        int childCount;
        const char* printed;
    };
    const Row rows[] = {
        {"sum keeps a zero", x + g_ExpNum_0, ETSUM, 2, "x + 0"},
        {"sum of numbers stays", MExpression(2) + MExpression(3), ETSUM, 2, "2 + 3"},
        {"difference", x - five, ETSUM, 2, "x + (-1 * 5)"},
        {"unary minus of a term", -five, ETPRODUCT, 2, "-1 * 5"},
        {"product", x * five, ETPRODUCT, 2, "x * 5"},
        {"quotient", x / five, ETQUOTIENT, 2, "x / 5"},
        {"power", x ^ five, ETPOWER, 2, "(x) ^ 5"},
        {"root", root(MExpression(3), x), ETROOT, 2, "root(3, x)"},
        {"square root", sqrt(x), ETROOT, 2, "root(2, x)"},
        {"natural log", ln(x), ETLOG, 2, "log(e, x)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(row.e.type, row.type);
        EXPECT_EQ(row.e.children.count(), row.childCount);
        EXPECT_EQ(row.e.status, ESUNSIMPLIFIED);
        EXPECT_EQ(printed(row.e), row.printed);
    }
    // The -1 put in front is a finished term, so it is marked simplified even though the product
    // around it is not.
    const MExpression negated = -five;
    EXPECT_EQ(negated.children[0]->status, ESSIMPLIFIED);
    EXPECT_TRUE(negated.children[0]->term == MTerm(-1L));
}

// A node owns copies of its operands. If the sum pointed at x itself, assigning y to x would
// change both of its children.
TEST(MExpressionArith, OperandsAreCopiedNotShared)
{
    MExpression x("x");
    MExpression sum = x + x;
    x = MExpression("y");
    EXPECT_EQ(printed(sum), "x + x");
    // The right operand is the object being rewritten, so its old value has to be copied before
    // the left side changes.
    sum += sum;
    EXPECT_EQ(printed(sum), "(x + x) + (x + x)");
}

TEST(MExpressionArith, CompoundOperators)
{
    MExpression a("x");
    // += makes the old value a child of a new sum node, so an option set on the old node does not
    // show on the new one.
    a.setOutputOption(MSCROSS, 0);
    a += MExpression(1);
    EXPECT_EQ(a.type, ETSUM);
    EXPECT_EQ(a.multiplicationSign, MSDOT) << "the new node carries the default options";

    // When the left side is already a product, *= adds the factor to that same node. This gives
    // three children instead of a nested product, and the cross sign survives.
    MExpression product = MExpression("x") * MExpression("y");
    product.setOutputOption(MSCROSS, 1);
    product *= MExpression("z");
    EXPECT_EQ(product.children.count(), 3);
    EXPECT_EQ(product.multiplicationSign, MSCROSS);
    EXPECT_EQ(printed(product), "x * y * z");

    // A term on the left becomes a product, and here the output option is carried over, unlike
    // with +=.
    MExpression x("x");
    x.setOutputOption(MSCROSS, 1);
    x *= MExpression("y") * MExpression("z");
    EXPECT_EQ(x.type, ETPRODUCT);
    ASSERT_EQ(x.children.count(), 2);
    EXPECT_EQ(x.children[1]->type, ETPRODUCT) << "a product operand stays one nested factor";
    EXPECT_EQ(x.multiplicationSign, MSCROSS);
    EXPECT_EQ(x.status, ESUNSIMPLIFIED);

    MExpression self("x");
    self *= self;
    EXPECT_EQ(printed(self), "x * x");

    // Each step wraps the previous result: x / 2, then (x / 2) ^ 2, then that power minus 1, which
    // is a sum because subtraction adds a negated operand.
    MExpression q("x");
    q /= MExpression(2);
    EXPECT_EQ(q.type, ETQUOTIENT);
    q ^= MExpression(2);
    EXPECT_EQ(q.type, ETPOWER);
    q -= MExpression(1);
    EXPECT_EQ(q.type, ETSUM);
}

// An operand that makes no difference is dropped, but nothing is added up: 2 + 3 remains a sum.
// Operands without variables are judged by value, so 2 - 2 is dropped as a zero although it is
// still an unsimplified sum.
TEST(MExpressionArith, MinimalBuildersDropTrivialOperands)
{
    const MExpression x("x");
    const MExpression zero(0);
    const MExpression one(1);
    // Zero for every x, but it contains a variable, so the builder does not recognise it and the
    // product keeps both factors.
    const MExpression xMinusX = MExpression("x") - MExpression("x");
    struct Row
    {
        const char* name;
        MExpression e;
        const char* printed;
    };
    const Row rows[] = {
        {"add zero right", minimalAdd(x, zero), "x"},
        {"add zero left", minimalAdd(zero, x), "x"},
        {"add zeros", minimalAdd(zero, zero), "0"},
        {"add numbers stays a sum", minimalAdd(MExpression(2), MExpression(3)), "2 + 3"},
        {"add unsimplified zero", minimalAdd(x, MExpression(2) - MExpression(2)), "x"},
        {"subtract from zero", minimalSubtract(zero, x), "-1 * x"},
        {"subtract zero", minimalSubtract(x, zero), "x"},
        {"subtract", minimalSubtract(x, one), "x + (-1 * 1)"},
        {"multiply zero first", minimalMultiply(zero, one), "0"},
        {"multiply by zero", minimalMultiply(x, zero), "0"},
        {"multiply ones", minimalMultiply(one, one), "1"},
        {"multiply one", minimalMultiply(one, x), "x"},
        {"variables never compared", minimalMultiply(xMinusX, MExpression("y")), "(x + (-1 * x)) * y"},
        {"divide by one", minimalDivide(x, one), "x"},
        {"divide", minimalDivide(x, MExpression(2)), "x / 2"},
        {"exponent one", minimalExponent(x, one), "x"},
        {"exponent", minimalExponent(x, MExpression(2)), "(x) ^ 2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(printed(row.e), row.printed);
    }
    EXPECT_EQ(minimalAdd(zero, zero).status, ESSIMPLIFIED);
    EXPECT_EQ(minimalMultiply(one, one).status, ESSIMPLIFIED);
}

// asDecimal has to refuse a tree that has no real, finite value instead of passing on a NaN or an
// infinity.
TEST(MExpressionArith, NumericValues)
{
    const MExpression x("x");
    struct Row
    {
        const char* name;
        MExpression e;
        bool defined;
        double value;
    };
    // Some rows guard results that plain double arithmetic would miss. std::tan gives a huge
    // finite number for 90 degrees, and std::pow gives NaN for -8 to the power 2/3, while the real
    // answer is the cube root -2 squared, 4. The greatest integer of -2.5 is -3, rounded down and
    // not towards zero, and acot 0 is 90 degrees although 1 / 0 has no value.
    const Row rows[] = {
        {"empty sum", emptyNode(ETSUM), true, 0},
        {"empty product", emptyNode(ETPRODUCT), true, 1},
        {"sum", MExpression(2) + MExpression(3), true, 5},
        {"one over zero", MExpression(1) / MExpression(0), false, 0},
        {"log base one", fn(ETLOG, MExpression(1), MExpression(5)), false, 0},
        {"log of zero", fn(ETLOG, MExpression(2), MExpression(0)), false, 0},
        {"log base two", fn(ETLOG, MExpression(2), MExpression(8)), true, 3},
        {"square root of -4", sqrt(MExpression(-4)), false, 0},
        {"cube root of -8", root(MExpression(3), MExpression(-8)), true, -2},
        {"root index zero", root(MExpression(0), MExpression(8)), false, 0},
        {"zero to the zero", MExpression(0) ^ MExpression(0), false, 0},
        {"zero to the -1", MExpression(0) ^ MExpression(-1), false, 0},
        {"negative exponent", MExpression(2) ^ MExpression(-2), true, 0.25},
        {"odd root of negative base", MExpression(-8) ^ (MExpression(2) / MExpression(3)), true, 4},
        {"negative base, even root", MExpression(-8) ^ MExpression(0.5), false, 0},
        {"tan 90 degrees", fn(ETTAN, MExpression(90)), false, 0},
        {"tan 45 degrees", fn(ETTAN, MExpression(45)), true, 1},
        {"cos pi radians", inRadians(fn(ETCOS, MExpression("pi"))), true, -1},
        {"sec 90 degrees", fn(ETSEC, MExpression(90)), false, 0},
        {"csc 0", fn(ETCSC, MExpression(0)), false, 0},
        {"cot 0", fn(ETCOT, MExpression(0)), false, 0},
        {"cot 45", fn(ETCOT, MExpression(45)), true, 1},
        {"asin 2", fn(ETASIN, MExpression(2)), false, 0},
        {"asin 1 degrees", fn(ETASIN, MExpression(1)), true, 90},
        {"acos -1 radians", inRadians(fn(ETACOS, MExpression(-1))), true, M_PI},
        {"atan 1", fn(ETATAN, MExpression(1)), true, 45},
        {"asec 0.5", fn(ETASEC, MExpression(0.5)), false, 0},
        {"asec 2", fn(ETASEC, MExpression(2)), true, 60},
        {"acsc 2", fn(ETACSC, MExpression(2)), true, 30},
        {"acot 0 degrees", fn(ETACOT, MExpression(0)), true, 90},
        {"acot 0 radians", inRadians(fn(ETACOT, MExpression(0))), true, M_PI / 2},
        {"factorial 2.5", fn(ETFACTORIAL, MExpression(2.5)), false, 0},
        {"factorial 5", fn(ETFACTORIAL, MExpression(5)), true, 120},
        {"factorial too large", fn(ETFACTORIAL, MExpression(25)), false, 0},
        {"perm 5 2", fn(ETPERMUTATION, MExpression(5), MExpression(2)), true, 20},
        {"comb 5 2", fn(ETCOMBINATION, MExpression(5), MExpression(2)), true, 10},
        {"comb 2 5", fn(ETCOMBINATION, MExpression(2), MExpression(5)), false, 0},
        {"greatest integer -2.5", fn(ETGREATESTINTEGER, MExpression(-2.5)), true, -3},
        {"greatest integer 4", fn(ETGREATESTINTEGER, MExpression(4)), true, 4},
        {"absolute value", fn(ETABS, MExpression(-3)), true, 3},
        {"norm of a number", fn(ETNORM, MExpression(3)), false, 0},
        {"norm of a vector", fn(ETNORM, MExpression(MExpVector2D(MExpression(3), MExpression(-4)))), true, 5},
        {"vector itself", MExpression(MExpVector2D(MExpression(3), MExpression(4))), false, 0},
        {"limit", MExpression(ETLIMIT, new MExpression(x), new MExpression(0)), false, 0},
        {"illegal", MExpression("(("), false, 0},
        {"x without a value", MExpression(2) * x + MExpression(1), false, 0},
        {"overflowing power", MExpression(10) ^ MExpression(400), false, 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        double out = 0;
        // A mismatch here ends the whole test, since the comparison below makes sense only when a
        // value exists.
        ASSERT_EQ(row.e.asDecimal(out, 0, 0), row.defined) << out;
        if (row.defined) {
            EXPECT_NEAR(out, row.value, 1e-9);
        }
    }
}

TEST(MExpressionArith, NumericValueWithSubstitution)
{
    // With x = 3 the tree gives 2 * 3 + 1 = 7. Without a substitution the same tree must report no
    // value and not treat x as 0.
    const MExpression e = MExpression(2) * MExpression("x") + MExpression(1);
    double out = 0;
    ASSERT_TRUE(e.asDecimal(out, 'x', 3));
    EXPECT_DOUBLE_EQ(out, 7);
    EXPECT_FALSE(e.asDecimal(out, 0, 0)) << "x has no value";
}

// The builders must agree with arithmetic on doubles wherever both are defined.
TEST(MExpressionArith, OperatorsAgreeWithNumericValuesAtRandomPoints)
{
    // Each operand has a value at every x, so an undefined result can come only from combining two
    // of them.
    const MExpression operands[] = {MExpression("3x"),    MExpression("x^2"), MExpression("2x + 1"),
                                    MExpression("x - 4"), MExpression(0.5),   MExpression(-3)};
    using Builder = std::function<MExpression(const MExpression&, const MExpression&)>;
    using Op = std::function<double(double, double)>;
    const struct
    {
        const char* name;
        Builder build;
        Op apply;
    } ops[] = {
        {"+", [](auto& a, auto& b) { return a + b; }, [](double a, double b) { return a + b; }},
        {"-", [](auto& a, auto& b) { return a - b; }, [](double a, double b) { return a - b; }},
        {"*", [](auto& a, auto& b) { return a * b; }, [](double a, double b) { return a * b; }},
        {"/", [](auto& a, auto& b) { return a / b; }, [](double a, double b) { return a / b; }},
        {"^", [](auto& a, auto& b) { return a ^ b; }, [](double a, double b) { return std::pow(a, b); }},
        {"minimalAdd", [](auto& a, auto& b) { return minimalAdd(a, b); }, [](double a, double b) { return a + b; }},
        {"minimalMultiply", minimalMultiply, [](double a, double b) { return a * b; }},
    };
    std::mt19937 random(1234);
    std::uniform_real_distribution<double> point(-3.0, 3.0);
    for (const auto& op : ops) {
        for (const MExpression& a : operands) {
            for (const MExpression& b : operands) {
                for (int k = 0; k < 5; ++k) {
                    const double x = point(random);
                    SCOPED_TRACE(std::string(op.name) + " of " + printed(a) + " and " + printed(b) +
                                 " at x = " + std::to_string(x));
                    double va = 0;
                    double vb = 0;
                    ASSERT_TRUE(a.asDecimal(va, 'x', x));
                    ASSERT_TRUE(b.asDecimal(vb, 'x', x));
                    const double expected = op.apply(va, vb);
                    double actual = 0;
                    const bool defined = op.build(a, b).asDecimal(actual, 'x', x);
                    // A result that is not finite on doubles must be undefined for the tree as
                    // well. For example, x - 4 lies between -7 and -1 at these points, so raising
                    // it to 0.5 gives NaN and asDecimal has to answer false.
                    if (!std::isfinite(expected)) {
                        EXPECT_FALSE(defined);
                        continue;
                    }
                    // The check runs one way only: a tree may refuse a point where doubles still
                    // give a number, but a value it does return has to match.
                    if (defined) {
                        EXPECT_TRUE(areEqual(actual, expected, 1e6)) << actual << " vs " << expected;
                    }
                }
            }
        }
    }
}

TEST(MExpressionArith, MinByLikeParts)
{
    // Like parts are compared one by one: 2x against 5x and 3 against 1 give 2x + 1, which is 21
    // at x = 10. The inputs are 23 and 51 there, so 21 cannot come from returning one of them
    // whole.
    MExpression out(42);
    ASSERT_TRUE(minByLikeParts(MExpression("2x + 3"), MExpression("5x + 1"), out));
    double value = 0;
    ASSERT_TRUE(out.asDecimal(value, 'x', 10));
    EXPECT_DOUBLE_EQ(value, 21) << printed(out);

    // 3x and 2y have no like parts, so the call fails and must leave its output as it was.
    MExpression untouched(42);
    EXPECT_FALSE(minByLikeParts(MExpression("3x"), MExpression("2y"), untouched));
    EXPECT_EQ(printed(untouched), "42");

    MExpression tie(0);
    ASSERT_TRUE(minByLikeParts(MExpression("2x"), MExpression("2x"), tie));
    EXPECT_TRUE(tie == MExpression("2x"));
}

// The exponents 2n + 1 and 3n both contain a multiple of n, so the powers of x share a part with a
// variable exponent. Swapping in y ^ 3n removes the common base, and swapping in x ^ 2 leaves one
// exponent without a variable.
TEST(MExpressionArith, VariableCommonExponent)
{
    MExpression f1 = MExpression("x") ^ MExpression("2n + 1");
    MExpression g1 = MExpression("x") ^ MExpression("3n");
    MExpression g2 = MExpression("y") ^ MExpression("3n");
    MExpression f3 = MExpression("x") ^ MExpression(2);
    MChildList f;
    MChildList g;
    // The lists store addresses of local variables, so replace only swaps a pointer and g1 can be
    // used again later. Both lists are emptied at the end so that they hold no such address when
    // destroyed.
    f.append(&f1);
    g.append(&g1);
    EXPECT_TRUE(hasVariableCommonExponent(f, g));
    g.replace(0, &g2);
    EXPECT_FALSE(hasVariableCommonExponent(f, g)) << "different bases";
    f.replace(0, &f3);
    g.replace(0, &g1);
    EXPECT_FALSE(hasVariableCommonExponent(f, g)) << "the common part has no variable";
    f.emptyList();
    g.emptyList();
}

} // namespace
