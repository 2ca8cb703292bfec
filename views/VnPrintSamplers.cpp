/*
 * Draws test pages that show text, mathematical objects and graphs next to their measured sizes,
 * so that layout can be checked by eye. Each page function prints a head, gets back the point for
 * the first sample, and passes that point by reference through the print helpers, which move it
 * down the page after each sample. A helper measures the sample first, then draws a box of that
 * size, the sample and a line with its numbers. vnSamplerPages pairs every page function with a
 * title for callers to choose from.
 */
#include "views/VnPrintSamplers.h"

#include "core/CPoint.h"
#include "core/CString.h"
#include "document/shell/MProgramInfo.h"
#include "math/engine/MExpression.h"
#include "math/engine/MNumber.h"
#include "math/engine/MTerm.h"
#include "math/objects/MApproximation.h"
#include "math/objects/MCompoundInequality.h"
#include "math/objects/MEquation.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MInequality.h"
#include "math/objects/MOrderedNTuple.h"
#include "math/objects/MOrderedPair.h"
#include "math/typeset/MMathObject.h"
#include "math/typeset/MTypesetFonts.h"
#include "math/typeset/MTypesetText.h"
#include "output/MTextSize.h"
#include "ridoreva/graphs/MGraph.h"
#include "ridoreva/graphs/MGraphFunction.h"
#include "ridoreva/graphs/MGraphPoint.h"
#include "ridoreva/graphs/MInterval.h"
#include "ridoreva/graphs/MLineGraph.h"
#include "ridoreva/graphs/MLinearEquation.h"
#include "ridoreva/graphs/MVerticalLine.h"

#include <QFont>

namespace {

constexpr unsigned sizeBoxColour = 0xFF9696FF;
constexpr int simplifyConstantForm = 605;
constexpr int simplifyMinimize = 604;

// Writes width, height and descent at x 360, left of the sample column at 3500, on the y the
// caller gives.
void sizeLine(VnPainter* painter, MTextSize const& size, int y)
{
    CPoint at(360, y);
    const QString line = QString::asprintf("W:%4li  H:%3li  D:%3li", size.width(), size.height(), size.descent());
    appendToPD(painter, *setBaseFont(), line, at, 0);
}

// Parses each text into an expression of its own and prints them one below the other. With
// simplify false the expression is laid out as parsed, otherwise it goes through printExpression,
// which changes it first.
void printParsed(VnPainter* painter, std::initializer_list<char const*> texts, CPoint& point, bool simplify)
{
    for (char const* text : texts) {
        MExpression expression(text);
        if (simplify)
            printExpression(painter, expression, point);
        else
            printWithSize(painter, expression, point);
    }
}

// A page whose samples need figures or graphs that this program does not have yet.
void printNotBuilt(VnPainter* painter, QString const& name, QString const& classes)
{
    // Uses the same head as the working pages, so the page still prints and says which classes it
    // is waiting for.
    CPoint point = printPageHead(painter, name);
    printTextBaseFont(painter, CString(QStringLiteral("Not built yet: ") + classes), point);
}

} // namespace

QString printPageTitle(QString const& name)
{
    // Both markers are filled in one arg call, so a percent sign in the platform's name is not
    // taken for a marker, and the page name is added afterwards for the same reason. The version
    // is that of the Qt headers used to build the program.
    return QStringLiteral("Qt %1 (%2) - ").arg(QStringLiteral(QT_VERSION_STR), MProgramInfo::platform()) + name
           + QStringLiteral(" Print Test");
}

// Prints the title at y -720 and returns the start of the samples, 900 units lower at -1620. Page
// y is negative below the top edge, so going down means subtracting.
CPoint printPageHead(VnPainter* painter, QString const& name)
{
    CPoint point(0, -720);
    appendToPD(painter, *setBaseFont(), printPageTitle(name), point, 0);
    return CPoint(0, -720 - 900);
}

