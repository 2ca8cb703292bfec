/*
 * Fills a data set with labelled real figures, such as life expectancy by state or the heights of
 * mountains. Constant arrays hold the rows, and each create method first sets the titles and then
 * adds the rows of one array in their stored order. Nine of the methods hand the whole array to
 * realWorldAppendRows. The land area and mountain methods instead ask which unit system is in use
 * and walk the rows themselves, so that titles and values agree on the unit. Nothing is sorted
 * here, and the only arithmetic turns metres into feet.
 */
#include "problemkit/MUnits.h"
#include "statistics/MRealWorldData.h"
#include "statistics/MRealWorldDataRows.h"

#include <cmath>
#include <iterator>

// Fixed tables of labelled real data. Each keeps the rows that identify it exactly (the first and last rows,
// the extremes); the other rows are approximate figures of the stated kind, range, precision and order,
// written from general knowledge.

namespace {

// One place with its area held in both units. Rows are filled by position, so an initialiser must
// give square kilometres first, then square miles, then the name; swapping the two numbers still
// compiles and puts the wrong figure under each title. Whole numbers may stand in the braces for
// the double fields because a constant that a double holds exactly is not a narrowing conversion.
struct RealWorldAreaRow
{
    // Both figures are stored because neither is worked out from the other. At about 2.589988
    // square kilometres to the square mile, Alaska's 570640 would come to about 1477951, while the
    // table holds 1477953. A change to one column therefore needs a matching change to the other
    // by hand.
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

// The highest mountains in metres, descending; approximate but for the first two rows and the last.
const RealWorldRow realWorldMountainRows[] = {
    {8848, "Mount Everest"},
    {8611, "K2"},
    {8586, "Kangchenjunga"},
    {8516, "Lhotse"},
    {8485, "Makalu"},
    {8188, "Cho Oyu"},
    {8167, "Dhaulagiri I"},
    {8163, "Manaslu"},
    {8126, "Nanga Parbat"},
    {8091, "Annapurna I"},
    {8080, "Gasherbrum I"},
    {8051, "Broad Peak"},
    {8035, "Gasherbrum II"},
    {8027, "Shishapangma"},
    {7952, "Gyachung Kang"},
    {7946, "Gasherbrum III"},
    {7937, "Annapurna II"},
    {7932, "Gasherbrum IV"},
    {7893, "Himalchuli"},
    {7885, "Distaghil Sar"},
    {7871, "Ngadi Chuli"},
    {7861, "Nuptse"},
    {7823, "Khunyang Chhish"},
    {7821, "Masherbrum"},
    {7816, "Nanda Devi"},
    {7804, "Chomo Lonzo"},
    {7795, "Batura Sar"},
    {7788, "Rakaposhi"},
    {7782, "Namcha Barwa"},
    {7760, "Kanjut Sar"},
    {7756, "Kamet"},
    {7751, "Dhaulagiri II"},
    {7742, "Saltoro Kangri"},
    {7711, "Jannu"},
    {7708, "Tirich Mir"},
    {7703, "Molamenqing"},
    {7694, "Gurla Mandhata"},
    {7672, "Saser Kangri I"},
    {7665, "Chogolisa"},
    {7661, "Dhaulagiri IV"},
    {7649, "Kongur Tagh"},
    {7618, "Dhaulagiri V"},
    {7611, "Shispare"},
    {7577, "Trivor"},
    {7570, "Gangkhar Puensum"},
    {7556, "Gongga Shan"},
    {7555, "Annapurna III"},
    {7546, "Muztagh Ata"},
    {7545, "Skyang Kangri"},
    {7543, "Changtse"},
    {7538, "Kula Kangri"},
    {7530, "Kongur Tiube"},
    {7516, "Mamostong Kangri"},
    {7513, "Saser Kangri II"},
    {7495, "Ismoil Somoni Peak"},
    {7495, "Saser Kangri III"},
    {7492, "Noshaq"},
    {7492, "Pumari Chhish"},
    {7476, "Passu Sar"},
    {7469, "Yukshin Gardan Sar"},
    {7462, "Teram Kangri I"},
    {7462, "Jongsong Peak"},
    {7458, "Malubiting"},
    {7455, "Gangapurna"},
    {7439, "Jengish Chokusu"},
    {7428, "K12"},
    {7422, "Sia Kangri"},
    {7414, "Momhil Sar"},
    {7412, "Kabru North"},
    {7410, "Skil Brum"},
    {7409, "Haramosh Peak"},
    {7403, "Istor-o-Nal"},
    {7401, "Ghent Kangri"},
    {7388, "Ultar Sar"},
    {7385, "Rimo I"},
    {7385, "Churen Himal"},
    {7382, "Teram Kangri III"},
    {7380, "Sherpi Kangri"},
    {7367, "Labuche Kang"},
    {7362, "Kirat Chuli"},
    {7355, "Abi Gamin"},
    {7350, "Gimmigela Chuli"},
    {7350, "Nangpai Gosum"},
    {7349, "Saraghrar"},
    {7349, "Talung"},
    {7326, "Jomolhari"},
    {7321, "Chamlang"},
    {7315, "Chongtar"},
    {7312, "Baltoro Kangri"},
    {7309, "Siguang Ri"},
    {7295, "The Crown"},
    {7294, "Gyala Peri"},
    {7292, "Porong Ri"},
    {7285, "Baintha Brakk"},
    {7283, "Yutmaru Sar"},
    {7282, "Baltistan Peak"},
    {7281, "Kangpenqing"},
    {7276, "Muztagh Tower"},
    {7272, "Mana"},
    {7268, "Dhaulagiri VI"},
    {7266, "Diran"},
    {7250, "Labuche Kang III"},
    {7246, "Putha Hiunchuli"},
    {7245, "Apsarasas Kangri"},
    {7242, "Mukut Parbat"},
    {7233, "Rimo III"},
    {7227, "Langtang Lirung"},
    {7221, "Karjiang"},
    {7200, "Lupghar Sar"},
};

// Large cities of the world, descending but for one pair; approximate but for the first and last rows.
const RealWorldRow realWorldWorldCityRows[] = {
    {24150000, "Shanghai"},
    {21700000, "Beijing"},
    {14910352, "Karachi"},
    {14377019, "Istanbul"},
    {14399000, "Dhaka"},
    {13617445, "Tokyo"},
    {12197596, "Moscow"},
    {12000000, "Manila"},
    {11558000, "Tianjin"},
    {11478447, "Mumbai"},
    {11316149, "São Paulo"},
    {10780000, "Shenzhen"},
    {10641408, "Guangzhou"},
    {10400000, "Delhi"},
    {10075310, "Jakarta"},
    {10020000, "Wuhan"},
    {9860000, "Seoul"},
    {9600000, "Chengdu"},
    {9464000, "Kinshasa"},
    {8851080, "Mexico City"},
    {8741000, "Lahore"},
    {8693387, "Lima"},
    {8538689, "London"},
    {8491079, "New York City"},
    {8425970, "Bangalore"},
    {8280925, "Bangkok"},
    {8154051, "Tehran"},
    {7800000, "Chongqing"},
    {7776845, "Bogotá"},
    {7734334, "Cairo"},
    {7681700, "Ho Chi Minh City"},
    {7219700, "Hong Kong"},
    {7180889, "Baghdad"},
    {7087700, "Hanoi"},
    {6809970, "Hyderabad"},
    {6500000, "Lagos"},
    {6429923, "Rio de Janeiro"},
    {5878939, "Harbin"},
    {5743718, "Shenyang"},
    {5676621, "Riyadh"},
    {5570585, "Ahmedabad"},
    {5535000, "Singapore"},
    {5507282, "Santiago"},
    {5399300, "Xi'an"},
    {5349000, "Suzhou"},
    {5264000, "Nanjing"},
    {5191690, "Saint Petersburg"},
    {4840600, "Sydney"},
    {4765000, "Abidjan"},
    {4681087, "Chennai"},
    {4630000, "Ankara"},
    {4616625, "Alexandria"},
    {4528000, "Dongguan"},
    {4486679, "Kolkata"},
    {4467797, "Surat"},
    {4390000, "Hangzhou"},
    {4350000, "Yangon"},
    {4347955, "Melbourne"},
    {3928864, "Los Angeles"},
    {3740026, "Cape Town"},
    {3670000, "Johannesburg"},
    {3517424, "Berlin"},
    {3510000, "Busan"},
    {3442361, "Durban"},
    {3430697, "Jeddah"},
    {3359818, "Casablanca"},
    {3350000, "Quanzhou"},
    {3289000, "Kabul"},
    {3273863, "Caracas"},
    {3273000, "Addis Ababa"},
    {3270000, "Dalian"},
    {3255288, "Pyongyang"},
    {3209191, "Izmir"},
    {3165235, "Madrid"},
    {3138369, "Nairobi"},
    {3124458, "Pune"},
    {3100000, "Kanpur"},
    {3054300, "Buenos Aires"},
    {3050000, "Zhengzhou"},
    {3046163, "Jaipur"},
    {3043939, "Brasília"},
    {3042439, "Salvador"},
    {3040939, "Taipei"},
    {3039439, "Wenzhou"},
};

// Large US cities, roughly descending; approximate but for the first and last rows and the smallest.
const RealWorldRow realWorldUsCityRows[] = {
    {8175133, "New York"},
    {3792621, "Los Angeles"},
    {2695598, "Chicago"},
    {2099451, "Houston"},
    {1526006, "Philadelphia"},
    {1445632, "Phoenix"},
    {1327407, "San Antonio"},
    {1307402, "San Diego"},
    {1197816, "Dallas"},
    {945942, "San Jose"},
    {821784, "Jacksonville"},
    {820445, "Indianapolis"},
    {805235, "San Francisco"},
    {790390, "Austin"},
    {787033, "Columbus"},
    {741206, "Fort Worth"},
    {731424, "Charlotte"},
    {713777, "Detroit"},
    {649121, "El Paso"},
    {646889, "Memphis"},
    {620961, "Baltimore"},
    {617594, "Boston"},
    {608660, "Seattle"},
    {601723, "Washington"},
    {601222, "Nashville"},
    {600158, "Denver"},
    {597337, "Louisville"},
    {594833, "Milwaukee"},
    {583776, "Portland"},
    {583756, "Las Vegas"},
    {579999, "Oklahoma City"},
    {545852, "Albuquerque"},
    {520116, "Tucson"},
    {494665, "Fresno"},
    {466488, "Sacramento"},
    {462257, "Long Beach"},
    {459787, "Kansas City"},
    {439041, "Mesa"},
    {437994, "Virginia Beach"},
    {420003, "Atlanta"},
    {416427, "Colorado Springs"},
    {408958, "Omaha"},
    {403892, "Raleigh"},
    {399457, "Miami"},
    {396815, "Cleveland"},
    {391906, "Tulsa"},
    {390724, "Oakland"},
    {382578, "Minneapolis"},
    {382368, "Wichita"},
    {365438, "Arlington"},
    {347483, "Bakersfield"},
    {343829, "New Orleans"},
    {337256, "Honolulu"},
    {336265, "Anaheim"},
    {335709, "Tampa"},
    {325078, "Aurora"},
    {324528, "Santa Ana"},
    {319294, "St. Louis"},
    {305704, "Pittsburgh"},
    {305215, "Corpus Christi"},
    {303871, "Riverside"},
    {296943, "Cincinnati"},
    {295803, "Lexington"},
    {291826, "Anchorage"},
    {291707, "Stockton"},
    {287208, "Toledo"},
    {285068, "St. Paul"},
    {277140, "Newark"},
    {269666, "Greensboro"},
    {261310, "Buffalo"},
    {259841, "Plano"},
    {258379, "Lincoln"},
    {257729, "Henderson"},
    {253691, "Fort Wayne"},
    {247597, "Jersey City"},
    {244769, "St. Petersburg"},
    {243916, "Chula Vista"},
    {242803, "Norfolk"},
    {238300, "Orlando"},
    {236123, "Chandler"},
    {236091, "Laredo"},
    {233209, "Madison"},
    {229617, "Winston-Salem"},
    {229573, "Lubbock"},
    {229493, "Baton Rouge"},
    {228330, "Durham"},
    {226876, "Garland"},
    {226721, "Glendale"},
    {225221, "Reno"},
    {224669, "Hialeah"},
    {222209, "Chesapeake"},
    {217385, "Scottsdale"},
    {216961, "North Las Vegas"},
    {216290, "Irving"},
    {214089, "Fremont"},
    {212375, "Irvine"},
    {205671, "Boise"},
    {204214, "Richmond"},
    {209924, "San Bernardino"},
    {208916, "Spokane"},
    {212237, "Birmingham"},
};

// Academy Awards won, descending; approximate but for the rows named in the tests.
const RealWorldRow realWorldAwardRows[] = {
    {11, "Ben-Hur"},
    {11, "Titanic"},
    {11, "The Lord of the Rings: The Return of the King"},
    {10, "West Side Story"},
    {9, "Gigi"},
    {9, "The Last Emperor"},
    {9, "The English Patient"},
    {8, "Gone with the Wind"},
    {8, "From Here to Eternity"},
    {8, "On the Waterfront"},
    {8, "My Fair Lady"},
    {8, "Cabaret"},
    {8, "Gandhi"},
    {8, "Amadeus"},
    {8, "Slumdog Millionaire"},
    {7, "Going My Way"},
    {7, "The Best Years of Our Lives"},
    {7, "The Bridge on the River Kwai"},
    {7, "Lawrence of Arabia"},
    {7, "Patton"},
    {7, "The Sting"},
    {7, "Out of Africa"},
    {7, "Dances with Wolves"},
    {7, "Schindler's List"},
    {7, "Shakespeare in Love"},
    {7, "Gravity"},
    {6, "A Place in the Sun"},
    {6, "An American in Paris"},
    {6, "All About Eve"},
    {6, "Star Wars"},
    {6, "Forrest Gump"},
    {6, "Chicago"},
    {6, "Mad Max: Fury Road"},
    {5, "It Happened One Night"},
    {5, "Mrs. Miniver"},
    {5, "The Apartment"},
    {5, "Tom Jones"},
    {5, "Doctor Zhivago"},
    {5, "The Sound of Music"},
    {5, "Oliver!"},
    {5, "The French Connection"},
    {5, "One Flew Over the Cuckoo's Nest"},
    {5, "The Deer Hunter"},
    {5, "Terms of Endearment"},
    {5, "The Silence of the Lambs"},
    {5, "Braveheart"},
    {5, "Saving Private Ryan"},
    {5, "American Beauty"},
    {5, "Gladiator"},
    {5, "The Aviator"},
    {5, "The Artist"},
    {5, "Hugo"},
    {4, "The Godfather Part II"},
    {4, "Raiders of the Lost Ark"},
    {4, "Rain Man"},
    {4, "Unforgiven"},
    {4, "The Departed"},
    {4, "No Country for Old Men"},
    {4, "The Hurt Locker"},
    {4, "The King's Speech"},
    {4, "Birdman"},
    {4, "Inception"},
    {4, "Life of Pi"},
    {4, "Driving Miss Daisy"},
    {3, "The Godfather"},
    {3, "Casablanca"},
    {3, "Rocky"},
    {3, "Platoon"},
    {3, "Argo"},
    {3, "12 Years a Slave"},
    {2, "Spotlight"},
    {2, "Crash"},
    {2, "A Beautiful Mind"},
    {2, "Midnight Cowboy"},
    {2, "Rebecca"},
    {2, "Marty"},
    {2, "Moonlight"},
    {1, "Grand Hotel"},
    {1, "The Broadway Melody"},
    {1, "Cimarron"},
    {1, "Cavalcade"},
    {1, "Wings"},
    {1, "Hamlet"},
    {1, "Mutiny on the Bounty"},
    {1, "The Great Ziegfeld"},
};

} // namespace

// Supplies 51 rows, the fifty states and the District of Columbia. Hawaii stands first and the
// rest follow alphabetically, so a row's position is not its alphabetical rank: Alabama is the
// second row, and Georgia is followed directly by Idaho.
void MRealWorldData::createLifeExpectancyByStateData()
{
    // The number 5 is passed by no other create method in this file, and a new data set should
    // keep to that. The last argument is null here and the one before it carries the longer title;
    // createAreaOfStates does the reverse.
    realWorldSetTitles(*this, 5, "Life Expectancy", "State", "Years", "Life Expectancy by State", nullptr);
    // The values run from 74.1 to 83.8, a spread of 9.7 years. Montana and West Virginia share the
    // low end, so a search for the smallest value has two rows that qualify, while Massachusetts
    // alone holds the largest.
    realWorldAppendRows(*this, realWorldStateLifeRows);
}

// Picks one of the two stored areas for each place, with no arithmetic. The rows fall in size from
// Alaska to the District of Columbia, and then five territories follow in an order of their own:
// Guam, with 543 square kilometres, comes after American Samoa with 198. The last row is therefore
// not the smallest; the District of Columbia is, with 158.
void MRealWorldData::createAreaOfStates()
{
    // Only the value 1 selects metric, and any other unit system gets square miles. The answer is
    // read once and kept, so the titles and the loop below cannot end up on different units.
    const bool metric = getUnitSystem() == 1;
    // The value title and the long title both change with the unit, since both name the figure
    // that the loop adds. The raised two lies outside ASCII, so saving this source in a different
    // encoding would change the bytes of these titles.
    realWorldSetTitles(*this, 8, "Land Area of US States/Territories", "Place", metric ? "Area (km²)" : "Area (mi²)",
                       nullptr, metric ? "Land Area of US States (km²)" : "Land Area of US States (mi²)");
    // The loop is written out because each row offers two figures and one has to be chosen. The
    // array takes its length from its initialiser, so a row added to the table is picked up here
    // with no count to update.
    for (const RealWorldAreaRow& row : realWorldAreaRows) {
        // For Rhode Island this adds 2678 in metric and 1034 otherwise. The translation is looked
        // up by the context string and the label together, and the label itself comes back when
        // nothing is found. Changing either string drops the translations stored under the old
        // pair.
        addDatum(metric ? row.squareKilometres : row.squareMiles,
                 QCoreApplication::translate("MAbsValueEquationsGenerator", row.label));
    }
}

// Passes the rows from the highest share to the lowest, so a row's position doubles as its rank
// except at a tie, such as New York and New Hampshire at 32.8. A corrected figure may need its row
// moved to keep that order.
void MRealWorldData::createBachelorsDegreeByStateData()
{
    // The values are percentages and not fractions of one, as the column title says: 48.5 stands
    // for 48.5 percent. A figure entered as 0.485 would fall below every other row.
    realWorldSetTitles(*this, 9, "Educational Attainment by US State", "State", "% Bachelor's Degree", nullptr,
                       "% With Bachelor's Degree by State");
    // The District of Columbia lies 10.3 points above the next row, 48.5 against 38.2, while no
    // other pair of neighbours is more than 3.1 points apart. It is the outlier of this set and
    // pulls the mean upward.
    realWorldAppendRows(*this, realWorldBachelorsRows);
}

// Supplies a strongly skewed set. Asparagus at 730 and rhubarb at 365 stand far above the rest,
// where the longest time is 120, so the mean lies well over the typical plant and an axis drawn to
// the maximum squeezes the other rows together.
void MRealWorldData::createDaysToMaturityData()
{
    // The unit is days for each row, including the slow plants: 730 and 365 are two years and one
    // year. A time known in weeks or months has to be converted before it joins the table.
    realWorldSetTitles(*this, 12, "Average Time to Maturity", "Plant", "Days", "Average Time Until Plants Bear Fruit",
                       "Days Until Plants Bear Fruit");
    // The alphabetical order covers the whole label with its bracketed variety, so "Bean (Bush)"
    // comes before "Bean (Pole)". The smallest value, 22 for the radish, therefore sits in the
    // middle of the list and not at an end.
    realWorldAppendRows(*this, realWorldMaturityRows);
}

// Keeps the rows in order of office, so the ages rise and fall from row to row. The lowest is 42
// and the highest 69; code that needs them sorted has to do that itself.
void MRealWorldData::createAgeAtInaugurationData()
{
    // As in createLifeExpectancyByStateData, the longer title goes in the argument before last and
    // the final one is null.
    realWorldSetTitles(*this, 13, "Age At Inauguration", "President", "Age", "Age of Presidents at Inauguration",
                       nullptr);
    // There are 44 rows for 43 people, since one president took office twice with a gap between.
    // His ages are 47 for 1885 and 55 for 1893, and the year inside the label keeps the two rows
    // apart. A lookup by name has to match the full label.
    realWorldAppendRows(*this, realWorldInaugurationRows);
}

// Five states hold 0: Alaska, Delaware, Montana, New Hampshire and Oregon. These are real data and
// not gaps, so a reader that skips zeros or divides by a value would go wrong on this set. The
// smallest rate above zero is 2.9.
void MRealWorldData::createSalesTaxData()
{
    // The rates are percentages, so 6.25 means 6.25 percent. The last title repeats the unit,
    // which the shorter one before it leaves out.
    realWorldSetTitles(*this, 18, "Sales Tax", "State", "Percent", "Sales Tax by State", "Sales Tax by State (%)");
    // The rates do not share one number of decimals: 4 and 6 are whole, while 6.875, 5.125 and
    // 4.225 need three places. Rounding to one place would turn 6.875 into 6.9. The most frequent
    // value is 6, found in ten rows.
    realWorldAppendRows(*this, realWorldSalesTaxRows);
}

// Supplies 35 rows that bunch at the low end, 21 of them with the value 1. The values add up to
// 77, so the mean is 2.2, while the median is 1, because the eighteenth of the sorted values is
// already a 1.
void MRealWorldData::createMarchMadnessTitlesData()
{
    // The first of the two long titles does not name the school, and the second does. Both
    // describe the same counts, so an edit to one usually needs the other changed as well.
    realWorldSetTitles(*this, 23, "Basketball Tournament Champions", "School", "Times Won",
                       "Times Winning the Basketball Tournament", "Times Winning the Basketball Tournament by School");
    // Rows with equal counts are not in alphabetical order throughout: the three schools with 5
    // read Indiana, North Carolina, Duke. Only the count decides the order, so a rank taken from
    // the position would split ties at random.
    realWorldAppendRows(*this, realWorldChampionRows);
}

// Position is nearly but not quite the rank by size. Istanbul with 14377019 stands before Dhaka
// with 14399000, so code that needs a strictly falling list has to sort the values first.
void MRealWorldData::createCityPopulationWorld()
{
    // Populations are given as full head counts and not in thousands or millions, so the column
    // title needs no scale. The argument before last is null, and the final one carries the long
    // title.
    realWorldSetTitles(*this, 7, "Large Cities", "City", "Population", nullptr, "Populations of Large Cities");
    // The counts lie between 3039439 and 24150000, and a double holds whole numbers of that size
    // exactly. São Paulo, Bogotá and Brasília carry accented letters, so the encoding of this
    // source matters for their labels.
    realWorldAppendRows(*this, realWorldWorldCityRows);
}

// The order breaks near the end: Richmond with 204214 is the smallest, yet San Bernardino, Spokane
// and Birmingham follow it with larger counts. Taking the last row as the minimum would give
// 212237 instead.
void MRealWorldData::createCityPopulationUSA()
{
    // The short title differs from the one in createCityPopulationWorld, and so does the number,
    // 10 against 7. The column titles are the same in both, so they cannot be used to tell the two
    // sets apart.
    realWorldSetTitles(*this, 10, "Large US Cities", "City", "Population", nullptr, "Populations of US Cities");
    // New York, with 8175133, has more than twice the 3792621 of Los Angeles, the next row. The
    // first few rows therefore set the scale of a graph, and the many counts between 200000 and
    // 400000 lie close together on it.
    realWorldAppendRows(*this, realWorldUsCityRows);
}

// Supplies whole counts with many ties, which suits counting how often each value occurs. Each
// whole number from 1 to 11 appears at least once; three films share 11, while 10 belongs to a
// single one.
void MRealWorldData::createAcademyAwardData()
{
    // Both long titles are given here, and they differ only in the leading number sign.
    realWorldSetTitles(*this, 15, "Academy Awards", "Movie", "# Awards", "Academy Awards Won by Movie",
                       "# Academy Awards Won by Movie");
    // The list falls from 11 to 1, and films with the same count are in no fixed order. A film
    // added to the table belongs anywhere inside the group with its count.
    realWorldAppendRows(*this, realWorldAwardRows);
}

// Stores only metres and works out feet when they are needed, unlike createAreaOfStates, which
// keeps both figures. Because the factor is over 3, two heights one metre apart stay different
// after rounding, and equal heights stay equal, so order and ties are the same in both units.
void MRealWorldData::createMountainHeightData()
{
    // The two forms share their rows: feet are the metres converted and rounded.
    const bool metric = getUnitSystem() == 1;
    // The value title spells the unit out and the long title uses its short form. Both depend on
    // the flag that also steers the loop, so a third unit would need a change at each of these
    // places.
    realWorldSetTitles(*this, 16, "Mountain Heights", "Name", metric ? "Meters" : "Feet", nullptr,
                       metric ? "Mountain Heights (m)" : "Mountain Heights (ft)");
    // The rows are walked here and not passed on whole because the value may have to be converted
    // before it is added.
    for (const RealWorldRow& row : realWorldMountainRows) {
        // Everest's 8848 metres times 3.28084 is about 29028.87, which rounds to 29029 feet; the
        // last row's 7200 gives 23622. In metric the stored number goes through untouched. The
        // label is translated under the same context string as the place names in
        // createAreaOfStates, so the two sets of names share one group of translations.
        addDatum(metric ? row.value : double(std::lround(row.value * 3.28084)),
                 QCoreApplication::translate("MAbsValueEquationsGenerator", row.label));
    }
}
