#pragma once

#include "ridoreva/solids/MPrismEx.h"

class MLabel;

// The labelled prism on a regular polygon: built from its side count, side and height in a random upright
// pose (turned 5 to 10 degrees, tilted 40 to 65, mirrored half the time), it labels a base edge, the height
// and the apothem and unfolds into a flattened net. The measurements are kept as given and follow the
// prism's record.
class MPolygonPrismEx : public MPrismEx
{
    VN_DECLARE_PERSISTENT(MPolygonPrismEx)

public:
    // Empty, named name + " Ex".
    explicit MPolygonPrismEx(const CString& name = CString());
    MPolygonPrismEx(int sides, double sideLength, double prismHeight, const CString& name);
    MPolygonPrismEx(const MPolygonPrismEx& other);
    MPolygonPrismEx& operator=(const MPolygonPrismEx& other);

    void Serialize(CArchive& ar) override;
    void initObject();

    int getSides() const { return m_sides; }
    double getSideLength() const { return m_sideLength; }
    double getPrismHeight() const { return m_prismHeight; }

    // Each places a copy on the left of its segment and returns it; null when the prism has no such part.
    MLabel* labelBaseEdge(const MLabel& label);
    MLabel* labelHeight(const MLabel& label);
    // The apothem with its bracket and centre dot in the base, the label at the end of a curved leader.
    MLabel* drawAndLabelApothem(const MLabel& label);

    // The net the caller owns: n rectangles in a row, a base below and above, attached to one random
    // rectangle (placement 0), each to its own (1) or both to rectangle n / 2 (2). Empty labels are not drawn.
    // Null, outline untouched, for a placement above 2 or a side count outside 3..100.
    MShape* drawNet(MLabel baseEdgeLabel, MLabel heightLabel, MLabel apothemLabel, int placement,
                    MShape** outline) const;

private:
    void createShape();

    int m_sides = 0;
    double m_sideLength = 0;
    double m_prismHeight = 0;
};
