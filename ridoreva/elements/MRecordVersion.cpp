/*
 * Guards what is read from a figure's record, refusing version words that are too new and cutting
 * oversized lengths back to a bound.
 */
#include "ridoreva/elements/MRecordVersion.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"
#include "output/MTextSize.h"

#include <cmath>

unsigned int readRecordVersion(CArchive& ar, unsigned int newest)
{
    unsigned int version = 0;
    ar >> version;
    if (version > newest)
        throwLoadingFutureVersionException();
    return version;
}

void readFigureLength(CArchive& ar, double& value, double twipsPerUnit)
{
    ar >> value;
    const double bound = double(MTextSize::maxExtent) / twipsPerUnit;
    // The sign is kept, so an oversized negative coordinate lands on -bound, on its own side of
    // zero.
    if (std::fabs(value) > bound)
        value = std::copysign(bound, value);
}

void serializeCoordinatePair(CArchive& ar, double& x, double& y)
{
    if (ar.IsStoring()) {
        ar << 1u << x << y;
        return;
    }
    readRecordVersion(ar, 1);
    readFigureLength(ar, x);
    readFigureLength(ar, y);
}