// Prints one object in the sample column and moves point to the start of the next one. On entry
// point.y is the top of the sample, not its baseline.
void printWithSize(VnPainter* painter, MPrintable& object, CPoint& point)
{
    // Kept because point is handed to PDOutput and then overwritten; every later position is
    // worked out from start.
    const CPoint start = point;
    // The call with 1 gives the size, and the call with 0 further down draws the object where that
    // size puts it.
    const MTextSize size = object.PDOutput(painter, point, 1);
    // The ascent is taken off to get from the top to the baseline. From a top of -1620, an ascent
    // of 200 gives a baseline of -1820.
    point = CPoint(3500, start.y - static_cast<int>(size.ascent()));
    // The box is drawn before the object, so the object stays readable on top of it.
    drawBoundingBox(*painter, point, size, sizeBoxColour);
    CPoint at = point;
    object.PDOutput(painter, at, 0);
    sizeLine(painter, size, start.y - static_cast<int>(size.ascent()));
    // The next top depends on the measured height plus a gap of 360: from -1620, a height of 280
    // leads to -2260. Tall objects such as graphs therefore do not run into the next sample.
    point = CPoint(start.x, start.y - static_cast<int>(size.height()) - 360);
}

// The counterpart of printWithSize for plain text in a given font. It uses start.y as it stands,
// without taking off the ascent, and moves down a fixed 700 units whatever the size, so it suits
// single lines of ordinary text.
void printText(VnPainter* painter, QFont& font, QString text, CPoint& point)
{
    const CPoint start = point;
    CPoint at(3500, start.y);
    const MTextSize size = appendToPD(painter, font, text, at, 1);
    drawBoundingBox(*painter, at, size, sizeBoxColour);
    appendToPD(painter, font, text, at, 0);
    sizeLine(painter, size, start.y);
    point = CPoint(start.x, start.y - 700);
}

void printTextBaseFont(VnPainter* painter, CString text, CPoint& point)
{
    printText(painter, *setBaseFont(), QString(text), point);
}

void printTextVarFont(VnPainter* painter, CString text, CPoint& point)
{
    // A local copy, because printText takes the font by non-const reference. It is derived from
    // the base font, so a change of the base font shows on this page too.
    QFont font = getVariableFont(setBaseFont());
    printText(painter, font, QString(text), point);
}

void printTextSymbolFont(VnPainter* painter, QString text, CPoint& point)
{
    // Derived from the base font and held in a local for the same reason as in printTextVarFont.
    QFont font = getSymbolFont(setBaseFont(), false);
    printText(painter, font, text, point);
}

// Simplifies the caller's expression in place and then prints it, so the box and the numbers
// belong to the simplified form. Output options have to be set on the expression before this call.
void printExpression(VnPainter* painter, MExpression& expression, CPoint& point)
{
    expression.simplifyExpression(simplifyConstantForm, nullptr, 0);
    printWithSize(painter, expression, point);
}

void printEquation(VnPainter* painter, MEquation& equation, CPoint& point)
{
    // Simplified before it is wrapped, so the wrapper is built from the final form. The wrapper is
    // needed because printWithSize takes an MPrintable.
    equation.simplify(simplifyConstantForm, nullptr);
    MMathObject object(equation);
    printWithSize(painter, object, point);
}

void printInequality(VnPainter* painter, MInequality& inequality, CPoint& point)
{
    // The same order as in printEquation: simplify, wrap, print.
    inequality.simplify(simplifyConstantForm, nullptr);
    MMathObject object(inequality);
    printWithSize(painter, object, point);
}

void baseFontPrintTest(VnPainter* painter)
{
    // The font name in this title is fixed text, while the samples use whatever setBaseFont
    // returns; the two have to be kept in step by hand.
    CPoint point = printPageHead(painter, QStringLiteral("Base Font (Times New Roman)"));
    // The last sample is a single space: it leaves no mark of its own, so its box and its numbers
    // are the only evidence of its width.
    for (char const* text : {"abcdefg", "hijklmn", "opqrstu", "vwxyz", "ABCDEFGH", "0123456789", "(", ")", " "})
        printTextBaseFont(painter, CString(text), point);
}

void symbolFontPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Symbol Font"));
    const QString space = QStringLiteral(" ");
    // The first three lines are ordinary digits and signs in the symbol font. The rest take
    // symbols by number from getChar, some of them joined with spaces to show several on one line.
    const QStringList lines = {
        QStringLiteral("0123456789"),
        QStringLiteral("-125"),
        QStringLiteral("3 + 4 = 7.5"),
        getChar(52),
        getChar(80),
        getChar(15) + space + getChar(3) + space + getChar(13) + space + getChar(4) + space + getChar(14),
        getChar(78) + space + getChar(49),
        getChar(74) + space + getChar(75),
        getChar(79),
    };
    for (QString const& line : lines)
        printTextSymbolFont(painter, line, point);
}

void varFontPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Variable Font"));
    // Single letters come before runs of letters, so the box of one letter can be compared with
    // that of letters set side by side.
    for (char const* text : {"x", "y", "f", "j", "abc", "fix"})
        printTextVarFont(painter, CString(text), point);
}

void numberPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("MNumber"));
    // The samples are named objects in an array and the loop takes them by reference, because
    // printWithSize needs an object it may modify and would not accept a temporary.
    MNumber samples[] = {MNumber(125, 0), MNumber(-37, 0), MNumber(3.1415926, 1), MNumber(1, 1),
                         MNumber(0, 1)};
    for (MNumber& number : samples)
        printWithSize(painter, number, point);
}

void termPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("MTerm"));
    // These three are printed as parsed, without any simplifying.
    for (char const* text : {"-3x", "y", "infinity"}) {
        MTerm term(text);
        printWithSize(painter, term, point);
    }
    // These are simplified first, so the printed term can differ from the text given here. The
    // long one is full of letters with tails, which gives a wide box with a descent that is easy
    // to check.
    for (char const* text : {"xxyyx", "WMWMWm", "pqgjypqgjypqgjyPQGJYPQGJYpqgjypqgjyPQGJYPQGJYpq", "-4i", "1x",
                             "0123456789ab"}) {
        MTerm term(text);
        term.simplify(simplifyMinimize);
        printWithSize(painter, term, point);
    }
}

void expressionPrintTestBasic(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Basic MExpression"));
    // Despite its name the value is 500; it is built from a number and not from text, and is
    // printed without simplifying.
    MExpression five(500L);
    printWithSize(painter, five, point);
    printParsed(painter, {"3xxy", "2x + 5", "7 - 3y"}, point, true);
    // Prints the same product three times: once with its default output, as 0 skips the option,
    // and once with each of the two options. A new product is parsed each time, so no option
    // carries over to the next round.
    for (int sign : {0, 202, 203}) {
        MExpression product("(3x^2)(4xy)");
        if (sign)
            product.setOutputOption(sign, 0);
        printExpression(painter, product, point);
    }
    printParsed(painter, {"x/500"}, point, true);
    MExpression quotient("(x + 1)/(x - 1)");
    // Set before printExpression, because that call simplifies, measures and draws in one go.
    quotient.setOutputOption(102, 0);
    printExpression(painter, quotient, point);
    // Powers of sums, products, fractions and powers, up to five nested squares, which test how
    // the heights of raised parts add up.
    printParsed(painter,
                {"x^a + y^b", "(x + 1)^2 z^2", "(x + 1)(x - 2)", "((x + 1)(x - 2))^2", "((((x^2)^2)^2)^2)^2",
                 "(x/y)^2", "(2/3)^n"},
                point, true);
}

void expressionPrintTestFunctions1(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Functions 1 MExpression"));
    // Square root, root, absolute value and logarithm each appear with a simple argument, with a
    // fraction inside and nested in themselves, so signs that must grow with their content are
    // seen at several heights.
    printParsed(painter,
                {"sqrt(4x^2)", "sqrt(x + 1/2)", "sqrt(sqrt(x))", "root(3, 8x^3)", "root(3, x + 1/2)",
                 "root(3, root(3, x))", "2 + root(n + 1, x)", "abs(-3x)", "abs(x + 1/2)", "abs(abs(x))",
                 "log(10i x)", "ln(5000)", "log(2, 8x)", "log(3, x + 1/2)", "log(2, log(2, x))",
                 "1 + log(b + 1, x)"},
                point, true);
}

