#pragma once

// The notations that the user chooses and the drawing reads each time it draws. The preference record
// lives in document/, above this layer; it installs its reader when the program starts. Until then (and
// in tools and tests without the record) the defaults apply.

struct MGreatestIntStyle
{
    enum Type
    {
        singleBracket = 1,
        hollowBracket = 2,
        floorBrackets = 3
    };
};

struct MCombinatoricsStyle
{
    enum Type
    {
        subscriptNotation = 0,
        functionNotation = 1
    };
};

// Vectors named by a letter: bold, or with an arrow over them.
struct MVectorStyle
{
    enum Type
    {
        bold = 0,
        arrow = 1
    };
};

struct MDrawingPreferences
{
    MGreatestIntStyle::Type greatIntStyle = MGreatestIntStyle::floorBrackets;
    MCombinatoricsStyle::Type combinatoricsStyle = MCombinatoricsStyle::subscriptNotation;
    MVectorStyle::Type vectorStyle = MVectorStyle::bold;
};

using VnDrawingPreferencesReader = MDrawingPreferences (*)();
// Null restores the defaults.
void setDrawingPreferencesReader(VnDrawingPreferencesReader reader);
MDrawingPreferences getDrawingPreferences();
