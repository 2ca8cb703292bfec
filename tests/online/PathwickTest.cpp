/*
 * Pins the exact text that the SVG path shortener produces. Whole paths come first, then input
 * that must pass through untouched, then the single line and curve steps that carry the current
 * point from one command to the next, and last the splitting of paths and the conversion of
 * polylines.
 */
#include "online/Pathwick.h"

#include <gtest/gtest.h>

namespace {

struct PathRow
{
    const char* name;
    const char* data;
    // Whether a last line that returns to the start may be written as z; the two "M0,10 L0,10"
    // rows differ only in this.
    bool close;
    const char* expected;
};

TEST(Pathwick, RewritesGeneratorPathsIntoTheirShortestForm)
{
    // In the first row H20 and h10 are equally long, so the absolute form stays, as does V30
    // against v20; the last line ends at the very text of the moveto and becomes z. "L10.0,10" is
    // the same point in other text and is not closed.
    const PathRow rows[] = {
        {"closing line becomes z, H and V tie with h and v", "M10,10 L20,10 L20,30 L10,10", true,
         "M10,10H20V30z"},
        {"relative curve is one character shorter", "M10,10 C20,10 30,20 30,30", true,
         "M10,10c10,0 20,10 20,20"},
        {"second of three minus lines loses its letter", "M100,100 L95,95 L90,90 L85,85", true,
         "M100,100l-5-5-5-5l-5-5"},
        {"zero line back to the start closes", "M0,10 L0,10", true, "M0,10z"},
        {"zero line stays as v0 without closing", "M0,10 L0,10", false, "M0,10v0"},
        {"V5 ties with v0 and the absolute form wins", "M0,5 L0,5", false, "M0,5V5"},
        {"implicit line after the moveto, then relative", "M0,0 L-5,-5 L-10,-10", false, "M0,0-5-5l-5-5"},
        {"closing needs the same text", "M10,10 L20,10 L20,30 L10.0,10", true, "M10,10H20V30l-10-20"},
        {"tiny delta in exponent form", "M0,0 L0.00001,3", false, "M0,0l1e-05,3"},
        {"moveto to a negative point", "M-3,-4 L7,-4", false, "M-3-4H7"},
    };
    for (const PathRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Pathwick::optimizePathCommands(QString::fromLatin1(row.data), row.close),
                  QString::fromLatin1(row.expected));
    }
}

TEST(Pathwick, ReturnsDataOutsideTheGeneratorsFormUnchanged)
{
    // One token outside absolute M, L and C with plain decimals, or other spacing, leaves the
    // whole string alone. Even the exponent form, which the shortener itself writes as 1e-05, is
    // refused as input.
    const char* const unchanged[] = {
        "M0,0 H10",
        "M0,0 v10",
        "M0,0 L1,1 Z",
        "M0,0 Q1,1 2,2",
        "M0,0 s1,1 2,2",
        "M0,0 T3,3",
        "M0,0 L1e3,1",
        "M0,0 L1,1 M5,5 L6,6",
        "M0,0 l1,1",
        "M0,0 c1,1 2,2 3,3",
        "M0,0L10,10",
        "M0,0",
        "",
        "M0,0 A5,5 0 0 1 10,10",
        "M0,0 L,5",
        "M0,0 C1,1 2,2",
        " M0,0 L1,1",
    };
    for (const char* data : unchanged) {
        SCOPED_TRACE(data);
        for (bool close : {false, true})
            EXPECT_EQ(Pathwick::optimizePathCommands(QString::fromLatin1(data), close),
                      QString::fromLatin1(data));
    }
}

TEST(Pathwick, LineAndCurveCommandsMoveTheCurrentPointToTheExactEnd)
{
    // x and y advance to the parsed end, not to the rounded text: 10.1234567 - 0.3 is written as
    // 9.82346, yet x becomes 10.1234567. The next line has that same x, which is why it can shrink
    // to V-20.
    double x = 0.3;
    double y = 0.3;
    EXPECT_EQ(Pathwick::optimizeLCommand(x, y, QStringLiteral("L10.1234567,20")),
              QStringLiteral("l9.82346,19.7"));
    EXPECT_DOUBLE_EQ(x, 10.1234567);
    EXPECT_DOUBLE_EQ(y, 20);
    EXPECT_EQ(Pathwick::optimizeLCommand(x, y, QStringLiteral("L10.1234567,-20")), QStringLiteral("V-20"));
    // On equal length the absolute form wins.
    EXPECT_DOUBLE_EQ(y, -20);
    double cx = 100;
    double cy = 100;
    EXPECT_EQ(Pathwick::optimizeCCommand(cx, cy, QStringLiteral("C90,90 80,80 70,70")),
              QStringLiteral("C90,90 80,80 70,70"));
    EXPECT_DOUBLE_EQ(cx, 70);
    // All three points are relative to the curve's start at 70,70, not to each other: 71, 73 and
    // 75 become 1, 3 and 5.
    EXPECT_EQ(Pathwick::optimizeCCommand(cx, cy, QStringLiteral("C71,72 73,74 75,76")),
              QStringLiteral("c1,2 3,4 5,6"));
    EXPECT_DOUBLE_EQ(cx, 75);
    EXPECT_EQ(Pathwick::optimizeCCommand(cx, cy, QStringLiteral("C1,-2 3,-4 5,-6")),
              QStringLiteral("C1-2 3-4 5-6"));
    EXPECT_DOUBLE_EQ(cy, -6);
}

TEST(Pathwick, SplitsBeforeLettersAndTurnsPolylinesIntoOpenPaths)
{
    EXPECT_EQ(Pathwick::splitPathCommands(QStringLiteral("M1,2 L3,4 C5,6 7,8 9,0 z")),
              (QStringList{QStringLiteral("M1,2"), QStringLiteral("L3,4"), QStringLiteral("C5,6 7,8 9,0"),
                           QStringLiteral("z")}));
    EXPECT_EQ(Pathwick::splitPathCommands(QStringLiteral("M")), QStringList{QStringLiteral("M")});
    // The split goes by letter rather than by known commands, so even é opens a new piece.
    EXPECT_EQ(Pathwick::splitPathCommands(QStringLiteral("M1,2é3")),
              (QStringList{QStringLiteral("M1,2"), QStringLiteral("é3")}));
    EXPECT_EQ(Pathwick::polylines2Path(QStringLiteral("0,0 10,0 10,10 ")),
              QStringLiteral("M0,0 L10,0 L10,10"));
    EXPECT_EQ(Pathwick::polylinePointsToPathData(QStringLiteral("0,0 10,0 10,10 ")),
              QStringLiteral("M0,0H10V10"));
    // A polyline that ends where it starts is still open.
    EXPECT_EQ(Pathwick::polylinePointsToPathData(QStringLiteral("0,0 10,0 0,0")),
              QStringLiteral("M0,0H10H0"));
}

} // namespace
