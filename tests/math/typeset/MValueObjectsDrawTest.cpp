/*
 * Checks summations, integrals and evaluations through their texts, their archive records and
 * their layout. Small templates turn an object into a string or a byte record that can be
 * compared, so the same helpers serve the three classes. Layout goes through one output method in
 * two passes, first measuring and then drawing, and both passes must give the same box. Every test
 * loads the MathJax data before anything else, and the tests that draw also leave a picture in the
 * artefact folder.
 */
#include "math/objects/MEvaluation.h"
#include "math/objects/MIntegral.h"
#include "math/objects/MSummation.h"

#include "TestSupport.h"
#include "core/MArchiveException.h"
#include "math/engine/EngineTestSupport.h"
#include "math/objects/MEquation.h"
#include "math/typeset/DrawTestSupport.h"
#include "math/typeset/MMathList.h"

#include <gtest/gtest.h>

#include <QtCore/QDir>

#include <functional>

namespace {

// Asks first whether a TeX form exists, so an object without one yields a fixed marker that a test
// can compare.
std::string tex(MPrintable& object)
{
    return text(object.canGetForMathJax(MMathJax::TeX) ? object.getForMathJaxInsideMathOnly(MMathJax::TeX)
                                                       : CString("(refused)"));
}

// The syntaxes are queried separately because an object may have only one: an evaluation between
// bounds has TeX but gives the marker here.
std::string ascii(MPrintable& object)
{
    return text(object.canGetForMathJax(MMathJax::AsciiMath)
                    ? object.getForMathJaxInsideMathOnly(MMathJax::AsciiMath)
                    : CString("(refused)"));
}

// The object is a non-const reference because the same Serialize also loads; the direction comes
// from the archive.
template <typename Object>
QByteArray recordOf(Object& object)
{
    return storeBytes([&](CArchive& ar) { object.Serialize(ar); });
}

// Writes, reads back and writes again: the two records are the same bytes.
template <typename Object>
Object rewritten(Object& object)
{
    // Bytes are compared as well as objects because equality can be weaker than the record: an
    // invalid evaluation compares equal to a valid one.
    const QByteArray bytes = recordOf(object);
    Object back;
    EXPECT_EQ(loadBytes(bytes, [&](CArchive& ar) { back.Serialize(ar); }), 0);
    EXPECT_EQ(recordOf(back), bytes);
    return back;
}

// Measures at a point, checks that the point stayed, draws, checks that the point moved by the width.
template <typename Object>
MTextSize measureAndDraw(Object& object, ImageDrawing& drawing, QFont& font, int x, int y)
{
    // The point is passed by reference, and the last argument selects the pass: 1 measures and
    // leaves the point alone, 0 draws and advances it.
    CPoint point(x, y);
    const MTextSize box = object.PDOutput(drawing.painter.get(), point, &font, 1);
    EXPECT_EQ(point, CPoint(x, y));
    const MTextSize drawn = object.PDOutput(drawing.painter.get(), point, &font, 0);
    EXPECT_EQ(drawn, box);
    // Only x advances. From x = 200, a box 900 wide leaves the point at 1100 on the same y, ready
    // for a neighbour to the right.
    EXPECT_EQ(point, CPoint(int(x + box.width()), y));
    return box;
}

} // namespace

