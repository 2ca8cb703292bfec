/*
 * Each create method states one real-world scatter plot problem as data and hands it to
 * buildScenario: an expression in x, a Settings block of numbers and a Texts block of wording.
 * Little is computed here beyond drawing a random country or name and joining strings. Two helpers
 * build the Texts that need a unit or a country worked in. Where the data must keep within limits,
 * a fourth argument supplies a test on yData. Settings and Texts are filled mainly by position, so
 * the order of the entries carries their meaning.
 */
#include "statistics/MRealWorldScatterPlotData.h"

#include "core/VnRandom.h"
#include "problemkit/MNames.h"

// The scenarios of the linear group; three of them (height and weight, marriage licenses, corruption and GDP)
// also serve the quadratic and exponential groups with only the fitted model changed.

void MRealWorldScatterPlotData::createHeightWeightData()
{
    // The expression is a square although the scenario sits in the linear group, so it is not
    // itself the line to be fitted. It gives about 112.6 pounds at 5 feet and 162.2 at 6, a rise
    // of 49.6 for that foot. At 0 feet the square gives 0, but a straight line through its values
    // at 4.5 and 6.5 feet meets x = 0 near -132 pounds. The intercept question therefore asks what
    // the number means, not for a believable weight.
    buildScenario(
        MExpression(4.50594951) * MExpression("x") * MExpression("x"),
        {4.5, 6.5, 6.5, 7.5, 1.75, 9, 0.05, 0.01, 0.1, 2, true, true},
        {"Height vs Weight",
         "Height (feet)",
         "Weight (pounds)",
         "Height (ft)",
         "Weight (lbs)",
         "Using this model, what would be the weight of someone who is %g ft tall?  Round your answer to "
         "the nearest tenth.",
         "According to the model, what would be the weight of someone who is %g ft tall?  Round your "
         "answer to the nearest tenth.",
         "What height corresponds to a weight of %g pounds?  Round your answer to the nearest hundredth.",
         "The number of pounds heavier an adult one foot taller would weigh",
         "The weight of an adult zero feet tall",
         {"The height of an adult weighing zero pounds", "The average number of pounds per foot tall",
          "The maximum weight of an adult", "The number of adults in the sample"},
         "The height and weight of adults can be related by the equation ",
         " is height in feet and ",
         " is weight in pounds.",
         "The height and weight of several adults were recorded:",
         "It was discovered that this can be modeled by the equation ",
         " is height in feet and ",
         " is weight in pounds."});
}

// The metric and imperial flight scenarios differ only in their unit words.
MRealWorldScatterPlotData::Texts MRealWorldScatterPlotData::flightTexts(bool metric)
{
    // Nearly all entries are strings, so two swapped lines still compile and simply show up in the
    // wrong place. The order is titles, three questions, the meanings of slope and intercept, the
    // wrong meanings, then two sets of sentence pieces: one that states the model at once and one
    // that shows the data first. Pieces starting with " is" bring their own spaces because a
    // variable has to stand in front of them.
    Texts texts{
        "Flight Distance vs Cost",
        "Distance (km)",
        "Cost ($)",
        "Kilometers",
        "Cost ($)",
        "Using this model, what would be the cost of a flight that travels %g kilometers?  Round your answer "
        "to the nearest dollar.",
        "According to the model, how much would a %g-km flight cost?  Round your answer to the nearest "
        "dollar.",
        "What distance corresponds to a cost of $%s?  Round your answer to the nearest kilometer.",
        "The additional cost for each addition kilometer",
        "The cost of a flight that doesn't go anywhere",
        {"The distance you can go for free", "The average cost per kilometer",
         "The distance of the shortest flight", "The rate at which prices change"},
        "The cost of a flight is related to the length of the flight by ",
        " is distance in kilometers ",
        " is cost in dollars.",
        "The cost of a flight is related to the distance traveled:",
        "This can be modeled by the equation ",
        " is distance in kilometers and ",
        " is cost in dollars."};
    // The list above is already the metric wording and goes out untouched. The lines below
    // overwrite just the entries that name a distance unit, so a new entry mentioning kilometers
    // also needs a line there, or the imperial problem would mix units.
    if (metric)
        return texts;
    texts.xAxisTitle = "Distance (miles)";
    texts.xColumnTitle = "Miles";
    texts.interpolationQuestion =
        "Using this model, what would be the cost of a flight that travels %g miles?  "
        "Round your answer to the nearest dollar.";
    texts.extrapolationQuestion = "According to the model, how much would a %g-mile flight cost?  Round your "
                                  "answer to the nearest dollar.";
    // Distances enter the questions through %g as numbers, while the cost enters through %s as
    // text. A printf-style specifier must match the type of its argument, so a replacement has to
    // keep the specifier of the metric wording.
    texts.inverseQuestion =
        "What distance corresponds to a cost of $%s?  Round your answer to the nearest mile.";
    texts.slopeMeaning = "The additional cost for each addition mile";
    // Index 1 is the second wrong meaning, the one of the four that names a unit. Reordering that
    // list in the metric wording means changing this index too.
    texts.wrongMeanings[1] = "The average cost per mile";
    texts.modelXText = " is distance in miles ";
    texts.dataModelXText = " is distance in miles and ";
    return texts;
}

