/*
 * Lays out long divisions on a character grid and checks the written work as well as the answer. A
 * helper is built from the two numbers, and asShape then does the division, fills in quotient,
 * remainder and steps, and returns the grid. Before that call getAnswer gives "-1", and it stays
 * so when a division is refused. The tests read numbers back by group name, such as "Product 2",
 * and single digits by row and column. The dividend stands in row 0, the quotient in row 1, and
 * the work goes down through negative rows.
 */
#include "ChartSheet.h"

#include "ridoreva/elements/MLabel.h"
#include "statistics/MFixedCharacterGrid.h"
#include "statistics/MLongDivisionHelper.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <random>

namespace {

// Keeps the helper beside its grid, because the tests compare the drawn numbers with the helper's
// steps, quotient and remainder after the layout is made.
struct Division
{
    std::unique_ptr<MLongDivisionHelper> helper;
    std::unique_ptr<MFixedCharacterGrid> grid;
};

// Takes whole digits plus a number of decimal places; the two-argument form below lets the helper
// find the digits and places from doubles. The argument count decides between them.
Division divide(long long dividend, long long divisor, int places)
{
    Division d{std::make_unique<MLongDivisionHelper>(dividend, divisor, places), nullptr};
    d.grid.reset(d.helper->asShape());
    return d;
}

Division divide(double dividend, double divisor)
{
    Division d{std::make_unique<MLongDivisionHelper>(dividend, divisor), nullptr};
    d.grid.reset(d.helper->asShape());
    return d;
}

// The digits sit in groups inside the grid, so the lookup passes 1 where the lookups of direct
// children in other tests pass 0.
QString label(const MShape& grid, const char* name)
{
    auto* found = dynamic_cast<MLabel*>(grid.getElement(name, 1));
    return found ? QString(found->m_content.print()) : QString("(none)");
}

} // namespace

TEST(LongDivisionHelper, WholeNumberLayout)
{
    // Worked through: 12 - 10 = 2, bring down 3; 23 - 20 = 3, bring down 4; 34 - 30 = 4. That
    // makes three steps, the products 10, 20, 30 and the remainder 4.
    Division d = divide(1234LL, 5LL, 0);
    EXPECT_EQ(QString(d.helper->getAnswer()), "246 R 4");
    EXPECT_EQ(d.helper->steps, 3);
    EXPECT_EQ(QString(d.grid->getDescription()), "A long division layout: 1234 divided by 5.");
    EXPECT_EQ(QString(d.grid->getName()), "1234 / 5");
    // Products end under columns 1, 2, 3, two rows apart.
    EXPECT_EQ(d.grid->intValueOf("Product 1"), 10);
    EXPECT_EQ(d.grid->intValueOf("Product 2"), 20);
    EXPECT_EQ(d.grid->intValueOf("Product 3"), 30);
    EXPECT_EQ(label(*d.grid, "Char at -1, 1"), "0");
    EXPECT_EQ(label(*d.grid, "Char at -3, 2"), "0");
    EXPECT_EQ(label(*d.grid, "Char at -5, 3"), "0");
    EXPECT_NE(d.grid->getElement("Subtraction Sign 3", 1), nullptr);
    // Brought-down numbers are named by the step that uses them, so "Dividend 2" is the 23 of the
    // second subtraction; the starting number is plain "Dividend".
    EXPECT_EQ(d.grid->intValueOf("Dividend 2"), 23);
    EXPECT_EQ(d.grid->intValueOf("Dividend 3"), 34);
    EXPECT_EQ(d.grid->intValueOf("Quotient Whole Part"), 246);
    EXPECT_EQ(label(*d.grid, "Remainder R"), "R");
    EXPECT_EQ(d.grid->intValueOf("Remainder"), 4);
    // The quotient begins over column 1, the 2 of 1234, because 5 does not go into the leading 1.
    // Column 4 stays empty before the R.
    EXPECT_EQ(QString(d.grid->charsAt(1, 1, 3, 0, 0)), "246");
    EXPECT_EQ(QString(d.grid->charsAt(1, 5, 1, 0, 0)), "R");
}

