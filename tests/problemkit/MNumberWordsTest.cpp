#include "problemkit/MNumberWords.h"

#include "core/CString.h"
#include "math/engine/MExpression.h"

#include "KitDraws.h"

#include <gtest/gtest.h>

#include <cmath>

TEST(MNumberWords, WordsOfNumerals)
{
    struct Row
    {
        const char* numeral;
        const char* words;
    };
    const Row rows[] = {
        {"0", "zero"},
        {"00", "zero"},
        {"0,000", "zero"},
        {"7", "seven"},
        {"10", "ten"},
        {"21", "twenty-one"},
        {"40", "forty"},
        {"100", "one hundred"},
        {"105", "one hundred five"},
        {"115", "one hundred fifteen"},
        {"1,000", "one thousand"},
        {"1 000", "one thousand"},
        {"1000001", "one million, one"},
        {"1234567", "one million, two hundred thirty-four thousand, five hundred sixty-seven"},
        {"1000000000000000", "one quadrillion"},
        {"1000000000000000000", "one TOO BIG"},
        {"0.5", "five tenths"},
        {"0.1", "one tenth"},
        {"0.05", "five hundredths"},
        {"3.01", "three and one hundredth"},
        {"12.25", "twelve and twenty-five hundredths"},
        {"-3", "-3"},
        {"1e5", "1e5"},
        {"1.2.3", "1.2.3"},
    };
    for (const Row& row : rows)
        EXPECT_EQ(getNumberName(CString(row.numeral)), CString(row.words)) << row.numeral;
}

TEST(MNumberWords, DigitsOrWordsTakeOneDraw)
{
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(getNumberName(3, 100), CString("three")); }), 1);
    EXPECT_EQ(vnRandDrawsMade([] { EXPECT_EQ(getNumberName(2.5, 0), CString("2.5")); }), 1);
    EXPECT_EQ(getNumberName(12L, 100), CString("twelve"));
    EXPECT_EQ(getNumberName(MExpression("1/4"), 100), CString("twenty-five hundredths"));
    EXPECT_EQ(vnRandDrawsMade([] {
                  EXPECT_EQ(getNumberName(MExpression("x"), 100), CString("Can't approximate value [e2]."));
              }),
              0);
    EXPECT_EQ(asString(MExpression("y")), CString("Value could not be approximated [e16]."));
    EXPECT_EQ(asString(2.5), CString("2.5"));
    EXPECT_EQ(asString(-4L), CString("-4"));
}

TEST(MNumberWords, PlacesOrdinalsAndGroups)
{
    EXPECT_EQ(getPlaceName(0, 1), CString("ones"));
    EXPECT_EQ(getPlaceName(2, 0), CString("hundred"));
    EXPECT_EQ(getPlaceName(-4, 1), CString("ten-thousandths"));
    EXPECT_EQ(getPlaceName(-1, 0), CString("tenth"));
    EXPECT_EQ(getPlaceName(15, 1), CString("Error 644p"));
    EXPECT_EQ(getPlaceName(-15, 1), CString("Error-644pths"));

    struct Row
    {
        long n;
        const char* suffix;
    };
    const Row rows[] = {
        {1, "st"},   {21, "st"},  {-1, "st"},  {2, "nd"},   {22, "nd"},   {3, "rd"},
        {0, "th"},   {4, "th"},   {11, "th"},  {12, "th"},  {13, "th"},   {19, "th"},
        {111, "th"}, {112, "th"}, {113, "th"}, {121, "st"}, {1012, "th"}, {-9223372036854775807L - 1, "th"}};
    for (const Row& row : rows)
        EXPECT_EQ(getOrdinalSuffix(row.n), CString(row.suffix)) << row.n;
    EXPECT_EQ(getOrdinalNumber(22), CString("22nd"));

    EXPECT_EQ(numberToString(1234567, 1), CString("1,234,567"));
    EXPECT_EQ(numberToString(123, 1), CString("123"));
    EXPECT_EQ(numberToString(1234, 0), CString("1234"));
    EXPECT_EQ(numberToString(123456, 1), CString("123,456"));
    EXPECT_EQ(numberToString(12345678901L, 1), CString("12,345,678,901"));
    EXPECT_EQ(numberToString(-123456, 1), CString("-123,456"));
}

TEST(MNumberWords, Precision)
{
    struct Row
    {
        double x;
        int places;
    };
    const Row rows[] = {{3, 0},          {-3, 0},   {2.5, 1},          {0.125, 3}, {1.0 / 3, -1},
                        {0.1 + 0.2, 1},  {1e15, 0}, {4.5e9 + 0.25, 2}, {1e300, 0}, {1.234567, 6},
                        {1.2345678, -1}, {NAN, -1}, {INFINITY, -1}};
    for (const Row& row : rows)
        EXPECT_EQ(getPrecision(row.x), row.places) << row.x;
}

TEST(MNumberWords, PolynomialNames)
{
    EXPECT_EQ(getDegreeName(4, 0, 1), CString("fourth degree"));
    EXPECT_EQ(getDegreeName(4, 1, 0), CString("quartic"));
    EXPECT_EQ(getDegreeName(5, 0, 1), CString("quintic"));
    EXPECT_EQ(getDegreeName(2, 0, 0), CString("quadratic"));
    EXPECT_EQ(getDegreeName(13, 1, 1), CString("13th degree"));
    EXPECT_EQ(getDegreeName(-1, 0, 0), CString("-1th degree"));
    EXPECT_EQ(getTermsName(3), CString("trinomial"));
    EXPECT_EQ(getTermsName(5), CString("polynomial with five terms"));
    EXPECT_EQ(getTermsName(12), CString("polynomial with 12 terms"));
    EXPECT_EQ(getTermsName(0), CString("polynomial with 0 terms"));
}
