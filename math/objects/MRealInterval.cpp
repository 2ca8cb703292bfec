#include "math/objects/MRealInterval.h"

#include "core/VnNumeric.h"

namespace {

// Exact equality first: the tolerance test fails for equal infinite ends.
bool isRealIntervalEnd(double value, double end)
{
    return value == end || areEqual(value, end);
}

} // namespace

void MRealInterval::set(double low, double high, int lowClosed, int highClosed)
{
    this->low = low;
    this->high = high;
    this->lowClosed = lowClosed;
    this->highClosed = highClosed;
}

bool MRealInterval::contains(double value) const
{
    // NaN passes every comparison below as "not outside"; it lies in no interval.
    if (value != value)
        return false;
    if (value < low || (!lowClosed && isRealIntervalEnd(value, low)))
        return false;
    if (value > high || (!highClosed && isRealIntervalEnd(value, high)))
        return false;
    return true;
}

bool MRealInterval::boundsAreEqual() const
{
    return isRealIntervalEnd(low, high);
}

CString MRealInterval::print() const
{
    CString ends;
    ends.Format("%g, %g", low, high);
    return CString(lowClosed ? "[" : "(") + ends + CString(highClosed ? "]" : ")");
}