TEST(LongDivisionHelper, AnswersAndSteps)
{
    struct Row
    {
        const char* name;
        double dividend;
        double divisor;
        const char* answer;
        int steps;
    };
    // A step is one written subtraction. 615 / 3 has two: 6 - 6, then the 1 is too small, a 0 is
    // written, and 15 - 15 follows. In 7.5 / 0.25 both numbers are scaled to 750 / 25, and the
    // work ends at 75 - 75 = 0. For 7.5 / 2 the remainder is the last written difference, 15 - 14
    // = 1.
    const Row rows[] = {
        {"600 / 3 stops at a zero difference", 600, 3, "200", 1},
        {"615 / 3 writes the zero and brings down", 615, 3, "205", 2},
        {"3 / 7 has no step", 3, 7, "0 R 3", 0},
        {"7.5 / 2.5", 7.5, 2.5, "3", 1},
        {"7.5 / 0.25", 7.5, 0.25, "30", 1},
        {"7.5 / 2 shows its point", 7.5, 2, "3.7 R 1", 2},
        {"0 / 4", 0, 4, "0", 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Division d = divide(row.dividend, row.divisor);
        EXPECT_EQ(QString(d.helper->getAnswer()), row.answer);
        EXPECT_EQ(d.helper->steps, row.steps);
    }
    Division quarter = divide(7.5, 0.25);
    // The dividend gets an extra zero so that it has as many places as .25. That zero is the
    // character in column 2, and the quotient 30 ends above it.
    EXPECT_EQ(QString(quarter.grid->stringValueOf("Dividend")), "7.50");
    EXPECT_EQ(QString(quarter.grid->stringValueOf("Divisor")), ".25");
    EXPECT_EQ(quarter.grid->intValueOf("Quotient Whole Part"), 30);
    EXPECT_EQ(QString(quarter.grid->charsAt(1, 1, 2, 0, 0)), "30");
    auto* grey = dynamic_cast<MLabel*>(quarter.grid->getElement("Char at 0, 2", 1));
    ASSERT_NE(grey, nullptr);
    EXPECT_EQ(QString(grey->m_content.print()), "0");
    Division half = divide(7.5, 2.0);
    // The quotient's point lies on the border between columns 0 and 1, like the one in the
    // dividend, so it is read with borders included.
    EXPECT_EQ(QString(half.grid->charsAt(1, 0, 2, 1, 0)), "3.7");
}

TEST(LongDivisionHelper, TextsAndRefusals)
{
    const MLongDivisionHelper h(1LL, 1LL, 0);
    // The second argument is the number of decimal places: 5 with 2 places is 0.05, written
    // without the leading zero. Trailing zeros go, and the point too when nothing follows it, so
    // 100 gives "1". Zero itself becomes an empty text.
    EXPECT_EQ(QString(h.toString(5, 2)), ".05");
    EXPECT_EQ(QString(h.toString(0, 2)), "");
    EXPECT_EQ(QString(h.toString(750, 2)), "7.5");
    EXPECT_EQ(QString(h.toString(100, 2)), "1");
    // asShape has not run on this helper, so there is no answer yet.
    EXPECT_EQ(QString(h.getAnswer()), "-1");
    long long digits = 0;
    // Returns the number of decimal places and puts the digits without the point in the second
    // argument: 0.25 gives 2 and 25.
    EXPECT_EQ(MLongDivisionHelper::doubleParts(0.25, digits), 2);
    EXPECT_EQ(digits, 25);
    EXPECT_EQ(MLongDivisionHelper::doubleParts(12, digits), 0);
    EXPECT_EQ(digits, 12);
    EXPECT_EQ(calculateEffectiveDivisor(2500, 1), 250);

    struct Row
    {
        const char* name;
        MLongDivisionHelper helper;
    };
    Row rows[] = {
        {"divisor 0", MLongDivisionHelper(10LL, 0LL, 0)},
        {"negative divisor", MLongDivisionHelper(10LL, -2LL, 0)},
        {"negative dividend", MLongDivisionHelper(-10LL, 2LL, 0)},
        {"quotient beyond 32 bits", MLongDivisionHelper(99999999999LL, 2LL, 0)},
        {"exponent", MLongDivisionHelper(1e12, 3.0)},
        {"tiny exponent", MLongDivisionHelper(1e-7, 3.0)},
        {"not finite", MLongDivisionHelper(std::nan(""), 3.0)},
        {"dividend .05", MLongDivisionHelper(5LL, 100LL, 2)},
    };
    for (Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A refused division still returns a grid, just an empty one, so callers need no null
        // check. The quotient row fails because 99999999999 / 2 is far beyond 2147483647.
        std::unique_ptr<MFixedCharacterGrid> grid(row.helper.asShape());
        EXPECT_EQ(grid->count(), 0);
        EXPECT_EQ(QString(row.helper.getAnswer()), "-1");
    }
}

TEST(LongDivisionHelper, EveryDivisionChecksOut)
{
    // quotient x divisor + remainder = dividend, and the drawn products and differences add up.
    std::mt19937 random(79);
    for (int trial = 0; trial < 300; ++trial) {
        const long long dividend = std::uniform_int_distribution<long long>(0, 999999)(random);
        const long long divisor = std::uniform_int_distribution<long long>(1, 999)(random);
        SCOPED_TRACE(QString("%1 / %2").arg(dividend).arg(divisor).toStdString());
        Division d = divide(dividend, divisor, 0);
        EXPECT_EQ(1LL * d.helper->quotient * divisor + d.helper->remainder, dividend);
        EXPECT_EQ(d.grid->intValueOf("Quotient Whole Part"), d.helper->quotient);
        for (int step = 1; step <= d.helper->steps; ++step) {
            const int product = d.grid->intValueOf(QString("Product %1").arg(step));
            // A product is one quotient digit times the divisor, so it must divide evenly.
            EXPECT_EQ(product % divisor, 0);
        }
        // With nothing left over there is no remainder to compare.
        if (d.helper->remainder > 0) {
            EXPECT_EQ(d.grid->intValueOf("Remainder"), d.helper->remainder);
        }
    }
}

TEST(LongDivisionHelper, RendersForALook)
{
    // The four cases cover a remainder, an added zero, a zero inside the quotient and a decimal
    // point in the quotient.
    ChartSheet sheet(900, 600, false);
    Division a = divide(1234LL, 5LL, 0);
    Division b = divide(7.5, 0.25);
    Division c = divide(615.0, 3.0);
    Division e = divide(7.5, 2.0);
    sheet.drawAt(*a.grid, 60, 20);
    sheet.drawAt(*b.grid, 400, 20);
    sheet.drawAt(*c.grid, 650, 20);
    sheet.drawAt(*e.grid, 400, 300);
    EXPECT_GT(sheet.inkedPixels(), 500);
    EXPECT_TRUE(sheet.save("long-division.png"));
}