void MRealWorldScatterPlotData::createFlightDistanceCostDataMetric()
{
    // The distances are those of the imperial method times 1.6: 200 and 2500 become 320 and 4000,
    // 3000 and 5000 become 4800 and 8000, and 6000 becomes 9600. The flag given to flightTexts
    // must agree with these figures, since nothing else ties the numbers to their unit.
    buildScenario(nestedPolynomialInX({0.1395696, 31.154354}),
                  {320, 4000, 4800, 8000, 0, 9600, 50, 1, 1, 10, false, false}, flightTexts(true));
}

void MRealWorldScatterPlotData::createFlightDistanceCostDataImperial()
{
    // Two coefficients make a line, slope first. A flight of 1000 miles costs 0.087231 * 1000 +
    // 31.154354, about 118.39, which rounds to $118. The constant 31.15 is the cost at distance
    // zero, just as the texts explain the intercept.
    buildScenario(nestedPolynomialInX({0.087231, 31.154354}),
                  {200, 2500, 3000, 5000, 0, 6000, 25, 1, 1, 10, false, false}, flightTexts(false));
}

void MRealWorldScatterPlotData::createCorruptionGDPdata()
{
    // The curve grows by a factor of 1.0442525 per point of score, from about 1,515 at score 0 to
    // about 31,400 at 70, so the values bend upward even when a line is fitted to them. The last
    // argument holds when the smallest y is at least 1. An exponential curve with a positive
    // factor never reaches zero, so smaller values would not suit the exponential group. The
    // lambda captures just the object and reads yData when it runs, so yData must be filled by
    // then.
    buildScenario(
        exponentialInX(1515.35, 1.0442525), {15, 70, 75, 100, 0, 100, 1, 1, 1, 15, false, false},
        {"GDP Per Capita vs Corruption",
         "Corruption Score",
         "GDP Per Capita ($)",
         "Corruption Score",
         "GDP Per Capita ($)",
         "According to the model, what would be the GDP per capita of a country with a corruption score "
         "of %g?  Round your answer to the nearest dollar.",
         "Using this model, a country with a corruption score of %g would have what GDP per capita?  Round "
         "your answer to the nearest dollar.",
         "A GDP per capita of $%s corresponds to what corruption score, according to the model?  Round "
         "your answer to the nearest whole number.",
         "The increase in GDP per capita for every increase of one in corruption score",
         "The GDP per capita of a country with a corruption score of zero",
         {"The corruption score needed for a GDP per capita of zero",
          "The GDP per capita of the country with the lowest corruption score",
          "The average GDP per capita for every point in the corruption score",
          "The GDP per capita necessary to decrease the corruption score by one"},
         "Economists have found that the amount of corruption in a country's government is correlated to "
         "the gross domestic product (GDP) per capita of that country.  This can be modeled by ",
         " is the corruption score and ",
         " is GDP per capita in dollars.  Corruption scores range from 0 to 100 with 0 being highly corrupt "
         "and 100 being least corrupt.",
         "Economists have found that the amount of corruption in a country is correlated to the "
         "productivity of that country.  Productivity is measured by gross domestic product (GDP) per "
         "capita.  Corruption is measured on a scale from 0 to 100 with 0 being highly corrupt and 100 "
         "being least corrupt:",
         "This can be modeled by the equation ",
         " is the corruption score and ",
         " is GDP per capita in dollars."},
        [this] { return yData.minimum() >= 1; });
}

