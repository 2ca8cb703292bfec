#pragma once

#include "core/CArchive.h"

#include <QByteArray>

// An element of class T read from a record.
template <class T>
T readElementBack(QByteArray bytes)
{
    T read;
    CArchive ar(&bytes, CArchive::load);
    read.Serialize(ar);
    return read;
}
