#pragma once

// The two user preferences that the kit's builders read at each call: the units preference (0 either,
// 1 metric only, 2 imperial only) and the variable preference (0 the topic's default, 1 prefer x). The
// preference record lives above this layer, so whoever owns it installs readers at start-up; until then
// both read as 0.

using KitPreferenceReader = int (*)();

void setUnitsPreferenceReader(KitPreferenceReader reader);
void setVariablePreferenceReader(KitPreferenceReader reader);

// Read once per call; a stored value other than 0 and 1 means imperial only.
int unitsPreference();
// 1 only for "prefer x"; every other value is the topic's default.
int variablePreference();
