#pragma once

#include "topics/constructions/MConstructPerpBisectorOptions.h"
#include "topics/constructions/MConstructionTopic.h"

// "Perpendicular Bisectors": bisecting a segment or side AB of a triangle, the circumcenter, the three
// bisectors meeting in one point, and the circumscribed circle.
class MConstructPerpBisectorGenerator : public MConstructionTopic<MConstructPerpBisectorOptions, 5>
{
    VN_DECLARE_PERSISTENT(MConstructPerpBisectorGenerator)

public:
    static constexpr int questionCode = 409;

    MConstructPerpBisectorGenerator();

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override;
};