void expressionPrintTestFunctions2(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Functions 2 MExpression"));
    // The second six are the inverses of the first six, in the same order and with the same
    // arguments, so each pair can be compared.
    printParsed(painter,
                {"sin(x)", "cos(theta)", "tan(pi)", "sec(x/2)", "csc(180 - x)", "cot(y)", "asin(x)", "acos(theta)",
                 "atan(pi)", "asec(x/2)", "acsc(180 - x)", "acot(y)"},
                point, true);
}

void expressionPrintTestFunctions3(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Functions 3 MExpression"));
    printParsed(painter, {"int(x + 1)", "int(x + 1)", "int(int(x) + 1)"}, point, true);
    // A plain text line after the samples; it takes its place from the point that printParsed has
    // moved down.
    printTextBaseFont(painter, CString("Not built yet: limit, compose, derivativeLagrange, derivativeLeibniz"),
                      point);
}

void expressionPrintTestSubscripts(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Subscripts"));
    // Printed as parsed, so the boxes show the layout of exactly what is written here. The escaped
    // quotes are part of the expression's own syntax and reach the parser.
    printParsed(painter,
                {"x_1 + x_2 + x_3", "a_n - b_k/c_m", "v_\"final\"/v_\"initial\"", "x_[n + 1]/x_[n - 1]",
                 "log(pi_[2], omega_0)^2"},
                point, false);
}

void expressionPrintTestMatrices(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Matrices"));
    // The entries of the third matrix differ in height and width, which shows how rows and columns
    // adapt; the last sample puts matrices inside a larger expression.
    printParsed(painter,
                {"[[1, 2], [3, 4]]", "det([[a, b], [c, d]])", "[[x^2, 1/2, 3], [sqrt(x), -3, y_1], [0, 1, 2]]",
                 "2[[1, 0], [0, 1]] + [[x], [y]]"},
                point, false);
}

void expressionPrintTestSums(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Summations"));
    // The third sample puts a sum after other terms, so its alignment with ordinary text on the
    // same line can be checked.
    printParsed(painter,
                {"[sum from [n = 1] to [10] of [2n + 1]]", "[sum from [k = 0] to [n] of [k^2/2]]",
                 "3 + [sum from [i = 1] to [5] of [i]]"},
                point, false);
}

void expressionPrintTestIntegrals(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Integrals"));
    // Covers an integral without limits, with limits, with its variable named, and in the
    // bracketed notation, each printed as parsed.
    printParsed(painter,
                {"integral(x^2)", "integral(x^2, 0, 1)", "integral(t + 1, t, a, b^2)",
                 "[integral of [x] from [[x = 0]] to [[1]]]"},
                point, false);
}

void expressionPrintTestEvaluations(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Evaluations"));
    // The samples use one value, two values and the bracketed notation; the last has a fraction as
    // its value.
    printParsed(painter,
                {"eval(x^2, 3)", "eval(x^2 + 1, 1, 3)", "[eval [x^3] from [[x = a]] to [[x = b]]]",
                 "eval(x, 1/2)"},
                point, false);
}

void equationsPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Equations"));
    // Each text is parsed into an equation of its own, and printEquation simplifies it, so the
    // printed line may differ from the text.
    for (char const* text : {"5x = -20", "(x + 1)/x^2 = 3", "x = (-b + sqrt(b^2 - 4ac))/(2a)", "e^(i pi) + 1 = 0",
                             "c^2 = a^2 + b^2 - 2ab cos(C)", "sin(A)/a = sin(B)/b"}) {
        MEquation equation(text);
        printEquation(painter, equation, point);
    }
}

void inequalityPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Inequalities"));
    // Covers the signs >, >=, <, <= and <>, and ends with fractions on both sides.
    for (char const* text : {"x > 5", "2x >= -3", "y < x + 1", "3 <= 4y", "x <> 2", "x/2 < 3/4"}) {
        MInequality inequality(text);
        printInequality(painter, inequality, point);
    }
}

void fancyTextPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Fancy Text"));
    struct Run
    {
        char const* text;
        unsigned flags;
        int size;
        char const* family;
        unsigned colour;
    };
    // The first eight texts name their own format, so each printed line can be checked against
    // itself. As the rows show, flags add up from 1 bold, 2 italic, 4 underline and 8 overline, so
    // 6 is italic-underline. Colours hold red in the lowest byte: 0x0000FF is red and 0xFF0000 is
    // blue. The last three rows set an overline over letters of different shapes.
    const Run runs[] = {
        {"Times New Roman, 12pt, black", 0, 12, "Times New Roman", 0},
        {"Times New Roman, 12pt, black, bold-italic", 3, 12, "Times New Roman", 0},
        {"Times New Roman, 14pt, red", 0, 14, "Times New Roman", 0x0000FF},
        {"Arial, 12pt, blue, bold", 1, 12, "Arial", 0xFF0000},
        {"Arial, 16pt, green, italic-underline", 6, 16, "Arial", 0x00FF00},
        {"Symbol, 6pt, black, bold-italic-underline", 7, 6, "Symbol", 0},
        {"Times New Roman, 10pt, black, overline", 8, 10, "Times New Roman", 0},
        {"Times New Roman, 24pt, black, overline", 8, 24, "Times New Roman", 0},
        {"AB", 8, 12, "Times New Roman", 0},
        {"PQ", 8, 12, "Times New Roman", 0},
        {"Aj", 8, 12, "Times New Roman", 0},
    };
    for (Run const& run : runs) {
        MMathObject object(MFancyText(CString(run.text), run.flags, run.size, CString(run.family), run.colour));
        printWithSize(painter, object, point);
    }
}

void simpleMathObjectsPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Simple MMathObjects"));
    // Each kind of object is wrapped in an MMathObject, which gives printWithSize a single type to
    // measure and draw.
    MMathObject approximation(MApproximation("x ~= 3.14"));
    printWithSize(painter, approximation, point);
    MMathObject pair(MOrderedPair(MExpression("8"), MExpression("-10")));
    printWithSize(painter, pair, point);
    MMathObject triple(MOrderedNTuple(MExpression("2x"), MExpression("3y"), MExpression("4z")));
    printWithSize(painter, triple, point);
    // The colour has red in its lowest byte, as in fancyTextPrintTest: 0x13458B is red 139, green
    // 69 and blue 19, a brown.
    MMathObject run(MFancyText(CString("Times New Roman, 14pt, brown"), 0, 14, CString("Times New Roman"), 0x13458B));
    printWithSize(painter, run, point);
    MMathObject text(CString("A line of plain text"));
    printWithSize(painter, text, point);
}

void graphPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("MGraph"));
    auto* curves = new MGraph(-10, 10, -10, 10, 2, 2);
    // Features are added before the graph is wrapped and printed, so that they are there when it
    // is measured and drawn.
    curves->addFeature(MGraphFunction(MExpression("x^2/2 - 3"), 0x0000FF, 25, 10, 90));
    // The value under the cube root is negative between -3 and 3, at x = 0 it is -9, so this curve
    // also covers roots of negative numbers.
    curves->addFeature(MGraphFunction(MExpression("root(3, x^2 - 9)"), 0xFF0000, 10, 20, 90));
    curves->addFeature(MVerticalLine(-6, 0x00AA00, 25, 10, 90));
    auto* shaded = new MGraph(0, 10, 0, 6, 1.5, 1.5);
    shaded->addFeature(MGraphFunction(MExpression("2sin(65x) + 2"), 0x0000FF, 20, 10, 70));
    shaded->addFeature(MGraphFunction(MExpression("cos(160x) + 3"), 0x0505F0, 20, 20, 40));
    auto* wide = new MGraph(-10, 10, -10, 0, 3, 5);
    wide->addFeature(MGraphFunction(MExpression("e^x - 7"), 0x00FF00, 35, 10, 90));
    wide->addFeature(MLinearEquation(MExpression("-1/2"), MExpression(-3)));
    wide->addFeature(MGraphPoint(MOrderedPair(MExpression(7), MExpression(-8)), 0x969696, 60, 10));
    for (MGraph* graph : {curves, shaded, wide}) {
        MMathObject object(graph);
        printWithSize(painter, object, point);
    }
}

