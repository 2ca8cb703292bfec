#pragma once

#include "core/CString.h"
#include "math/engine/MExpression.h"
#include "math/typeset/MMathList.h"

#include <functional>

class MExpQuestion;
class MLabel;
class MLineSegment;
class MPolygon;

// What the quadrilateral-properties topics share: letters by place, the " ? " mark, the crossing point of
// the diagonals, the question layout and the problem of the diagonals bisecting each other.

// The letters at those places of the diagram letters (0 to 3 the vertices, 4 the diagonals' crossing);
// -1 adds none.
CString quadrilateralPoints(const CString& letters, int i, int j, int k = -1);
MLabel quadrilateralUnknownLabel();
// Both diagonals; the crossing letter goes inside the roomier of the angles V2MV1 and V1MV4 at the centre M.
// `placement` is the label placement mode.
void drawDiagonalsWithCrossing(MPolygon& figure, char crossing, MLineSegment*& diagonal13,
                               MLineSegment*& diagonal24, int placement = 60);
// Given lines to the left of the figure (the asked line under them); otherwise the asked line, a blank line
// and the figure in one column. A null figure adds none.
MMathList formatQuadrilateralQuestion(const MMathList& given1, const MMathList& given2,
                                      const MMathList& target, bool showTarget, const MPolygon* figure);

// An angle asked after solving, with the diagonal V1V3 drawn: 1 ∠V2V3V1 (worth `upper`), 2 ∠V1V3V4
// (`lower`), 3 the angle at V2 (`atV2`), 4 ∠V2V3V4 and 5 ∠V2V1V4 (upper + lower), otherwise the angle at V4.
// The name goes to `name`; the value is returned.
double askDiagonalTriangleAngle(const CString& letters, int asked, int upper, int lower, int atV2,
                                MMathList& name);

// A wrong angle 2 to 15 degrees either side of the answer, within 20 to 160.
int nearbyWrongAngle(int answer);
// The wrong choices from slot `next`: drawn ones, then whole numbers just past the drawn ranges (x above 12,
// angles above `angleCeiling`, lengths above `lengthCeiling`), so the choices end distinct.
void fillPropertiesChoices(MExpQuestion* question, int& next, bool solveForX, bool isAngle, int angleCeiling,
                           const std::function<MMathList()>& draw, int lengthCeiling = 48);

// Half diagonals in given lines: L the half, 2L the whole diagonal V2V4.
struct MBisectedDiagonalsProblem
{
    MMathList given1;
    MMathList given2;
    MMathList target;
    double answer = 0;
    bool failed = false;
};
struct MBisectedDiagonalsDraw
{
    // Numeric and solve-for-x layouts 0 to 2.
    int layout = 0;
    // The name asked for the other half in layout 0.
    CString otherHalf;
    // Find after solving: chance of the two halves (else half and whole) and of asking the half.
    int halvesPercent = 50;
    int askHalfPercent = 50;
    // Positive coefficients only (1) or a fresh coin per binomial (-1).
    int positive = 1;
};
MBisectedDiagonalsProblem makeBisectedDiagonalsProblem(const CString& letters, int mode, double length,
                                                       const MExpression& variable, int xValue, int spread,
                                                       const MBisectedDiagonalsDraw& draw);
