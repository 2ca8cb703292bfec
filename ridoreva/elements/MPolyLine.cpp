/*
 * Wraps a simple polyline in a shape so that arrowheads and dots can sit beside it as further
 * children. Point operations look up child 0 through simplePolyLine() on each call and forward to
 * it, so no pointer is cached that a change of children could leave stale. The line therefore has
 * to stay the first child. Arrows and dots are computed from the points at the time of the call
 * and do not follow later edits of the line.
 */
#include "ridoreva/elements/MPolyLine.h"

#include "core/CArchive.h"
#include "core/CRuntimeClass.h"
#include "core/VnNumeric.h"
#include "ridoreva/elements/MPointElement.h"
#include "ridoreva/elements/MRecordVersion.h"
#include "ridoreva/elements/MSimplePolyLine.h"
#include "ridoreva/elements/MSimplePolygon.h"
#include "ridoreva/elements/MVector.h"

#include <memory>

VN_IMPLEMENT_PERSISTENT_OWNERSHIP(MPolyLine, MShape, 1, CRuntimeClass::Ownership::ownsDeclared)

MPolyLine::MPolyLine(const CString& name)
    : MShape(name + " Group")
{
    // Added to a still empty shape, the line becomes child 0, the one place where simplePolyLine()
    // looks for it.
    addElement(new MSimplePolyLine(name));
}

MPolyLine::MPolyLine(const QList<MPoint>& points, const CString& name)
    : MShape(name + " Group")
{
    addElement(new MSimplePolyLine(points, name));
}

MPolyLine::MPolyLine(const MSimplePolyLine& line)
    : MShape(line.getName() + " Group")
{
    addElement(new MSimplePolyLine(line));
}

MSimplePolyLine* MPolyLine::simplePolyLine() const
{
    // The qualified call counts children. The unqualified count() of this class counts points and
    // itself calls simplePolyLine(), so using it here would recurse without end.
    return MShape::count() > 0 ? dynamic_cast<MSimplePolyLine*>(getElement(0)) : nullptr;
}

void MPolyLine::addPoint(double x, double y)
{
    addPoint(MPoint(x, y));
}

void MPolyLine::addPoint(const MPoint& point)
{
    if (MSimplePolyLine* line = simplePolyLine())
        line->addPoint(point);
}

void MPolyLine::addPoint(MPoint* point)
{
    // Only the line takes ownership, so when the lookup fails the pointer is neither stored nor
    // deleted.
    if (MSimplePolyLine* line = simplePolyLine())
        line->addPoint(point);
}

bool MPolyLine::setPoint(int index, const MPoint& point)
{
    MSimplePolyLine* line = simplePolyLine();
    return line && line->setPoint(index, point);
}

bool MPolyLine::setPoint(int index, double x, double y)
{
    return setPoint(index, MPoint(x, y));
}

bool MPolyLine::getPoint(int index, MPoint& point) const
{
    const MSimplePolyLine* line = simplePolyLine();
    return line && line->getPoint(index, point);
}

MPoint MPolyLine::getPoint(int index) const
{
    MPoint point;
    // The result is ignored because the point already starts at the origin, which is the answer
    // for a bad index.
    getPoint(index, point);
    return point;
}

bool MPolyLine::getFirstPoint(MPoint& point) const
{
    const MSimplePolyLine* line = simplePolyLine();
    return line && line->getFirstPoint(point);
}

bool MPolyLine::getLastPoint(MPoint& point) const
{
    const MSimplePolyLine* line = simplePolyLine();
    return line && line->getLastPoint(point);
}

int MPolyLine::count() const
{
    const MSimplePolyLine* line = simplePolyLine();
    return line ? line->count() : 0;
}

double MPolyLine::getLength() const
{
    const MSimplePolyLine* line = simplePolyLine();
    return line ? line->getLength() : 0;
}

bool MPolyLine::removePoint(int index)
{
    MSimplePolyLine* line = simplePolyLine();
    return line && line->removePoint(index);
}

