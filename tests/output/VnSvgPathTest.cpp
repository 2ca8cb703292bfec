/*
 * Checks the SVG path parser through tables of input, verdict and resulting path, then through
 * generated numbers and random bytes. The first half feeds bare path data to vnParseSvgPathData,
 * mostly by way of parse, and the second feeds whole documents to vnSvgPathFromSvgSource. describe
 * turns the resulting QPainterPath into text, so one string comparison covers the element types,
 * their order and their coordinates. Failed parses are compared too, since the elements read
 * before the error stay in the path.
 */
#include "output/VnSvgPath.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QPainterPath>
#include <QString>
#include <QStringList>

#include <cmath>
#include <random>
#include <string>

namespace {

// Rounds so that inexact results compare as text: 6.66667 becomes 6.667. A small negative such as
// -0.0002 rounds to minus zero, which equals 0 and is therefore replaced by plain 0.0; otherwise
// it would print as "-0".
QString number(double v)
{
    double const rounded = std::round(v * 1000) / 1000;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'g', 10);
}

// "M0,0 L10,10 C1,2 3,4 5,6" with coordinates rounded to thousandths.
QString describe(QPainterPath const& path)
{
    QStringList parts;
    for (int i = 0; i < path.elementCount(); ++i) {
        QPainterPath::Element const e = path.elementAt(i);
        QString const xy = number(e.x) + QLatin1Char(',') + number(e.y);
        // Qt stores a cubic as three elements, one CurveToElement and two CurveToDataElements. The
        // data elements extend the part begun by the first, so the curve reads as one C with three
        // points.
        switch (e.type) {
        case QPainterPath::MoveToElement:
            parts << QLatin1String("M") + xy;
            break;
        case QPainterPath::LineToElement:
            parts << QLatin1String("L") + xy;
            break;
        case QPainterPath::CurveToElement:
            parts << QLatin1String("C") + xy;
            break;
        case QPainterPath::CurveToDataElement:
            parts.last() += QLatin1Char(' ') + xy;
            break;
        }
    }
    return parts.join(QLatin1Char(' '));
}

// Passes the length along, so zero bytes in fuzzed data reach the parser instead of ending the
// text.
bool parse(std::string const& data, QPainterPath& path)
{
    return vnParseSvgPathData(data.data(), int(data.size()), path);
}

struct PathRow
{
    char const* name;
    std::string data;
    bool ok;
    char const* expected; // the path afterwards, also after a failure (a path whose fill rule was set
                          // holds Qt's initial move-to (0, 0) until something replaces it)
};

void walk(std::initializer_list<PathRow> rows)
{
    // Gives each row a fresh path and checks path and fill rule whatever the verdict, so a row
    // with ok false also fixes what a refused text leaves behind.
    for (PathRow const& row : rows) {
        SCOPED_TRACE(row.name);
        QPainterPath path;
        EXPECT_EQ(parse(row.data, path), row.ok);
        EXPECT_EQ(describe(path), QString::fromLatin1(row.expected));
        EXPECT_EQ(path.fillRule(), Qt::WindingFill);
    }
}