void MRealWorldScatterPlotData::createVegasWeddingData()
{
    // One lead-in serves both openings below, which differ in how the sentence goes on: a full
    // stop before the model, a colon before the data. Each use wraps it in a CString first because
    // two plain char pointers cannot be added.
    const char* lead =
        "The number of marriage licenses issued by Clark County Nevada, the county where Las Vegas is "
        "located, has been decreasing since the year 2000";
    // The data years run from 2000 to 2014 and the extrapolation from 2016 to 2024, and the pair
    // 1990 and 2040 encloses both. The inverse question also names 1990 in its text, so the two
    // should change together.
    Settings settings{2000, 2014, 2016, 2024, 1990, 2040, 1, 1, 100, 2, true, true};
    // Years near 2000 magnify rounding. With x squared at about 4,000,000, a change of 0.01 in the
    // leading coefficient moves the result by about 40,000 licenses, more than a quarter of the
    // value for 2000.
    settings.modelSigFigs = 5;
    // Three coefficients give a parabola, highest power first, with about 143,063 licenses for
    // 2000 and 92,172 for 2014. It peaks near 1986.4, so one count belongs to two years: 143,063
    // also turns up near 1972.8. That is why the inverse question rules out years before 1990,
    // since past the peak each count has a single year left. This matters for the quadratic group;
    // a fitted line has one answer anyway.
    buildScenario(
        nestedPolynomialInX({-88.17, 350279.37, -347735677.48}), settings,
        {"Las Vegas Marriage Licenses Issued by Year",
         "Year",
         "Marriage Licenses",
         "Year",
         "Marriage Licenses",
         "According to the model, how many marriage licenses were issued in %g?  Round your answer to the "
         "nearest hundred.",
         "Using this model, how many marriages licenses would you expect to be issued in %g?  Round your "
         "answer to the nearest hundred.",
         "According to the model, in what year did Clark County issue %s marriage licenses?  Disregard "
         "years before 1990.  Round your answer to the nearest year.",
         "The change in the number of marriage licenses issued each year",
         "The number of marriage licenses issued in the year 0",
         {"The number of marriage licenses issued in the year 2000",
          "The average number of marriage licenses issued each year",
          "The maximum number of marriage licenses issued", "The marriage rate for the year"},
         CString(lead) + ".  This can be modeled by ",
         " is the year and ",
         " is the number of marriage licenses issued.",
         CString(lead) + ":",
         "This can be modeled by the equation ",
         " is the year and ",
         " is the number of marriage licenses issued."});
}

void MRealWorldScatterPlotData::createTemperatureElectricityData()
{
    // The line gives about 31.2 kWh at 55 degrees, 45.5 at 85 and 47.9 at 90. One more kWh takes
    // about 2.1 degrees, so the inverse answer moves in larger steps than the forward one. The
    // degree signs are non-ASCII characters inside string literals, so saving the source in
    // another encoding could change the text shown.
    buildScenario(
        nestedPolynomialInX({0.47727, 4.9545}), {55, 85, 90, 105, 45, 120, 1, 1, 1, 2, true, true},
        {"Electricity Consumed vs Temperature",
         "Temperature (°F)",
         "Electricity (kWh)",
         "Temperature (°F)",
         "Electricity (kWh)",
         "Using the model, how much electricity would be consumed if the average daily temperature was "
         "%g°F?  Round your answer to the nearest kilowatt-hour.",
         "According to the model, how much electricity would be consumed if the average daily temperature "
         "was %g°F?  Round your answer to the nearest kilowatt-hour.",
         "What temperature would it need to reach in order for %g kWh to be consumed?  Round your answer "
         "to the nearest degree.",
         "The additional electricity consumption for each additional degree Fahrenheit",
         "The average electricity consumption for a daily average temperature of 0°F",
         {"The electricity consumption for a daily average temperature of 50°F",
          "The minimum amount of electricity consumed",
          "The average amount of electricity consumed for each degree Fahrenheit",
          "The change in temperature for each increase in electricity consumption"},
         "The average amount of electricity consumed by a household in a day is strongly correlated to the "
         "average daily temperature for that day.  This relationship is given by ",
         " is the temperature in °F and ",
         " is the amount of electricity consumed in kilowatt-hours (kWh).",
         "Households consume much more electricity when the weather is warmer:",
         "This can be modeled by the equation ",
         " is the average daily temperature in °F and ",
         " is the average amount of electricity consumed in kilowatt-hours (kWh)."});
}

