/*
 * Checks two- and three-component vectors whose components are expressions: printing, magnitude,
 * arithmetic, products, MathJax output, storage and drawing. Components can be symbolic, so
 * results are compared as expressions where the form matters and as decimals where only the value
 * does. Small helpers build components and reduce them to numbers. Storage is tested both for a
 * bare vector and for a vector held as a leaf of an expression.
 */
#include "math/objects/MExpVector2D.h"
#include "math/objects/MExpVector3D.h"

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"
#include "math/engine/MExpression.h"
#include "math/engine/MExpressionArithmetic.h"
#include "math/typeset/DrawTestSupport.h"
#include "math/typeset/MTypesetFonts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

MExpression vectorNum(long value)
{
    return MExpression(value);
}

MExpression typed(const char* text)
{
    return MExpression(text);
}

// Takes its own copy, so simplifying does not touch the caller's component. The value starts as
// NAN, which fails the numeric comparisons if asDecimal never sets it.
double valueOf(MExpression e)
{
    e.simplify(nullptr);
    double value = NAN;
    e.asDecimal(value, 0, 0);
    return value;
}

} // namespace

TEST(MExpVector, PrintTypedTextAndMagnitude)
{
    MExpVector2D v(vectorNum(3), vectorNum(4));
    EXPECT_EQ(text(v.print()), "<3, 4>");
    EXPECT_EQ(text(v.getManualEditFormat()), "vector(3, 4)");
    EXPECT_EQ(text(MExpVector3D(vectorNum(1), typed("x"), vectorNum(-2)).getManualEditFormat()), "vector(1, x, -2)");

    // magnitude returns the root still unsimplified, sqrt(3*3 + 4*4), and only simplify turns it
    // into sqrt(25) = 5. Both stages are checked because callers see the first one.
    MExpression length = v.magnitude();
    EXPECT_EQ(length.type, ETROOT);
    EXPECT_TRUE(length == sqrt(vectorNum(3) * vectorNum(3) + vectorNum(4) * vectorNum(4)));
    length.simplify(nullptr);
    EXPECT_TRUE(length.treeEqualExact(vectorNum(5))) << text(length.print());

    for (const char* edit : {"vector(3, 4)", "vector(1, x, -2)", "vector(a/2, b)"}) {
        SCOPED_TRACE(edit);
        MExpression e(edit);
        // Makes sure the text was read as a vector and not as some other expression, before the
        // round trip through the edit format is compared.
        ASSERT_TRUE(e.type == ETVECTOR2D || e.type == ETVECTOR3D);
        const CString again = e.getManualEditFormat(0, 0);
        EXPECT_TRUE(MExpression(static_cast<const char*>(again)) == e) << text(again);
    }
}

// Zero components are left out and a coefficient of 1 is not written: <0, 5> becomes 5j and <1, 0,
// 0> becomes i. A negative component stays a sum with a negative coefficient, so <1, -1, 2> is i +
// (-1)j + 2k.
TEST(MExpVector, LinearCombinationForms)
{
    struct Row
    {
        const char* name;
        MExpression vector;
        MExpression expected;
    };
    const Row rows[] = {
        {"<2, 5>", MExpression(MExpVector2D(vectorNum(2), vectorNum(5))), vectorNum(2) * vector('i') + vectorNum(5) * vector('j')},
        {"<0, 5>", MExpression(MExpVector2D(vectorNum(0), vectorNum(5))), vectorNum(5) * vector('j')},
        {"<1, 0, 0>", MExpression(MExpVector3D(vectorNum(1), vectorNum(0), vectorNum(0))), vector('i')},
        {"<1, -1, 2>", MExpression(MExpVector3D(vectorNum(1), vectorNum(-1), vectorNum(2))),
         vector('i') + vectorNum(-1) * vector('j') + vectorNum(2) * vector('k')},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const MExpVectorBase* v = row.vector.getVector();
        // Stops the test before a null pointer is used, should the row's expression hold no
        // vector.
        ASSERT_TRUE(v);
        const MExpression form = v->toLinearCombinationForm();
        EXPECT_TRUE(form == row.expected) << text(form.print());
    }
    // This compares the exact tree, which is stricter than the == used for the rows: the result
    // must have the shape that minimalMultiply gives.
    EXPECT_TRUE(MExpVector2D(vectorNum(0), vectorNum(5)).toLinearCombinationForm().treeEqualExact(minimalMultiply(vectorNum(5), vector('j'))));
}

