#pragma once

#include "topics/constructions/MConstructAngleBisectorOptions.h"
#include "topics/constructions/MConstructionTopic.h"

// "Angle Bisectors": bisecting an angle or angle A of a triangle, the incenter, the three bisectors meeting
// in one point, and the inscribed circle.
class MConstructAngleBisectorGenerator : public MConstructionTopic<MConstructAngleBisectorOptions, 5>
{
    VN_DECLARE_PERSISTENT(MConstructAngleBisectorGenerator)

public:
    static constexpr int questionCode = 405;

    MConstructAngleBisectorGenerator();

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override;
};
