/*
 * Picks random shop goods, foods and currencies from fixed tables, invents believable prices and
 * payments, and prints dollar amounts. A row is chosen by vnRand modulo the row count, so adding,
 * removing or moving a row changes what a given draw yields. An item's price range feeds
 * choosePrice, and the priced form of getRandomSaleItem redraws such candidates until one suits
 * the requested mode. The number and order of vnRand calls matter too: dropping a draw whose
 * result goes unused would shift everything drawn after it. No function here stores anything
 * between calls.
 */
#include "problemkit/MMoney.h"

#include "core/CString.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "math/engine/MExpression.h"

#include <climits>
#include <cmath>

namespace {

// Candidate prices are drawn at most this often; only requests that cannot be met reach it.
const int kMostPriceDraws = 1000;

// The text carries its own article, or none for plurals such as "shoes", so it drops straight into
// a sentence. low must not exceed high, because the any-cents draw uses 100 * (high - low) + 1 as
// its modulus.
struct SaleItem
{
    const char* item;
    int low;
    int high;
};

const SaleItem saleItems[] = {
    {"a sweater", 5, 50},
    {"a hat", 2, 40},
    {"a purse", 10, 200},
    {"shoes", 20, 150},
    {"a book", 2, 100},
    {"pants", 5, 80},
    {"a shirt", 1, 90},
    {"a car", 5000, 60000},
    {"a computer", 800, 4000},
    {"a cell phone", 50, 250},
    {"a camera", 90, 1000},
    {"a comic book", 1, 4},
    {"concert tickets", 80, 200},
    {"an MP3 player", 30, 260},
    {"shorts", 4, 60},
    {"socks", 3, 30},
    {"a tie", 3, 40},
    {"a truck", 4000, 60000},
    {"an SUV", 3000, 60000},
    {"a bicycle", 50, 2000},
    {"a motorcycle", 2000, 15000},
    {"a CD", 12, 24},
    {"a radio", 10, 80},
    {"a jacket", 30, 600},
    {"a calendar", 2, 15},
    {"a comb", 1, 4},
    {"an oil change", 15, 40},
    {"a computer game", 8, 50},
    {"a telescope", 20, 700},
    {"a microscope", 6, 300},
    {"a microphone", 4, 180},
    {"a puppy", 30, 400},
    {"a kitten", 30, 250},
    {"a parrot", 60, 600},
    {"a goldfish", 1, 8},
    {"a lizard", 6, 50},
    {"a pen", 1, 3},
    {"a wagon", 9, 300},
    {"a sled", 15, 170},
};
const int kSaleItems = sizeof(saleItems) / sizeof(saleItems[0]);
// The count is the modulus of the item draw; a row added or removed stops the build here until the
// number is changed as well.
static_assert(kSaleItems == 39, "39 sale items");

// The region tells apart currencies that share a name: "Dinar" stands for Algeria, Jordan and
// Kuwait, at three different rates. Where there is no separate plural, as with "Yen", the plural
// field repeats the name.
struct Currency
{
    const char* region;
    const char* name;
    const char* plural;
    // Units of the currency for one dollar: 10 dollars are 1174.23 Yen.
    double perDollar;
};

const Currency currencies[] = {
    {"Europe", "Euro", "Euros", 0.761863},
    {"Japan", "Yen", "Yen", 117.423},
    {"India", "Rupee", "Rupees", 61.92},
    {"South Africa", "Rand", "Rand", 11.43},
    {"Algeria", "Dinar", "Dinars", 86.5},
    {"Thailand", "Baht", "Baht", 32.8},
    {"Turkey", "New Lira", "New Lira", 2.32},
    {"the United Arab Emirates", "Dirham", "Dirhams", 3.6729},
    {"central Africa", "Franc CFA", "Franc CFA", 499.7},
    {"the eastern Caribbean islands", "Eastern Caribbean Dollar", "Eastern Caribbean Dollars", 2.7},
    {"Zambia", "Kwacha", "Kwacha", 4215},
    {"Sweden", "Kronor", "Kronor", 7.47},
    {"South Korea", "Won", "Won", 1092.5},
    {"Saudi Arabia", "Riyal", "Riyals", 3.75},
    {"Russia", "Ruble", "Rubles", 60.3},
    {"Peru", "Nuevo Sole", "Nuevos Soles", 2.98},
    {"Mexico", "Peso", "Pesos", 14.7},
    {"Kenya", "Shilling", "Shillings", 90.6},
    {"Switzerland", "Franc", "Francs", 0.96},
    {"Albania", "Leke", "Leke", 140.2},
    {"Argentina", "Peso", "Pesos", 8.55},
    {"Croatia", "Kuna", "Kuna", 5.83},
    {"Hungary", "Forint", "Forint", 254.3},
    {"Iceland", "Kronur", "Kronur", 127.6},
    {"Indonesia", "Rupiah", "Rupiahs", 9212.18},
    {"Jordan", "Dinar", "Dinars", 0.708497},
    {"Malaysia", "Ringgit", "Ringgits", 3.5},
    {"Oman", "Rial", "Rials", 0.385},
    {"the Philippines", "Peso", "Pesos", 44.6},
    {"Poland", "Zlotych", "Zlotych", 3.39},
    {"Moldova", "Lei", "Lei", 15.6},
    {"Tajikistan", "Somoni", "Somoni", 5.3},
    {"Western Samoa", "Tala", "Tala", 2.35},
    {"Uganda", "Shilling", "Shillings", 2700},
    {"Tonga", "Pa'anga", "Pa'anga", 1.9},
    {"Egypt", "Pound", "Pounds", 7.15},
    {"China", "Yuan", "Yuan", 6.2},
    {"Angola", "Kwanza", "Kwanza", 98},
    {"Bolivia", "Boliviano", "Bolivianos", 6.91},
    {"Kuwait", "Dinar", "Dinars", 0.28908},
};
const int kCurrencies = sizeof(currencies) / sizeof(currencies[0]);
static_assert(kCurrencies == 40, "40 currencies");

// item and items name the goods in full, unit and units give the short word for counting them: a
// "bag of potatoes" is counted by the "bag". Both plurals are stored because adding an s would not
// give "bunches" or the unchanged "kiwi".
struct Food
{
    const char* item;
    const char* items;
    const char* unit;
    const char* units;
    double unitPrice;
};

const Food foods[] = {
    {"banana", "bananas", "banana", "bananas", 0.29},
    {"bag of potatoes", "bags of potatoes", "bag", "bags", 3.49},
    {"turnip", "turnips", "turnip", "turnips", 0.79},
    {"package of strawberries", "packages of strawberries", "package", "packages", 3.99},
    {"avocado", "avocados", "avocado", "avocados", 1.49},
    {"bunch of asparagus", "bunches of asparagus", "bunch", "bunches", 2.99},
    {"head of cabbage", "heads of cabbage", "head", "heads", 1.29},
    {"bag of carrots", "bags of carrots", "bag", "bags", 1.19},
    {"mango", "mangos", "mango", "mangos", 0.99},
    {"cantaloupe", "cantaloupes", "cantaloupe", "cantaloupes", 2.49},
    {"seedless watermelon", "seedless watermelons", "watermelon", "watermelons", 4.99},
    {"nectarine", "nectarines", "nectarine", "nectarines", 0.69},
    {"bag of yellow onions", "bags of yellow onions", "bag", "bags", 2.29},
    {"peach", "peaches", "peach", "peaches", 0.59},
    {"plum", "plums", "plum", "plums", 0.49},
    {"red potato", "red potatoes", "potato", "potatoes", 0.45},
    {"yellow potato", "yellow potatoes", "potato", "potatoes", 0.45},
    {"Fuji apple", "Fuji apples", "apple", "apples", 0.89},
    {"blood orange", "blood oranges", "orange", "oranges", 0.99},
    {"red pear", "red pears", "pear", "pears", 0.79},
    {"bag of radishes", "bags of radishes", "bag", "bags", 1.39},
    {"honey tangerine", "honey tangerines", "tangerine", "tangerines", 0.59},
    {"package of blackberries", "packages of blackberries", "package", "packages", 3.49},
    {"package of blueberries", "packages of blueberries", "package", "packages", 3.99},
    {"package of raspberries", "packages of raspberries", "package", "packages", 4.49},
    {"bunch of seedless black grapes", "bunches of seedless black grapes", "bunch", "bunches", 3.29},
    {"bunch of seedless green grapes", "bunches of seedless green grapes", "bunch", "bunches", 3.19},
    {"bunch of seedless red grapes", "bunches of seedless red grapes", "bunch", "bunches", 3.39},
    {"honeydew melon", "honeydew melons", "honeydew", "honeydews", 3.99},
    {"golden delicious apple", "golden delicious apples", "apple", "apples", 0.79},
    {"fruit basket", "fruit baskets", "basket", "baskets", 29.99},
    {"fruit platter", "fruit platters", "platter", "platters", 19.99},
    {"kiwi fruit", "kiwi fruit", "kiwi", "kiwi", 0.5},
    {"lemon", "lemons", "lemon", "lemons", 0.5},
    {"lime", "limes", "lime", "limes", 0.33},
    {"papaya", "papayas", "papaya", "papayas", 2.99},
    {"Anjou pear", "Anjou pears", "pear", "pears", 0.89},
    {"Bosc pear", "Bosc pears", "pear", "pears", 0.99},
    {"pineapple", "pineapples", "pineapple", "pineapples", 3.49},
    {"can of pineapple chunks", "cans of pineapple chunks", "can", "cans", 1.69},
    {"plantain", "plantains", "plantain", "plantains", 0.69},
    {"star fruit", "star fruit", "star fruit", "star fruit", 1.19},
    {"package of cherry tomatoes", "packages of cherry tomatoes", "package", "packages", 2.99},
    {"package of grape tomatoes", "packages of grape tomatoes", "package", "packages", 2.5},
    {"jar of sun-dried tomatoes", "jars of sun-dried tomatoes", "jar", "jars", 4.99},
    {"tub of dried blueberries", "tubs of dried blueberries", "tub", "tubs", 7.99},
    {"container of dried cherries", "containers of dried cherries", "container", "containers", 6.99},
    {"tub of dried cranberries", "tubs of dried cranberries", "tub", "tubs", 3.79},
    {"package of fresh chives", "packages of fresh chives", "package", "packages", 1.99},
    {"bunch of fennel", "bunches of fennel", "bunch", "bunches", 2.49},
    {"bulb of garlic", "bulbs of garlic", "bulb", "bulbs", 0.39},
    {"bulb of elephant garlic", "bulbs of elephant garlic", "bulb", "bulbs", 1.79},
    {"bulb of jumbo garlic", "bulbs of jumbo garlic", "bulb", "bulbs", 0.89},
    {"package of basil", "packages of basil", "package", "packages", 2.29},
    {"bunch of cilantro", "bunches of cilantro", "bunch", "bunches", 0.99},
    {"package of shallots", "packages of shallots", "package", "packages", 3.29},
    {"jar of crushed ginger", "jars of crushed ginger", "jar", "jars", 3.59},
};
const int kFoods = sizeof(foods) / sizeof(foods[0]);
static_assert(kFoods == 57, "57 foods");

// To the nearest whole number, halves away from zero, with a millionth of slack below a half.
double roundMoney(double v)
{
    // modf cuts toward zero and gives both parts the sign of v, so only the fraction needs
    // rounding. 2.5 gives 2 + floor(1.000001) = 3, and -2.5 gives -2 + ceil(-1.000001) = -3. The
    // slack lets 2.4999995 still round up to 3.
    double whole = 0;
    const double fraction = std::modf(v, &whole);
    return v >= 0 ? whole + std::floor(fraction + 0.500001) : whole + std::ceil(fraction - 0.500001);
}

// getRandom(lo, hi, 1): drawn again while 0; lo without a draw when hi <= lo.
long nonZeroDraw(long lo, long hi)
{
    // Keeps the modulus below positive. The result here can be 0 if lo is 0; past this point the
    // range has at least two values, so one of them is not 0 and the loop can end.
    if (hi <= lo)
        return lo;
    long value = 0;
    do
        value = lo + vnRand() % (hi - lo + 1);
    while (value == 0);
    return value;
}

// 50, 10 or 5 (then 500, 100, 50 and 1000, 500, 100) by two chances.
long chooseUnit(long coarse, long middle, long fine)
{
    // Residues 0 to 32 give the coarse unit 33 chances in 100, and the rest is split evenly. The
    // second draw happens only when the first fails.
    if (vnRand() % 100 <= 32)
        return coarse;
    return vnRand() % 100 <= 49 ? middle : fine;
}

long truncatedAmount(double value)
{
    // Negated so that NaN, which fails both comparisons, also gives 0. Casting a value outside the
    // range of long would be undefined behaviour.
    if (!(value > static_cast<double>(LONG_MIN) && value < static_cast<double>(LONG_MAX)))
        return 0;
    return static_cast<long>(value);
}

} // namespace

