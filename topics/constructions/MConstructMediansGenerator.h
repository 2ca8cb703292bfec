#pragma once

#include "topics/constructions/MConstructMediansOptions.h"
#include "topics/constructions/MConstructionTopic.h"

// "Medians of Triangles": the median from A, the centroid, or all three medians meeting in one point, each
// median found through the perpendicular bisector of the opposite side.
class MConstructMediansGenerator : public MConstructionTopic<MConstructMediansOptions, 3>
{
    VN_DECLARE_PERSISTENT(MConstructMediansGenerator)

public:
    static constexpr int questionCode = 403;

    MConstructMediansGenerator();

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override;
};