// A lone move-to is refused although its point stays in the path, and a command with an incomplete
// argument adds nothing: "M0 0L1" leaves only the move. After a close the current point is the
// start of the subpath, so "zl5 5" continues from (0, 0) with a new move-to.
TEST(VnSvgPathData, Commands)
{
    // The smooth forms mirror the last control point about the current point: with control (10,
    // 10) and current point (0, 10), S starts with (-10, 10). After a line there is nothing to
    // mirror and the current point itself is used. A quadratic becomes a cubic whose controls lie
    // two thirds of the way to its single control: from (0, 0) and (20, 0) toward (10, 10) gives
    // (6.667, 6.667) and (13.333, 6.667).
    walk({
        {"lone move-to", "M10 10", false, "M10,10"},
        {"move and line", "M10 10L20 20", true, "M10,10 L20,20"},
        {"line before any move", "L10 10", false, "M0,0"},
        {"relative", "m10 10l5 5", true, "M10,10 L15,15"},
        {"repeated move pairs are lines", "M0 0 10 10 20 0", true, "M0,0 L10,10 L20,0"},
        {"repeated relative move pairs", "m1 1 2 2", true, "M1,1 L3,3"},
        {"second move is a move", "M0 0L1 1M5 5L6 6", true, "M0,0 L1,1 M5,5 L6,6"},
        {"horizontal and vertical", "M1 2H5V7h-1v-2", true, "M1,2 L5,2 L5,7 L4,7 L4,5"},
        {"cubic", "M0 0C1 2 3 4 5 6", true, "M0,0 C1,2 3,4 5,6"},
        {"relative cubic", "m1 1c1 0 2 1 3 3", true, "M1,1 C2,1 3,2 4,4"},
        {"smooth cubic reflects", "M0 0C10 0 10 10 0 10S-10 0 0 0", true,
         "M0,0 C10,0 10,10 0,10 C-10,10 -10,0 0,0"},
        {"smooth cubic after a line starts at the point", "M0 0L5 0s5 5 10 0", true,
         "M0,0 L5,0 C5,0 10,5 15,0"},
        {"repeated smooth cubic reflects its own control", "M0 0S10 10 20 0 30 -10 40 0", true,
         "M0,0 C0,0 10,10 20,0 C30,-10 30,-10 40,0"},
        {"quadratic", "M0 0Q10 10 20 0", true, "M0,0 C6.667,6.667 13.333,6.667 20,0"},
        {"smooth quadratic reflects", "M0 0Q10 10 20 0T40 0", true,
         "M0,0 C6.667,6.667 13.333,6.667 20,0 C26.667,-6.667 33.333,-6.667 40,0"},
        {"smooth quadratic alone", "M0 0T10 0", true, "M0,0 C0,0 3.333,0 10,0"},
        {"relative quadratic", "m10 0q5 5 10 0", true, "M10,0 C13.333,3.333 16.667,3.333 20,0"},
        {"close returns to the start", "M0 0L10 0L10 10zl5 5", true, "M0,0 L10,0 L10,10 L0,0 M0,0 L5,5"},
        {"numbers after a close", "M0 0Z 5 5", false, "M0,0"},
        {"unknown command", "M0 0L1 1X2 2", false, "M0,0 L1,1"},
        {"comma between commands", "M0 0,L1 1", false, "M0,0"},
        {"leading comma", ",M0 0L1 1", false, "M0,0"},
        {"missing coordinate", "M0 0L1", false, "M0,0"},
        {"white space everywhere", "\t\n M0 0\fL1\r1 ", true, "M0,0 L1,1"},
        {"vertical tab is no white space", "M0 0\vL1 1", false, "M0,0"},
    });
}

// A number ends where the next character cannot belong to it, so "1.5.5" reads as 1.5 and 0.5, and
// "1-2" as 1 and -2. At most one comma may stand between two numbers, with white space around it.
TEST(VnSvgPathData, Numbers)
{
    // Too large a value is an error, too small a one is zero: 400 nines exceed the largest double,
    // about 1.8e308, and the line is refused, while a 1 after 2000 zeros of fraction reads as 0.
    // In the failing rows the move-to before the bad number remains.
    walk({
        {"exponents and commas", "M0,0L1e2,1E-1", true, "M0,0 L100,0.1"},
        {"exponent sign", "M0 0L2e+2 -3E-0", true, "M0,0 L200,-3"},
        {"exponent without digits", "M0 0L5e", false, "M0,0"},
        {"exponent without digits before more", "M0 0L5e 5", false, "M0,0"},
        {"second point starts a number", "M0 0L1.5.5", true, "M0,0 L1.5,0.5"},
        {"minus separates", "M0 0L1-2", true, "M0,0 L1,-2"},
        {"leading points", "M.5 .5L-.5-.5", true, "M0.5,0.5 L-0.5,-0.5"},
        {"trailing point", "M0 0L5. 5", true, "M0,0 L5,5"},
        {"point at the very end", "M0 0L5 5.", true, "M0,0 L5,5"},
        {"plus sign", "M+1 +2L3 4", true, "M1,2 L3,4"},
        {"sign at the end", "M0 0L5 -", false, "M0,0"},
        {"sign without digits", "M0 0L5 -L", false, "M0,0"},
        {"point without digits", "M0 0L5 .", false, "M0,0"},
        {"two commas", "M0 0L1,,2", false, "M0,0"},
        {"comma then spaces", "M0 0L1 ,  2", true, "M0,0 L1,2"},
        {"overflowing exponent", "M0 0L1e99999999999999999 0", false, "M0,0"},
        {"underflowing exponent", "M0 0L1e-99999999999999999 3", true, "M0,0 L0,3"},
        {"endless digits", "M0 0L" + std::string(400, '9') + " 0", false, "M0,0"},
        {"endless fraction", "M0 0L0." + std::string(2000, '0') + "1 2", true, "M0,0 L0,2"},
    });
}