// Starts with known cases, i x j = k and a x a = 0, and then tests general properties that need no
// expected table.
TEST(MExpVector, CrossProductsAndUnitVectors)
{
    const MExpVector3D i(vectorNum(1), vectorNum(0), vectorNum(0));
    const MExpVector3D j(vectorNum(0), vectorNum(1), vectorNum(0));
    EXPECT_EQ(i.cross(j), MExpVector3D(vectorNum(0), vectorNum(0), vectorNum(1)));
    const MExpVector3D a(vectorNum(1), vectorNum(2), vectorNum(3));
    EXPECT_EQ(a.cross(a), MExpVector3D(vectorNum(0), vectorNum(0), vectorNum(0)));

    // Random integer vectors: the cross product is orthogonal to both factors; unit vectors have length 1.
    std::mt19937 random(48);
    std::uniform_int_distribution<int> pick(-9, 9);
    for (int round = 0; round < 25; ++round) {
        const long a1 = pick(random), a2 = pick(random), a3 = pick(random);
        const long b1 = pick(random), b2 = pick(random), b3 = pick(random);
        SCOPED_TRACE(round);
        const MExpVector3D c = MExpVector3D(vectorNum(a1), vectorNum(a2), vectorNum(a3)).cross(MExpVector3D(vectorNum(b1), vectorNum(b2), vectorNum(b3)));
        const double c1 = valueOf(*c.getComponent(0)), c2 = valueOf(*c.getComponent(1)),
                     c3 = valueOf(*c.getComponent(2));
        // A dot product of 0 means the vectors are at right angles. It also holds when a factor is
        // zero or the two are parallel, since the cross product is then the zero vector.
        EXPECT_NEAR(c1 * a1 + c2 * a2 + c3 * a3, 0, 1e-9);
        EXPECT_NEAR(c1 * b1 + c2 * b2 + c3 * b3, 0, 1e-9);
        // The zero vector has length 0 and therefore no direction, so there is no unit vector to
        // check.
        if (a1 == 0 && a2 == 0 && a3 == 0)
            continue;
        const MExpVector3D unit = MExpVector3D(vectorNum(a1), vectorNum(a2), vectorNum(a3)).asUnitVector();
        const double u1 = valueOf(*unit.getComponent(0)), u2 = valueOf(*unit.getComponent(1)),
                     u3 = valueOf(*unit.getComponent(2));
        EXPECT_NEAR(u1 * u1 + u2 * u2 + u3 * u3, 1, 1e-9);
        // a1 and a2 can both be 0 while a3 is not. The call is still made on <0, 0>, but its
        // length is checked only when one of the two is nonzero.
        const MExpVector2D flat = MExpVector2D(vectorNum(a1), vectorNum(a2)).asUnitVector();
        if (a1 != 0 || a2 != 0)
            EXPECT_NEAR(std::hypot(valueOf(*flat.getComponent(0)), valueOf(*flat.getComponent(1))), 1, 1e-9);
    }
}

// The rows use small whole numbers, for example <1, 2> - <3, 5> = <-2, -3>, and multiply by a
// scalar from both sides.
TEST(MExpVector, OperatorsWorkComponentwise)
{
    const MExpVector2D a(vectorNum(1), vectorNum(2));
    const MExpVector2D b(vectorNum(3), vectorNum(5));
    struct Row
    {
        const char* name;
        MExpVector2D result;
        double x;
        double y;
    };
    const Row rows[] = {
        {"a + b", a + b, 4, 7},
        {"a - b", a - b, -2, -3},
        {"a * 3", a * vectorNum(3), 3, 6},
        {"3 * a", vectorNum(3) * a, 3, 6},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_DOUBLE_EQ(valueOf(*row.result.getComponent(0)), row.x);
        EXPECT_DOUBLE_EQ(valueOf(*row.result.getComponent(1)), row.y);
    }
    MExpVector2D sum = a;
    // The compound operators change sum in place: <1, 2> becomes <4, 7> and then <8, 14>. Because
    // sum is a copy, a keeps its value for the self-assignment check that follows.
    sum += b;
    sum *= vectorNum(2);
    EXPECT_DOUBLE_EQ(valueOf(*sum.getComponent(1)), 14);
    MExpVector2D self = a;
    self = self;
    EXPECT_EQ(self, a);

    // Components of different sizes cannot be added: the zero vector of the dimension is left.
    MExpVector3D solid(vectorNum(1), vectorNum(2), vectorNum(3));
    // Through the base reference the number of components is not fixed by the static type, so the
    // mismatch of three against two has to be dealt with at run time.
    MExpVectorBase& base = solid;
    base += a;
    EXPECT_EQ(solid, MExpVector3D(vectorNum(0), vectorNum(0), vectorNum(0)));
}

