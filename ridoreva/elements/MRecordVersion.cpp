#include "ridoreva/elements/MRecordVersion.h"

#include "core/CArchive.h"
#include "core/MArchiveException.h"

unsigned int readRecordVersion(CArchive& ar, unsigned int newest)
{
    unsigned int version = 0;
    ar >> version;
    if (version > newest)
        throwLoadingFutureVersionException();
    return version;
}

void serializeCoordinatePair(CArchive& ar, double& x, double& y)
{
    if (ar.IsStoring()) {
        ar << 1u << x << y;
        return;
    }
    readRecordVersion(ar, 1);
    ar >> x >> y;
}
