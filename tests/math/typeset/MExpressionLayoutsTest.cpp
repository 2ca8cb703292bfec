/*
 * Expression trees are built with small helper functions, drawn through PDOutput, and compared
 * either with a string of drawing calls or with exact box sizes and coordinates. The table tests
 * hand rows to checkRows, which takes over each tree, sets its options, draws it through
 * drawnTokens and compares the tokens. The geometry tests read boxes and recorded points, in which
 * y grows upward from the baseline. A node keeps its measured size until resetSizeData, so one
 * tree cannot simply be measured again in another font. The closing test draws trees nested 256
 * levels deep, one for each kind of nesting in a table.
 */
#include "math/engine/MExpression.h"

#include "math/objects/MExpVector2D.h"
#include "math/typeset/DrawTestSupport.h"
#include "math/typeset/MLayoutMetrics.h"
#include "output/VnTextMetrics.h"

#include <gtest/gtest.h>

#include <QLineF>

#include <memory>

// What each node layout draws, in order, recorded by a sink: texts as they are, every other call as
// <name>. Positions and widths that the layouts fix are checked on an image painter, whose widths come
// from real fonts.
namespace {

using namespace draw;

// Joins the calls with a bar, so the string shows where one text call ends and the next begins:
// "x| |+ |1" is four calls, and "+ " with its trailing space is one of them. Points, fonts and
// pens are dropped, so two drawings that differ only in position give the same string.
QString tokens(const RecordingSink& sink)
{
    QStringList out;
    for (const RecordingSink::Call& call : sink.calls) {
        if (call.name == QLatin1String("drawTextPoint") || call.name == QLatin1String("drawTextRect"))
            out << call.text;
        else
            out << QLatin1Char('<') + call.name + QLatin1Char('>');
    }
    return out.join(QLatin1Char('|'));
}

// Draws on a recording sink and gives the tokens; the box comes back in box when asked.
QString drawnTokens(MExpression& e, int unsignedForm = 0, MTextSize* box = nullptr)
{
    SinkDrawing drawing;
    QFont font = builtInSerif();
    CPoint point(0, 0);
    // PDOutput moves the point it is given, hence the local variable. With unsignedForm 1 the
    // surroundings have already shown the minus, so -x/2 comes out as "x|2|<drawLine>" without
    // one.
    const MTextSize drawn = e.PDOutput(&drawing.painter, point, &font, 0, unsignedForm, 0, 0, 0);
    if (box)
        *box = drawn;
    return tokens(drawing.sink);
}

// The layouts draw U+2212 and not the ASCII hyphen, so the width of a minus has to be measured
// with this character.
const QString minus(QChar(0x2212));

// One table line for checkRows. The options list refers to a temporary array that lives only as
// long as the full checkRows call, so a row must not be stored for later use.
struct LayoutRow
{
    const char* name;
    // Heap tree that passes to checkRows, which deletes it after the comparison.
    MExpression* tree;
    std::initializer_list<int> options;
    const char* expected;
    // Left out in a row, this is 0 and the tree draws its own minus.
    int unsignedForm = 0;
};

// Runs each row once and deletes its tree, even when the comparison fails, because EXPECT_EQ does
// not leave the loop. Each row therefore needs a tree of its own: the same pointer in two rows
// would be deleted twice.
void checkRows(std::initializer_list<LayoutRow> rows)
{
    for (const LayoutRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::unique_ptr<MExpression> tree(row.tree);
        // Options are set on the root before anything is drawn and have to reach the nodes below
        // it: NPPARENS set on the product 2 times -3 puts the parentheses around its second
        // factor.
        for (int option : row.options)
            tree->setOutputOption(option, 0);
        QString expected = QString::fromUtf8(row.expected);
        // Compared as std::string because GoogleTest prints that type as text when a row fails.
        EXPECT_EQ(drawnTokens(*tree, row.unsignedForm).toStdString(), expected.toStdString());
    }
}

// Builds a new tree on each call, since the parent node or table row that receives it becomes its
// owner.
MExpression* xPlusOne()
{
    return sum({var('x'), num(1)});
}

// A sum draws the sign of a later term itself, as "− " with a space, and the term then comes
// without its own minus and without parentheses. A first term has no such sign, so under NPPARENS
// -3/4 is wrapped there but not in second place. In a product, a factor -1 shrinks to a bare
// minus, and with MSNONE a factor 1 disappears and parentheses do the work of the sign, as in
// (2)(3).
TEST(MExpressionLayouts, SumsAndProducts)
{
    checkRows({
        {"a later negative term gets the sum's minus", sum({var('x'), num(-3)}), {}, "x| |− |3"},
        {"a missing term is skipped", sum({var('x'), nullptr, num(1)}), {}, "x| |+ |1"},
        {"empty sum", sum({}), {}, ""},
        {"-3/4 first under 301",
         sum({quotient(num(-3), num(4)), var('x')}),
         {NPPARENS},
         "(|−|3|4|<drawLine>|)| |+ |x"},
        {"-3/4 first under 302", sum({quotient(num(-3), num(4)), var('x')}), {}, "−|3|4|<drawLine>| |+ |x"},
        {"-3/4 later under 301",
         sum({var('x'), quotient(num(-3), num(4))}),
         {NPPARENS},
         "x| |− |3|4|<drawLine>"},
        {"2 x", product({num(2), var('x')}), {}, "2|x"},
        {"2 3 dot", product({num(2), num(3)}), {}, "2| ⋅ |3"},
        {"2 3 cross", product({num(2), num(3)}), {MSCROSS}, "2| × |3"},
        {"2 3 no sign", product({num(2), num(3)}), {MSNONE}, "(|2|)|(|3|)"},
        {"-1 (x + 1)", product({num(-1), xPlusOne()}), {}, "−|(|x| |+ |1|)"},
        {"-1 (x + 1), no sign, minus drawn by the parent",
         product({num(-1), xPlusOne()}),
         {MSNONE},
         "(|x| |+ |1|)",
         1},
        {"1 x, no sign", product({num(1), var('x')}), {MSNONE}, "x"},
        {"-1 times a quotient", product({num(-1), quotient(var('x'), num(2))}), {}, "−|x|2|<drawLine>"},
        {"x log y", product({var('x'), node(ETLOG, {num(10), var('y')})}), {}, "x|log|y"},
        {"empty product", product({}), {}, ""},
    });
    std::unique_ptr<MExpression> odd(product({num(2), num(3)}));
    // The field is set directly to a value that is none of the sign styles used above. The product
    // then draws nothing and returns an empty box.
    odd->multiplicationSign = 299;
    // Starts as something other than the default box, so the comparison below fails if the drawing
    // never hands a size back.
    MTextSize box(1, 1, 1);
    EXPECT_EQ(drawnTokens(*odd, 0, &box), QString());
    EXPECT_EQ(box, MTextSize());
}

// A stacked quotient records numerator, denominator and then the bar. Tokens cannot show whether a
// minus stands before the bar or inside the numerator, because it is drawn first in both cases;
// the geometry tests further down settle that. DSMIXED picks the notation by content: 3/4 gets a
// bar, while the sum in 3x/(x + 1) leads to the division sign. A number as exponent of a sine is
// drawn before the argument, "sin|2|x", but a variable exponent puts the whole sine in
// parentheses.
TEST(MExpressionLayouts, QuotientsAndPowers)
{
    checkRows({
        {"-x/2 pulls the minus before the bar", quotient(term("-x"), num(2)), {}, "−|x|2|<drawLine>"},
        {"-x/2 in a sum after a minus", quotient(term("-x"), num(2)), {}, "x|2|<drawLine>", 1},
        {"-x/-2 keeps both", quotient(term("-x"), num(-2)), {}, "−|x|−|2|<drawLine>"},
        {"a stacked numerator keeps its minus",
         quotient(quotient(num(-1), num(2)), num(3)),
         {},
         "−|1|2|<drawLine>|3|<drawLine>"},
        {"3/4 division sign", quotient(num(3), num(4)), {DSDIVIDESIGN}, "3|÷|4"},
        {"3/4 mixed style", quotient(num(3), num(4)), {DSMIXED}, "3|4|<drawLine>"},
        {"3x/(x + 1) mixed style", quotient(term("3x"), xPlusOne()), {DSMIXED}, "3|x|÷|(|x| |+ |1|)"},
        {"products beside the division sign",
         quotient(product({num(2), var('x')}), product({num(3), var('y')})),
         {DSDIVIDESIGN},
         "(|2|x|)|÷|(|3|y|)"},
        {"terms beside the division sign", quotient(var('x'), var('y')), {DSDIVIDESIGN}, "x|÷|y"},
        {"a number fraction beside the division sign",
         quotient(quotient(num(1), num(2)), var('y')),
         {DSDIVIDESIGN},
         "(|1|÷|2|)|÷|y"},
        {"missing denominator", node(ETQUOTIENT, {var('x'), nullptr}), {}, "Illegal Expression"},
        {"x squared", power(var('x'), num(2)), {}, "x|2"},
        {"(x + 1) squared", power(xPlusOne(), num(2)), {}, "(|x| |+ |1|)|2"},
        {"|x| squared", power(unary(ETABS, var('x')), num(2)), {}, "<drawLine>|x|<drawLine>|2"},
        {"sin x squared", power(unary(ETSIN, var('x')), num(2)), {}, "sin|2|x"},
        {"sin x to the x", power(unary(ETSIN, var('x')), var('x')), {}, "(|sin|x|)|x"},
        {"missing exponent", node(ETPOWER, {var('x')}), {}, "Illegal Expression"},
    });
}

// Usual defaults are left undrawn: a root of index 2 shows no index, base 10 shows no base, and
// base e turns log into ln. The radical sign is a filled path drawn after the index and the
// radicand. Whether an argument gets parentheses depends on the node, not on how it reads: the
// single term 2x goes bare after sin, while the product of 2x and y is wrapped. A missing required
// child or an unknown kind gives the text "Illegal Expression" and not a partial drawing.
TEST(MExpressionLayouts, FunctionsBarsAndBrackets)
{
    checkRows({
        {"absolute value", unary(ETABS, var('x')), {}, "<drawLine>|x|<drawLine>"},
        {"norm", unary(ETNORM, var('x')), {}, "<drawLine>|x|<drawLine>"},
        {"square root", node(ETROOT, {num(2), var('x')}), {}, "x|<fillPath>"},
        {"cube root", node(ETROOT, {num(3), var('x')}), {}, "3|x|<fillPath>"},
        {"root without index", node(ETROOT, {nullptr, var('x')}), {}, "Illegal Expression"},
        {"log base 10", node(ETLOG, {num(10), var('x')}), {}, "log|x"},
        {"ln", node(ETLOG, {term("e"), var('x')}), {}, "ln|x"},
        {"log base 2", node(ETLOG, {num(2), var('x')}), {}, "log|2|x"},
        {"log of a sum", node(ETLOG, {num(10), xPlusOne()}), {}, "log|(|x| |+ |1|)"},
        {"log of a term 2x", node(ETLOG, {num(10), term("2x")}), {}, "log|2|x"},
        {"sin of a sum", unary(ETSIN, xPlusOne()), {}, "sin|(|x| |+ |1|)"},
        {"sin of a product", unary(ETSIN, product({term("2x"), var('y')})), {}, "sin|(|2|x| ⋅ |y|)"},
        {"sin of cos", unary(ETSIN, unary(ETCOS, var('x'))), {}, "sin|(|cos|x|)"},
        {"sin 2x", unary(ETSIN, term("2x")), {}, "sin|2|x"},
        {"sec and csc", product({unary(ETSEC, var('x')), unary(ETCSC, var('x'))}), {}, "sec|x|csc|x"},
        {"arcsin", unary(ETASIN, var('x')), {}, "sin|−|1|x"},
        {"arccot", unary(ETACOT, var('x')), {}, "cot|−|1|x"},
        {"sin without argument", node(ETSIN, {}), {}, "Illegal Expression"},
        {"composition", node(ETCOMPOSE, {var('f'), var('g')}), {}, "f| |<drawEllipse>| |g"},
        {"composition with a sum",
         node(ETCOMPOSE, {var('f'), xPlusOne()}),
         {},
         "f| |<drawEllipse>| |(|x| |+ |1|)"},
        {"composition with a power of a letter",
         node(ETCOMPOSE, {var('f'), power(var('g'), num(2))}),
         {},
         "f| |<drawEllipse>| |g|2"},
        {"composition skipping a missing function",
         node(ETCOMPOSE, {var('f'), nullptr, var('g')}),
         {},
         "f| |<drawEllipse>| |g"},
        {"factorial of a sum", unary(ETFACTORIAL, xPlusOne()), {}, "(|x| |+ |1|)|!"},
        {"factorial of an absolute value",
         unary(ETFACTORIAL, unary(ETABS, var('x'))),
         {},
         "<drawLine>|x|<drawLine>|!"},
        {"factorial without argument", node(ETFACTORIAL, {}), {}, "Illegal Expression"},
        {"illegal node", MExpression::invalidExp(), {}, "Illegal Expression"},
        {"unknown kind", node(77, {var('x')}), {}, "Illegal Expression"},
    });
}

// The same tree is drawn under each preference. The floor brackets are stroked paths, while the
// other two styles are made of text brackets, the hollow one doubling each, so [[x]] takes five
// text calls.
TEST(MExpressionLayouts, GreatestIntegerInEachNotation)
{
    struct Notation
    {
        const char* name;
        MGreatestIntStyle::Type style;
        const char* expected;
    };
    const Notation notations[] = {
        {"floor", MGreatestIntStyle::floorBrackets, "<strokePath>|x|<strokePath>"},
        {"single bracket", MGreatestIntStyle::singleBracket, "[|x|]"},
        {"hollow bracket", MGreatestIntStyle::hollowBracket, "[|[|x|]|]"},
    };
    for (const Notation& notation : notations) {
        SCOPED_TRACE(notation.name);
        // Has to exist before the drawing below, because the notation comes from the preferences
        // and not from the node.
        PreferencesScope scope(notation.style, MCombinatoricsStyle::subscriptNotation);
        MExpression e = take(unary(ETGREATESTINTEGER, var('x')));
        EXPECT_EQ(drawnTokens(e), QString::fromUtf8(notation.expected));
    }
}

// The fourth child of a limit gives the side: 1 draws "+", -1 draws "−", and another value such as
// 2 or no child at all draws no mark. Prime marks go up to order 3, and order 4 becomes "(4)". In
// Leibniz form order 1 is not written, and a sum moves out of the numerator to stand in
// parentheses after d/dx. Bad input differs by kind: a limit says "Invalid Limit", while both
// derivative forms draw nothing.
TEST(MExpressionLayouts, LimitsDerivativesPermutationsAndCombinations)
{
    checkRows({
        {"limit from the right", node(ETLIMIT, {var('x'), num(0), var('f'), num(1)}), {}, "lim|x|→|0|+|f"},
        {"limit from the left", node(ETLIMIT, {var('x'), num(0), var('f'), num(-1)}), {}, "lim|x|→|0|−|f"},
        {"limit with another fourth child",
         node(ETLIMIT, {var('x'), num(0), var('f'), num(2)}),
         {},
         "lim|x|→|0|f"},
        {"limit of a sum", node(ETLIMIT, {var('x'), num(0), xPlusOne()}), {}, "lim|x|→|0|(|x| |+ |1|)"},
        {"limit of a stacked quotient",
         node(ETLIMIT, {var('x'), num(0), quotient(num(1), var('x'))}),
         {},
         "lim|x|→|0|1|x|<drawLine>"},
        {"limit of two children", node(ETLIMIT, {var('x'), num(0)}), {}, "Invalid Limit"},
        {"limit lacking its target", node(ETLIMIT, {var('x'), nullptr, var('f')}), {}, "Invalid Limit"},
        {"first derivative", node(ETLAGRANGE, {num(1), var('f')}), {}, "f|'"},
        {"second derivative", node(ETLAGRANGE, {num(2), var('f')}), {}, "f|''"},
        {"third derivative", node(ETLAGRANGE, {num(3), var('f')}), {}, "f|'''"},
        {"fourth derivative", node(ETLAGRANGE, {num(4), var('f')}), {}, "f|(|4|)"},
        {"derivative of a sum", node(ETLAGRANGE, {num(1), xPlusOne()}), {}, "(|x| |+ |1|)|'"},
        {"derivative lacking its function", node(ETLAGRANGE, {num(1), nullptr}), {}, ""},
        {"d2y/dx2", node(ETLEIBNIZ, {num(2), var('y'), var('x')}), {}, "d|2|y|d|x|2|<drawLine>"},
        {"dy/dx", node(ETLEIBNIZ, {num(1), var('y'), var('x')}), {}, "d|y|d|x|<drawLine>"},
        {"d/dx of a sum",
         node(ETLEIBNIZ, {num(1), xPlusOne(), var('x')}),
         {},
         "d|d|x|(|x| |+ |1|)|<drawLine>"},
        {"order n", node(ETLEIBNIZ, {var('n'), var('y'), var('x')}), {}, "d|n|y|d|x|n|<drawLine>"},
        {"Leibniz with two children", node(ETLEIBNIZ, {num(1), var('y')}), {}, ""},
        {"5P3", node(ETPERMUTATION, {num(5), num(3)}), {}, "5|P|3"},
        {"5C3", node(ETCOMBINATION, {num(5), num(3)}), {}, "5|C|3"},
        {"permutation lacking r", node(ETPERMUTATION, {num(5), nullptr}), {}, "Illegal Expression"},
    });
    // Created only after the first table, whose rows expect the subscript form "5|P|3". From here
    // on the same nodes draw as P(5, 3), where the comma and its space are one text call.
    PreferencesScope scope(MGreatestIntStyle::floorBrackets, MCombinatoricsStyle::functionNotation);
    checkRows({
        {"P(5, 3)", node(ETPERMUTATION, {num(5), num(3)}), {}, "P|(|5|, |3|)"},
        {"C(5, 3)", node(ETCOMBINATION, {num(5), num(3)}), {}, "C|(|5|, |3|)"},
    });
}

// Parentheses go around a negative number only where its own minus would be drawn in a line of
// text: they vanish when the minus is already shown by the parent and inside a stacked fraction. A
// multiple of pi counts as a number here, a term with x does not. With 3i in parentheses as second
// factor the multiplication sign is dropped too, since the parentheses already separate the
// factors.
TEST(MExpressionLayouts, NegativeAndImaginaryNumbersInParentheses)
{
    checkRows({
        {"-3 alone", num(-3), {NPPARENS}, "(|−|3|)"},
        {"-3 as a factor", product({num(2), num(-3)}), {NPPARENS}, "2| ⋅ |(|−|3|)"},
        {"-3 after a minus", num(-3), {NPPARENS}, "3", 1},
        {"-3 in a stacked fraction", quotient(num(1), num(-3)), {NPPARENS}, "1|−|3|<drawLine>"},
        {"-2 pi is a number", term("-2PI"), {NPPARENS}, "(|−|2|π|)"},
        {"-2x is not", term("-2x"), {NPPARENS}, "−|2|x"},
        {"-3 under 302", num(-3), {}, "−|3"},
        {"3i under 401", term("3i"), {IPPARENS}, "(|3|i|)"},
        {"3i as a factor under 401", product({num(2), term("3i")}), {IPPARENS}, "2|(|3|i|)"},
    });
}

// The size is stored without regard to the font, so whoever changes the font of a measured tree
// must call resetSizeData first. Until then both measuring and drawing report the old box, even at
// a larger pixel size.
TEST(MExpressionLayouts, SizeCacheKeepsTheFirstBox)
{
    ImageDrawing drawing;
    MExpression e = take(sum({var('x'), num(1)}));
    QFont font = twelvePoint();
    const MTextSize first = drawing.measure(e, font);
    QFont larger = font;
    larger.setPixelSize(480);
    EXPECT_EQ(drawing.measure(e, larger), first);
    CPoint point(0, -2000);
    // Drawing returns the stored box as well, not a size taken from the larger font.
    EXPECT_EQ(e.PDOutput(drawing.painter.get(), point, &larger, 0, 0, 0, 0, 0), first);
    e.resetSizeData();
    EXPECT_GT(drawing.measure(e, larger).height(), first.height());
}

// Checks where the parts of a fraction lie relative to the baseline. The denominator's box starts
// 52 above it and the numerator's box ends 106 above it, which gives the height top + 106 - 52 +
// bottom. The bar covers 68 to 78, leaving 16 below it and 28 above it.
TEST(MExpressionLayouts, StackedFractionAtTwelvePoints)
{
    ImageDrawing drawing;
    QFont font = twelvePoint();
    for (MExpression* tree :
         {quotient(num(3), num(4)), quotient(xPlusOne(), num(2)), quotient(num(1), xPlusOne())}) {
        MExpression e = take(tree);
        // These pointers lead into e and are good only while e lives. Both parts are measured in
        // the font of the whole fraction, as a stacked fraction does not shrink them.
        MExpression* numerator = e.children[0];
        MExpression* denominator = e.children[1];
        const MTextSize top = drawing.measure(*numerator, font);
        const MTextSize bottom = drawing.measure(*denominator, font);
        const MTextSize box = drawing.measureAndDraw(e, font);
        EXPECT_EQ(box.width(), std::max(top.width(), bottom.width()) + 40);
        EXPECT_EQ(box.height(), top.height() + 106 - 52 + bottom.height());
        EXPECT_EQ(box.descent(), bottom.height() - 52);
    }

    // The bar: its centre line 73 above the baseline, 10 thick, 40 longer than the wider part.
    SinkDrawing sink;
    QFont serif = builtInSerif();
    MExpression e = take(quotient(var('x'), var('y')));
    CPoint point(500, 1000);
    e.PDOutput(&sink.painter, point, &serif, 0, 0, 0, 0, 0);
    ASSERT_EQ(sink.sink.calls.last().name, QStringLiteral("drawLine"));
    // Refers into the list of calls, so it may be read only until the list is cleared for the next
    // drawing.
    const RecordingSink::Call& bar = sink.sink.calls.last();
    EXPECT_EQ(bar.points[0], QPointF(500, 1073));
    EXPECT_EQ(bar.points[1].y(), 1073);
    // PDOutput has moved point.x to the right edge of the fraction, so this says that the bar is
    // exactly as wide as the whole box.
    EXPECT_EQ(bar.points[1].x() - bar.points[0].x(), point.x - 500);
    EXPECT_EQ(bar.pen.width(), 10);

    // -x/2: the minus stands on the baseline before the bar, three quarters of a space (45) ahead of it.
    sink.sink.calls.clear();
    MExpression negative = take(quotient(term("-x"), num(2)));
    point = CPoint(500, 1000);
    negative.PDOutput(&sink.painter, point, &serif, 0, 0, 0, 0, 0);
    // An assertion that stops the test, because the lines below rely on the minus being the first
    // call and the bar the last.
    ASSERT_EQ(tokens(sink.sink).toStdString(), "−|x|2|<drawLine>");
    const RecordingSink::Call& minusSign = sink.sink.calls.first();
    // The recorded point is in the coordinates of the text call; its transform maps it back to
    // those of the page.
    EXPECT_EQ(minusSign.transform.map(minusSign.point), QPointF(500, 1000));
    sink.painter.setFont(minusSign.font);
    // Measured with the font that was recorded for the minus, since the layout may draw it in
    // another font than the one passed in.
    const int minusWidth = sink.painter.fontMetrics().horizontalAdvance(minusSign.text);
    EXPECT_EQ(sink.sink.calls.last().points[0], QPointF(500 + minusWidth + 45, 1073));
}

// The same gap checked on boxes with real font widths: -x/2 must be wider than x/2 by the minus in
// the symbol font plus three quarters of a space. Multiplying before dividing matters for the
// rounding: for a space of 62, 3 * 62 / 4 is 46, whereas 3 * (62 / 4) would be 45.
TEST(MExpressionLayouts, MinusBeforeTheBar)
{
    ImageDrawing drawing;
    QFont font = twelvePoint();
    const int space = drawing.spaceWidth(font);
    MExpression negative = take(quotient(term("-x"), num(2)));
    MExpression positive = take(quotient(var('x'), num(2)));
    const QFont symbols = getSymbolFont(&font, false);
    CPoint origin;
    // Called for the width it returns; the place where this minus lands does not matter.
    const long minusWidth = appendToPD(drawing.painter.get(), symbols, minus, origin, 1).width();
    EXPECT_EQ(drawing.measureAndDraw(negative, font).width(),
              drawing.measure(positive, font).width() + minusWidth + (3 * space) / 4);
}

// Pins down the extra room that brackets and neighbours add. The tests subtract or add the boxes
// of the parts, so they hold for whatever widths the installed font has.
TEST(MExpressionLayouts, WidthsOfBarsBracketsAndGaps)
{
    ImageDrawing drawing;
    QFont font = twelvePoint();
    MExpression x = take(var('x'));
    const MTextSize inner = drawing.measure(x, font);

    MExpression absolute = take(unary(ETABS, var('x')));
    const MTextSize bars = drawing.measureAndDraw(absolute, font);
    // With the bars 56 in from either edge, as the test of the bars below shows, 224 extra leaves
    // the inner width plus 112 between their centre lines.
    EXPECT_EQ(bars.width(), inner.width() + 224);
    EXPECT_EQ(bars.height(), inner.height() + 20);
    // Of the 20 units of extra height, 10 lie below the content and so the other 10 above it.
    EXPECT_EQ(bars.descent(), inner.descent() + 10);

    PreferencesScope scope(MGreatestIntStyle::floorBrackets, MCombinatoricsStyle::subscriptNotation);
    MExpression floor = take(unary(ETGREATESTINTEGER, var('x')));
    EXPECT_EQ(drawing.measureAndDraw(floor, font).width(), inner.width() + 204);

    // Half a space of the symbol font more after a fraction in a sum.
    const int symbolSpace = drawing.spaceWidth(getSymbolFont(&font, false));
    MExpression half = take(quotient(num(1), num(2)));
    MExpression one = take(num(1));
    MExpression halfPlusX = take(sum({quotient(num(1), num(2)), var('x')}));
    MExpression onePlusX = take(sum({num(1), var('x')}));
    // Taking the first term's width off each sum leaves the sign, its gaps and x, which are the
    // same on both sides. What remains is the extra gap after the fraction.
    EXPECT_EQ(drawing.measureAndDraw(halfPlusX, font).width() - drawing.measure(half, font).width(),
              drawing.measureAndDraw(onePlusX, font).width() - drawing.measure(one, font).width() +
                  symbolSpace / 2);

    // Half a space of the font before a logarithm.
    const int space = drawing.spaceWidth(font);
    MExpression log = take(node(ETLOG, {num(10), var('y')}));
    MExpression xLog = take(product({var('x'), node(ETLOG, {num(10), var('y')})}));
    // This gap comes from the space of the text font, not of the symbol font used for sums.
    EXPECT_EQ(drawing.measureAndDraw(xLog, font).width(),
              inner.width() + drawing.measure(log, font).width() + space / 2);

    // Three quarters of a space after a lone minus before a fraction.
    MExpression minusHalf = take(product({num(-1), quotient(num(1), num(2))}));
    CPoint origin;
    const long minusWidth =
        appendToPD(drawing.painter.get(), getSymbolFont(&font, false), minus, origin, 1).width();
    EXPECT_EQ(drawing.measureAndDraw(minusHalf, font).width(),
              minusWidth + (3 * space) / 4 + drawing.measure(half, font).width());
}

// Checks the two bars themselves, not just the box around them. Both run from the lower to the
// upper edge of the box, which is 10 beyond the content at either end.
TEST(MExpressionLayouts, BarsOfAnAbsoluteValue)
{
    SinkDrawing sink;
    QFont font = builtInSerif();
    MExpression e = take(unary(ETABS, var('x')));
    CPoint point(0, 0);
    const MTextSize box = e.PDOutput(&sink.painter, point, &font, 0, 0, 0, 0, 0);
    QList<RecordingSink::Call> lines;
    for (const RecordingSink::Call& call : sink.sink.calls) {
        if (call.name == QLatin1String("drawLine"))
            lines << call;
    }
    ASSERT_EQ(lines.size(), 2);
    for (const RecordingSink::Call& line : lines) {
        EXPECT_EQ(line.pen.width(), 12);
        // A square cap lengthens the line by half the pen width, 6 here, at each end, so another
        // cap style would change the visible height of the bars.
        EXPECT_EQ(line.pen.capStyle(), Qt::SquareCap);
        EXPECT_EQ(line.points[0].y(), -(box.descent() - 10) - 10);
        EXPECT_EQ(line.points[1].y(), box.ascent() - 10 + 10);
    }
    EXPECT_EQ(lines[0].points[0].x(), 56);
    EXPECT_EQ(lines[1].points[0].x(), box.width() - 56);
    // The point started at 0, so drawing must advance it by exactly the width of the returned box
    // for the next part to follow on.
    EXPECT_EQ(point.x, box.width());
}

TEST(MExpressionLayouts, ExponentsSitBelowTheTopOfTheirBase)
{
    // In the sink the texts arrive upside down (y flipped for upright text); map them back.
    auto baselineOf = [](const RecordingSink::Call& call) { return call.transform.map(call.point).y(); };
    SinkDrawing sink;
    QFont font = builtInSerif();
    MExpression e = take(power(var('x'), num(2)));
    CPoint point(0, 0);
    const MTextSize box = e.PDOutput(&sink.painter, point, &font, 0, 0, 0, 0, 0);
    ASSERT_EQ(sink.sink.calls.size(), 2);
    // x stands as tall as "+" of the symbol font (240); the 2 is in the symbol font at 160, descent 35,
    // and its box ends 149 below the top of x.
    EXPECT_EQ(baselineOf(sink.sink.calls[0]), 0);
    // The exponent's box ends at 240 - 149 = 91, and its baseline lies its descent of 35 higher,
    // at 126.
    EXPECT_EQ(baselineOf(sink.sink.calls[1]), 240 + 35 - 149);
    // The exponent's box is 195 high and starts at 91, so it reaches 286, which is 46 above the
    // top of x.
    EXPECT_EQ(box.ascent(), 240 + (195 - 149));
    EXPECT_EQ(sink.sink.calls[1].font.pixelSize(), 160);
}

// The room around a radicand is derived from the width of the radical sign with integer division.
// For a width of 120, e is 12 and k is 20, so the box grows by 24 + 120 + 20 = 164 in width and by
// 24 in height, all of it above the baseline because the descent stays the same.
TEST(MExpressionLayouts, RootIndexSitsOnTheKnee)
{
    ImageDrawing drawing;
    QFont font = twelvePoint();
    QFont superscript = getSuperscriptFont(&font);
    MExpression x = take(var('x'));
    const MTextSize radicand = drawing.measure(x, font);
    const int rw = getRadicalWidth(drawing.painter.get(), &font);
    const int e = rw / 10;
    const int k = rw / 6;

    MExpression square = take(node(ETROOT, {num(2), var('x')}));
    const MTextSize squareBox = drawing.measureAndDraw(square, font);
    EXPECT_EQ(squareBox.width(), radicand.width() + 2 * e + rw + k);
    EXPECT_EQ(squareBox.height(), radicand.height() + 2 * e);
    EXPECT_EQ(squareBox.descent(), radicand.descent());

    MExpression cube = take(node(ETROOT, {num(3), var('x')}));
    // A one-digit index fits into the room the sign already has, so it changes neither width nor
    // height.
    EXPECT_EQ(drawing.measureAndDraw(cube, font), squareBox);

    // An index wider than three quarters of the radical width pushes the sign right by the excess.
    MExpression wideIndex = take(num(123456));
    const long indexWidth = drawing.measure(wideIndex, superscript).width();
    // Without an index above the limit the last check would prove nothing. For a sign of width 120
    // the limit is 90, and an index 100 wide would push the sign 10 to the right.
    ASSERT_GT(indexWidth, (15 * rw) / 20);
    MExpression wide = take(node(ETROOT, {num(123456), var('x')}));
    EXPECT_EQ(drawing.measureAndDraw(wide, font).width(), squareBox.width() + indexWidth - (15 * rw) / 20);
}

// Matrix and vector nodes hold their content apart from the child list, so here a bare node of
// either kind stands for missing content.
TEST(MExpressionLayouts, MissingChildrenOfLeafKinds)
{
    checkRows({
        {"matrix node without its matrix", node(ETMATRIX, {}), {}, "Illegal Expression"},
        {"vector node without its vector", node(ETVECTOR2D, {}), {}, "Illegal Expression"},
    });
    MExpression vectorNode(MExpVector2D(MExpression(1L), MExpression(2L)));
    EXPECT_EQ(drawnTokens(vectorNode).toStdString(), "<drawPolyline>|1|, |2|<drawPolyline>")
        << "the components between angle brackets";
}

} // namespace

