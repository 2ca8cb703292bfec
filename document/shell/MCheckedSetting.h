#pragma once

#include "core/CString.h"

class QSettings;
class QString;

// An integer read from the settings store, with what was wrong with the stored value.
struct MCheckedSetting
{
    int value = 0;
    CString problem; // empty when the stored value was used or the key was absent
};

// Reads an integer in the settings' current group. A missing key gives the default silently; a value that
// is not an integer, or one the caller does not accept, gives the default and a problem for the log.
MCheckedSetting readCheckedIntSetting(const QSettings& settings, const QString& key, int defaultValue,
                                      bool (*accepted)(int));
