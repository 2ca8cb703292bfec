// Typed math as a teacher types it in the question editor: every template of the editor's insert menus is
// read by the math-list text reader with the program's notation writers and figures, and typeset.
#include "problemkit/MNotationWriters.h"

#include "NotationWritersFixture.h"

#include "TestSupport.h"
#include "math/objects/MFancyText.h"
#include "math/objects/MVerticalList.h"
#include "math/typeset/MMathList.h"
#include "math/typeset/MMathObject.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MShape.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QDir>
#include <QtGui/QImage>
#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// One letter a type: T text, F figure, E expression, = equation, < inequality, << compound inequality,
// ~ approximation, P ordered pair, N ordered tuple; anything else (an error-styled run) is "?".
std::string typeLetters(const MMathList& list)
{
    std::string out;
    for (int i = 0; i < list.count(); ++i) {
        if (!out.empty())
            out += ' ';
        switch (list[i]->getType()) {
        case MMathObject::textType: out += "T"; break;
        case MMathObject::shapeType: out += "F"; break;
        case MMathObject::expressionType: out += "E"; break;
        case MMathObject::equationType: out += "="; break;
        case MMathObject::inequalityType: out += "<"; break;
        case MMathObject::compoundInequalityType: out += "<<"; break;
        case MMathObject::approximationType: out += "~"; break;
        case MMathObject::orderedPairType: out += "P"; break;
        case MMathObject::orderedNTupleType: out += "N"; break;
        default: out += "?"; break;
        }
    }
    return out;
}

MMathList typeset(const char* text)
{
    MMathList list;
    list.parseString(text, 8640, nullptr);
    return list;
}

int darkPixels(const QImage& image)
{
    int dark = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 && qAlpha(image.pixel(x, y)) > 0 ? 1 : 0;
    return dark;
}

QString insertMathArtefactFolder()
{
    const QString folder = vnArtefactFolder(QStringLiteral("insert-math"));
    return folder;
}

MShape* onlyFigure(const MMathList& list)
{
    return list.count() == 1 ? dynamic_cast<MShape*>(list[0]->getFigure()) : nullptr;
}

// Every item of the editor's insert menus, by its value: the text it inserts, the objects it becomes, the
// debug print of the list and the edit text the list writes back.
struct TemplateRow
{
    int item;
    const char* name;
    const char* text;
    const char* types;
    const char* printed;
    const char* edit;
};

