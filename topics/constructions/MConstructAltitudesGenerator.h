#pragma once

#include "topics/constructions/MConstructAltitudesOptions.h"
#include "topics/constructions/MConstructionTopic.h"

// "Altitudes of a Triangle": the altitude from A, the orthocenter, or all three altitudes meeting in one
// point; sides are continued where an altitude falls outside the triangle.
class MConstructAltitudesGenerator : public MConstructionTopic<MConstructAltitudesOptions, 3>
{
    VN_DECLARE_PERSISTENT(MConstructAltitudesGenerator)

public:
    static constexpr int questionCode = 404;

    MConstructAltitudesGenerator();

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override;
};
