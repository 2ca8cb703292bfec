/*
 * Picks units, unit pairs and word-problem nouns at random and writes a quantity with its unit in
 * words or figures. The unit functions ask unitsPreference at each call, and the noun functions
 * ignore it. Nothing is remembered between calls, so two separate picks may come from different
 * systems.
 */
#include "problemkit/MUnits.h"

#include "core/CString.h"
#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "problemkit/MKitPreferences.h"
#include "problemkit/MNumberWords.h"

#include <cmath>

namespace {

// N is deduced from the array, so a list can grow without a count to update, and the modulus is
// never zero.
template <int N>
CString pickFrom(const char* const (&list)[N])
{
    return list[vnRand() % N];
}

// The preference is read once, so both comparisons see the same value; anything but 1 or 2 takes
// the mixed list.
template <int M, int I, int E>
CString pickByPreference(const char* const (&metric)[M], const char* const (&imperial)[I],
                         const char* const (&either)[E])
{
    const int preference = unitsPreference();
    return preference == 1 ? pickFrom(metric) : preference == 2 ? pickFrom(imperial) : pickFrom(either);
}

} // namespace

int getUnitSystem()
{
    const int preference = unitsPreference();
    if (preference != 0)
        return preference;
    // Remainders 0 to 49 give metric and 50 to 99 imperial, an even split.
    return vnRand() % 100 >= 50 ? 2 : 1;
}

bool isUnitsImperialOnly()
{
    return unitsPreference() == 2;
}

bool isUnitsMetricOnly()
{
    return unitsPreference() == 1;
}

CString getRandomUnits()
{
    static const char* const metric[] = {"cm", "m", "km"};
    static const char* const imperial[] = {"in", "ft", "yd", "mi"};
    // Holds the units of both lists above, so a unit added to one belongs here too. The draw is
    // even over the seven entries, which makes imperial come up 4 times in 7.
    static const char* const either[] = {"cm", "m", "km", "in", "ft", "yd", "mi"};
    return pickByPreference(metric, imperial, either);
}

CString getRandomLiquidMeasure()
{
    static const char* const metric[] = {"L", "ml"};
    static const char* const imperial[] = {"gal.", "fl. oz.", "qt."};
    static const char* const either[] = {"L", "ml", "gal.", "fl. oz.", "qt."};
    return pickByPreference(metric, imperial, either);
}

CString getRandomWeightMeasure()
{
    static const char* const metric[] = {"kg", "mg"};
    static const char* const imperial[] = {"oz.", "lb."};
    // Order does not affect the chances, but it decides which unit a given draw yields.
    static const char* const either[] = {"kg", "oz.", "lb.", "mg"};
    return pickByPreference(metric, imperial, either);
}

void getMixedUnits(CString& larger, CString& smaller, double& factor)
{
    struct Pair
    {
        const char* larger;
        const char* smaller;
        double factor;
    };
    // The switch below picks rows by index: 0 and 1 are imperial, 2 and 3 metric. Reordering or
    // inserting rows means changing those indices.
    static const Pair pairs[] = {{"ft", "in", 12}, {"yd", "ft", 3}, {"cm", "mm", 10}, {"m", "cm", 100}};
    int pick = 0;
    switch (unitsPreference()) {
    case 1:
        pick = vnRand() % 2 == 1 ? 3 : 2;
        break;
    case 2:
        pick = vnRand() % 2 == 1 ? 1 : 0;
        break;
    default:
        pick = vnRand() % 4;
        break;
    }
    larger = pairs[pick].larger;
    smaller = pairs[pick].smaller;
    factor = pairs[pick].factor;
}

CString getRandomCityName()
{
    static const char* const cities[] = {
        "New York City", "Baltimore",     "Cleveland", "Des Moines",   "Ft. Worth",  "Phoenix",
        "Los Angeles",   "San Francisco", "Seattle",   "Cheyenne",     "Toronto",    "Mexico City",
        "Miami",         "Paris",         "Havana",    "San Salvador", "Casablanca", "Lagos",
        "Abuja",         "Dar es Salaam", "Kinshasa",  "Riyadh",       "Helsinki",   "Warsaw",
        "Berlin",        "Bangkok",       "Jakarta",   "Perth",        "Singapore",  "Madrid",
        "Rome",          "London",        "Ankara",    "Kampala",      "Cairo",      "Tahiti",
        "Tokyo",         "Shanghai",      "Seoul",     "Lisbon",       "Athens",     "Munich",
        "Moscow",        "Chicago",       "Las Vegas", "Albuquerque",  "Austin",     "Houston",
        "Jacksonville",  "Carson City"};
    // A missing comma would silently join two names into one string; the count catches that at
    // compile time.
    static_assert(sizeof(cities) / sizeof(cities[0]) == 50, "fifty cities");
    return pickFrom(cities);
}

CString getRandomElementalMetal()
{
    static const char* const metals[] = {"gold", "silver", "platinum", "copper", "nickel", "iron"};
    return pickFrom(metals);
}

CString getRandomDayOfWorkWeek()
{
    static const char* const days[] = {"Monday", "Tuesday", "Wednesday", "Thursday", "Friday"};
    return pickFrom(days);
}

CString formatTime(double value, CString unit, int words)
{
    const bool inWords = words && value <= 10;
    // One comes first because it alone takes the unit without the added s.
    if (areEqual(value, 1)) {
        CString text(inWords ? "one " : "1 ");
        text += unit;
        return text;
    }
    // Truncated in doubles: a value beyond 32 bits is never cast.
    if (inWords && areEqual(value, std::trunc(value)))
        return formatString("%s %ss", static_cast<const char*>(getNumberName(value, 100)),
                            static_cast<const char*>(unit));
    // Fractions, values above 10 and calls without words end here. %g drops trailing zeros, so
    // 12.0 reads "12", and it keeps six significant digits.
    return formatString("%g %ss", value, static_cast<const char*>(unit));
}