// Arcs come out as cubics, whose controls for a quarter turn lie about 0.5523 of the radius along
// the tangent: 5.523 for radius 10 and 27.614 for 50. With the sweep flag set, the half circle
// from (0, 0) to (20, 0) passes through (10, -10), without it through (10, 10).
TEST(VnSvgPathData, Arcs)
{
    // Radii too small for the distance are scaled up, here from 1 to 50 to span 100. A flag is a
    // single digit, so "0120" holds the flags 0 and 1 and then the number 20, and the flag 2 is
    // refused. A radius of 1e200 overflows a double when squared, and the expected path is then
    // the straight chord.
    walk({
        {"half circle in two quarter turns", "M0 0A10 10 0 0 1 20 0", true,
         "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0"},
        {"other sweep", "M0 0A10 10 0 0 0 20 0", true,
         "M0,0 C0,5.523 4.477,10 10,10 C15.523,10 20,5.523 20,0"},
        {"zero radius is a line", "M0 0A0 10 0 0 1 20 0", true, "M0,0 L20,0"},
        {"arc to its own start adds nothing", "M5 5L6 6A10 10 0 0 1 6 6", true, "M5,5 L6,6"},
        {"radii grow to reach", "M0 0A1 1 0 0 1 100 0", true,
         "M0,0 C0,-27.614 22.386,-50 50,-50 C77.614,-50 100,-27.614 100,0"},
        {"relative arc", "m10 0a10 10 0 0 1 20 0", true,
         "M10,0 C10,-5.523 14.477,-10 20,-10 C25.523,-10 30,-5.523 30,0"},
        {"flags need no separator", "M0 0A10 10 0 0120 0", true,
         "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0"},
        {"flags with commas", "M0,0A10,10,0,0,1,20,0", true,
         "M0,0 C0,-5.523 4.477,-10 10,-10 C15.523,-10 20,-5.523 20,0"},
        {"bad flag", "M0 0A10 10 0 2 1 20 0", false, "M0,0"},
        {"overflowing radii draw the chord", "M0 0A1e200 1e200 0 0 1 20 0", true, "M0,0 L20,0"},
    });
}

TEST(VnSvgPathData, LargeArcAndRotationEndExactly)
{
    QPainterPath path;
    ASSERT_TRUE(parse("M10 20A30 15 35 1 0 40 5", path));
    // The comparison is exact: the last curve has to end on the coordinates as given, since an end
    // point worked out from angles could carry rounding error into the next command.
    QPainterPath::Element const last = path.elementAt(path.elementCount() - 1);
    EXPECT_EQ(last.x, 40);
    EXPECT_EQ(last.y, 5);
    // A large arc spans more than half the ellipse: three or four quarter-turn pieces.
    int const curves = (path.elementCount() - 1) / 3;
    EXPECT_GE(curves, 3);
    EXPECT_LE(curves, 4);
}

