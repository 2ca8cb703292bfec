#pragma once

#include "math/typeset/MDrawingPreferences.h"

class CString;
class QSettings;

// The user's preference record, kept in group "Defaults" of the settings store. One instance lives in the
// global object, which loads it at start-up. So far it holds the notations that the expression drawing
// reads each time it draws.
class MPreferences
{
public:
    MPreferences() { init(); }

    // The defaults: floor brackets, subscript notation.
    void init();
    // Reads group "Defaults" of the application's settings store over the defaults; values outside a
    // field's range are read as its nearest meaning (the greatest integer: 2 and 3 stay, anything else is
    // 1; combinatorics: any non-zero value is 1).
    void load();
    void load(QSettings& settings);
    void store() const;
    void store(QSettings& settings) const;

    MDrawingPreferences drawingPreferences() const;

    // The names sent to the online service and written to logs; "Unknown" for other values.
    static CString toString(MGreatestIntStyle::Type style);
    static CString toString(MCombinatoricsStyle::Type style);

    int m_greatIntStyle = MGreatestIntStyle::floorBrackets;
    int m_combinatoricsStyle = MCombinatoricsStyle::subscriptNotation;
};
