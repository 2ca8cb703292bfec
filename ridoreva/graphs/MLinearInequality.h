#pragma once

#include "ridoreva/graphs/MLinearEquation.h"

class MInequality;

// Ax + By rel C: a line and a relation code of the inequalities (40 <, 50 >, 60 <=, 70 >=, 80 invalid).
class MLinearInequality : public MLinearEquation
{
    VN_DECLARE_PERSISTENT(MLinearInequality)

public:
    // 0x + 0y < 0.
    MLinearInequality();
    MLinearInequality(const MLinearEquation& line, int relation);
    // The line of the coefficients; when standardizing negates them, the relation turns round so that the
    // inequality keeps its meaning.
    MLinearInequality(long a, long b, long c, int relation, int standardize);
    void setDefaultValues();
    bool operator==(const MLinearInequality& other) const;
    bool operator!=(const MLinearInequality& other) const { return !(*this == other); }
    // Only the four order codes.
    bool setIRCode(int relation);
    MInequality getStandardForm() const;
    // y rel mx + b, the relation reversed when B is negative.
    MInequality getSlopeInterceptForm() const;
    // The line's record, then version 1 and the relation as stored.
    void Serialize(CArchive& ar) override;

    int m_relation = 40;
};

// 40 and 50 swap, 60 and 70 swap; any other code gives 80.
int flipSymbol(int relation);
// A random line through two random points (returned through p and q; the settings as createRandomLine's)
// with a random order relation.
MLinearInequality createRandomInequality(MOrderedPair& p, MOrderedPair& q, int axisChance, int yIntercept,
                                         int range);
MLinearInequality createRandomInequality(int axisChance, int yIntercept, int range);
