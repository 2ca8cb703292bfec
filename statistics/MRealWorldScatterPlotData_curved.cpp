/*
 * Builds quadratic and exponential word problems by pairing a true curve with numeric settings and
 * texts and handing all three to buildScenario, one attempt per call. That call computes the data,
 * fit and answers first, then runs the optional accept test, and fills in the question texts last.
 * The order matters: accept may read computed answers and shift question values, and the question
 * formats must see the shifted values. Results stay in the object's fields, with scenarioRejected
 * telling whether the attempt is usable. Settings and Texts are filled by position, so a value
 * added or moved in either struct must be moved in each list here.
 */
#include "statistics/MRealWorldScatterPlotData.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "problemkit/MNames.h"

#include <algorithm>
#include <cmath>

// The scenarios that only the quadratic and exponential groups draw. The running scenarios relate age to
// the best time or pace of the age group.

// The marathon and the 8k race differ only in the race and its distance.
MRealWorldScatterPlotData::Texts
MRealWorldScatterPlotData::raceTexts(const CString& title, const CString& race, const CString& distance)
{
    // The article is chosen by exact match: "8k" gives "an 8k" and "marathon" gives "a marathon".
    // Another distance that starts with a vowel sound, such as "11k", needs its own case here.
    const CString a = distance == "8k" ? "an " : "a ";
    // The %g marks stay unfilled here and take the question values later. The empty string after
    // the three questions is slopeMeaning, since a curve has no single slope to describe. The text
    // after it is the value at age 0, the constant term of the model.
    return {title,
            "Age (years)",
            "Time (minutes)",
            "Age",
            "Time (minutes)",
            "Using this model, what would be the time for the fastest %g-year-old?  Round your answer to the "
            "nearest hundredth.",
            "According to the model, what would be the time for the fastest %g-year-old?  Round your answer "
            "to the "
            "nearest hundredth.",
            "What age(s) correspond to a time of %g minutes?  Round your answer(s) to the nearest tenth.",
            CString(),
            "The time it would take a newborn baby to run " + a + distance,
            {"The best " + distance + " time for all ages combined",
             "The number of minutes longer for every year older",
             "The slowest possible " + distance + " time for all ages", "The age of the fastest runner"},
            "In " + race +
                ", the fastest time for runners of a certain age can be modeled using the equation ",
            " is the age and ",
            " is the number of minutes taken.",
            "The time for the fastest runner for their age in " + race + " is given for several ages:",
            "This can be modeled by the equation ",
            " is the age and ",
            " is the number of minutes taken."};
}

// The quartic is evaluated from the highest power down; at age 30 it gives about 149.9 minutes.
void MRealWorldScatterPlotData::createMarathonTimeData()
{
    // Ages 16 to 60 supply the data, 70 to 95 the extrapolation, and answers may lie in 0 to 120.
    // Then come the x step 1, the answer steps 0.1 for ages and 0.01 for minutes, which must agree
    // with the "nearest tenth" and "nearest hundredth" in the texts, and 2 percent noise.
    Settings settings{16, 60, 70, 95, 0, 120, 1, 0.1, 0.01, 2, false, true};
    // With two significant figures a time near 150 could be asked only as 150 or 160; three allow
    // 153.
    settings.inverseYSigFigs = 3;
    buildScenario(nestedPolynomialInX({0.00012843, -0.02274469, 1.5014013, -42.39116564, 580.45339272}),
                  settings, raceTexts("Age vs Marathon Time", "the Marine Corps Marathon", "marathon"));
}

