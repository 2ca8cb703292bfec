#pragma once

#include "core/CString.h"
#include "math/typeset/MMathList.h"

class MShape;

// Tape diagrams for ratio and percent problems: two named rows of equal boxes (one box per part), or one
// row with the first boxes shaded and optional brackets over one box (its percent) and over all ("100%").
// Drawn complete or reduced to shading and labels, plain or highlighted.
class MRatioDiagramHelper
{
public:
    enum Mode
    {
        complete = 1,
        labelled = 2
    };

    MRatioDiagramHelper();
    MRatioDiagramHelper(bool singleTape, const CString& firstName, const CString& secondName, int firstCount,
                        int secondCount, const MMathList& unitLabel, bool percentBracket, bool hundredBracket,
                        bool fitToWidth);

    // A new shape "Ratio Diagram" (the caller owns it); mode is a set of Mode bits. Counts of 0 or less count
    // as 1 where they divide.
    MShape* asShape(int mode, bool highlight) const;

    // A row title (12-point Times New Roman run, colour 0x00BBGGRR) on its baseline at the origin, in a shape
    // "<name> Shape"; placeTitle moves it to end 100 left of x = 0, dy down.
    static MShape* titleShape(const CString& text, const char* name, unsigned colour);
    static void placeTitle(MShape* title, double dy);

    bool singleTape = false;
    bool percentBracket = false;
    bool hundredPercentBracket = false;
    bool fitToWidth = false;
    CString firstName;
    CString secondName;
    int firstCount = 0;
    int secondCount = 0;
    MMathList unitLabel;
};
