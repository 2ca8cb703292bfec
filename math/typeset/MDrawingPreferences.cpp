/*
 * Holds one process-wide reader function in an atomic pointer and calls it afresh for each
 * request.
 */
#include "math/typeset/MDrawingPreferences.h"

#include <atomic>

namespace {

std::atomic<VnDrawingPreferencesReader> g_reader{nullptr};

} // namespace

void setDrawingPreferencesReader(VnDrawingPreferencesReader reader)
{
    g_reader.store(reader);
}

MDrawingPreferences getDrawingPreferences()
{
    // Loaded once, so the null test and the call use the same pointer.
    VnDrawingPreferencesReader const reader = g_reader.load();
    return reader ? reader() : MDrawingPreferences();
}
