#pragma once

#include "topics/constructions/MConstructLineSegmentsOptions.h"
#include "topics/constructions/MConstructionTopic.h"

// "Line Segment Constructions": copying, adding, subtracting, multiplying and halving segments, dividing one
// into equal parts, the perpendicular bisector, the midpoint, perpendiculars and the parallel through a
// point.
class MConstructLineSegmentsGenerator : public MConstructionTopic<MConstructLineSegmentsOptions, 12>
{
    VN_DECLARE_PERSISTENT(MConstructLineSegmentsGenerator)

public:
    static constexpr int questionCode = 418;

    MConstructLineSegmentsGenerator();

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override;

    // The given segment's length and the multiple's, and the label, for the factor k (2 to 5) and the
    // number of units n: the unit is 180 / k, so the multiple is always 180·n.
    static void multipleOf(int k, int n, double& given, double& multiple, CString& label);
};
