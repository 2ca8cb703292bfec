/*
 * Checks the random units, cities, names and relatives used in word problems, together with the
 * English helpers that fit them into sentences. Units go through a preference reader, a plain
 * function that the fixture installs before a test and removes after it. The stored number decides
 * which system the draws may use. Random results are checked as sets gathered over many seeds,
 * fixed texts by tables of input and expected output.
 */
#include "problemkit/MKitPreferences.h"
#include "problemkit/MNames.h"
#include "problemkit/MUnits.h"

#include "core/CString.h"
#include "core/VnRandom.h"

#include "KitDraws.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

// The reader is a function pointer and can't carry state, so tests hand it their value through
// this variable. TearDown puts it back to 0, which leaves both systems open.
int storedUnits = 0;

int readStoredUnits()
{
    return storedUnits;
}

// Installs a units preference for one test and removes the reader after it.
class UnitsPreference : public ::testing::Test
{
protected:
    void SetUp() override { setUnitsPreferenceReader(readStoredUnits); }
    void TearDown() override
    {
        setUnitsPreferenceReader(nullptr);
        storedUnits = 0;
    }
};

const std::set<std::string> imperialUnits = {"in", "ft", "yd", "mi", "gal.", "fl. oz.", "qt.", "oz.", "lb."};
const std::set<std::string> metricUnits = {"cm", "m", "km", "L", "ml", "kg", "mg", "mm"};

} // namespace

TEST_F(UnitsPreference, UnitsFollowThePreference)
{
    struct Row
    {
        const char* name;
        int stored;
        const std::set<std::string>& forbidden;
        int system;
    };
    // Each row lists the units that must not appear. A stored 7 is neither known value, and is
    // expected to behave as imperial.
    const Row rows[] = {
        {"metric", 1, imperialUnits, 1}, {"imperial", 2, metricUnits, 2}, {"other value", 7, metricUnits, 2}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        storedUnits = row.stored;
        for (unsigned seed = 1; seed <= 100; ++seed) {
            vnSrand(seed);
            for (const CString& unit : {getRandomUnits(), getRandomLiquidMeasure(), getRandomWeightMeasure()})
                ASSERT_EQ(row.forbidden.count(static_cast<const char*>(unit)), 0u)
                    << static_cast<const char*>(unit);
            CString larger, smaller;
            double factor = 0;
            getMixedUnits(larger, smaller, factor);
            ASSERT_EQ(row.forbidden.count(static_cast<const char*>(larger)), 0u);
            ASSERT_EQ(row.forbidden.count(static_cast<const char*>(smaller)), 0u);
        }
        // With a preference set, the system is known without chance, so asking for it must not use
        // up a draw and shift the numbers that follow.
        EXPECT_EQ(vnRandDrawsMade([&] { EXPECT_EQ(getUnitSystem(), row.system); }), 0);
    }
    storedUnits = 1;
    EXPECT_TRUE(isUnitsMetricOnly());
    EXPECT_FALSE(isUnitsImperialOnly());
}

// SetUp installs the reader and storedUnits is still 0, so this covers the case of no preference.
TEST_F(UnitsPreference, EitherOffersEverything)
{
    std::set<std::string> units;
    std::set<int> systems;
    for (unsigned seed = 1; seed <= 300; ++seed) {
        vnSrand(seed);
        units.insert(static_cast<const char*>(getRandomUnits()));
        systems.insert(getUnitSystem());
        CString larger, smaller;
        double factor = 0;
        getMixedUnits(larger, smaller, factor);
        const std::string pair = std::string(larger) + "/" + std::string(smaller);
        // The factor is how many of the smaller unit make one larger, such as 12 for ft/in. An
        // unlisted pair gets -1, so it fails with its name shown.
        const double expected = pair == "ft/in"   ? 12
                                : pair == "yd/ft" ? 3
                                : pair == "cm/mm" ? 10
                                : pair == "m/cm"  ? 100
                                                  : -1;
        ASSERT_EQ(factor, expected) << pair;
    }
    EXPECT_EQ(units.size(), 7u);
    EXPECT_EQ(systems, (std::set<int>{1, 2}));
}