// The line falls by 1.0851 knots for each unit of pressure: about 124 knots at 920, 26 at 1010 and
// 189 at 860. It reaches zero near 1034, so the speed stays positive up to the 1020 in the
// settings, where it is about 15.5. Ranges stretched past 1034 would ask for negative wind speeds.
void MRealWorldScatterPlotData::createHurricaneData()
{
    // The extrapolation lies below the data: lower pressure, stronger storm.
    buildScenario(
        nestedPolynomialInX({-1.0851, 1122.2647}), {920, 1010, 860, 900, 850, 1020, 1, 1, 1, 8, true, true},
        {"Hurricane Air Pressure vs Wind Speed",
         "Air Pressure (kPa)",
         "Wind Speed (knots)",
         "Air Pressure (kPa)",
         "Wind Speed (knots)",
         "Using the model, what would be the wind speed of a hurricane with an air pressure of %g kPa?  "
         "Round your answer to the nearest knot.",
         "According to the model, a hurricane with an air pressure of %g kPa would have what wind speed?  "
         "Round your answer to the nearest knot.",
         "The model indicates that a wind speed of %g knots is associated with what air pressure?  Round "
         "your answer to the nearest millibar.",
         "The change in wind speed for every 1 kPa increase in air pressure",
         "The wind speed of a hurricane with an air pressure of 0 kPa",
         {"The change in wind speed for every hour", "The air pressure at sea level",
          "The average wind speed for every 1 kPa of air pressure",
          "The wind speed of a hurricane with an air pressure of 1000 kPa"},
         "There is a close relationship between the air pressure inside a hurricane and its maximum "
         "sustained wind speed: ",
         " is the air pressure in millibars (kPa) and ",
         " is the wind speed in knots (nautical miles per hour).",
         "The Hurricane Hunters took the following measurements from a hurricane over several days as it "
         "developed:",
         "They found that the air pressure and wind speed are related in the following way: ",
         " is the air pressure in millibars (kPa) and ",
         " is the maximum sustained wind speed in knots (nautical miles per hour)."});
}

// Puts the caller's country into the two opening sentences and leaves the other entries alike for
// every country. The name lands in the middle of a sentence, so it has to bring its own article,
// as "the United States" does.
MRealWorldScatterPlotData::Texts MRealWorldScatterPlotData::cerealYieldTexts(const CString& country)
{
    // Neighbouring literals are joined by the compiler before a plus sign is applied. After that
    // each plus has a CString on one side, either the country or the sum so far, which is what
    // makes these joins legal.
    return {
        "Crop Yield",
        "Year",
        "Yield (kg/hectare)",
        "Year",
        "Yield (kg/hectare)",
        "According to the model, what was the crop yield in %g?  Round your answer to the nearest whole "
        "number.",
        "Assuming that this trend continues, what crop yield is predicted for the year %g by the model?  "
        "Round "
        "your answer to the nearest whole number.",
        "The model indicates that a crop yield of %g kg/hectare was achieved in what year?  Round your "
        "answer "
        "to the nearest year.",
        "The increase in crop yield every year",
        "The crop yield in year zero",
        {"The average crop yield", "The crop yield in 1960",
         "The number of years between an increase in crop yield of 270", "The crop yield for a given year"},
        "Scientists have steadily increased the amount of grain that farms can produce each year.  The yield "
        "for farms in " +
            country + " is given by ",
        " is the year and ",
        " is the grain yield in kilograms per hectare (kg/ha).",
        "With the help of scientists, farmers in " + country +
            " have been able to produce more and more grain per hectare each year.  Here are the crop yields "
            "for several years:",
        "The crop yield can be described by the equation ",
        " is the year and ",
        " is the grain yield in kilograms per hectare (kg/ha)."};
}

