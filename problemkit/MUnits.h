#pragma once

// Units by the units preference (problemkit/MKitPreferences.h), read at each call, and small word lists
// of word problems: cities, metals, work days and durations. Draws are vnRand mod the list's length.

class CString;

// 1 metric, 2 imperial; with the preference "either", one draw decides.
int getUnitSystem();
bool isUnitsImperialOnly();
bool isUnitsMetricOnly();

// A length unit ("cm", "m", "km", "in", "ft", "yd", "mi"), liquid or weight measure allowed by the
// preference.
CString getRandomUnits();
CString getRandomLiquidMeasure();
CString getRandomWeightMeasure();
// A larger and a smaller unit and how many of the smaller make one larger ("ft", "in", 12).
void getMixedUnits(CString& larger, CString& smaller, double& factor);

CString getRandomCityName();
CString getRandomElementalMetal();
CString getRandomDayOfWorkWeek();

// "one hour", "three hours", "2.5 hours", "12 hours": words only up to 10 and with words set.
CString formatTime(double value, CString unit, int words);