const TemplateRow templateRows[] = {
    {0, "Division", "\u00f7", "T", "\u00f7", "\u00f7"},
    {1, "Multiplication x", "\u00d7", "T", "\u00d7", "\u00d7"},
    {2, "Multiplication dot", "\u00b7", "T", "\u00b7", "\u00b7"},
    {3, "Degrees", "\u00b0", "T", "\u00b0", "\u00b0"},
    {4, "Cents", "\u00a2", "T", "\u00a2", "\u00a2"},
    {5, "Approximately equal", "\u2248", "T", "\u2248", "\u2248"},
    {75, "Plus or minus", "\u00b1", "T", "\u00b1", "\u00b1"},
    {76, "Right Arrow", "\u2192", "T", "\u2192", "\u2192"},
    {77, "Left Arrow", "\u2190", "T", "\u2190", "\u2190"},
    {78, "Up Arrow", "\u2191", "T", "\u2191", "\u2191"},
    {79, "Down Arrow", "\u2193", "T", "\u2193", "\u2193"},
    {6, "Congruent to", "A [is congruent to] B", "T F T", "A (Shape) B", "A  B"},
    {7, "Line", "[line LN]", "F", "(Shape)", "[line LN]"},
    {8, "Ray", "[ray RY]", "F", "(Shape)", "[ray RY]"},
    {9, "Segment", "[segment SM]", "F", "(Shape)", "[segment SM]"},
    {10, "Arc", "[arc AR]", "F", "(Shape)", "[arc AR]"},
    {11, "Angle", "[angle AN]", "F", "(Shape)", "[angle AN]"},
    {12, "Triangle", "[triangle TRN]", "F", "(Shape)", "[triangle TRN]"},
    {13, "Circle", "[circle C]", "F", "(Shape)", "[circle C]"},
    {14, "Measure of segment", "[measure of segment SM]", "F", "(Shape)", "[measure of segment SM]"},
    {15, "Measure of arc", "[measure of arc AR]", "F", "(Shape)", "[measure of arc AR]"},
    {16, "Measure of angle", "[measure of angle AN]", "F", "(Shape)", "[measure of angle AN]"},
    {53, "Parallel", "[line A] || [line B]", "F T F", "(Shape) || (Shape)", "[line A] || [line B]"},
    {54, "Perpendicular", "[line A] \u22a5 [line B]", "F T F", "(Shape) \u22a5 (Shape)", "[line A] \u22a5 [line B]"},
    {17, "Equation", "[y = x + 1]", "=", "y = x + 1", "[y = x + 1]"},
    {18, "Inequality", "[x >= 2]", "<", "x >= 2", "[x >= 2]"},
    {51, "Approximation", "[x ~= 5]", "~", "x ~= 5", "[x ~= 5]"},
    {52, "Not equal", "[x <> y]", "<", "x <> y", "[x <> y]"},
    {19, "Compound inequality", "[1 < x and x <= 3]", "<<", "1 < x <= 3", "[1 < x <= 3]"},
    {50, "Piecewise function", "[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]", "F", "(Shape)", "[piecewise function [ x + 1 ] if [x < 0], [ xx ] if [x >= 0]]"},
    {20, "Absolute value", "[abs( x )]", "E", "|x|", "[ abs(x) ]"},
    {21, "Floor", "[int( x )]", "E", "int(x)", "[ int(x) ]"},
    {22, "Summation", "[[sum from [ n = 1 ] to [ 6 ] of [ x ]]]", "E", "sum from [n = 1] to [ 6 ] of [ x ]", "[ [sum from [n = 1] to [ 6 ] of [ x ]] ]"},
    {23, "Function", "[eval( f, x )]", "E", "eval [ f ] at [[ x ]]", "[ eval(f, x) ]"},
    {24, "Function evaluation", "[eval( x, 1, 2 )]", "E", "eval [ x ] from [[ 1 ]] to [[ 2 ]]", "[ eval(x, 1, 2) ]"},
    {55, "Function addition", "[eval( f + g, x )]", "E", "eval [ f + g ] at [[ x ]]", "[ eval(f + g, x) ]"},
    {56, "Function subtraction", "[eval( f - g, x )]", "E", "eval [ f - g ] at [[ x ]]", "[ eval(f - g, x) ]"},
    {57, "Function division", "[eval( f/g, x )]", "E", "eval [ f / g ] at [[ x ]]", "[ eval(f / g, x) ]"},
    {58, "Function multiplication", "[eval( f*g, x )]", "E", "eval [ f * g ] at [[ x ]]", "[ eval(f * g, x) ]"},
    {25, "Composition of functions", "[eval( compose( f, g ), x )]", "E", "eval [ compose(f, g) ] at [[ x ]]", "[ eval(compose(f, g), x) ]"},
    {59, "Composition of functions, nested", "[eval( f, eval( g, x ))]", "E", "eval [ f ] at [[ eval(g, x) ]]", "[ eval(f, eval(g, x)) ]"},
    {43, "Ordered pair", "[( x, y )]", "P", "(x, y)", "[(x, y)]"},
    {44, "Ordered triple", "[( x, y, z )]", "N", "(x, y, z)", "[(x, y, z)]"},
    {30, "Square root", "[sqrt( x )]", "E", "root(2, x)", "[ root(2, x) ]"},
    {31, "Cube root", "[root( 3, x )]", "E", "root(3, x)", "[ root(3, x) ]"},
    {32, "Nth root", "[root( n, x )]", "E", "root(n, x)", "[ root(n, x) ]"},
    {33, "Common log", "[log( 10, x )]", "E", "log(10, x)", "[ log(10, x) ]"},
    {34, "Natural log", "[ln( x )]", "E", "log(e, x)", "[ log(e, x) ]"},
    {35, "General log", "[log( n, x )]", "E", "log(n, x)", "[ log(n, x) ]"},
    {36, "2x2 matrix", "[[[ 1,  2 ], [ 3,  4 ]]]", "E", "[[1, 2], [3, 4]]", "[ [[1, 2], [3, 4]] ]"},
    {37, "3x3 matrix", "[[[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]]]", "E", "[[1, 2, 3], [4, 5, 6], [7, 8, 9]]", "[ [[1, 2, 3], [4, 5, 6], [7, 8, 9]] ]"},
    {38, "2x2 determinant", "[det([[ 1,  2 ], [ 3,  4 ]])]", "E", "det([[1, 2], [3, 4]])", "[ det([[1, 2], [3, 4]]) ]"},
    {39, "3x3 determinant", "[det([[ 1,  2,  3 ], [ 4,  5,  6 ], [ 7,  8,  9 ]])]", "E", "det([[1, 2, 3], [4, 5, 6], [7, 8, 9]])", "[ det([[1, 2, 3], [4, 5, 6], [7, 8, 9]]) ]"},
    {40, "Limit", "[lim( d, 0, d + 5 )]", "E", "lim(d --> 0 of (d + 5))", "[ lim(as [ d ] approaches [ 0 ] of [ d + 5 ]) ]"},
    {41, "Left-hand limit", "[lim( a, 7, aaa, -1 )]", "E", "lim(a --> 7 from the left of aaa)", "[ lim(as [ a ] approaches [ 7 ] from the left of [ aaa ]) ]"},
    {42, "Right-hand limit", "[lim( n, 5, 2n, 1 )]", "E", "lim(n --> 5 from the right of 2n)", "[ lim(as [ n ] approaches [ 5 ] from the right of [ 2n ]) ]"},
    {26, "Derivative, Leibniz", "[leibniz( 1, y, x )]", "E", "leibniz(1, y, x)", "[ leibniz(1, y, x) ]"},
    {27, "Derivative, Lagrange", "[eval( lagrange(1, f), x )]", "E", "eval [ lagrange(1, f) ] at [[ x ]]", "[ eval(lagrange(1, f), x) ]"},
    {28, "Indefinite integral", "[integral( 2x )]", "E", "Integral of [ 2x ]", "[ integral(2x) ]"},
    {29, "Definite integral", "[integral( 3xx, x, 10, 20 )]", "E", "Integral of [ 3xx ] from [[ 10 ]] to [[ 20 ]]", "[ integral(3xx, 10, 20) ]"},
    {60, "Sine", "[sin( x )]", "E", "sin(x)", "[ sin(x) ]"},
    {61, "Cosine", "[cos( x )]", "E", "cos(x)", "[ cos(x) ]"},
    {62, "Tangent", "[tan( x )]", "E", "tan(x)", "[ tan(x) ]"},
    {63, "Secant", "[sec( x )]", "E", "sec(x)", "[ sec(x) ]"},
    {64, "Cosecant", "[csc( x )]", "E", "csc(x)", "[ csc(x) ]"},
    {65, "Cotangent", "[cot( x )]", "E", "cot(x)", "[ cot(x) ]"},
    {66, "Arc sine", "[arcsin( x )]", "E", "asin(x)", "[ asin(x) ]"},
    {67, "Arc cosine", "[arccos( x )]", "E", "acos(x)", "[ acos(x) ]"},
    {68, "Arc tangent", "[arctan( x )]", "E", "atan(x)", "[ atan(x) ]"},
    {69, "Arc secant", "[arcsec( x )]", "E", "asec(x)", "[ asec(x) ]"},
    {70, "Arc cosecant", "[arccsc( x )]", "E", "acsc(x)", "[ acsc(x) ]"},
    {71, "Arc cotangent", "[arccot( x )]", "E", "acot(x)", "[ acot(x) ]"},
    {45, "Infinity", "[INFINITY]", "E", "INFINITY", "[ INFINITY ]"},
    {46, "Blank line", "[BLANK]", "E", "BLANK", "[ BLANK ]"},
    {47, "Pi", "[PI]", "E", "PI", "[ PI ]"},
    {48, "Theta", "[THETA]", "E", "THETA", "[ THETA ]"},
    {49, "Phi", "[PHI]", "E", "PHI", "[ PHI ]"},
    {72, "Factorial", "[factorial( n )]", "E", "factorial(n)", "[ factorial(n) ]"},
    {73, "Permutation", "[perm( n, r )]", "E", "perm(n, r)", "[ perm(n, r) ]"},
    {74, "Combination", "[comb( n, r )]", "E", "comb(n, r)", "[ comb(n, r) ]"},
    {80, "Vector variable", "[vector( v )]", "E", "v", "[ vector(v) ]"},
    {81, "Norm", "[norm( vector(u) )]", "E", "norm(u)", "[ norm(vector(u)) ]"},
    {82, "2D Vector", "[vector( 1, 2 )]", "E", "<1, 2>", "[ vector(1, 2) ]"},
    {83, "3D Vector", "[vector( 1, 2, 3 )]", "E", "<1, 2, 3>", "[ vector(1, 2, 3) ]"},
    {84, "2D Vector, linear combination", "[2*vector(i) + 5*vector(j)]", "E", "(2 * i) + (5 * j)", "[ (2 * vector(i)) + (5 * vector(j)) ]"},
    {85, "3D Vector, linear combination", "[2*vector(i) + 5*vector(j) + 7*vector(k)]", "E", "(2 * i) + (5 * j) + (7 * k)", "[ (2 * vector(i)) + (5 * vector(j)) + (7 * vector(k)) ]"},
};

