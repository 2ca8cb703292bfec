#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"

#include <array>

class MMathList;
class MShape;

// A double number line for rates and percents: two parallel arrows with titles, ticks at the same equal
// spacing on both, the multiples of one step on the top line and of another on the bottom line, and optional
// ellipses that ring a pair of ticks. Drawn part by part; each getShape makes a new figure.
class MDoubleLineGraph
{
public:
    enum Part
    {
        lines = 1,
        ticks = 2,
        ellipses = 4,
        topLabels = 8,
        bottomLabels = 16
    };
    // More intervals than this are drawn as this many.
    static constexpr int maxIntervals = 100;

    MDoubleLineGraph();
    MDoubleLineGraph(const CString& topTitle, const CString& bottomTitle, int topStep, int bottomStep,
                     int intervals, double widthInches);
    MDoubleLineGraph(const CString& topTitle, const CString& bottomTitle, const MExpression& topStep,
                     const MExpression& bottomStep, int intervals, double widthInches);

    void setSize(int topStep, int bottomStep, int intervals, double widthInches);
    // k outside 0 to 20 is ignored.
    void setEllipseIndex(int k);
    void setEllipseSize(int size) { ellipseSize = size; }
    // 1: percents ("%" after each bottom label).
    void setBottomTickLabelCode(int code) { bottomTickLabelCode = code; }
    // 1: money amounts on the top line.
    void setTopTickLabelCode(int code) { topTickLabelCode = code; }

    // A whole number or decimal alone; a fraction as a whole part and a proper fraction (two blocks) or the
    // proper fraction alone; anything else an empty list.
    static MMathList createMixedNumberLabelsAsTwoBlocks(MExpression& value);
    // A new shape "Line Graph Top" (the caller owns it); parts is a set of Part bits.
    MShape* getShape(int parts, bool highlight) const;

    CString topTitle;
    CString bottomTitle;
    MExpression topStep{0};
    MExpression bottomStep{0};
    int bottomTickLabelCode = 0;
    int topTickLabelCode = 0;
    int intervals = 0;
    int ellipseSize = 0;
    std::array<bool, 21> ellipseMarks{};
    double width = 0;
};