TEST(VnSvgPathData, EmptyInput)
{
    // A null pointer, a length of zero or less and text of white space alone are refused. The
    // calls share one path, so a line or curve added by a refused one would show below.
    QPainterPath path;
    EXPECT_FALSE(vnParseSvgPathData(nullptr, 5, path));
    EXPECT_FALSE(vnParseSvgPathData("M0 0L1 1", 0, path));
    EXPECT_FALSE(vnParseSvgPathData("M0 0L1 1", -3, path));
    EXPECT_FALSE(parse(" \t\r\n\f", path));
    // isEmpty also holds for a path with just a move-to, so it allows the initial (0, 0) that
    // setting the fill rule creates.
    EXPECT_TRUE(path.isEmpty());
    // Only the given length is read.
    EXPECT_TRUE(vnParseSvgPathData("M0 0L1 1L9 9", 8, path));
    EXPECT_EQ(describe(path), QStringLiteral("M0,0 L1,1"));
}

TEST(VnSvgPathData, AppendsToTheGivenPath)
{
    QPainterPath path;
    path.moveTo(100, 100);
    path.lineTo(200, 200);
    EXPECT_TRUE(parse("M0 0L1 1", path));
    EXPECT_EQ(describe(path), QStringLiteral("M100,100 L200,200 M0,0 L1,1"));
}

// Numbers written by a generator read back as the same values.
TEST(VnSvgPathData, NumbersRoundTrip)
{
    std::mt19937 random(20240611);
    std::uniform_real_distribution<double> value(-1000, 1000);
    std::uniform_int_distribution<int> decimals(0, 6);
    for (int round = 0; round < 500; ++round) {
        std::string data = "M";
        std::vector<double> expected;
        // Gives 4, 6, 8 or 10 numbers: an even count, so that they pair up as points.
        int const count = 4 + 2 * (round % 4);
        for (int i = 0; i < count; ++i) {
            double const v = value(random);
            char text[64];
            std::snprintf(text, sizeof text, round % 3 == 0 ? "%.*e" : "%.*f", decimals(random), v);
            // The expected value is read back from the printed text, because printing with 0 to 6
            // decimals drops digits of v: 12.3456 printed with one decimal is 12.3.
            expected.push_back(std::strtod(text, nullptr));
            // Builds data such as "M1,2 L 3,4 5,6": a comma inside a pair, a space between pairs
            // and one L after the first pair, which the later pairs repeat.
            data += (i == 0 ? "" : (i % 2 ? "," : " ")) + std::string(text);
            if (i == 1)
                data += " L";
        }
        SCOPED_TRACE(data);
        QPainterPath path;
        ASSERT_TRUE(parse(data, path));
        ASSERT_EQ(path.elementCount(), count / 2);
        for (int i = 0; i < count / 2; ++i) {
            // The tolerance grows with the value: at 500 it is about 5e-7, and near zero it stays
            // at 1e-9 rather than shrinking to nothing.
            EXPECT_NEAR(path.elementAt(i).x, expected[2 * i], 1e-9 * (1 + std::fabs(expected[2 * i])));
            EXPECT_NEAR(path.elementAt(i).y, expected[2 * i + 1],
                        1e-9 * (1 + std::fabs(expected[2 * i + 1])));
        }
    }
}

TEST(VnSvgPathData, FuzzedDataNeverCrashes)
{
    std::mt19937 random(7);
    std::string const alphabet = "MmLlHhVvCcSsQqTtAaZz0123456789+-.eE ,\t\n01XY\v";
    std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
    std::uniform_int_distribution<int> length(0, 120);
    std::uniform_int_distribution<int> byte(0, 255);
    int accepted = 0;
    // Every fourth round uses bytes of all values and the others the alphabet above. Odd rounds
    // get a valid move-to in front, so the random part is reached instead of the text failing for
    // want of a first move-to.
    for (int round = 0; round < 20000; ++round) {
        std::string data;
        int const n = length(random);
        for (int i = 0; i < n; ++i)
            data += round % 4 == 0 ? char(byte(random)) : alphabet[size_t(pick(random))];
        if (round % 2)
            data = "M1 2" + data;
        QPainterPath path;
        accepted += parse(data, path) ? 1 : 0;
        // Empty data returns before the fill rule is set and keeps Qt's default, odd-even; other
        // data sets it, even when refused.
        EXPECT_EQ(path.fillRule(), data.empty() ? Qt::OddEvenFill : Qt::WindingFill);
    }
    // Shows that some of the random texts parse, so the rounds do not end in refusals alone.
    EXPECT_GT(accepted, 0);
}