int saleItemCount()
{
    return kSaleItems;
}

int currencyCount()
{
    return kCurrencies;
}

int foodItemCount()
{
    return kFoods;
}

int getRandomSaleItem(CString& item, int& low, int& high, int maxPrice)
{
    const SaleItem* chosen = nullptr;
    // Looked up first because the loop below redraws until a row fits and would never end if none
    // did. The lowest high price is the pen's 3, so a maxPrice of 2 yields the pen, with a high
    // above the limit asked for.
    if (maxPrice >= 1) {
        const SaleItem* cheapest = &saleItems[0];
        for (const SaleItem& row : saleItems)
            if (row.high < cheapest->high)
                cheapest = &row;
        if (cheapest->high > maxPrice)
            chosen = cheapest;
    }
    // A rejected row costs a draw and leaves the fitting rows equally likely. With maxPrice 3 only
    // the pen fits, 1 row in 39.
    while (!chosen) {
        const SaleItem& row = saleItems[vnRand() % kSaleItems];
        if (maxPrice < 1 || row.high <= maxPrice)
            chosen = &row;
    }
    item = chosen->item;
    low = chosen->low;
    high = chosen->high;
    return high;
}

void getRandomSaleItem(CString& item, double& price, int mode, int maxPrice, int anyCents)
{
    int low = 0, high = 0;
    getRandomSaleItem(item, low, high, maxPrice);
    // low and high are fixed by now, so a redraw changes the price but not the item.
    auto candidate = [&] {
        // Counts in cents with both ends included: for 5 to 50 the remainder runs from 0 to 4500.
        // Dividing once at the end keeps whole prices exact, which the comparisons with roundMoney
        // rely on.
        if (anyCents)
            return (100.0 * low + vnRand() % (100 * (high - low) + 1)) / 100.0;
        return choosePrice(low, high);
    };
    double value = candidate();
    if (mode == 1) {
        // The candidate already drawn counts as the first, so draw starts at 1.
        for (int draw = 1; draw < kMostPriceDraws && value == roundMoney(value); ++draw)
            value = candidate();
        price = value == roundMoney(value) ? value - 0.01 : value;
    } else if (mode == 3) {
        // The rounded price is tested, not the candidate: with maxPrice 2 the pen's 2.5 rounds to
        // 3 and is drawn again, while 1.95 passes as 2. With a maxPrice below 1 nothing passes, so
        // the loop runs to its cap and the fallback gives 1.
        double whole = roundMoney(value);
        for (int draw = 1; draw < kMostPriceDraws && !(whole > 0 && whole <= maxPrice); ++draw)
            whole = roundMoney(candidate());
        price = whole > 0 && whole <= maxPrice ? whole : maxPrice >= 1 ? maxPrice : 1;
    } else {
        price = value;
    }
}

