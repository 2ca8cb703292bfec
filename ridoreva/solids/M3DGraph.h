#pragma once

#include "ridoreva/elements/MShape.h"
#include "ridoreva/elements/MVector.h"

class MPointElement;
class MSimplePolygon;

// Three-dimensional coordinate axes in a fixed oblique view: y to the right, z up, x receding down to the
// left at 220 degrees, foreshortened to 0.65. Twelve named containers, drawn in a fixed order, hold the
// negative half-axes, each positive half-axis and the elements of each octant, so that nearer parts are
// drawn over farther ones. Coordinates are in ticks; a coordinate within tolerance of 0 counts as positive
// when an octant is chosen.
class M3DGraph : public MShape
{
    VN_DECLARE_PERSISTENT(M3DGraph)

public:
    explicit M3DGraph(const CString& name = CString());
    M3DGraph(double axisLength, int tickCount, int axisLetters, const CString& name);
    M3DGraph(const M3DGraph& other);
    M3DGraph& operator=(const M3DGraph& other);
    ~M3DGraph() override;

    void Serialize(CArchive& ar) override;
    void initObject();

    // Builds the axes anew (every child is removed first). A length that is not positive and finite or a
    // tick count outside 1..100 changes nothing.
    void createGraph(double axisLength, int tickCount, int axisLetters);
    // An arrowhead with its tip at the origin lying in the x-y plane: the first component of the direction
    // runs along +y, the second along -x. The caller owns it.
    static MSimplePolygon* getXYArrowHead(const MVector& direction);
    // Shears a figure drawn flat (first coordinate along +y, second along -x) into the x-y plane.
    static void putIntoXYPerspective(MRidorevaElement* element);

    // 1..8, or 0 when no rule applies (a coordinate that is not a number).
    static int getOutputOctant(const double& x, const double& y, const double& z);
    static bool isOnAxisOrPlane(const double& x, const double& y, const double& z);
    // The container of the octant (or of the fallback when the octant is 0, or of octant 1); null for a
    // number outside 1..8 or a graph without containers.
    MShape* getOutputOctant(int octant, int fallback) const;
    MPoint convertToRidorevaSpace(const double& x, const double& y, const double& z) const;

    // Null when no container takes it.
    MPointElement* addPoint(const double& x, const double& y, const double& z, unsigned int colour);
    // An octant outside 1..8 is chosen from the endpoints; endpoints clear of the coordinate planes in two
    // different octants draw nothing.
    void addLineSegment(const double& x1, const double& y1, const double& z1, const double& x2, const double& y2,
                        const double& z2, int arrowAtStart, int arrowAtEnd, int lineStyle, unsigned int colour,
                        int octant);
    // The filled triangle through the three axis intercepts; null when no container takes it.
    MSimplePolygon* addPlane(const double& a, const double& b, const double& c, unsigned int colour);
    // Guides of kind 1 (dashed feet), 2 (arrows along the axes) or 3 (the box to the origin), then the point.
    MPointElement* addPointWithGuides(const double& x, const double& y, const double& z, int kind,
                                      unsigned int colour);

    double getAxisLength() const { return m_axisLength; }
    int getTickCount() const { return m_tickCount; }
    const MVector& getXStep() const { return m_xStep; }
    const MVector& getYStep() const { return m_yStep; }
    const MVector& getZStep() const { return m_zStep; }

private:
    void addAxes(double drawn, double step, int axisLetters);
    MShape* container(const char* name) const;

    double m_axisLength = 0;
    int m_tickCount = 0;
    MVector m_xStep;
    MVector m_yStep;
    MVector m_zStep;
};
