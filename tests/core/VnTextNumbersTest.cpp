/*
 * Checks the date and number functions of core/VnText.h with tables of input and exact expected
 * output. stringToDate and formatStringNumber write to an argument, so the loops hand them a new
 * local for every row and no result leaks into the next one. SCOPED_TRACE puts the row into the
 * failure message. The last test sends repeatable random bytes through those two functions and
 * checks only that the results are valid.
 */
#include "core/VnText.h"

#include <gtest/gtest.h>

#include <QtCore/QDate>

#include <cmath>
#include <random>
#include <string>

namespace {

// Case is ignored, but the length matters: three letters or the full name are read, while "Sept",
// "Ma" and "Mayo" give 0, the answer for no month.
TEST(VnTextNumbersTest, MonthNames)
{
    struct Row
    {
        const char* text;
        int month;
    };
    const Row rows[] = {{"may", 5},  {"JAN", 1}, {"january", 1}, {"Sept", 0}, {"September", 9},
                        {"dec", 12}, {"", 0},    {"Ma", 0},      {"Mayo", 0}, {"jUnE", 6}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        EXPECT_EQ(getMonthNumber(row.text), row.month);
    }
}

struct DateRow
{
    const char* name;
    const char* text;
    bool read;
    QDate expected;
};

TEST(VnTextNumbersTest, Dates)
{
    // Rows that must be refused expect this date back, which proves that a failed read leaves the
    // caller's value alone.
    const QDate untouched(1999, 9, 9);
    // With slashes, "3/4/21" is month 3, day 4, and the short year becomes 2021. With the year
    // first there is no such help: "21-3-4" is refused.
    const DateRow rows[] = {
        {"year first", "2021-03-04", true, QDate(2021, 3, 4)},
        {"month first, short year", "3/4/21", true, QDate(2021, 3, 4)},
        {"day and month name", "4 March 2021", true, QDate(2021, 3, 4)},
        {"day and abbreviation with dashes", "4-Mar-2021", true, QDate(2021, 3, 4)},
        {"month name first", "March 4, 2021", true, QDate(2021, 3, 4)},
        {"blanks around", "  2021/12/25\r\n\t", true, QDate(2021, 12, 25)},
        {"lower-case month", "4 may 07", true, QDate(2007, 5, 4)},
        {"leap day", "Feb 29, 2024", true, QDate(2024, 2, 29)},
        {"month thirteen", "13/4/2021", false, untouched},
        {"day the month lacks", "2021-04-31", false, untouched},
        {"no leap day", "Feb 29, 2023", false, untouched},
        {"short year in layout 1 is too small", "21-3-4", false, untouched},
        {"two tokens", "March 2021", false, untouched},
        {"empty", "", false, untouched},
        {"huge numbers", "99999999999/99999999999/99999999999", false, untouched},
    };
    for (const DateRow& row : rows) {
        SCOPED_TRACE(row.name);
        QDate date = untouched;
        EXPECT_EQ(stringToDate(row.text, date), row.read);
        EXPECT_EQ(date, row.expected);
    }
}

struct CommaRow
{
    const char* name;
    const char* text;
    const char* expected;
};

TEST(VnTextNumbersTest, CommasInDigitText)
{
    // Groups of three are counted leftwards from the decimal point, and the sign is not a digit:
    // "-123" gets no comma, "-001234" loses its zeros and becomes "-1,234". One zero stays before
    // a point.
    const CommaRow rows[] = {
        {"leading zeros", "007", "7"},
        {"zero before point", "00.5", "0.5"},
        {"single zero", "0", "0"},
        {"three digits", "123", "123"},
        {"four digits", "1234", "1,234"},
        {"seven digits with decimals", "1234567.125", "1,234,567.125"},
        {"negative three digits", "-123", "-123"},
        {"negative with zeros", "-001234", "-1,234"},
        {"empty", "", ""},
    };
    for (const CommaRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_STREQ(addCommasToNumber(CString(row.text)), row.expected);
    }
}

TEST(VnTextNumbersTest, CommasInDoubles)
{
    struct Row
    {
        double x;
        int spaceDecimals;
        const char* expected;
    };
    // The sum 0.1 + 0.2 is slightly more than 0.3 as a double, so "0.3" also pins the rounding.
    // Exponent forms, nan and inf pass without separators.
    const Row rows[] = {
        {1234567.5, 0, "1,234,567.5"}, {1000.0, 0, "1,000"}, {2.50, 0, "2.5"},       {0.1 + 0.2, 0, "0.3"},
        {-1234.25, 0, "-1,234.25"},    {-123, 0, "-123"},    {1e15, 0, "1e+15"},     {1.5e-7, 1, "1.5e-07"},
        {0.1234567, 1, "0.123 456 7"}, {NAN, 0, "nan"},      {-INFINITY, 0, "-inf"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.x);
        EXPECT_STREQ(addCommasToNumber(row.x, row.spaceDecimals), row.expected);
    }
}

TEST(VnTextNumbersTest, CursorStaysOnItsDigit)
{
    struct Row
    {
        const char* name;
        const char* text;
        int cursor;
        int commas;
        int spaceDecimals;
        const char* expected;
        int expectedCursor;
    };
    // In "001234" cursor 3 stands before the 2. Dropping two zeros moves it to 1 and the new comma
    // to 2, again before the 2.
    const Row rows[] = {
        {"zeros removed before the cursor", "001234", 3, 1, 0, "1,234", 2},
        {"cursor at the start", "001234", 0, 1, 0, "1,234", 0},
        {"cursor at the end", "1234567", 7, 1, 0, "1,234,567", 9},
        {"decimal groups", "1234.5678912", 12, 1, 1, "1,234.567 891 2", 15},
        {"cursor in decimals", "0.1234", 5, 0, 1, "0.123 4", 6},
        {"cursor before the sign", "-1234", 0, 1, 0, "-1,234", 0},
        {"cursor after the sign", "-1234", 5, 1, 0, "-1,234", 6},
        {"no commas asked", "1234567", 3, 0, 0, "1234567", 3},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        int cursor = row.cursor;
        EXPECT_STREQ(formatStringNumber(row.text, cursor, row.commas, row.spaceDecimals), row.expected);
        EXPECT_EQ(cursor, row.expectedCursor);
    }
}

TEST(VnTextNumbersTest, FuzzedDatesAndNumbers)
{
    // The fixed seed repeats the same inputs in every run, so a failure can be reproduced.
    std::mt19937 random(31);
    const std::string alphabet = "0123456789-/ ,.MarchFebJunDec\r\n";
    for (int round = 0; round < 4000; ++round) {
        std::string bytes;
        const int length = static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i)
            bytes.push_back(random() % 6 == 0 ? static_cast<char>(random() % 255 + 1)
                                              : alphabet[random() % alphabet.size()]);
        SCOPED_TRACE(bytes);
        // A default QDate is invalid, so returning true without setting the date would fail here.
        QDate date;
        if (stringToDate(bytes.c_str(), date)) {
            ASSERT_TRUE(date.isValid());
        }
        // Adding 1 allows the place after the last byte and avoids a modulo by zero for empty
        // text.
        int cursor = static_cast<int>(random() % (bytes.size() + 1));
        const CString laidOut = formatStringNumber(bytes.c_str(), cursor, 1, 1);
        ASSERT_GE(cursor, 0);
        // The limit is the length of the new text, which may be shorter or longer than the input.
        ASSERT_LE(cursor, laidOut.GetLength());
    }
}

} // namespace