QByteArray document(QByteArray const& body)
{
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 100 100\">" + body + "</svg>";
}

TEST(VnSvgPathSource, ExtractsEveryPathElement)
{
    struct Row
    {
        char const* name;
        QByteArray svg;
        bool ok;
        char const* expected;
    };
    // Several path elements add up to one path, and either quote mark may enclose the data. The
    // attribute d has to be told from names such as id and data-x. A > inside the value already
    // ends the tag, so the quote after it does not count. Malformed data stops the reading: the
    // second element leaves its move-to, M5,5, and the third adds nothing.
    Row const rows[] = {
        {"two elements", document("<path d=\"M0 0L1 1\"/><path fill=\"red\" d='M5 5L6 6'/>"), true,
         "M0,0 L1,1 M5,5 L6,6"},
        {"other attributes first", document("<path id=\"a\" data-x=\"1\" d = \"M1 1L2 2\"/>"), true,
         "M1,1 L2,2"},
        {"bare element", document("<path/>"), false, ""},
        {"element without data", document("<path fill=\"red\"/>"), false, ""},
        {"no path element", document("<rect width=\"5\" height=\"5\"/>"), false, ""},
        {"unterminated value", document("<path d=\"M0 0L1 1/>"), false, ""},
        {"value past the tag", "<path d=\"M0 0>L1 1\"/>", false, ""},
        {"malformed data keeps what came before",
         document("<path d=\"M0 0L1 1\"/><path d=\"M5 5L6\"/><path d=\"M8 8L9 9\"/>"), false,
         "M0,0 L1,1 M5,5"},
        {"short tail after the element", "<path d=\"M0 0L1 1\"/>", true, "M0,0 L1,1"},
        {"too short", "<pat", false, ""},
        {"no closing bracket", "<path d=\"M0 0L1 1\"", false, ""},
    };
    for (Row const& row : rows) {
        SCOPED_TRACE(row.name);
        QPainterPath path;
        EXPECT_EQ(vnSvgPathFromSvgSource(row.svg, path), row.ok);
        EXPECT_EQ(describe(path), QString::fromLatin1(row.expected));
    }
}

TEST(VnSvgPathSource, FuzzedDocumentsNeverCrash)
{
    QByteArray const base = document("<path d=\"M10 10C20 0 30 0 40 10A5 5 0 0 1 50 10z\"/>"
                                     "<path d='m0 0h10v10h-10z'/>");
    std::mt19937 random(99);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 5000; ++round) {
        QByteArray svg = base;
        // The cut may equal the size, which leaves the text whole. It is drawn in every round,
        // though only odd rounds use it.
        int const cut = int(random() % (svg.size() + 1));
        if (round % 2)
            svg.truncate(cut);
        // Overwrites up to three bytes. The test for emptiness guards the remainder below, as
        // dividing by a size of zero is undefined.
        for (int flips = int(random() % 4); flips > 0 && !svg.isEmpty(); --flips)
            svg[int(random() % svg.size())] = char(byte(random));
        QPainterPath path;
        vnSvgPathFromSvgSource(svg, path);
    }
    // The untouched base must parse; if it did not, the rounds above would exercise little more
    // than refusals.
    QPainterPath path;
    EXPECT_TRUE(vnSvgPathFromSvgSource(base, path));
}

} // namespace