// The same ranges and rounding as the marathon, but y is minutes per mile: the model gives about
// 7.23 at age 30. The default two figures for the inverse question therefore already allow a pace
// such as 7.2.
void MRealWorldScatterPlotData::create5kPaceData()
{
    buildScenario(
        nestedPolynomialInX({0.00000334, -0.00059363, 0.03876657, -1.0243453, 16.3888453}),
        {16, 60, 70, 95, 0, 120, 1, 0.1, 0.01, 2, false, true},
        {"Age vs Running Pace",
         "Age (years)",
         "Pace (minutes per mile)",
         "Age",
         "Pace (minutes per mile)",
         "Using this model, what would be the pace for the fastest %g-year-old woman?  Round your answer to "
         "the nearest hundredth.",
         "According to the model, what would be the pace for the fastest a %g-year-old woman?  Round your "
         "answer to the nearest hundredth.",
         "What age(s) correspond to a pace of %g minutes?  Round your answer(s) to the nearest tenth.",
         CString(),
         "The running pace of a newborn baby",
         {"The average running pace of all runners", "The slowest running pace of all runners",
          "The number of miles in a 5k race",
          "The average amount by which the pace increases for every year older"},
         "In the Race for Hope 5k, the running pace for the fastest female runner of a certain age can be "
         "modeled using the equation ",
         " is age and ",
         " is average pace in minutes per mile.",
         "The running pace for the fastest female runner for their age in the Race for Hope 5k is given for "
         "several ages:",
         "This can be modeled by the equation ",
         " is age and ",
         " is average pace in minutes per mile."});
}

// The country is drawn anew on each call, so another attempt after a rejection can use a different
// curve.
void MRealWorldScatterPlotData::createCerealYieldQuadraticData()
{
    // The true yield is a x² + b x + c, where x is the full calendar year, not an offset.
    struct Country
    {
        const char* name;
        double a;
        double b;
        double c;
    };
    // Large terms nearly cancel at x around 2000: for Canada in 2010, 1403680 - 1400300.67 leaves
    // about 3379. Raising a by only 0.0001 would add about 404 to that yield, so the coefficients
    // must not be rounded. France has a negative a and peaks near 2019, so its extrapolation years
    // 2020 to 2040 lie on the falling side.
    static const Country countries[] = {{"Canada", 0.3733, -1447, 1403680},
                                        {"France", -1.5579, 6290, -6340734},
                                        {"Brazil", 1.6794, -6616.8, 6518979}};
    // The upper bound 3 must match the number of rows; subtracting 1 turns the draw into an index
    // from 0 to 2.
    const Country& country = countries[getRandom(1, 3) - 1];
    Texts texts = cerealYieldTexts(country.name);
    // Only the introduction and the lead of the data model are replaced; the other shared texts
    // stay as they are. This must come before buildScenario, which copies the texts into the
    // fields.
    texts.dataIntroduction =
        "With the help of scientists, farmers in " + CString(country.name) +
        " have been able to produce more grain each year on the same farms.  Here are the crop "
        "yields for several years:";
    texts.dataModelLead = "The improvement in crop yield can be described by the equation ";
    // The test runs once both answers are computed and rejects an attempt in which either yield
    // falls below 1000.
    buildScenario(nestedPolynomialInX({country.a, country.b, country.c}),
                  {1960, 2010, 2020, 2040, 1950, 2050, 1, 1, 1, 10, true, true}, texts,
                  [this] { return interpolationAnswer >= 1000 && extrapolationAnswer >= 1000; });
}

// Data start at age 10 here, and extrapolation stops at 80.
void MRealWorldScatterPlotData::createTwilighter2014MenData()
{
    Settings settings{10, 70, 75, 80, 0, 120, 1, 0.1, 0.01, 2, false, true};
    // Times are near 26 minutes at age 30, so three figures allow a question about 26.3 rather
    // than just 26.
    settings.inverseYSigFigs = 3;
    buildScenario(nestedPolynomialInX({0.000013464, -0.002283185, 0.14474112, -3.781077653, 60.196627152}),
                  settings,
                  raceTexts("Age vs 8k Time", "the Rockville Rotary Twilight Runfest 8k Race", "8k"));
}

