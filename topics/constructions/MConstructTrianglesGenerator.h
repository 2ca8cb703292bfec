#pragma once

#include "topics/constructions/MConstructTrianglesOptions.h"
#include "topics/constructions/MConstructionTopic.h"

class MPoint;

// "Triangle Constructions": copying a triangle, triangles twice and half as large, the equilateral triangle,
// the 30-60-90 triangle on a hypotenuse, and triangles from given parts (isosceles from base and side or
// altitude, HL, SSS, SAS, ASA).
class MConstructTrianglesGenerator : public MConstructionTopic<MConstructTrianglesOptions, 11>
{
    VN_DECLARE_PERSISTENT(MConstructTrianglesGenerator)

public:
    static constexpr int questionCode = 421;

    MConstructTrianglesGenerator();

    void getConstruction(MShape*& work, MShape*& answer, MShape*& marks, CString& directions,
                         CString& description) override;
    // The equilateral triangle starts from nothing.
    bool givenFigureIsFixed(int construction) const override;

    // Loops drawing pairs of lengths before a fixed valid pair is taken.
    static constexpr int maxPairDraws = 1000;
    // An isosceles triangle exists when its base is shorter than its two sides together.
    static bool isoscelesPairValid(int base, int side) { return base < 2 * side; }
    // Base and side of the isosceles constructions, 500 to 1500 in steps of 50.
    static void drawBaseAndSide(int& base, int& side);
    // Hypotenuse and leg of the right triangle, the leg below 0.95 of the hypotenuse.
    static void drawHypotenuseAndLeg(int& hypotenuse, int& leg);
    // The leg the question gives and the one the student constructs: the drawn leg, unless the other
    // leg is short beside it (under 0.75 of it), which is then the given one.
    static void rightTriangleLegs(double hypotenuse, double leg, double& given, double& constructed);
    // The vertex of the right angle of the 30-60-90 triangle on the hypotenuse from p1 to p2: the angle
    // at p1 is 60 degrees.
    static MPoint rightAngleVertex(MPoint p1, MPoint p2);

private:
    // The constructions on a given triangle or on none (0 to 3 and 10) and from given parts (4 to 9).
    void buildOnGivenFigure(int construction, MShape*& work, MShape*& answer);
    void buildFromGivenParts(int construction, MShape*& work, MShape*& answer);
};