void lineGraphPrintTest(VnPainter* painter)
{
    CPoint point = printPageHead(painter, QStringLiteral("Line Graph"));
    const double infinity = MInterval::infinity;
    struct Sample
    {
        int from;
        int to;
        double inches;
        // When false, no interval is added and the line is printed bare; the interval in that row
        // is a mere placeholder.
        bool withInterval;
        MInterval interval;
    } samples[] = {
        {0, 10, 4, true, MInterval(1, 1, 6, 0)},
        {-10, 10, 5, true, MInterval(1, -infinity, 6, 0)},
        {-10, 0, 3, true, MInterval(1, -8.5, infinity, 0)},
        {-10, 0, 3, false, MInterval()},
        {-5, 5, 3, true, MInterval(1, -infinity, infinity, 0)},
    };
    for (const Sample& sample : samples) {
        auto* line = new MLineGraph(sample.from, sample.to, sample.inches);
        if (sample.withInterval)
            line->addInterval(sample.interval);
        MMathObject object(line);
        printWithSize(painter, object, point);
    }
    // The page ends with a chained inequality of three expressions, placed below the last line
    // graph by the same moving point.
    MMathObject chained(MCompoundInequality(MExpression("10"), 60, MExpression("x"), 40, MExpression("sqrt(400)")));
    printWithSize(painter, chained, point);
}

void shapePrintTest(VnPainter* painter)
{
    printNotBuilt(painter, QStringLiteral("Shape"), QStringLiteral("MTriangle, MSpiral, MRidorevaGraph, MCone"));
}

void shape2PrintTest(VnPainter* painter)
{
    printNotBuilt(painter, QStringLiteral("Shape 2"),
                  QStringLiteral("MArc, MPolygon diagonals, MSquare, MTriangularPrismEx, MTableHelper shape"));
}

void verticalListPrintTest(VnPainter* painter)
{
    printNotBuilt(painter, QStringLiteral("Vertical List"), QStringLiteral("MVerticalList surrounds"));
}

void geoGraphPrintTest(VnPainter* painter)
{
    printNotBuilt(painter, QStringLiteral("Geo Graphs"), QStringLiteral("MRidorevaGraph"));
}

QList<VnSamplerPage> const& vnSamplerPages()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A new page function needs a row here to be found. The titles are those of the list
    // and need not match the heads printed on the pages: "MNumber size check" prints a page headed
    // MNumber.
    static const QList<VnSamplerPage> pages = {
        {QStringLiteral("Base font sampler"), baseFontPrintTest},
        {QStringLiteral("Symbol font sampler"), symbolFontPrintTest},
        {QStringLiteral("Variable font sampler"), varFontPrintTest},
        {QStringLiteral("MNumber size check"), numberPrintTest},
        {QStringLiteral("MTerm size check"), termPrintTest},
        {QStringLiteral("MExpression basic size check"), expressionPrintTestBasic},
        {QStringLiteral("MExpression functions 1 check"), expressionPrintTestFunctions1},
        {QStringLiteral("MExpression functions 2 check"), expressionPrintTestFunctions2},
        {QStringLiteral("MExpression functions 3 check"), expressionPrintTestFunctions3},
        {QStringLiteral("MExpression subscripts"), expressionPrintTestSubscripts},
        {QStringLiteral("MExpression: MMatrix"), expressionPrintTestMatrices},
        {QStringLiteral("MExpression: MSummation"), expressionPrintTestSums},
        {QStringLiteral("MExpression: MIntegral"), expressionPrintTestIntegrals},
        {QStringLiteral("MExpression: MEvaluation"), expressionPrintTestEvaluations},
        {QStringLiteral("MEquation size check"), equationsPrintTest},
        {QStringLiteral("MInequality size check"), inequalityPrintTest},
        {QStringLiteral("MFancyText size check"), fancyTextPrintTest},
        {QStringLiteral("Simple MMathObjects"), simpleMathObjectsPrintTest},
        {QStringLiteral("MGraph"), graphPrintTest},
        {QStringLiteral("Line graph & compound ineq"), lineGraphPrintTest},
        {QStringLiteral("MShape size check"), shapePrintTest},
        {QStringLiteral("MShape 2 size check"), shape2PrintTest},
        {QStringLiteral("MVerticalList size check"), verticalListPrintTest},
        {QStringLiteral("Geo Graphs check"), geoGraphPrintTest},
    };
    return pages;
}
