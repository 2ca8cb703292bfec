/*
 * Runs a table of random picks through one loop of checks. Each row wraps a pick in a function
 * that returns text, whether the pick itself returns a value or writes through references, so one
 * comparison and one set serve the whole table. For each row and seed the loop picks twice from a
 * fresh seed, then has vnRandDrawsMade count the draws of a further run.
 */
#include "problemkit/MDiagramLetters.h"
#include "problemkit/MMoney.h"
#include "problemkit/MNames.h"
#include "problemkit/MRandomVariables.h"
#include "problemkit/MUnits.h"

#include "core/CString.h"
#include "core/VnRandom.h"

#include "KitDraws.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

struct KitPickRow
{
    const char* name;
    std::function<std::string()> pick;
    // vnRand draws a pick takes; 0 when it varies with what is drawn.
    int draws;
};

// Names the conversion to a C string explicitly, since std::string is built here from a character
// pointer.
std::string kitPickText(const CString& text)
{
    return std::string(static_cast<const char*>(text));
}

} // namespace

// The kit's picks follow the seed: the same seed gives the same pick, a word or unit pick is exactly one
// vnRand draw (so that the picks after it in a question stay where they were), and other seeds give others.
TEST(MKitPicksSeedTest, PicksFollowTheSeedOneDrawEach)
{
    const std::vector<KitPickRow> rows = {
        {"city", [] { return kitPickText(getRandomCityName()); }, 1},
        {"metal", [] { return kitPickText(getRandomElementalMetal()); }, 1},
        {"work day", [] { return kitPickText(getRandomDayOfWorkWeek()); }, 1},
        {"length unit", [] { return kitPickText(getRandomUnits()); }, 1},
        {"liquid measure", [] { return kitPickText(getRandomLiquidMeasure()); }, 1},
        {"weight measure", [] { return kitPickText(getRandomWeightMeasure()); }, 1},
        {"unit system", [] { return std::to_string(getUnitSystem()); }, 1},
        {"mixed units",
         [] {
             // The names come back through the references. The text joins both, so a change in
             // either one counts as another pick.
             CString larger, smaller;
             double factor = 0;
             getMixedUnits(larger, smaller, factor);
             return kitPickText(larger) + "/" + kitPickText(smaller);
         },
         1},
        {"name",
         [] {
             // Three forms are filled in for a single draw, so the forms of one name are chosen
             // together and not drawn one by one.
             CString name, subject, possessive;
             getRandomName(name, subject, possessive);
             return kitPickText(name) + " " + kitPickText(subject);
         },
         1},
        {"relative", [] { return kitPickText(getRandomRelative()); }, 1},
        {"currency",
         [] {
             CString region, currency, plural;
             double perDollar = 0;
             getRandomCurrency(region, currency, plural, perDollar);
             return kitPickText(region) + " " + std::to_string(perDollar);
         },
         1},
        {"food",
         [] {
             // The row allows one draw, so the price cannot take a draw of its own; putting it in
             // the text checks that it repeats with the seed.
             CString item, items, unit, units;
             double price = 0;
             getRandomFoodItem(item, items, unit, units, price);
             return kitPickText(item) + " " + std::to_string(price);
         },
         1},
        {"sale item",
         [] {
             // Unlike the food row, this one carries 0 in the last column, so the number of draws
             // is left open.
             CString item;
             double price = 0;
             getRandomSaleItem(item, price, 0, 1000, 1);
             return kitPickText(item) + " " + std::to_string(price);
         },
         0},
        {"diagram letters", [] { return kitPickText(getRandomDiagramLetters(4, "")); }, 0},
        {"variable", [] { return std::string(1, getRandVariable("abcd")); }, 0},
        {"prime", [] { return std::to_string(getRandPrime(100)); }, 0},
    };
    for (const KitPickRow& row : rows) {
        SCOPED_TRACE(row.name);
        std::set<std::string> picks;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            // Both picks must start from the same seed. Without the second vnSrand the repeat
            // would carry on along the random sequence and could differ.
            vnSrand(seed);
            const std::string first = row.pick();
            vnSrand(seed);
            ASSERT_EQ(row.pick(), first) << "seed " << seed;
            picks.insert(first);
            const int draws = vnRandDrawsMade([&row] { row.pick(); }, seed);
            // A row with 0 must still draw at least once, so a pick that took nothing from vnRand
            // would fail here.
            if (row.draws > 0) {
                ASSERT_EQ(draws, row.draws) << "seed " << seed;
            } else {
                ASSERT_GT(draws, 0) << "seed " << seed;
            }
        }
        // Two different texts among the 40 seeds are enough, because a short list of words has to
        // repeat itself.
        EXPECT_GT(picks.size(), 1u) << "every seed gave the same";
    }
}