TEST(MUnits, WordListsAndTimes)
{
    std::set<std::string> cities;
    // Many more seeds than cities are needed for each to turn up: 2000 seeds over 50 cities is
    // about 40 apiece.
    for (unsigned seed = 1; seed <= 2000; ++seed) {
        vnSrand(seed);
        cities.insert(static_cast<const char*>(getRandomCityName()));
    }
    EXPECT_EQ(cities.size(), 50u);
    EXPECT_EQ(cities.count("Carson City"), 1u);

    struct Row
    {
        double value;
        int words;
        const char* text;
    };
    // Words are used for small whole numbers such as 3, but 12 and 2.5 stay as digits even when
    // words are asked for. Only the value 1 takes the singular. The last row is far outside the
    // range of int, so a conversion to int before choosing the text would be undefined.
    const Row rows[] = {{1, 1, "one hour"},   {1, 0, "1 hour"},          {3, 1, "three hours"},
                        {3, 0, "3 hours"},    {2.5, 1, "2.5 hours"},     {12, 1, "12 hours"},
                        {0, 1, "zero hours"}, {-5e12, 1, "-5e+12 hours"}};
    for (const Row& row : rows)
        EXPECT_EQ(formatTime(row.value, "hour", row.words), CString(row.text)) << row.value;
}

TEST(MNames, NameTable)
{
    ASSERT_EQ(firstNameCount(), 86);
    std::set<std::string> names;
    int female = 0;
    for (int row = 0; row < firstNameCount(); ++row) {
        bool isFemale = false;
        const std::string name(firstName(row, &isFemale));
        names.insert(name);
        female += isFemale;
        ASSERT_GE(name.size(), 3u);
        ASSERT_LE(name.size(), 9u);
        ASSERT_TRUE(name[0] >= 'A' && name[0] <= 'Z') << name;
        if (row == 0) {
            EXPECT_FALSE(isFemale);
        }
    }
    // The set drops repeats, so a size equal to the row count proves that no name occurs twice.
    EXPECT_EQ(names.size(), 86u);
    EXPECT_EQ(female, 45);

    for (unsigned seed = 1; seed <= 200; ++seed) {
        vnSrand(seed);
        CString name, subject, possessive;
        getRandomName(name, subject, possessive);
        // The two pronouns must agree with each other; "she" with "his" would fail.
        ASSERT_TRUE((subject == "she" && possessive == "her") || (subject == "he" && possessive == "his"));
        // Passing a name asks for another one, so that two people in a problem don't share it.
        ASSERT_NE(getRandomName(name), name);
        getRandomRelative(name, subject, possessive);
        ASSERT_TRUE((subject == "she" && possessive == "her") || (subject == "he" && possessive == "his"));
    }
    // A name that is not in the table is accepted too, and costs one draw.
    EXPECT_EQ(vnRandDrawsMade([] { getRandomName(CString("Nobody")); }), 1);
}

TEST(MNames, EnglishText)
{
    // A final small s takes the apostrophe alone. The test is case-sensitive, so a capital S still
    // gets 's, and so does empty text.
    EXPECT_EQ(addPossession("boss"), CString("boss'"));
    EXPECT_EQ(addPossession("BOSS"), CString("BOSS's"));
    EXPECT_EQ(addPossession("aunt"), CString("aunt's"));
    EXPECT_EQ(addPossession(""), CString("'s"));

    struct Row
    {
        const char* list;
        const char* punctuated;
    };
    // Two items lose their comma and are joined by the word; three or more keep a comma before it.
    // A lone item stays as it is, and so does a list with nothing before its comma.
    const Row rows[] = {
        {"corresponding, vertical", "corresponding or vertical"},
        {"corresponding, alternate interior, vertical", "corresponding, alternate interior, or vertical"},
        {"a, b, c", "a, b, or c"},
        {"alone", "alone"},
        {", b", ", b"}};
    for (const Row& row : rows) {
        CString list(row.list);
        punctuateStringList(list, "or");
        EXPECT_EQ(list, CString(row.punctuated)) << row.list;
    }

    // Here the second field holds the capitalised text. A letter is raised at the start and after
    // a space or hyphen, and the double space is kept. The two bytes of é pass through unchanged,
    // and the t after them stays small because it is inside the word.
    const Row caps[] = {{"jack-in-the-box", "Jack-In-The-Box"},
                        {"new  york", "New  York"},
                        {"", ""},
                        {"\xc3\xa9t\xc3\xa9 1-a", "\xc3\xa9t\xc3\xa9 1-A"}};
    for (const Row& row : caps) {
        CString text(row.list);
        initialCaps(text);
        EXPECT_EQ(text, CString(row.punctuated)) << row.list;
    }
}
