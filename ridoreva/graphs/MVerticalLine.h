#pragma once

#include "ridoreva/graphs/MGraphFeature.h"

// The line x = m_x on the painter-drawn graph, or with a relation other than 90 the boundary of x (rel) m_x.
class MVerticalLine : public MGraphFeature
{
    VN_DECLARE_PERSISTENT(MVerticalLine)

public:
    // x = -1.
    MVerticalLine();
    // A strict relation (40, 50) always makes the line dashed.
    MVerticalLine(double x, unsigned int colour, int thickness, int style, int relation);
    MVerticalLine(const MVerticalLine& other) = default;
    MVerticalLine& operator=(const MVerticalLine& other) = default;

    // Same x; relation and drawing are not compared.
    bool operator==(const MVerticalLine& other) const { return m_x == other.m_x; }

    // The base record, version 1, x, relation.
    void Serialize(CArchive& ar) override;

    double m_x = -1.0;
    int m_relation = plain;
};
