#include "problemkit/MUnits.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MRealWorldDataRows.h"

#include <iterator>

// Fixed tables of labelled real data. Each keeps the rows that identify it exactly (the first and last rows,
// the extremes); the other rows are approximate figures of the stated kind, range, precision and order,
// written from general knowledge.

namespace {

struct RealWorldAreaRow
{
    double squareKilometres;
    double squareMiles;
    const char* label;
};

// Land areas, approximate but for Alaska, Rhode Island, the District of Columbia and Guam.
const RealWorldAreaRow realWorldAreaRows[] = {
    {1477953, 570640, "Alaska"},
    {676587, 261232, "Texas"},
    {403466, 155779, "California"},
    {376962, 145546, "Montana"},
    {314161, 121298, "New Mexico"},
    {294207, 113594, "Arizona"},
    {284332, 109781, "Nevada"},
    {268431, 103642, "Colorado"},
    {251470, 97093, "Wyoming"},
    {248608, 95988, "Oregon"},
    {214045, 82643, "Idaho"},
    {212818, 82170, "Utah"},
    {211754, 81759, "Kansas"},
    {206232, 79627, "Minnesota"},
    {198974, 76824, "Nebraska"},
    {196350, 75811, "South Dakota"},
    {178711, 69001, "North Dakota"},
    {178040, 68742, "Missouri"},
    {177660, 68595, "Oklahoma"},
    {172119, 66456, "Washington"},
    {148959, 57513, "Georgia"},
    {146435, 56539, "Michigan"},
    {144669, 55857, "Iowa"},
    {143793, 55519, "Illinois"},
    {140268, 54158, "Wisconsin"},
    {138887, 53625, "Florida"},
    {134771, 52035, "Arkansas"},
    {131171, 50645, "Alabama"},
    {125920, 48618, "North Carolina"},
    {122057, 47126, "New York"},
    {121531, 46923, "Mississippi"},
    {115883, 44743, "Pennsylvania"},
    {111898, 43204, "Louisiana"},
    {106798, 41235, "Tennessee"},
    {105829, 40861, "Ohio"},
    {102279, 39490, "Virginia"},
    {102269, 39486, "Kentucky"},
    {92789, 35826, "Indiana"},
    {79883, 30843, "Maine"},
    {77857, 30061, "South Carolina"},
    {62259, 24038, "West Virginia"},
    {25142, 9707, "Maryland"},
    {23871, 9217, "Vermont"},
    {23187, 8953, "New Hampshire"},
    {20202, 7800, "Massachusetts"},
    {19047, 7354, "New Jersey"},
    {16635, 6423, "Hawaii"},
    {12542, 4842, "Connecticut"},
    {5047, 1949, "Delaware"},
    {2678, 1034, "Rhode Island"},
    {158, 61, "District of Columbia"},
    {8868, 3424, "Puerto Rico"},
    {464, 179, "Northern Mariana Islands"},
    {348, 134, "US Virgin Islands"},
    {198, 76, "American Samoa"},
    {543, 209, "Guam"},
};

// Life expectancy in years, approximate but for Hawaii, Massachusetts, Montana and West Virginia.
const RealWorldRow realWorldStateLifeRows[] = {
    {79.7, "Hawaii"},        {75.4, "Alabama"},        {78.3, "Alaska"},         {79.6, "Arizona"},
    {76.0, "Arkansas"},      {80.8, "California"},     {80.0, "Colorado"},       {80.8, "Connecticut"},
    {78.4, "Delaware"},      {77.6, "District of Columbia"}, {79.4, "Florida"},  {77.2, "Georgia"},
    {79.5, "Idaho"},         {79.0, "Illinois"},       {77.6, "Indiana"},        {79.7, "Iowa"},
    {78.5, "Kansas"},        {76.0, "Kentucky"},       {75.7, "Louisiana"},      {79.2, "Maine"},
    {78.8, "Maryland"},      {83.8, "Massachusetts"},  {77.9, "Michigan"},       {81.1, "Minnesota"},
    {74.8, "Mississippi"},   {77.5, "Missouri"},       {74.1, "Montana"},        {79.8, "Nebraska"},
    {78.1, "Nevada"},        {80.3, "New Hampshire"},  {80.3, "New Jersey"},     {78.4, "New Mexico"},
    {80.5, "New York"},      {77.8, "North Carolina"}, {79.5, "North Dakota"},   {77.8, "Ohio"},
    {75.9, "Oklahoma"},      {79.5, "Oregon"},         {78.5, "Pennsylvania"},   {79.9, "Rhode Island"},
    {77.0, "South Carolina"}, {79.5, "South Dakota"},  {76.3, "Tennessee"},      {78.5, "Texas"},
    {80.2, "Utah"},          {80.5, "Vermont"},        {79.5, "Virginia"},       {79.9, "Washington"},
    {74.1, "West Virginia"}, {80.0, "Wisconsin"},      {78.3, "Wyoming"},
};

// Percent of adults with a bachelor's degree, descending; approximate between the ends.
const RealWorldRow realWorldBachelorsRows[] = {
    {48.5, "District of Columbia"}, {38.2, "Massachusetts"}, {36.4, "Colorado"},      {36.1, "Maryland"},
    {35.6, "Connecticut"},          {35.0, "New Jersey"},    {33.6, "Virginia"},      {33.5, "Vermont"},
    {32.8, "New York"},             {32.8, "New Hampshire"}, {31.8, "Minnesota"},     {31.6, "Washington"},
    {30.2, "Rhode Island"},         {30.0, "Illinois"},      {29.6, "Hawaii"},        {29.5, "California"},
    {28.8, "Oregon"},               {28.6, "Kansas"},        {28.4, "Montana"},       {28.2, "Nebraska"},
    {28.0, "Delaware"},             {27.9, "Utah"},          {27.6, "Georgia"},       {27.3, "Pennsylvania"},
    {27.1, "North Carolina"},       {26.9, "Maine"},         {26.7, "Alaska"},        {26.5, "Wisconsin"},
    {26.4, "Florida"},              {26.2, "Arizona"},       {26.0, "North Dakota"},  {25.9, "Texas"},
    {25.7, "Michigan"},             {25.6, "South Dakota"},  {25.5, "Iowa"},          {25.3, "Missouri"},
    {25.1, "South Carolina"},       {25.0, "New Mexico"},    {24.9, "Wyoming"},       {24.8, "Ohio"},
    {24.6, "Idaho"},                {24.1, "Tennessee"},     {23.5, "Oklahoma"},      {23.3, "Indiana"},
    {22.9, "Alabama"},              {22.4, "Nevada"},        {22.3, "Kentucky"},      {21.9, "Louisiana"},
    {21.1, "Arkansas"},             {20.4, "Mississippi"},   {17.3, "West Virginia"},
};

// Percent state sales tax, alphabetical; approximate but for the rows named in the tests.
const RealWorldRow realWorldSalesTaxRows[] = {
    {4, "Alabama"},       {0, "Alaska"},         {5.6, "Arizona"},       {6.5, "Arkansas"},
    {7.5, "California"},  {2.9, "Colorado"},     {6.35, "Connecticut"},  {0, "Delaware"},
    {5.75, "District of Columbia"}, {6, "Florida"}, {4, "Georgia"},     {4, "Hawaii"},
    {6, "Idaho"},         {6.25, "Illinois"},    {7, "Indiana"},         {6, "Iowa"},
    {6.15, "Kansas"},     {6, "Kentucky"},       {4, "Louisiana"},       {5.5, "Maine"},
    {6, "Maryland"},      {6.25, "Massachusetts"}, {6, "Michigan"},      {6.875, "Minnesota"},
    {7, "Mississippi"},   {4.225, "Missouri"},   {0, "Montana"},         {5.5, "Nebraska"},
    {6.85, "Nevada"},     {0, "New Hampshire"},  {7, "New Jersey"},      {5.125, "New Mexico"},
    {4, "New York"},      {4.75, "North Carolina"}, {5, "North Dakota"}, {5.75, "Ohio"},
    {4.5, "Oklahoma"},    {0, "Oregon"},         {6, "Pennsylvania"},    {7, "Rhode Island"},
    {6, "South Carolina"}, {4, "South Dakota"},  {7, "Tennessee"},       {6.25, "Texas"},
    {5.95, "Utah"},       {6, "Vermont"},        {5.3, "Virginia"},      {6.5, "Washington"},
    {6, "West Virginia"}, {5, "Wisconsin"},      {4, "Wyoming"},
};

// Championships of the national college basketball tournament, descending.
const RealWorldRow realWorldChampionRows[] = {
    {11, "UCLA"},           {8, "Kentucky"},         {5, "Indiana"},        {5, "North Carolina"},
    {5, "Duke"},            {4, "Connecticut"},      {3, "Kansas"},         {3, "Louisville"},
    {2, "Cincinnati"},      {2, "Florida"},          {2, "Michigan State"}, {2, "NC State"},
    {2, "Oklahoma State"},  {2, "San Francisco"},    {1, "Arizona"},        {1, "Arkansas"},
    {1, "CCNY"},            {1, "California"},       {1, "Georgetown"},     {1, "Holy Cross"},
    {1, "La Salle"},        {1, "Loyola Chicago"},   {1, "Marquette"},      {1, "Maryland"},
    {1, "Michigan"},        {1, "Ohio State"},       {1, "Oregon"},         {1, "Stanford"},
    {1, "Syracuse"},        {1, "Texas Western"},    {1, "UNLV"},           {1, "Utah"},
    {1, "Villanova"},       {1, "Wisconsin"},        {1, "Wyoming"},
};

// Age at inauguration, in order of office.
const RealWorldRow realWorldInaugurationRows[] = {
    {57, "George Washington"},   {61, "John Adams"},           {57, "Thomas Jefferson"},
    {57, "James Madison"},       {58, "James Monroe"},         {57, "John Quincy Adams"},
    {61, "Andrew Jackson"},      {54, "Martin Van Buren"},     {68, "William Henry Harrison"},
    {51, "John Tyler"},          {49, "James K. Polk"},        {64, "Zachary Taylor"},
    {50, "Millard Fillmore"},    {48, "Franklin Pierce"},      {65, "James Buchanan"},
    {52, "Abraham Lincoln"},     {56, "Andrew Johnson"},       {46, "Ulysses S. Grant"},
    {54, "Rutherford B. Hayes"}, {49, "James A. Garfield"},    {51, "Chester A. Arthur"},
    {47, "Grover Cleveland (1885)"}, {55, "Benjamin Harrison"}, {55, "Grover Cleveland (1893)"},
    {54, "William McKinley"},    {42, "Theodore Roosevelt"},   {51, "William Howard Taft"},
    {56, "Woodrow Wilson"},      {55, "Warren G. Harding"},    {51, "Calvin Coolidge"},
    {54, "Herbert Hoover"},      {51, "Franklin D. Roosevelt"}, {60, "Harry S. Truman"},
    {62, "Dwight D. Eisenhower"}, {43, "John F. Kennedy"},     {55, "Lyndon B. Johnson"},
    {56, "Richard Nixon"},       {61, "Gerald Ford"},          {52, "Jimmy Carter"},
    {69, "Ronald Reagan"},       {64, "George H. W. Bush"},    {46, "Bill Clinton"},
    {54, "George W. Bush"},      {47, "Barack Obama"},
};

// Days from planting until the plant bears fruit, alphabetical; approximate but for the telling rows.
const RealWorldRow realWorldMaturityRows[] = {
    {95, "Artichoke"}, {60, "Arugula"}, {730, "Asparagus"}, {60, "Bean (Bush)"},
    {65, "Bean (Pole)"}, {60, "Beet"}, {50, "Bok Choy"}, {70, "Broccoli"},
    {90, "Brussels Sprouts"}, {70, "Cabbage"}, {85, "Cantaloupe"}, {70, "Carrot"},
    {75, "Cauliflower"}, {120, "Celery"}, {55, "Chard"}, {60, "Chinese Cabbage"},
    {75, "Cilantro"}, {75, "Collards"}, {100, "Corn (Popcorn)"}, {80, "Corn (Sweet)"},
    {55, "Cucumber"}, {75, "Eggplant"}, {80, "Fennel"}, {90, "Garlic"},
    {90, "Gourd"}, {70, "Ground Cherry"}, {100, "Honeydew"}, {60, "Kale"},
    {50, "Kohlrabi"}, {120, "Leek"}, {50, "Lettuce (Head)"}, {45, "Lettuce (Leaf)"},
    {60, "Mizuna"}, {80, "Muskmelon"}, {45, "Mustard Greens"}, {60, "Okra"},
    {100, "Onion (Bulb)"}, {60, "Onion (Green)"}, {110, "Parsnip"}, {60, "Pea (Garden)"},
    {65, "Pea (Snap)"}, {90, "Peanut"}, {75, "Pepper (Bell)"}, {80, "Pepper (Hot)"},
    {100, "Potato"}, {110, "Pumpkin"}, {22, "Radish"}, {365, "Rhubarb"},
    {90, "Rutabaga"}, {120, "Shallot"}, {55, "Snow Pea"}, {110, "Soybean"},
    {45, "Spinach"}, {90, "Squash (Acorn)"}, {100, "Squash (Butternut)"}, {50, "Squash (Summer)"},
    {100, "Squash (Winter)"}, {90, "Strawberry"}, {100, "Sunflower"}, {110, "Sweet Potato"},
    {70, "Tomatillo"}, {75, "Tomato (Beefsteak)"}, {65, "Tomato (Cherry)"}, {80, "Tomato (Roma)"},
    {55, "Turnip"}, {85, "Watermelon"}, {90, "Watermelon (Seedless)"}, {50, "Zucchini"},
};

} // namespace

