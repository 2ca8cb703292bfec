#pragma once

#include "ridoreva/solids/MPyramidEx.h"

class MLabel;

// The labelled pyramid on a triangle given by its three sides (side 1 from vertex 1 to 2, side 2 from 2 to
// 3, side 3 back to 1), the apex over the base's vertex mean. Built with vertex 1 lowest, give or take a
// third of its angle, tilted 45 to 75 and never mirrored; the slice pose has no random part and a tilt of
// 75. Sides that close no triangle give the triangle figure's fixed right triangle, and no net.
class MTriangularPyramidEx : public MPyramidEx
{
    VN_DECLARE_PERSISTENT(MTriangularPyramidEx)

public:
    // Empty, named name + " Ex".
    explicit MTriangularPyramidEx(const CString& name = CString());
    MTriangularPyramidEx(double side1, double side2, double side3, double apexHeight, const CString& name);
    // The slice pose; the flag is not read.
    MTriangularPyramidEx(double side1, double side2, double side3, double apexHeight, bool slice,
                         const CString& name);
    MTriangularPyramidEx(const MTriangularPyramidEx& other);
    MTriangularPyramidEx& operator=(const MTriangularPyramidEx& other);

    void Serialize(CArchive& ar) override;
    void initObject();
    // The measurements grow with the drawing.
    void scale(double factor) override;

    double getSide1() const { return m_side1; }
    double getSide2() const { return m_side2; }
    double getSide3() const { return m_side3; }
    double getApexHeight() const { return m_apexHeight; }

    // Each returns the placed copy, null (nothing added) on a pyramid without its parts.
    // Base side i (1..3) outside, or on a dimension line beyond it.
    MLabel* labelSide(int i, const MLabel& label, int withDimensionLine);
    MLabel* drawAndLabelHeight(const MLabel& label);
    // The slant height of the face over base side i (1..3); the leader bends the other way when flipped.
    MLabel* drawAndLabelSlantHeight(int i, const MLabel& label, int flip);
    // The altitude of the base from vertex 3 to the foot of the perpendicular on side 1.
    MLabel* drawAndLabelBaseHight(const MLabel& label);

    // The net the caller owns: the base with a face on each side. The labels are base sides 1 to 3, the
    // slant heights of the faces on sides 1 to 3 and the base's altitude from vertex 3; empty ones are not
    // drawn. Null, outline untouched, for a placement above 1 or sides that close no triangle.
    MShape* drawNet(MLabel side1Label, MLabel side2Label, MLabel side3Label, MLabel slant1Label,
                    MLabel slant2Label, MLabel slant3Label, MLabel baseHeightLabel, int placement,
                    MShape** outline) const;

private:
    void build(bool slice);

    double m_side1 = 0;
    double m_side2 = 0;
    double m_side3 = 0;
    double m_apexHeight = 0;
};