TEST_F(NotationWriters, EveryInsertTemplateTypesetsAsWhatItNames)
{
    std::set<int> items;
    const QString folder = insertMathArtefactFolder();
    for (const TemplateRow& row : templateRows) {
        SCOPED_TRACE(std::to_string(row.item) + " " + row.name + ": " + row.text);
        items.insert(row.item);
        const MMathList list = typeset(row.text);
        EXPECT_EQ(typeLetters(list), row.types);
        EXPECT_EQ(notationWritersStr(list.print()), row.printed);
        EXPECT_EQ(notationWritersStr(list.getManualEditFormat()), row.edit);
        // The edit text reads back to the same list (the congruence sign alone has no edit text).
        if (row.item != 6) {
            const MMathList again = typeset(notationWritersStr(list.getManualEditFormat()).c_str());
            EXPECT_EQ(notationWritersStr(again.getManualEditFormat()), row.edit);
        }
        const QImage image = typeset(row.text).getAsImage(300, 0.05);
        ASSERT_FALSE(image.isNull());
        image.save(folder + QStringLiteral("/item-%1.png").arg(row.item));
        // Even the blank line and a single dot ink a few hundred pixels at 300 dpi.
        EXPECT_GT(darkPixels(image), 20);
    }
    EXPECT_EQ(items.size(), 86u);
    EXPECT_EQ(*items.begin(), 0);
    EXPECT_EQ(*items.rbegin(), 85);
}

