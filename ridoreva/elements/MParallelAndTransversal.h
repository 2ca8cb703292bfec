#pragma once

#include "ridoreva/elements/MAngle.h"
#include "ridoreva/elements/MShape.h"

class MLineSegment;

// One to three horizontal parallel lines crossed by a slanted transversal, all with arrowheads at both
// ends. Child 0 is the transversal, children 1 to n the lines from the top down. Angle k (1 to 4n) is at
// line (k - 1) / 4 + 1: upper left, upper right, lower left, lower right.
class MParallelAndTransversal : public MShape
{
    VN_DECLARE_PERSISTENT(MParallelAndTransversal)

public:
    explicit MParallelAndTransversal(const CString& name = CString());
    // A count outside 1..3 builds two lines; an angle outside 1..179 degrees builds the transversal at 70.
    MParallelAndTransversal(int count, double gap1, double gap2, double length, double angle, CString name);
    MParallelAndTransversal(const MParallelAndTransversal& other);
    MParallelAndTransversal& operator=(const MParallelAndTransversal& other);

    // The shape's record as it is; loading counts the lines again from the children's names.
    void Serialize(CArchive& ar) override;

    int getLineCount() const { return m_lineCount; }
    MLineSegment* getTransversal() const;
    // 1-based; null or the origin out of range.
    MLineSegment* getParallelLine(int i) const;
    MPoint getIntersection(int i) const;
    // The default angle out of range.
    MAngle getAngle(int k) const;
    double getAngleMeasure(int k) const { return getAngle(k).getMeasure(); }
    MLabel* labelAngle(int k, const MLabel& label, int arcRadius, double distance, int mode);
    MLabel* labelParallelLine(int i, const MLabel& label, double distance, int mode);
    MLabel* labelTransversal(const MLabel& label, double distance, int mode);
    // On every line; t of -1 chooses the middle for a shallow transversal, else 0.15.
    void addParallelMarks(int count, double t, double size, unsigned int colour);

private:
    int m_lineCount = 0;
};