TEST(MSummationDraw, TexAsciiMathAndLayout)
{
    MMathJax::initMathJaxData();
    MSummation s("[sum from [n = 1] to [10] of [2n + 1]]");
    // The body 2n + 1 is a sum and needs parentheses after the sign; k^2 below does not and stands
    // bare.
    EXPECT_TRUE(s.ruleNeedsParen());
    EXPECT_EQ(tex(s), "\\sum_{n=1}^{10}(2n+1)");
    EXPECT_EQ(ascii(s), "sum_(n=1)^10(2n+1)");
    MSummation square("[sum from [k = 0] to [n] of [k^2]]");
    EXPECT_FALSE(square.ruleNeedsParen());
    // A one-character limit gets no braces, so ^nk^2 means the upper limit n followed by the body
    // k^2. The limits n=1 and 10 above are longer and are braced in TeX.
    EXPECT_EQ(tex(square), "\\sum_{k=0}^nk^2");
    // A summation without parts refuses its text but must still survive both layout passes below.
    MSummation empty;
    EXPECT_EQ(tex(empty), "(refused)");

    QFont font = draw::twelvePoint();
    ImageDrawing drawing(2400);
    const MTextSize box = measureAndDraw(s, drawing, font, 200, -1200);
    CPoint scratch(0, 0);
    MExpression body("2n + 1");
    // The body alone, in the same font and on the same painter, is the yardstick for the extra
    // room that the sign and limits take.
    const MTextSize bodyBox = body.PDOutput(drawing.painter.get(), scratch, &font, 1, 0, 0, 1, 0);
    EXPECT_GT(box.width(), bodyBox.width());
    EXPECT_GT(box.height(), bodyBox.height()) << "the limits reach above and below the body";
    measureAndDraw(empty, drawing, font, 200, -2000);
    drawing.image.save(vnArtefactFolder() + QStringLiteral("/summation.png"));
}

TEST(MIntegralForms, WordAndEditForms)
{
    MMathJax::initMathJaxData();
    MIntegral square("[integral of [x^2]]");
    ASSERT_TRUE(square.isValid());
    MExpression squareOfX("x^2");
    EXPECT_EQ(text(square.getManualEditFormat()), "integral(" + text(squareOfX.getManualEditFormat(0, 0)) + ")");
    // The edit text must parse back to an equal integral, or editing without a change would alter
    // it. The type is asserted first because the next line dereferences the integral pointer.
    const MExpression parsed(static_cast<const char*>(square.getManualEditFormat()));
    ASSERT_EQ(parsed.type, ETINTEGRAL);
    EXPECT_TRUE(*parsed.integral == square);
    EXPECT_EQ(text(square.print()), "Integral of " + text(squareOfX.getManualEditFormat(1, 0)));

    // The keyword is accepted in capitals, and without "with respect to" the variable comes from
    // the integrand.
    EXPECT_EQ(text(MIntegral("INTEGRATE of [3t]").getVariable()->print()), "t");
    // Two letters could be the variable here; x is chosen, and the edit form names it. For x^2
    // above the short form leaves it out.
    MIntegral twoVariables("integral of [xy]");
    EXPECT_EQ(text(twoVariables.getVariable()->print()), "x");
    EXPECT_EQ(text(twoVariables.getManualEditFormat()), "integral(xy, x)");

    MIntegral respect("integral of [xt] with respect to [t] from [[0]] to [[2]]");
    EXPECT_EQ(text(respect.getVariable()->print()), "t");
    ASSERT_NE(respect.getUpperLimit(), nullptr) << "\"to\" of \"respect to\" is not the upper limit";
    EXPECT_EQ(text(respect.getUpperLimit()->print()), "2");

    // With only a lower limit the edit form is the bracketed sentence instead of integral(...).
    MIntegral lowerOnly("integral of [x] from [[0]]");
    EXPECT_EQ(lowerOnly.getUpperLimit(), nullptr);
    EXPECT_EQ(text(lowerOnly.getManualEditFormat()), "[Integral of [ x ] from [[ 0 ]]]");

    // A limit may be an equation. Then treeEqualExact is false even for a copy, while == still
    // matches, and the edit form is again the bracketed sentence.
    MIntegral equationLimit("integral of [x] from [[x = 0]] to [[1]]");
    EXPECT_FALSE(equationLimit.treeEqualExact(MIntegral(equationLimit)));
    EXPECT_TRUE(equationLimit == MIntegral(equationLimit));
    EXPECT_EQ(text(equationLimit.getManualEditFormat()).front(), '[');

    // The leading "the" makes the text unparsable. An invalid integral equals nothing, not even
    // itself, yet it can still be printed and stored.
    MIntegral invalid("the integral of [x]");
    EXPECT_FALSE(invalid.isValid());
    EXPECT_EQ(text(invalid.print()), "Invalid integral (AM77)");
    EXPECT_FALSE(invalid == invalid);
    EXPECT_EQ(recordOf(invalid), hexBytes("01000000 00000000 00000000 00000000 00000000"));
    // Loading goes into a valid integral on purpose: the version must be refused before any part
    // is replaced.
    EXPECT_THROW(loadBytes(hexBytes("02000000 00000000 00000000 00000000 00000000"),
                           [&](CArchive& ar) { square.Serialize(ar); }),
                 MArchiveException);
    EXPECT_TRUE(square.isValid()) << "a future record leaves the integral as it was";

    // One record has both limits and a chosen variable, the other has no upper limit, so the
    // absent part must also survive the round trip.
    EXPECT_TRUE(rewritten(respect) == respect);
    EXPECT_TRUE(rewritten(lowerOnly) == lowerOnly);
}

