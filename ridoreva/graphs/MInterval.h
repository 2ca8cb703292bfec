#pragma once

#include "core/CObject.h"

class MInequality;

// A stretch of the number line with open or closed ends; 9999999.9 stands for infinity. An interval whose
// low end lies above its high end is empty.
class MInterval : public CObject
{
    VN_DECLARE_PERSISTENT(MInterval)

public:
    static constexpr double infinity = 9999999.9;

    // Empty.
    MInterval();
    MInterval(int lowClosed, double low, double high, int highClosed);
    // The solution of a linear inequality in one variable: (-infinity, v) or (v, infinity), closed for <=
    // and >=; empty when the inequality does not solve to either.
    explicit MInterval(const MInequality& inequality);

    bool isEmpty() const { return !(m_low <= m_high); }
    // The intersection; empty when the two do not meet.
    MInterval operator&&(const MInterval& other) const;
    bool operator==(const MInterval& other) const;
    bool operator!=(const MInterval& other) const { return !(*this == other); }
    // Version 1, low closed, low, high, high closed.
    void Serialize(CArchive& ar) override;

    int m_lowClosed = 0;
    double m_low = 1;
    double m_high = 0;
    int m_highClosed = 0;
};
