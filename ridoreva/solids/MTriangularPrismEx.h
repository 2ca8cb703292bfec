#pragma once

#include "ridoreva/solids/MPrismEx.h"

class MLabel;

// The labelled prism on a triangle given by its three sides (side 1 from vertex 1 to 2, side 2 from 2 to 3,
// side 3 back to 1). Built upright with vertex 1 at the bottom and the triangle opening upward, give or take
// a third of its angle there, tilted 45 to 75; the slice pose has no random part and a tilt of 75. Sides
// that close no triangle give the fixed right triangle of the triangle figure, and no net.
class MTriangularPrismEx : public MPrismEx
{
    VN_DECLARE_PERSISTENT(MTriangularPrismEx)

public:
    // Empty, named name + " Ex".
    explicit MTriangularPrismEx(const CString& name = CString());
    MTriangularPrismEx(double side1, double side2, double side3, double prismHeight, const CString& name);
    // The slice pose; the flag is not read.
    MTriangularPrismEx(double side1, double side2, double side3, double prismHeight, bool slice,
                       const CString& name);
    MTriangularPrismEx(const MTriangularPrismEx& other);
    MTriangularPrismEx& operator=(const MTriangularPrismEx& other);

    void Serialize(CArchive& ar) override;
    void initObject();

    double getSide1() const { return m_side1; }
    double getSide2() const { return m_side2; }
    double getSide3() const { return m_side3; }
    double getPrismHeight() const { return m_prismHeight; }

    // Side 2 on the top face, sides 1 and 3 on the base, on the left; null for another index or no face.
    MLabel* labelSide(int i, const MLabel& label);
    // The outline edge, on its left.
    MLabel* labelHeight(const MLabel& label);
    // An altitude of the base from vertex 1 (to side 2) or 2 (to side 3) with its bracket, the label at the
    // end of a curved leader; null without a three-cornered base.
    MLabel* labelBaseHeightFromPoint1(const MLabel& label);
    MLabel* labelBaseHeightFromPoint2(const MLabel& label);

    // The net the caller owns: three rectangles in a row with a triangle below and above, attached by the
    // longest side (placement 0), a random side each (1) or side 2 (2). Empty labels are not drawn. Null,
    // outline untouched, for a placement above 2 or sides that close no triangle.
    MShape* drawNet(MLabel side1Label, MLabel side2Label, MLabel side3Label, MLabel heightLabel,
                    MLabel baseHeightLabel, int placement, MShape** outline) const;

private:
    void createShape();
    void createShapeForSlice();
    void build(double turn, double tiltX);
    MLabel* labelBaseHeightFrom(int vertex, const MLabel& label);

    double m_side1 = 0;
    double m_side2 = 0;
    double m_side3 = 0;
    double m_prismHeight = 0;
};