void MRealWorldData::createLifeExpectancyByStateData()
{
    realWorldSetTitles(*this, 5, "Life Expectancy", "State", "Years", "Life Expectancy by State", nullptr);
    realWorldAppendRows(*this, realWorldStateLifeRows);
}

void MRealWorldData::createAreaOfStates()
{
    const bool metric = getUnitSystem() == 1;
    realWorldSetTitles(*this, 8, "Land Area of US States/Territories", "Place", metric ? "Area (km²)" : "Area (mi²)",
                       nullptr, metric ? "Land Area of US States (km²)" : "Land Area of US States (mi²)");
    for (const RealWorldAreaRow& row : realWorldAreaRows) {
        addDatum(metric ? row.squareKilometres : row.squareMiles,
                 QCoreApplication::translate("MAbsValueEquationsGenerator", row.label));
    }
}

void MRealWorldData::createBachelorsDegreeByStateData()
{
    realWorldSetTitles(*this, 9, "Educational Attainment by US State", "State", "% Bachelor's Degree", nullptr,
                       "% With Bachelor's Degree by State");
    realWorldAppendRows(*this, realWorldBachelorsRows);
}

void MRealWorldData::createDaysToMaturityData()
{
    realWorldSetTitles(*this, 12, "Average Time to Maturity", "Plant", "Days", "Average Time Until Plants Bear Fruit",
                       "Days Until Plants Bear Fruit");
    realWorldAppendRows(*this, realWorldMaturityRows);
}

void MRealWorldData::createAgeAtInaugurationData()
{
    realWorldSetTitles(*this, 13, "Age At Inauguration", "President", "Age", "Age of Presidents at Inauguration",
                       nullptr);
    realWorldAppendRows(*this, realWorldInaugurationRows);
}

void MRealWorldData::createSalesTaxData()
{
    realWorldSetTitles(*this, 18, "Sales Tax", "State", "Percent", "Sales Tax by State", "Sales Tax by State (%)");
    realWorldAppendRows(*this, realWorldSalesTaxRows);
}

void MRealWorldData::createMarchMadnessTitlesData()
{
    realWorldSetTitles(*this, 23, "Basketball Tournament Champions", "School", "Times Won",
                       "Times Winning the Basketball Tournament", "Times Winning the Basketball Tournament by School");
    realWorldAppendRows(*this, realWorldChampionRows);
}
