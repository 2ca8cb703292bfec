#pragma once

// The notations and the line thickness that the user chooses and the drawing reads each time it draws, so
// that a change shows at the next redraw. The preference record lives in document/, above this layer; it
// installs its reader when the program starts. Until then (and in tools and tests without the record) the
// defaults apply.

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
    // The factor by which every pen of a diagram or graph is multiplied.
    double lineThickness = 1.0;

    bool operator==(const MDrawingPreferences& other) const
    {
        return greatIntStyle == other.greatIntStyle && combinatoricsStyle == other.combinatoricsStyle &&
               vectorStyle == other.vectorStyle && lineThickness == other.lineThickness;
    }
    bool operator!=(const MDrawingPreferences& other) const { return !(*this == other); }
};

using VnDrawingPreferencesReader = MDrawingPreferences (*)();
// Null restores the defaults.
void setDrawingPreferencesReader(VnDrawingPreferencesReader reader);
MDrawingPreferences getDrawingPreferences();