void MRealWorldScatterPlotData::createMarchMadnessChampionsData()
{
    // The data must read as an upward curve of mostly non-zero counts.
    const auto accept = [this] {
        // Checks the fitted model, not the true one, because noise of 70 percent can flatten or
        // flip the fitted curve. A coefficient that cannot be read as a decimal is rejected too.
        double squareCoefficient = 0;
        if (!fittedModel.getSumOfTerms(2, 0, 0).asDecimal(squareCoefficient, 0, 0) ||
            squareCoefficient < 0.001)
            return false;
        // Noise can push small counts below zero, which makes no sense for championships. The
        // second test drops an inverse question about 0 championships, so the smallest one asked
        // is 1.
        if (yData.minimum() < 0 || inverseY < 0.5)
            return false;
        const auto zeros =
            std::count_if(yData.begin(), yData.end(), [](double y) { return areEqual(y, 0, 4); });
        // The true curve stays below half a championship up to about 20 appearances (0.25 at 20),
        // so zeros are common. With ten points, five zeros pass and six reject the attempt.
        return zeros <= yData.size() / 2;
    };
    const CString inverse =
        "Based on this model, how many tournament appearances would you expect from a school "
        "that won %g championships?  Round your answer to the nearest whole number.";
    const char* lead =
        "The number of times that a school has won the national college basketball tournament is "
        "related to the number of times that the school has participated in the tournament.";
    Settings settings{0, 50, 55, 65, 0, 90, 1, 1, 1, 70, true, false};
    // Championships are counted, so both the data and the inverse question use whole numbers.
    settings.yStep = 1;
    settings.inverseYStep = 1;
    buildScenario(
        nestedPolynomialInX({0.0000952975, -0.0021762262, 0.0187546963, -0.020436434}), settings,
        {"Appearances vs Times Winning Basketball Tournament",
         "Appearances",
         "Championships Won",
         "Appearances",
         "Championships Won",
         "According to the model, you would expect a school with %g appearances to have won how many "
         "championships?  Round your answer to the nearest whole number.",
         "Using this model, a school with %g appearances in the tournament would be expected to have won "
         "how many championships?  Round your answer to the nearest whole number.",
         inverse,
         CString(),
         "The number of championships won by a school with zero tournament appearances",
         {"The number of schools that won zero championships",
          "The number of championships won by zero schools",
          "The increase in championships for every additional tournament appearance",
          "The number of appearances by a school that won zero championships"},
         CString(lead) + "  This can be expressed as ",
         " is the number of appearances in the tournament and ",
         " is the number of championships they have won.",
         CString(lead) + "  Here is the data for several schools:",
         "This relationship can be modeled by ",
         " is the number of appearances in the tournament and ",
         " is the number of championships they have won."},
        accept);
    // Runs after buildScenario because that call writes the plural question, which this replaces:
    // "won 1 championships?" becomes "won 1 championship?". A rejected attempt is left alone.
    if (!scenarioRejected && areEqual(inverseY, 1, 4)) {
        CString singular = inverse;
        singular.Replace("championships?", "championship?");
        inverseQuestion.Format(singular, inverseY);
    }
}

void MRealWorldScatterPlotData::createInvestmentData()
{
    // A multiple of 100 from 1000 to 10000, with yearly growth from 2 to 15 percent. For example,
    // 1000 at 1.05 is worth about 2653 after 20 years.
    const double principal = 100.0 * getRandom(10, 100);
    const double growth = 1 + getRandom(2, 15) / 100.0;
    CString name;
    CString subject;
    CString possessive;
    getRandomName(name, subject, possessive);
    CString modelLead;
    modelLead.Format("The value of %s's investment can be modeled by the equation ",
                     static_cast<const char*>(name));
    CString introduction;
    introduction.Format("Here is the value of %s's investment over time:", static_cast<const char*>(name));
    // Data start at year 1, so the original amount, the value at year 0, is not in the table and
    // has to come from the model.
    buildScenario(
        exponentialInX(principal, growth), {1, 20, 25, 30, 0, 60, 1, 0.1, 1, 6, false, true},
        {"Investment Value Over Time",
         "Year",
         "Value ($)",
         "Year",
         "Value ($)",
         "According to the model, what was the value of the investment after %g years?  Round your answer "
         "to the nearest dollar.",
         "Using the model, what will be the value of the investment after %g years?  Round your answer to "
         "the nearest dollar.",
         "According to the model, how long did it take the investment to be worth $%s?  Round your answer "
         "to the nearest tenth.",
         CString(),
         "The original amount invested",
         {"The average amount by which the investment increases each year",
          "The average annual interest rate", "The number of years until the investment triples",
          "The value of the investment after one year"},
         modelLead,
         " is the number of years invested and ",
         " is the value in dollars.",
         introduction,
         "This can be modeled by the equation ",
         " is the number of years and ",
         " is the value in dollars."});
}