// Draws one country at random and pairs its line with years and wording shared by the whole table,
// so a new country needs no new method.
void MRealWorldScatterPlotData::createCerealYieldLinearData()
{
    struct Country
    {
        const char* name;
        double slope;
        // The value of the line at year 0, far outside the data, which is why it is large and
        // negative for crops that do grow.
        double intercept;
    };
    // The lines all rise and stay above zero from 1950, the earliest year in the settings. The
    // closest is the Philippines with 49.665 * 1950 - 96668 = 178.75. A new row should keep to
    // this, or the graph could show negative yields. The decimals of the slope count as well: 0.01
    // more slope adds about 20 to a yield near the year 2000.
    static const Country countries[] = {
        {"China", 90.38, -175871},           {"the United Kingdom", 84.161, -161710},
        {"Colombia", 43.691, -84269},        {"Cameroon", 22.084, -42701},
        {"the Philippines", 49.665, -96668}, {"the United States", 84.46, -163160}};
    // The draw from 1 to 6 becomes an index from 0 to 5. The 6 is written out, so it has to change
    // with the number of rows; a larger value would read past the end of the table.
    const Country& country = countries[getRandom(1, 6) - 1];
    // For China this gives 90.38 * 1960 - 175871 = 1273.8 at the start of the data and 5792.8 in
    // 2010.
    buildScenario(nestedPolynomialInX({country.slope, country.intercept}),
                  {1960, 2010, 2020, 2040, 1950, 2050, 1, 1, 1, 10, true, true},
                  cerealYieldTexts(country.name));
}

// The collector has a random name, so the wording that shows the data first is put together at run
// time, while the wording that states the model at once stays fixed and mentions no person.
void MRealWorldScatterPlotData::createNickelCoinData()
{
    CString name;
    CString subject;
    CString possessive;
    // Fills all three strings, so it must run before the Format calls. The three belong together;
    // words taken from separate calls could pair a name with the wrong pronoun.
    getRandomName(name, subject, possessive);
    CString introduction;
    // The three %s take the name once and the subject word twice, in that order. In a variable
    // argument list %s expects a char pointer, hence the explicit casts.
    introduction.Format(
        "%s collects coins.  Over a three-year period %s collected 1,000 nickels.  After organizing "
        "them by year, %s found that the number of nickels from a given year was related to the "
        "number minted that year:",
        static_cast<const char*>(name), static_cast<const char*>(subject), static_cast<const char*>(subject));
    CString discovered;
    discovered.Format("%s discovered that this can be modeled by the equation ",
                      static_cast<const char*>(name));
    // Closes the sentence with the collector's own sample. The other wording says "a sample of
    // 1,000" instead, because it has introduced no collector.
    CString sample;
    sample.Format(" is the number of nickels from that year in %s sample.",
                  static_cast<const char*>(possessive));
    // Used in both sets of sentence pieces. x counts hundreds of millions, so x = 12 stands for
    // 1.2 billion coins, and the axis title, the column title and the questions rely on the same
    // scale.
    const char* xText = " is the number of nickels minted in a particular year in hundreds of millions and ";
    Settings settings{3, 18, 20, 30, 1, 100, 0.1, 0.1, 1, 30, false, true};
    // y counts coins, which come whole, hence a step of 1.
    settings.yStep = 1;
    settings.inverseYSigFigs = 1;
    // The line gives about 3.2 coins at x = 3 and 40.5 at x = 18, and falls below zero under x =
    // 1.71. Starting the data at 3 keeps the expected count positive, and the closing test also
    // wants the smallest y in yData to be at least 1, so that data which pass show no zero or
    // negative count.
    buildScenario(
        nestedPolynomialInX({2.4855, -4.2442}), settings,
        {"Nickels in Sample vs Nickels Minted",
         "# Minted (100 million)",
         "# In Sample",
         "Minted (100 mill.)",
         "In Sample",
         "Using this model, in a sample of 1,000 nickels how many would you expect to be from a year in "
         "which %g hundred million were minted?  Round your answer to the nearest whole number.",
         "According to the model, how many nickels from a year in which %g hundred million were minted "
         "would you expect to find in a sample of 1,000?  Round your answer to the nearest whole number.",
         "A sample of 1,000 nickels contains %g from a particular year.  According to the model, how many "
         "would you expect to have been minted that year?  Round your answer to the nearest tenth of a "
         "hundred million.",
         "The additional number of nickels from a particular year you'd expect to find in a sample of 1,000 "
         "for every additional hundred million minted",
         "Number of nickels in a sample of 1,000 from a year in which none were minted",
         {"Number of years in which no nickels were minted",
          "Number of nickels in a sample of 1,000 from year zero",
          "The additional number of nickels minted each year",
          "The number of nickels you would expect to find in a sample of 1,000 for every hundred million "
          "minted"},
         "The number of nickels from a particular year found in a sample of 1,000 is related to the number "
         "of nickels that were minted that year.  This can be expressed as ",
         xText,
         " is the number of nickels from that year in a sample of 1,000.",
         introduction,
         discovered,
         xText,
         sample},
        [this] { return yData.minimum() >= 1; });
}

