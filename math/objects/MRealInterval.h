#pragma once

#include "core/CString.h"

// An interval of real numbers, each end open or closed. A plain value: callers read the fields directly
// and keep low <= high themselves.
class MRealInterval
{
public:
    MRealInterval(double low, int lowClosed, double high, int highClosed)
        : low(low)
        , lowClosed(lowClosed)
        , high(high)
        , highClosed(highClosed)
    {
    }

    // Both ends first, then both flags.
    void set(double low, double high, int lowClosed, int highClosed);
    // The tolerance of areEqual only ever excludes: a value just inside an open end is outside.
    bool contains(double value) const;
    bool boundsAreEqual() const;
    // Bracket notation, "[1, 5)".
    CString print() const;

    double low;
    int lowClosed;
    double high;
    int highClosed;
};
