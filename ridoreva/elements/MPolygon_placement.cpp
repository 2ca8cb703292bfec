// Turning a polygon onto a side, moving and scaling it, snapping it to a grid, folding a vertex in,
// mirroring it, the graph extents around it, and laying one polygon into another's angle.

#include "ridoreva/elements/MPolygon.h"

#include "core/VnRandom.h"
#include "problemkit/MSorts.h"
#include "ridoreva/elements/MGeometry.h"
#include "ridoreva/elements/MLineSegment.h"
#include "ridoreva/elements/MSimpleLineSegment.h"
#include "ridoreva/elements/MVector.h"

#include <algorithm>
#include <cmath>
#include <memory>

// The side's direction is brought to 180 degrees, so with clockwise vertices the interior ends up
// above it. A side at 30 degrees turns by 150 about its first endpoint, which stays put.
void MPolygon::rotateSideToBottom(int i)
{
    const MLineSegment* side = getSide(i);
    if (side)
        rotate(side->getPoint1(), 180 - side->asUnitVector().getAngle());
}

// The direction goes to 0 degrees instead, which puts a clockwise polygon's interior below the
// side.
void MPolygon::rotateSideToTop(int i)
{
    const MLineSegment* side = getSide(i);
    if (side)
        rotate(side->getPoint1(), -side->asUnitVector().getAngle());
}

void MPolygon::rotateRandomlyToSide(int percent)
{
    const int side = getRand(1, m_vertexCount, 0);
    if (meetsChance(percent))
        rotateSideToTop(side);
    else
        rotateSideToBottom(side);
}

void MPolygon::recenterAtOrigin()
{
    const MPoint centre = getCenter();
    translate(-centre.x, -centre.y);
}

void MPolygon::translatePointToOrigin(int i)
{
    const MPoint vertex = getPoint(i);
    translate(-vertex.x, -vertex.y);
}

void MPolygon::resizeLongestSideTo(double length)
{
    // A longest side of 0 would divide by zero, so such a polygon keeps its size. A longest side
    // of 8 with length 100 scales by 12.5.
    const double longest = getLongestSideLength();
    if (longest > 0)
        scale(length / longest);
}

bool MPolygon::snapToGrid(double xStep, double yStep)
{
    for (int i = 1; i <= m_vertexCount; ++i)
        setPoint(i, ::snapToGrid(getPoint(i), xStep, yStep));
    // Coarse steps can merge any two vertices, not just neighbours, so all pairs are compared. On
    // false the vertices stay snapped; nothing is rolled back.
    for (int j = 1; j <= m_vertexCount; ++j) {
        for (int k = j + 1; k <= m_vertexCount; ++k) {
            if (getPoint(j) == getPoint(k))
                return false;
        }
    }
    return true;
}

void MPolygon::bendInwardAt(int i)
{
    if (i < 1 || i > m_vertexCount || m_vertexCount == 3 || m_vertexCount < 3)
        return;
    const MPoint previous = getPoint(modAdd(i, -1, m_vertexCount));
    const MPoint next = getPoint(modAdd(i, 1, m_vertexCount));
    const MVector w(previous, getPoint(i));
    const double t = angleBetween(MVector(previous, next), w);
    // Turning back by twice the angle mirrors the vertex across the line through its neighbours:
    // between (0, 0) and (4, 0), vertex (2, 1) goes to (2, -1). A triangle is left out above,
    // since it would only flip over.
    setPoint(i, previous + w.rotate(-2 * t));
}

void MPolygon::reflectAcross(const MSimpleLineSegment& line)
{
    MShape::reflectAcross(line);
    // Mirroring reverses the winding. Swapping each side's endpoints keeps the interior on the
    // same hand of the side, and leaves the broken head-to-tail chain that hasBeenReflected looks
    // for.
    for (int i = 1; i <= m_vertexCount; ++i) {
        if (MLineSegment* side = getSide(i))
            side->swapEndpoints();
    }
}

bool MPolygon::hasBeenReflected() const
{
    const MLineSegment* first = getSide(1);
    const MLineSegment* second = getSide(2);
    // Side 1 normally ends where side 2 starts. A second reflection restores that, so this tells
    // an odd number of reflections from an even one.
    return first && second && first->getPoint2() != second->getPoint1();
}

void MPolygon::getMinimumGraphExtents(int& left, int& right, int& bottom, int& top) const
{
    if (m_vertexCount < 1)
        return;
    double minX = getPoint(1).x;
    double maxX = minX;
    double minY = getPoint(1).y;
    double maxY = minY;
    for (int i = 2; i <= m_vertexCount; ++i) {
        const MPoint p = getPoint(i);
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    // Flooring and ceiling come before the truncation so that no vertex is cut off, and the 0
    // keeps the origin in view: x from 2.3 to 7.1 gives 0 to 8.
    left = std::min(0, truncateToDrawingInt(std::floor(minX)));
    right = std::max(0, truncateToDrawingInt(std::ceil(maxX)));
    bottom = std::min(0, truncateToDrawingInt(std::floor(minY)));
    top = std::max(0, truncateToDrawingInt(std::ceil(maxY)));
}

void MPolygon::getDesiredGraphExtents(int& left, int& right, int& bottom, int& top) const
{
    getMinimumGraphExtents(left, right, bottom, top);
    left -= left < 0 ? 1 : 0;
    bottom -= bottom < 0 ? 1 : 0;
    right += right > 0 ? 1 : 0;
    top += top > 0 ? 1 : 0;
}

MShape* embedAtAngle(MPolygon* outer, int a, MPolygon* inner, int b, int)
{
    if (!outer || !inner || outer == inner || a < 1 || a > outer->getVertexCount() || b < 1 ||
        b > inner->getVertexCount())
        return nullptr;
    const MPoint target = outer->getPoint(a);
    const MPoint source = inner->getPoint(b);
    inner->translate(target.x - source.x, target.y - source.y);
    // Vertex b already lies on the target, so turning about it keeps the vertices together while
    // the bisectors line up: 50 against 20 degrees turns the inner polygon by 30.
    inner->rotate(target, outer->getAngleBisector(a).getAngle() - inner->getAngleBisector(b).getAngle());
    // The pair is handed over only once it is built.
    auto pair = std::make_unique<MShape>(CString());
    pair->addElement(outer);
    pair->addElement(inner);
    return pair.release();
}
