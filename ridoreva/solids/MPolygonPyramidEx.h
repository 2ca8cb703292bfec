#pragma once

#include "ridoreva/solids/MPyramidEx.h"

class MLabel;

// The labelled right pyramid on a regular polygon: built from its side count, side and height, turned 5
// to 10 degrees, tilted 40 to 65 and mirrored half the time (the leaders then bend the other way). It
// labels a base edge and draws its height, base apothem and slant height with leaders, and unfolds into a
// centred or a fan net. The measurements are kept as given and follow the pyramid's record.
class MPolygonPyramidEx : public MPyramidEx
{
    VN_DECLARE_PERSISTENT(MPolygonPyramidEx)

public:
    // Empty, named name + " Ex".
    explicit MPolygonPyramidEx(const CString& name = CString());
    MPolygonPyramidEx(int sides, double sideLength, double apexHeight, const CString& name);
    MPolygonPyramidEx(const MPolygonPyramidEx& other);
    MPolygonPyramidEx& operator=(const MPolygonPyramidEx& other);

    void Serialize(CArchive& ar) override;
    void initObject();

    int getSides() const { return m_sides; }
    double getSideLength() const { return m_sideLength; }
    double getApexHeight() const { return m_apexHeight; }
    bool isMirrored() const { return m_mirrored != 0; }

    // Each returns the placed copy, null (nothing added) on a pyramid without its parts.
    // Base side n - 1, outside.
    MLabel* labelBaseEdge(const MLabel& label);
    MLabel* drawAndLabelHeight(const MLabel& label);
    MLabel* drawAndLabelApothem(const MLabel& label);
    // To the middle of base side 1, hidden or not.
    MLabel* drawAndLabelSlantHeight(const MLabel& label);

    // The net the caller owns: the base with a triangle on each side (placement 0 or below) or the faces
    // around one apex with the base on a random one (1). Empty labels are not drawn. Null, outline
    // untouched, for a placement above 1 or a side count outside 3..100.
    MShape* drawNet(MLabel baseEdgeLabel, MLabel apothemLabel, MLabel slantHeightLabel, int placement,
                    MShape** outline) const;

private:
    void createShape();

    int m_sides = 0;
    double m_sideLength = 0;
    double m_apexHeight = 0;
    int m_mirrored = 0;
};