TEST_F(NotationWriters, PiecewiseBlockIsABraceBeforeItsPieces)
{
    const MMathList list = typeset("[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]");
    MShape* figure = onlyFigure(list);
    ASSERT_NE(figure, nullptr);
    EXPECT_EQ(figure->m_alignmentMode, 3);
    const QList<MLabel*> labels = figure->findElementsByType<MLabel>();
    ASSERT_EQ(labels.size(), 1);
    ASSERT_EQ(labels[0]->m_content.count(), 1);
    const MVerticalList* lines = labels[0]->m_content[0]->getVerticalList();
    ASSERT_NE(lines, nullptr);
    EXPECT_EQ(lines->m_surround, MVerticalList::BRACE_LEFT);
    // Two pieces, each a line of the table: the picture is taller than one line of the same text.
    const int oneLine = typeset("[x+1], [x < 0]").getAsImage(300, 0).height();
    const QImage image = typeset("[piecewise function [x+1] if [x < 0], [xx] if [x >= 0]]").getAsImage(300, 0);
    EXPECT_GT(image.height(), oneLine * 3 / 2);
    EXPECT_GT(darkPixels(image), 200);
    // Without bracketed pieces the block is no piecewise function.
    EXPECT_NE(typeLetters(typeset("[piecewise function x if y]")), "F");
}

TEST_F(NotationWriters, LineCommandIsTheLettersUnderATwoHeadedArrow)
{
    for (const char* typed : {"[line A]", "[ Line  A ]", "[LINE A]"}) {
        SCOPED_TRACE(typed);
        const MMathList list = typeset(typed);
        MShape* figure = onlyFigure(list);
        ASSERT_NE(figure, nullptr);
        EXPECT_EQ(notationWritersStr(figure->getSpecialManualEditFormat()), "[line A]");
        const QList<MLabel*> labels = figure->findElementsByType<MLabel>();
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(notationWritersStr(labels[0]->m_content.print()), "A");
        int arrowheads = 0;
        for (int i = 0; i < figure->count(); ++i)
            arrowheads += figure->getElement(i)->getName().Find("Arrow") >= 0 ? 1 : 0;
        EXPECT_EQ(arrowheads, 2);
    }
    // The keyword is never set as letters of a product.
    const std::string printed = notationWritersStr(typeset("Lines [line A] || [line B].").print());
    EXPECT_EQ(printed.find("ilne"), std::string::npos);
    EXPECT_EQ(typeLetters(typeset("[line ]")), "E");
}

TEST_F(NotationWriters, CongruenceWordsAreTheSignBetweenTheNames)
{
    struct Row
    {
        const char* typed;
        const char* types;
    };
    const Row rows[] = {
        {"A [is congruent to] B", "T F T"},
        {"A [congruent to] B", "T F T"},
        {"A [ Congruent ] B", "T F T"},
        {"[segment AB] [IS CONGRUENT TO] [segment CD]", "F T F T F"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.typed);
        const MMathList list = typeset(row.typed);
        ASSERT_EQ(typeLetters(list), row.types);
        const int at = list.count() == 3 ? 1 : 2;
        auto* sign = dynamic_cast<MShape*>(list[at]->getFigure());
        ASSERT_NE(sign, nullptr);
        const QList<MLabel*> labels = sign->findElementsByType<MLabel>();
        ASSERT_EQ(labels.size(), 1);
        const MFancyText* run = labels[0]->m_content[0]->getFancyText();
        ASSERT_NE(run, nullptr);
        EXPECT_EQ(notationWritersStr(run->m_text), "\xE2\x89\x85");
        EXPECT_FALSE(run->isSpecialErrorStyle());
    }
    // Other words after "congruent" are no sign.
    EXPECT_EQ(typeLetters(typeset("[congruent AB]")), "E");
}

} // namespace
