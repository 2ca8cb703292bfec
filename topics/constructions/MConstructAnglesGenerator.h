#pragma once

#include "topics/constructions/MConstructAnglesOptions.h"
#include "topics/constructions/MConstructionTopic.h"

class MArc;
class MPoint;

// "Angle Constructions": copying, bisecting, doubling, adding and subtracting angles, and the 30, 45, 60 and
// 90 degree angles.
class MConstructAnglesGenerator : public MConstructionTopic<MConstructAnglesOptions, 9>
{
    VN_DECLARE_PERSISTENT(MConstructAnglesGenerator)

public:
    static constexpr int questionCode = 419;

    MConstructAnglesGenerator();

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override;
    // The 30, 45, 60 and 90 degree angles start from nothing.
    bool givenFigureIsFixed(int construction) const override;

    // Where a new angle of the measure stands below the given figure: the gap below, then the larger of
    // the angle arc's radius and the height of its second ray.
    static double dropBelowGiven(double measure, double gap);
    // The compass arc marking an angle of the measure at the vertex: radius 450, from -10 degrees to 10
    // past the measure, counter-clockwise, in the arc style.
    static MArc angleArc(MPoint vertex, double measure, int keepMinor);
    static MArc angleArc(MPoint vertex, double measure);
    // The smaller and the larger given angle of the difference construction, drawn again (at most
    // maxDifferenceDraws times) while the larger reaches 180 degrees.
    static void drawDifference(int& smaller, int& larger);
    static constexpr int maxDifferenceDraws = 1000;
};