TEST(MIntegralDraw, TexAndLayout)
{
    MMathJax::initMathJaxData();
    MIntegral definite("integral of [x^2] from [[0]] to [[1]]");
    EXPECT_EQ(tex(definite), "\\int_0^1x^2\\,dx");
    EXPECT_EQ(ascii(definite), "int_0^1x^2\\ dx");
    // A sum as integrand is put in parentheses, so that dt applies to all of t + 1.
    MIntegral sum("integral of [t + 1] with respect to [t]");
    EXPECT_EQ(tex(sum), "\\int(t+1)\\,dt");
    MIntegral invalid;
    EXPECT_EQ(tex(invalid), "(refused)");

    QFont font = draw::twelvePoint();
    ImageDrawing drawing(2400);
    const MTextSize box = measureAndDraw(definite, drawing, font, 200, -1200);
    EXPECT_GT(box.height(), 0);
    measureAndDraw(sum, drawing, font, 200, -2000);
    measureAndDraw(invalid, drawing, font, 1400, -2000);
    drawing.image.save(vnArtefactFolder() + QStringLiteral("/integrals.png"));

    // The first box is both input and output: width and height are replaced, here by 306 and 999
    // for contents 1000 high, while the descent of 7 is kept.
    MTextSize slanted(0, 0, 7);
    MIntegral::adjustIntegralSignSize(slanted, MTextSize(100, 1000, 0), 12);
    EXPECT_EQ(slanted.width(), 306);
    EXPECT_EQ(slanted.height(), 999);
    EXPECT_EQ(slanted.descent(), 7);
}

