/*
 * Picks the ratio a question uses, works out and formats its value, and builds, labels and turns
 * the right triangle. The code returned by drawEnabledTrigRatio is the one trigRatioOfDegrees
 * reads; labelTrigSide and orientTrigTriangle change the triangle they are given in place.
 */
#include "problemkit/MTrigRightTriangles.h"

#include "core/VnNumeric.h"
#include "core/VnRandom.h"
#include "core/VnText.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MTriangle.h"

#include <cmath>

int drawEnabledTrigRatio(int useSine, int useCosine, int useTangent)
{
    const int flags[3] = {useSine, useCosine, useTangent};
    if (!useSine && !useCosine && !useTangent)
        return 0;
    // Throwing away disabled draws keeps the enabled ratios equally likely: with sine and tangent
    // set, a 1 is drawn again and 0 and 2 keep even chances.
    for (int draw = 0; draw < maxTrigRatioDraws; ++draw) {
        const int ratio = getRand(0, 2, 0);
        if (flags[ratio])
            return ratio;
    }
    // At least one flag is set by now, so with sine and cosine off it must be tangent.
    return useSine ? 0 : useCosine ? 1 : 2;
}

double trigRatioOfDegrees(int ratio, double degrees)
{
    const double t = degreesToRadians(degrees);
    return ratio == 0 ? std::sin(t) : ratio == 1 ? std::cos(t) : std::tan(t);
}

CString tenThousandthsText(double value)
{
    // Adding 0 turns a rounded -0 into 0.
    return formatString("%.4f", round(value, 10000) + 0.0);
}

MTriangle* newTrigRightTriangle(double hypotenuse, double side1, double side2)
{
    auto* triangle = new MTriangle(100 * hypotenuse, 100 * side1, 100 * side2, 0, CString());
    triangle->resizeToWidth(1800);
    triangle->resizeToExtremes(1000000, 1400, 1800);
    triangle->addRightAngleBracketToAngle(2, 1.0, 255);
    return triangle;
}

void labelTrigSide(MTriangle& triangle, int side, const CString& text)
{
    triangle.labelSide(side, MLabel(text, MPoint(0, 0), 68, CString()), 0, 40, 0);
}

void orientTrigTriangle(MTriangle& triangle, int simple, int simpleSide, bool mirrorSimple)
{
    const MSimpleLineSegment vertical(MPoint(0, 0), MPoint(0, 100), CString());
    const MSimpleLineSegment horizontal(MPoint(0, 0), MPoint(100, 0), CString());
    // The simple case returns before the random turns below, so it is fully fixed by its
    // arguments.
    if (simple) {
        triangle.rotateSideToBottom(simpleSide);
        if (mirrorSimple)
            triangle.reflectAcross(vertical);
        return;
    }
    triangle.rotateSideToBottom(getRand(1, 3, 0));
    if (meetsChance(50))
        triangle.reflectAcross(vertical);
    if (meetsChance(50))
        triangle.reflectAcross(horizontal);
}