void MRealWorldScatterPlotData::createChespeakeBayOysterData()
{
    // x counts years since 1900; the questions speak of calendar years, some before 1900.
    const auto accept = [this] {
        // The true curve falls to about 1.6 tons by x = 100, so noise can bring late points below
        // 1; such attempts are rejected before anything is shifted.
        if (yData.minimum() < 1)
            return false;
        // The shift must wait until the answers are computed, because the model takes years since
        // 1900: an extrapolation at -40 is solved as -40 and then asked as 1860. Afterwards these
        // fields hold calendar years, while the data and the model keep the offset.
        interpolationX += 1900;
        extrapolationX += 1900;
        for (double& answer : inverseAnswers)
            answer += 1900;
        return true;
    };
    // A base below 1 makes the curve decline, here by about 3.3 percent a year. Extrapolation runs
    // backwards, from 1860 to 1890, and inverse answers may reach from 1800 to 2025.
    buildScenario(
        exponentialInX(47.6, 0.96676704), {0, 100, -40, -10, -100, 125, 1, 1, 0.1, 10, false, false},
        {"Decline of Chesapeake Bay Oysters",
         "Years since 1900",
         "Oysters (metric tons)",
         "Years since 1900",
         "Oysters (metric tons)",
         "Using this model, how many metric tons of oysters were harvested in %g?  Round your answer to the "
         "nearest tenth.",
         "According to the model, how many metric tons oysters were harvested in %g?  Round your answer to "
         "the nearest tenth.",
         "The model indicates that %s metric tons of oysters were harvested in what year?  Round your answer "
         "to the nearest year.",
         CString(),
         "The amount of oysters harvested in 1900",
         {"The amount of oysters harvested in year 0",
          "The rate at which the oyster harvested declined each year",
          "The average number of oysters harvested each year", "The number of years since 1900"},
         "The oyster population of the Chesapeake Bay has been in decline for over 100 years.  This can be "
         "expressed by the equation ",
         " is the number of years since 1900 and ",
         " is the amount of oysters harvested in metric tons.",
         "The National Oceanic and Atmospheric Administration tracks the amount of oysters harvested from "
         "the "
         "Chesapeake Bay each year:",
         "This can be modeled by the equation ",
         " is the number of years since 1900 and ",
         " is the amount of oysters harvested in metric tons."},
        accept);
}

void MRealWorldScatterPlotData::createCityPopulationData()
{
    // Gives a two-figure starting population from 1100 to 990000, such as 25 × 10³ = 25000.
    const double founders = getRandom(11, 99) * std::pow(10.0, getRandom(2, 4));
    const double growth = 1 + getRandom(1, 10) / 100.0;
    // The y answer step of 100 matches "nearest hundred": 25000 growing by 4 percent gives about
    // 54778 after 20 years, stated as 54800. The x answer step of 1 matches "nearest year".
    buildScenario(
        exponentialInX(founders, growth), {0, 20, 25, 40, 0, 50, 1, 1, 100, 2, false, true},
        {"City Population",
         "Years Since Founded",
         "Population",
         "Year",
         "Population",
         "According to the model, what was the city's population %g years after it was founded?  Round your "
         "answer to the nearest hundred.",
         "Using the model, what will the population of the city be when it is %g years old?  Round your "
         "answer to the nearest hundred.",
         "Based on the model, after how many years was the population %s?  Round your answer to the nearest "
         "year.",
         CString(),
         "The population of the city when it was founded",
         {"The increase in population each year", "The growth factor each year",
          "The population of the city in year 0", "The maximum population of the city"},
         "The population of a certain city be modeled by ",
         " is the number of years since the city was founded and ",
         " is the population.",
         "The population of a city is given for several years:",
         "This can be modeled by the equation ",
         " is the number of years since the city was founded and ",
         " is the population."});
}
