#pragma once

#include "core/CArchive.h"
#include "core/CPoint.h"
#include "core/CRect.h"
#include "ridoreva/elements/MRidorevaElement.h"

#include <QByteArray>

// The record of an archivable value or object, written to memory.
template <class T>
QByteArray recordBytes(T& object)
{
    QByteArray bytes;
    CArchive ar(&bytes, CArchive::store);
    object.Serialize(ar);
    ar.Close();
    return bytes;
}

// An element of class T read from a record.
template <class T>
T readElementBack(QByteArray bytes)
{
    T read;
    CArchive ar(&bytes, CArchive::load);
    read.Serialize(ar);
    return read;
}

// The element's box at (0, 0) as a rectangle whose top is the larger y; false, box untouched, without one.
inline bool extentsBox(const MRidorevaElement& element, CRect& box, int inked = 0)
{
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    if (!element.getOutputExtents(CPoint(0, 0), minX, maxX, minY, maxY, inked))
        return false;
    box = CRect(minX, maxY, maxX, minY);
    return true;
}
