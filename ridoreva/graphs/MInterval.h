#pragma once

#include "core/CObject.h"

class MInequality;

// A stretch of the real line with an open or closed end on each side; +-9999999.9 stand for the ends at
// infinity. The empty interval is 20 to 20 with both ends open; ends are kept with lower <= upper.
class MInterval : public CObject
{
    VN_DECLARE_PERSISTENT(MInterval)

public:
    static constexpr double infinity = 9999999.9;
    static constexpr double emptyEnd = 20;

    // Empty.
    MInterval();
    // Empty when lower > upper.
    MInterval(int lowerClosed, double lower, double upper, int upperClosed);
    // The solution of a linear inequality in one variable as a ray; empty when it does not solve to one of
    // <, >, <=, >= with a decimal value (so not equal gives the empty interval).
    explicit MInterval(const MInequality& inequality);
    MInterval(const MInterval& other) = default;
    MInterval& operator=(const MInterval& other) = default;
    void copyInterval(const MInterval& other) { *this = other; }

    // Refused (0, nothing changed) when lower > upper.
    int setInterval(int lowerClosed, double lower, double upper, int upperClosed);
    void setEmptyInterval();
    void getInterval(int& lowerClosed, double& lower, double& upper, int& upperClosed) const;
    // The empty interval's own form.
    bool isEmpty() const;
    int upperLimitIsAtInfinity() const;
    int lowerLimitIsAtInfinity() const;

    // Ends exactly equal, closed flags equal as truth values.
    bool operator==(const MInterval& other) const;
    bool operator!=(const MInterval& other) const { return !(*this == other); }
    // The intersection. Touching ends give one point that may be open at one end: [1, 2) && [2, 3] is
    // [2, 2).
    MInterval operator&&(const MInterval& other) const;

    // Version 1, lower, upper, lower closed, upper closed.
    void Serialize(CArchive& ar) override;

    double m_upper = emptyEnd;
    double m_lower = emptyEnd;
    int m_upperClosed = 0;
    int m_lowerClosed = 0;
};