// Plain components get fixed-size brackets. In TeX a space separates \langle from a letter, since
// "\langlea" would be read as a different command; before a digit none is needed.
TEST(MExpVector, TexAndAsciiMath)
{
    initMathJaxForTests();
    struct Row
    {
        const char* name;
        MExpression vector;
        const char* tex;
        const char* ascii;
    };
    const Row rows[] = {
        {"<1, 2>", MExpression(MExpVector2D(vectorNum(1), vectorNum(2))), "\\langle1,2\\rangle", "(:1,2:)"},
        {"<a, b>", MExpression(MExpVector2D(typed("a"), typed("b"))), "\\langle a,b\\rangle", "(:a,b:)"},
        {"<1, 2, 3>", MExpression(MExpVector3D(vectorNum(1), vectorNum(2), vectorNum(3))), "\\langle1,2,3\\rangle", "(:1,2,3:)"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        MExpression e = row.vector;
        ASSERT_TRUE(e.canGetForMathJax(MMathJax::TeX));
        EXPECT_EQ(text(e.printToMathJax(MMathJax::TeX, 0, 0, 0, 0, 0)), row.tex);
        EXPECT_EQ(text(e.printToMathJax(MMathJax::AsciiMath, 0, 0, 0, 0, 0)), row.ascii);
    }
    MExpression fraction(MExpVector2D(vectorNum(1) / vectorNum(2), vectorNum(3)));
    const CString tex = fraction.printToMathJax(MMathJax::TeX, 0, 0, 0, 0, 0);
    // A fraction is taller than a line of text, so the brackets become a \left ... \right pair
    // that grows with its content. rfind with position 0 tests that the text starts with the
    // opening one; the closing one may stand anywhere.
    EXPECT_EQ(text(tex).rfind("\\left\\langle", 0), 0u) << text(tex);
    EXPECT_NE(text(tex).find("\\right\\rangle"), std::string::npos) << text(tex);
}

// The record is a four-byte version, 1 with its lowest byte first, followed directly by the
// component matrix.
TEST(MExpVector, RecordIsVersionThenMatrixAndDropsTheDrawingPoints)
{
    MExpVector2D original(vectorNum(3), vectorNum(4));
    EXPECT_DOUBLE_EQ(original.tipX(), 3);
    const QByteArray bytes = storeBytes([&original](CArchive& ar) { original.Serialize(ar); });
    MMatrix components = original.getComponents();
    const QByteArray matrix = storeBytes([&components](CArchive& ar) { components.Serialize(ar); });
    EXPECT_EQ(bytes, hexBytes("01000000") + matrix);

    MExpVector2D back;
    EXPECT_EQ(loadBytes(bytes, [&back](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_EQ(back, original);
    // The tip was 3 in the original but is not stored, so a loaded vector starts again at 0.
    // Equality ignores these points, which is why back equals original just above.
    EXPECT_DOUBLE_EQ(back.tipX(), 0);
    EXPECT_DOUBLE_EQ(back.tipY(), 0);
    EXPECT_EQ(storeBytes([&back](CArchive& ar) { back.Serialize(ar); }), bytes);

    MExpVector3D solid(vectorNum(1), vectorNum(2), vectorNum(3));
    const QByteArray solidBytes = storeBytes([&solid](CArchive& ar) { solid.Serialize(ar); });
    MExpVector3D solidBack;
    EXPECT_EQ(loadBytes(solidBytes, [&solidBack](CArchive& ar) { solidBack.Serialize(ar); }), 0);
    EXPECT_EQ(solidBack, solid);

    QByteArray newer = bytes;
    // Changing the first byte raises the version from 1 to 2, one more than the version written
    // above.
    newer[0] = 2;
    MExpVector2D refused(vectorNum(7), vectorNum(8));
    EXPECT_THROW(loadBytes(newer, [&refused](CArchive& ar) { refused.Serialize(ar); }),
                 MLoadingFutureVersionException);
    EXPECT_EQ(refused, MExpVector2D(vectorNum(7), vectorNum(8)));
    // Since equality does not look at the tip, it needs its own check to show that a refused load
    // left it alone.
    EXPECT_DOUBLE_EQ(refused.tipX(), 7) << "refused before anything changes";
    // A three-row matrix is no two-dimensional vector.
    EXPECT_THROW(loadBytes(solidBytes, [&refused](CArchive& ar) { refused.Serialize(ar); }), MArchiveException);

    // The expression record holds the vector leaves.
    for (MExpression e : {MExpression(original), MExpression(solid), vector('v')}) {
        const QByteArray record = storeBytes([&e](CArchive& ar) { ar << e; });
        MExpression read;
        EXPECT_EQ(loadBytes(record, [&read](CArchive& ar) { ar >> read; }), 0);
        EXPECT_TRUE(read.treeEqualExact(e));
        EXPECT_EQ(storeBytes([&read](CArchive& ar) { ar << read; }), record);
    }
}

// Only a lower bound on the width is tested, which avoids depending on exact font measurements:
// two components, a minus sign, a separator and two brackets must take more than twice the width
// of the single digit 3.
TEST(MExpVector, TypesetBetweenAngleBrackets)
{
    ImageDrawing drawing;
    QFont font = *setBaseFont();
    MExpression v(MExpVector2D(vectorNum(3), vectorNum(-4)));
    const MTextSize box = drawing.measureAndDraw(v, font);
    MExpression inner = vectorNum(3);
    EXPECT_GT(box.width(), drawing.measure(inner, font).width() * 2);
}
