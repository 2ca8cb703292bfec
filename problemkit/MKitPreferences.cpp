/*
 * Holds two replaceable reader callbacks in atomics and narrows what they return to the documented
 * values.
 */
#include "problemkit/MKitPreferences.h"

#include <atomic>

namespace {

std::atomic<KitPreferenceReader> unitsReader{nullptr};
std::atomic<KitPreferenceReader> variableReader{nullptr};

} // namespace

void setUnitsPreferenceReader(KitPreferenceReader reader)
{
    unitsReader.store(reader);
}

void setVariablePreferenceReader(KitPreferenceReader reader)
{
    variableReader.store(reader);
}

int unitsPreference()
{
    // Loaded once, so the pointer tested is the pointer called even if a reader is installed
    // meanwhile.
    const KitPreferenceReader reader = unitsReader.load();
    const int value = reader ? reader() : 0;
    return value == 0 || value == 1 ? value : 2;
}

int variablePreference()
{
    const KitPreferenceReader reader = variableReader.load();
    return reader && reader() == 1 ? 1 : 0;
}
