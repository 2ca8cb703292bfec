#pragma once

#include "topics/constructions/MConstructCirclesOptions.h"
#include "topics/constructions/MConstructionTopic.h"

// "Basic Circle Constructions": the centre of a circle, tangents through a point on or off the circle, and
// the circles about a rectangle, through three points, about a triangle and in a triangle.
class MConstructCirclesGenerator : public MConstructionTopic<MConstructCirclesOptions, 7>
{
    VN_DECLARE_PERSISTENT(MConstructCirclesGenerator)

public:
    static constexpr int questionCode = 420;

    MConstructCirclesGenerator();

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override;
};