namespace {

using namespace draw;

// Each level wraps the tree built so far.
struct Chain
{
    // Shown by SCOPED_TRACE when a chain fails.
    const char* name;
    // Takes over inner and returns a new root that owns it. A plain function pointer is enough
    // because none of the lambdas captures anything.
    MExpression* (*wrap)(MExpression* inner);
};

// Each entry deepens the tree through one child position, so a kind with two places to nest, such
// as a power or a root, has an entry for each. A new node kind needs its own entry to be covered
// by the depth test.
const Chain kChains[] = {
    {"sums",
     [](MExpression* e) {
         return sum({e, num(1)});
     }},
    {"products",
     [](MExpression* e) {
         return product({num(-1), e});
     }},
    {"numerators", [](MExpression* e) { return quotient(e, num(2)); }},
    {"denominators", [](MExpression* e) { return quotient(num(1), e); }},
    {"bases", [](MExpression* e) { return power(e, num(2)); }},
    {"exponents", [](MExpression* e) { return power(var('x'), e); }},
    {"absolute values", [](MExpression* e) { return unary(ETABS, e); }},
    {"radicands",
     [](MExpression* e) {
         return node(ETROOT, {num(2), e});
     }},
    {"root indexes",
     [](MExpression* e) {
         return node(ETROOT, {e, var('x')});
     }},
    {"logarithms",
     [](MExpression* e) {
         return node(ETLOG, {num(10), e});
     }},
    {"log bases",
     [](MExpression* e) {
         return node(ETLOG, {e, var('x')});
     }},
    {"sines", [](MExpression* e) { return unary(ETSIN, e); }},
    {"arctangents", [](MExpression* e) { return unary(ETATAN, e); }},
    {"limits",
     [](MExpression* e) {
         return node(ETLIMIT, {var('x'), num(0), e});
     }},
    {"compositions",
     [](MExpression* e) {
         return node(ETCOMPOSE, {var('f'), e});
     }},
    {"Lagrange derivatives",
     [](MExpression* e) {
         return node(ETLAGRANGE, {num(1), e});
     }},
    {"Leibniz derivatives",
     [](MExpression* e) {
         return node(ETLEIBNIZ, {num(2), e, var('x')});
     }},
    {"greatest integers", [](MExpression* e) { return unary(ETGREATESTINTEGER, e); }},
    {"factorials", [](MExpression* e) { return unary(ETFACTORIAL, e); }},
    {"permutations",
     [](MExpression* e) {
         return node(ETPERMUTATION, {e, num(2)});
     }},
    {"unknown kinds", [](MExpression* e) { return node(77, {e}); }},
};

// Checks that layouts which call themselves for their children still return a usable box at this
// depth. The exact size is left open, as it depends on the kind of nesting.
TEST(MExpressionLayouts, TreesAtTheRecordNestingBoundHaveADefinedDrawing)
{
    for (const Chain& chain : kChains) {
        SCOPED_TRACE(chain.name);
        MExpression* tree = var('x');
        // Wraps 255 times around the initial x, which makes 256 levels.
        for (int depth = 1; depth < 256; ++depth)
            tree = chain.wrap(tree);
        MExpression e = take(tree);
        ImageDrawing drawing(64);
        QFont font = twelvePoint();
        const MTextSize box = drawing.measureAndDraw(e, font);
        EXPECT_GT(box.width(), 0);
        EXPECT_GE(box.height(), 0);
    }
}

} // namespace
