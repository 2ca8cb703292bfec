/*
 * Builds one to three horizontal lines and a transversal as child segments, then finds lines,
 * crossings and angles again from the order of those children. Nothing but the line count is
 * stored beside them, so crossings and angles are worked out from the segments' current ends at
 * each call. The transversal must stay at child 0 with the lines directly after it, or the
 * accessors return the wrong segment or null. Labels and marks go through the same accessors, and
 * a line count of 0 makes them do nothing. Loading rebuilds the count from the names given to the
 * lines at construction.
 */
#include "ridoreva/elements/MParallelAndTransversal.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLabel.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <cmath>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MParallelAndTransversal, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

namespace {

CString lineName(const CString& name, int i)
{
    CString text;
    // Serialize recognises lines by this ending, so a change of wording here has to be made there
    // too.
    text.Format("%s Parallel Line %i", static_cast<const char*>(name), i);
    return text;
}

} // namespace

MParallelAndTransversal::MParallelAndTransversal(const CString& name)
    : MShape(name + " Group")
{
}

MParallelAndTransversal::MParallelAndTransversal(int count, double gap1, double gap2, double length,
                                                 double angle, CString name)
    : MShape(name + " Group")
{
    m_lineCount = count >= 1 && count <= 3 ? count : 2;
    const double heights[] = {0, -gap1, -(gap1 + gap2)};
    for (int i = 1; i <= m_lineCount; ++i) {
        auto* line =
            new MLineSegment(MPoint(0, heights[i - 1]), MPoint(length, heights[i - 1]), lineName(name, i));
        line->addOutwardArrowAtP1(1, 0);
        line->addOutwardArrowAtP2(1, 0);
        addElement(line);
    }
    const double theta = angle > 179 || angle < 1 ? 70 : angle;
    // The spread is the drop from the first line to the last: 0 for one line, gap1 for two, when
    // gap2 plays no part.
    const double spread = -heights[m_lineCount - 1];
    // The part between the outer lines is spread / sin(theta), and length / 4 is left over at both
    // ends. With length 1000, a gap of 300 and 70 degrees, that is 500 + 319 = 819.
    const double transversalLength = length / 2 + spread / std::sin(degreesToRadians(theta));
    const MPoint centre(length / 2, -spread / 2);
    const MVector half = MVector(theta) * (transversalLength / 2);
    auto* transversal = new MLineSegment(centre - half, centre + half, name + " Transversal");
    transversal->addOutwardArrowAtP1(1, 0);
    transversal->addOutwardArrowAtP2(1, 0);
    // Inserting at 0 moves the lines up to positions 1 to n, so a line's number is also its child
    // index.
    insertElement(0, transversal);
}

MParallelAndTransversal::MParallelAndTransversal(const MParallelAndTransversal& other)
    : MShape(CString())
{
    *this = other;
}

MParallelAndTransversal& MParallelAndTransversal::operator=(const MParallelAndTransversal& other)
{
    if (&other != this) {
        MShape::operator=(other);
        m_lineCount = other.m_lineCount;
    }
    return *this;
}

void MParallelAndTransversal::Serialize(CArchive& ar)
{
    // Children are replaced while loading: nothing may point at the old ones if the record breaks off.
    if (!ar.IsStoring())
        m_lineCount = 0;
    MShape::Serialize(ar);
    if (ar.IsStoring())
        return;
    // The record has no count: the lines are the segment figures after the transversal that carry their
    // numbered names, so a loaded figure answers its accessors.
    if (!dynamic_cast<MLineSegment*>(getElement(0)))
        return;
    for (int i = 1; i <= 3; ++i) {
        const auto* line = dynamic_cast<MLineSegment*>(getElement(i));
        CString suffix;
        suffix.Format("Parallel Line %i", i);
        const CString name = line && line->getBasicShape() ? line->getBasicShape()->getName() : CString();
        if (name.GetLength() < suffix.GetLength() || name.Right(suffix.GetLength()) != suffix)
            break;
        m_lineCount = i;
    }
}

MLineSegment* MParallelAndTransversal::getTransversal() const
{
    return m_lineCount > 0 ? dynamic_cast<MLineSegment*>(getElement(0)) : nullptr;
}

MLineSegment* MParallelAndTransversal::getParallelLine(int i) const
{
    return i >= 1 && i <= m_lineCount ? dynamic_cast<MLineSegment*>(getElement(i)) : nullptr;
}

MPoint MParallelAndTransversal::getIntersection(int i) const
{
    const MLineSegment* line = getParallelLine(i);
    const MLineSegment* transversal = getTransversal();
    // The origin is also the result when a segment is not there, so it does not by itself prove a
    // crossing; test getParallelLine for that.
    MPoint crossing(0, 0);
    if (line && transversal)
        doIntersect(*line, *transversal, crossing);
    return crossing;
}

MAngle MParallelAndTransversal::getAngle(int k) const
{
    const int m = (k - 1) / 4 + 1;
    const MLineSegment* line = getParallelLine(m);
    const MLineSegment* transversal = getTransversal();
    if (k < 1 || !line || !transversal)
        return MAngle();
    const MPoint crossing = getIntersection(m);
    switch ((k - 1) % 4) {
    case 0:
        return MAngle(line->getPoint1(), crossing, transversal->getPoint2(), 0);
    case 1:
        return MAngle(transversal->getPoint2(), crossing, line->getPoint2(), 0);
    case 2:
        return MAngle(line->getPoint1(), crossing, transversal->getPoint1(), 0);
    default:
        return MAngle(transversal->getPoint1(), crossing, line->getPoint2(), 0);
    }
}

MLabel* MParallelAndTransversal::labelAngle(int k, const MLabel& label, int arcRadius, double distance,
                                            int mode)
{
    const MAngle angle = getAngle(k);
    if (!angle.isValid())
        return nullptr;
    CString name;
    name.Format("%s Angle %i Label", static_cast<const char*>(getName()), k);
    return labelInsideAngle(label, angle, distance, mode, name, arcRadius);
}

MLabel* MParallelAndTransversal::labelParallelLine(int i, const MLabel& label, double distance, int mode)
{
    MLineSegment* line = getParallelLine(i);
    if (!line)
        return nullptr;
    CString name;
    name.Format("%s Parallel Line %i Label", static_cast<const char*>(getName()), i);
    return line->labelSide(label, 1, 0.9, distance, mode, name, 0);
}

MLabel* MParallelAndTransversal::labelTransversal(const MLabel& label, double distance, int mode)
{
    MLineSegment* transversal = getTransversal();
    return transversal
               ? transversal->labelSide(label, 1, 0.9, distance, mode, getName() + " Transversal Label", 0)
               : nullptr;
}

void MParallelAndTransversal::addParallelMarks(int count, double t, double size, unsigned int colour)
{
    if (areEqual(t, -1, 4)) {
        const double m = getAngleMeasure(2);
        // Angle 2 equals the transversal's slope. At 20 degrees, with length 1000 and a gap of
        // 300, the crossings are 412 from the middle, near the ends, so the middle is free; a
        // steep transversal crosses near the middle instead.
        t = m < 35 || m > 145 ? 0.5 : 0.15;
    }
    for (int i = 1; i <= m_lineCount; ++i)
        getParallelLine(i)->addParallelMarks(count, t, size, MVector(0, 0), colour);
}