TEST(MEvaluationForms, StylesValuesAndText)
{
    MMathJax::initMathJaxData();
    MEvaluation at("eval [x^2] at [[3]]");
    // The wording picks the style: "at" means one point, "from" means bounds. Mixing them, as in
    // "at [[1]] to [[3]]", makes the evaluation invalid.
    EXPECT_EQ(at.getStyle(), MEvaluation::atPoint);
    const std::string square = text(MExpression("x^2").getManualEditFormat(0, 0));
    EXPECT_EQ(text(at.getManualEditFormat()), "eval(" + square + ", 3)");
    MEvaluation between("EVALUATE [x^2] from [[1]] to [[3]]");
    EXPECT_EQ(between.getStyle(), MEvaluation::betweenBounds);
    EXPECT_FALSE(MEvaluation("eval [x^2] at [[1]] to [[3]]").isValid());
    EXPECT_EQ(text(between.getManualEditFormat()), "eval(" + square + ", 1, 3)");
    const MExpression parsed(static_cast<const char*>(between.getManualEditFormat()));
    ASSERT_EQ(parsed.type, ETEVALUATION);
    EXPECT_FALSE(*parsed.evaluation != between);

    MExpression result;
    // The result is the unsimplified difference, hence the sum type. Simplifying 3^2 - 1^2 then
    // gives 9 - 1 = 8.
    ASSERT_TRUE(between.evaluate(result));
    EXPECT_EQ(result.type, ETSUM);
    result.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_EQ(result, MExpression(8L));
    // A bound may be an equation for the variable itself: x = 1 counts as 1. An equation such as
    // 2x = 1 is not solved, so canEvaluate is false.
    MEvaluation equations("eval [x^2] from [[x = 1]] to [[x = 3]]");
    ASSERT_TRUE(equations.evaluate(result));
    result.simplifyExpression(SIQUOTIENTOFSUMS, nullptr, 0);
    EXPECT_EQ(result, MExpression(8L));
    EXPECT_FALSE(MEvaluation("eval [x^2] from [[2x = 1]] to [[x = 3]]").canEvaluate());

    // A constant takes the same value at both bounds, so the result is 0 without a simplifying
    // call.
    MEvaluation constant("eval [5] from [[1]] to [[3]]");
    ASSERT_TRUE(constant.evaluate(result));
    EXPECT_EQ(result, MExpression(0L));
    // The integrand 5 has no variable for x = 1 to match, so evaluate fails. Starting from 4 shows
    // that a failure leaves the result as it was.
    MExpression untouched(4L);
    EXPECT_FALSE(MEvaluation("eval [5] from [[x = 1]] to [[x = 3]]").evaluate(untouched));
    EXPECT_EQ(untouched, MExpression(4L));

    EXPECT_EQ(tex(between), "\\left.x^2\\right|_1^3");
    EXPECT_EQ(ascii(between), "(refused)");
    EXPECT_EQ(tex(at), "x^2(3)");
    EXPECT_EQ(ascii(at), "x^2(3)");
    // With "from" but no "to" only the subscript is written. The bound a+b needs braces, and the
    // sum before the bar needs parentheses.
    MEvaluation noUpper("eval [x + 1] from [[a + b]]");
    EXPECT_EQ(tex(noUpper), "\\left.(x+1)\\right|_{a+b}");

    MEvaluation invalid;
    // Both operators treat an invalid evaluation as equal to a valid one, unlike invalid
    // integrals, so equality does not prove that an evaluation is valid.
    EXPECT_TRUE(invalid == between);
    EXPECT_FALSE(invalid != between);
    EXPECT_EQ(text(invalid.print()), "Invalid Evaluation");
    EXPECT_EQ(recordOf(invalid), hexBytes("01000000 00000000"));
    EXPECT_THROW(loadBytes(hexBytes("02000000 00000000"), [&](CArchive& ar) { at.Serialize(ar); }),
                 MArchiveException);
    EXPECT_TRUE(at.isValid());
    MEvaluation back = rewritten(noUpper);
    EXPECT_EQ(back.getUpperLimit(), nullptr);
    EXPECT_FALSE(back != noUpper);
    EXPECT_FALSE(rewritten(between) != between);

    // A style-1 evaluation equals a style-2 one without upper bound on the same parts.
    EXPECT_TRUE(MEvaluation("eval [x] at [[1]]") == MEvaluation("eval [x] from [[1]]"));

    QFont font = draw::twelvePoint();
    ImageDrawing drawing(2400);
    measureAndDraw(at, drawing, font, 200, -600);
    measureAndDraw(between, drawing, font, 200, -1400);
    ASSERT_NE(between.getLowerLimit(), nullptr);
    // The getter returns a pointer to const, but getSize is not a const method, hence the cast.
    EXPECT_EQ(const_cast<MMathList*>(between.getLowerLimit())->getSize(nullptr).height() > 0, true);
    measureAndDraw(invalid, drawing, font, 200, -2100);
    drawing.image.save(vnArtefactFolder() + QStringLiteral("/evaluations.png"));
}
