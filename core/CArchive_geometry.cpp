/*
 * Stores points, sizes and rectangles as bare 4-byte ints with no tag or version, so each reading
 * list must name the members in the order of its writing list, or coordinates would change places
 * unnoticed.
 */
#include "core/CArchive.h"

#include "core/CPoint.h"
#include "core/CRect.h"
#include "core/CSize.h"

CArchive& operator<<(CArchive& ar, const CPoint& point)
{
    ar.writeInts({point.x, point.y});
    return ar;
}

CArchive& operator>>(CArchive& ar, CPoint& point)
{
    ar.readInts({&point.x, &point.y});
    return ar;
}

CArchive& operator<<(CArchive& ar, const CSize& size)
{
    ar.writeInts({size.cx, size.cy});
    return ar;
}

CArchive& operator>>(CArchive& ar, CSize& size)
{
    ar.readInts({&size.cx, &size.cy});
    return ar;
}

CArchive& operator<<(CArchive& ar, const CRect& rect)
{
    ar.writeInts({rect.left, rect.top, rect.right, rect.bottom});
    return ar;
}

CArchive& operator>>(CArchive& ar, CRect& rect)
{
    ar.readInts({&rect.left, &rect.top, &rect.right, &rect.bottom});
    return ar;
}