// Draws a round figure whose step grows with the width of the range, then usually takes a little
// off a whole price. Dividing the bounds by a step cuts them down, so a price can land below low:
// 12 to 24 in steps of 5 gives 10, 15 or 20.
double choosePrice(int low, int high)
{
    const long d = static_cast<long>(high) - low;
    const int p = vnRand() % 100;
    double h = 0;
    // Narrow ranges use steps of 1, 0.50 or 0.05 dollars. Scaling the bounds first lets an integer
    // draw give the fraction: 1 to 3 in twentieths is 20 to 60, and 27 means 1.35.
    if (d <= 9) {
        if (p <= 32)
            h = nonZeroDraw(low, high);
        else
            h = vnRand() % 100 <= 49 ? nonZeroDraw(2L * low, 2L * high) / 2.0
                                     : nonZeroDraw(20L * low, 20L * high) / 20.0;
    } else {
        if (p <= 32)
            h = 5.0 * nonZeroDraw(low / 5, high / 5);
        else
            h = vnRand() % 100 <= 49 ? nonZeroDraw(low, high) : nonZeroDraw(2L * low, 2L * high) / 2.0;
    }
    // From a width of 101 the price drawn above is replaced by a multiple of a larger unit, and
    // still wider ranges replace it again, each tier making its own draws. For 800 to 4000 the
    // second tier may pick 500, so k runs from 1 to 8 and the price from 500 to 4000.
    if (d >= 101) {
        long u = chooseUnit(50, 10, 5);
        long k = nonZeroDraw(low / u, high / u);
        if (d > 1000) {
            u = chooseUnit(500, 100, 50);
            k = nonZeroDraw(low / u, high / u);
            if (d > 10000) {
                u = chooseUnit(1000, 500, 100);
                k = nonZeroDraw(low / u, high / u);
            }
        }
        h = static_cast<double>(u * k);
    }
    // c is drawn for a whole price even when it is 1000 or more and stays as it is. Below 1000, 80
    // in 100 lose some cents: 20 becomes 19.99, 19.95 or 19.5.
    if (h == std::trunc(h)) {
        const int c = vnRand() % 100;
        if (h < 1000 && c <= 79) {
            if (vnRand() % 100 <= 32)
                h -= 0.01;
            else
                h -= vnRand() % 100 <= 49 ? 0.05 : 0.5;
        }
    }
    return h;
}