void MRealWorldScatterPlotData::createMarchMadnessSeedData()
{
    // A symbol for the variable lets the formula below be written with ordinary operators. The
    // constants are wrapped in MExpression too, so the result is an expression and not a number.
    const MExpression x("x");
    Settings settings{1, 11, 12, 16, 1, 16, 1, 1, 1, 3, false, false};
    // The questions ask for whole percents and whole ranks, which fits a step of 1 in both
    // directions.
    settings.yStep = 1;
    settings.inverseYStep = 1;
    // A straight line from 100 percent at rank 1 down to 0 at rank 16: rank 4 gives 100 - 100 * 3
    // / 15 = 80, and each rank costs about 6.67. At rank 0 it would give 106.67, so the intercept
    // is not a possible probability. Because the line touches both limits, a y value slightly off
    // it can leave the scale, and the final test holds just for data within 0 to 100. In the
    // inverse question %% prints a single percent sign.
    buildScenario(
        MExpression(100) - MExpression(100) * (x - MExpression(1)) / MExpression(15), settings,
        {"Basketball Tournament",
         "Rank",
         "Prob. of Winning 1st Game",
         "Rank",
         "Probability (%)",
         "According to the model, a school ranked #%g has what probability of winning their first game?  "
         "Round your answer to the nearest percent.",
         "Using this model, a school ranked #%g has what probability of winning their first game?  Round "
         "your answer to the nearest percent.",
         "Based on this model, a school with a %g%% chance of winning their first game would have what "
         "rank?  Round your answer to the nearest whole number.",
         "Change in percent chance of winning first game for every change in rank",
         "The probability that the school ranked #0 will win their first game",
         {"Change in probability of winning for every game played",
          "Change in rank for every one percent change in probability of winning first game",
          "The probability that a school can beat a higher-ranked school", "100%"},
         "The probability that a school wins their first game in the national college basketball "
         "tournament is related to the rank they have going into the tournament.  This can be expressed "
         "by the equation ",
         " is their rank (out of 16) and ",
         " is the percent chance they have of winning their first game.",
         "By examining past tournaments, it's possible to calculate the probability that a school wins "
         "their first game in the national college basketball tournament.",
         "Each school's rank going into the tournament is a strong indicator of their likelihood of winning "
         "their first game.  This can be expressed as ",
         " is their rank (out of 16) and ",
         " is the percent chance they have of winning their first game."},
        [this] { return yData.minimum() >= 0 && yData.maximum() <= 100; });
}