void MPolyLine::removeAll()
{
    if (MSimplePolyLine* line = simplePolyLine())
        line->removeAll();
}

void MPolyLine::simplify(double toleranceDegrees)
{
    if (MSimplePolyLine* line = simplePolyLine())
        line->simplify(toleranceDegrees);
}

MSimplePolygon* MPolyLine::addOutwardArrow(bool atEnd, double size)
{
    const MSimplePolyLine* line = simplePolyLine();
    if (!line || line->count() < 2)
        return nullptr;
    const int last = line->count() - 1;
    // The end point and its neighbour give the outward direction: the last two points at the end,
    // points 0 and 1 at the start.
    const MPoint end = line->m_points[std::size_t(atEnd ? last : 0)];
    const MPoint inner = line->m_points[std::size_t(atEnd ? last - 1 : 1)];
    const MVector away(inner, end);
    // For a line from (0, 0) to (100, 0) with thickness 20 the offset is 35, which puts the tip at
    // (135, 0) at the end or (-35, 0) at the start. The unit vector keeps the offset independent
    // of the last segment's length.
    const MPoint tip = end + away.asUnitVector() * (1.75 * line->m_style.getThickness());
    return addFancyArrowhead(tip, away, size, CString());
}

MSimplePolygon* MPolyLine::addOutwardArrowAtStart(double size)
{
    return addOutwardArrow(false, size);
}

MSimplePolygon* MPolyLine::addOutwardArrowAtEnd(double size)
{
    return addOutwardArrow(true, size);
}

MSimplePolygon* MPolyLine::addOutwardArrowAtBothEnds(double size)
{
    // The pointer to the start arrow is dropped here; a caller that needs it has to add the two
    // arrows separately.
    addOutwardArrowAtStart(size);
    return addOutwardArrowAtEnd(size);
}

void MPolyLine::drawDotsAtPoint(int thickness, unsigned int colour)
{
    const MSimplePolyLine* line = simplePolyLine();
    if (!line)
        return;
    // The list is copied: adding dots must not walk the points it appends beside.
    const std::vector<MPoint> points = line->m_points;
    for (const MPoint& point : points) {
        auto* dot = new MPointElement(point, CString());
        dot->m_style.setThickness(thickness);
        dot->m_style.setColor(int(colour), 255);
        addElement(dot);
    }
}

void MPolyLine::getSignature(int& first) const
{
    int second = 0;
    int third = 0;
    // The shorter overloads compute all three sums and discard the rest, so a given sum is the
    // same whichever overload is called.
    getSignature(first, second, third);
}

void MPolyLine::getSignature(int& first, int& second) const
{
    int third = 0;
    getSignature(first, second, third);
}

void MPolyLine::getSignature(int& first, int& second, int& third) const
{
    const MSimplePolyLine* line = simplePolyLine();
    if (!line)
        return;
    // 32-bit sums that wrap rather than overflow.
    unsigned int a = 0;
    unsigned int b = 0;
    unsigned int c = 0;
    for (const MPoint& p : line->m_points) {
        // The points (1, 2) and (3, 4) give a = 4 + 10 = 14, b = -3 - 5 = -8 and c = 2 + 12 = 14.
        // Addition ignores order, so the same points in another sequence yield the same sums.
        a += unsigned(roundToInt(2 * p.x + p.y));
        b += unsigned(roundToInt(p.x - 2 * p.y));
        c += unsigned(roundToInt(p.x * p.y));
    }
    first = int(a);
    second = int(b);
    third = int(c);
}

void MPolyLine::Serialize(CArchive& ar)
{
    MShape::Serialize(ar);
    if (ar.IsStoring()) {
        ar << 1u;
        return;
    }
    // The version word must be consumed even though nothing follows it, or the next object in the
    // archive would be read from the wrong place.
    readRecordVersion(ar, 1);
}