// Tries round amounts just above the price, mostly from small steps to large, each by chance, and
// ends with one that needs no further draw.
long choosePaymentAmount(double price)
{
    const long t = truncatedAmount(price);
    const bool whole = price == static_cast<double>(t);
    // False when the price is itself a multiple of m, where next would add a needless full step:
    // 60 is not offered for a price of 40, but it is for 40.25.
    auto applies = [&](long m) { return !whole || t % m != 0; };
    // The first multiple of m strictly above t, for t from 0 up: 37 with 5 gives 37 - 2 + 5 = 40.
    auto next = [&](long m) { return t - t % m + m; };
    // In the combined conditions the draw stands before the test, so it is used up even when the
    // step does not apply. A price of 3.2 gives 4, 5 or 10, and a whole 5 gives 10.
    if (price < 10) {
        if (vnRand() % 100 <= 32 && !whole)
            return t + 1;
        if (vnRand() % 100 > 49)
            return 10;
        return applies(5) ? next(5) : 10;
    }
    // 37.5 gives 40 or 100; a whole 60 fails the tests for 5, 10 and 20 and gives 100.
    if (price < 100) {
        if (vnRand() % 100 <= 24 && applies(5))
            return next(5);
        if (vnRand() % 100 <= 32 && applies(10))
            return next(10);
        if (vnRand() % 100 > 49)
            return 100;
        return applies(20) ? next(20) : 100;
    }
    if (vnRand() % 100 <= 32 && applies(20))
        return next(20);
    if (vnRand() % 100 <= 49 && applies(50))
        return next(50);
    // A whole multiple of 100 skips both steps above, being a multiple of 20 and 50 too, and is
    // paid exactly: 300 stays 300, while 300.5 goes to 400 here.
    return whole && t % 100 == 0 ? t : t - t % 100 + 100;
}

