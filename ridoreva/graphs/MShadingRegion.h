#pragma once

class MInequality;

// The side of a graphed curve or line that is shaded.
class MShadingRegion
{
public:
    enum Type
    {
        aboveOrRight = 0,
        belowOrLeft = 1,
        betweenCurveAndXAxis = 2
    };
};

// The side that satisfies the inequality: below or left for < and <=, above or right for > and >=; false
// for the other codes.
bool getShadingRegion(const MInequality& inequality, MShadingRegion::Type& region);