int getNextMultipleOf(double value, int m)
{
    // Whole parts beyond 32 bits saturate, and so does the multiple.
    const double clamped =
        std::fmax(static_cast<double>(INT_MIN), std::fmin(static_cast<double>(INT_MAX), value));
    // fmin ignores a NaN operand and would return INT_MAX, so NaN is tested on the original value
    // and counts as whole part 0.
    const long whole = static_cast<long>(std::isnan(value) ? 0 : clamped);
    if (m <= 0)
        return static_cast<int>(whole);
    // Compares the value itself, not just its whole part: 15 with m 5 stays 15, while 15.2 goes on
    // to (15 / 5 + 1) * 5 = 20.
    if (value == static_cast<double>(whole) && whole % m == 0)
        return static_cast<int>(whole);
    const long next = (whole / m + 1) * m;
    // A multiple too large for int steps back by one m: for 2147483647 and m 10 the next would be
    // 2147483650, so the result is 2147483640.
    return static_cast<int>(next > INT_MAX ? next - m : next);
}

CString formatMoney(double value)
{
    // The minus goes before the dollar sign, so the digits are formatted from the absolute value.
    CString text(value < 0 ? "-$" : "$");
    const double size = std::fabs(value);
    // Only an amount that rounding leaves unchanged prints without cents. 5.999 is not whole, so
    // it takes two places and reads "$6.00".
    text += size == roundMoney(size) ? formatString("%g", size) : formatString("%.2f", size);
    return text;
}

CString formatMoney(MExpression value)
{
    double decimal = 0;
    if (!value.asDecimal(decimal, 0, 0))
        return CString();
    return formatMoney(decimal);
}

CString getCurrencySymbol()
{
    return "$";
}

void getRandomCurrency(CString& region, CString& currency, CString& currencyPlural, double& perDollar)
{
    // One draw picks the whole row, so region, names and rate belong together.
    const Currency& row = currencies[vnRand() % kCurrencies];
    region = row.region;
    currency = row.name;
    currencyPlural = row.plural;
    perDollar = row.perDollar;
}

void getRandomFoodItem(CString& item, CString& items, CString& unit, CString& units, double& unitPrice)
{
    // The five outputs come from the same row, which keeps item, unit and price matched.
    const Food& row = foods[vnRand() % kFoods];
    item = row.item;
    items = row.items;
    unit = row.unit;
    units = row.units;
    unitPrice = row.unitPrice;
}
